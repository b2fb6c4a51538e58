// Many whole games watched in the headless window, the computer managing both clubs: every game
// runs to its end, every kind of event the simulator raises is told in the panel, and every
// record remarked on after a hit leaves the new-record flag cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/screens/EventTally.h"
#include "pbp/screens/HeadlessGameWindow.h"
#include "platform/Headless.h"
#include "ui/Input.h"

namespace {

constexpr int kGamesPerSeed = 60;

// Each seed is its own league: its own run of games from the same clubs.
struct CGameRun {
    const char* m_name;
    unsigned m_seed;
};
constexpr CGameRun kRuns[] = {{"Seed2212", 2212}, {"Seed4711", 4711}, {"Seed31337", 31337}, {"Seed90210", 90210}};

class EveryEventTold : public FixtureLeagueTest, public ::testing::WithParamInterface<CGameRun> {
protected:
    EveryEventTold() : FixtureLeagueTest(false, GetParam().m_seed) {}
    static void SetUpTestSuite() { OpenHeadlessGameWindow(); }
    void SetUp() override {
        Headless::Reset();
        FixtureLeagueTest::SetUp();
    }
};

TEST_P(EveryEventTold, InSeededWatchedGamesPlayedToTheirEnd) {
    g_league->m_subLeagues[0].m_option = 1;  // injuries on
    ReadProgramInjuryTable();
    CEventTally tally;
    for (int n = 1; n <= kGamesPerSeed; ++n) {
        SCOPED_TRACE(n);
        Headless::Reset();
        Headless::PaintPixels(false);  // nothing here looks at the pictures
        g_command = CMD_QUIT;            // every wait for a key returns at once
        auto game = std::make_unique<CGame>(1 + n % 2, 2 - n % 2, 0, 0, 1000 + n);
        ASSERT_TRUE(game->m_setupComplete);
        game->Play();
        EXPECT_TRUE(game->m_gameOver);
        EXPECT_FALSE(game->m_quickSim) << "watched to the end";
    }
    EXPECT_GT(tally.Events(), 100 * kGamesPerSeed);

    EXPECT_EQ(CEventTally::Text(tally.Untold()), "") << "raised and never told";
    EXPECT_GT(tally.RecordRemarks(), 0) << "some hit set a record";
    EXPECT_EQ(tally.FlagsLeftSet(), 0) << "a record remark left the new-record flag set";
}

INSTANTIATE_TEST_SUITE_P(Runs, EveryEventTold, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<CGameRun>& info) { return std::string(info.param.m_name); });

}  // namespace
