/*
 * Checks what CLeague and the setup file routines put on disk and take back, byte by byte. The
 * LeagueFolder fixture points the globals g_programFolder and g_leagueName at a new temporary
 * folder, so ReadFile, WriteFile, ReadSetupFile and WriteSetupFile work there and not on real
 * data. Tests either set fields, write and inspect the raw bytes, or plant a file of a chosen
 * length and see what a read or write makes of it. TearDown puts both globals back, since they
 * outlive the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/Helpers.h"
#include "model/League.h"
#include "TempFolder.h"

namespace {

class LeagueFolder : public ::testing::Test {
protected:
    // The folder is created in lower case while g_leagueName is upper case. The tests look for
    // league.dat under the lower-case path, so the league's file access has to reach it whatever
    // the case of the name.
    void SetUp() override {
        const std::string folder = MakeTempFolder("league");
        ASSERT_FALSE(folder.empty());
        m_savedFolder = g_programFolder;
        m_savedName = g_leagueName;
        g_programFolder = CString(folder) + "/";
        g_leagueName = "TEST.LG";
        ASSERT_EQ(mkdir((std::string(folder) + "/test.lg").c_str(), 0755), 0);
        m_folder = folder;
        m_leagueFile = std::string(folder) + "/test.lg/league.dat";
    }
    void TearDown() override {
        g_programFolder = m_savedFolder;
        g_leagueName = m_savedName;
        std::filesystem::remove_all(m_folder);
    }
    // A missing file gives an empty vector, which is why callers assert the size before they
    // index.
    std::vector<unsigned char> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }

    CString m_savedFolder;
    CString m_savedName;
    std::string m_folder;
    std::string m_leagueFile;
};

// Copies the bytes out instead of casting the pointer, so neither alignment nor aliasing rules
// matter. Nothing checks that offset + sizeof(T) fits, so the size must be checked first.
template <class T>
T At(const std::vector<unsigned char>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace

TEST_F(LeagueFolder, RecordFieldsSitAtTheirFileOffsets) {
    CLeague league;
    // There is no file yet, so the record is all zero and the bytes left unset below have a known
    // value.
    league.ReadFile();
    TextToField("Carolina", league.m_name, sizeof league.m_name);
    league.m_currentDay = 0x1234;
    league.m_year = 2001;
    league.m_teamCount = 30;
    league.m_championTeam = 17;
    league.m_draftPending = 5;
    league.BestOf(1) = 5;
    league.BestOf(3) = 7;
    league.SeriesTeam(2, 3, 0) = 11;   // team A of round 3 in series 2
    league.SeriesTeam(2, 3, 1) = 12;   // team B
    league.SeriesWins(1, 2, 1) = 3;
    league.m_simOptions[SIMOPT_GAME_LOGS] = 1;
    league.m_subLeagues[1].m_firstTeam = 15;
    league.m_subLeagues[1].m_teams[2][9] = 29;
    league.m_leagueAvg = 0.263;
    league.m_leagueTotals[8] = 555;
    league.m_newsHeadingDay[2] = 77;
    league.m_allStarDay = 99;
    league.m_roleValueAverages[1] = 101;
    league.m_roleValueAverages[13] = 113;
    league.m_hallOfFameEra = 2.75;
    league.m_simMinors = 1;
    league.m_cashMaximum = 150000000;
    ASSERT_TRUE(league.WriteFile());

    auto bytes = ReadBytes(m_leagueFile);
    // Must be a fatal check: the fixed offsets below would otherwise read past the end of a
    // shorter file.
    ASSERT_EQ(bytes.size(), 1048u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 8), "Carolina");
    EXPECT_EQ(At<int16_t>(bytes, 26), 0x1234);
    EXPECT_EQ(At<int16_t>(bytes, 34), 2001);
    EXPECT_EQ(At<int16_t>(bytes, 42), 30);
    EXPECT_EQ(At<int16_t>(bytes, 48), 17);
    EXPECT_EQ(bytes[55], 5);
    EXPECT_EQ(bytes[58 + 1], 5);
    EXPECT_EQ(bytes[58 + 3], 7);
    // Each series has a row of 8 bytes, with the round as index into it: 66 + 16 + 3 = 85. Team
    // B's entry lies 4 bytes further on, at 89.
    EXPECT_EQ(bytes[66 + 8 * 2 + 3], 11);
    EXPECT_EQ(bytes[70 + 8 * 2 + 3], 12);
    EXPECT_EQ(bytes[102 + 8 * 1 + 2], 3);
    EXPECT_EQ(bytes[521], 1);
    EXPECT_EQ(bytes[522 + 174 + 173], 15);
    // Sub-league blocks are 174 bytes long, so the second starts at 696. Its team table starts 128
    // bytes in, with rows of 10 bytes: 696 + 128 + 20 + 9 = 853.
    EXPECT_EQ(bytes[522 + 174 + 128 + 2 * 10 + 9], 29);
    EXPECT_DOUBLE_EQ(At<double>(bytes, 872), 0.263);
    EXPECT_EQ(At<int32_t>(bytes, 880 + 8 * 4), 555);
    // Index 2 of 4-byte entries, so the array itself begins at 920.
    EXPECT_EQ(At<int32_t>(bytes, 928), 77);
    EXPECT_EQ(At<int32_t>(bytes, 956), 99);
    EXPECT_EQ(At<int32_t>(bytes, 964 + 4), 101);
    EXPECT_EQ(At<int32_t>(bytes, 964 + 4 * 13), 113);
    EXPECT_DOUBLE_EQ(At<double>(bytes, 1032), 2.75);
    EXPECT_EQ(bytes[1040], 1);
    // These last four bytes end at 1048, the size of the file.
    EXPECT_EQ(At<int32_t>(bytes, 1044), 150000000);

    CLeague again;
    again.ReadFile();
    // Compares the whole record, including fields and padding that the offsets above do not touch.
    EXPECT_EQ(std::memcmp(&again.Record(), &league.Record(), sizeof(CLeagueRecord)), 0);
}

TEST_F(LeagueFolder, MissingFileLeavesZeroRecordAndHtmlDefaults) {
    CLeague league;
    league.m_htmlBoxScoreDays = 3;
    league.m_htmlPageSwitches[4] = 0;
    TextToField("#123456", league.m_htmlTextColor, 10);
    league.ReadFile();
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(&league.Record());
    for (size_t i = 0; i < sizeof(CLeagueRecord); ++i) ASSERT_EQ(raw[i], 0) << i;
    EXPECT_STREQ(league.m_htmlTextColor, "#000000");     // reset by every read
    EXPECT_STREQ(league.m_htmlBackgroundColor, "#EFEFDF");
    EXPECT_STREQ(league.m_htmlLinkColor, "#0000FF");
    EXPECT_STREQ(league.m_htmlSiteFolder, "site");      // inside the league folder
    EXPECT_EQ(league.m_htmlBoxScoreDays, 3);              // kept: set only at construction
    EXPECT_EQ(league.m_htmlPageSwitches[4], 0);

    CLeague fresh;
    EXPECT_EQ(fresh.m_htmlBoxScoreDays, 7);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(fresh.m_htmlPageSwitches[i], 1);
    EXPECT_EQ(fresh.m_htmlTeamHistory, 1);
    EXPECT_EQ(fresh.m_quietRosterMoves, 0);
}

// The year is at offset 34, well inside the 100 bytes. Had the partial record been taken over, it
// would read 0x5A5A, or 23130.
TEST_F(LeagueFolder, ShortFileDoesNotOverwriteTheLeague) {
    std::ofstream(m_leagueFile, std::ios::binary) << std::string(100, 'Z');
    CLeague league;
    league.m_year = 1999;
    league.ReadFile();
    EXPECT_EQ(league.m_year, 1999);
}

// The record covers offsets 0 to 1047, so byte 1048 is the first one that must survive. Opening
// the file with truncation would lose it and cut the size to 1048.
TEST_F(LeagueFolder, WriteKeepsBytesAfterTheRecord) {
    std::string longer(1100, '\x07');
    std::ofstream(m_leagueFile, std::ios::binary) << longer;
    CLeague league;
    ASSERT_TRUE(league.WriteFile());
    auto bytes = ReadBytes(m_leagueFile);
    ASSERT_EQ(bytes.size(), 1100u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1047], 0);
    EXPECT_EQ(bytes[1048], 7);
}

TEST_F(LeagueFolder, SetupFileHoldsAHundredBytesAndLongNames) {
    // 99 characters leave room for one zero byte in the 100-byte file; the 100-character name
    // further down fills it completely.
    std::string name(99, 'Q');
    g_leagueName = name.c_str();
    WriteSetupFile();
    auto bytes = ReadBytes(std::string(g_programFolder) + "setup.dat");
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes[99], 0);
    // Cleared so that the name found afterwards can only have come from the file.
    g_leagueName = "";
    ReadSetupFile();
    EXPECT_STREQ(g_leagueName, name.c_str());

    std::string full(100, 'R');
    g_leagueName = full.c_str();
    WriteSetupFile();
    g_leagueName = "";
    ReadSetupFile();
    EXPECT_STREQ(g_leagueName, full.c_str());   // no terminator, read no further
}

TEST_F(LeagueFolder, MissingSetupFileKeepsTheName) {
    g_leagueName = "KEPT.LG";
    ReadSetupFile();
    EXPECT_STREQ(g_leagueName, "KEPT.LG");
}
