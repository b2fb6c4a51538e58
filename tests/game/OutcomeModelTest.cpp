#include <gtest/gtest.h>

#include "game/GameStateFixture.h"
#include "game/RealSeasonUse.h"
#include "ScriptedDraws.h"

namespace {

class PitchOutcome : public GameStateFixture {};

// The kind of hit is drawn over the sum of the kinds' weights: the fixture's average hitter
// against the average pitcher weighs them to 300,026. A range wider than the generator's 32768
// numbers gives only some values: the rows script values it gives.
constexpr int kHitKinds = 300026;
constexpr int kLow = 1;

struct COutcomeCase {
    const char* m_name;
    int m_pitchingCall;
    int m_offensiveCall;
    int m_interference;  // RandomRange(58666)
    int m_first;         // RandomRange(300000): hit by pitch, walk
    int m_second;        // RandomRange(300000): hit, strikeout; 0 = not drawn
    int m_kind;          // RandomRange(kHitKinds); 0 = not drawn
    int m_expected;
};

// Average hitter against average pitcher: hit by pitch below about 2,380 of 300,000, walks up
// to about 31,900; hits below about 81,100, strikeouts up to about 137,300; singles take the
// first 66 % of the kinds, doubles to 85 %, triples to 87 %, home runs the rest. Interference
// is a draw below 10: 8 is the highest the generator gives below it, 10 the lowest above.
constexpr COutcomeCase kCases[] = {
    {"catcher's interference first", CALL_PITCH, CALL_SWING_AWAY, 8, 0, 0, 0, OUT_INTERFERENCE},
    {"interference even under the intentional walk", CALL_INTENTIONAL_WALK, CALL_SWING_AWAY, 1, 0, 0, 0, OUT_INTERFERENCE},
    {"hit by pitch", CALL_PITCH, CALL_SWING_AWAY, 10, 1, 0, 0, OUT_HIT_BY_PITCH},
    {"walk", CALL_PITCH, CALL_SWING_AWAY, 10, 9999, 0, 0, OUT_WALK},
    {"single", CALL_PITCH, CALL_SWING_AWAY, 58666, 300000, 1, kLow, OUT_SINGLE},
    {"double", CALL_PITCH, CALL_SWING_AWAY, 58666, 300000, 1, 225017, OUT_DOUBLE},
    {"triple", CALL_PITCH, CALL_SWING_AWAY, 58666, 300000, 1, 258621, OUT_TRIPLE},
    {"home run", CALL_PITCH, CALL_SWING_AWAY, 58666, 300000, 1, kHitKinds, OUT_HOME_RUN},
    {"strikeout", CALL_PITCH, CALL_SWING_AWAY, 58666, 300000, 99998, 0, OUT_STRIKEOUT},
    {"ball in play", CALL_PITCH, CALL_SWING_AWAY, 58666, 300000, 300000, 0, OUT_BALL_IN_PLAY},
    {"intentional walk whatever was drawn", CALL_INTENTIONAL_WALK, CALL_SWING_AWAY, 58666, 300000, 300000, 0, OUT_WALK},
    {"no walk under the hit and run", CALL_PITCH, CALL_HIT_AND_RUN, 58666, 9999, 300000, 0, OUT_BALL_IN_PLAY},
    {"no strikeout under the hit and run", CALL_PITCH, CALL_HIT_AND_RUN, 58666, 300000, 99998, 0, OUT_BALL_IN_PLAY},
};

TEST_F(PitchOutcome, ScriptedDrawsGiveTheExactOutcome) {
    for (const COutcomeCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        G().m_pitchingCall = c.m_pitchingCall;
        G().m_offensiveCall = c.m_offensiveCall;
        CScriptedDraws draws;
        draws.Draw(c.m_interference, 58666);
        if (c.m_first) draws.Draw(c.m_first, 300000);
        if (c.m_second) draws.Draw(c.m_second, 300000);
        if (c.m_kind) draws.Draw(c.m_kind, kHitKinds);
        EXPECT_EQ(G().PitchOutcome(), c.m_expected);
        EXPECT_TRUE(draws.AllUsed());
    }
}

TEST_F(PitchOutcome, WinningRunOnSecondTurnsADoubleIntoASingleOnlyInTheHomeHalf) {
    CPlayer* runner = Batter(5);
    struct CHalf {
        int m_battingSide;
        int m_expected;
    };
    for (const CHalf half : {CHalf{1, OUT_SINGLE}, CHalf{0, OUT_DOUBLE}}) {
        HomeBatsIn(9, 3, 3);
        if (half.m_battingSide == 0) {
            G().m_battingSide = 0;
            G().m_fieldingSide = 1;
            G().m_batter = Batter(0);
            G().m_pitcher = G().m_sidePitcher[1];
        }
        G().m_runner2 = runner;
        CScriptedDraws draws;
        draws.Draw(58666, 58666).Draw(300000, 300000).Draw(kLow, 300000).Draw(225017, kHitKinds);
        EXPECT_EQ(G().PitchOutcome(), half.m_expected);
        EXPECT_TRUE(draws.AllUsed());
    }
}

TEST_F(PitchOutcome, SetsTheSituationFlagsAndTheResponsiblePitcher) {
    G().m_runner2 = Batter(4);
    CScriptedDraws draws;
    draws.Draw(58666, 58666).Draw(300000, 300000).Draw(300000, 300000);
    G().PitchOutcome();
    EXPECT_TRUE(G().m_runnersInScoringPosition);
    EXPECT_FALSE(G().m_closeAndLate);
    EXPECT_EQ(G().m_batter->m_responsiblePitcher, G().m_pitcher);
}

TEST_F(PitchOutcome, ATiredPitcherIsMarkedTired) {
    G().m_pitcher->m_gameStamina = 80;
    G().m_pitcher->m_gamePitches = 120;
    CScriptedDraws draws;
    draws.Draw(58666, 58666).Draw(300000, 300000).Draw(300000, 300000);
    G().PitchOutcome();
    EXPECT_EQ(G().m_pitcher->m_status, STATUS_TIRED);
}

// A starter whose start the real season's draw lets him finish keeps his rates to the end, as
// his real season's did in the games he finished; another starter tires past his pitches.
TEST_F(PitchOutcome, AStarterTheRealSeasonLetsFinishDoesNotTire) {
    for (const uint8_t mayFinish : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(mayFinish));
        CPlayer* starter = G().m_sidePitcher[G().m_fieldingSide];
        G().m_pitcher = starter;
        starter->m_status = STATUS_AVAILABLE;
        starter->m_gameStamina = 100;
        G().m_starterMayFinish[G().m_fieldingSide] = mayFinish;
        SpareFinishingStarterFatigue(G(), starter, G().m_fieldingSide);
        starter->m_gamePitches = 150;
        CScriptedDraws draws;
        draws.Draw(58666, 58666).Draw(300000, 300000).Draw(300000, 300000);
        G().PitchOutcome();
        EXPECT_EQ(starter->m_status == STATUS_TIRED, mayFinish == 0);
    }
}

struct CCountCase {
    int m_outcome;
    int m_draw;
    int m_priorBalls;
    int m_priorStrikes;
    int m_balls;
    int m_strikes;
};

TEST_F(PitchOutcome, MakeCountNeverPassesThreeBallsOrTwoStrikes) {
    constexpr CCountCase kCounts[] = {
        {OUT_WALK, 5, 0, 0, 3, 0},      {OUT_WALK, 59, 0, 0, 3, 1},      {OUT_WALK, 60, 0, 1, 3, 2},
        {OUT_STRIKEOUT, 24, 0, 0, 0, 2}, {OUT_STRIKEOUT, 85, 0, 0, 3, 2}, {OUT_STRIKEOUT, 60, 2, 1, 3, 2},
        {OUT_STRIKEOUT, 25, 0, 0, 1, 2}, {OUT_STRIKEOUT, 59, 0, 0, 1, 2}, {OUT_STRIKEOUT, 60, 0, 0, 2, 2},
        {OUT_WALK, 9, 0, 0, 3, 0},       {OUT_WALK, 10, 0, 0, 3, 1},
    };
    for (const CCountCase& c : kCounts) {
        G().m_priorBalls = c.m_priorBalls;
        G().m_priorStrikes = c.m_priorStrikes;
        CScriptedDraws draws;
        draws.Draw(c.m_draw, 100);
        G().MakeCount(c.m_outcome);
        EXPECT_EQ(G().m_balls, c.m_balls);
        EXPECT_EQ(G().m_strikes, c.m_strikes);
        EXPECT_TRUE(draws.AllUsed());
    }
}

TEST_F(PitchOutcome, AThreeAndOhCountStandsOnlyForAPowerHitterInACloseGame) {
    G().m_batter->m_batGrade[3] = 5;
    {
        CScriptedDraws draws;
        draws.Draw(10, 100).Draw(4, 4).Draw(1, 3);
        G().MakeCount(OUT_BALL_IN_PLAY);
        EXPECT_EQ(G().m_balls, 2);
        EXPECT_EQ(G().m_strikes, 0);
    }
    G().m_batter->m_batGrade[3] = 9;
    {
        CScriptedDraws draws;
        draws.Draw(10, 100).Draw(4, 4).Draw(1, 3);
        G().MakeCount(OUT_BALL_IN_PLAY);
        EXPECT_EQ(G().m_balls, 3);
    }
}

}  // namespace

namespace {

// Average hitters against average pitchers in a neutral park draw the league's own rates.
TEST_F(PitchOutcome, AverageMatchupsReproduceTheLeagueRates) {
    using namespace game_fixture;
    constexpr int kDraws = 200000;
    int counts[11] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[G().PitchOutcome()];
    const double pa = kPlateAppearances;
    struct CRate {
        const char* m_name;
        int m_outcome;
        double m_league;
        double m_tolerance;  // relative
    };
    const CRate kRates[] = {
        {"walk", OUT_WALK, kWalks / pa, 0.05},
        {"hit by pitch", OUT_HIT_BY_PITCH, kHitByPitch / pa, 0.12},
        {"strikeout", OUT_STRIKEOUT, kStrikeouts / pa, 0.04},
        {"single", OUT_SINGLE, (kHits - kDoubles - kTriples - kHomeRuns) / pa, 0.04},
        {"double", OUT_DOUBLE, kDoubles / pa, 0.06},
        {"triple", OUT_TRIPLE, kTriples / pa, 0.15},
        {"home run", OUT_HOME_RUN, kHomeRuns / pa, 0.06},
        {"ball in play", OUT_BALL_IN_PLAY, (pa - kHits - kWalks - kStrikeouts - kHitByPitch) / pa, 0.03},
    };
    for (const CRate& rate : kRates) {
        const double measured = double(counts[rate.m_outcome]) / kDraws;
        EXPECT_NEAR(measured, rate.m_league, rate.m_league * rate.m_tolerance) << rate.m_name;
    }
}

}  // namespace
