/*
 * Tests the depth chart editor by queueing a whole script of clicks, keys and answers and then
 * running the screen until it closes. What was saved is read back from the team's record on disk,
 * while the drawn texts show which questions and headings appeared. A script has to end with
 * Leave, followed by Yes when something was changed and should be saved.
 */
#include "teamscreens/DepthChartScreen.h"

#include "teamscreens/TeamScreenFixture.h"

namespace {

constexpr int kBottomY = 585, kInsertX = 75, kRemoveX = 225, kOverviewX = 525;

class DepthChartEditor : public TeamScreenTest {
protected:
    CDepthChartScreen& Open() {
        m_team->BuildOrganisationList();
        m_screen = std::make_unique<CDepthChartScreen>(m_team.get());
        return *m_screen;
    }
    void Pick(int playerId) const { ClickListRow(*m_screen->m_list, playerId); }
    // Entries count from 1. The height is worked out when the click is queued, from the row the
    // screen shows at that moment, not when the click is handled.
    void Entry(int entry) const { ClickAt(700, m_screen->SpotTop(entry) + 10); }
    // Only queues the three clicks. An answer to the percentage question must be queued directly
    // after this call.
    void Insert(int playerId, int entry) const {
        ClickAt(kInsertX, kBottomY);
        Pick(playerId);
        Entry(entry);
    }
    // Loads club 1 into a new team, so unsaved edits do not show.
    static CDepthChartEntry Stored(int chart, int row, int entry) {
        CTeam stored;
        stored.ReadRecord(1);
        return stored.m_record.m_depthCharts[chart][row][entry - 1];
    }
    std::unique_ptr<CDepthChartScreen> m_screen;
};

TEST_F(DepthChartEditor, OnlyUtilityEntriesOfAFieldingRowAskThePercentageInItsRange) {
    m_team->m_record.m_depthCharts[0][2][0].m_startPct = 7;
    m_team->m_record.m_depthCharts[0][2][3].m_startPct = 25;
    CDepthChartScreen& screen = Open();
    EXPECT_TRUE(DrawnAt("Catcher vs. RHP", 615, 200));
    Insert(1, 1);                  // no question; the old value stays
    Insert(2, 3);
    Type("40");
    Insert(3, 4);
    Type("300");
    Yes();                         // "Invalid percentage !"
    // The 300 before it was refused without a second question: player 3 is placed, but entry 4
    // keeps its 25.
    Insert(4, 5);
    Headless::QueueKey(VK_ESCAPE);
    Leave();
    Yes();
    RunToTheEnd(screen);
    EXPECT_EQ(TimesDrawn("Enter starting percentage:"), 3 * 2);   // each with its shadow
    // Three questions and the one message about the 300 show the range, each drawn twice because
    // of the shadow.
    EXPECT_EQ(TimesDrawn("(0-100)"), (3 + 1) * 2);
    const int ids[] = {1, 0, 2, 3, 4};
    const int pcts[] = {7, 0, 40, 25, 0};
    for (int entry = 1; entry <= 5; ++entry) {
        EXPECT_EQ(Stored(0, 2, entry).m_playerId, ids[entry - 1]) << entry;
        EXPECT_EQ(Stored(0, 2, entry).m_startPct, pcts[entry - 1]) << entry;
    }
}

TEST_F(DepthChartEditor, PinchHitterRowHasFiveEntriesWithoutPercentages) {
    CDepthChartScreen& screen = Open();
    ClickAt(774, 418);   // "PH"
    Leave();
    // The screen must already be on the pinch hitters' row before Insert is called, since Insert
    // takes the entry's height from the current row. Nothing has changed yet, so leaving asks
    // nothing.
    RunToTheEnd(screen);
    Insert(5, 5);
    Leave();
    Yes();
    RunToTheEnd(screen);
    EXPECT_EQ(screen.m_position, 11);
    EXPECT_EQ(screen.SpotTop(5), 300);
    EXPECT_TRUE(DrawnAt("Pinch Hitter", 615, 200));
    EXPECT_EQ(TimesDrawn("Enter starting percentage:"), 0);
    EXPECT_EQ(Stored(0, 11, 5).m_playerId, 5);
}

TEST_F(DepthChartEditor, RemoveClearsPlayerAndValue) {
    m_team->m_record.m_depthCharts[2][7][2] = CDepthChartEntry{12, 30, 0};
    CDepthChartScreen& screen = Open();
    ClickAt(650, 187);   // "vs. LHP"
    ClickAt(622, 418);   // "LF"
    ClickAt(kRemoveX, kBottomY);
    // Queued while the screen still shows its opening row, so it relies on entry 3 having the same
    // height in the "LF" row.
    Entry(3);
    Leave();
    Yes();
    RunToTheEnd(screen);
    EXPECT_EQ(Stored(2, 7, 3).m_playerId, 0);
    EXPECT_EQ(Stored(2, 7, 3).m_startPct, 0);
}

TEST_F(DepthChartEditor, OverviewShowsTheDesignatedHitterOnlyOnItsCharts) {
    // Player 9 is set on all four charts, so his absence from charts 0 and 2 comes from the chart
    // and not from an empty entry.
    for (int chart = 0; chart < 4; ++chart) m_team->m_record.m_depthCharts[chart][10][0].m_playerId = 9;
    CDepthChartScreen& screen = Open();
    for (const int chart : {0, 1, 2, 3}) {
        screen.m_chart = chart;
        DrawnTexts().clear();
        ClickAt(kOverviewX, kBottomY);
        Headless::QueueKey(VK_ESCAPE);   // keys are ignored
        // This click ends the overview; only then does Leave reach the editor itself.
        ClickAt(400, 300);
        Leave();
        RunToTheEnd(screen);
        EXPECT_TRUE(DrawnAt("(Click Mouse To Get Back)", 670, 575));
        EXPECT_EQ(TimesDrawn("Designated Hitter :") > 0, chart % 2 == 1) << chart;
        EXPECT_EQ(DrawnAt("T. Player9 ", 680, 430), chart % 2 == 1) << chart;
    }
    // Looking at the overview does not count as a change, so closing never asks about saving.
    EXPECT_EQ(TimesAsked(), 0);
}

}  // namespace
