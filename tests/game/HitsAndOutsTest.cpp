// Hits, balls in play, throws and battery plays played out draw by draw.
#include <gtest/gtest.h>

#include "game/GameStateFixture.h"
#include "tests/game/AirDoublePlayCase.h"
#include "ScriptedDraws.h"
#include "model/Team.h"

namespace {

class Plays : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        // No injury rolls in these plays: they would add draws of their own.
        G().m_exhibition = 1;
        G().m_batsRight = 1;
    }
    CPlayer* OnBase(int slot) {
        CPlayer* runner = Batter(slot);
        runner->m_responsiblePitcher = G().m_pitcher;
        return runner;
    }
    int LastEvent() const {
        const CGame& g = *m_game;
        return g.m_eventType * 10000 + g.m_eventDigit1 * 1000 + g.m_eventDigit2 * 100 + g.m_eventDigit3 * 10 +
               g.m_eventDigit4;
    }
    // Runners on first, second and third as "12-" names them.
    void PutRunners(const char* bases) {
        G().m_runner1 = bases[0] == '1' ? OnBase(5) : nullptr;
        G().m_runner2 = bases[1] == '2' ? OnBase(6) : nullptr;
        G().m_runner3 = bases[2] == '3' ? OnBase(7) : nullptr;
    }
    // The putouts of the fielding side's nine at their positions.
    int Putouts() {
        int putouts = 0;
        for (int pos = POS_P; pos <= POS_RF; ++pos) putouts += G().FielderAt(pos)->m_fielding[pos].m_putouts;
        return putouts;
    }
};

struct CPromptCase {
    int m_promptSide;
    bool m_humanSubstitutions;
    int m_lastEvent;
};

TEST_F(Plays, AnInjuryPromptsForAKeyOnlyWhereItsSideAsks) {
    constexpr CPromptCase kCases[] = {
        {CGame::PROMPT_ALWAYS, false, 99},
        {CGame::PROMPT_NEVER, false, 700004},
        {CGame::PROMPT_NEVER, true, 700004},
        {1, false, 700004},
        {1, true, 99},
    };
    for (const CPromptCase& c : kCases) {
        SCOPED_TRACE(c.m_promptSide);
        G().m_humanSubstitutions[0] = G().m_humanSubstitutions[1] = c.m_humanSubstitutions;
        G().m_injuryOnPlay = 1;
        G().HandleInjury(700004, c.m_promptSide, &CGame::RestartPanel);
        EXPECT_EQ(LastEvent(), c.m_lastEvent);
        EXPECT_EQ(G().m_injuryOnPlay, 0);
    }
}

TEST_F(Plays, AReachedHitPlayedAgainWithTheOutfieldInIsCaught) {
    G().m_defensiveAlignment = ALIGN_OUTFIELD_IN;
    G().m_repeatFlag = 1;
    G().m_repeatOutcome = OUT_BALL_IN_PLAY;
    G().m_repeatOutfield = 1;
    G().m_repeatFielderPos = POS_CF;
    G().m_repeatDirection = 4;
    CScriptedDraws draws;
    // A fly (2), deep (1), to center (40), k 5, quality 3 without the coin pair, the stored
    // hit's quality 9 (heads), no runner doubled off (tails).
    draws.Draw(2, 20).Draw(1, 8).Draw(40, 100).Draw(5, 10).Draw(1, 3).Coin(false).Coin(true).Coin(false);
    G().ResolveBallInPlay();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_outs, 1);
    EXPECT_EQ(LastEvent(), 90000);
    EXPECT_EQ(G().m_batter->m_batGame.m_atBats, 1);
}

TEST_F(Plays, ALineDriveTriplePlayUnderHitAndRunStillHasItsOwnChance) {
    G().m_offensiveCall = CALL_HIT_AND_RUN;
    G().m_runner1 = OnBase(5);
    G().m_runner2 = OnBase(6);
    G().m_fielderPos = POS_SS;
    G().m_hitKind = 1;
    G().m_hitQuality = 9;
    G().m_hitDirection = 3;
    CScriptedDraws draws;
    // The hit-and-run roll fails (2 of 3), the line drive's own roll of 30 turns it; the
    // shortstop caught it, so the second baseman covers.
    draws.Draw(2, 3).Draw(1, 30);
    EXPECT_TRUE(G().ResolveAirDoublePlays());
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_outs, 3);
    EXPECT_EQ(LastEvent(), 140003);
}

// A caught line drive (or great catch) with runners off their bases: each roll on both sides
// of its line. The triple play needs runners on first and second and nobody out: 1 of 3 on the
// hit and run, 1 of 30 on a line drive; then a middle infielder doubles the runner off second
// on 3 of 10 (or any line drive on heads), the third baseman off third on 2 of 10, the first
// baseman off first on 5 of 10, an outfielder (shallow or medium) a runner on 1 of 15. A
// runner doubled off second draws a coin for the fielder who covers, an outfield triple play one.
TEST_F(Plays, AirDoublePlaysMeetTheirLines) {
    const CAirDoublePlayCase kCases[] = {
        {"hit and run: 1 of 3", POS_SS, 0, 9, 0, true, "12-", 0, {{3, 1}}, true, 3},
        {"hit and run: 2 of 3, doubled off second", POS_SS, 0, 9, 0, true, "12-", 0, {{3, 2}, {10, 10}, {2, 2}}, true, 2},
        {"line drive: 1 of 30", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 1}}, true, 3},
        {"one out: no triple play", POS_SS, 1, 9, 0, false, "12-", 1, {{10, 3}, {2, 2}}, true, 3},
        {"line drive: 2 of 30, 3 of 10 at short", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 2}, {10, 3}, {2, 2}}, true, 2},
        {"4 of 10 at short, heads", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 2}, {10, 4}, {2, 1}, {2, 2}}, true, 2},
        {"4 of 10 at short, tails", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 2}, {10, 4}, {2, 2}}, false, 0},
        {"third base: 2 of 10", POS_3B, 0, 9, 0, false, "--3", 1, {{10, 2}}, true, 3},
        {"third base: 3 of 10", POS_3B, 0, 9, 0, false, "--3", 1, {{10, 3}}, false, 1},
        {"first base: 5 of 10", POS_1B, 0, 9, 0, false, "1--", 0, {{10, 5}}, true, 2},
        {"first base: 6 of 10", POS_1B, 0, 9, 0, false, "1--", 0, {{10, 6}}, false, 0},
        {"left field: 1 of 15", POS_LF, 1, 5, 1, false, "1--", 0, {{2, 2}, {15, 1}}, true, 2},
        {"left field: 2 of 15", POS_LF, 1, 5, 1, false, "1--", 0, {{2, 2}, {15, 2}}, false, 0},
        {"left field deep", POS_LF, 1, 5, 3, false, "1--", 0, {{2, 2}}, false, 0},
        {"left field: triple on 1 of 30", POS_LF, 1, 5, 2, false, "12-", 0, {{2, 2}, {30, 1}, {2, 1}}, true, 3},
    };
    for (const CAirDoublePlayCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        CGame& g = G();
        g.m_offensiveCall = c.m_hitAndRun ? CALL_HIT_AND_RUN : CALL_SWING_AWAY;
        PutRunners(c.m_bases);
        g.m_outs = c.m_outs;
        g.m_fielderPos = c.m_pos;
        g.m_hitKind = c.m_kind;
        g.m_hitQuality = c.m_strength;
        g.m_ballDepth = c.m_depth;
        const int putouts = Putouts();
        CScriptedDraws draws(c.m_draws);
        EXPECT_EQ(g.ResolveAirDoublePlays(), c.m_caught);
        EXPECT_EQ(g.m_outs, c.m_outsAfter);
        // Each out is one fielder's putout: the catch, and the runner doubled off.
        if (c.m_caught) {
            EXPECT_EQ(Putouts() - putouts, c.m_outsAfter - c.m_outs);
        }
    }
}

// The outs of a ground ball that gets more than one, or puts out a runner it hits, each made by
// one fielder: the throw home and on to first with the bases loaded, around the horn and home,
// the pivot at second and the runner hit by the ball, whose putout goes to the fielder nearest.
TEST_F(Plays, EveryOutOfAGroundBallIsOneFieldersPutout) {
    struct CGroundOutCase {
        const char* m_name;
        void (CGame::*m_play)();
        int m_pos;
        int m_direction;
        const char* m_bases;  // runners on first, second, third, as "12-"
        int m_outs;
        std::vector<std::pair<int, int>> m_draws;
        int m_outsAfter;
        int m_event;
    };
    const CGroundOutCase kCases[] = {
        {"pitcher home to first, bases loaded", &CGame::ResolveDoublePlay, POS_P, 5, "123", 1, {{2, 1}, {10, 2}, {3, 1}}, 3, 151023},
        {"around the horn and home", &CGame::ResolveGroundTriplePlay, POS_3B, 5, "123", 0, {{4, 1}}, 3, 140001},
        {"the pivot at second", &CGame::ResolveDoublePlay, POS_SS, 5, "1--", 0, {{10, 2}, {1000, 1000}, {20, 2}, {8, 1}}, 2, 156020},
        {"the runner from first hit by the ball", &CGame::ResolveGroundOut, POS_2B, 7, "1--", 0, {{4, 1}, {1000, 1000}, {500, 1}, {4, 1}}, 1, 190001},
    };
    for (const CGroundOutCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        CGame& g = G();
        PutRunners(c.m_bases);
        g.m_outs = c.m_outs;
        g.m_fielderPos = c.m_pos;
        g.m_infieldDirection = c.m_direction;
        g.m_hitKind = 0;
        g.m_repeatFlag = 0;
        const int putouts = Putouts();
        {
            CScriptedDraws draws(c.m_draws);
            (g.*c.m_play)();
        }
        EXPECT_EQ(g.m_outs, c.m_outsAfter);
        EXPECT_EQ(Putouts() - putouts, c.m_outsAfter - c.m_outs);
        EXPECT_EQ(LastEvent(), c.m_event);
    }
}

TEST_F(Plays, AHardGroundBallAtTheThirdBasemanOnHeadsIsForcedAtThird) {
    G().m_outs = 2;
    G().m_runner1 = OnBase(5);
    G().m_runner2 = OnBase(6);
    G().m_pitcher->m_groundballPct = 100;
    CScriptedDraws draws;
    // A ground ball (1), to the third baseman (1), hard (1), heads: one step left into
    // direction 1, quality 4; the force at third: quality 0 of 12 (heads), the plain wording.
    draws.Draw(1, 100).Draw(1, 100).Draw(1, 100).Coin(true).Draw(1, 8).Coin(true).Draw(1, 12).Draw(2, 3);
    G().ResolveBallInPlay();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_infieldDirection, 1);
    EXPECT_EQ(LastEvent(), 180000);
    EXPECT_EQ(G().m_outs, 3);
}

TEST_F(Plays, ATripleToLeftCenterGoesToTheLeftFielderOnHeads) {
    CScriptedDraws draws;
    // To the outfield (1), direction 3 (88), heads: the left fielder, heads: quality 1 + 1,
    // heads: deep.
    draws.Draw(1, 100).Draw(88, 100).Coin(true).Coin(true).Draw(1, 2).Coin(true);
    G().ResolveTriple();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_fielderPos, POS_LF);
    EXPECT_EQ(G().m_hitQuality, 2);
    EXPECT_EQ(G().m_ballDepth, 3);
    EXPECT_EQ(G().m_runner3, G().m_batter);
}

TEST_F(Plays, TheCenterFieldersRelayToThirdGoesThroughTheShortstopOnHeads) {
    G().m_fielderPos = POS_CF;
    const int shortstopAssists = G().FielderAt(POS_SS)->m_fielding[POS_SS].m_assists;
    const int secondBasemanAssists = G().FielderAt(POS_2B)->m_fielding[POS_2B].m_assists;
    CScriptedDraws draws;
    draws.Coin(true);
    G().ThrowOutStretchingBatter(3);
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().FielderAt(POS_SS)->m_fielding[POS_SS].m_assists, shortstopAssists + 1);
    EXPECT_EQ(G().FielderAt(POS_2B)->m_fielding[POS_2B].m_assists, secondBasemanAssists);
    EXPECT_EQ(G().m_outs, 1);
}

TEST_F(Plays, APassedBallCountsThePitchOnTopOfTheCount) {
    G().m_runner1 = OnBase(5);
    G().FielderAt(POS_C)->m_passedBalls = 10;
    CPlayer& pitcher = *G().m_pitcher;
    const int pitches = pitcher.m_gamePitches;
    const int strikes = pitcher.m_gameStrikes;
    CScriptedDraws draws;
    // It happens (1 of 450); the count before it: the short table (70), 1 ball, 1 strike.
    draws.Draw(1, 450).Draw(70, 100).Draw(2, 3).Draw(2, 2);
    EXPECT_TRUE(G().CheckWildPitchPassedBallBalk(1));
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_priorBalls, 2);
    EXPECT_EQ(G().m_priorStrikes, 1);
    EXPECT_EQ(pitcher.m_gameStrikes, strikes + 1);
    EXPECT_EQ(pitcher.m_gamePitches, pitches + 2 + 1 + 1);
    EXPECT_NE(G().m_runner2, nullptr);
}

// A wild pitch comes on RandomRange(500) up to the pitcher's rating line's wild pitches / 0.7,
// a passed ball on RandomRange(450) up to the catcher's rating, each on both sides of its line.
TEST_F(Plays, AWildPitchOrAPassedBallComesUpToItsLine) {
    CPlayer& pitcher = *G().m_pitcher;
    pitcher.DeriveRatings(true, false, G().m_park);
    const int wildLine = RoundHalfUp(pitcher.m_pitScratch.m_wildPitches / 0.7);
    ASSERT_GT(wildLine, 0);
    ASSERT_LT(wildLine, 500);
    G().FielderAt(POS_C)->m_passedBalls = 10;
    struct CCase {
        int m_kind, m_range, m_draw;
        bool m_happens;
    };
    const CCase cases[] = {{0, 500, wildLine, true}, {0, 500, wildLine + 1, false}, {1, 450, 10, true}, {1, 450, 11, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.m_kind << ", draw " << c.m_draw);
        G().m_runner1 = OnBase(5);
        G().m_runner2 = nullptr;
        G().m_balls = G().m_strikes = 0;
        CScriptedDraws draws;
        draws.Draw(c.m_draw, c.m_range);
        if (c.m_happens) draws.Draw(70, 100).Draw(2, 3).Draw(2, 2);  // the count, as a passed ball's above
        EXPECT_EQ(G().CheckWildPitchPassedBallBalk(c.m_kind), c.m_happens);
        EXPECT_EQ(G().m_runner2 != nullptr, c.m_happens);
    }
}

TEST_F(Plays, AGameEndingHomeRunScoresEveryRunner) {
    HomeBatsIn(9, 3, 3);
    G().m_exhibition = 1;
    G().m_runner2 = OnBase(5);
    G().m_runner3 = OnBase(6);
    CPlayer& batter = *G().m_batter;
    batter.m_batGradeVsRhp[3] = 5;
    batter.m_batGrade[3] = 5;
    batter.m_speed = 1;
    G().m_outcome = OUT_HOME_RUN;
    CScriptedDraws draws;
    // Straightaway center (60), not long (80), 5 feet past the fence, quality 2.
    draws.Draw(60, 100).Draw(80, 80).Draw(1, 10).Draw(1, 40).Draw(1, 3);
    G().ResolveHomeRun();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(G().m_scoringRunners.GetSize(), 3);
    EXPECT_TRUE(G().BasesEmpty());
    EXPECT_EQ(G().m_homeRunFeet, 410) << "the 405 feet of the fence in straightaway center, and 5";
}

TEST_F(Plays, GuardingTheLinesStillTakesTheReachDrawOfAGroundSingle) {
    G().m_defensiveAlignment = ALIGN_GUARD_LINES;
    CScriptedDraws draws;
    // A ground single (1) down the third-base line (1); the reach draw (500) misses, but the
    // guarded line is reached all the same.
    draws.Draw(1, 100).Draw(1, 100).Draw(500, 500);
    G().ResolveSingle();
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_TRUE(G().m_repeatFlag);
    EXPECT_EQ(G().m_repeatOutcome, OUT_BALL_IN_PLAY);
    EXPECT_EQ(G().m_repeatFielderPos, POS_3B);
}

}  // namespace
