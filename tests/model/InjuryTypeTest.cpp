/*
 * Checks how injury.txt is read into the global g_injuryTypes and how diagnoses are looked up by
 * number. Most tests write a small table into the program folder, call ReadInjuryTable and inspect
 * the entries. The last one reads the table in the source tree's data folder instead, and checks
 * that it covers the injury lengths listed for each kind of play.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "model/InjuryType.h"
#include "tests/model/TempLeagueFolder.h"

namespace {

class InjuryTable : public TempLeagueFolder {
protected:
    // The table is global and outlives the fixture, so it is emptied here to keep entries from
    // reaching the next test.
    void TearDown() override {
        g_injuryTypes.DeleteAll();
        TempLeagueFolder::TearDown();
    }
    // Binary mode keeps the line ends exactly as given, which the cases with CR LF depend on. A
    // failed ASSERT leaves only this helper, not the calling test.
    void WriteTable(const std::string& text) {
        FILE* file = OpenTextFile(g_programFolder + "injury.txt", "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
    // The index counts from 0, while an entry's m_number counts from 1.
    const CInjuryType& Entry(int index) { return *g_injuryTypes.GetItem<CInjuryType>(index); }
};

// The reader skips these two lines, so every table written here has to start with them.
const char kHeaders[] = "Injury list\nName,Eff,Min,Max,Kinds\n";

}  // namespace

// After the name come the effectiveness, the fewest and most days, and five kinds of play. Quotes
// around a name are dropped.
TEST_F(InjuryTable, ReadsEveryFieldOfEachLine) {
    WriteTable(std::string(kHeaders) + "Sprained ankle,70,2,13,2,4,5,6,8,\n\"Broken hand\",0,21,60,1,4,5,0,0,\n");
    ReadInjuryTable();
    ASSERT_EQ(g_injuryTypes.GetSize(), 2);
    EXPECT_STREQ(Entry(0).m_name, "Sprained ankle");
    EXPECT_EQ(Entry(0).m_effectivenessPct, 70);
    EXPECT_EQ(Entry(0).m_minDays, 2);
    EXPECT_EQ(Entry(0).m_maxDays, 13);
    EXPECT_EQ(Entry(0).m_playKinds[0], 2);
    EXPECT_EQ(Entry(0).m_playKinds[4], 8);
    EXPECT_EQ(Entry(0).m_number, 1);
    EXPECT_STREQ(Entry(1).m_name, "Broken hand");
    EXPECT_EQ(Entry(1).m_number, 2);
}

// One line of the table with the values expected from it. The effectiveness and the last kind are
// the first and last numbers on a full line, so they show a misread at either end.
struct CInjuryLineCase {
    const char* label;
    const char* line;
    const char* name;
    int effectiveness;
    int lastKind;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct.
void PrintTo(const CInjuryLineCase& c, std::ostream* out) { *out << c.label; }

class InjuryLine : public InjuryTable, public ::testing::WithParamInterface<CInjuryLineCase> {};

TEST_P(InjuryLine, ParsesAsTheGameReadsIt) {
    const CInjuryLineCase& c = GetParam();
    WriteTable(std::string(kHeaders) + c.line);
    ReadInjuryTable();
    ASSERT_EQ(g_injuryTypes.GetSize(), 1);
    // The bound lets a name of a full 50 characters be compared without relying on a terminator.
    EXPECT_EQ(std::string(Entry(0).m_name, strnlen(Entry(0).m_name, 50)), c.name);
    EXPECT_EQ(Entry(0).m_effectivenessPct, c.effectiveness);
    EXPECT_EQ(Entry(0).m_playKinds[4], c.lastKind);
}

// A number counts only when a comma follows it: without the trailing comma the last 6 reads as 0.
// Kinds absent from a short line are 0 as well. The labels become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, InjuryLine,
    ::testing::Values(
        CInjuryLineCase{"TrailingCommaAndCrLf", "Torn labrum,0,40,70,3,7,8,0,6,\r\n", "Torn labrum", 0, 6},
        CInjuryLineCase{"NoTrailingComma", "Torn labrum,0,40,70,3,7,8,0,6\n", "Torn labrum", 0, 0},
        CInjuryLineCase{"EffectivenessNotANumber", "Sore arm,lots,1,5,7,\n", "Sore arm", 0, 0},
        CInjuryLineCase{"QuotedName", "\"Quoted\",80,1,5,7,0,0,0,1,\n", "Quoted", 80, 1},
        CInjuryLineCase{"NameCutAtFifty", "A diagnosis whose name runs on well past fifty characters,5,1,2,1,\n",
                        "A diagnosis whose name runs on well past fifty cha", 5, 0}),
    [](const ::testing::TestParamInfo<CInjuryLineCase>& info) { return std::string(info.param.label); });

TEST_F(InjuryTable, TheFirstEmptyLineEndsTheTable) {
    WriteTable(std::string(kHeaders) + "One,0,1,5,1,\n\nTwo,0,1,5,1,\n");
    ReadInjuryTable();
    EXPECT_EQ(g_injuryTypes.GetSize(), 1);

    // A line holding only CR LF counts as empty too. The size of 0 also shows that a new read
    // replaces the earlier entries.
    WriteTable(std::string(kHeaders) + "\r\nOne,0,1,5,1,\n");
    ReadInjuryTable();
    EXPECT_EQ(g_injuryTypes.GetSize(), 0);
}

TEST_F(InjuryTable, HeadersOnlyOrNoFileGiveAnEmptyTable) {
    WriteTable(kHeaders);
    ReadInjuryTable();
    EXPECT_EQ(g_injuryTypes.GetSize(), 0);

    // An entry is loaded first, so the read without a file has something to clear.
    WriteTable(std::string(kHeaders) + "One,0,1,5,1,\n");
    ReadInjuryTable();
    std::remove((g_programFolder + "injury.txt").c_str());
    ReadInjuryTable();
    EXPECT_EQ(g_injuryTypes.GetSize(), 0);
}

// Numbers run from 1 to the table's size, here 2. Outside that range the lookup gives null and the
// name is empty, so callers must check the pointer.
TEST_F(InjuryTable, NumbersOutsideTheTableFindNoDiagnosis) {
    WriteTable(std::string(kHeaders) + "One,0,1,5,1,\nTwo,0,1,5,1,\n");
    ReadInjuryTable();
    EXPECT_EQ(FindInjuryType(0), nullptr);
    EXPECT_EQ(FindInjuryType(-3), nullptr);
    EXPECT_EQ(FindInjuryType(3), nullptr);
    EXPECT_EQ(InjuryTypeName(3), "");
    EXPECT_EQ(InjuryTypeName(2), "Two");
    ASSERT_NE(FindInjuryType(1), nullptr);
    EXPECT_EQ(FindInjuryType(1)->m_number, 1);
}

// Every length the in-game injury roll can draw, by kind of play: short lengths, long
// lengths (with the +20 step for most kinds), out for the season, and career over for pitching.
TEST(ShippedInjuryTable, EveryInjuryTheGameRollsFindsADiagnosis) {
    struct CKindLengths {
        int shortMin, shortMax, longMax;
        bool careerOver;
    };
    // Indexed by kind from 0, while the table's kind codes run from 1 to 8; a 0 in an entry
    // therefore matches no kind.
    constexpr CKindLengths kLengths[8] = {
        {2, 11, 50, false}, {2, 11, 70, false}, {2, 11, 70, false}, {2, 11, 70, false},
        {2, 11, 70, false}, {3, 12, 50, false}, {4, 13, 70, true},  {4, 13, 70, false},
    };
    const CString savedFolder = g_programFolder;
    g_programFolder = CString(TEST_SOURCE_FOLDER) + "data/";
    ReadInjuryTable();
    // Restored before the first ASSERT, which could otherwise leave the test with the global
    // folder still changed.
    g_programFolder = savedFolder;
    ASSERT_GT(g_injuryTypes.GetSize(), 0);

    for (int kind = 0; kind < 8; ++kind) {
        // 255 stands for out for the season and goes in for every kind; 254, the career's end,
        // only where careerOver is set. The set merges the overlap of short and long lengths: kind
        // 0 gets 2 to 50 days and 255.
        std::set<int> lengths{255};
        for (int d = kLengths[kind].shortMin; d <= kLengths[kind].shortMax; ++d) lengths.insert(d);
        for (int d = 11; d <= kLengths[kind].longMax; ++d) lengths.insert(d);
        if (kLengths[kind].careerOver) lengths.insert(254);
        for (int days : lengths) {
            bool found = false;
            for (int i = 0; i < g_injuryTypes.GetSize() && !found; ++i) {
                const CInjuryType& type = *g_injuryTypes.GetItem<CInjuryType>(i);
                // Both ends of an entry's range count as inside it.
                if (type.m_minDays > days || days > type.m_maxDays) continue;
                for (int kindCode : type.m_playKinds) found = found || kindCode == kind + 1;
            }
            EXPECT_TRUE(found) << "code " << kind + 1 << ", " << days << " days";
        }
    }
    for (int i = 0; i < g_injuryTypes.GetSize(); ++i) {
        const CInjuryType& type = *g_injuryTypes.GetItem<CInjuryType>(i);
        EXPECT_NE(type.m_name[0], 0) << "entry " << i + 1;
        // An entry with its bounds reversed could never match a length.
        EXPECT_LE(type.m_minDays, type.m_maxDays) << type.m_name;
    }
    g_injuryTypes.DeleteAll();
}
