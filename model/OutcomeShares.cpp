/*
 * Turns batting, pitching and league counts into rates in the order of OutcomeShare, so that the
 * three results line up slot by slot. The averages are taken as stored; the other shares are
 * worked out from the counts.
 */
#include "model/OutcomeShares.h"

#include "model/League.h"

namespace {

// Taking doubles keeps the division from truncating: 30 of 150 gives 0.2, not 0.
double Share(double part, double whole) { return whole != 0 ? part / whole : 0.0; }

}  // namespace

COutcomeShares BattingShares(const CBattingLine& b) {
    // Singles are the hits left over: 150 with 30 doubles, 5 triples and 15 home runs leave 100.
    const int singles = b.m_hits - b.m_doubles - b.m_triples - b.m_homeRuns;
    return {{b.m_avg, Share(singles, b.m_hits), Share(b.m_doubles, b.m_hits), Share(b.m_triples, b.m_hits),
             Share(b.m_homeRuns, b.m_hits), Share(b.m_strikeouts, b.m_atBats), Share(b.m_walks, b.m_plateAppearances),
             Share(b.m_hitByPitch, b.m_plateAppearances)}};
}

COutcomeShares PitchingShares(const CPitchingLine& p) {
    const int singles = p.m_hits - p.m_doubles - p.m_triples - p.m_homeRuns;
    return {{p.m_oppAvg, Share(singles, p.m_hits), Share(p.m_doubles, p.m_hits), Share(p.m_triples, p.m_hits),
             Share(p.m_homeRuns, p.m_hits), Share(p.m_strikeouts, p.m_atBats), Share(p.m_walks, p.m_battersFaced),
             Share(p.m_hitBatsmen, p.m_battersFaced)}};
}

COutcomeShares LeagueShares() {
    const int32_t* t = g_league->m_leagueTotals;  // AB, PA, H, 2B, 3B, HR, BB, K, HBP
    const double l2 = Share(t[3], t[2]);
    const double l3 = Share(t[4], t[2]);
    const double lHr = Share(t[5], t[2]);
    // Strikeouts precede walks in the result but follow them in the totals, hence t[7] before
    // t[6].
    return {{g_league->m_leagueAvg, 1 - l2 - l3 - lHr, l2, l3, lHr, Share(t[7], t[0]), Share(t[6], t[1]),
             Share(t[8], t[1])}};
}
