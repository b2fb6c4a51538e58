// What the engine shows and asks goes through the game's view: a game no one watches asks
// nothing of it, and a watched game without the screens (a test or a benchmark of the rules
// alone) is managed by the computer on both sides and played to its end without a wait.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "gamescreens/GameScreenView.h"
#include "model/Team.h"
#include "platform/Headless.h"

namespace {

// The quiet view, counting what it is asked.
class CCountingView : public CGameView {
public:
    static std::map<std::string, int>& Calls() {
        static std::map<std::string, int> calls;
        return calls;
    }
    static std::unique_ptr<CGameView> Make(CGame&) { return std::make_unique<CCountingView>(); }

    void DrawScreen() override { ++Calls()["DrawScreen"]; }
    void DrawLineScore() override { ++Calls()["DrawLineScore"]; }
    int RunScreen() override { return ++Calls()["RunScreen"], CGameView::RunScreen(); }
    void LoadBackground(const CString&) override { ++Calls()["LoadBackground"]; }
    void ShowParkAfterGame() override { ++Calls()["ShowParkAfterGame"]; }
    void ChooseManagers(CGame& game) override {
        ++Calls()["ChooseManagers"];
        CGameView::ChooseManagers(game);
    }
    void ShowPregame() override { ++Calls()["ShowPregame"]; }
    void RunRoster(CTeam*, int, int) override { ++Calls()["RunRoster"]; }
    void ShowBoxScore(int) override { ++Calls()["ShowBoxScore"]; }
    void SetPbpColor(int) override { ++Calls()["SetPbpColor"]; }
    void ClearPbpPanel() override { ++Calls()["ClearPbpPanel"]; }
    void ShowPbpLine(const CString&) override { ++Calls()["ShowPbpLine"]; }
    void ShowContinuePrompt() override { ++Calls()["ShowContinuePrompt"]; }
    void WaitForKeyOrClick() override { ++Calls()["WaitForKeyOrClick"]; }
    bool AnswerYesByKey() override { return ++Calls()["AnswerYesByKey"], CGameView::AnswerYesByKey(); }
};

class GameView : public FixtureLeagueTest {
protected:
    GameView() : FixtureLeagueTest(false, 97531) {}
    void SetUp() override {
        Headless::Reset();
        FixtureLeagueTest::SetUp();
        SetGameViewMaker(&CCountingView::Make);
        CCountingView::Calls().clear();
        // Both clubs are the user's: a watched game would ask him every call.
        for (int number = 1; number <= 2; ++number) {
            CTeam team;
            team.ReadRecord(number);
            team.m_record.m_humanControlled = 1;
            team.WriteRecord(number);
        }
    }
    // The screens every other test of this program shows its games in (WindowDialogs.cpp).
    void TearDown() override {
        UseGameScreens();
        FixtureLeagueTest::TearDown();
    }
};

TEST_F(GameView, AGameNoOneWatchesAsksNothingOfItsView) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 11);
    ASSERT_TRUE(game->m_setupComplete);
    game->Play();
    EXPECT_TRUE(game->m_gameOver);
    game.reset();
    EXPECT_TRUE(CCountingView::Calls().empty());
}

TEST_F(GameView, AWatchedGameWithoutTheScreensIsManagedByTheComputerToItsEnd) {
    auto game = std::make_unique<CGame>(2, 1, 0, 0, 12);
    ASSERT_TRUE(game->m_setupComplete);
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(game->m_humanOffense[side] || game->m_humanDefense[side] || game->m_humanSubstitutions[side] ||
                     game->m_humanBaseRunning[side])
            << "side " << side;
    }
    game->Play();
    EXPECT_TRUE(game->m_gameOver);
    EXPECT_FALSE(game->m_quickSim) << "watched to the end";
    game.reset();
    std::map<std::string, int>& calls = CCountingView::Calls();
    EXPECT_EQ(calls["ChooseManagers"], 1);
    EXPECT_EQ(calls["ShowPregame"], 1);
    EXPECT_EQ(calls["LoadBackground"], 1) << "the park's picture";
    EXPECT_EQ(calls["RunRoster"], 0);
    EXPECT_EQ(calls["AnswerYesByKey"], 0);
    EXPECT_GT(calls["ShowPbpLine"], 50) << "every event is told";
    EXPECT_GT(calls["WaitForKeyOrClick"], 50) << "after every turn";
    EXPECT_GT(calls["RunScreen"], 50) << "the situation at every turn";
    EXPECT_EQ(calls["ShowBoxScore"], 1);
    EXPECT_EQ(calls["ShowParkAfterGame"], 1);

    // The same game without a view of its own: the quiet one.
    SetGameViewMaker(nullptr);
    Srand(m_seed);
    game = std::make_unique<CGame>(2, 1, 0, 0, 13);
    ASSERT_TRUE(game->m_setupComplete);
    game->Play();
    EXPECT_TRUE(game->m_gameOver);
}

}  // namespace
