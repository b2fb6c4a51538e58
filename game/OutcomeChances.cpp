#include "game/OutcomeChances.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/Helpers.h"

namespace {

// However extreme the ratings or the league's rates a file holds, no weight goes beyond a
// hundred times the draw's range: sums of weights and their raises stay far inside an int.
constexpr double kWeightCap = 100.0 * OUTCOME_SCALE;

// Two events' shares side by side in one of the processor's pairs of doubles, the tests of
// each with its lane all ones or all zeros, and the two weights.
using CDoublePair = double __attribute__((vector_size(16)));
using CLanePair = int64_t __attribute__((vector_size(16)));
using CWeightPair = int32_t __attribute__((vector_size(8)));

CDoublePair SharePair(const COutcomeShares& shares, int first) {
    CDoublePair pair;
    std::memcpy(&pair, &shares.m_share[first], sizeof pair);
    return pair;
}

// Each lane's weight: the batter's share times the pitcher's over the league's, per
// OUTCOME_SCALE, kept within the bounds (what is not a number: 0) and rounded half up as
// RoundHalfUp rounds; a league's share of 0 gives 0 (its lane's division is made and left
// unused), a test made only where the league holds one. The lanes make the same operations in
// the same order as one double would, so each weight is the same to the bit, and nothing
// branches. The bounds are one instruction each: the processor's maximum takes its second
// operand unless the first is greater (so what is not a number, and either zero, gives +0), its
// minimum unless the first is less.
template <bool kLeagueHasZero>
CWeightPair WeightPair(CDoublePair batter, CDoublePair pitcher, CDoublePair league) {
    constexpr CDoublePair zero = {0.0, 0.0};
    constexpr CDoublePair cap = {kWeightCap, kWeightCap};
    CDoublePair weight = batter * pitcher / league * OUTCOME_SCALE;
    weight = CDoublePair(_mm_min_pd(_mm_max_pd(__m128d(weight), __m128d(zero)), __m128d(cap)));
    const CWeightPair whole = __builtin_convertvector(weight, CWeightPair);
    const CLanePair roundsUp = weight - __builtin_convertvector(whole, CDoublePair) >= 0.5;
    const CWeightPair rounded = whole - __builtin_convertvector(roundsUp, CWeightPair);
    if constexpr (!kLeagueHasZero) return rounded;
    return rounded & __builtin_convertvector(league != zero, CWeightPair);
}

// The chances hold a weight for each share, in the shares' order, each pair of weights written
// in its place.
static_assert(sizeof(COutcomeChances) == SHARE_COUNT * sizeof(int) && offsetof(COutcomeChances, m_hit) == 0 &&
              offsetof(COutcomeChances, m_single) == SHARE_SINGLE * sizeof(int) &&
              offsetof(COutcomeChances, m_double) == SHARE_DOUBLE * sizeof(int) &&
              offsetof(COutcomeChances, m_triple) == SHARE_TRIPLE * sizeof(int) &&
              offsetof(COutcomeChances, m_homeRun) == SHARE_HOME_RUN * sizeof(int) &&
              offsetof(COutcomeChances, m_strikeout) == SHARE_STRIKEOUT * sizeof(int) &&
              offsetof(COutcomeChances, m_walk) == SHARE_WALK * sizeof(int) &&
              offsetof(COutcomeChances, m_hitByPitch) == SHARE_HIT_BY_PITCH * sizeof(int));

// The eight events two at a time: this runs every plate appearance, and a loop over them one
// by one took a branch or three for each.
template <bool kLeagueHasZero>
COutcomeChances CombineSharesOver(const COutcomeShares& b, const COutcomeShares& p, const COutcomeShares& l,
                                  double batterAvg, double pitcherAvg) {
    static_assert(SHARE_AVG == 0 && SHARE_COUNT % 2 == 0);
    COutcomeChances chances;
    CDoublePair batter = SharePair(b, 0);
    CDoublePair pitcher = SharePair(p, 0);
    batter[int(SHARE_AVG)] = batterAvg;
    pitcher[int(SHARE_AVG)] = pitcherAvg;
    for (int k = 0; k < SHARE_COUNT; k += 2) {
        if (k > 0) {
            batter = SharePair(b, k);
            pitcher = SharePair(p, k);
        }
        const CWeightPair pair = WeightPair<kLeagueHasZero>(batter, pitcher, SharePair(l, k));
        std::memcpy(reinterpret_cast<char*>(&chances) + k * sizeof(int), &pair, sizeof pair);
    }
    return chances;
}

}  // namespace

bool AnyShareZero(const COutcomeShares& league) {
    return std::any_of(std::begin(league.m_share), std::end(league.m_share), [](double share) { return share == 0; });
}

COutcomeChances CombineShares(const COutcomeShares& b, const COutcomeShares& p, const COutcomeShares& l,
                              double batterAvg, double pitcherAvg, bool leagueHasZero) {
    return leagueHasZero ? CombineSharesOver<true>(b, p, l, batterAvg, pitcherAvg)
                         : CombineSharesOver<false>(b, p, l, batterAvg, pitcherAvg);
}

COutcomeChances BaseOutcomeChances(const CBattingLine& b, const CPitchingLine& p, double batterAvg,
                                   double pitcherAvg) {
    return CombineShares(BattingShares(b), PitchingShares(p), LeagueShares(), batterAvg, pitcherAvg);
}

void RaiseForFatigue(COutcomeChances& chances, int k) {
    chances.m_walk += RoundHalfUp(chances.m_walk * k / 40.0);
    chances.m_hit += RoundHalfUp(chances.m_hit * k / 40.0);
}

void ShiftForHitAndRun(COutcomeChances& c) {
    c.m_single += RoundHalfUp(c.m_double / 2.0) + RoundHalfUp(c.m_homeRun / 2.0);
    c.m_homeRun = RoundHalfUp(c.m_homeRun / 2.0);
    c.m_double = RoundHalfUp(c.m_double / 2.0);
    c.m_strikeout = 0;
}

int DrawHitKind(const COutcomeChances& c) {
    const int total = c.m_single + c.m_double + c.m_triple + c.m_homeRun;
    const int kind = RandomRange(std::max(1, total));
    if (total <= 0 || kind <= c.m_single) return 1;
    if (kind <= c.m_single + c.m_double) return 2;
    return kind <= c.m_single + c.m_double + c.m_triple ? 3 : 4;
}
