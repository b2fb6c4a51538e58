#pragma once
#include <cstdint>

#include "ui/Screen.h"

class CTeam;

// The money side of one club: market and fan loyalty, this season's and last year's finances
// and the ticket price. The cash, last year's figures, the market, the loyalty and the ticket
// price are edited in the team object; the team screen writes the record when this screen
// returns. The reports and the list of coming free agents only read.
class CFrontOfficeScreen : public CScreen {
public:
    explicit CFrontOfficeScreen(CTeam* team) : m_team(team) { Draw(); }

    void Draw() override;
    void HandleCommand(int command) override;
    // Until "Back" or Esc; g_command is 0 again when it returns.
    void Run();

    CTeam* m_team;
};

// This season's attendance revenue per home game, rounded; the whole revenue before the first
// home game.
int RevenuePerHomeGame(const CTeam& team);
// Last year's attendance revenue over half the games of a season, rounded; 0 in a league of no
// games.
int LastYearRevenuePerGame(const CTeam& team, int gamesPerSeason);
