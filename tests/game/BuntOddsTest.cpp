// The bunts of a league game, draw by draw: who fields the ball, whether it goes foul, and the
// lines between a forced lead runner, a sacrifice, a bunt single and a squeeze, each row on one
// side of its line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/GameStateFixture.h"
#include "ScriptedDraws.h"

namespace {

enum EBuntKind { SACRIFICE, BUNT_FOR_HIT, SQUEEZE };

struct CBuntOddsCase {
    const char* m_name;
    EBuntKind m_kind;
    const char* m_before;  // the bases, first to third: 'a', 'b', 'c' runners, '-' empty
    int m_alignment;
    std::vector<std::pair<int, int>> m_draws;  // value, range
    const char* m_after;                       // the same, 'B' for the batter
    int m_outs, m_runs, m_hits, m_sacrifices;
    bool m_batterStays;  // a fouled or missed bunt: he is still at the plate
};

void PrintTo(const CBuntOddsCase& test, std::ostream* out) { *out << test.m_name; }

// The batter bunts at 2 (sacrifice) and 4 (for a hit) and runs at speed 3, a runner on third at
// speed 2; the infielders who field bunts have ranges of their own (catcher 1, pitcher 2, third
// baseman 3, first baseman 5), so each row's line tells which of them the first draw chose.
class BuntOdds : public GameStateFixture, public ::testing::WithParamInterface<CBuntOddsCase> {
protected:
    CPlayer* Runner(char letter) {
        if (letter == 'B') return G().m_batter;
        return letter >= 'a' && letter <= 'c' ? Batter(5 + (letter - 'a')) : nullptr;
    }
    std::string Bases() {
        std::string bases;
        for (const CPlayer* runner : {G().m_runner1, G().m_runner2, G().m_runner3}) {
            char letter = runner ? '?' : '-';
            for (char c : {'B', 'a', 'b', 'c'})
                if (runner && runner == Runner(c)) letter = c;
            bases += letter;
        }
        return bases;
    }
};

TEST_P(BuntOdds, FollowTheirLines) {
    const CBuntOddsCase& test = GetParam();
    CPlayer* batter = G().m_batter;
    batter->m_sacrificeBunt = 2;
    batter->m_buntForHit = 4;
    batter->m_speed = 3;
    CPlayer** bases[3] = {&G().m_runner1, &G().m_runner2, &G().m_runner3};
    for (int base = 0; base < 3; ++base) {
        *bases[base] = Runner(test.m_before[base]);
        if (*bases[base]) (*bases[base])->m_responsiblePitcher = G().m_pitcher;
    }
    if (G().m_runner3) G().m_runner3->m_speed = 2;
    for (const auto& [position, range] : {std::pair{POS_C, 1}, {POS_P, 2}, {POS_3B, 3}, {POS_1B, 5}})
        G().FielderAt(position)->m_range[position] = uint8_t(range);
    G().m_offensiveCall = test.m_kind == SQUEEZE ? CALL_SQUEEZE : CALL_BUNT;
    G().m_defensiveAlignment = test.m_alignment;
    G().m_balls = 1;  // a count of 1-0: no count is drawn
    {
        CScriptedDraws draws;
        for (const auto& [value, range] : test.m_draws) draws.Draw(value, range);
        EXPECT_TRUE(G().ResolveBunt(test.m_kind == SACRIFICE ? 0 : test.m_kind == BUNT_FOR_HIT ? 1 : 2));
    }
    EXPECT_EQ(Bases(), test.m_after);
    EXPECT_EQ(G().m_outs, test.m_outs);
    EXPECT_EQ(G().m_teamTotals[0].m_runs, test.m_runs);
    EXPECT_EQ(G().m_teamTotals[0].m_hits, test.m_hits);
    EXPECT_EQ(batter->m_batGame.m_hits, test.m_hits);
    EXPECT_EQ(batter->m_batGame.m_sacrificeHits, test.m_sacrifices);
    EXPECT_EQ(G().m_playMade != 0, test.m_batterStays);
}

// Sacrifice: put down up to G = 5 x 2 + 75 - 3 x range (10 more at first or third with the
// corners back, 15 less with runners on first and second), beaten out below H = 2 x 3 (5 more
// likewise); foul above 8 x 2 + 30. Bunt for a hit: safe up to F = 5 x 4 + 10 - 3 x range (20
// more at the corners back); foul above 7 x 2 + 30. Squeeze: missed up to 30 - 5 x 2, safe up to
// 3 x 2 + 4 x 2 + 70 - 3 x range, 15 less for the pitcher or with the corners or infield in.
INSTANTIATE_TEST_SUITE_P(
    Table, BuntOdds,
    ::testing::Values(
        // Catcher (up to 19): G = 82, H = 6; the coin sends the first baseman to cover.
        CBuntOddsCase{"SacrificeToTheCatcherAt82", SACRIFICE, "a--", ALIGN_NORMAL, {{19, 100}, {82, 100}, {46, 100}, {1, 2}},
                      "-a-", 1, 0, 0, 1, false},
        CBuntOddsCase{"SacrificeToTheCatcherForcedAt83", SACRIFICE, "a--", ALIGN_NORMAL, {{19, 100}, {83, 100}, {46, 100}},
                      "B--", 1, 0, 0, 0, false},
        CBuntOddsCase{"SacrificeBeatenOutAt5", SACRIFICE, "a--", ALIGN_NORMAL, {{19, 100}, {5, 100}, {1, 100}, {2, 2}},
                      "Ba-", 0, 0, 1, 0, false},
        CBuntOddsCase{"SacrificeOutAt6", SACRIFICE, "a--", ALIGN_NORMAL, {{19, 100}, {6, 100}, {1, 100}, {2, 2}}, "-a-", 1,
                      0, 0, 1, false},
        CBuntOddsCase{"SacrificeFouledAbove46", SACRIFICE, "a--", ALIGN_NORMAL, {{19, 100}, {6, 100}, {47, 100}}, "a--", 0,
                      0, 0, 0, true},
        // Pitcher (20..59): G = 79.
        CBuntOddsCase{"SacrificeToThePitcherForcedAt80", SACRIFICE, "a--", ALIGN_NORMAL, {{20, 100}, {80, 100}, {1, 100}},
                      "B--", 1, 0, 0, 0, false},
        CBuntOddsCase{"SacrificeToThePitcherAt79", SACRIFICE, "a--", ALIGN_NORMAL, {{59, 100}, {79, 100}, {1, 100}, {1, 2}},
                      "-a-", 1, 0, 0, 1, false},
        // Third baseman (60..84): G = 86 and H = 11 with the corners back; 76 and 6 with them in.
        CBuntOddsCase{"SacrificeToThirdAt86", SACRIFICE, "a--", ALIGN_NORMAL, {{60, 100}, {86, 100}, {1, 100}, {1, 2}},
                      "-a-", 1, 0, 0, 1, false},
        CBuntOddsCase{"SacrificeToThirdForcedAt87", SACRIFICE, "a--", ALIGN_NORMAL, {{84, 100}, {87, 100}, {1, 100}}, "B--",
                      1, 0, 0, 0, false},
        CBuntOddsCase{"SacrificeToThirdBeatenOutAt10", SACRIFICE, "a--", ALIGN_NORMAL,
                      {{84, 100}, {10, 100}, {1, 100}, {1, 2}}, "Ba-", 0, 0, 1, 0, false},
        CBuntOddsCase{"SacrificeToThirdCornersInForcedAt77", SACRIFICE, "a--", ALIGN_CORNERS_IN,
                      {{60, 100}, {77, 100}, {1, 100}}, "B--", 1, 0, 0, 0, false},
        CBuntOddsCase{"SacrificeToThirdInfieldInOutAt10", SACRIFICE, "a--", ALIGN_INFIELD_IN,
                      {{60, 100}, {10, 100}, {1, 100}, {1, 2}}, "-a-", 1, 0, 0, 1, false},
        // First baseman (85 up): G = 80; the second baseman covers, no coin.
        CBuntOddsCase{"SacrificeToFirstAt80", SACRIFICE, "a--", ALIGN_NORMAL, {{85, 100}, {80, 100}, {1, 100}}, "-a-", 1, 0,
                      0, 1, false},
        CBuntOddsCase{"SacrificeToFirstForcedAt81", SACRIFICE, "a--", ALIGN_NORMAL, {{85, 100}, {81, 100}, {1, 100}}, "B--",
                      1, 0, 0, 0, false},
        // Two on: 15 less; the runner from second is forced at third.
        CBuntOddsCase{"SacrificeWithTwoOnAt67", SACRIFICE, "ab-", ALIGN_NORMAL, {{19, 100}, {67, 100}, {1, 100}, {1, 2}},
                      "-ab", 1, 0, 0, 1, false},
        CBuntOddsCase{"SacrificeWithTwoOnForcedAt68", SACRIFICE, "ab-", ALIGN_NORMAL, {{19, 100}, {68, 100}, {1, 100}},
                      "Ba-", 1, 0, 0, 0, false},

        // Bunt for a hit: catcher F = 27, pitcher 24, third baseman 41 (21 with the corners in),
        // first baseman 35.
        CBuntOddsCase{"BuntForAHitSafeAt27", BUNT_FOR_HIT, "---", ALIGN_NORMAL, {{19, 100}, {44, 100}, {27, 100}}, "B--", 0,
                      0, 1, 0, false},
        CBuntOddsCase{"BuntForAHitOutAt28", BUNT_FOR_HIT, "---", ALIGN_NORMAL, {{19, 100}, {44, 100}, {28, 100}}, "---", 1,
                      0, 0, 0, false},
        CBuntOddsCase{"BuntForAHitFouledAbove44", BUNT_FOR_HIT, "---", ALIGN_NORMAL, {{19, 100}, {45, 100}}, "---", 0, 0, 0,
                      0, true},
        CBuntOddsCase{"BuntForAHitToThePitcherOutAt25", BUNT_FOR_HIT, "---", ALIGN_NORMAL, {{39, 100}, {1, 100}, {25, 100}},
                      "---", 1, 0, 0, 0, false},
        CBuntOddsCase{"BuntForAHitToThirdSafeAt41", BUNT_FOR_HIT, "---", ALIGN_NORMAL, {{40, 100}, {1, 100}, {41, 100}},
                      "B--", 0, 0, 1, 0, false},
        CBuntOddsCase{"BuntForAHitToThirdSafeAt36", BUNT_FOR_HIT, "---", ALIGN_NORMAL, {{84, 100}, {1, 100}, {36, 100}},
                      "B--", 0, 0, 1, 0, false},
        CBuntOddsCase{"BuntForAHitToThirdCornersInOutAt22", BUNT_FOR_HIT, "---", ALIGN_CORNERS_IN,
                      {{40, 100}, {1, 100}, {22, 100}}, "---", 1, 0, 0, 0, false},
        CBuntOddsCase{"BuntForAHitToFirstOutAt36", BUNT_FOR_HIT, "a--", ALIGN_NORMAL, {{85, 100}, {1, 100}, {36, 100}},
                      "-a-", 1, 0, 0, 0, false},

        // Squeeze: missed up to 20 (the runner out, the batter still up); third baseman S = 75,
        // pitcher 63, first baseman 69, 54 with the corners in.
        CBuntOddsCase{"SqueezeMissedAt20", SQUEEZE, "--c", ALIGN_NORMAL, {{20, 100}, {20, 100}}, "---", 1, 0, 0, 0, true},
        CBuntOddsCase{"SqueezeScoresAt21", SQUEEZE, "--c", ALIGN_NORMAL, {{20, 100}, {21, 100}}, "B--", 0, 1, 1, 0, false},
        CBuntOddsCase{"SqueezeToThirdScoresAt75", SQUEEZE, "--c", ALIGN_NORMAL, {{64, 100}, {75, 100}}, "B--", 0, 1, 1, 0,
                      false},
        CBuntOddsCase{"SqueezeToThirdOutAtHomeAt76", SQUEEZE, "--c", ALIGN_NORMAL, {{64, 100}, {76, 100}}, "B--", 1, 0, 0, 0,
                      false},
        CBuntOddsCase{"SqueezeToThePitcherOutAtHomeAt64", SQUEEZE, "--c", ALIGN_NORMAL, {{19, 100}, {64, 100}}, "B--", 1, 0,
                      0, 0, false},
        CBuntOddsCase{"SqueezeToThePitcherScoresAt63", SQUEEZE, "--c", ALIGN_NORMAL, {{19, 100}, {63, 100}}, "B--", 0, 1, 1,
                      0, false},
        CBuntOddsCase{"SqueezeToFirstOutAtHomeAt70", SQUEEZE, "--c", ALIGN_NORMAL, {{65, 100}, {70, 100}}, "B--", 1, 0, 0,
                      0, false},
        CBuntOddsCase{"SqueezeToFirstCornersInOutAtHomeAt55", SQUEEZE, "--c", ALIGN_CORNERS_IN, {{65, 100}, {55, 100}},
                      "B--", 1, 0, 0, 0, false},
        CBuntOddsCase{"SqueezeToFirstInfieldInScoresAt54", SQUEEZE, "--c", ALIGN_INFIELD_IN, {{65, 100}, {54, 100}}, "B--",
                      0, 1, 1, 0, false}),
    [](const ::testing::TestParamInfo<CBuntOddsCase>& info) { return std::string(info.param.m_name); });

}  // namespace
