// Whole seasons of the league templates, each day's games played quickly and the day closed
// by the calendar, through the postseason to a champion.
#include <gtest/gtest.h>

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
#include "platform/Random.h"

namespace {

namespace fs = std::filesystem;

struct SeasonCase {
    const char* year;
    unsigned seed;
};

class SeasonSimulation : public ::testing::TestWithParam<SeasonCase> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/seasonsimXXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        const fs::path program(TEST_PROGRAM_FOLDER);
        fs::copy(program / "create" / GetParam().year, fs::path(m_root) / "SEASON.LG", fs::copy_options::recursive);
        fs::create_directories(fs::path(m_root) / "SEASON.LG" / "news");
        fs::create_directories(fs::path(m_root) / "SEASON.LG" / "box");
        fs::copy(program / "injury.txt", fs::path(m_root) / "injury.txt");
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
        Srand(GetParam().seed);
        g_simulating = 1;
    }
    void TearDown() override {
        g_simulating = 0;
        g_players.DeleteAll();
        g_injuryTypes.DeleteAll();
        g_league = m_savedLeague;
        g_programFolder = m_savedFolder;
        g_leagueName = m_savedName;
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // Plays the game of the slot and stores its result as the schedule screen does.
    bool PlaySlot(CScheduleSlot& slot) {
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

    std::string m_root;
    CString m_savedFolder, m_savedName;
    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
};

}  // namespace

TEST_P(SeasonSimulation, EveryScheduledGameIsPlayedOnceAndNoClubPassesItsRosterLimit) {
    // One save for the whole run, as a season simulation holds one: the files stay in memory.
    CLeagueSave save;
    std::set<int> played;
    int days = 0;
    while (!m_league.m_postseasonState && days++ < 420) {
        const int d = m_league.m_currentDay;
        CScheduleDay day;
        day.Read(d);
        for (CScheduleSlot& slot : day.m_record.m_slots) {
            if (!HoldsGame(slot) || slot.m_played) continue;
            ASSERT_TRUE(played.insert(slot.m_gameNumber).second) << "game " << slot.m_gameNumber << " twice";
            ASSERT_TRUE(PlaySlot(slot)) << "day " << d << ": game " << slot.m_gameNumber << " of clubs "
                                        << int(slot.m_homeTeam) << " and " << int(slot.m_awayTeam) << " not set up";
            day.Write(d);
            if (m_league.m_inPostseason)
                m_league.CreditPlayoffWin(slot.m_homeRuns > slot.m_awayRuns ? slot.m_homeTeam : slot.m_awayTeam);
        }
        ASSERT_TRUE(IsScheduleDayComplete(d)) << "day " << d;
        m_league.AdvanceDay();
        for (int t = 1; t <= m_league.m_teamCount; ++t) {
            CTeam team;
            team.ReadRecord(t);
            ASSERT_LE(team.CountActive(), m_league.m_activeRosterLimit) << "club " << t << " after day " << d;
        }
    }
    EXPECT_TRUE(m_league.m_postseasonState);
    EXPECT_NE(m_league.m_championTeam, 0);
    for (int d = 0; d <= m_league.m_currentDay; ++d) {
        const CScheduleDayRecord day = [&] {
            CScheduleDay read;
            read.Read(d);
            return read.m_record;
        }();
        for (const CScheduleSlot& slot : day.m_slots) {
            if (HoldsGame(slot)) {
                EXPECT_TRUE(slot.m_played) << "day " << d << " game " << slot.m_gameNumber;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, SeasonSimulation,
                         ::testing::Values(SeasonCase{"2000", 1}, SeasonCase{"2000", 2}, SeasonCase{"1999", 1},
                                           SeasonCase{"1999", 2}),
                         [](const ::testing::TestParamInfo<SeasonCase>& info) {
                             return std::string("Year") + info.param.year + "Seed" + std::to_string(info.param.seed);
                         });
