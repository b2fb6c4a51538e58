// A small league of two clubs imported from a fixture database: the ratings its real players
// get count what the league's rates that the game divides by count.
#include <gtest/gtest.h>

#include <string>

#include "core/Helpers.h"
#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/StatsDatabase.h"
#include "platform/Random.h"
#include "tests/leaguecreate/screens/DatabaseFixture.h"

namespace {

class RealSeasonBasis : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Write("master.csv",
              "glove01,Glove,Sure,R,R,1,1,1970,1990\n"
              "stone01,Stone,Hands,R,R,1,1,1970,1990\n"
              "first01,First,Base,L,L,1,1,1970,1990\n"
              "third01,Third,Base,R,R,1,1,1970,1990\n"
              "ace01,Ace,Right,R,R,1,1,1970,1990\n"
              "arm01,Arm,Left,L,L,1,1,1970,1990\n"
              "pen01,Pen,Man,R,R,1,1,1970,1990\n");
        // 1,650 at-bats, 170 walks of which 20 intentional, 21 hit batsmen.
        Write("batting.csv",
              "1,glove01,1998,NY,A,150,450,60,120,160,20,2,6,50,5,3,10,5,40,10,8,70,S\n"
              "1,first01,1998,NY,A,140,400,60,115,190,25,1,16,80,0,4,2,1,50,6,2,80,1\n"
              "1,stone01,1998,BOS,A,140,420,50,105,140,18,1,5,45,6,2,8,4,35,0,5,75,S\n"
              "1,third01,1998,BOS,A,130,380,45,100,150,22,2,8,55,1,3,3,2,45,4,6,85,3\n");
        // 3 x 200 + 180 = 780, 3 x 180 + 1 + 170 = 711 and 3 x 60 + 2 + 50 = 232 at-bats
        // against: 1,723 where the batters had 1,650.
        Write("pitching.csv",
              "1,ace01,1998,NY,A,15,8,32,32,3,1,0,200.00,180,70,20,60,180\n"
              "1,arm01,1998,BOS,A,12,9,30,30,2,0,0,180.33,170,75,18,70,150\n"
              "1,pen01,1998,NY,A,4,3,60,0,0,0,20,60.66,50,20,5,25,60\n");
        // Both shortstops played every day: 5.3 and 3.6 plays a game beside the 4.5 of the two.
        Write("fielding.csv",
              "1,glove01,SS,1998,NY,A,150,270,530,12,100\n"
              "1,stone01,SS,1998,BOS,A,140,180,330,15,70\n"
              "1,first01,1B,1998,NY,A,140,1200,90,8,110\n"
              "1,third01,3B,1998,BOS,A,130,90,250,14,20\n");
        Srand(43);
        ASSERT_TRUE(ImportSeasonPlayers(Folder(), 1998, {}));
        ASSERT_EQ(g_players.GetSize(), 7);
    }

    const CPlayer& Player(const char* lastName) const {
        for (int k = 0; k < g_players.GetSize(); ++k)
            if (g_players.GetItem<CPlayer>(k)->LastName() == lastName) return *g_players.GetItem<CPlayer>(k);
        ADD_FAILURE() << lastName;
        return *g_players.GetItem<CPlayer>(0);
    }
};

TEST_F(RealSeasonBasis, PitchersAtBatsAgainstAddUpToTheLeaguesAtBats) {
    int against = 0;
    for (const char* pitcher : {"Ace", "Arm", "Pen"}) {
        const CPitchingTotals& real = Player(pitcher).m_pitReal;
        against += real.m_atBats;
        EXPECT_EQ(real.m_battersFaced, real.m_atBats + real.m_walks) << pitcher;
    }
    EXPECT_NEAR(against, 1650, 1);
    // Each pitcher keeps his share: 780 of the 1,723 counted for the ace.
    const CPitchingTotals& ace = Player("Ace").m_pitReal;
    EXPECT_EQ(ace.m_atBats, RoundHalfUp(780 * 1650 / 1723.0));
    EXPECT_NEAR(Player("Ace").m_pitRealVsRhb.m_oppAvg, 180.0 / ace.m_atBats, 0.005);
    EXPECT_EQ(Player("Ace").m_isPitcher, 1);
    EXPECT_EQ(Player("Glove").m_isPitcher, 0);
}

TEST_F(RealSeasonBasis, PitchersHitBatsmenAtTheLeaguesRate) {
    // 21 hit batsmen in 1,650 at-bats: 7 a 550.
    for (const char* pitcher : {"Ace", "Arm", "Pen"}) {
        const CPlayer& player = Player(pitcher);
        EXPECT_EQ(player.m_pitRatingVsLhb.m_hitBatsmen, 7) << pitcher;
        EXPECT_EQ(player.m_pitRatingVsRhb.m_hitBatsmen, 7) << pitcher;
    }
    g_league->RecalculateTotals();
    EXPECT_EQ(g_league->m_leagueTotals[8], 21);
}

TEST_F(RealSeasonBasis, WalksLeaveOutTheIntentionalOnesOnBothSides) {
    g_league->RecalculateTotals();
    const int32_t* totals = g_league->m_leagueTotals;  // AB, PA, H, 2B, 3B, HR, BB, K, HBP
    EXPECT_EQ(totals[6], 170 - 20);
    EXPECT_EQ(totals[1], 1650 + 150 + 21);
    // A batter's rating leaves out his own intentional walks, on each side at his season's rate.
    const CPlayer& glove = Player("Glove");
    EXPECT_EQ(glove.m_batReal.m_atBats, 450);
    for (const CBattingLine* side : {&glove.m_batRatingVsRhp, &glove.m_batRatingVsLhp})
        EXPECT_EQ(side->m_walks, RoundHalfUp((glove.m_batReal.m_walks - 10) * 550.0 / 450));
    // A pitcher's, whose rows do not tell them apart, the league's share of them.
    for (const char* pitcher : {"Ace", "Arm", "Pen"}) {
        const CPlayer& player = Player(pitcher);
        const CPitchingLine& side = player.m_pitRealVsRhb;
        EXPECT_EQ(player.m_pitRatingVsRhb.m_walks, RoundHalfUp(side.m_walks * (150 / 170.0) / side.m_atBats * 550))
            << pitcher;
    }
}

// The pitching rows hold no doubles or triples: each pitcher allows the season's share of his
// hits as each, 85 doubles and 6 triples of the batters' 440 hits (his triples spread by a draw of
// two to four thirds of it), so that the pitchers allow as many as the batters hit.
TEST_F(RealSeasonBasis, PitchersAllowTheSeasonsShareOfTheirHitsAsDoublesAndTriples) {
    for (const char* pitcher : {"Ace", "Arm", "Pen"}) {
        const CPlayer& player = Player(pitcher);
        for (const CPitchingLine* side : {&player.m_pitRatingVsLhb, &player.m_pitRatingVsRhb}) {
            const double hits = side->m_oppAvg * 550;
            EXPECT_EQ(side->m_doubles, RoundHalfUp(85 / 440.0 * hits)) << pitcher;
            EXPECT_GE(side->m_triples, RoundHalfUp(6 / 440.0 * hits * 2 / 3)) << pitcher;
            EXPECT_LE(side->m_triples, RoundHalfUp(6 / 440.0 * hits * 4 / 3)) << pitcher;
        }
    }
}

TEST_F(RealSeasonBasis, ShortstopsRangeFollowsTheirRealPlays) {
    EXPECT_EQ(Player("Glove").m_position, 6);
    EXPECT_EQ(Player("Glove").m_range[6], 5);  // 5.3 plays a game, 18 % above the regulars
    EXPECT_EQ(Player("Stone").m_range[6], 1);  // 3.6, 19 % below
    EXPECT_EQ(Player("First").m_range[3], 3);  // the only regular first baseman
}

}  // namespace
