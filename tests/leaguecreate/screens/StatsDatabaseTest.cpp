/*
 * Checks how the import's csv rows are read, from single fields up to whole files. The plain tests
 * run the field, number and position functions over tables of cases. The fixture tests write small
 * csv files, load them for a year and compare the rows left in the global arrays. Those arrays are
 * shared by all loads, so a check reads what the latest load put there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leaguecreate/StatsDatabase.h"
#include "tests/leaguecreate/screens/DatabaseFixture.h"

namespace {

// Copies the rows out as strings, so that one comparison covers their number, order and text.
std::vector<std::string> Rows(const CImportRowArray& rows) {
    std::vector<std::string> out;
    for (int k = 0; k < rows.Count(); ++k) out.push_back(rows.Row(k).str());
    return out;
}

// The field number counts from 0: in "a,b,c" field 2 is "c".
struct CFieldCase {
    const char* row;
    int field;
    const char* expected;
};

TEST(StatsDatabase, FieldsAreTakenAfterTheirCommaWithOneQuoteTrimmedEachSide) {
    // A quoted comma splits the text into two fields with one quote each, and that single quote is
    // trimmed while the blank in " c" stays.
    const CFieldCase cases[] = {
        {"a,\"Smith\",c", 1, "Smith"},
        {"a,\",c", 1, "\""},              // one quote alone stays
        {"a,\"b, c\",d", 1, "b"},         // no quoting: the comma still separates
        {"a,\"b, c\",d", 2, " c"},
        {"a,b,c", 2, "c"},                // the last field, readable through the appended comma
        {"a,b,c", 3, ""},                 // past the end: empty
        {"a,,c", 1, ""},
    };
    for (const CFieldCase& c : cases) EXPECT_EQ(RowField(c.row, c.field), c.expected) << c.row << " field " << c.field;
}

TEST(StatsDatabase, NumbersReadLeadingBlanksAndSignAndStopAtTheFirstOtherCharacter) {
    // In "- 3" the blank ends the number before any digit, so it is 0. A number too large for an
    // int stops at the maximum instead of wrapping.
    const std::pair<const char*, int> cases[] = {
        {"123", 123}, {"  42", 42}, {"-7", -7}, {"+5", 5}, {"2004-04-06", 2004}, {"45.66", 45},
        {"", 0},      {"x12", 0},   {"- 3", 0}, {"99999999999", 2147483647},
    };
    for (auto [text, value] : cases) EXPECT_EQ(DatabaseInt(text), value) << text;
}

TEST(StatsDatabase, PositionTablesGiveTheirCodesAndZeroForAnythingElse) {
    const std::pair<const char*, int> texts[] = {{"P", 1},  {"C", 2},  {"1B", 3}, {"2B", 4}, {"3B", 5},  {"SS", 6},
                                                 {"LF", 7}, {"CF", 8}, {"RF", 9}, {"OF", 8}, {"DH", 0}, {"c", 0},
                                                 {"", 0},   {"1", 0}};
    for (auto [text, code] : texts) EXPECT_EQ(PositionCodeFromText(text), code) << text;
    // The letters are a table of their own: "1" is first base here but 0 as a text, and "D" gives
    // 10 where "DH" gives 0.
    const std::pair<const char*, int> letters[] = {{"P", 1}, {"C", 2}, {"1", 3}, {"2", 4}, {"3", 5}, {"S", 6},
                                                   {"L", 7}, {"O", 8}, {"R", 9}, {"D", 10}, {"X", 0}, {"p", 0}};
    for (auto [text, code] : letters) EXPECT_EQ(PositionCodeFromLetter(text), code) << text;
}

class StatsDatabaseLoad : public DatabaseFixture {};

TEST_F(StatsDatabaseLoad, BattingAndPitchingKeepTheirWindowAndFieldingOnlyTheYear) {
    Write("master.csv", "aaa,A,B,R,R,1,1,1940,1960\n");
    // The rows lie on both sides of each edge. For 1962 the backward window starts at 1962 - 30 =
    // 1932, so 1931 falls out; the forward one ends at 1992, so 1993 does.
    Write("batting.csv", "1,aaa,1931,NY,A\n1,aaa,1932,NY,A\n1,aaa,1962,NY,A\n1,aaa,1963,NY,A\n1,aaa,1992,NY,A\n1,aaa,1993,NY,A\n");
    Write("pitching.csv", "1,aaa,1931,NY,A\n1,aaa,1932,NY,A\n1,aaa,1962,NY,A\n1,aaa,1963,NY,A\n");
    Write("fielding.csv", "1,aaa,P,1961,NY,A\n1,aaa,P,1962,NY,A\n1,aaa,C,1963,NY,A\n");

    LoadStatsDatabase(Folder(), 1962);
    EXPECT_EQ(Rows(g_importBattingRows), (std::vector<std::string>{"1,aaa,1932,NY,A", "1,aaa,1962,NY,A"}));
    EXPECT_EQ(Rows(g_importPitchingRows), (std::vector<std::string>{"1,aaa,1932,NY,A", "1,aaa,1962,NY,A"}));
    EXPECT_EQ(Rows(g_importFieldingRows), (std::vector<std::string>{"1,aaa,P,1962,NY,A"}));
    // The master heading is kept like any other row.
    ASSERT_EQ(g_importMasterRows.Count(), 2);
    EXPECT_EQ(g_importMasterRows.Row(0), Heading("master.csv"));

    // The forward load replaces the rows of the load before it: 1932 is gone.
    LoadStatsDatabaseForward(Folder(), 1962);
    EXPECT_EQ(Rows(g_importBattingRows),
              (std::vector<std::string>{"1,aaa,1962,NY,A", "1,aaa,1963,NY,A", "1,aaa,1992,NY,A"}));
    EXPECT_EQ(Rows(g_importFieldingRows), (std::vector<std::string>{"1,aaa,P,1962,NY,A"}));
}

TEST_F(StatsDatabaseLoad, AnEmptyLineEndsTheFileAndLineEndsOfEitherKindAreDropped) {
    // Written without the heading, so both rows left are players. The "\r\n" line counts as empty
    // once its line end is dropped, and ccc after it is not read.
    Write("master.csv", "aaa,A,B\r\nbbb,C,D\r\n\r\nccc,E,F\r\n", false);
    Write("batting.csv", "1,aaa,1998,NY,A\n\n1,bbb,1998,NY,A\n");
    LoadStatsDatabase(Folder(), 1998);
    EXPECT_EQ(Rows(g_importMasterRows), (std::vector<std::string>{"aaa,A,B", "bbb,C,D"}));
    EXPECT_EQ(Rows(g_importBattingRows), (std::vector<std::string>{"1,aaa,1998,NY,A"}));
}

TEST_F(StatsDatabaseLoad, MissingStatisticsFilesReadAsEmptyAndAReloadForgetsTheOldRows) {
    Write("master.csv", "aaa,A,B\n");
    Write("batting.csv", "1,aaa,1998,NY,A\n");
    LoadStatsDatabase(Folder(), 1998);
    EXPECT_EQ(g_importBattingRows.Count(), 1);
    // The lookup by id ignores case and gives row indexes; index 0 shows that the batting heading
    // takes no row.
    EXPECT_EQ(g_importBattingRows.RowsOf("AAA"), std::vector<int>{0});

    std::filesystem::remove(m_root + "/DB/batting.csv");
    LoadStatsDatabase(Folder(), 1998);
    EXPECT_EQ(g_importBattingRows.Count(), 0);
    // The id lookup must be emptied with the rows, or it would still give index 0 into an empty
    // array.
    EXPECT_TRUE(g_importBattingRows.RowsOf("aaa").empty());
    EXPECT_EQ(g_importPitchingRows.Count(), 0);
    EXPECT_EQ(g_importMasterRows.Count(), 2);
}

TEST_F(StatsDatabaseLoad, OnlyAFolderWithAReadableMasterFileOpens) {
    EXPECT_FALSE(CanOpenDatabase(Folder()));
    // No player row is needed for the folder to open.
    Write("master.csv", "");
    EXPECT_TRUE(CanOpenDatabase(Folder()));
    // A relative folder is the program folder's; a full path stands as typed.
    EXPECT_EQ(DatabaseFolder("DB"), g_programFolder + "DB/");
    // A separator already at the end is kept and no second one is added.
    EXPECT_EQ(DatabaseFolder("DB\\"), g_programFolder + "DB\\");
    EXPECT_EQ(DatabaseFolder((m_root + "/DB").c_str()), CString((m_root + "/DB/").c_str()));
    EXPECT_TRUE(CanOpenDatabase(DatabaseFolder("DB")));
    EXPECT_TRUE(CanOpenDatabase(DatabaseFolder((m_root + "/DB").c_str())));
}

}  // namespace
