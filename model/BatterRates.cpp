/*
 * Makes a batter's stored rates from his counts, for the season block and for the split lines.
 * RecomputeBatterRates does the season first and then the lines its bit mask names. In each block
 * total bases come first because slugging reads them, and the season's derived figures come last
 * because they read average, slugging and on-base percentage. A rate whose guard fails is left as
 * it was. FreshenSeasonRates does the season's work, batting and pitching, only for a tally marked
 * stale.
 */
#include "model/BatterRates.h"

#include "model/League.h"
#include "model/Player.h"

namespace {

// Hits already count each extra-base hit once, so only the further bases are added: 10 hits with 2
// doubles, 1 triple and 1 home run give 10 + 2 + 2 + 3 = 17.
int TotalBases(int hits, int doubles, int triples, int homeRuns) { return hits + doubles + 2 * triples + 3 * homeRuns; }

void ComputeDerivedValues(CBattingTotals& s) {
    const double h = s.m_hits, bb = s.m_walks, hbp = s.m_hitByPitch, cs = s.m_caughtStealing, gdp = s.m_doublePlays,
                 tb = s.m_totalBases, ibb = s.m_intentionalWalks, sh = s.m_sacrificeHits, sf = s.m_sacrificeFlies,
                 sb = s.m_stolenBases, ab = s.m_atBats;
    // Caught stealing is added in the first factor and the divisor takes stolen bases, not
    // sacrifice flies: the figures every season so far was kept with. A batter whose plate
    // appearances are all sacrifice flies or interference has no divisor yet and keeps his value.
    const double divisor = ab + bb + hbp + sh + sb;
    // With 6 at-bats, 2 hits, 2 walks, 4 total bases and the rest 0, this is (2 + 2) * (4 + 0.26 *
    // 2) / 8 = 2.26.
    if (s.m_plateAppearances > 0 && divisor != 0)
        s.m_runsCreated = (h + bb + hbp + cs - gdp) * (tb + 0.26 * (bb - ibb + hbp) + 0.52 * (sh + sf + sb)) / divisor;
    // More at-bats than hits keeps the divisor above 0. The batter above gets 2.26 / 4 * 27 =
    // 15.255; one with a hit in every at-bat keeps his old figure.
    if (s.m_atBats > 0 && s.m_atBats > s.m_hits) s.m_runsCreated27 = s.m_runsCreated / (ab - h + gdp + cs + sh + sf) * 27;
    s.m_isolatedPower = s.m_slg - s.m_avg;
    if (s.m_atBats > 0 && s.m_atBats > s.m_hits) s.m_totalAverage = (tb + bb + hbp + sb) / (ab - h + cs + gdp);
    if (sb + cs > 0) s.m_stealPct = sb / (sb + cs) * 100;
    s.m_ops = s.m_slg + s.m_obp;
}

}  // namespace

void ComputeBattingLineRates(CBattingLine& line) {
    if (line.m_plateAppearances == 0) return;
    line.m_totalBases = uint16_t(TotalBases(line.m_hits, line.m_doubles, line.m_triples, line.m_homeRuns));
    if (line.m_atBats != 0) {
        line.m_avg = double(line.m_hits) / line.m_atBats;
        line.m_slg = double(line.m_totalBases) / line.m_atBats;
    }
    line.m_obp = double(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances;
}

void RecomputeBatterLineRates(CPlayer& batter, bool home, unsigned lines) {
    // A null entry stands for a hand line the mask does not name.
    CBattingLine* const hands[] = {lines & BAT_RATES_VS_RHP ? &batter.m_batVsRhp : nullptr,
                                   lines & BAT_RATES_VS_LHP ? &batter.m_batVsLhp : nullptr};
    for (CBattingLine* line : hands) {
        if (!line) continue;
        // Total bases are made here even without plate appearances; ComputeBattingLineRates
        // returns before touching them.
        line->m_totalBases = uint16_t(TotalBases(line->m_hits, line->m_doubles, line->m_triples, line->m_homeRuns));
        if (line->m_atBats != 0) line->m_avg = double(line->m_hits) / line->m_atBats;
        if (line->m_atBats != 0) line->m_slg = double(line->m_totalBases) / line->m_atBats;
        if (line->m_plateAppearances != 0)
            line->m_obp = double(line->m_hits + line->m_walks + line->m_hitByPitch) / line->m_plateAppearances;
    }

    if (lines & BAT_RATES_PINCH_HITTING) ComputeBattingLineRates(batter.m_batPinchHitting);
    if (lines & BAT_RATES_CLOSE_LATE) ComputeBattingLineRates(batter.m_batCloseLate);
    if (lines & BAT_RATES_VENUE) ComputeBattingLineRates(home ? batter.m_batHome : batter.m_batAway);
    if (lines & BAT_RATES_RISP) ComputeBattingLineRates(batter.m_batRisp);
    // With no league loaded, month 0 is what MonthLineIndex gets.
    if (lines & BAT_RATES_MONTH)
        ComputeBattingLineRates(batter.m_batByMonth[MonthLineIndex(g_league ? g_league->m_month : 0)]);
    if (lines & BAT_RATES_WEEK) ComputeBattingLineRates(batter.m_batThisWeek);
    if (lines & BAT_RATES_POSTSEASON) ComputeBattingLineRates(batter.m_batPostseason);
}

void ComputeSeasonBattingRates(CBattingTotals& s) {
    s.m_totalBases = uint16_t(TotalBases(s.m_hits, s.m_doubles, s.m_triples, s.m_homeRuns));
    s.m_extraBaseHits = uint8_t(s.m_doubles + s.m_triples + s.m_homeRuns);

    if (s.m_atBats != 0) s.m_avg = double(s.m_hits) / s.m_atBats;
    if (s.m_atBats != 0) s.m_slg = double(s.m_totalBases) / s.m_atBats;
    // Interference and sacrifice flies count as times on base in the season's figure only.
    if (s.m_plateAppearances != 0)
        s.m_obp = double(s.m_hits + s.m_walks + s.m_hitByPitch + s.m_catcherInterference + s.m_sacrificeFlies) /
                  s.m_plateAppearances;
    // Must stay last: OPS and isolated power are made from the three rates just stored.
    ComputeDerivedValues(s);
}

void RecomputeBatterRates(CPlayer& batter, bool home, unsigned lines) {
    ComputeSeasonBattingRates(batter.m_batSeason);
    RecomputeBatterLineRates(batter, home, lines);
}

void FreshenSeasonRates(CPlayer& player) {
    CCreditTally& tally = player.m_creditTally;
    if (tally.m_battingSeasonStale) ComputeSeasonBattingRates(player.m_batSeason);
    // Each opponents' rate is made again: with the same counts it comes out as it stands.
    if (tally.m_pitchingSeasonStale) ComputeSeasonPitchingRates(player.m_pitSeason, true);
    // With both flags cleared, another call does nothing until one is set again.
    tally.m_battingSeasonStale = tally.m_pitchingSeasonStale = false;
}
