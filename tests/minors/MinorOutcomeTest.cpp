// The draw of a minor-league plate appearance and of its count, number by number.
#include <gtest/gtest.h>

#include <memory>

#include "game/OutcomeChances.h"
#include "minors/MinorFixture.h"
#include "ScriptedDraws.h"

namespace {

// Tests of PitchOutcome and MakeCount share this fixture. Chances() works out the batter's and
// pitcher's bands from the ratings of the current matchup, so the scripted draws are aimed from
// those bands instead of fixed numbers.
class MinorOutcome : public MinorGameFixture {
protected:
    // The chances the batter and pitcher of the game have against each other.
    COutcomeChances Chances() {
        CPlayer& b = *m_game->m_batter;
        CPlayer& p = *m_game->m_pitcher;
        // Both players must be rated against each other before the chances are read, because
        // BaseOutcomeChances takes the scratch ratings. A switch hitter counts as batting left
        // unless the pitcher throws left.
        b.DeriveRatings(p.m_throws == 'L', false, m_game->m_parkInPlay);
        const bool batsLeft = b.m_bats == 'L' || (b.m_bats == 'S' && p.m_throws != 'L');
        p.DeriveRatings(batsLeft, false, m_game->m_parkInPlay);
        return BaseOutcomeChances(b.m_batScratch, p.m_pitScratch, b.m_batScratch.m_avg, p.m_pitScratch.m_oppAvg);
    }
};

TEST_F(MinorOutcome, ScriptedDrawsGiveEachOutcome) {
    const COutcomeChances c = Chances();
    // The cases aim at half of each band. With a band of 1 the half is 0, which would put the
    // double's draw on the last value of the singles.
    ASSERT_GT(c.m_hitByPitch, 1);
    ASSERT_GT(c.m_double, 1);
    // A draw of 300000 gives only every ninth value or so: each draw aims near the middle of
    // its band, or at an end the band cannot pass. Interference is a draw below 10: 8 is the
    // highest the generator gives below it, 10 the lowest above.
    const int inPlay = c.m_hitByPitch + c.m_walk + 100;
    struct CCase {
        const char* m_name;
        std::vector<std::pair<int, int>> m_draws;  // value, range
        int m_outcome;
    };
    // The four kinds of hit lie end to end in this range: singles first, then doubles, triples and
    // home runs. A draw equal to the full sum is therefore a home run.
    const int kinds = c.m_single + c.m_double + c.m_triple + c.m_homeRun;
    // Each row stops where its outcome is settled. Interference takes one draw, a hit batter or
    // walk two, a strikeout or ball in play three, and a hit a fourth for its kind.
    const CCase cases[] = {
        {"interference", {{8, 58666}}, OUT_INTERFERENCE},
        {"hit by pitch", {{10, 58666}, {c.m_hitByPitch / 2, 300000}}, OUT_HIT_BY_PITCH},
        {"walk", {{10, 58666}, {c.m_hitByPitch + c.m_walk / 2, 300000}}, OUT_WALK},
        {"single", {{10, 58666}, {inPlay, 300000}, {c.m_hit / 2, 300000}, {c.m_single / 2, kinds}}, OUT_SINGLE},
        {"double", {{10, 58666}, {inPlay, 300000}, {1, 300000}, {c.m_single + c.m_double / 2, kinds}}, OUT_DOUBLE},
        {"home run", {{10, 58666}, {inPlay, 300000}, {1, 300000}, {kinds, kinds}}, OUT_HOME_RUN},
        {"strikeout", {{10, 58666}, {inPlay, 300000}, {c.m_hit + c.m_strikeout / 2, 300000}}, OUT_STRIKEOUT},
        {"ball in play", {{10, 58666}, {inPlay, 300000}, {300000, 300000}}, OUT_BALL_IN_PLAY},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.m_name);
        CScriptedDraws draws;
        for (const auto& [value, range] : test.m_draws) draws.DrawNear(value, range);
        EXPECT_EQ(m_game->PitchOutcome(), test.m_outcome);
        // An outcome reached before its script runs out fails here, even when the outcome itself
        // is right.
        EXPECT_TRUE(draws.AllUsed());
    }
}

TEST_F(MinorOutcome, TheWinningRunOnSecondTurnsAnExtraBaseHitIntoASingleOnlyInTheHomeHalf) {
    const COutcomeChances c = Chances();
    const int kinds = c.m_single + c.m_double + c.m_triple + c.m_homeRun;
    CPlayer* runner = m_game->Squad(0)->m_players.GetItem<CPlayer>(1);
    m_game->m_runner2 = runner;
    m_game->m_inning = 9;
    for (int battingSide = 0; battingSide < 2; ++battingSide) {
        for (int call : {CALL_PITCH, CALL_INTENTIONAL_WALK}) {
            m_game->m_battingSide = battingSide;
            m_game->m_pitchingCall = call;
            const COutcomeChances now = Chances();
            // The bands were measured before the side and call changed, so the draws below hold
            // only while the hit band stays the same.
            ASSERT_EQ(now.m_hit, c.m_hit);
            CScriptedDraws draws;
            draws.Draw(10, 58666).Draw(300000, 300000).Draw(1, 300000).DrawNear(c.m_single + c.m_double / 2, kinds);
            // The draws always describe a double. In the home half it becomes a single even under
            // the intentional walk call; in the away half that call turns it into a walk, and only
            // after all four draws are spent.
            const int expected = battingSide == 1 ? OUT_SINGLE : call == CALL_INTENTIONAL_WALK ? OUT_WALK : OUT_DOUBLE;
            EXPECT_EQ(m_game->PitchOutcome(), expected) << battingSide << " " << call;
            EXPECT_TRUE(draws.AllUsed());
        }
    }
}

TEST_F(MinorOutcome, PitchAroundAndATiredPitcherMoveTheChances) {
    const COutcomeChances c = Chances();
    // Pitch around: walks x 1.3, so a draw a tenth past the plain walk band still walks.
    const int pastWalks = c.m_hitByPitch + c.m_walk + c.m_walk / 10;
    m_game->m_pitchingCall = CALL_PITCH_AROUND;
    {
        CScriptedDraws draws;
        draws.Draw(10, 58666).DrawNear(pastWalks, 300000);
        EXPECT_EQ(m_game->PitchOutcome(), OUT_WALK);
        EXPECT_TRUE(draws.AllUsed());
    }
    m_game->m_pitchingCall = CALL_PITCH;
    {
        // The same draw without the call lies past the walk band, so a further draw is needed, and
        // its top value gives a ball in play.
        CScriptedDraws draws;
        draws.Draw(10, 58666).DrawNear(pastWalks, 300000).Draw(300000, 300000);
        EXPECT_EQ(m_game->PitchOutcome(), OUT_BALL_IN_PLAY);
        EXPECT_TRUE(draws.AllUsed());
    }
    // Forty pitches over the limit count as thirty: walks x 1.75, not x 2.
    CPlayer* pitcher = m_game->m_pitcher;
    pitcher->m_gameStamina = 60;
    pitcher->m_gamePitches = 100;
    // With a walk band of 20000 this gives 20000 + 15000 = 35000, where forty pitches uncapped
    // would give 40000. The draws 100 below and 100 above the edge pin the cap from both sides.
    const int raised = c.m_walk + RoundHalfUp(c.m_walk * 30 / 40.0);
    {
        CScriptedDraws draws;
        draws.Draw(10, 58666).DrawNear(c.m_hitByPitch + raised - 100, 300000);
        EXPECT_EQ(m_game->PitchOutcome(), OUT_WALK);
        EXPECT_EQ(pitcher->m_status, STATUS_TIRED);
        EXPECT_TRUE(draws.AllUsed());
    }
    {
        CScriptedDraws draws;
        draws.Draw(10, 58666).DrawNear(c.m_hitByPitch + raised + 100, 300000).Draw(300000, 300000);
        EXPECT_EQ(m_game->PitchOutcome(), OUT_BALL_IN_PLAY);
        EXPECT_TRUE(draws.AllUsed());
    }
}

struct CCountCase {
    const char* m_name;
    int m_outcome;
    std::vector<std::pair<int, int>> m_draws;
    // The count already on the batter, to which MakeCount adds the balls and strikes it draws.
    int m_priorBalls, m_priorStrikes;
    bool m_powerInCloseGame;
    int m_balls, m_strikes;
};

class MinorCount : public MinorOutcome, public ::testing::WithParamInterface<CCountCase> {};

TEST_P(MinorCount, DrawsTheFinalCount) {
    const CCountCase& test = GetParam();
    m_game->m_priorBalls = test.m_priorBalls;
    m_game->m_priorStrikes = test.m_priorStrikes;
    // Only the batter's grade changes here; the rest of the game situation comes from the fixture.
    m_game->m_batter->m_batGrade[3] = test.m_powerInCloseGame ? 9 : 3;
    CScriptedDraws draws;
    for (const auto& [value, range] : test.m_draws) draws.DrawNear(value, range);
    m_game->MakeCount(test.m_outcome);
    EXPECT_EQ(m_game->m_balls, test.m_balls);
    EXPECT_EQ(m_game->m_strikes, test.m_strikes);
    EXPECT_TRUE(draws.AllUsed());
}

// A walk ends on three balls and a strikeout on two strikes, so one draw settles the other number.
// Contact takes three draws: up to 59 the balls come from a draw of 4 and the strikes from one of
// 3, from 60 the ranges are 3 and 2, each less one. So {3, 3}, {2, 2} is 2-1, and on top of a
// prior 2-1 it makes 4-2, held to 3-2.
INSTANTIATE_TEST_SUITE_P(
    Table, MinorCount,
    ::testing::Values(CCountCase{"WalkNoStrike", OUT_WALK, {{9, 100}}, 0, 0, false, 3, 0},
                      CCountCase{"WalkOneStrike", OUT_WALK, {{10, 100}}, 0, 0, false, 3, 1},
                      CCountCase{"WalkTwoStrikes", OUT_WALK, {{60, 100}}, 0, 0, false, 3, 2},
                      CCountCase{"StrikeoutNoBall", OUT_STRIKEOUT, {{24, 100}}, 0, 0, false, 0, 2},
                      CCountCase{"StrikeoutOneBall", OUT_STRIKEOUT, {{59, 100}}, 0, 0, false, 1, 2},
                      CCountCase{"StrikeoutTwoBalls", OUT_STRIKEOUT, {{84, 100}}, 0, 0, false, 2, 2},
                      CCountCase{"StrikeoutFullCount", OUT_STRIKEOUT, {{85, 100}}, 0, 0, false, 3, 2},
                      CCountCase{"EarlyContact", OUT_SINGLE, {{59, 100}, {2, 4}, {3, 3}}, 0, 0, false, 1, 2},
                      CCountCase{"ThreeOhBecomesTwoOh", OUT_SINGLE, {{1, 100}, {4, 4}, {1, 3}}, 0, 0, false, 2, 0},
                      CCountCase{"PowerHitterKeepsThreeOh", OUT_SINGLE, {{1, 100}, {4, 4}, {1, 3}}, 0, 0, true, 3, 0},
                      CCountCase{"LateContact", OUT_BALL_IN_PLAY, {{60, 100}, {3, 3}, {2, 2}}, 0, 0, false, 2, 1},
                      CCountCase{"PriorPitchesCapped", OUT_BALL_IN_PLAY, {{60, 100}, {3, 3}, {2, 2}}, 2, 1, false, 3,
                                 2}),
    [](const ::testing::TestParamInfo<CCountCase>& info) { return std::string(info.param.m_name); });

}  // namespace
