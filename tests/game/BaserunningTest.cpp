/*
 * Puts a game into a chosen spot, runs one step of the engine and checks the bases, outs and
 * statistics that follow. Runners who score gather in m_scoringRunners, and CreditScoringRunners
 * turns that list into runs, RBI and earned runs. Error and bunt tests hand CScriptedDraws the
 * rolls in the order the engine asks for them, so changing the number or order of rolls means
 * changing the scripts. In the fixture's starting state side 0 bats and side 1 fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/GameStateFixture.h"
#include "ScriptedDraws.h"
#include "model/Team.h"

namespace {

class Baserunning : public GameStateFixture {
protected:
    // Slots 5, 6 and 7 stand on first, second and third. Giving them a responsible pitcher matters
    // because a run is charged to that player when it is credited.
    void LoadBases() {
        G().m_runner1 = Batter(5);
        G().m_runner2 = Batter(6);
        G().m_runner3 = Batter(7);
        for (CPlayer* runner : {G().m_runner1, G().m_runner2, G().m_runner3}) runner->m_responsiblePitcher = G().m_pitcher;
    }
};

TEST_F(Baserunning, ForcedWalkInTheBottomOfTheNinthScoresOnlyTheWinningRun) {
    HomeBatsIn(9, 3, 3);
    LoadBases();
    CPlayer* second = G().m_runner2;
    CPlayer* first = G().m_runner1;
    G().m_outcome = OUT_WALK;
    G().AdvanceRunnersFromFirst(1);
    ASSERT_EQ(G().m_scoringRunners.GetSize(), 1);
    EXPECT_EQ(G().m_runner3, second);
    EXPECT_EQ(G().m_runner2, first);
}

TEST_F(Baserunning, SingleWithTheBasesLoadedWinningInTheNinthScoresExactlyOneRun) {
    HomeBatsIn(10, 5, 5);
    LoadBases();
    G().m_outcome = OUT_SINGLE;
    G().AdvanceAllRunners();
    EXPECT_EQ(G().m_scoringRunners.GetSize(), 1);
}

TEST_F(Baserunning, RunnerFromFirstScoresOnATripleEvenAfterTheWinningRun) {
    HomeBatsIn(9, 3, 3);
    G().m_runner1 = Batter(5);
    G().m_runner3 = Batter(7);
    G().m_outcome = OUT_TRIPLE;
    // Three bases carry both runners home, so the list holds two runs although the first already
    // wins. The bases end empty, since this call moves the runners and does not put the batter on
    // third.
    G().AdvanceRunnersFromFirst(3);
    EXPECT_EQ(G().m_scoringRunners.GetSize(), 2);
    EXPECT_TRUE(G().BasesEmpty());
}

TEST_F(Baserunning, AWalkWithRunnersOnFirstAndThirdLeavesTheRunnerOnThird) {
    CPlayer* third = Batter(7);
    G().m_runner1 = Batter(5);
    G().m_runner3 = third;
    G().m_outcome = OUT_WALK;
    // A walk moves only forced runners: first pushes to second, and since second was empty nobody
    // pushes the runner on third.
    G().AdvanceRunnersFromFirst(1);
    EXPECT_EQ(G().m_scoringRunners.GetSize(), 0);
    EXPECT_EQ(G().m_runner3, third);
    EXPECT_NE(G().m_runner2, nullptr);
}

struct CErrorCase {
    int m_position;
    int m_threshold;  // the highest RandomRange(1000) that is still an error at 1.000
};

TEST_F(Baserunning, InfieldersErrAtAFieldingPercentageOfOneThousand) {
    // At 1.000 the line is 1029 - 1000 = 29; first base gets 29 x 1.6 = 46.4, cut to 46, and
    // second base 29 - 5 = 24.
    constexpr CErrorCase kCases[] = {{POS_SS, 29}, {POS_1B, 46}, {POS_2B, 24}, {POS_3B, 29}, {POS_C, 29}};
    for (const CErrorCase& c : kCases) {
        SCOPED_TRACE(c.m_position);
        G().FielderAt(c.m_position)->m_fieldingPct[c.m_position] = 1.0;
        {
            CScriptedDraws draws;
            draws.Draw(c.m_threshold + 1, 1000);
            EXPECT_FALSE(G().ResolveError(c.m_position, 0, 1));
            EXPECT_TRUE(draws.AllUsed());
        }
        // The loop reuses one game, so the runner and error count left by the previous position
        // are cleared before this one's error.
        G().m_runner1 = nullptr;
        G().m_teamTotals[1].m_errors = 0;
        CScriptedDraws draws;
        draws.Draw(c.m_threshold, 1000).Draw(100, 100);
        EXPECT_TRUE(G().ResolveError(c.m_position, 0, 1));
        EXPECT_TRUE(draws.AllUsed());
        EXPECT_EQ(G().m_teamTotals[1].m_errors, 1);
        EXPECT_EQ(G().m_runner1, G().m_batter);
        EXPECT_TRUE(G().m_batter->m_reachedOnError);
    }
}

TEST_F(Baserunning, AnOutfielderAtOneThousandDropsAFlyOnlyOnTheMinimumChance) {
    G().FielderAt(POS_CF)->m_fieldingPct[POS_CF] = 1.0;
    {
        CScriptedDraws draws;
        // At 1.000 the line is 1000 - 1000 = 0 and a coin comes first: tails leaves it at 0, so
        // even a roll of 1 is caught.
        draws.Coin(false).Draw(1, 1000);
        EXPECT_FALSE(G().ResolveError(POS_CF, 1, 0));
        EXPECT_TRUE(draws.AllUsed());
    }
    CScriptedDraws draws;
    // Heads lifts the line to 1, so the same roll is now a drop; the last coin, tails, holds the
    // batter to one base.
    draws.Coin(true).Draw(1, 1000).Coin(false);
    EXPECT_TRUE(G().ResolveError(POS_CF, 1, 0));
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_runner1, G().m_batter);
}

TEST_F(Baserunning, NoErrorOnABallAlreadyResolvedOnce) {
    G().m_repeatFlag = 1;
    CScriptedDraws none;
    EXPECT_FALSE(G().ResolveError(POS_SS, 0, 1));
    EXPECT_TRUE(none.AllUsed());
}

TEST_F(Baserunning, ARunnerWhoReachedOnAnErrorScoresAnUnearnedRunWithItsRbi) {
    CPlayer* runner = Batter(5);
    runner->m_responsiblePitcher = G().m_pitcher;
    runner->m_reachedOnError = 1;
    G().m_scoringRunners.Add(runner);
    G().CreditScoringRunners(true);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_runs, 1);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_earnedRuns, 0);
    EXPECT_EQ(G().m_batter->m_batGame.m_rbi, 1);
    EXPECT_EQ(runner->m_batGame.m_runs, 1);
}

TEST_F(Baserunning, ARunOnCatchersInterferenceIsUnearnedWithoutRbiUnlessAnErrorCameFirst) {
    CPlayer* runner = Batter(5);
    runner->m_responsiblePitcher = G().m_pitcher;
    G().m_reachedOnInterference = 1;
    G().m_scoringRunners.Add(runner);
    G().CreditScoringRunners(true);
    EXPECT_EQ(G().m_batter->m_batGame.m_rbi, 0);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_earnedRuns, 0);
    // The second credit finds the runner without another Add, so the first one leaves him in
    // m_scoringRunners. With an error already in the inning the interference no longer withholds
    // the RBI, which goes from 0 to 1.
    G().m_errorInInning = 1;
    G().CreditScoringRunners(true);
    EXPECT_EQ(G().m_batter->m_batGame.m_rbi, 1);
}

TEST_F(Baserunning, AnEarnedRunIsChargedToThePitcherTheRunnerReachedAgainst) {
    CPlayer* runner = Batter(5);
    CPlayer* starter = G().m_pitcher;
    // The charge follows this pointer and not m_pitcher, so a pitching change must leave the
    // pointers of runners on base alone.
    runner->m_responsiblePitcher = starter;
    G().m_pitcher = G().FielderAt(POS_C);  // whoever pitches now is not charged
    G().m_scoringRunners.Add(runner);
    G().CreditScoringRunners(true);
    EXPECT_EQ(starter->m_pitGame.m_runs, 1);
    EXPECT_EQ(starter->m_pitGame.m_earnedRuns, 1);
}

// An error chance, draw by draw, on both sides of its line. Infielders err up to 1029 - 1000 x
// their fielding percentage of 1000 (1.6 times that at first base, 5 less at second), then throw
// the ball away on 40 or less of 100 (never the first baseman, never on a catch), and a throw
// away to first takes two bases on heads; an outfielder drops a fly up to 1000 - 1000 x his
// percentage of 1000 (1 on heads at 1.000) and the batter takes two bases on two heads; an
// outfielder's throw goes away up to 320 / percentage of 10,000 (60 less for the center fielder).
struct CErrorOddsCase {
    const char* m_name;
    int m_position;
    double m_pct;
    // Passed straight to ResolveError: m_catchOnly is 1 for a fly or a catch, m_base is the base
    // thrown to, 4 for the plate and 0 in the outfield fly rows.
    int m_catchOnly, m_base;
    // CAirDoublePlayCase holds its pairs the other way round, range before value, so rows cannot
    // be copied between the tables.
    std::vector<std::pair<int, int>> m_draws;  // value, range
    bool m_error;
    const char* m_after;  // the bases, first to third: 'B' the batter, 'a' / 'b' the runners, '-' empty
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CErrorOddsCase; without it a failure prints the row as raw bytes.
void PrintTo(const CErrorOddsCase& test, std::ostream* out) { *out << test.m_name; }

class ErrorOdds : public GameStateFixture, public ::testing::WithParamInterface<CErrorOddsCase> {
protected:
    // In the result "-ab" the runner from first is on second and the runner from second on third.
    // A '?' marks a player the test did not place, and matches no m_after in the table.
    std::string Bases() {
        std::string bases;
        for (const CPlayer* runner : {G().m_runner1, G().m_runner2, G().m_runner3})
            bases += !runner                ? '-'
                     : runner == G().m_batter ? 'B'
                     : runner == Batter(5)    ? 'a'
                     : runner == Batter(6)    ? 'b'
                                              : '?';
        return bases;
    }
};

TEST_P(ErrorOdds, FollowTheirLines) {
    const CErrorOddsCase& test = GetParam();
    G().FielderAt(test.m_position)->m_fieldingPct[test.m_position] = test.m_pct;
    // The outfielder's throw moves the runners on: one on first, one on second.
    if (test.m_position > POS_SS && !test.m_catchOnly) {
        // Positions above POS_SS must be the outfielders for this to hold. Infield rows and fly
        // rows start with empty bases, which is why their m_after shows at most the batter.
        G().m_runner1 = Batter(5);
        G().m_runner2 = Batter(6);
        for (CPlayer* runner : {G().m_runner1, G().m_runner2}) runner->m_responsiblePitcher = G().m_pitcher;
    }
    const int errorsBefore = G().m_teamTotals[G().m_fieldingSide].m_errors;
    {
        CScriptedDraws draws;
        for (const auto& [value, range] : test.m_draws) draws.Draw(value, range);
        EXPECT_EQ(G().ResolveError(test.m_position, test.m_catchOnly, test.m_base), test.m_error);
    }
    EXPECT_EQ(G().m_teamTotals[G().m_fieldingSide].m_errors, errorsBefore + (test.m_error ? 1 : 0));
    // On a clean play the bases must be untouched: "---" without runners, "ab-" with them, as
    // ResolveError places the batter or moves runners only on an error.
    EXPECT_EQ(Bases(), test.m_after);
}

// Many rows sit in pairs one roll apart around a line: at .970 that is 1029 - 970 = 59 for a
// shortstop and 59 x 1.6 = 94.4, cut to 94, at first base; for outfield throws at .800 it is 320 /
// 0.8 = 400. The roll of 100 is scripted even for the first baseman and for catches, where a 1
// changes nothing. The last argument makes m_name the test's name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorOdds,
    ::testing::Values(
        // Infield at .970: 59 of 1000; 94 at first base, 54 at second.
        CErrorOddsCase{"ShortstopErrsAt59", POS_SS, 0.970, 0, 1, {{59, 1000}, {41, 100}}, true, "B--"},
        CErrorOddsCase{"ShortstopCleanAt60", POS_SS, 0.970, 0, 1, {{60, 1000}}, false, "---"},
        CErrorOddsCase{"FirstBasemanErrsAt94", POS_1B, 0.970, 0, 1, {{94, 1000}, {1, 100}}, true, "B--"},
        CErrorOddsCase{"FirstBasemanCleanAt95", POS_1B, 0.970, 0, 1, {{95, 1000}}, false, "---"},
        CErrorOddsCase{"SecondBasemanErrsAt54", POS_2B, 0.970, 0, 1, {{54, 1000}, {41, 100}}, true, "B--"},
        CErrorOddsCase{"SecondBasemanCleanAt55", POS_2B, 0.970, 0, 1, {{55, 1000}}, false, "---"},
        // The throw away: 40 or less; to first, heads takes two bases; to the plate always two.
        CErrorOddsCase{"ThrowAwayToFirstOnHeadsAt40", POS_SS, 0.970, 0, 1, {{59, 1000}, {40, 100}, {1, 2}}, true, "-B-"},
        CErrorOddsCase{"ThrowAwayToFirstOnTailsAt40", POS_SS, 0.970, 0, 1, {{59, 1000}, {40, 100}, {2, 2}}, true, "B--"},
        CErrorOddsCase{"ThrowAwayHomeTakesTwoBases", POS_3B, 0.970, 0, 4, {{59, 1000}, {40, 100}}, true, "-B-"},
        CErrorOddsCase{"FieldingErrorHomeTakesOneBaseAt41", POS_3B, 0.970, 0, 4, {{59, 1000}, {41, 100}}, true, "B--"},
        CErrorOddsCase{"FirstBasemanNeverThrowsItAway", POS_1B, 0.970, 0, 4, {{94, 1000}, {1, 100}}, true, "B--"},
        CErrorOddsCase{"ACatchIsNeverThrownAway", POS_SS, 0.970, 1, 1, {{59, 1000}, {1, 100}}, true, "B--"},
        // Outfield flies at .990: 10 of 1000; at 1.000, 1 on heads.
        CErrorOddsCase{"FlyDroppedAt10", POS_LF, 0.990, 1, 0, {{10, 1000}, {2, 2}}, true, "B--"},
        CErrorOddsCase{"FlyCaughtAt11", POS_LF, 0.990, 1, 0, {{11, 1000}}, false, "---"},
        CErrorOddsCase{"FlyDroppedTwoBasesOnTwoHeads", POS_RF, 0.990, 1, 0, {{10, 1000}, {1, 2}, {1, 2}}, true, "-B-"},
        CErrorOddsCase{"FlyDroppedOneBaseOnHeadsThenTails", POS_RF, 0.990, 1, 0, {{10, 1000}, {1, 2}, {2, 2}}, true, "B--"},
        CErrorOddsCase{"PerfectFielderCatchesAt2OnHeads", POS_CF, 1.0, 1, 0, {{1, 2}, {2, 1000}}, false, "---"},
        // Outfield throws: 320 of 10,000 at 1.000, 400 at .800, 260 for the center fielder.
        CErrorOddsCase{"ThrowAwayAt320", POS_LF, 1.0, 0, 4, {{320, 10000}}, true, "-ab"},
        CErrorOddsCase{"ThrowHeldAt321", POS_LF, 1.0, 0, 4, {{321, 10000}}, false, "ab-"},
        CErrorOddsCase{"ThrowAwayAt400", POS_RF, 0.800, 0, 4, {{400, 10000}}, true, "-ab"},
        CErrorOddsCase{"ThrowHeldAt401", POS_RF, 0.800, 0, 4, {{401, 10000}}, false, "ab-"},
        CErrorOddsCase{"CenterFielderThrowsAwayAt260", POS_CF, 1.0, 0, 4, {{260, 10000}}, true, "-ab"},
        CErrorOddsCase{"CenterFielderHoldsItAt261", POS_CF, 1.0, 0, 4, {{261, 10000}}, false, "ab-"},
        // A throw away to third moves the runner from second two bases and the runner from first one.
        CErrorOddsCase{"ThrowAwayToThirdScoresTheRunnerFromSecond", POS_LF, 1.0, 0, 3, {{320, 10000}}, true, "-a-"}),
    [](const ::testing::TestParamInfo<CErrorOddsCase>& info) { return std::string(info.param.m_name); });

class Bunts : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        G().m_offensiveCall = CALL_BUNT;
    }
    // Only prepares the runner; the caller still has to put him on a base. The pitcher is set
    // because these bunts can score him.
    CPlayer* OnBase(int slot) {
        CPlayer* runner = Batter(slot);
        runner->m_responsiblePitcher = G().m_pitcher;
        return runner;
    }
};

TEST_F(Bunts, ASacrificeWithRunnersOnFirstAndThirdCreditsTheRunFromThird) {
    CPlayer* third = OnBase(6);
    G().m_runner1 = OnBase(5);
    G().m_runner3 = third;
    CScriptedDraws draws;
    // Count 0-0, the pitcher fields it (30), put down (50), not foul (1), first baseman covers.
    draws.Draw(1, 2).Draw(1, 2).Draw(30, 100).Draw(50, 100).Draw(1, 100).Coin(true);
    // The argument picks the kind of bunt: 0 a sacrifice, 1 a bunt for a hit, 2 a squeeze.
    EXPECT_TRUE(G().ResolveBunt(0));
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_outs, 1);
    EXPECT_EQ(G().m_teamTotals[0].m_runs, 1);
    EXPECT_EQ(G().m_inningRuns[1][0], 1);
    EXPECT_EQ(third->m_batGame.m_runs, 1);
    EXPECT_EQ(G().m_batter->m_batGame.m_sacrificeHits, 1);
    EXPECT_EQ(G().m_batter->m_batGame.m_rbi, 1);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_runs, 1);
}

TEST_F(Bunts, ABuntSingleWithARunnerOnThirdCreditsTheRun) {
    CPlayer* third = OnBase(6);
    G().m_runner3 = third;
    G().m_outs = 2;
    CScriptedDraws draws;
    // Count 0-0, the third baseman fields it (50), not foul (1), beaten out (1).
    draws.Draw(1, 2).Draw(1, 2).Draw(50, 100).Draw(1, 100).Draw(1, 100);
    EXPECT_TRUE(G().ResolveBunt(1));
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_teamTotals[0].m_runs, 1);
    EXPECT_EQ(G().m_teamTotals[0].m_hits, 1);
    EXPECT_EQ(third->m_batGame.m_runs, 1);
    EXPECT_EQ(G().m_runner1, G().m_batter);
}

TEST_F(Bunts, AMissedSqueezeChargesNoPlateAppearanceAndTheBatterStaysUp) {
    G().m_offensiveCall = CALL_SQUEEZE;
    G().m_runner3 = OnBase(6);
    CScriptedDraws draws;
    // Count 0-0, the pitcher fields it (10), missed (1: within 30 - 5 x the batter's 3).
    draws.Draw(1, 2).Draw(1, 2).Draw(10, 100).Draw(1, 100);
    EXPECT_TRUE(G().ResolveBunt(2));
    EXPECT_TRUE(draws.AllUsed());
    // The miss costs the runner from third, who is the out, and the pitcher gets a third of an
    // inning for it. The batter has not finished, so no plate appearance, at bat or batter faced
    // is counted yet.
    EXPECT_EQ(G().m_outs, 1);
    EXPECT_EQ(G().m_runner3, nullptr);
    EXPECT_TRUE(G().m_playMade);
    EXPECT_EQ(G().m_batter->m_batGame.m_plateAppearances, 0);
    EXPECT_EQ(G().m_batter->m_batGame.m_atBats, 0);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_battersFaced, 0);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_inningsThirds, 1);
}

TEST_F(Bunts, ASqueezeMissedForTheThirdOutChargesThePlateAppearanceOnce) {
    G().m_offensiveCall = CALL_SQUEEZE;
    G().m_runner3 = OnBase(6);
    G().m_outs = 2;
    CScriptedDraws draws;
    draws.Draw(1, 2).Draw(1, 2).Draw(10, 100).Draw(1, 100);
    EXPECT_TRUE(G().ResolveBunt(2));
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_outs, 3);
    // The miss makes the third out here, so m_playMade is false where the test starting with
    // nobody out has it true, and the plate appearance is closed now.
    EXPECT_FALSE(G().m_playMade);
    EXPECT_EQ(G().m_batter->m_batGame.m_plateAppearances, 1);
    EXPECT_EQ(G().m_batter->m_batGame.m_atBats, 1);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_battersFaced, 1);
    // Counts outs as thirds plus three per full inning, so the sum is 1 however the two fields are
    // carried. The two earlier outs were set by hand and are not in it.
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_inningsThirds + 3 * G().m_pitcher->m_pitGame.m_inningsPitched, 1);
}

TEST_F(Bunts, ASqueezeWithNobodyOnThirdIsPlayedAsASacrifice) {
    G().m_offensiveCall = CALL_SQUEEZE;
    CPlayer* first = OnBase(5);
    G().m_runner1 = first;
    CScriptedDraws draws;
    // These are the six rolls of the sacrifice test, reached here through ResolvePlateAppearance
    // with a ball in play: with third base empty the squeeze call falls back to the plain bunt.
    draws.Draw(1, 2).Draw(1, 2).Draw(30, 100).Draw(50, 100).Draw(1, 100).Coin(true);
    EXPECT_EQ(G().ResolvePlateAppearance(OUT_BALL_IN_PLAY), 0);
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_runner2, first);
    EXPECT_EQ(G().m_outs, 1);
    EXPECT_EQ(G().m_batter->m_batGame.m_sacrificeHits, 1);
}

}  // namespace
