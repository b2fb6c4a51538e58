#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "game/OutcomeChances.h"
#include "model/League.h"
#include "ScriptedDraws.h"

// The draws of a plate appearance's outcome, each line held on both sides: the chances are set
// on values RandomRange(300000) gives (it gives about one value in nine), so a row draws the
// line itself and the next value the generator gives above it.
namespace {

// Hit by pitch up to 2,748, walks up to 27,468 (the next values given: 2,757 and 27,477); then
// hits up to 73,245 and strikeouts up to 137,334 (next 73,254 and 137,343). The kinds of hit
// weigh 60, 20, 5 and 15.
constexpr COutcomeChances kChances = {73245, 60, 20, 5, 15, 137334 - 73245, 27468 - 2748, 2748};

constexpr int kPastWalks = 27477;
constexpr int kHitBatsman = 6, kWalk = 5, kStrikeout = 7, kInPlay = 10;

struct COutcomeDrawCase {
    const char* m_name;
    bool m_hitAndRun;
    int m_priorBalls;
    std::vector<std::pair<int, int>> m_draws;  // (range, value)
    int m_outcome;
};

TEST(OutcomeDraws, MeetTheirLines) {
    const COutcomeDrawCase kCases[] = {
        {"hit by pitch", false, 0, {{300000, 2748}}, kHitBatsman},
        {"walk past it", false, 0, {{300000, 2757}}, kWalk},
        {"walk to its line", false, 0, {{300000, 27468}}, kWalk},
        {"hit to its line", false, 0, {{300000, kPastWalks}, {300000, 73245}, {100, 1}}, 1},
        {"strikeout past it", false, 0, {{300000, kPastWalks}, {300000, 73254}}, kStrikeout},
        {"strikeout to its line", false, 0, {{300000, kPastWalks}, {300000, 137334}}, kStrikeout},
        {"ball in play past it", false, 0, {{300000, kPastWalks}, {300000, 137343}}, kInPlay},
        // Single up to 60 of 100, double to 80, triple to 85, home run above.
        {"single", false, 0, {{300000, kPastWalks}, {300000, 1}, {100, 60}}, 1},
        {"double from 61", false, 0, {{300000, kPastWalks}, {300000, 1}, {100, 61}}, 2},
        {"double to 80", false, 0, {{300000, kPastWalks}, {300000, 1}, {100, 80}}, 2},
        {"triple from 81", false, 0, {{300000, kPastWalks}, {300000, 1}, {100, 81}}, 3},
        {"triple to 85", false, 0, {{300000, kPastWalks}, {300000, 1}, {100, 85}}, 3},
        {"home run from 86", false, 0, {{300000, kPastWalks}, {300000, 1}, {100, 86}}, 4},
        // After two balls on earlier plays the hits are 60 % of 73,245: 43,947 (43,938 and
        // 43,948 are the values given on either side).
        {"two balls: a hit below 60 %", false, 2, {{300000, kPastWalks}, {300000, 43938}, {100, 1}}, 1},
        {"two balls: no hit above", false, 2, {{300000, kPastWalks}, {300000, 43948}}, kStrikeout},
        // The hit and run strikes nobody out and makes half the doubles (10) and home runs (8)
        // singles: 78, 10, 5, 8 of 101.
        {"hit and run: no strikeout", true, 0, {{300000, kPastWalks}, {300000, 73254}}, kInPlay},
        {"hit and run: single to 78", true, 0, {{300000, kPastWalks}, {300000, 1}, {101, 78}}, 1},
        {"hit and run: double from 79", true, 0, {{300000, kPastWalks}, {300000, 1}, {101, 79}}, 2},
        {"hit and run: double to 88", true, 0, {{300000, kPastWalks}, {300000, 1}, {101, 88}}, 2},
        {"hit and run: triple from 89", true, 0, {{300000, kPastWalks}, {300000, 1}, {101, 89}}, 3},
        {"hit and run: triple to 93", true, 0, {{300000, kPastWalks}, {300000, 1}, {101, 93}}, 3},
        {"hit and run: home run from 94", true, 0, {{300000, kPastWalks}, {300000, 1}, {101, 94}}, 4},
    };
    for (const COutcomeDrawCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        CScriptedDraws random(c.m_draws);
        EXPECT_EQ(DrawOutcome(kChances, c.m_hitAndRun, c.m_priorBalls), c.m_outcome);
    }
}

// The hit weight, the batter's average times the pitcher's over the league's per 300000, is
// rounded as RoundHalfUp rounds and kept between 0 and a hundred times the draw's range; what is
// not a number weighs 0. Averages on either side of the halves, of 0 and of the bound.
TEST(OutcomeWeights, RoundHalfUpWithinTheirBounds) {
    CLeague league;
    CLeague* const saved = g_league;
    g_league = &league;
    league.m_leagueAvg = 1.0;
    const CBattingLine batter{};
    const CPitchingLine pitcher{};
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double average : {0.0, -0.001, 1e-9, 0.4999 / OUTCOME_SCALE, 0.5 / OUTCOME_SCALE, 2.5 / OUTCOME_SCALE,
                                 (12345 + 0.5) / OUTCOME_SCALE, 0.2755, 0.31, 99.999999, 100.0, 100.5, 1e12,
                                 kInfinity, -kInfinity, std::nan("")}) {
        const double weight = average * 1.0 / 1.0 * OUTCOME_SCALE;
        const int expected = RoundHalfUp(std::clamp(std::isnan(weight) ? 0.0 : weight, 0.0, 100.0 * OUTCOME_SCALE));
        EXPECT_EQ(BaseOutcomeChances(batter, pitcher, average, 1.0).m_hit, expected) << average;
    }
    g_league = saved;
}

// Each event's weight comes from its own three shares whatever its neighbours hold: the values
// turn through the eight events, against leagues whose every other share is 1 or the one under
// test (0 and what is not a number among them), and the hit's from the averages given.
TEST(OutcomeWeights, EveryEventIsWeighedFromItsOwnShares) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,    -0.001, 1e-9,   0.5 / OUTCOME_SCALE, 2.5 / OUTCOME_SCALE, 0.2755, 0.31,
                             99.999, 100.5,  1e12,   kInfinity,           -kInfinity,          std::nan("")};
    const int count = int(std::size(values));
    const auto expected = [](double b, double p, double l) {
        if (l == 0) return 0;
        const double weight = b * p / l * OUTCOME_SCALE;
        return RoundHalfUp(std::clamp(std::isnan(weight) ? 0.0 : weight, 0.0, 100.0 * OUTCOME_SCALE));
    };
    for (const double league : {1.0, 0.0, 0.25, 3.0, std::nan("")}) {
        for (int turn = 0; turn < count; ++turn) {
            COutcomeShares b{}, p{}, l{};
            for (int k = 0; k < SHARE_COUNT; ++k) {
                b.m_share[k] = values[(k + turn) % count];
                p.m_share[k] = 0.5 + k / 4.0;
                l.m_share[k] = k % 2 ? league : 1.0;
            }
            const double batterAvg = values[(turn + 3) % count];
            const double pitcherAvg = 0.3;
            b.m_share[SHARE_AVG] = p.m_share[SHARE_AVG] = 7.0;  // not read: the averages stand for them
            const COutcomeChances c = CombineShares(b, p, l, batterAvg, pitcherAvg);
            const int weights[SHARE_COUNT] = {c.m_hit,      c.m_single, c.m_double,     c.m_triple,
                                              c.m_homeRun,  c.m_strikeout, c.m_walk,    c.m_hitByPitch};
            for (int k = 0; k < SHARE_COUNT; ++k) {
                const double bs = k == SHARE_AVG ? batterAvg : b.m_share[k];
                const double ps = k == SHARE_AVG ? pitcherAvg : p.m_share[k];
                EXPECT_EQ(weights[k], expected(bs, ps, l.m_share[k])) << "event " << k << ", turn " << turn;
            }
        }
    }
}

}  // namespace
