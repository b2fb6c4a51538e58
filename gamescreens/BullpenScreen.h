#pragma once
#include "ui/Screen.h"

class CTeam;

// The bullpen panel over the roster screen: the side's pitchers warming up, each "WARM",
// "TIRED" or "COLD", with a button for his player screen. It changes nothing; the standard
// loop runs it until "OK" or Esc.
class CBullpenScreen : public CScreen {
public:
    // Draws the panel at once.
    explicit CBullpenScreen(CTeam* team);
    void Draw() override;
    void HandleCommand(int command) override;

    CTeam* m_team;
};
