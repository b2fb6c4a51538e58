// Minor-league steals and the hit and run, draw by draw: the pitch thrown while the runner goes,
// his jump, the catcher's throw and the steal itself, each on both sides of its line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "minors/MinorFixture.h"
#include "ScriptedDraws.h"

namespace {

enum EStealKind { STEAL_SECOND, STEAL_THIRD, DOUBLE_STEAL, HIT_AND_RUN };

struct CStealCase {
    const char* m_name;
    EStealKind m_kind;
    const char* m_before;  // the bases, as MinorGameFixture::Bases writes them
    int m_pitchingCall;
    int m_outs;
    std::vector<std::pair<int, int>> m_draws;  // value, range
    bool m_play;                               // the operation's answer: a play happened
    const char* m_after;
    int m_outsAfter;
    int m_runs;
    int m_stolen, m_caught;  // the lead runner's
    int m_balls, m_strikes;  // the count after the play
    int m_errors;
};

void PrintTo(const CStealCase& test, std::ostream* out) { *out << test.m_name; }

// The lead runner (speed 2, stealing 2) against a pitcher who holds runners at 1 and a catcher
// of arm 3 fielding .980: a steal of second goes on a jump of up to 15 x 2 + 3 - 5 = 28, is
// thrown away from 98 - 4 = 94 and succeeds below 10 x 2 + 47 - 15 = 52; a steal of third goes
// on a jump of up to 5 x 2, is thrown away at 5 or less and succeeds below 10 x 2 + 50 - 15 = 55.
// Holding the runner takes 10 off the steal's line, the hit and run 15.
class MinorSteals : public MinorGameFixture, public ::testing::WithParamInterface<CStealCase> {};

TEST_P(MinorSteals, FollowTheirLines) {
    const CStealCase& test = GetParam();
    PlaceRunners(test.m_before);
    for (char c : {'a', 'b'}) {
        Runner(c)->m_speed = 2;
        Runner(c)->m_stealing = 2;
    }
    m_game->m_pitcher->m_holdingRunners = 1;
    CPlayer* catcher = m_game->FielderAt(POS_C);
    catcher->m_catcherArm = 3;
    catcher->m_fieldingPct[POS_C] = 0.980;
    // A hitter of grades 3 and 2 makes contact on the hit and run below 5 x 3 + 5 x 2 + 10 = 35.
    m_game->m_batter->m_batGrade[0] = 3;
    m_game->m_batter->m_batGrade[4] = 2;
    m_game->m_pitchingCall = test.m_pitchingCall;
    m_game->m_offensiveCall = test.m_kind == HIT_AND_RUN ? CALL_HIT_AND_RUN : CALL_STEAL_SECOND;
    m_game->m_outs = test.m_outs;
    CPlayer* lead = Runner(test.m_kind == STEAL_SECOND || test.m_before[1] == '-' ? 'a' : 'b');
    const int errorsBefore = m_game->m_teamTotals[1].m_errors;

    bool play = false;
    {
        CScriptedDraws draws;
        for (const auto& [value, range] : test.m_draws) draws.Draw(value, range);
        switch (test.m_kind) {
            case STEAL_SECOND: play = m_game->AttemptStealSecond(); break;
            case STEAL_THIRD: play = m_game->AttemptStealThird(false); break;
            case DOUBLE_STEAL: play = m_game->AttemptStealThird(true); break;
            case HIT_AND_RUN: play = m_game->ResolveHitAndRun(); break;
        }
    }
    EXPECT_EQ(play, test.m_play);
    EXPECT_EQ(Bases(), test.m_after);
    EXPECT_EQ(m_game->m_outs, test.m_outsAfter);
    EXPECT_EQ(m_game->m_teamTotals[0].m_runs, test.m_runs);
    EXPECT_EQ(lead->m_batMinors[0].m_stolenBases, test.m_stolen);
    EXPECT_EQ(lead->m_batMinors[0].m_caughtStealing, test.m_caught);
    EXPECT_EQ(m_game->m_balls, test.m_balls);
    EXPECT_EQ(m_game->m_strikes, test.m_strikes);
    EXPECT_EQ(m_game->m_teamTotals[1].m_errors - errorsBefore, test.m_errors);
    EXPECT_EQ(m_game->m_callNextBatter != 0, test.m_outsAfter == 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinorSteals,
    ::testing::Values(
        // The pitch while he goes: a strike below 70; a runner who stays takes it into the count.
        CStealCase{"SecondHoldsOnAJumpOf29AfterAStrike", STEAL_SECOND, "a--", CALL_PITCH, 0, {{69, 100}, {30, 100}},
                   false, "a--", 0, 0, 0, 0, 0, 1, 0},
        CStealCase{"SecondHoldsAfterABall", STEAL_SECOND, "a--", CALL_PITCH, 0, {{70, 100}, {30, 100}},
                   false, "a--", 0, 0, 0, 0, 1, 0, 0},
        // A jump of 28 goes; the throw of 93 is clean; 51 steals, 52 is caught.
        CStealCase{"SecondStolenAtTheLine", STEAL_SECOND, "a--", CALL_PITCH, 0, {{1, 100}, {29, 100}, {93, 100}, {51, 100}},
                   true, "-a-", 0, 0, 1, 0, 0, 0, 0},
        CStealCase{"SecondCaughtAtTheLine", STEAL_SECOND, "a--", CALL_PITCH, 0, {{1, 100}, {29, 100}, {93, 100}, {52, 100}},
                   true, "---", 1, 0, 0, 1, 0, 0, 0},
        CStealCase{"SecondCaughtForTheThirdOut", STEAL_SECOND, "a--", CALL_PITCH, 2,
                   {{1, 100}, {29, 100}, {93, 100}, {52, 100}}, true, "---", 3, 0, 0, 1, 0, 0, 0},
        // A throw of 94 goes into centre field: the runner takes third, a runner there scores.
        CStealCase{"SecondThrownAwayAtTheLine", STEAL_SECOND, "a-c", CALL_PITCH, 0, {{1, 100}, {29, 100}, {94, 100}},
                   true, "--a", 0, 1, 1, 0, 0, 0, 1},
        CStealCase{"SecondUnderHoldRunnerStolen", STEAL_SECOND, "a--", CALL_HOLD_RUNNER, 0,
                   {{1, 100}, {29, 100}, {93, 100}, {41, 100}}, true, "-a-", 0, 0, 1, 0, 0, 0, 0},
        CStealCase{"SecondUnderHoldRunnerCaught", STEAL_SECOND, "a--", CALL_HOLD_RUNNER, 0,
                   {{1, 100}, {29, 100}, {93, 100}, {42, 100}}, true, "---", 1, 0, 0, 1, 0, 0, 0},
        // Third: a jump of 11 out of 150 holds him, 10 sends him.
        CStealCase{"ThirdHoldsOnAJumpOf11", STEAL_THIRD, "-b-", CALL_PITCH, 0, {{70, 100}, {11, 150}},
                   false, "-b-", 0, 0, 0, 0, 1, 0, 0},
        CStealCase{"ThirdThrownAwayAtFive", STEAL_THIRD, "-b-", CALL_PITCH, 0, {{1, 100}, {10, 150}, {5, 100}},
                   true, "---", 0, 1, 1, 0, 0, 1, 1},
        CStealCase{"ThirdStolenAtTheLine", STEAL_THIRD, "-b-", CALL_PITCH, 0, {{1, 100}, {10, 150}, {6, 100}, {54, 100}},
                   true, "--b", 0, 0, 1, 0, 0, 0, 0},
        CStealCase{"ThirdCaughtAtTheLine", STEAL_THIRD, "-b-", CALL_PITCH, 0, {{1, 100}, {10, 150}, {6, 100}, {55, 100}},
                   true, "---", 1, 0, 0, 1, 0, 0, 0},
        CStealCase{"ThirdUnderHoldRunnerStolen", STEAL_THIRD, "-b-", CALL_HOLD_RUNNER, 0,
                   {{1, 100}, {10, 150}, {6, 100}, {44, 100}}, true, "--b", 0, 0, 1, 0, 0, 0, 0},
        CStealCase{"ThirdUnderHoldRunnerCaught", STEAL_THIRD, "-b-", CALL_HOLD_RUNNER, 0,
                   {{1, 100}, {10, 150}, {6, 100}, {45, 100}}, true, "---", 1, 0, 0, 1, 0, 0, 0},
        // A double steal: the trailing runner takes second whatever happens to the lead runner.
        CStealCase{"DoubleStealBothSafe", DOUBLE_STEAL, "ab-", CALL_PITCH, 0, {{1, 100}, {10, 150}, {6, 100}, {54, 100}},
                   true, "-ab", 0, 0, 1, 0, 0, 0, 0},
        CStealCase{"DoubleStealLeadCaught", DOUBLE_STEAL, "ab-", CALL_PITCH, 0, {{1, 100}, {10, 150}, {6, 100}, {55, 100}},
                   true, "-a-", 1, 0, 0, 1, 0, 0, 0},
        CStealCase{"DoubleStealThrownAway", DOUBLE_STEAL, "ab-", CALL_PITCH, 0, {{1, 100}, {10, 150}, {5, 100}},
                   true, "-a-", 0, 1, 1, 0, 0, 1, 1},
        // The hit and run: contact below 35 ends it; a miss sends the runner without a jump
        // draw, and his steal's line is 15 lower.
        CStealCase{"HitAndRunContactAt34", HIT_AND_RUN, "a--", CALL_PITCH, 0, {{34, 100}},
                   false, "a--", 0, 0, 0, 0, 0, 0, 0},
        CStealCase{"HitAndRunMissedRunnerStealsSecond", HIT_AND_RUN, "a--", CALL_PITCH, 0,
                   {{35, 100}, {1, 100}, {93, 100}, {36, 100}}, true, "-a-", 0, 0, 1, 0, 0, 0, 0},
        CStealCase{"HitAndRunMissedRunnerCaughtAtSecond", HIT_AND_RUN, "a--", CALL_PITCH, 0,
                   {{35, 100}, {1, 100}, {93, 100}, {37, 100}}, true, "---", 1, 0, 0, 1, 0, 0, 0},
        CStealCase{"HitAndRunMissedRunnerStealsThird", HIT_AND_RUN, "-b-", CALL_PITCH, 0,
                   {{35, 100}, {1, 100}, {6, 100}, {39, 100}}, true, "--b", 0, 0, 1, 0, 0, 0, 0},
        CStealCase{"HitAndRunMissedRunnerCaughtAtThird", HIT_AND_RUN, "-b-", CALL_PITCH, 0,
                   {{35, 100}, {1, 100}, {6, 100}, {40, 100}}, true, "---", 1, 0, 0, 1, 0, 0, 0},
        // A runner on third is caught off the base; the others move up one.
        CStealCase{"HitAndRunMissedRunnerOffThird", HIT_AND_RUN, "a-c", CALL_PITCH, 0, {{35, 100}},
                   true, "-a-", 1, 0, 0, 0, 0, 0, 0},
        CStealCase{"HitAndRunMissedBasesEmpty", HIT_AND_RUN, "---", CALL_PITCH, 0, {{35, 100}},
                   false, "---", 0, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CStealCase>& info) { return std::string(info.param.m_name); });

}  // namespace
