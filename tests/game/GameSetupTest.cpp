#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/Game.h"
#include "game/FixtureLeagueTest.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/Headless.h"
#include "platform/Random.h"

namespace {

class GameSetup : public FixtureLeagueTest {
protected:
    GameSetup() : FixtureLeagueTest(false, 99) {}
    void ChangeTeam(int number, void (*change)(CTeamRecord&)) {
        CTeam team;
        team.ReadRecord(number);
        change(team.m_record);
        team.WriteRecord(number);
    }
};

TEST_F(GameSetup, WithoutTheDesignatedHitterThePitcherBatsNinth) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(game->m_pitcherSlot[side], 8);
        EXPECT_EQ(game->PlayerInSlot(game->Team(side), 8), game->m_sidePitcher[side]);
        EXPECT_EQ(game->m_sidePitcher[side]->m_status, STATUS_PLAYING);
    }
}

TEST_F(GameSetup, ANextStarterOfZeroTakesTheFirstTurnOfTheRotation) {
    ChangeTeam(1, [](CTeamRecord& r) { r.m_nextStarter = 0; });
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    EXPECT_EQ(game->m_sidePitcher[0]->m_playerId, game->m_awayTeam->m_record.m_staff[0]);
}

TEST_F(GameSetup, AClubTooSmallForALineupIsNotPlayedAndKeepsItsPlayers) {
    ChangeTeam(1, [](CTeamRecord& r) {
        for (int slot = 255; slot < 275; ++slot) r.m_rosterSlots[slot] = 0;
    });
    const CPlayerRecord before = g_players.GetItem<CPlayer>(0)->Record();
    CGame* game = new CGame(2, 1, 1, 0, 1);
    EXPECT_FALSE(game->m_setupComplete);
    delete game;
    EXPECT_EQ(std::memcmp(&g_players.GetItem<CPlayer>(0)->Record(), &before, sizeof before), 0);
}

TEST_F(GameSetup, AnEmptyRosterIsRefused) {
    ChangeTeam(2, [](CTeamRecord& r) {
        for (int slot = 250; slot < 300; ++slot) r.m_rosterSlots[slot] = 0;
    });
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    EXPECT_FALSE(game->m_setupComplete);
}

TEST_F(GameSetup, TheAllStarGamePlaysTheTwoAllStarClubs) {
    g_league->m_teamCount = 0;  // the fixture's clubs 1 and 2 stand for the two all-star teams
    auto game = std::make_unique<CGame>(7, 8, 1, 0, ALL_STAR_GAME_NUMBER);
    ASSERT_TRUE(game->m_setupComplete);
    EXPECT_TRUE(game->m_exhibition);
    const int home = game->m_homeTeam->m_record.m_teamNumber;
    const int away = game->m_awayTeam->m_record.m_teamNumber;
    EXPECT_TRUE((home == 1 && away == 2) || (home == 2 && away == 1));
}

}  // namespace
