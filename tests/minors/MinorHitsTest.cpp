// Minor-league hits, strikeouts and battery plays, number by number.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minors/MinorFixture.h"
#include "ScriptedDraws.h"

namespace {

class MinorHits : public MinorGameFixture {
protected:
    void SetUp() override {
        MinorGameFixture::SetUp();
        m_game->m_batterBatsRight = 1;
    }
    CPlayer* Runner(int i) { return m_game->Squad(0)->m_players.GetItem<CPlayer>(10 + i); }
};

TEST_F(MinorHits, AGrandSlamScoresFourWithTheBatterLast) {
    m_game->m_runner1 = Runner(1);
    m_game->m_runner2 = Runner(2);
    m_game->m_runner3 = Runner(3);
    CScriptedDraws none;
    m_game->ResolveHomeRun();
    ASSERT_EQ(m_game->m_scoringRunners.GetSize(), 4);
    EXPECT_EQ(m_game->m_scoringRunners.GetAt(0), Runner(3));
    EXPECT_EQ(m_game->m_scoringRunners.GetAt(1), Runner(2));
    EXPECT_EQ(m_game->m_scoringRunners.GetAt(2), Runner(1));
    EXPECT_EQ(m_game->m_scoringRunners.GetAt(3), m_game->m_batter);
    EXPECT_TRUE(m_game->BasesEmpty());
    m_game->m_scoringRunners.RemoveAll();
}

TEST_F(MinorHits, ADroppedThirdStrikeNeedsFirstBaseOpen) {
    // Bases empty: the one-in-900 draw lets the batter reach, and nothing is credited.
    {
        CScriptedDraws draws;
        draws.Draw(1, 900);
        m_game->ResolveStrikeout();
        EXPECT_EQ(m_game->m_runner1, m_game->m_batter);
        EXPECT_EQ(m_game->m_outs, 0);
        EXPECT_EQ(m_game->m_batter->m_batMinors[0].m_strikeouts, 0);
    }
    // A runner on first: the same draws end in a plain strikeout.
    m_game->m_runner1 = Runner(1);
    CScriptedDraws draws;
    draws.Draw(1, 900).Draw(1, 500);
    m_game->ResolveStrikeout();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(m_game->m_runner1, Runner(1));
    EXPECT_EQ(m_game->m_outs, 1);
    EXPECT_EQ(m_game->m_batter->m_batMinors[0].m_strikeouts, 1);
    EXPECT_EQ(m_game->m_pitcher->m_pitMinors[0].m_strikeouts, 1);
    EXPECT_EQ(m_game->m_pitcher->m_pitMinors[0].m_inningsThirds, 1);
}

TEST_F(MinorHits, AWildPitchOnAThreeOneCountIsBallFourOnTheCountAgain) {
    m_game->m_runner1 = Runner(1);
    CPlayer* pitcher = m_game->m_pitcher;
    pitcher->DeriveRatings(true, false, m_game->m_parkInPlay);
    const int chance = RoundHalfUp(pitcher->m_pitScratch.m_wildPitches / 0.7);
    ASSERT_GT(chance, 0);
    const int pitches = pitcher->m_gamePitches;
    CScriptedDraws draws;
    // The wild pitch, then a count of 3-1 drawn as for a ball in play.
    draws.Draw(chance, 500).Draw(1, 100).Draw(4, 4).Draw(2, 3);
    EXPECT_TRUE(m_game->CheckWildPitchPassedBallBalk(0));
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(m_game->m_balls, 3);
    EXPECT_EQ(m_game->m_strikes, 1);
    EXPECT_EQ(m_game->m_priorBalls, 3);
    EXPECT_EQ(m_game->m_priorStrikes, 1);
    EXPECT_EQ(m_game->m_runner2, Runner(1));
    EXPECT_EQ(m_game->m_runner1, nullptr);
    EXPECT_EQ(pitcher->m_gamePitches, pitches + 3 + 1 + 1);
    EXPECT_EQ(pitcher->m_pitGame.m_wildPitches, 1);
}

TEST_F(MinorHits, NoWildPitchPassedBallOrBalkWithTheBasesEmpty) {
    CScriptedDraws none;
    for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(m_game->CheckWildPitchPassedBallBalk(kind));
}

// The loop's check before a pitch makes the three checks' draws in their order and stops at the
// first that happens.
TEST_F(MinorHits, TheBatteryChecksDrawWildPitchPassedBallAndBalkInTurn) {
    m_game->m_runner1 = Runner(1);
    CPlayer* pitcher = m_game->m_pitcher;
    pitcher->DeriveRatings(true, false, m_game->m_parkInPlay);
    const int wildPitch = RoundHalfUp(pitcher->m_pitScratch.m_wildPitches / 0.7);
    const int balkRange = std::max<int>(pitcher->m_pitScratch.m_battersFaced, 1);
    const int balks = pitcher->m_pitScratch.m_balks;
    ASSERT_LT(wildPitch, 500);
    ASSERT_LT(balks, balkRange);
    m_game->FielderAt(POS_C)->m_passedBalls = 5;
    {
        // Nothing happens: three draws, and the runner stays.
        CScriptedDraws draws;
        draws.Draw(wildPitch + 1, 500).Draw(6, 450).Draw(balks + 1, balkRange);
        EXPECT_FALSE(m_game->CheckBatteryPlays());
        EXPECT_TRUE(draws.AllUsed());
        EXPECT_EQ(m_game->m_runner1, Runner(1));
        EXPECT_TRUE(m_game->m_scoringRunners.GetSize() == 0);
    }
    // A passed ball after the wild pitch's draw missed: no balk is drawn, and no wild pitch is
    // charged.
    const int pitches = pitcher->m_gamePitches;
    CScriptedDraws draws;
    draws.Draw(wildPitch + 1, 500).Draw(5, 450).Draw(1, 100).Draw(4, 4).Draw(2, 3);
    EXPECT_TRUE(m_game->CheckBatteryPlays());
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(m_game->m_balls, 3);
    EXPECT_EQ(m_game->m_strikes, 1);
    EXPECT_EQ(m_game->m_runner2, Runner(1));
    EXPECT_EQ(m_game->m_runner1, nullptr);
    EXPECT_EQ(pitcher->m_gamePitches, pitches + 3 + 1 + 1);
    EXPECT_EQ(pitcher->m_pitGame.m_wildPitches, 0);
    EXPECT_EQ(pitcher->m_pitGame.m_balks, 0);
}

TEST_F(MinorHits, AGroundSingleToTheFirstBasemanIsNeverAnInfieldHit) {
    m_game->FielderAt(POS_1B)->m_range[POS_1B] = 3;
    CScriptedDraws draws;
    // Down the first-base line, no catch, the infield-hit draw at its lowest, the strength, and
    // the runner's extra base declined on tails.
    draws.Draw(100, 100).Draw(500, 500).Draw(1, 200).Draw(1, 4).Coin(false);
    m_game->ResolveGroundSingle();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(m_game->m_fielderPos, POS_1B);
    EXPECT_EQ(m_game->m_ballStrength, 4);
    EXPECT_EQ(m_game->m_runner1, m_game->m_batter);
    EXPECT_FALSE(m_game->m_redoPending);
}

TEST_F(MinorHits, GuardingTheLinesTurnsASingleDownTheLineIntoABallInPlay) {
    m_game->m_defensiveAlignment = ALIGN_GUARD_LINES;
    m_game->FielderAt(POS_3B)->m_range[POS_3B] = 3;
    CScriptedDraws draws;
    draws.Draw(1, 100).Draw(500, 500);
    m_game->ResolveGroundSingle();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_TRUE(m_game->m_redoPending);
    EXPECT_EQ(m_game->m_redoOutcome, OUT_BALL_IN_PLAY);
    EXPECT_EQ(m_game->m_redoFielderPos, POS_3B);
    EXPECT_EQ(m_game->m_redoDirection, 1);
    EXPECT_TRUE(m_game->BasesEmpty());
}

TEST_F(MinorHits, ABuntSingleWithTwoOutsAndTheBasesLoadedCountsTheRunItForcesIn) {
    m_game->m_offensiveCall = CALL_BUNT;
    m_game->m_outs = 2;
    m_game->m_runner1 = Runner(1);
    m_game->m_runner2 = Runner(2);
    m_game->m_runner3 = Runner(3);
    Runner(3)->m_responsiblePitcher = m_game->m_pitcher;
    CPlayer* batter = m_game->m_batter;
    CScriptedDraws draws;
    // The count 0-0, the third baseman fields it, the bunter beats it, it stays fair.
    draws.Draw(1, 2).Draw(1, 2).Draw(50, 100).Draw(1, 100).Draw(1, 100);
    m_game->ResolvePlateAppearance(OUT_BALL_IN_PLAY);
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(m_game->m_teamTotals[0].m_runs, 1);
    EXPECT_EQ(m_game->m_teamTotals[0].m_hits, 1);
    EXPECT_EQ(batter->m_batMinors[0].m_rbi, 1);
    EXPECT_EQ(batter->m_batMinors[0].m_hits, 1);
    EXPECT_EQ(Runner(3)->m_batMinors[0].m_runs, 1);
    EXPECT_EQ(m_game->m_pitcher->m_pitMinors[0].m_earnedRuns, 1);
    EXPECT_EQ(m_game->m_runner1, batter);
    EXPECT_EQ(m_game->m_runner3, Runner(2));
}

// A ground single of a right-handed swing, the bases empty, the batter of speed 3: the
// direction and the infielder who dives, his catch (85 in 500 at range 5, 42 at range 4, else
// none), the infield hit (up to 7 x 3 + 5 = 26 of 200, never at first base) and the strength.
struct CGroundSingleCase {
    const char* m_name;
    int m_thirdBaseRange;
    std::vector<std::pair<int, int>> m_draws;  // value, range
    int m_fielder;
    bool m_caught;     // turned into a ball in play
    int m_strength;    // of the single (0 when caught)
};

void PrintTo(const CGroundSingleCase& test, std::ostream* out) { *out << test.m_name; }

class MinorGroundSingles : public MinorHits, public ::testing::WithParamInterface<CGroundSingleCase> {};

TEST_P(MinorGroundSingles, FollowTheirBands) {
    const CGroundSingleCase& test = GetParam();
    for (int position : {POS_1B, POS_2B, POS_3B, POS_SS}) m_game->FielderAt(position)->m_range[position] = 3;
    m_game->FielderAt(POS_3B)->m_range[POS_3B] = uint8_t(test.m_thirdBaseRange);
    m_game->m_batter->m_speed = 3;
    {
        CScriptedDraws draws;
        for (const auto& [value, range] : test.m_draws) draws.Draw(value, range);
        m_game->ResolveGroundSingle();
    }
    EXPECT_EQ(m_game->m_redoPending != 0, test.m_caught);
    if (test.m_caught) {
        EXPECT_EQ(m_game->m_redoFielderPos, test.m_fielder);
        EXPECT_TRUE(m_game->BasesEmpty());
        return;
    }
    EXPECT_EQ(m_game->m_fielderPos, test.m_fielder);
    EXPECT_EQ(m_game->m_ballStrength, test.m_strength);
    EXPECT_EQ(m_game->m_runner1, m_game->m_batter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinorGroundSingles,
    ::testing::Values(
        // Down the third-base line (below 5): the third baseman.
        CGroundSingleCase{"ThirdBasemanOfRange5CatchesAt85", 5, {{4, 100}, {84, 500}}, POS_3B, true, 0},
        CGroundSingleCase{"ThirdBasemanOfRange5MissesAt86", 5, {{4, 100}, {85, 500}, {26, 200}, {1, 2}, {2, 4}}, POS_3B,
                          false, 9},
        CGroundSingleCase{"ThirdBasemanOfRange4CatchesAt42", 4, {{1, 100}, {41, 500}}, POS_3B, true, 0},
        // Past him at 43, and no infield hit at 27: a clean single, the coin of the line tails.
        CGroundSingleCase{"ThirdBasemanOfRange4MissesAt43", 4, {{1, 100}, {42, 500}, {27, 200}, {2, 4}, {2, 2}}, POS_3B,
                          false, 5},
        // The hole (5..44): the shortstop below 60, else the third baseman; nobody of range 3 catches.
        CGroundSingleCase{"TheHoleToTheShortstopAt59", 3, {{5, 100}, {59, 100}, {250, 500}, {26, 200}, {2, 2}, {1, 4}},
                          POS_SS, false, 4},
        CGroundSingleCase{"TheHoleToTheThirdBasemanAt60", 3, {{44, 100}, {60, 100}, {250, 500}, {26, 200}, {2, 2}, {1, 4}},
                          POS_3B, false, 4},
        // Up the middle (45..74): shortstop on heads, second baseman on tails.
        CGroundSingleCase{"UpTheMiddleTheShortstopOnHeads", 3, {{45, 100}, {1, 2}, {250, 500}, {26, 200}, {2, 2}, {1, 4}},
                          POS_SS, false, 4},
        CGroundSingleCase{"UpTheMiddleTheSecondBasemanOnTails", 3,
                          {{74, 100}, {2, 2}, {250, 500}, {26, 200}, {2, 2}, {1, 4}}, POS_2B, false, 4},
        // The right side (75..94): the second baseman below 60, else the first baseman.
        CGroundSingleCase{"TheRightSideToTheSecondBasemanAt59", 3,
                          {{75, 100}, {59, 100}, {250, 500}, {26, 200}, {2, 2}, {1, 4}}, POS_2B, false, 4},
        // The first baseman gives no infield hit, whatever the draw: a clean single.
        CGroundSingleCase{"TheRightSideToTheFirstBasemanAt60", 3, {{94, 100}, {60, 100}, {250, 500}, {1, 200}, {1, 4}},
                          POS_1B, false, 4},
        CGroundSingleCase{"DownTheFirstBaseLineAt95", 3, {{95, 100}, {250, 500}, {1, 200}, {1, 4}, {2, 2}}, POS_1B, false,
                          4}),
    [](const ::testing::TestParamInfo<CGroundSingleCase>& info) { return std::string(info.param.m_name); });

// Strikeouts of the bases empty: the third strike gets away on 1 of 900 (the batter reaches),
// else on 1 of 500 the catcher throws him out; anything else is a plain strikeout.
TEST_F(MinorHits, AThirdStrikeGetsAwayOnlyOnOnes) {
    struct CCase {
        int m_away, m_thrownOut;  // the two draws (0: not drawn)
        bool m_reaches;
        int m_strikeouts;
    };
    const CCase cases[] = {{1, 0, true, 0}, {2, 1, false, 0}, {2, 2, false, 1}, {900, 500, false, 1}};
    int strikeouts = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_away);
        m_game->m_runner1 = nullptr;
        m_game->m_outs = 0;
        CScriptedDraws draws;
        draws.Draw(c.m_away, 900);
        if (c.m_thrownOut) draws.Draw(c.m_thrownOut, 500);
        m_game->ResolveStrikeout();
        strikeouts += c.m_strikeouts;
        EXPECT_EQ(m_game->m_runner1 == m_game->m_batter, c.m_reaches);
        EXPECT_EQ(m_game->m_outs, c.m_reaches ? 0 : 1);
        EXPECT_EQ(m_game->m_batter->m_batMinors[0].m_strikeouts, strikeouts);
    }
}

}  // namespace
