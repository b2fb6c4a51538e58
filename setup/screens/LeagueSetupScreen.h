#pragma once
#include "ui/Screen.h"

// The commissioner's console of the active league: its switches, batting totals, names,
// hall-of-fame criteria and cash maximum, the league-wide actions and the editors. Settings
// change the league in memory; league.dat receives them when it is next written.
class CLeagueSetupScreen : public CScreen {
public:
    void Draw() override;
    // Every command ends with the console drawn again, the focus on "Reset League".
    void HandleCommand(int command) override;

private:
    void DrawSwitches();
    void DrawTotals();
    void DrawOptionalRows();
    void DrawSubLeagues();
    void DrawRoundsAndAwards();
    void DrawHallOfFame();
};

// Main menu command 4: the console until "Back" or Esc.
void RunLeagueSetup();
