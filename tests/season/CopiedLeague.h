#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "core/Journal.h"
#include "core/SimulationState.h"
#include "game/Game.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "TempFolder.h"

// A copy of a league folder of the program folder (a template of create\ or the default league)
// in a scratch program folder as the active league "SEASON.LG", with its players loaded, and the
// schedule screen's part of playing a day: each game played quickly and its result stored, each
// postseason winner credited, the day closed by the calendar.
class CopiedLeague : public ::testing::Test {
protected:
    void CopyLeague(const std::string& source, unsigned seed) {
        namespace fs = std::filesystem;
        const std::string pattern = MakeTempFolder("seasonsim");
        ASSERT_FALSE(pattern.empty());
        m_root = pattern;
        const fs::path program(TEST_PROGRAM_FOLDER);
        fs::copy(program / source, fs::path(m_root) / "SEASON.LG", fs::copy_options::recursive);
        fs::create_directories(fs::path(m_root) / "SEASON.LG" / "news");
        fs::create_directories(fs::path(m_root) / "SEASON.LG" / "box");
        fs::copy(program / "injury.txt", fs::path(m_root) / "injury.txt");
        fs::copy(program / "names.dat", fs::path(m_root) / "names.dat");
        fs::copy(program / "fnames.dat", fs::path(m_root) / "fnames.dat");
        m_savedFolder = g_programFolder;
        m_savedName = g_leagueName;
        m_savedLeague = g_league;
        g_programFolder = CString(m_root.c_str()) + "/";
        g_leagueName = "SEASON.LG";
        g_league = &m_league;
        m_league.ReadFile();
        ReadInjuryTable();
        g_players.DeleteAll();
        ReadAllPlayers();
        Srand(seed);
    }
    void TearDown() override {
        g_simulating = 0;
        g_players.DeleteAll();
        g_injuryTypes.DeleteAll();
        if (m_savedLeague || !m_root.empty()) g_league = m_savedLeague;
        g_programFolder = m_savedFolder;
        g_leagueName = m_savedName;
        std::error_code ignored;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
    }

    // Plays the game of the slot and stores its result as the schedule screen does.
    static bool PlaySlot(CScheduleSlot& slot) {
        CGame* game = new CGame(slot.m_homeTeam, slot.m_awayTeam, 1, 0, slot.m_gameNumber);
        const bool ready = game->m_setupComplete;
        if (ready) {
            game->Play();
            slot.m_awayRuns = static_cast<uint8_t>(game->m_teamTotals[0].m_runs);
            slot.m_homeRuns = static_cast<uint8_t>(game->m_teamTotals[1].m_runs);
            slot.m_played = 1;
        }
        delete game;
        return ready;
    }

    // Plays the current day's games and closes the day; false (with a failure) when a game could
    // not be set up, was met twice, or the day was not complete.
    bool PlayDay() {
        const int d = m_league.m_currentDay;
        CScheduleDay day;
        day.Read(d);
        for (CScheduleSlot& slot : day.m_record.m_slots) {
            if (!HoldsGame(slot) || slot.m_played) continue;
            if (!m_played.insert(slot.m_gameNumber).second) {
                ADD_FAILURE() << "game " << slot.m_gameNumber << " twice";
                return false;
            }
            if (!PlaySlot(slot)) {
                ADD_FAILURE() << "day " << d << ": game " << slot.m_gameNumber << " of clubs " << int(slot.m_homeTeam)
                              << " and " << int(slot.m_awayTeam) << " not set up";
                return false;
            }
            day.Write(d);
            if (m_league.m_inPostseason)
                m_league.CreditPlayoffWin(slot.m_homeRuns > slot.m_awayRuns ? slot.m_homeTeam : slot.m_awayTeam);
        }
        if (!IsScheduleDayComplete(d)) {
            ADD_FAILURE() << "day " << d << " not complete";
            return false;
        }
        m_league.AdvanceDay();
        return true;
    }

    // Plays day after day as one save, the players written at its end, until the season is over:
    // a champion crowned, or the awards given in a league without playoffs.
    void PlaySeasonToItsEnd() {
        CLeagueSave save;
        g_simulating = 1;
        for (int days = 0; !m_league.m_postseasonState && days < 420; ++days) ASSERT_TRUE(PlayDay());
        g_simulating = 0;
        WriteAllPlayers();
    }

    // A file of the league folder as it stands, byte for byte ("" when it is missing).
    static std::string TextOf(const char* fileName) {
        std::string text;
        FILE* file = OpenTextFile(LeagueFilePath(fileName), "rb");
        if (!file) return text;
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
        return text;
    }

    std::string m_root;
    CString m_savedFolder, m_savedName;
    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
    std::set<int> m_played;
};
