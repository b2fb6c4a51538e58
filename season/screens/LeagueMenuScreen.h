#pragma once
#include "ui/Screen.h"

class CScheduleScreen;

// The hub of a running league: the standings in four views (the playoff bracket in the
// postseason), a club's screens by a click on its row, and the way to every league-wide screen.
class CLeagueMenuScreen : public CScreen {
public:
    CLeagueMenuScreen() { Draw(); }
    void Draw() override;
    void HandleCommand(int command) override;
    // A click that no button takes opens the club under the mouse.
    void Click() override;

    // The club row under the mouse in the current view, or 0.
    int TeamAt() const;

    CScheduleScreen* m_scheduleScreen = nullptr;
    int m_standingsView = 0;

private:
    // saveRanking: the standings' ranking is written to Teams.dat.
    void DrawMenu(bool saveRanking);
};

// "Continue League": the draft while a draft of all unsigned players is pending, else the
// league menu; both return to the main menu.
void ContinueLeague();
