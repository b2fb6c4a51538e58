#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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
    const std::vector<unsigned char> playersBefore = FileBytes("players.dat");
    bool (*const leagueWriters[])() = {
        WriteStandingsReport,       WriteLeagueBattingReport, WriteLeaguePitchingReport,
        WriteLeagueFieldingReport,  WriteLeagueFinancialReport, WriteRecordBookReport,
        WriteCareerLeadersReport,   [] { return WriteFreeAgentRatingsReport(false); },
        [] { return WriteFreeAgentRatingsReport(true); },
    };
    bool (*const teamWriters[])(CTeam&) = {
        WriteRosterReport,       WriteTeamBattingReport,    WriteTeamPitchingReport, WriteTeamFieldingReport,
        WriteMinorLeagueReport,  WriteTeamFinancialReport,  WriteSalaryReport,       WriteTeamRatingsReport,
    };
    for (auto writer : leagueWriters) EXPECT_FALSE(writer());
    for (auto writer : teamWriters) EXPECT_FALSE(writer(m_teams[1]));
    EXPECT_FALSE(FileExists(ReportFilePath()));
    EXPECT_EQ(FileBytes("Teams.dat"), teamsBefore);
    EXPECT_EQ(FileBytes("players.dat"), playersBefore);
}

// What a club's writer leaves behind: the team's working list as its report says, and the sort
// direction of its last sort (or as it was, for a writer that does not sort). No writer saves
// the team.
TEST_F(ReportFrame, ClubWritersLeaveTheWorkingListAndTheSortDirection) {
    enum List { ORGANISATION, ACTIVE, BY_SALARY, UNTOUCHED };
    constexpr int kUnchanged = 7;
    struct Case { const char* name; bool (*writer)(CTeam&); List list; int sortDescending; } cases[] = {
        {"roster", WriteRosterReport, ORGANISATION, 1},        {"batting", WriteTeamBattingReport, ORGANISATION, kUnchanged},
        {"pitching", WriteTeamPitchingReport, ACTIVE, kUnchanged}, {"fielding", WriteTeamFieldingReport, ORGANISATION, kUnchanged},
        {"minors", WriteMinorLeagueReport, ORGANISATION, 1},   {"finances", WriteTeamFinancialReport, UNTOUCHED, kUnchanged},
        {"salaries", WriteSalaryReport, BY_SALARY, 1},          {"ratings", WriteTeamRatingsReport, ORGANISATION, 1},
    };
    const std::vector<unsigned char> teamsBefore = FileBytes("Teams.dat");
    CTeam& team = m_teams[1];
    for (const Case& c : cases) {
        team.BuildDisabledList();
        g_sortDescending = kUnchanged;
        ASSERT_TRUE(c.writer(team)) << c.name;
        EXPECT_EQ(g_sortDescending, c.sortDescending) << c.name;
        std::vector<int> ids;
        for (int i = 0; i < team.m_players.GetSize(); ++i) ids.push_back(team.m_players.GetItem<CPlayer>(i)->m_playerId);
        std::vector<int> expected;
        const int first = c.list == ACTIVE ? 250 : c.list == UNTOUCHED ? 450 : 0;
        const int count = c.list == ACTIVE ? 50 : c.list == UNTOUCHED ? 20 : 250;
        for (int slot = first; slot < first + count; ++slot)
            if (team.m_record.m_rosterSlots[slot]) expected.push_back(team.m_record.m_rosterSlots[slot]);
        if (c.list == BY_SALARY) std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, expected) << c.name;
    }
    EXPECT_EQ(FileBytes("Teams.dat"), teamsBefore);
}

}  // namespace
