#pragma once
#include "platform/String.h"
#include "ui/Screen.h"

class CTeam;

// "Team Options": a club's name, nickname, abbreviation and manager, who manages it, its home
// park and the manager's five tendencies, and the export and import of the club through its
// exchange file. Every change is made to the team object; the team screen writes the record
// when this screen returns.
class CTeamOptionsScreen : public CScreen {
public:
    explicit CTeamOptionsScreen(CTeam* team) : m_team(team) { Draw(); }

    void Draw() override;
    void HandleCommand(int command) override;
    // Until "Back" or Esc; g_command is 0 again when it returns.
    void Run();

    CTeam* m_team;
};

// The word of a tendency -2..2: "Almost Never" .. "Very Often", or for the hook "Very Slow" ..
// "Very Quik".
CString TendencyWord(int value, bool hook);
