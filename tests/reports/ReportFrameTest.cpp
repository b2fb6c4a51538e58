#include <gtest/gtest.h>

#include <filesystem>

#include "core/StyledText.h"
#include "model/League.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"
#include "reports/ReportFixture.h"

namespace {

using ReportFrame = ReportFixture;

TEST(ReportTexts, GamesBehindDropsATrailingZeroAndShowsNoneAsDashes) {
    struct Case { double gamesBehind; const char* expected; } cases[] = {
        {0, "--"}, {0.5, ".5"}, {3, "3"}, {3.5, "3.5"}, {4.5, "4.5"}, {10, "10"}, {12.5, "12.5"},
    };
    for (const Case& c : cases) EXPECT_STREQ(GamesBehindText(c.gamesBehind), c.expected) << c.gamesBehind;
}

TEST(ReportTexts, MagicNumberMarksNoneAndClinched) {
    struct Case { int magic; const char* expected; } cases[] = {
        {1000, "-"}, {0, "*"}, {1, "1"}, {138, "138"}, {-3, "-3"}, {999, "999"},
    };
    for (const Case& c : cases) EXPECT_STREQ(MagicNumberText(c.magic), c.expected) << c.magic;
}

TEST(ReportTexts, RatesKeepTheSignOfANegativeValue) {
    struct Case { double value; int decimals; const char* expected; } cases[] = {
        {-0.43, 2, "-0.43"}, {0.43, 2, "0.43"}, {-1.25, 2, "-1.25"}, {-0.001, 2, "0.00"}, {0.3, 3, ".300"},
        {-12.34, 1, "-12.3"},
    };
    for (const Case& c : cases) EXPECT_STREQ(RateText(c.value, c.decimals), c.expected) << c.value;
}

TEST(ReportTexts, InningsShowTheOutsAfterThePoint) {
    EXPECT_STREQ(InningsText(45, 2), "45.2");
    EXPECT_STREQ(InningsText(1445, 1), "1445.1");
    EXPECT_STREQ(InningsText(0, 0), "0.0");
}

// The viewer shows a link cell as its label and the blanks after it: the visible width is the
// same whatever the length of the target, as long as it fits the target width.
TEST(ReportTexts, LinkCellsOfShortAndLongTargetsShowTheSameWidth) {
    struct Case { const char* target; } cases[] = {{"team5.htm"}, {"team12.htm"}, {"7.htm"}, {"12345.htm"}};
    for (const Case& c : cases) {
        const CString cell = LinkCell(c.target, 11, "   Name", 32);
        EXPECT_EQ(cell.GetLength(), 32) << c.target;
        EXPECT_EQ(cell[0], kLinkMark);
        EXPECT_STREQ(LinkLabelText(cell), "   Name            ") << c.target;
    }
    // A target wider than its width is never cut; it pushes the cell to the right.
    EXPECT_STREQ(LinkCell("123456.htm", 10, " X", 14), "\xA7" "123456.htm$ X\xA7");
}

TEST_F(ReportFrame, DateHeadingNamesTheWeekday) { EXPECT_STREQ(LeagueDateText(), "Tuesday, 6/13/2000"); }

TEST_F(ReportFrame, TwoWritersInARowLeaveOnlyTheSecondReport) {
    ASSERT_TRUE(WriteStandingsReport());
    ASSERT_TRUE(WriteLeagueFieldingReport());
    const std::string text = ReportText();
    EXPECT_EQ(text.find("Standings"), std::string::npos);
    EXPECT_EQ(text.rfind("\n6  Eastern League League Fielding :\n", 0), 0u);
}

// Without the news folder no writer can open the report file: each returns false, leaves the
// old report (here: none) as it was and writes no record.
TEST_F(ReportFrame, WritersReturnFalseWithoutTheNewsFolder) {
    ASSERT_TRUE(std::filesystem::remove(ResolvePath(LeagueFilePath("news"))));
    const std::vector<unsigned char> teamsBefore = FileBytes("Teams.dat");
    bool (*const writers[])() = {WriteStandingsReport, WriteLeagueBattingReport, WriteLeaguePitchingReport,
                                 WriteLeagueFieldingReport};
    for (auto writer : writers) EXPECT_FALSE(writer());
    EXPECT_FALSE(FileExists(ReportFilePath()));
    EXPECT_EQ(FileBytes("Teams.dat"), teamsBefore);
}

}  // namespace
