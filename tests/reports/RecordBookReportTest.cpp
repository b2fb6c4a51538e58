#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Helpers.h"
#include "records/RecordBook.h"
#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"

namespace {

using RecordBookReport = ReportFixture;

void SetEntry(CRecordEntry& entry, int value, double average, const char* holder, const char* team, int year,
              int month = 0, int day = 0) {
    entry.m_value = value;
    entry.m_average = average;
    TextToField(holder, entry.m_holderName, sizeof entry.m_holderName);
    TextToField(team, entry.m_teamName, sizeof entry.m_teamName);
    entry.m_year = year;
    entry.m_month = month;
    entry.m_day = day;
}

// A few records of the first sub-league and of team 1 on disk; every other entry is empty.
void WriteRecords() {
    auto book = std::make_unique<CRecordBook>();
    // A holder's name of the full 40 characters has no terminator in its field.
    SetEntry(book->m_leagueBlocks[0][0], 0, 0.4123, "Bartholomew Fitzgerald-Worthingtonsmythe", "Bayside", 1998);
    SetEntry(book->m_leagueBlocks[0][12], 61, 0, "Hank Sutter", "Bayside", 1999);
    SetEntry(book->m_leagueBlocks[0][29], 0, 1.125, "Carl Mays", "Harbor City", 1997);
    SetEntry(book->m_leagueBlocks[0][42], 4, 0, "Tom Reyes", "Bayside", 1999, 7, 4);
    SetEntry(book->m_leagueBlocks[0][33], 19, 0, "Ed Lowe", "Riverton", 2000, 5, 21);
    SetEntry(book->m_leagueBlocks[1][3], 152, 0, "Wes Tern", "Nowhere", 1996);
    SetEntry(book->m_teamBlocks[0][12], 44, 0, "Hank Sutter", "Old Bayside", 1999);
    SetEntry(book->m_teamBlocks[0][1], 0, 0.355, "Not Printed", "Bayside", 1999);
    SetEntry(book->m_teamBlocks[0][33], 15, 0, "Carl Mays", "Bayside", 2000, 6, 2);
    ASSERT_TRUE(book->WriteFile());
}

TEST_F(RecordBookReport, WritesEverySubLeagueAndClubSectionFromTheFile) {
    WriteRecords();
    m_league.m_teamCount = 2;
    ASSERT_TRUE(WriteRecordBookReport());
    ExpectGolden("record_book");
}

// Without records.dat every line shows an empty record; without clubs the report ends after
// the last sub-league section.
TEST_F(RecordBookReport, AnEmptyBookPrintsEmptyRecords) {
    m_league.m_teamCount = 0;
    m_league.m_subLeagueCount = 1;
    ASSERT_TRUE(WriteRecordBookReport());
    const std::vector<std::string> lines = TextLines(ReportText());
    ASSERT_EQ(lines.size(), 2u + 3 + 16 + 2 + 13 + 2 + 12);
    EXPECT_EQ(lines[5], "3   Batting Average : .000,  (0, )");
    EXPECT_EQ(lines[6], "3   Homeruns        : 0,  (0, )");
    EXPECT_EQ(lines[23], "3   ERA             : 0.00,  (0, )");
    EXPECT_EQ(lines.back(), "3   Strikeouts        : 0,  (0/0/0, )");
}

// The clubs of the book are its 40 blocks, whatever count league.dat holds.
TEST_F(RecordBookReport, ATeamCountPastTheBookStopsAtItsLastBlock) {
    m_league.m_teamCount = 300;
    ASSERT_TRUE(WriteRecordBookReport());
    int clubSections = 0;
    for (const std::string& line : TextLines(ReportText()))
        if (line.find(" Pitching Single Season Records :") != std::string::npos) ++clubSections;
    EXPECT_EQ(clubSections, 2 + 40);
}

}  // namespace
