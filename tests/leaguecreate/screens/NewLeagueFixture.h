/*
 * Lets tests create leagues with real files on disk by pointing the global folder, league name and
 * league pointer at a throwaway copy. SetUp saves the pointer and name before replacing them;
 * TearDown puts them back and deletes the folder. The helpers check what a test left behind.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Helpers.h"
#include "leaguecreate/screens/CreateLeague.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "tests/ui/ScreenFixture.h"
#include "TempFolder.h"

// A program folder in the temporary folder with the built 2000 template and name pools, and an empty league
// OLD.LG in play.
class NewLeagueFixture : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        const std::string pattern = MakeTempFolder("newleague");
        ASSERT_FALSE(pattern.empty());
        m_root = pattern;
        m_savedLeague = g_league;
        m_savedName = g_leagueName;
        namespace fs = std::filesystem;
        const std::string built = TEST_PROGRAM_FOLDER;
        fs::create_directories(m_root + "/create");
        fs::copy(built + "create/2000", m_root + "/create/2000");
        for (const char* file : {"names.dat", "fnames.dat"}) fs::copy_file(built + file, m_root + "/" + file);
        fs::create_directories(m_root + "/OLD.LG");
        // The slash must end the folder, since file names are appended to it directly.
        g_programFolder = CString(m_root.c_str()) + "/";
        g_leagueName = "OLD.LG";
        g_league = &m_oldLeague;
        g_players.DeleteAll();
    }
    void TearDown() override {
        g_players.DeleteAll();
        // m_oldLeague dies with the fixture, so the global pointer must not be left on it.
        g_league = m_savedLeague;
        g_leagueName = m_savedName;
        g_programFolder = TEST_PROGRAM_FOLDER;
        std::error_code ignored;
        // The error_code overload keeps a failed delete from throwing.
        std::filesystem::remove_all(m_root, ignored);
    }

    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_root + "/" + relative); }
    // Reads the club's record afresh on each call, so a copy kept by a test does not follow later
    // changes.
    CTeamRecord Team(int n) const {
        CTeam team;
        team.ReadRecord(n);
        return team.m_record;
    }
    // Every game slot of days 1..365 is empty.
    static bool ScheduleIsEmpty() {
        CScheduleDay day;
        for (int d = 1; d <= 365; ++d) {
            day.Read(d);
            // One slot with either number set makes the whole schedule count as filled.
            for (const CScheduleSlot& slot : day.m_record.m_slots)
                if (slot.m_gameNumber != 0 || slot.m_homeTeam != 0) return false;
        }
        return true;
    }

    std::string m_root;
    CLeague m_oldLeague;
    CLeague* m_savedLeague = nullptr;
    CString m_savedName;
};
