/*
 * Loads the weighted first and last name pools from small text files and picks names from them
 * with scripted draws. A file holds a name and its weight on each line up to a line with a hash;
 * the loader fills a global pool and its total weight, and the pick draws a number within that
 * total. The tests cover re-casing, cutting, missing and empty files, and the limits between
 * entries.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "model/League.h"
#include "season/NamePools.h"
#include "season/GenerationFixture.h"
#include "ScriptedDraws.h"

namespace {

class NamePoolFile : public TempLeagueInPlay {
protected:
    // The pools and totals are globals that outlive the test, so they are emptied here to keep
    // names from reaching the next one.
    void TearDown() override {
        g_lastNames.DeleteAll();
        g_firstNames.DeleteAll();
        g_lastNamesTotal = g_firstNamesTotal = 0;
        TempLeagueInPlay::TearDown();
    }
    // A name may fill its field without a terminating zero, so the length is bounded by the
    // field's size.
    static CString NameAt(const CNamePool& pool, int k) {
        const auto* entry = pool.GetItem<CNameEntry>(k);
        return CString(entry->m_name, static_cast<int>(strnlen(entry->m_name, sizeof entry->m_name)));
    }
};

// The 17-letter name is cut to 15 letters. JONES stands after the hash and is not loaded, so the
// total is 40 + 7 + 3 = 50.
TEST_F(NamePoolFile, LoaderKeepsFirstLetterLowersTheRestAndStopsAtHash) {
    WriteProgramFile("names.dat", "SMITH 40\nMcDONALD 7\nABCDEFGHIJKLMNOPQ 3\n#\nJONES 5\n");
    LoadLastNamePool();
    ASSERT_EQ(g_lastNames.GetSize(), 3);
    EXPECT_EQ(NameAt(g_lastNames, 0), "Smith");
    EXPECT_EQ(NameAt(g_lastNames, 1), "Mcdonald");
    EXPECT_EQ(NameAt(g_lastNames, 2), "Abcdefghijklmno");
    EXPECT_EQ(g_lastNames.GetItem<CNameEntry>(0)->m_weight, 40);
    EXPECT_EQ(g_lastNamesTotal, 50);
}

// A pool written in both cases is kept as its source spells it; only names in capitals are re-cased.
TEST_F(NamePoolFile, NamesWrittenInBothCasesOrAsInitialsAreKeptAsWritten) {
    WriteProgramFile("names.dat", "McDonald 7\nDePhillips 3\nO'Brien 2\nDJ 1\nSmith 9\nO'NEILL 1\n#\n");
    LoadLastNamePool();
    const char* const expected[] = {"McDonald", "DePhillips", "O'Brien", "DJ", "Smith", "O'neill"};
    ASSERT_EQ(g_lastNames.GetSize(), 6);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(NameAt(g_lastNames, k), expected[k]) << k;
}

// Both totals start at a stale 99 to show that loading resets them. The last-name file is never
// written, which makes it the missing one.
TEST_F(NamePoolFile, HashFirstLineOrMissingFileGivesEmptyPoolWithTotalZero) {
    WriteProgramFile("fnames.dat", "#\nBOB 4\n");
    g_firstNamesTotal = 99;
    LoadFirstNamePool();
    EXPECT_EQ(g_firstNames.GetSize(), 0);
    EXPECT_EQ(g_firstNamesTotal, 0);
    g_lastNamesTotal = 99;
    LoadLastNamePool();
    EXPECT_EQ(g_lastNames.GetSize(), 0);
    EXPECT_EQ(g_lastNamesTotal, 0);
}

TEST_F(NamePoolFile, FileWithoutClosingHashKeepsItsEntries) {
    WriteProgramFile("fnames.dat", "Bob 4\r\nAl 6\r\n");
    LoadFirstNamePool();
    ASSERT_EQ(g_firstNames.GetSize(), 2);
    EXPECT_EQ(NameAt(g_firstNames, 1), "Al");
    EXPECT_EQ(g_firstNamesTotal, 10);
}

// The running sums are 40, 47 and 50, so the targets test both ends of each entry's share: 41 to
// 47 is Jones.
TEST_F(NamePoolFile, PickTakesFirstEntryWhoseRunningSumReachesTheTarget) {
    WriteProgramFile("names.dat", "SMITH 40\nJONES 7\nBROWN 3\n#\n");
    LoadLastNamePool();
    const struct {
        int target;
        const char* name;
    } cases[] = {{1, "Smith"}, {40, "Smith"}, {41, "Jones"}, {47, "Jones"}, {48, "Brown"}, {50, "Brown"}};
    for (const auto& c : cases) {
        CScriptedDraws random({{50, c.target}});
        EXPECT_EQ(PickLastName(), c.name) << c.target;
    }
}

TEST_F(NamePoolFile, EmptyPoolPicksEmptyName) {
    WriteProgramFile("fnames.dat", "#\n");
    LoadFirstNamePool();
    // Even an empty pool makes its one draw, with a range of 0.
    CScriptedDraws random({{0, 1}});
    EXPECT_EQ(PickFirstName(), "");
}

}  // namespace
