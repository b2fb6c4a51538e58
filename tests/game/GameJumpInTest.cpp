#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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

// The jump-in options are the first seven of the league's options: the ones after them never stop
// a quick game, and the last of the seven does, whatever the others hold.
TEST_F(GameJumpIn, OnlyTheJumpInOptionsStopAQuickGame) {
    struct CCase {
        const char* m_name;
        std::vector<int> m_optionsOn;
        bool m_jumps;
    };
    const CCase kCases[] = {
        {"every option past the jump-ins", {SIMOPT_DELAY_BETWEEN_GAMES, SIMOPT_NOTICE_INJURIES,
                                            SIMOPT_NOTICE_TRADE_OFFERS, SIMOPT_GAME_LOGS}, false},
        {"the 500th home run alone", {SIMOPT_JUMP_500TH_HOMER}, true},
        {"the 500th home run with the delay after it", {SIMOPT_JUMP_500TH_HOMER, SIMOPT_DELAY_BETWEEN_GAMES}, true},
        {"the 3000th hit alone", {SIMOPT_JUMP_3000TH_HIT}, true},
    };
    // One hit short of 3000 and one home run short of 500 over his career.
    CPlayer* leadoff = PlayerWithId(1);
    leadoff->m_batSeason.m_hits = 2999;
    for (CBattingHistoryRow& row : leadoff->m_batHistory) row.m_hits = row.m_homeRuns = 0;
    leadoff->m_batSeason.m_homeRuns = 199;
    leadoff->m_batHistory[0].m_homeRuns = 150;
    leadoff->m_batHistory[1].m_homeRuns = 150;
    ASSERT_EQ(leadoff->CareerHomeRuns(), 499);
    ASSERT_EQ(leadoff->CareerHits(), 2999);
    for (const CCase& test : kCases) {
        std::fill(std::begin(g_league->m_simOptions), std::end(g_league->m_simOptions), uint8_t{0});
        for (const int option : test.m_optionsOn) g_league->m_simOptions[option] = 1;
        CGame game(2, 1, 1, 0, 1);
        ASSERT_TRUE(game.m_setupComplete) << test.m_name;
        game.m_batter = leadoff;
        game.CheckJumpIntoGame();
        EXPECT_EQ(bool(game.m_jumpedIn), test.m_jumps) << test.m_name;
    }
}

}  // namespace
