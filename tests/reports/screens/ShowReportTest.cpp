/*
 * Checks both outcomes of ShowReport in a headless window: a written report opens and closes on
 * Escape, and a failed one gives the same picture as ShowInfoBox called directly. Keys are queued
 * before each call, so the dialog finds its answer waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Headless.h"
#include "platform/Paths.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "ui/Dialogs.h"
#include "ui/Input.h"
#include "ui/ShellFolder.h"

namespace {

using ReportViewing = ShellFolder;

std::vector<uint32_t> Picture() {
    const CSurface& surface = Headless::LastPresented();
    return std::vector<uint32_t>(surface.Pixels(), surface.Pixels() + 800 * 600);
}

TEST_F(ReportViewing, AWrittenReportOpensInTheViewer) {
    ASSERT_TRUE(MakeFolder(LeagueFilePath("news")));
    ASSERT_TRUE(WriteStandingsReport());
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_TRUE(ShowReport(true, "League Standings"));
    EXPECT_EQ(g_command, 0);
}

// Without the news folder the writer fails, and the user is told so instead of being shown
// whatever an older report left.
TEST_F(ReportViewing, AReportThatCouldNotBeWrittenGivesTheInformationBox) {
    ASSERT_FALSE(WriteStandingsReport());
    Headless::QueueKey(VK_RETURN);
    ASSERT_EQ(ShowInfoBox("Could not write the report :", ReportFilePath()), 1);
    const std::vector<uint32_t> box = Picture();

    Headless::Reset();
    Headless::QueueKey(VK_RETURN);
    EXPECT_FALSE(ShowReport(false, "League Standings"));
    // The reference box came from the same text and path, so equal pixels show that ShowReport
    // raised that box; the empty queue shows that it took the Return.
    EXPECT_EQ(Picture(), box);
    EXPECT_EQ(Headless::PendingEvents(), 0);
}

}  // namespace
