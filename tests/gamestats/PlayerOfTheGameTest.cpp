#include <gtest/gtest.h>

#include "gamestats/AccountingFixture.h"

namespace {

class PlayerOfTheGame : public AccountingFixture {
protected:
    // Home side won 5-1.
    void SetUp() override {
        AccountingFixture::SetUp();
        G().m_teamTotals[0].m_runs = 1;
        G().m_teamTotals[1].m_runs = 5;
    }
    CPlayer* HomePitcher() { return G().Team(1)->m_fielders[POS_P - 1]; }
    CPlayer* HomeBatter(int slot) { return G().PlayerInSlot(G().Team(1), slot); }
};

TEST_F(PlayerOfTheGame, AWinningBatterOutscoresTheCompleteGameWinner) {
    CPlayer* pitcher = HomePitcher();
    pitcher->m_pitGame.m_inningsPitched = 9;
    pitcher->m_pitGame.m_runs = 1;
    pitcher->m_pitGame.m_hits = 5;
    pitcher->m_pitGame.m_strikeouts = 8;
    G().m_winningPitcher = pitcher;
    CPlayer* batter = HomeBatter(3);
    batter->m_batGame.m_hits = 3;
    batter->m_batGame.m_runs = 2;
    batter->m_batGame.m_rbi = 4;
    batter->m_batGame.m_homeRuns = 2;
    const int awards = batter->m_playerOfGameAwards;
    G().PickPlayerOfTheGame();
    EXPECT_DOUBLE_EQ(pitcher->m_awardScore, 10.6);
    EXPECT_DOUBLE_EQ(batter->m_awardScore, 11.4);
    EXPECT_EQ(G().m_playerOfTheGame, batter);
    EXPECT_EQ(batter->m_playerOfGameAwards, awards + 1);
    // A bench player of the winning side scores the side's bonus alone.
    EXPECT_DOUBLE_EQ(HomeBatter(5)->m_awardScore, 2.0);
}

TEST_F(PlayerOfTheGame, OnEqualScoresTheFirstMetStays) {
    // Every home player scores 2: the first of the home list is chosen over the later ones.
    G().PickPlayerOfTheGame();
    EXPECT_EQ(G().m_playerOfTheGame, G().Team(1)->m_players.GetItem<CPlayer>(0));
}

TEST_F(PlayerOfTheGame, WithoutAnAwayPitcherTheFirstPlayerScoredStandsFirst) {
    G().m_teamTotals[1].m_runs = 0;  // nobody leads: nobody gets a bonus
    G().Team(0)->m_fielders[POS_P - 1] = nullptr;
    G().PickPlayerOfTheGame();
    EXPECT_EQ(G().m_playerOfTheGame, G().Team(0)->m_players.GetItem<CPlayer>(0));
}

}  // namespace
