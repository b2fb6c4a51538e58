// Minor-league hits, strikeouts and battery plays, number by number.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
