// Whole games watched in the headless window with the game log on: the computer manages both
// clubs, the manager screen shows every turn, every event is told in the panel and every screen
// and prompt is answered by the empty script.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/screens/HeadlessGameWindow.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

class WatchedGames : public FixtureLeagueTest {
protected:
    WatchedGames() : FixtureLeagueTest(false, 1357) {}
    static void SetUpTestSuite() {
        OpenHeadlessGameWindow();
    }
    void SetUp() override {
        Headless::Reset();
        FixtureLeagueTest::SetUp();
    }
};

// Strikeouts, walks and hit batsmen of both clubs in the game.
int StrikeoutsAndWalks(const CGame& g) {
    int count = 0;
    for (int side = 0; side < 2; ++side) {
        const CTeam* team = g.Team(side);
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            const CBattingLine& line = team->m_players.GetItem<CPlayer>(i)->m_batGame;
            count += line.m_strikeouts + line.m_walks + line.m_hitByPitch;
        }
    }
    return count;
}

std::string ReadText(const CString& path) {
    std::ifstream in(std::string(ResolvePath(path)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(WatchedGames, RunToTheirEndTellingEveryEvent) {
    g_league->m_simOptions[SIMOPT_GAME_LOGS] = 1;
    g_league->m_subLeagues[0].m_option = 1;  // injuries on, and players prone to them
    ReadProgramInjuryTable();
    for (int i = 0; i < g_players.GetSize(); ++i) g_players.GetItem<CPlayer>(i)->m_injuryRating = 5;
    std::string logs;
    int played = 0;
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        Headless::Reset();
        Headless::PaintPixels(false);  // it reads the pauses and the logs, no picture
        g_command = CMD_QUIT;          // every wait for a key returns at once
        auto game = std::make_unique<CGame>(1 + n % 2, 2 - n % 2, 0, 0, 300 + n);
        if (!game->m_setupComplete) break;  // the clubs ran out of healthy players
        CGame& g = *game;
        g.Play();
        EXPECT_TRUE(g.m_gameOver);
        EXPECT_FALSE(g.m_quickSim) << "watched to the end";
        EXPECT_GE(Headless::Delays().size(), size_t(2 * StrikeoutsAndWalks(g) + 34))
            << "every strikeout, walk and half-inning is told, line by line";
        game.reset();
        ++played;
        logs += ReadText(LeagueFilePath(("box\\log" + std::to_string(300 + n) + ".txt").c_str()));
    }
    EXPECT_GT(played, 10) << "the clubs kept enough healthy players for ten games";
    // The events this commentary tells, as the logs show they were raised.
    for (const char* mark : {"Strikes out", "Base on balls.", "Hit by pitch.", "New pitcher : ", "5  PH ", "was injured.",
                             "Inning over", "Game over."})
        EXPECT_NE(logs.find(mark), std::string::npos) << mark;
}

}  // namespace
