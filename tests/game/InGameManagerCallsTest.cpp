/*
 * Checks the computer manager's offensive call, pitching call and fielding alignment one rule at a
 * time. A test puts the fixture's quiet game into a situation, sets the ratings and tendencies
 * that matter, scripts the random draws as range and result, and reads the call the game leaves in
 * its own fields. The tendency table is indexed by kind, then by side, so the column must match
 * the club that bats or fields. Tests enter through MakeComputerCall (1 pitching, 2 alignment, 3
 * offense) or directly through the Choose functions.
 */
#include "tests/game/InGameManagerFixture.h"

namespace {

using ComputerCalls = InGameManagerFixture;

// Draw values of RandomRange(n) as (n, result) pairs.
using Draws = std::vector<std::pair<int, int>>;

// The hit-and-run byte goes through a conversion, while the steal and intentional walk bytes reach
// the table unchanged, so even 77 arrives as 77. The club is the home side, hence column 1 in each
// row.
TEST_F(ComputerCalls, HitAndRunTendencyIsScaledAndAByteOutOfRangeIsNotCopied) {
    struct Case {
        int byte;
        int expected;
    };
    // Bytes -2 to 2 become 1, 3, 4, 6 and 10. For 3 and -3 the expected 10 is the value preset in
    // the row, which shows that the load left the entry alone.
    const Case cases[] = {{-2, 1}, {-1, 3}, {0, 4}, {1, 6}, {2, 10}, {3, 10}, {-3, 10}};
    for (const Case& c : cases) {
        Game().m_tendencies[1][1] = 10;  // what the row held before
        Club(1)->m_record.m_tendencyHitAndRun = int8_t(c.byte);
        Club(1)->m_record.m_tendencySteal = -2;
        Club(1)->m_record.m_tendencyIntentionalWalk = 77;
        Game().LoadManagerTendencies();
        EXPECT_EQ(Game().m_tendencies[1][1], c.expected) << "byte " << c.byte;
        EXPECT_EQ(Game().m_tendencies[0][1], -2);
        EXPECT_EQ(Game().m_tendencies[5][1], 77);
    }
}

// The runner on first would otherwise open the way to a steal draw; with two strikes the call is
// settled before that, so the script is empty.
TEST_F(ComputerCalls, TwoStrikesAlwaysSwingAwayWithoutADraw) {
    CScriptedDraws random;
    Game().m_runner1 = P(0, InGameManagerFixture::CENTER);
    Game().m_strikes = 2;
    Game().MakeComputerCall(3);
    EXPECT_EQ(Game().m_offensiveCall, CALL_SWING_AWAY);
}

TEST_F(ComputerCalls, StealOfSecondFollowsTheTendencyThreshold) {
    struct Case {
        int tendency;
        int draw;
        int expected;
    };
    // Runner's stealing 0 against an arm of 0: 400 of 1000 at "Normal", 300 less or more.
    const Case cases[] = {{0, 400, CALL_STEAL_SECOND}, {0, 401, CALL_SWING_AWAY}, {-2, 100, CALL_STEAL_SECOND},
                          {-2, 101, CALL_SWING_AWAY},   {2, 700, CALL_STEAL_SECOND}, {2, 701, CALL_SWING_AWAY}};
    // The away side bats, so the arm that counts is the home catcher's. With arm and runner both
    // at 0, the tendency alone moves the threshold.
    P(1, InGameManagerFixture::C)->m_catcherArm = 0;
    CPlayer* runner = P(0, InGameManagerFixture::CENTER);
    runner->m_stealing = 0;
    for (const Case& c : cases) {
        Game().m_runner1 = runner;
        Game().m_tendencies[0][0] = c.tendency;
        // The threshold itself still succeeds: at tendency -2 it is 400 - 300 = 100, so a draw of
        // 100 steals and 101 does not.
        CScriptedDraws random({{1000, c.draw}});
        Game().ChooseOffensiveCall();
        EXPECT_EQ(Game().m_offensiveCall, c.expected) << c.tendency << " " << c.draw;
    }
}

// With runners on first and second the manager makes two draws of 1000, the first for stealing
// third and the second for the double steal. The second is scripted even where the first succeeds,
// so a successful steal of third does not end the decision.
TEST_F(ComputerCalls, DoubleStealWinsWhenItsOwnDrawSucceeds) {
    CPlayer* lead = P(0, InGameManagerFixture::CENTER);
    lead->m_stealing = 10;  // threshold 15 x 10 + 130 = 280
    lead->m_speed = 5;
    Game().m_runner1 = P(0, InGameManagerFixture::LEFT);
    Game().m_runner2 = lead;
    struct Case {
        Draws draws;
        int expected;
    };
    // Both draws are held against 280. A first draw of 280 passes and a second of 281 fails, which
    // leaves the steal of third; swapped round, the double steal is called although the first draw
    // failed.
    const Case cases[] = {{{{1000, 280}, {1000, 281}}, CALL_STEAL_THIRD},
                          {{{1000, 281}, {1000, 280}}, CALL_DOUBLE_STEAL},
                          {{{1000, 900}, {1000, 900}}, CALL_SWING_AWAY}};
    for (const Case& c : cases) {
        CScriptedDraws random(c.draws);
        Game().ChooseOffensiveCall();
        EXPECT_EQ(Game().m_offensiveCall, c.expected);
    }
}

TEST_F(ComputerCalls, PitcherAtBatBuntsWithARunnerOnAndFewerThanTwoOuts) {
    // Calm leaves the away club batting, so the sides are turned round by hand. Batting side,
    // fielding side and pitcher have to change together, and the tendency is then read from column
    // 1.
    Game().m_battingSide = 1;
    Game().m_fieldingSide = 0;
    Game().m_pitcher = Game().m_sidePitcher[0];
    // Tendencies 0, 1 and 2 give draws of 11, 10 and 9. Even the highest result stays within 11,
    // so the pitcher bunts whatever he draws.
    for (int tendency = 0; tendency <= 2; ++tendency) {
        Game().m_tendencies[2][1] = tendency;
        Game().m_batter = Game().m_sidePitcher[1];
        Game().m_runner1 = P(1, InGameManagerFixture::LEFT);
        Game().m_runner1->m_stealing = 0;
        // The bunt draw, at its highest value, then the steal draw that fails.
        CScriptedDraws random({{11 - tendency, 11 - tendency}, {1000, 1000}});
        Game().ChooseOffensiveCall();
        EXPECT_EQ(Game().m_offensiveCall, CALL_BUNT) << tendency;
    }
}

// Contact of 6 + 6 = 12 and a draw of 1 against a tendency of 10 would give a hit and run. A
// home-run grade of 5 lets it stand; 6 turns the call back into swinging away.
TEST_F(ComputerCalls, HomeRunHitterCancelsTheHitAndRun) {
    CPlayer* batter = Game().m_batter;
    batter->m_batGrade[0] = 6;
    batter->m_batGrade[4] = 6;
    Game().m_tendencies[1][0] = 10;
    Score(6, 0);  // not close
    Game().m_runner1 = P(0, InGameManagerFixture::LEFT);
    Game().m_runner1->m_stealing = 0;
    for (int homeRunGrade : {5, 6}) {
        batter->m_batGrade[3] = uint8_t(homeRunGrade);
        CScriptedDraws random({{25, 1}, {1000, 1000}});
        Game().ChooseOffensiveCall();
        EXPECT_EQ(Game().m_offensiveCall, homeRunGrade > 5 ? CALL_SWING_AWAY : CALL_HIT_AND_RUN);
    }
}

TEST_F(ComputerCalls, IntentionalWalkWinsOverPitchAroundWithBothDrawsMade) {
    Game().m_inning = 9;
    BatterUp(3);
    // The regulars are built with 100 in each role, so 50 makes the next batter clearly weaker
    // than the one at bat and gives the defense a reason to avoid the latter. First base is open,
    // with the runner on second.
    Club(0)->FindPlayer(Club(0)->m_battingOrder[4].m_playerId)->m_valueByRole[1] = 50;  // weaker on deck
    Game().m_runner2 = P(0, InGameManagerFixture::RIGHT);
    // Two coins are scripted because the walk and the pitch around each take a draw; a script with
    // one would not cover the sequence.
    CScriptedDraws random({{2, 1}, {2, 2}});
    Game().MakeComputerCall(1);
    EXPECT_EQ(Game().m_pitchingCall, CALL_INTENTIONAL_WALK);
}

TEST_F(ComputerCalls, PitchAroundNeedsTheCoinOrAPositiveTendency) {
    Game().m_inning = 6;
    BatterUp(0);
    Club(0)->FindPlayer(Club(0)->m_battingOrder[1].m_playerId)->m_valueByRole[1] = 50;
    Game().m_runner3 = P(0, InGameManagerFixture::RIGHT);
    struct Case {
        int tendency;
        Draws draws;
        int expected;
    };
    // Inning 6 is early enough at 0 and later; slot 0 keeps the intentional walk out of it.
    const Case cases[] = {{0, {{2, 1}}, CALL_PITCH_AROUND}, {0, {{2, 2}}, CALL_PITCH}, {1, {{2, 2}}, CALL_PITCH_AROUND}};
    for (const Case& c : cases) {
        Game().m_tendencies[4][1] = c.tendency;
        Game().m_tendencies[5][1] = -2;
        CScriptedDraws random(c.draws);
        Game().ChoosePitchingCall();
        EXPECT_EQ(Game().m_pitchingCall, c.expected) << c.tendency;
    }
}

TEST_F(ComputerCalls, DefensiveAlignmentFollowsTheSituationWithoutDraws) {
    struct Case {
        const char* name;
        int inning, outs, balls, away, home;
        bool first, second, third;
        int buntForHit;
        int expected;
    };
    // The home club fields, so the lead is home minus away: 3-1 in the 8th guards the lines, 3-4
    // does not. With a runner on third and fewer than two outs the infield comes in when tied, and
    // also at 2-5. A batter rated 4 at bunting for a hit draws the corners in at one ball in the
    // 4th, but not at two balls or in the 3rd.
    const Case cases[] = {
        {"normal", 1, 0, 0, 0, 0, false, false, false, 0, ALIGN_NORMAL},
        {"bunter, empty bases from the 4th", 4, 0, 1, 0, 0, false, false, false, 4, ALIGN_CORNERS_IN},
        {"bunter, two balls", 4, 0, 2, 0, 0, false, false, false, 4, ALIGN_NORMAL},
        {"bunter, 3rd inning", 3, 0, 0, 0, 0, false, false, false, 4, ALIGN_NORMAL},
        {"guard the lines with a lead", 8, 0, 0, 1, 3, false, true, false, 0, ALIGN_GUARD_LINES},
        {"no guard when behind", 8, 0, 0, 4, 3, false, true, false, 0, ALIGN_NORMAL},
        {"infield in, tied in the 9th", 9, 1, 0, 2, 2, false, false, true, 0, ALIGN_INFIELD_IN},
        {"infield in, down by 3", 8, 0, 0, 5, 2, false, false, true, 0, ALIGN_INFIELD_IN},
        {"two outs play back", 9, 2, 0, 2, 2, false, false, true, 0, ALIGN_NORMAL},
    };
    CPlayer* runner = P(0, InGameManagerFixture::LEFT);
    for (const Case& c : cases) {
        CScriptedDraws random;
        Calm();
        CGame& g = Game();
        g.m_inning = c.inning;
        g.m_outs = c.outs;
        g.m_balls = c.balls;
        Score(c.away, c.home);
        g.m_runner1 = c.first ? runner : nullptr;
        g.m_runner2 = c.second ? runner : nullptr;
        g.m_runner3 = c.third ? runner : nullptr;
        // Calm does not touch player ratings, so the bunting grade is written on each pass;
        // otherwise the 4 of the bunter cases would carry over into the later ones.
        g.m_batter->m_buntForHit = uint8_t(c.buntForHit);
        g.MakeComputerCall(2);
        EXPECT_EQ(g.m_defensiveAlignment, c.expected) << c.name;
    }
}

TEST_F(ComputerCalls, HumanSidesAreLeftAlone) {
    CScriptedDraws random;
    // The flags are kept per side and role: home is human on defense and away on offense, which
    // are the roles the two clubs hold after Calm.
    Game().m_humanDefense[1] = 1;
    Game().m_humanOffense[0] = 1;
    // The two calls are preset to distinctive values so that an overwrite by the computer would
    // show; the empty script leaves no draws for it either.
    Game().m_pitchingCall = CALL_HOLD_RUNNER;
    Game().m_offensiveCall = CALL_SQUEEZE;
    for (int kind = 1; kind <= 3; ++kind) Game().MakeComputerCall(kind);
    EXPECT_EQ(Game().m_pitchingCall, CALL_HOLD_RUNNER);
    EXPECT_EQ(Game().m_offensiveCall, CALL_SQUEEZE);
}

// The hit and run's draw of 25 against the tendency, once the batter's contact (hits and
// strikeouts grades) passes 10 less a fifth of the tendency; with a runner on second only the
// contact must pass 10, the draw the tendency less one and the game must not be close. In a close
// game a runner on first goes only at a tendency of 10, on heads. The steal draw that follows fails.
TEST_F(ComputerCalls, HitAndRunMeetsTheTendencyAndContactLines) {
    struct Case {
        const char* name;
        int tendency, hitsGrade, strikeoutsGrade;
        bool onSecond, close;
        Draws draws;
        int expected;
    };
    // The fifth is a whole-number division: tendency 4 takes off 0, so contact must be at least 11
    // (6 + 5), while 10 takes off 2, so 5 + 4 = 9 is enough and 4 + 4 = 8 is not. Where contact
    // falls short, the script has no draw of 25. With a runner on second in a close game that draw
    // is still scripted, but even a 1 does not lead to a hit and run.
    const Case cases[] = {
        {"4: draw 4", 4, 6, 5, false, false, {{25, 4}, {1000, 1000}}, CALL_HIT_AND_RUN},
        {"4: draw 5", 4, 6, 5, false, false, {{25, 5}, {1000, 1000}}, CALL_SWING_AWAY},
        {"4: contact 10", 4, 5, 5, false, false, {{1000, 1000}}, CALL_SWING_AWAY},
        {"1: draw 1", 1, 6, 5, false, false, {{25, 1}, {1000, 1000}}, CALL_HIT_AND_RUN},
        {"1: draw 2", 1, 6, 5, false, false, {{25, 2}, {1000, 1000}}, CALL_SWING_AWAY},
        {"10: draw 10", 10, 5, 4, false, false, {{25, 10}, {1000, 1000}}, CALL_HIT_AND_RUN},
        {"10: draw 11", 10, 5, 4, false, false, {{25, 11}, {1000, 1000}}, CALL_SWING_AWAY},
        {"10: contact 8", 10, 4, 4, false, false, {{1000, 1000}}, CALL_SWING_AWAY},
        {"10, close: heads", 10, 5, 4, false, true, {{2, 1}, {25, 10}, {1000, 1000}}, CALL_HIT_AND_RUN},
        {"10, close: tails", 10, 5, 4, false, true, {{2, 2}, {1000, 1000}}, CALL_SWING_AWAY},
        {"6, close", 6, 6, 6, false, true, {{1000, 1000}}, CALL_SWING_AWAY},
        {"on second, 4: draw 3", 4, 6, 5, true, false, {{25, 3}, {1000, 1000}}, CALL_HIT_AND_RUN},
        {"on second, 4: draw 4", 4, 6, 5, true, false, {{25, 4}, {1000, 1000}}, CALL_SWING_AWAY},
        {"on second, 10: contact 10", 10, 5, 5, true, false, {{1000, 1000}}, CALL_SWING_AWAY},
        {"on second, 10, close: draw 1", 10, 6, 6, true, true, {{25, 1}, {1000, 1000}}, CALL_SWING_AWAY},
    };
    CPlayer* runner = P(0, InGameManagerFixture::LEFT);
    runner->m_stealing = 0;
    for (const Case& c : cases) {
        // Clearing the bases first matters because the cases alternate between first and second;
        // without it a runner from an earlier case would remain on the other base.
        Calm();
        Score(c.close ? 1 : 6, 0);
        Game().m_tendencies[0][0] = 0;
        Game().m_tendencies[1][0] = c.tendency;
        (c.onSecond ? Game().m_runner2 : Game().m_runner1) = runner;
        CPlayer* batter = Game().m_batter;
        batter->m_batGrade[0] = uint8_t(c.hitsGrade);
        batter->m_batGrade[4] = uint8_t(c.strikeoutsGrade);
        // A home-run grade of 3 stays below the level that cancels a hit and run, so contact and
        // tendency alone decide.
        batter->m_batGrade[3] = 3;
        CScriptedDraws random(c.draws);
        Game().ChooseOffensiveCall();
        EXPECT_EQ(Game().m_offensiveCall, c.expected) << c.name;
    }
}

// A pitcher at bat with a runner on bunts unless the draw of 11 less the tendency passes 11.
TEST_F(ComputerCalls, PitcherAtBatBuntsUpToElevenOfTheDraw) {
    Game().m_battingSide = 1;
    Game().m_fieldingSide = 0;
    Game().m_pitcher = Game().m_sidePitcher[0];
    struct Case {
        int tendency, draw, expected;
    };
    // Negative tendencies widen the range past 11: -1 gives a draw of 12 and -2 a draw of 13. In
    // both, 11 bunts and 12 does not.
    const Case cases[] = {{-1, 11, CALL_BUNT}, {-1, 12, CALL_SWING_AWAY}, {-2, 11, CALL_BUNT}, {-2, 12, CALL_SWING_AWAY}};
    for (const Case& c : cases) {
        Game().m_tendencies[2][1] = c.tendency;
        Game().m_batter = Game().m_sidePitcher[1];
        Game().m_runner1 = P(1, InGameManagerFixture::LEFT);
        Game().m_runner1->m_stealing = 0;
        CScriptedDraws random({{11 - c.tendency, c.draw}, {1000, 1000}});
        Game().ChooseOffensiveCall();
        EXPECT_EQ(Game().m_offensiveCall, c.expected) << c.tendency << " " << c.draw;
    }
}

// With the bases empty a batter who bunts for a hit above 3 tries it on 1 of 5 less the
// tendency; against the corners brought in only on 1 of 10 first.
TEST_F(ComputerCalls, BuntForAHitOnOneOfFiveLessTheTendency) {
    struct Case {
        const char* name;
        int tendency, buntForHit, alignment;
        Draws draws;
        int expected;
    };
    // The range is 5 minus the tendency, so 2 gives 3 and -2 gives 7, and a 1 is the winning draw.
    // With the corners in, a 1 of 10 must come first; a 2 there ends the attempt with no second
    // draw. The batter rated 3 swings away although a winning 1 is scripted.
    const Case cases[] = {
        {"1 of 5", 0, 4, ALIGN_NORMAL, {{5, 1}}, CALL_BUNT},
        {"2 of 5", 0, 4, ALIGN_NORMAL, {{5, 2}}, CALL_SWING_AWAY},
        {"rated 3", 0, 3, ALIGN_NORMAL, {{5, 1}}, CALL_SWING_AWAY},
        {"tendency 2: 1 of 3", 2, 4, ALIGN_NORMAL, {{3, 1}}, CALL_BUNT},
        {"tendency -2: 2 of 7", -2, 4, ALIGN_NORMAL, {{7, 2}}, CALL_SWING_AWAY},
        {"corners in: 1 of 10", 0, 4, ALIGN_CORNERS_IN, {{10, 1}, {5, 1}}, CALL_BUNT},
        {"corners in: 2 of 10", 0, 4, ALIGN_CORNERS_IN, {{10, 2}}, CALL_SWING_AWAY},
    };
    for (const Case& c : cases) {
        Calm();
        Score(6, 0);
        Game().m_tendencies[2][0] = c.tendency;
        // The alignment is not part of what Calm resets, so each case states it; a corners-in left
        // over from another case would add the draw of 10.
        Game().m_defensiveAlignment = c.alignment;
        Game().m_batter->m_buntForHit = uint8_t(c.buntForHit);
        CScriptedDraws random(c.draws);
        Game().ChooseOffensiveCall();
        EXPECT_EQ(Game().m_offensiveCall, c.expected) << c.name;
    }
}

}  // namespace
