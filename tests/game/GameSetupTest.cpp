#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <memory>

#include "game/Game.h"
#include "game/FixtureLeagueTest.h"
#include "model/League.h"
#include "model/Team.h"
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

TEST_F(GameSetup, ANextStarterOfZeroMovesOnToTheSecondStarterAfterTheGame) {
    ChangeTeam(1, [](CTeamRecord& r) { r.m_nextStarter = 0; });
    CGame* game = new CGame(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    game->Play();
    delete game;
    CTeam away;
    away.ReadRecord(1);
    EXPECT_EQ(away.m_record.m_nextStarter, 2);
}

TEST_F(GameSetup, ADepthChartNamingAPlayerOffTheRosterLeavesTheRegularInHisSlot) {
    // Bench player 10 left the active roster but still tops the depth chart at catcher.
    ChangeTeam(1, [](CTeamRecord& r) {
        r.m_rosterSlots[259] = 0;
        for (auto& chart : r.m_depthCharts) chart[POS_C][2] = CDepthChartEntry{10, 100, 0};
    });
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    EXPECT_EQ(game->m_awayTeam->m_battingOrder[0].m_playerId, 1);
    for (int slot = 0; slot < 9; ++slot) {
        EXPECT_NE(game->PlayerInSlot(game->m_awayTeam, slot), nullptr) << slot;
    }
}

TEST_F(GameSetup, EveryoneCountsAsRatedAtDesignatedHitter) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    // The away bench (9 to 13) has no catching rating but for player 10; player 12 is the best.
    for (int id = 9; id <= 13; ++id) g_players.GetItem<CPlayer>(id - 1)->m_passedBalls = id == 10 ? 5 : 0;
    g_players.GetItem<CPlayer>(11)->m_value = 30000;
    game->m_currentTeam = game->m_awayTeam;
    EXPECT_EQ(game->PickPlayerForPosition(POS_DH), 12);
}

TEST_F(GameSetup, TheLastResortForAPositionIsTheFirstPlayerLeftInRosterOrder) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    // The catcher leaves the order and nobody outside it is available or day-to-day.
    CTeam* away = game->m_awayTeam;
    away->m_battingOrder[0] = CLineupEntry{};
    for (int i = 0; i < away->m_players.GetSize(); ++i) {
        CPlayer* player = away->m_players.GetItem<CPlayer>(i);
        if (!IsInBattingOrder(player->m_playerId, away)) player->m_status = STATUS_REMOVED;
    }
    g_players.GetItem<CPlayer>(24)->m_value = 30000;
    g_sortDescending = 1;
    game->m_currentTeam = away;
    EXPECT_EQ(game->PickPlayerForPosition(POS_C), 1);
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

// A slot of a user's saved lineup that he emptied keeps its position: in a simulated game the
// computer fills it with a player at that position, as it fills an injured player's, instead of
// leaving the club unable to play.
TEST_F(GameSetup, AnEmptiedSlotOfAUsersLineupIsFilledAtItsPositionInASimulatedGame) {
    ChangeTeam(1, [](CTeamRecord& r) {
        r.m_humanControlled = 1;
        for (auto& lineup : r.m_lineups) lineup[3].m_playerId = 0;
    });
    CTeam stored;
    stored.ReadRecord(1);
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    std::vector<int> positions;
    for (const CLineupEntry& entry : game->m_awayTeam->m_battingOrder) {
        EXPECT_NE(entry.m_playerId, 0);
        positions.push_back(entry.m_position);
    }
    const int emptied = stored.m_record.m_lineups[0][3].m_position;
    ASSERT_NE(emptied, 0);
    EXPECT_EQ(std::count(positions.begin(), positions.end(), emptied), 1) << "position " << emptied;
    game->Play();
    EXPECT_TRUE(game->m_gameOver);
}

TEST_F(GameSetup, TheStartingPitcherNeverAlsoFieldsOnAThinnedRoster) {
    // The away club (ids 1..25) has no healthy position player and four relievers hurt: the
    // day's starter (id 14, the best of them all) and seven other pitchers are all it has left
    // for nine places, so the last place goes to whoever is not in the order yet.
    for (int id = 1; id <= 13; ++id) g_players.GetItem<CPlayer>(id - 1)->m_status = STATUS_INJURED;
    for (int id = 22; id <= 25; ++id) g_players.GetItem<CPlayer>(id - 1)->m_status = STATUS_INJURED;
    g_players.GetItem<CPlayer>(13)->m_value = 30000;
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    const CPlayer* starter = game->m_sidePitcher[0];
    ASSERT_NE(starter, nullptr);
    std::vector<int> ids;
    for (const CLineupEntry& entry : game->m_awayTeam->m_battingOrder) {
        EXPECT_NE(entry.m_playerId, 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), entry.m_playerId), 0) << "player " << entry.m_playerId << " twice";
        ids.push_back(entry.m_playerId);
        if (entry.m_playerId == starter->m_playerId) {
            EXPECT_EQ(entry.m_position, POS_P);
        }
    }
    EXPECT_EQ(std::count(ids.begin(), ids.end(), starter->m_playerId), 1);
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

namespace {

// The lineup editor takes a position from the player who held it when another takes it, so a
// saved order may hold a player without a position and leave a position uncovered. The computer
// gives him the uncovered position where he bats, with the pitcher batting in the last slot
// without one, instead of refusing the game as one of a club too small for a lineup.
TEST_F(GameSetup, APlayerLeftWithoutAPositionTakesTheOneNobodyCovers) {
    // Both clubs' full orders lose the position of slot 1 (first base), the designated hitter on
    // or off.
    const struct {
        const char* m_name;
        void (*m_club)(CTeamRecord&);
        int m_pitcherSlot;
    } kCases[] = {
        {"without the designated hitter, a bench player in the pitcher's slot",
         [](CTeamRecord& r) {
             r.m_useDh = 0;
             for (auto& lineup : r.m_lineups) {
                 lineup[1].m_position = 0;
                 lineup[8] = CLineupEntry{uint16_t(lineup[0].m_playerId + 9), 0, 0};
             }
         },
         8},
        {"with the designated hitter",
         [](CTeamRecord& r) {
             r.m_useDh = 1;
             for (auto& lineup : r.m_lineups) lineup[1].m_position = 0;
         },
         100},
    };
    for (const auto& c : kCases) {
        for (int number = 1; number <= 2; ++number) ChangeTeam(number, c.m_club);
        auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
        ASSERT_TRUE(game->m_setupComplete) << c.m_name;
        for (int side = 0; side < 2; ++side) {
            CTeam* team = game->Team(side);
            EXPECT_EQ(team->m_battingOrder[1].m_position, POS_1B) << c.m_name;
            EXPECT_EQ(team->m_fielders[POS_1B - 1], game->PlayerInSlot(team, 1)) << c.m_name;
            EXPECT_EQ(game->m_pitcherSlot[side], c.m_pitcherSlot) << c.m_name;
        }
    }
}

}  // namespace
