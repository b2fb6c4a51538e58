#pragma once
#include <vector>

#include "ui/Dialogs.h"
#include "ui/Screen.h"

class CPlayer;
class CTeam;

// "Free Agents after this Season": a box over the front office with a button for each player of
// the club whose contract ends with this season and who has the service to leave; a button opens
// his player screen. It changes nothing.
class CFutureFreeAgentsScreen : public CScreen {
public:
    explicit CFutureFreeAgentsScreen(CTeam* team) : m_team(team) { Draw(); }

    void Draw() override;
    void HandleCommand(int command) override;
    // Until "OK" or Esc; g_command is left at CMD_QUIT for the opener to clear.
    void Run() { CScreen::Run(); }

    CTeam* m_team;
    CPictureUnderBox m_under;
};

// The players of the organisation, in its order, in the last year of a contract with more than
// three years of service and no extension agreed; at most the 27 the box has room for.
std::vector<const CPlayer*> FutureFreeAgents(CTeam& team);
