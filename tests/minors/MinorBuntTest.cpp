// Minor-league bunts, draw by draw: who fields the ball, whether the bunt goes foul, and the
// lines between a forced lead runner, a sacrifice, a bunt single and a squeeze that scores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "minors/MinorFixture.h"
#include "ScriptedDraws.h"

namespace {

enum EBuntKind { SACRIFICE, BUNT_FOR_HIT, SQUEEZE };

struct CBuntCase {
    const char* m_name;
    EBuntKind m_kind;
    const char* m_before;  // the bases, as MinorGameFixture::Bases writes them
    int m_alignment;
    int m_outs;
    std::vector<std::pair<int, int>> m_draws;  // value, range
    const char* m_after;
    int m_outsAfter;
    int m_runs;
    int m_hits;       // the batter's
    int m_sacrifices;  // the batter's
    bool m_foul;
};

void PrintTo(const CBuntCase& test, std::ostream* out) { *out << test.m_name; }

// The batter bunts at 2 (sacrifice) and 4 (for a hit) and runs at speed 3, the runner on third
// at speed 2. Each infielder who can field a bunt has his own range, so that the line of every
// row tells which of them the first draw sent the ball to: catcher 1, pitcher 2, third baseman 3,
// first baseman 5.
class MinorBunts : public MinorGameFixture, public ::testing::WithParamInterface<CBuntCase> {};

TEST_P(MinorBunts, FollowTheirTables) {
    const CBuntCase& test = GetParam();
    PlaceRunners(test.m_before);
    CPlayer* batter = m_game->m_batter;
    batter->m_sacrificeBunt = 2;
    batter->m_buntForHit = 4;
    batter->m_speed = 3;
    if (test.m_before[2] == 'c') Runner('c')->m_speed = 2;
    for (const auto& [position, range] : {std::pair{POS_C, 1}, {POS_P, 2}, {POS_3B, 3}, {POS_1B, 5}})
        m_game->FielderAt(position)->m_range[position] = uint8_t(range);
    m_game->m_defensiveAlignment = test.m_alignment;
    m_game->m_outs = test.m_outs;
    // A count of 1-0: the bunt draws no count of its own.
    m_game->m_balls = 1;
    {
        CScriptedDraws draws;
        for (const auto& [value, range] : test.m_draws) draws.Draw(value, range);
        EXPECT_TRUE(m_game->ResolveBunt(test.m_kind == SACRIFICE ? 0 : test.m_kind == BUNT_FOR_HIT ? 1 : 2));
    }
    EXPECT_EQ(Bases(), test.m_after);
    EXPECT_EQ(m_game->m_outs, test.m_outsAfter);
    EXPECT_EQ(m_game->m_teamTotals[0].m_runs, test.m_runs);
    EXPECT_EQ(batter->m_batMinors[0].m_hits, test.m_hits);
    EXPECT_EQ(m_game->m_teamTotals[0].m_hits, test.m_hits);
    EXPECT_EQ(batter->m_batMinors[0].m_sacrificeHits, test.m_sacrifices);
    EXPECT_EQ(m_game->m_playMade != 0, test.m_foul);
    EXPECT_EQ(m_game->m_strikes, test.m_foul ? 2 : 0);
}

// Sacrifice: S = 5 x 2 + 75 - 3 x range, 10 more (and Q = 2 x 3 + 5 for the batter) at first or
// third with the corners back, 15 less with runners on first and second; foul above 8 x 2 + 30.
// Bunt for a hit: S = 5 x 4 + 10 - 3 x range, 20 more at the corners back; foul above 7 x 2 + 30.
// Squeeze: out at home up to M = 7 x 2 + 30 = 44, safe up to S = 3 x 2 + 4 x 2 + 70 - 3 x range,
// 15 less for the pitcher or with the corners in.
INSTANTIATE_TEST_SUITE_P(
    Table, MinorBunts,
    ::testing::Values(
        // Catcher (draw 19): S = 82, Q = 6.
        CBuntCase{"SacrificeToTheCatcherMovesTheRunner", SACRIFICE, "a--", ALIGN_NORMAL, 0, {{19, 100}, {82, 100}, {46, 100}},
                  "-a-", 1, 0, 0, 1, false},
        CBuntCase{"SacrificeToTheCatcherForcesTheRunner", SACRIFICE, "a--", ALIGN_NORMAL, 0, {{19, 100}, {83, 100}, {46, 100}},
                  "B--", 1, 0, 0, 0, false},
        CBuntCase{"SacrificeBeatenOutBelowQ", SACRIFICE, "a--", ALIGN_NORMAL, 0, {{19, 100}, {5, 100}, {46, 100}},
                  "Ba-", 0, 0, 1, 0, false},
        CBuntCase{"SacrificeFouledOffAbove46", SACRIFICE, "a--", ALIGN_NORMAL, 0, {{19, 100}, {5, 100}, {47, 100}},
                  "a--", 0, 0, 0, 0, true},
        // Pitcher (draws 20 and 59): S = 79.
        CBuntCase{"SacrificeToThePitcherForcesTheRunnerAt80", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{20, 100}, {80, 100}, {1, 100}}, "B--", 1, 0, 0, 0, false},
        CBuntCase{"SacrificeToThePitcherForcesTheRunnerAt80AtTheTopOfHisBand", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{59, 100}, {80, 100}, {1, 100}}, "B--", 1, 0, 0, 0, false},
        CBuntCase{"SacrificeToThePitcherMovesTheRunnerAt79", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{20, 100}, {79, 100}, {1, 100}}, "-a-", 1, 0, 0, 1, false},
        // Third baseman (draws 60 and 84): S = 76 + 10, Q = 11 with the corners back.
        CBuntCase{"SacrificeToThirdMovesTheRunnerAt86", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{60, 100}, {86, 100}, {1, 100}}, "-a-", 1, 0, 0, 1, false},
        CBuntCase{"SacrificeToThirdBeatenOutAt10", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{84, 100}, {10, 100}, {1, 100}}, "Ba-", 0, 0, 1, 0, false},
        CBuntCase{"SacrificeToThirdMovesTheRunnerAt85AtTheTopOfHisBand", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{84, 100}, {85, 100}, {1, 100}}, "-a-", 1, 0, 0, 1, false},
        CBuntCase{"SacrificeToThirdIsOutAt11", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{84, 100}, {11, 100}, {1, 100}}, "-a-", 1, 0, 0, 1, false},
        // With the corners or the infield in he gets no more: S = 76, Q = 6.
        CBuntCase{"SacrificeToThirdAgainstCornersInForcesAt77", SACRIFICE, "a--", ALIGN_CORNERS_IN, 0,
                  {{60, 100}, {77, 100}, {1, 100}}, "B--", 1, 0, 0, 0, false},
        CBuntCase{"SacrificeToThirdAgainstInfieldInIsOutAt6", SACRIFICE, "a--", ALIGN_INFIELD_IN, 0,
                  {{60, 100}, {6, 100}, {1, 100}}, "-a-", 1, 0, 0, 1, false},
        // First baseman (draw 85): S = 70 + 10.
        CBuntCase{"SacrificeToFirstMovesTheRunnerAt80", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{85, 100}, {80, 100}, {1, 100}}, "-a-", 1, 0, 0, 1, false},
        CBuntCase{"SacrificeToFirstForcesTheRunnerAt81", SACRIFICE, "a--", ALIGN_NORMAL, 0,
                  {{85, 100}, {81, 100}, {1, 100}}, "B--", 1, 0, 0, 0, false},
        // Runners on first and second: 15 less; the runner from second is forced at third.
        CBuntCase{"SacrificeWithTwoOnForcesAt68", SACRIFICE, "ab-", ALIGN_NORMAL, 0, {{19, 100}, {68, 100}, {1, 100}},
                  "Ba-", 1, 0, 0, 0, false},
        CBuntCase{"SacrificeWithTwoOnMovesBothAt67", SACRIFICE, "ab-", ALIGN_NORMAL, 0, {{19, 100}, {67, 100}, {1, 100}},
                  "-ab", 1, 0, 0, 1, false},
        // A runner on third stays on every sacrifice.
        CBuntCase{"SacrificeLeavesTheRunnerOnThird", SACRIFICE, "a-c", ALIGN_NORMAL, 0, {{19, 100}, {82, 100}, {1, 100}},
                  "-ac", 1, 0, 0, 1, false},

        // Bunt for a hit to the catcher (19): S = 27; foul above 44.
        CBuntCase{"BuntForAHitSafeAt27", BUNT_FOR_HIT, "---", ALIGN_NORMAL, 0, {{19, 100}, {27, 100}, {44, 100}},
                  "B--", 0, 0, 1, 0, false},
        CBuntCase{"BuntForAHitOutAt28", BUNT_FOR_HIT, "---", ALIGN_NORMAL, 0, {{19, 100}, {28, 100}, {44, 100}},
                  "---", 1, 0, 0, 0, false},
        CBuntCase{"BuntForAHitFouledAbove44", BUNT_FOR_HIT, "---", ALIGN_NORMAL, 0, {{19, 100}, {1, 100}, {45, 100}},
                  "---", 0, 0, 0, 0, true},
        // Pitcher (20 and 39): S = 24.
        CBuntCase{"BuntForAHitToThePitcherOutAt25", BUNT_FOR_HIT, "---", ALIGN_NORMAL, 0,
                  {{39, 100}, {25, 100}, {1, 100}}, "---", 1, 0, 0, 0, false},
        CBuntCase{"BuntForAHitToThePitcherSafeAt24", BUNT_FOR_HIT, "---", ALIGN_NORMAL, 0,
                  {{20, 100}, {24, 100}, {1, 100}}, "B--", 0, 0, 1, 0, false},
        // Third baseman (40 and 84): S = 21 + 20 with the corners back, 21 with them in.
        CBuntCase{"BuntForAHitToThirdSafeAt41", BUNT_FOR_HIT, "---", ALIGN_NORMAL, 0, {{40, 100}, {41, 100}, {1, 100}},
                  "B--", 0, 0, 1, 0, false},
        CBuntCase{"BuntForAHitToThirdSafeAt36AtTheTopOfHisBand", BUNT_FOR_HIT, "---", ALIGN_NORMAL, 0,
                  {{84, 100}, {36, 100}, {1, 100}}, "B--", 0, 0, 1, 0, false},
        CBuntCase{"BuntForAHitToThirdAgainstCornersInOutAt22", BUNT_FOR_HIT, "---", ALIGN_CORNERS_IN, 0,
                  {{40, 100}, {22, 100}, {1, 100}}, "---", 1, 0, 0, 0, false},
        // First baseman (85): S = 15 + 20; the runner on first moves up either way.
        CBuntCase{"BuntForAHitToFirstOutAt36MovesTheRunner", BUNT_FOR_HIT, "a--", ALIGN_NORMAL, 0,
                  {{85, 100}, {36, 100}, {1, 100}}, "-a-", 1, 0, 0, 0, false},
        CBuntCase{"BuntForAHitToFirstSafeAt35", BUNT_FOR_HIT, "a--", ALIGN_NORMAL, 0, {{85, 100}, {35, 100}, {1, 100}},
                  "Ba-", 0, 0, 1, 0, false},
        CBuntCase{"BuntForAHitThirdOutLeavesTheRunner", BUNT_FOR_HIT, "a--", ALIGN_NORMAL, 2,
                  {{85, 100}, {36, 100}, {1, 100}}, "a--", 3, 0, 0, 0, false},

        // Squeeze to the third baseman (20 and 64): out at home up to 44, in up to S = 75.
        CBuntCase{"SqueezeMissedAt44", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{20, 100}, {44, 100}}, "B--", 1, 0, 0, 0, false},
        CBuntCase{"SqueezeScoresAt45", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{20, 100}, {45, 100}}, "B--", 0, 1, 1, 0, false},
        CBuntCase{"SqueezeScoresAt75", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{64, 100}, {75, 100}}, "B--", 0, 1, 1, 0, false},
        CBuntCase{"SqueezeFieldersChoiceAt76", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{64, 100}, {76, 100}}, "B--", 1, 0, 0, 0, false},
        // The pitcher (19) takes 15 off: S = 84 - 6 - 15 = 63.
        CBuntCase{"SqueezeToThePitcherFieldersChoiceAt64", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{19, 100}, {64, 100}},
                  "B--", 1, 0, 0, 0, false},
        CBuntCase{"SqueezeToThePitcherScoresAt63", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{19, 100}, {63, 100}},
                  "B--", 0, 1, 1, 0, false},
        // The first baseman (65): S = 69; 15 less with the corners in, and with the infield in.
        CBuntCase{"SqueezeToFirstFieldersChoiceAt70", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{65, 100}, {70, 100}}, "B--", 1, 0, 0, 0, false},
        CBuntCase{"SqueezeToFirstScoresAt69", SQUEEZE, "--c", ALIGN_NORMAL, 0, {{65, 100}, {69, 100}}, "B--", 0, 1, 1, 0, false},
        CBuntCase{"SqueezeToFirstAgainstCornersInFailsAt55", SQUEEZE, "--c", ALIGN_CORNERS_IN, 0, {{65, 100}, {55, 100}},
                  "B--", 1, 0, 0, 0, false},
        CBuntCase{"SqueezeToFirstAgainstInfieldInFailsAt55", SQUEEZE, "--c", ALIGN_INFIELD_IN, 0, {{65, 100}, {55, 100}},
                  "B--", 1, 0, 0, 0, false},
        // The third baseman against the infield in loses them too (S = 60); the pitcher only once.
        CBuntCase{"SqueezeToThirdAgainstInfieldInFailsAt61", SQUEEZE, "--c", ALIGN_INFIELD_IN, 0, {{20, 100}, {61, 100}},
                  "B--", 1, 0, 0, 0, false},
        CBuntCase{"SqueezeToThePitcherAgainstCornersInScoresAt63", SQUEEZE, "--c", ALIGN_CORNERS_IN, 0,
                  {{19, 100}, {63, 100}}, "B--", 0, 1, 1, 0, false},
        // With runners on second and third both come home when it works.
        CBuntCase{"SqueezeWithTwoOnScoresBoth", SQUEEZE, "-bc", ALIGN_NORMAL, 0, {{20, 100}, {45, 100}}, "B--", 0, 2, 1, 0, false},
        CBuntCase{"SqueezeWithTwoOnMissedMovesTheTrailer", SQUEEZE, "-bc", ALIGN_NORMAL, 0, {{20, 100}, {44, 100}},
                  "B-b", 1, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<CBuntCase>& info) { return std::string(info.param.m_name); });

class MinorBuntCount : public MinorGameFixture {};

TEST_F(MinorBuntCount, AFreshCountIsDrawnBeforeTheBunt) {
    PlaceRunners("a--");
    m_game->m_batter->m_sacrificeBunt = 2;
    CScriptedDraws draws;
    draws.Draw(2, 2).Draw(1, 2).Draw(19, 100).Draw(5, 100).Draw(47, 100);
    m_game->ResolveBunt(0);
    // 1-0 drawn, then the foul makes it 1-2.
    EXPECT_EQ(m_game->m_balls, 1);
    EXPECT_EQ(m_game->m_strikes, 2);
}

}  // namespace
