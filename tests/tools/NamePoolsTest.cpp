#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "platform/Random.h"
#include "TempFolder.h"
#include "tools/assets/NamePools.h"

using namespace assets;

namespace {

// The game's way of reading a pool file: the name is the text before the first blank, cut to
// 15 characters, its first character kept and the rest lower-cased; the weight is atoi of
// the text from the blank on; a line of "#" ends the list.
std::vector<CNameWeight> ReadPoolAsTheGameDoes(const std::string& path, int& total) {
    std::vector<CNameWeight> pool;
    total = 0;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line) && line != "#") {
        const size_t blank = line.find(' ');
        std::string name = line.substr(0, std::min<size_t>(blank, 15));
        for (size_t k = 1; k < name.size(); ++k) name[k] = static_cast<char>(tolower(static_cast<unsigned char>(name[k])));
        const int weight = atoi(line.c_str() + (blank == std::string::npos ? line.size() : blank));
        total += weight;
        pool.push_back({name, weight});
    }
    return pool;
}

std::string WriteList(const std::string& folder, const std::string& text) {
    const std::string path = folder + "list.csv";
    std::ofstream(path, std::ios::binary) << "name,count\n" << text;
    return path;
}

}  // namespace

TEST(NamePools, WrittenPoolReadsBackWithBlanksAndForeignNamesDropped) {
    const CTempFolder temp;
    const std::string& folder = temp.Path();
    const std::string list = WriteList(folder,
                                       "Smith,40\n"
                                       "De La Cruz,5\n"          // a blank: the game would keep only "De"
                                       "McDonald,3\n"
                                       "Nguy\xE1\xBB\x85n,4\n"   // no Windows-1252 byte for this letter
                                       "Abcdefghijklmnop,6\n"    // 16 characters: the game would cut it
                                       "Jos\xC3\xA9,2\n"         // UTF-8 accent becomes its Windows-1252 byte
                                       "Nobody,0\n");
    const std::string pool = folder + "names.dat";
    ASSERT_TRUE(WriteNamePool(list.c_str(), pool.c_str()));

    int total = 0;
    const std::vector<CNameWeight> entries = ReadPoolAsTheGameDoes(pool, total);
    // Counts 40, 3 and 2 scaled to 32768: 29127.1, 2184.5 and 1456.4; the missing point
    // goes to the largest remainder.
    const std::vector<std::pair<std::string, int>> expected = {{"Smith", 29127}, {"Mcdonald", 2185}, {"Jos\xE9", 1456}};
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(entries[k].m_name, expected[k].first);
        EXPECT_EQ(entries[k].m_weight, expected[k].second);
    }
    EXPECT_EQ(total, NAME_POOL_TOTAL);
}

TEST(NamePools, EveryGeneratorValueDrawsTheNamesInProportionToTheirWeights) {
    const CTempFolder temp;
    const std::string& folder = temp.Path();
    const std::string list = WriteList(folder, "Bill,547\nJohn,495\nMike,12\nZeke,1\nAl,1\n");
    const std::string pool = folder + "fnames.dat";
    ASSERT_TRUE(WriteNamePool(list.c_str(), pool.c_str()));
    int total = 0;
    const std::vector<CNameWeight> entries = ReadPoolAsTheGameDoes(pool, total);
    ASSERT_EQ(entries.size(), 5u);

    // The game's pick: target = RandomRange(total), the first running sum reaching it.
    std::vector<int> drawn(entries.size(), 0);
    for (int r = 0; r <= 32767; ++r) {
        SetRandomSource([r](int) { return r; });
        const int target = RandomRange(total);
        int sum = 0;
        for (size_t k = 0; k < entries.size(); ++k) {
            sum += entries[k].m_weight;
            if (sum >= target) {
                ++drawn[k];
                break;
            }
        }
    }
    SetRandomSource(nullptr);
    for (size_t k = 0; k < entries.size(); ++k) EXPECT_EQ(drawn[k], entries[k].m_weight) << entries[k].m_name;
    EXPECT_GE(entries[3].m_weight, 1);
}

TEST(NamePools, WindowsCodePageConversion) {
    struct Case {
        const char* utf8;
        bool kept;
        const char* text;
    };
    const Case cases[] = {
        {"O'Neil", true, "O'Neil"},
        {"Jos\xC3\xA9", true, "Jos\xE9"},
        {"M\xC3\xBCller", true, "M\xFCller"},
        {"\xC5\xA0imek", true, "\x8Aimek"},      // S with caron sits at 0x8A
        {"Nguy\xE1\xBB\x85n", false, ""},
        {"Bad\xC3", false, ""},                   // cut off in the middle of a character
        {"Tab\tName", false, ""},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(ToWindows1252(c.utf8, text), c.kept) << c.utf8;
        if (c.kept) {
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST(NamePools, WeightsStayWholeAndAddUpWhenRareNamesAreRaisedToOne) {
    std::vector<CNameWeight> names = {{"Big", 1000000}};
    for (int k = 0; k < 1000; ++k) names.push_back({"Rare" + std::to_string(k), 1});
    const std::vector<CNameWeight> pool = ScaleWeights(names);
    ASSERT_EQ(pool.size(), names.size());
    int sum = 0;
    for (const CNameWeight& entry : pool) {
        EXPECT_GE(entry.m_weight, 1);
        sum += entry.m_weight;
    }
    EXPECT_EQ(sum, NAME_POOL_TOTAL);
    EXPECT_EQ(pool[0].m_weight, NAME_POOL_TOTAL - 1000);

    // More names than the generator has values: the most frequent ones are kept, in list order.
    std::vector<CNameWeight> crowd;
    for (int k = 0; k < NAME_POOL_TOTAL + 10; ++k) crowd.push_back({"N" + std::to_string(k), k < 10 ? 1 : 2});
    const std::vector<CNameWeight> kept = ScaleWeights(crowd);
    ASSERT_EQ(kept.size(), static_cast<size_t>(NAME_POOL_TOTAL));
    EXPECT_EQ(kept.front().m_name, "N10");
}

TEST(NamePools, ShippedListsGiveFullPools) {
    const CTempFolder temp;
    const std::string& folder = temp.Path();
    ASSERT_TRUE(WriteNamePools(folder.c_str(), (std::string(TEST_SOURCE_FOLDER) + "data-src/").c_str()));
    for (const char* file : {"names.dat", "fnames.dat"}) {
        int total = 0;
        const std::vector<CNameWeight> entries = ReadPoolAsTheGameDoes(folder + file, total);
        EXPECT_GT(entries.size(), 1000u) << file;
        EXPECT_EQ(total, NAME_POOL_TOTAL) << file;
        std::ifstream in(folder + file, std::ios::binary);
        std::string line;
        while (std::getline(in, line) && line != "#") {
            const size_t blank = line.find(' ');
            ASSERT_NE(blank, std::string::npos);
            EXPECT_LE(blank, 15u) << line;
            EXPECT_EQ(line.find(' ', blank + 1), std::string::npos) << line;
        }
        EXPECT_EQ(line, "#") << file;
    }
}
