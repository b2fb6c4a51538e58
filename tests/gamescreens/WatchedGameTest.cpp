// Watched games played through their screens with scripted input, to their end.
#include "gamescreens/GameScreenFixture.h"
#include "ui/Input.h"

namespace {

using WatchedGame = GameScreenTest;

// Runs and hits of the line score add up to the game's totals.
::testing::AssertionResult LineScoreAddsUp(const CGame& game) {
    for (int side = 0; side < 2; ++side) {
        int runs = 0;
        int hits = 0;
        for (int row = 0; row < GAME_INNINGS; ++row) {
            runs += game.m_inningRuns[row][side];
            hits += game.m_inningHits[row][side];
        }
        if (runs != game.m_teamTotals[side].m_runs || hits != game.m_teamTotals[side].m_hits)
            return ::testing::AssertionFailure() << "side " << side << ": " << runs << " runs, " << hits << " hits";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(WatchedGame, UserCallsAPlateAppearanceThenSimulatesToTheEnd) {
    SetClub(1, true);
    SetClub(2, true);
    Headless::QueueKey(VK_ESCAPE);   // GAME OPTIONS
    for (int screen = 0; screen < 4; ++screen)
        Headless::QueueKey(VK_ESCAPE);   // the starters and the lineups as they are, home side first
    Headless::QueueKey(VK_ESCAPE);   // PREGAME SHOW
    Headless::QueueKey(VK_RETURN);   // "Pitch"
    Headless::QueueKey(VK_RETURN);   // "Normal"
    Headless::QueueKey(VK_RETURN);   // "Swing Away"
    Headless::QueueKey(' ');         // the prompt after the play
    ClickAt(760, 62);                // "Simulate" at the next call
    Headless::QueueKey(VK_LEFT);     // "End"
    Headless::QueueKey(VK_RETURN);
    CGame& game = MakeWatchedGame();
    ASSERT_TRUE(game.m_setupComplete);
    game.Play();
    EXPECT_TRUE(game.m_gameOver);
    EXPECT_FALSE(game.m_quit);
    EXPECT_NE(game.m_teamTotals[0].m_runs, game.m_teamTotals[1].m_runs);
    EXPECT_TRUE(LineScoreAddsUp(game));
    EXPECT_EQ(game.m_halfInningsBegun >= 9, true);
    EXPECT_FALSE(Headless::RanDry());
    Headless::QueueKey(VK_ESCAPE);   // the box score the end of the game shows
    m_game.reset();
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(WatchedGame, QuitEndsTheGameWithoutAnEnd) {
    SetClub(2, true);
    for (int screen = 0; screen < 4; ++screen) Headless::QueueKey(VK_ESCAPE);   // options, starter, lineup, show
    ClickAt(760, 37);                // "Quit"
    Headless::QueueKey(VK_RETURN);   // "Yes"
    CGame& game = MakeWatchedGame();
    game.Play();
    EXPECT_TRUE(game.m_quit);
    EXPECT_FALSE(game.m_gameOver);
    m_game.reset();
    EXPECT_FALSE(Headless::RanDry());
}

}  // namespace
