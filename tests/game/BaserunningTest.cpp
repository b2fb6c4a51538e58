#include <gtest/gtest.h>

#include "game/GameStateFixture.h"
#include "ScriptedDraws.h"
#include "model/Team.h"

namespace {

class Baserunning : public GameStateFixture {
protected:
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
    G().AdvanceRunnersFromFirst(3);
    EXPECT_EQ(G().m_scoringRunners.GetSize(), 2);
    EXPECT_TRUE(G().BasesEmpty());
}

TEST_F(Baserunning, AWalkWithRunnersOnFirstAndThirdLeavesTheRunnerOnThird) {
    CPlayer* third = Batter(7);
    G().m_runner1 = Batter(5);
    G().m_runner3 = third;
    G().m_outcome = OUT_WALK;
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
        draws.Coin(false).Draw(1, 1000);
        EXPECT_FALSE(G().ResolveError(POS_CF, 1, 0));
        EXPECT_TRUE(draws.AllUsed());
    }
    CScriptedDraws draws;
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
    G().m_errorInInning = 1;
    G().CreditScoringRunners(true);
    EXPECT_EQ(G().m_batter->m_batGame.m_rbi, 1);
}

TEST_F(Baserunning, AnEarnedRunIsChargedToThePitcherTheRunnerReachedAgainst) {
    CPlayer* runner = Batter(5);
    CPlayer* starter = G().m_pitcher;
    runner->m_responsiblePitcher = starter;
    G().m_pitcher = G().FielderAt(POS_C);  // whoever pitches now is not charged
    G().m_scoringRunners.Add(runner);
    G().CreditScoringRunners(true);
    EXPECT_EQ(starter->m_pitGame.m_runs, 1);
    EXPECT_EQ(starter->m_pitGame.m_earnedRuns, 1);
}

class Bunts : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        G().m_offensiveCall = CALL_BUNT;
    }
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
    EXPECT_FALSE(G().m_playMade);
    EXPECT_EQ(G().m_batter->m_batGame.m_plateAppearances, 1);
    EXPECT_EQ(G().m_batter->m_batGame.m_atBats, 1);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_battersFaced, 1);
    EXPECT_EQ(G().m_pitcher->m_pitGame.m_inningsThirds + 3 * G().m_pitcher->m_pitGame.m_inningsPitched, 1);
}

TEST_F(Bunts, ASqueezeWithNobodyOnThirdIsPlayedAsASacrifice) {
    G().m_offensiveCall = CALL_SQUEEZE;
    CPlayer* first = OnBase(5);
    G().m_runner1 = first;
    CScriptedDraws draws;
    draws.Draw(1, 2).Draw(1, 2).Draw(30, 100).Draw(50, 100).Draw(1, 100).Coin(true);
    EXPECT_EQ(G().ResolvePlateAppearance(OUT_BALL_IN_PLAY), 0);
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_runner2, first);
    EXPECT_EQ(G().m_outs, 1);
    EXPECT_EQ(G().m_batter->m_batGame.m_sacrificeHits, 1);
}

}  // namespace
