// What the engine shows and asks goes through the game's view: a game no one watches asks
// nothing of it, and a watched game without the screens (a test or a benchmark of the rules
// alone) is managed by the computer on both sides and played to its end without a wait.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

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

// The user manages the away club's substitutions; at the set-up's roster screen he finds his
// saved lineup as he left it, and fills the slot he emptied with a bench player.
class CUserAwayView : public CGameView {
public:
    static std::vector<CLineupEntry>& OrderShown() {
        static std::vector<CLineupEntry> order;
        return order;
    }
    static std::unique_ptr<CGameView> Make(CGame&) { return std::make_unique<CUserAwayView>(); }

    void ChooseManagers(CGame& game) override {
        CGameView::ChooseManagers(game);
        game.m_humanSubstitutions[0] = 1;
    }
    void RunRoster(CTeam* team, int side, int pitcherList) override {
        if (side != 0 || pitcherList || !OrderShown().empty()) return;
        OrderShown().assign(std::begin(team->m_battingOrder), std::end(team->m_battingOrder));
        for (CLineupEntry& entry : team->m_battingOrder) {
            if (entry.m_playerId != 0) continue;
            for (int i = 0; i < team->m_players.GetSize() && entry.m_playerId == 0; ++i) {
                const CPlayer* bench = team->m_players.GetItem<CPlayer>(i);
                if (!bench->m_isPitcher && !IsInBattingOrder(bench->m_playerId, team)) entry.m_playerId = bench->m_playerId;
            }
        }
    }
};

// A slot the user emptied in his club's saved lineup keeps its position (the roster screen asks
// him to fill it): only the computer's fill of a lineup clears such a slot.
TEST_F(GameView, AUsersEmptiedSlotKeepsItsPositionOnHisRosterScreen) {
    CTeam stored;
    stored.ReadRecord(1);
    for (auto& lineup : stored.m_record.m_lineups) lineup[3].m_playerId = 0;
    stored.WriteRecord(1);
    const int emptiedPosition = stored.m_record.m_lineups[0][3].m_position;
    ASSERT_NE(emptiedPosition, 0);

    SetGameViewMaker(&CUserAwayView::Make);
    CUserAwayView::OrderShown().clear();
    auto game = std::make_unique<CGame>(2, 1, 0, 0, 14);
    ASSERT_TRUE(game->m_setupComplete);
    ASSERT_EQ(game->m_awayTeam->m_record.m_teamNumber, 1);
    const std::vector<CLineupEntry>& shown = CUserAwayView::OrderShown();
    ASSERT_EQ(shown.size(), 9u) << "the user's roster screen opens before the first pitch";
    EXPECT_EQ(shown[3].m_playerId, 0);
    EXPECT_EQ(shown[3].m_position, emptiedPosition);
    game->Play();
    EXPECT_TRUE(game->m_gameOver);
}

}  // namespace
