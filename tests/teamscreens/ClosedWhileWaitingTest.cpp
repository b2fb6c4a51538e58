#include <functional>
#include <memory>
#include <utility>

#include "TeamScreenFixture.h"
#include "gamescreens/GameRosterScreen.h"
#include "model/League.h"
#include "teamscreens/DepthChartScreen.h"
#include "teamscreens/FreeAgentPoolScreen.h"
#include "teamscreens/LineupScreen.h"

namespace {

class ClosedWhileWaiting : public TeamScreenTest {
public:
    template <class TEditor>
    std::function<void()> Editor() {
        m_team->BuildOrganisationList();
        return Runner<TEditor>(m_team.get());
    }
    std::function<void()> Pool() {
        AddFreeAgent();
        return Runner<CFreeAgentPoolScreen>(m_team.get());
    }
    // The in-game roster of the away club while the game is set up.
    std::function<void()> GameRoster() {
        SetClub(1, true);
        SetClub(2, true);
        for (int screen = 0; screen < 6; ++screen) Headless::QueueKey(VK_ESCAPE);   // the set-up's screens
        MakeWatchedGame();
        Headless::Reset();
        m_game->m_setupPhase = 1;
        auto screen = std::make_shared<CGameRosterScreen>(m_game.get(), m_game->Team(0), 0, 0);
        screen->Draw();
        return [screen] { screen->Run(); };
    }

private:
    // The screen made, and how to run it with its own loop and closing steps.
    template <class TScreen, class... Args>
    static std::function<void()> Runner(Args&&... args) {
        auto screen = std::make_shared<TScreen>(std::forward<Args>(args)...);
        return [screen] { screen->Run(); };
    }
    // A free agent, so that the pool's list has a row to wait on.
    static void AddFreeAgent() {
        CPlayer* p = game_fixture::MakePlayer(g_players.GetSize() + 1, 3, 5);
        p->m_unsigned = 1;
        p->m_experienceYears = 4;
        g_players.Add(p);
        p->WriteRecord(p->m_playerId);
    }
};

struct WaitCase {
    const char* name;
    std::function<std::function<void()>(ClosedWhileWaiting&)> open;
    int x, y;                  // the button that starts the wait
    const char* hint;          // drawn when the wait begins
    std::function<void()> closing;   // what the screen asks as it closes, answered
};

// A close request while a screen waits for a player, a row or a click ends that screen, as a
// close in its own loop does: the screen returns on the request, not on the script running dry.
TEST_F(ClosedWhileWaiting, TheWaitingScreenEnds) {
    const auto none = [] {};
    const auto no = [] { No(); };   // "Save changes ?" after a marked change
    const WaitCase cases[] = {
        {"lineup player", [](ClosedWhileWaiting& t) { return t.Editor<CLineupScreen>(); }, 70, 585, "Select a player from the list.", none},
        {"lineup spot", [](ClosedWhileWaiting& t) { return t.Editor<CLineupScreen>(); }, 210, 585, "Choose a spot to clear.", no},
        {"depth chart overview", [](ClosedWhileWaiting& t) { return t.Editor<CDepthChartScreen>(); }, 525, 585, "(Click Mouse To Get Back)", none},
        {"free-agent pool", [](ClosedWhileWaiting& t) { return t.Pool(); }, 50, 585, "Select a player from the list.", none},
        {"game roster spot", [](ClosedWhileWaiting& t) { return t.GameRoster(); }, 240, 585,
         "Choose a spot to clear.", none},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Headless::Reset();
        const std::function<void()> run = c.open(*this);
        DrawnTexts().clear();
        ClickAt(c.x, c.y);
        Headless::QueueClose();
        c.closing();
        run();
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_EQ(g_command, 0);
        EXPECT_GE(TimesDrawn(c.hint), 1);
    }
}

}  // namespace
