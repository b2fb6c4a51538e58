/*
 * Generates a complete 2000 league from the real statistics and checks the files by reading them
 * back. The suite's set-up does the slow part once: it points the program's globals at a temporary
 * folder, writes the template, then loads the league record and all the players. The tests share
 * that result and only read it, looking in turn at the league record, rosters, salaries, ranges,
 * schedule, parks and calendar. The globals are put back when the suite ends, so other suites in
 * the same program are not affected.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "leaguecreate/LeagueTemplate.h"
#include "leaguecreate/TemplateData.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "TempFolder.h"

namespace {

// One 2000 template written into a fresh program folder for the whole suite from the real
// database the program comes with, then read back through the game's own readers.
class LeagueTemplate : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string pattern = MakeTempFolder("leaguetemplate");
        ASSERT_FALSE(pattern.empty());
        s_root = pattern;
        // Saved before anything is redirected, because the tear-down restores the globals from
        // these copies.
        s_savedFolder = g_programFolder;
        s_savedName = g_leagueName;
        s_savedLeague = g_league;
        g_programFolder = CString(s_root.c_str()) + "/";
        // The temporary folder starts out empty, so both name files are put there before the
        // template is written.
        for (const char* pool : {"names.dat", "fnames.dat"}) {
            FILE* file = fopen((s_root + "/" + pool).c_str(), "wb");
            fputs("SMITH 3\nJONES 1\n#\n", file);
            fclose(file);
        }
        ASSERT_TRUE(MakeFolder(g_programFolder + "create"));
        ASSERT_TRUE(MakeFolder(g_programFolder + "create\\2000"));
        // A fixed seed makes the random draws the same in every run, so the limits checked below
        // meet the same league each time.
        Srand(2000);
        // The statistics come from the program's own folder, while the output goes to the
        // temporary one. The result is kept for the first test to assert.
        s_written = WriteLeagueTemplate("create\\2000", 2000, false, CString(TEST_PROGRAM_FOLDER) + "STATS/");
        // The writer was given the league's folder as an argument, but the readers find it through
        // this global, so it has to be set before ReadFile and ReadAllPlayers.
        g_leagueName = "create\\2000";
        g_league = &s_league;
        s_league.ReadFile();
        ReadAllPlayers();
    }
    static void TearDownTestSuite() {
        g_players.DeleteAll();
        g_programFolder = s_savedFolder;
        g_leagueName = s_savedName;
        g_league = s_savedLeague;
        // With an error code, remove_all reports a failure instead of throwing, so a leftover
        // folder cannot fail the suite.
        std::error_code ignored;
        std::filesystem::remove_all(s_root, ignored);
    }
    static inline std::string s_root;
    static inline CString s_savedFolder;
    static inline CString s_savedName;
    static inline CLeague* s_savedLeague = nullptr;
    static inline CLeague s_league;
    static inline bool s_written = false;
};

TEST_F(LeagueTemplate, LeagueRecordHasTheYear2000Structure) {
    ASSERT_TRUE(s_written);
    const CLeague& league = s_league;
    EXPECT_EQ(league.m_year, 2000);
    EXPECT_EQ(league.m_teamCount, 30);
    EXPECT_EQ(league.m_subLeagueCount, 2);
    EXPECT_EQ(league.m_leagueMode, 0);
    EXPECT_EQ(league.m_gamesPerSeason, 162);
    EXPECT_EQ(league.m_currentDay, league.m_openingDay);
    EXPECT_EQ(league.m_month, 4);
    EXPECT_EQ(league.m_dayOfMonth, 3);
    EXPECT_EQ(league.m_weekday, 1);
    EXPECT_EQ(league.m_subLeagues[0].m_firstTeam, 1);
    EXPECT_EQ(league.m_subLeagues[0].m_lastTeam, 14);
    EXPECT_EQ(league.m_subLeagues[1].m_firstTeam, 15);
    EXPECT_EQ(league.m_subLeagues[1].m_lastTeam, 30);
    EXPECT_EQ(league.m_subLeagues[0].m_designatedHitter, 1);
    EXPECT_EQ(league.m_subLeagues[1].m_designatedHitter, 0);
    // The sixth club of the second group is 25 and the fifth club of the third is 30. With clubs
    // 15 to 30 numbered in order, the groups hold 5, 6 and 5.
    EXPECT_EQ(league.m_subLeagues[1].m_teams[1][5], 25);
    EXPECT_EQ(league.m_subLeagues[1].m_teams[2][4], 30);
    EXPECT_EQ(league.m_playoffRounds, 3);
    EXPECT_EQ(league.m_bestOf[0], 5);
    EXPECT_EQ(league.m_bestOf[2], 7);
    EXPECT_EQ(league.m_simMinors, 1);
    // The real 2000 totals of both leagues: at-bats, hits, walks (without the 1,210
    // intentional ones) and hit batsmen.
    EXPECT_EQ(league.m_leagueTotals[0], 167290);
    EXPECT_EQ(league.m_leagueTotals[2], 45246);
    // 45246 hits / 167290 at-bats = .27046, which is within the tolerance.
    EXPECT_NEAR(league.m_leagueAvg, .2705, .0001);
    EXPECT_EQ(league.m_leagueTotals[6], 18237 - 1210);
    // At-bats plus unintentional walks plus hit batsmen: 167290 + 17027 + 1573 = 185890.
    EXPECT_EQ(league.m_leagueTotals[1], 167290 + 18237 - 1210 + 1573);
    EXPECT_GT(league.m_allStarDay, league.m_openingDay);
}

TEST_F(LeagueTemplate, EveryClubHasALegalOrganisationOfItsOwnPlayers) {
    const int count = ReadPlayerCount();
    ASSERT_GE(count, 30 * 42);
    // Holds the club that claimed each player, 0 for none. Ids start at 1, hence the extra
    // element. The loop over clubs finds a player claimed twice, and the loop over ids afterwards
    // finds one claimed by nobody.
    std::vector<int> owner(count + 1, 0);
    for (int n = 1; n <= 30; ++n) {
        CTeam team;
        team.ReadRecord(n);
        EXPECT_EQ(team.m_record.m_teamNumber, n);
        EXPECT_EQ(team.m_record.m_homePark, n);
        EXPECT_EQ(team.m_record.m_subLeague, n <= 14 ? 0 : 1);
        EXPECT_EQ(CString(team.m_record.m_abbreviation, 3).c_str()[0] != 0, true);
        EXPECT_EQ(team.CountActive(), 25) << n;
        team.BuildOrganisationList();
        // The list and the sum of the five levels must agree, so a player missing from the list or
        // counted at two levels shows up here.
        EXPECT_EQ(team.m_players.GetSize(),
                  team.CountActive() + team.CountAaa() + team.CountAa() + team.CountA() + team.CountDisabled());
        for (int level : {team.CountAaa(), team.CountAa(), team.CountA()}) EXPECT_GE(level, 8) << n;
        for (int k = 0; k < team.m_players.GetSize(); ++k) {
            const int id = team.m_players.GetItem<CPlayer>(k)->m_playerId;
            // These two must be assertions that stop the test, because id is used as an index into
            // owner right after them.
            ASSERT_GE(id, 1);
            ASSERT_LE(id, count);
            EXPECT_EQ(owner[id], 0) << "player " << id << " in two organisations";
            owner[id] = n;
        }
    }
    for (int id = 1; id <= count; ++id) {
        EXPECT_NE(owner[id], 0) << "player " << id << " has no club";
        CPlayer player;
        // Read from disk, not from the loaded g_players, so this also checks that each record sits
        // under its own number.
        player.ReadRecord(id);
        EXPECT_EQ(player.m_playerId, id);
        EXPECT_EQ(player.m_unsigned, 0) << id;
    }
}

// The real players sign their demands as big-league contracts, so the computer managers' roster
// rebuild keeps their salaries instead of handing out the minimum.
TEST_F(LeagueTemplate, EveryClubPaysItsActivePlayersTheirDemandedSalaries) {
    int64_t lowest = INT64_MAX;
    for (int n = 1; n <= 30; ++n) {
        CTeam team;
        team.ReadRecord(n);
        int active = 0;
        int aboveMinimum = 0;
        for (int slot = ACTIVE_SLOTS.m_first; slot < ACTIVE_SLOTS.m_first + ACTIVE_SLOTS.m_count; ++slot) {
            const CPlayer* player = FindPlayer(team.m_record.m_rosterSlots[slot]);
            // An empty slot finds no player and is skipped; the count of 25 after the loop ensures
            // that not too many were.
            if (!player) continue;
            ++active;
            EXPECT_EQ(player->m_bigLeagueContract, 1) << n;
            EXPECT_GE(player->m_contractYearsLeft, 1) << n;
            aboveMinimum += player->m_salary > 100000;
        }
        EXPECT_EQ(active, 25) << n;
        EXPECT_GE(aboveMinimum, 10) << n;
        // Only the smallest payroll is kept, so one check after the loop covers all thirty clubs.
        // It asks for more than the salary count does: ten salaries just over 100,000 come to
        // little more than 1,000,000.
        lowest = std::min(lowest, team.Payroll());
    }
    EXPECT_GT(lowest, 10000000);
}

// How much the real season used a player.
int RealUse(const CPlayer& player) {
    // Batters faced and plate appearances are different measures, so the results are compared only
    // among pitchers or only among position players.
    return player.m_isPitcher ? player.m_pitReal.m_battersFaced : player.m_batReal.m_plateAppearances;
}

// Opening day: every club's active roster is its fourteen most-used real position players and
// its eleven most-used real pitchers; made-up players are all in the minors.
TEST_F(LeagueTemplate, ActiveRostersHoldEachClubsMostUsedRealPlayers) {
    std::vector<std::string> activeNames;
    for (int n = 1; n <= 30; ++n) {
        CTeam team;
        team.ReadRecord(n);
        // The two extremes start at opposite ends so that the first player of each kind replaces
        // them. A group is right when its least used active player was used at least as much as
        // its most used player left out. If the former had 200 plate appearances, somebody with
        // 201 in the minors would fail the test, while a tie at 200 passes.
        int fewestActive[2] = {INT32_MAX, INT32_MAX};  // position players, pitchers
        int mostLeftOut[2] = {0, 0};
        int activeCount[2] = {0, 0};
        team.BuildOrganisationList();
        for (int k = 0; k < team.m_players.GetSize(); ++k) {
            const CPlayer& player = *team.m_players.GetItem<CPlayer>(k);
            const int group = player.m_isPitcher ? 1 : 0;
            const bool active = team.PlayerLevel(player.m_playerId) == 1;
            if (!player.HasRealSeason()) {
                EXPECT_FALSE(active) << "made-up player " << player.m_playerId << " active for club " << n;
                EXPECT_EQ(player.m_inRealSeason, 0) << player.m_playerId;
                // Made-up players stay out of the counts, so the 14 and 11 below consist of real
                // players alone.
                continue;
            }
            if (active) {
                ++activeCount[group];
                fewestActive[group] = std::min(fewestActive[group], RealUse(player));
                activeNames.push_back((player.FirstName() + " " + player.LastName()).c_str());
            } else {
                mostLeftOut[group] = std::max(mostLeftOut[group], RealUse(player));
            }
        }
        EXPECT_EQ(activeCount[0], 14) << n;
        EXPECT_EQ(activeCount[1], 11) << n;
        for (int group : {0, 1}) EXPECT_GE(fewestActive[group], mostLeftOut[group]) << "club " << n << " group " << group;
    }
    // Everyday players whom a made-up minor leaguer once kept in the minors.
    for (const char* name : {"Neifi Perez", "Tom Goodwin", "Rickey Henderson", "Omar Vizquel"})
        EXPECT_NE(std::find(activeNames.begin(), activeNames.end(), name), activeNames.end()) << name;
}

// A fielder's range at his position follows his real plays a game beside the season's regulars.
TEST_F(LeagueTemplate, RealShortstopsRangeFollowsTheirRealFielding) {
    const auto rangeOf = [](const char* first, const char* last) {
        for (int k = 0; k < g_players.GetSize(); ++k) {
            const CPlayer& player = *g_players.GetItem<CPlayer>(k);
            if (player.FirstName() == first && player.LastName() == last) return int(player.m_range[6]);
        }
        // No range is negative in these expectations, so a name that is not found fails clearly.
        return -1;
    };
    // The grades are close together near the regulars' average: 4.1 plays a game still gives 3,
    // but 4.0 gives 2.
    EXPECT_EQ(rangeOf("Neifi", "Perez"), 5);  // 5.0 plays a game against the regulars' 4.2
    EXPECT_EQ(rangeOf("Omar", "Vizquel"), 3);  // 4.1
    EXPECT_EQ(rangeOf("Derek", "Jeter"), 2);   // 4.0
}

TEST_F(LeagueTemplate, EveryClubPlaysItsSeasonInItsOwnSubLeague) {
    // Indexed by club number, with element 0 unused.
    std::vector<int> games(31, 0);
    for (int d = 1; d <= 365; ++d) {
        CScheduleDay day;
        day.Read(d);
        EXPECT_EQ(day.m_record.m_dayNumber, d);
        EXPECT_EQ(day.m_record.m_year, 2000);
        for (const CScheduleSlot& slot : day.m_record.m_slots) {
            // Slots numbered 0 or 5000 are left out of the count of games.
            if (slot.m_gameNumber == 0 || slot.m_gameNumber == 5000) continue;
            // Both sides are true for clubs 1 to 14 and false for 15 to 30, so equality means that
            // the opponents share a sub-league.
            EXPECT_EQ(slot.m_homeTeam <= 14, slot.m_awayTeam <= 14);
            // Each game counts once for either club, so 162 for all thirty means 30 x 162 / 2 =
            // 2430 games in the year.
            ++games[slot.m_homeTeam];
            ++games[slot.m_awayTeam];
        }
    }
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(games[n], 162) << n;
}

TEST_F(LeagueTemplate, ParksAndRecordBookAreComplete) {
    for (int p = 1; p <= TEMPLATE_PARKS; ++p) {
        // Zeroed for each park, so a read that fills nothing leaves an empty name and fails,
        // instead of passing on the previous park's data.
        CParkRecord park{};
        park.Read(p);
        EXPECT_NE(park.m_name[0], 0) << p;
        EXPECT_GE(park.m_distances[3], 390) << p;
        EXPECT_GE(park.m_capacity, 30000) << p;
        // Every park, the spare ones too, is shown in its own picture, before and during a game.
        char picture[16];
        // Two digits with a leading zero: park 7 has park07.bmp.
        snprintf(picture, sizeof picture, "park%02d.bmp", p);
        EXPECT_STREQ(park.m_picture, picture);
        EXPECT_STREQ(park.m_gamePicture, picture);
    }
    CParkRecord neutral{};
    neutral.Read(NEUTRAL_PARK);
    EXPECT_STREQ(neutral.m_name, "Neutral Grounds");

    FILE* file = fopen(ResolvePath(LeagueFilePath("records.dat")).c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // Larger than the expected 143424 bytes, so a file that is too long shows in the size instead
    // of being cut off unnoticed.
    std::vector<char> bytes(200000);
    const size_t size = fread(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    EXPECT_EQ(size, 143424u);
    // Stops at the first byte that is not zero, which avoids thousands of failures for one bad
    // file.
    for (size_t k = 0; k < size; ++k) ASSERT_EQ(bytes[k], 0);
}

// Day numbers run over 365 days even in the leap year 2000: day 59 is February 28 and day 60 is
// March 1, with no number for February 29. Weekdays still follow the real calendar, from 1 for
// Monday to 7 for Sunday, which is why they jump from 1 to 3 between those two days.
TEST_F(LeagueTemplate, CalendarDatesAndWeekdays) {
    const struct {
        int day, month, dayOfMonth, weekday;
    } cases[] = {{1, 1, 1, 6}, {59, 2, 28, 1}, {60, 3, 1, 3}, {93, 4, 3, 1}, {365, 12, 31, 7}};
    for (const auto& c : cases) {
        int month;
        int dayOfMonth;
        DayToDate(c.day, month, dayOfMonth);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(dayOfMonth, c.dayOfMonth);
        EXPECT_EQ(WeekdayOf(2000, month, dayOfMonth), c.weekday) << c.day;
    }
}

}  // namespace
