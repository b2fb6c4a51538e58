// The player of the game: the best score of the game's lines, pitchers by their pitching and
// everybody else by his batting, with a bonus for the winning side and the winning pitcher.
#include "game/Game.h"
#include "model/Team.h"

namespace {

double PitchingScore(const CPitchingLine& q) {
    return q.m_inningsPitched - 1.2 * q.m_runs - 0.2 * q.m_hits + 0.1 * q.m_strikeouts;
}

double BattingScore(const CBattingLine& b) { return b.m_hits + 0.5 * b.m_runs + b.m_rbi + 0.7 * b.m_homeRuns; }

}  // namespace

void CGame::PickPlayerOfTheGame() {
    // The away club's pitcher on the mound stands first at 0; a club without one has no first
    // candidate, and the first player scored becomes it.
    CPlayer* candidate = m_awayTeam->m_fielders[POS_P - 1];
    if (candidate) candidate->m_awardScore = 0;
    for (int side = 0; side < 2; ++side) {
        const CTeam* team = Team(side);
        const double sideBonus = IsLeading(side) ? 2 : 0;
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            CPlayer* p = team->m_players.GetItem<CPlayer>(i);
            double bonus = sideBonus;
            double score = 0;
            if (p->m_isPitcher) {
                score = PitchingScore(p->m_pitGame);
                if (p == m_winningPitcher) bonus += 1;
            } else {
                score = BattingScore(p->m_batGame);
            }
            p->m_awardScore = bonus + score;
            if (!candidate || p->m_awardScore > candidate->m_awardScore) candidate = p;
        }
    }
    m_playerOfTheGame = candidate;
    if (candidate) ++candidate->m_playerOfGameAwards;
}
