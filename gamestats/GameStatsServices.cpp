// The end of a game as far as the game itself reads it: the crowd, the player of the game, the
// pitchers of record, the standings and the club's season totals.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"

namespace {

bool InPostseason() { return g_league->m_inPostseason != 0; }

}  // namespace

// The pitchers of record get their win and loss: in this game's line always, in the season or
// postseason line when the game counts.
void CGame::ProcessGameEnd() {
    ComputeGameTime();
    const auto credit = [this](CPlayer* pitcher, uint8_t CPitchingLine::*field, uint8_t CPitchingTotals::*total) {
        if (!pitcher) return;
        ++(pitcher->m_pitGame.*field);
        if (m_exhibition) return;
        if (InPostseason())
            ++(pitcher->m_pitPostseason.*field);
        else
            ++(pitcher->m_pitSeason.*total);
    };
    credit(m_winningPitcher, &CPitchingLine::m_wins, &CPitchingTotals::m_wins);
    credit(m_losingPitcher, &CPitchingLine::m_losses, &CPitchingTotals::m_losses);
    CreditDecisions();
}
