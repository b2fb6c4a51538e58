#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/UserDialogs.h"
#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/League.h"
#include "platform/Paths.h"

// The end of an internet league's game asks whether to export its results through the dialogs
// the caller put in: the window's boxes in the game, a test's own answers here, and no export at
// all without any (a benchmark, a quick run of the rules alone).
namespace {

class CAnsweringDialogs : public CUserDialogs {
public:
    explicit CAnsweringDialogs(bool yes) : m_yes(yes) {}
    bool AskYesNo(const char* line1, const char* line2) override {
        m_asked.push_back(std::string(line1) + " / " + line2);
        return m_yes;
    }
    void ShowInfoBox(const char* line1, const char* line2) override { m_told.push_back(std::string(line1) + " " + line2); }

    bool m_yes;
    std::vector<std::string> m_asked;
    std::vector<std::string> m_told;
};

class GameEndQuestion : public FixtureLeagueTest {
protected:
    GameEndQuestion() : FixtureLeagueTest(false, 4242) {}
    void SetUp() override {
        FixtureLeagueTest::SetUp();
        m_before = &UserDialogs();
    }
    void TearDown() override {
        SetUserDialogs(m_before);
        FixtureLeagueTest::TearDown();
    }
    CUserDialogs* m_before = nullptr;
};

TEST_F(GameEndQuestion, AnInternetLeagueGameExportsItsResultsOnlyWhenTheUserSaysYes) {
    const struct {
        const char* dialogs;
        bool yes;
        bool exported;
    } cases[] = {{"answering yes", true, true}, {"answering no", false, false}, {"none", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialogs);
        CAnsweringDialogs answering(c.yes);
        SetUserDialogs(std::string(c.dialogs) == "none" ? nullptr : &answering);
        g_league->m_internetLeague = 1;
        auto game = std::make_unique<CGame>(2, 1, 1, 0, 17);
        ASSERT_TRUE(game->m_setupComplete);
        const CString path = game->GameExchangeFilePath();
        std::filesystem::remove(ResolvePath(path));
        game->Play();
        game.reset();  // the game's end
        EXPECT_EQ(!Bytes(path).empty(), c.exported);
        if (std::string(c.dialogs) == "none") continue;
        ASSERT_EQ(answering.m_asked.size(), 1u);
        EXPECT_EQ(answering.m_asked[0], "Export the results to a file ? / (For internet league)");
        EXPECT_EQ(answering.m_told.size(), c.exported ? 1u : 0u);
    }
}

}  // namespace
