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
    {"box/box101.txt", 0xb0d7f81a88c1ffd5ull},
    {"box/box102.txt", 0xfb469c390718505full},
    {"box/box103.txt", 0x8350681a159030a6ull},
    {"box/box104.txt", 0x1e69b7a107de958full},
    {"box/box105.txt", 0x72520016ca1d26f6ull},
    {"box/box106.txt", 0x82ff99935fcaff53ull},
    {"box/box107.txt", 0x2d97cfb4156685a3ull},
    {"box/box108.txt", 0xe24dc82ade3859f8ull},
    {"box/box110.txt", 0xc96f4dad3937c975ull},
    {"box/box111.txt", 0x785af6589e282f61ull},
    {"box/box112.txt", 0x4b5c0a24d716c1c3ull},
    {"box/box113.txt", 0x86a02435c7061fadull},
    {"box/box114.txt", 0x8c2e00787259752full},
    {"box/box115.txt", 0x1f9d90ab4f29b0cfull},
    {"box/box116.txt", 0xae9c19f01e53beadull},
    {"box/log101.txt", 0x69bc7975f95b3f55ull},
    {"box/log102.txt", 0x2f91ac0196ed0624ull},
    {"box/log103.txt", 0x84435ea348f58f89ull},
    {"box/log104.txt", 0x008978053fd4f94eull},
    {"box/log105.txt", 0xaae7d4258980dcedull},
    {"box/log106.txt", 0xd713fc241d49272aull},
    {"box/log107.txt", 0x2b8f8b61cf79896full},
    {"box/log108.txt", 0x7fbb7b2bcb5e8f92ull},
    {"box/log109.txt", 0x889a38de63e8ff43ull},
    {"box/log110.txt", 0x1b16962f665a639full},
    {"box/log111.txt", 0x16be63a6eeb0e341ull},
    {"box/log112.txt", 0xcbcd0a1e46bfda43ull},
    {"box/log113.txt", 0xe2b28276c9a85dadull},
    {"box/log114.txt", 0x2f2071925273f2fcull},
    {"box/log115.txt", 0x2cfcc683fc09ea97ull},
    {"box/log116.txt", 0xb06cd81b67aa85c4ull},
    {"expimp/game104.exp", 0xffb337717cc67ddcull},
    {"expimp/game108.exp", 0x00689e8406765405ull},
    {"expimp/game112.exp", 0xce93a0b41ab23928ull},
    {"expimp/game116.exp", 0x0f3e062044cebffaull},
    {"league.dat", 0xc5c838beb0669affull},
    {"news/lnews.txt", 0xd4157ec9ac3a67ccull},
    {"news/tnews1.txt", 0x339b8263ed6309f6ull},
    {"news/tnews2.txt", 0xc8f6641281f71ec0ull},
    {"park.dat", 0x74e068b91d75f2f5ull},
    {"players.dat", 0x5c839c03e38a6c22ull},
    {"records.dat", 0xa19221d4298d7063ull},
    {"teams.dat", 0xdc99ef8b59c34c7bull},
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
