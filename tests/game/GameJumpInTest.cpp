#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Helpers.h"
#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

class GameJumpIn : public FixtureLeagueTest {};

CPlayer* PlayerWithId(int id) { return g_players.GetItem<CPlayer>(id - 1); }

int HitsOnDisk(int id) {
    CPlayer player;
    player.ReadRecord(id);
    return player.m_batSeason.m_hits;
}

// A quickly simulated league game hands itself to the user once, for a batter one hit short of
// 3000; left afterwards, it puts its two clubs back as they were before the first pitch, in
// memory and in players.dat, and leaves everyone else as the day so far made him.
TEST_F(GameJumpIn, AGameLeftAfterAJumpInPutsOnlyItsClubsBack) {
    g_league->m_simOptions[SIMOPT_JUMP_3000TH_HIT] = 1;
    CPlayer* leadoff = PlayerWithId(1);
    leadoff->m_batSeason.m_hits = 2999;
    CPlayer* bystander = new CPlayer;
    bystander->m_playerId = int16_t(g_players.GetSize() + 1);
    bystander->m_batSeason.m_hits = 42;
    g_players.Add(bystander);
    const std::vector<unsigned char> teamsBefore = Bytes(LeagueFilePath("Teams.dat"));

    CGame* game = new CGame(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    game->m_batter = leadoff;
    game->CheckJumpIntoGame();
    EXPECT_TRUE(game->m_jumpedIn);
    EXPECT_TRUE(game->m_simUntil);
    EXPECT_EQ(game->m_simUntilInning, 1);
    // The day so far is on disk before the user takes over.
    EXPECT_EQ(HitsOnDisk(bystander->m_playerId), 42);

    // Once a game: a second chance is not announced and writes nothing.
    game->m_simUntil = 0;
    bystander->m_batSeason.m_hits = 43;
    game->CheckJumpIntoGame();
    EXPECT_FALSE(game->m_simUntil);
    EXPECT_EQ(HitsOnDisk(bystander->m_playerId), 42);

    // The user takes over, sees the 3000th hit and leaves the game.
    leadoff->m_batSeason.m_hits = 3000;
    leadoff->m_batGame.m_hits = 1;
    delete game;

    EXPECT_EQ(leadoff->m_batSeason.m_hits, 2999);
    EXPECT_EQ(leadoff->m_batGame.m_hits, 0);
    EXPECT_EQ(HitsOnDisk(1), 2999);
    EXPECT_EQ(bystander->m_batSeason.m_hits, 43);
    EXPECT_EQ(Bytes(LeagueFilePath("Teams.dat")), teamsBefore);
}

}  // namespace
