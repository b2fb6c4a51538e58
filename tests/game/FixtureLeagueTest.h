#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "model/InjuryType.h"
#include "platform/File.h"
#include "platform/Random.h"

// A test on the fixture league (GameFixture.h), with or without the designated hitter, seeded,
// restoring the program folder and league name afterwards.
class FixtureLeagueTest : public ::testing::Test {
protected:
    explicit FixtureLeagueTest(bool useDH = true, unsigned seed = 20260612) : m_useDH(useDH), m_seed(seed) {}
    void SetUp() override {
        m_savedFolder = g_programFolder;
        m_savedLeague = g_leagueName;
        m_root = game_fixture::CreateLeague(m_useDH);
        ASSERT_FALSE(m_root.empty());
        Srand(m_seed);
    }
    void TearDown() override {
        SetRandomSource({});
        g_injuryTypes.DeleteAll();
        game_fixture::RemoveLeague(m_root);
        g_programFolder = m_savedFolder;
        g_leagueName = m_savedLeague;
    }
    static std::vector<unsigned char> Bytes(const CString& path) {
        CFile file;
        std::vector<unsigned char> bytes;
        if (!file.Open(path, CFile::modeRead)) return bytes;
        bytes.resize(size_t(file.GetLength()));
        if (!bytes.empty()) file.Read(bytes.data(), unsigned(bytes.size()));
        return bytes;
    }

    // The program's own injury table in the fixture's program folder, read as at start-up.
    static void ReadProgramInjuryTable() {
        ASSERT_TRUE(CopyFileTo((std::string(TEST_SOURCE_FOLDER) + "data/injury.txt").c_str(), g_programFolder + "injury.txt"));
        ReadInjuryTable();
        ASSERT_GT(g_injuryTypes.GetSize(), 0);
    }

    bool m_useDH;
    unsigned m_seed;
    std::string m_root;
    CString m_savedFolder;
    CString m_savedLeague;
};
