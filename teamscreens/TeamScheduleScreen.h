#pragma once
#include "ui/Screen.h"

class CTeam;

// One month of a club's schedule as a wall calendar, weeks from Sunday to Saturday: the day,
// the opponent ("vs" at home, "at" away) and for a game played the result in green or red with
// a button to its box score. The user steps through the months of the year. Reads the schedule
// and the clubs at every draw and writes nothing.
class CTeamScheduleScreen : public CScreen {
public:
    // Opens at the league's current month.
    explicit CTeamScheduleScreen(CTeam* team);

    void Draw() override;
    void HandleCommand(int command) override;
    // Until "Back" or Esc; g_command is left at CMD_QUIT for the opener to clear.
    void Run() { CScreen::Run(); }

    CTeam* m_team;
    int m_month;
};

// x of the calendar column of a weekday (1 Monday .. 7 Sunday): Sunday 50, Monday 150 ...
// Saturday 650.
int CalendarColumnX(int weekday);
