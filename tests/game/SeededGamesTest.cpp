// A seeded run of whole games writes exactly the files it wrote before: the players, the clubs,
// the box scores and game logs, the exchange files and the news. Speed work on the engine, the
// player file or the path lookups must leave every byte where it was.
//
// When a change of the game's rules alters the results on purpose, run this test, check that the
// change explains every file named in the failure, and copy the printed table over kGolden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/League.h"
#include "platform/Paths.h"

namespace {

struct CFileDigest {
    const char* m_path;  // relative to the league folder, lower case
    uint64_t m_hash;
};

// FNV-1a over the file's bytes and its length.
uint64_t HashFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint64_t hash = 1469598103934665603ull;
    for (char c : bytes) hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    return (hash ^ bytes.size()) * 1099511628211ull;
}

std::vector<std::pair<std::string, uint64_t>> DigestLeagueFolder() {
    namespace fs = std::filesystem;
    const fs::path root = ResolvePath(g_programFolder + g_leagueName);
    std::vector<std::pair<std::string, uint64_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), root).generic_string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        files.emplace_back(name, HashFile(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every player a little different, so that the matchups, the ratings and the managers' choices
// vary from plate appearance to plate appearance.
void VaryPlayers() {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* p = g_players.GetItem<CPlayer>(i);
        const int k = i % 7 - 3;
        for (CBattingLine* line : {&p->m_batRatingVsLhp, &p->m_batRatingVsRhp}) {
            line->m_avg += 0.008 * k;
            line->m_homeRuns = uint8_t(line->m_homeRuns + k * 2 + 6);
            line->m_walks = uint8_t(line->m_walks + 3 * (i % 5));
            line->m_strikeouts = uint16_t(line->m_strikeouts + 5 * (i % 4));
        }
        for (CPitchingLine* line : {&p->m_pitRatingVsLhb, &p->m_pitRatingVsRhb}) {
            line->m_oppAvg -= 0.006 * k;
            line->m_strikeouts = uint16_t(line->m_strikeouts + 6 * (i % 6));
            line->m_walks = uint8_t(line->m_walks + 2 * (i % 3));
        }
        p->m_speed = uint8_t(1 + i % 5);
        p->DeriveRatings(false, true, nullptr);
        p->ComputeEraGrade();
        p->ComputeActualGrades();
        p->ComputeValues();
    }
    WriteAllPlayers();
}

class SeededGames : public FixtureLeagueTest {
protected:
    SeededGames() : FixtureLeagueTest(true, 86420) {}
};

constexpr CFileDigest kGolden[] = {
    {"box/box101.txt", 0xd89d31b54b6baf8cull},
    {"box/box102.txt", 0x677a667d29700af6ull},
    {"box/box103.txt", 0xdf22a81e9eba21fbull},
    {"box/box104.txt", 0x99f445db43853b52ull},
    {"box/box105.txt", 0x664e959e45022b8cull},
    {"box/box106.txt", 0x4573072d5808cbd1ull},
    {"box/box107.txt", 0x36c572b88931cc9dull},
    {"box/box108.txt", 0xf112f984ea7aef3aull},
    {"box/box110.txt", 0xa4d232bec92684b8ull},
    {"box/box111.txt", 0xf82adf6ff7cf91a6ull},
    {"box/box112.txt", 0x6d57550118690bc0ull},
    {"box/box113.txt", 0x100a2764349fdc8bull},
    {"box/box114.txt", 0x2f00a0da89d60d55ull},
    {"box/box115.txt", 0xb9b7bf11d577c109ull},
    {"box/box116.txt", 0x4b8f9a45c09798c0ull},
    {"box/log101.txt", 0xa78015f3745451acull},
    {"box/log102.txt", 0xe6d1b4044f2b83c1ull},
    {"box/log103.txt", 0x857567d63fbc660dull},
    {"box/log104.txt", 0x26151b9b8df7d0fbull},
    {"box/log105.txt", 0x163d7c3a1c3ec7f0ull},
    {"box/log106.txt", 0xfe9b136bb7e81644ull},
    {"box/log107.txt", 0xd06154db37992cdbull},
    {"box/log108.txt", 0xc9c4322b3746ba43ull},
    {"box/log109.txt", 0xd0c9416007447fceull},
    {"box/log110.txt", 0xcced44c53e19f2e7ull},
    {"box/log111.txt", 0x79c16ad08b9d25fdull},
    {"box/log112.txt", 0x0a0bf34d8e23ede0ull},
    {"box/log113.txt", 0x8a94e57af8b22e78ull},
    {"box/log114.txt", 0x8fcfbeaa10521ef9ull},
    {"box/log115.txt", 0x26728decd9782083ull},
    {"box/log116.txt", 0x96612b364081d8dbull},
    {"expimp/game104.exp", 0x0ff7a7e79992aeaaull},
    {"expimp/game108.exp", 0x217716c3c564e284ull},
    {"expimp/game112.exp", 0x6d65cefd298d5852ull},
    {"expimp/game116.exp", 0x5a0f9585467a2f9bull},
    {"league.dat", 0xc5c838beb0669affull},
    {"news/lnews.txt", 0x3e3f3128306726e5ull},
    {"news/tnews1.txt", 0x022aa64f799299dfull},
    {"news/tnews2.txt", 0x97dfaa2bfbad1ec9ull},
    {"park.dat", 0x74e068b91d75f2f5ull},
    {"players.dat", 0xfdf848449a366b14ull},
    {"records.dat", 0xcbf21344766128f9ull},
    {"teams.dat", 0xf5f943a0fefa28bcull},
};

TEST_F(SeededGames, WriteTheSameFilesAsBefore) {
    VaryPlayers();
    g_league->m_simOptions[SIMOPT_GAME_LOGS] = 1;
    for (int n = 1; n <= 16; ++n) {
        // Game 9 is an exhibition: it writes nothing and puts its players back.
        auto game = std::make_unique<CGame>(1 + n % 2, 2 - n % 2, 1, n == 9, 100 + n);
        ASSERT_TRUE(game->m_setupComplete);
        game->Play();
        if (n % 4 == 0) {
            EXPECT_TRUE(game->WriteGameExchangeFile());
        }
    }
    WriteAllPlayers();

    const auto files = DigestLeagueFolder();
    std::string table;
    for (const auto& [name, hash] : files) {
        char line[96];
        std::snprintf(line, sizeof line, "    {\"%s\", 0x%016llxull},\n", name.c_str(),
                      static_cast<unsigned long long>(hash));
        table += line;
    }
    std::vector<std::pair<std::string, uint64_t>> golden;
    for (const CFileDigest& file : kGolden) golden.emplace_back(file.m_path, file.m_hash);
    EXPECT_EQ(files, golden) << "Files written now:\n" << table;
}

}  // namespace
