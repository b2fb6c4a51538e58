/*
 * Gives each test its own league folder on disk by pointing the globals g_programFolder and
 * g_leagueName at a new temporary folder, and puts both back before deleting it.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "model/League.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "TempFolder.h"

// A fresh program folder in the temporary folder with an empty league folder "TEST.LG" (and its EXPIMP
// folder), made the game's folders for the length of one test.
class TempLeagueFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string pattern = MakeTempFolder("leaguedata");
        ASSERT_FALSE(pattern.empty());
        m_root = pattern;
        m_savedProgramFolder = g_programFolder;
        m_savedLeagueName = g_leagueName;
        // Ends in a slash because the league name is appended to it directly.
        g_programFolder = CString(m_root.c_str()) + "/";
        g_leagueName = "TEST.LG";
        ASSERT_TRUE(MakeFolder(g_programFolder + g_leagueName));
        ASSERT_TRUE(MakeFolder(LeagueFilePath("EXPIMP")));
    }
    void TearDown() override {
        g_programFolder = m_savedProgramFolder;
        g_leagueName = m_savedLeagueName;
        // Passing an error code keeps a failed deletion from throwing out of the tear-down.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // Reads the whole file in one go; a file that cannot be opened and an empty one both give an
    // empty vector.
    std::vector<unsigned char> FileBytes(const char* fileName) const {
        CFile file;
        std::vector<unsigned char> bytes;
        if (!file.Open(LeagueFilePath(fileName), CFile::modeRead)) return bytes;
        bytes.resize(static_cast<size_t>(file.GetLength()));
        if (!bytes.empty()) file.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
        return bytes;
    }

    std::string m_root;
    CString m_savedProgramFolder;
    CString m_savedLeagueName;
};
