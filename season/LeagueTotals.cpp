#include <algorithm>
#include <cstdint>

#include "model/League.h"
#include "model/Player.h"

namespace {

// The league totals in their stored order: AB, PA, H, 2B, 3B, HR, BB, K, HBP.
enum { AB, PA, H, DOUBLES, TRIPLES, HR, BB, K, HBP, TOTAL_COUNT };

}  // namespace

void CLeague::RecalculateTotals() {
    int64_t sums[TOTAL_COUNT] = {};
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (player->m_slotFree) continue;
        const CBattingTotals& real = player->m_batReal;
        sums[AB] += real.m_atBats;
        sums[PA] += real.m_plateAppearances;
        sums[H] += real.m_hits;
        sums[DOUBLES] += real.m_doubles;
        sums[TRIPLES] += real.m_triples;
        sums[HR] += real.m_homeRuns;
        // The walks a batter's rating counts: his intentional walks are the managers' calls.
        sums[BB] += real.m_walks - std::min(real.m_intentionalWalks, real.m_walks);
        sums[K] += real.m_strikeouts;
        sums[HBP] += real.m_hitByPitch;
    }
    // Plate appearances are always at-bats, walks and hit batsmen: sacrifices do not count.
    m_leagueTotals[PA] = m_leagueTotals[AB] + m_leagueTotals[HBP] + m_leagueTotals[BB];
    if (sums[AB] <= 0) return;

    m_leagueAvg = static_cast<double>(sums[H]) / static_cast<double>(sums[AB]);
    for (int k : {AB, H, DOUBLES, TRIPLES, HR, BB, K, HBP}) m_leagueTotals[k] = static_cast<int32_t>(sums[k]);
    m_leagueTotals[PA] = static_cast<int32_t>(sums[AB] + sums[HBP] + sums[BB]);
    m_reserved916 = 0;
}
