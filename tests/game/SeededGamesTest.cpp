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
    {"box/box102.txt", 0xf41799ddab38c682ull},
    {"box/box103.txt", 0x9b354d966a4a423full},
    {"box/box104.txt", 0x9455799591b887d1ull},
    {"box/box105.txt", 0x0ace928536518c0dull},
    {"box/box106.txt", 0xcdb20d2cde863c3dull},
    {"box/box107.txt", 0xbc20f0a982e57c96ull},
    {"box/box108.txt", 0x3a8777f7e4c18961ull},
    {"box/box110.txt", 0x28a3dd849fd3b72full},
    {"box/box111.txt", 0x043c302a530c473full},
    {"box/box112.txt", 0x373d7e13a84a0604ull},
    {"box/box113.txt", 0x2d2f39b2130faca7ull},
    {"box/box114.txt", 0x2860e1e81ca5a364ull},
    {"box/box115.txt", 0x53bbd21e9a89722eull},
    {"box/box116.txt", 0xae4aeb8db746337aull},
    {"box/log101.txt", 0xa78015f3745451acull},
    {"box/log102.txt", 0x3f28ec8d2ef2e4d2ull},
    {"box/log103.txt", 0xcb0f06d60a2abd02ull},
    {"box/log104.txt", 0x459041cab3c5431bull},
    {"box/log105.txt", 0x95e2ac9c34010f4full},
    {"box/log106.txt", 0x5feaed841d721fbdull},
    {"box/log107.txt", 0x8f470d5ae4ee054cull},
    {"box/log108.txt", 0xdfc80762a0aa6e86ull},
    {"box/log109.txt", 0xa06223c758cfa3dfull},
    {"box/log110.txt", 0x4f326444e8151282ull},
    {"box/log111.txt", 0x24baabd374699f55ull},
    {"box/log112.txt", 0x73c4a9c4dc09abdbull},
    {"box/log113.txt", 0xf0581b53a0582348ull},
    {"box/log114.txt", 0xb41de0ab61996e59ull},
    {"box/log115.txt", 0xf2d981b821c4801bull},
    {"box/log116.txt", 0x486701bf2b328c2dull},
    {"expimp/game104.exp", 0x4be0b7ca1a280dc3ull},
    {"expimp/game108.exp", 0x1ce83d51c6657d3eull},
    {"expimp/game112.exp", 0x05c14eee85a02c50ull},
    {"expimp/game116.exp", 0x2464e625b9082cefull},
    {"league.dat", 0xc5c838beb0669affull},
    {"news/lnews.txt", 0x12ac1f8678c8ae67ull},
    {"news/tnews1.txt", 0x2dcd9b7ec26a61d5ull},
    {"news/tnews2.txt", 0xaca1feaea32eba8dull},
    {"park.dat", 0x74e068b91d75f2f5ull},
    {"players.dat", 0x2c4a85c2f382f250ull},
    {"records.dat", 0x4961416009d72d46ull},
    {"teams.dat", 0x2aa14a5a24490c4eull},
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
