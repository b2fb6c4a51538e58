#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Folders.h"
#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/HistoricLeague.h"
#include "leaguecreate/TemplateData.h"
#include "model/LeagueCheck.h"
#include "model/Player.h"
#include "season/screens/ScheduleScreen.h"
#include "tests/leaguecreate/screens/NewLeagueFixture.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"

namespace {

TEST(HistoricLeagueTables, EveryYearNamesEachOfItsClubsWithAnAbbreviation) {
    for (int year = 1900; year <= 2000; ++year) {
        const CNewLeagueStructure structure = HistoricStructure(year);
        const int teams = structure.TeamCount();
        ASSERT_GE(teams, year == 1900 ? 8 : 16) << year;
        for (int n = 1; n <= teams; ++n) {
            const CString name = HistoricCityName(n, year);
            ASSERT_FALSE(name.IsEmpty()) << year << " " << n;
            EXPECT_STRNE(CityAbbreviation(name), "") << year << " " << name;
        }
        EXPECT_TRUE(HistoricCityName(teams + 1, year).IsEmpty()) << year;
        EXPECT_EQ(structure.TeamsInSubLeague(0) % 2, 0) << year;
        EXPECT_EQ(structure.TeamsInSubLeague(1) % 2, 0) << year;
    }
}

// Every club of every season of the database, 1900 to 2000, is one of the historic league's
// clubs of that year by its code and its league's: none of its players is left unsigned and no
// club of the league is left empty.
TEST(HistoricLeagueTables, EveryClubOfTheDatabasesSeasonsIsALeagueClub) {
    std::map<int, std::set<std::pair<std::string, std::string>>> databaseClubs;
    for (const char* file : {"batting.csv", "pitching.csv"}) {
        std::ifstream csv(std::string(TEST_PROGRAM_FOLDER) + "STATS/" + file);
        ASSERT_TRUE(csv) << file;
        std::string line;
        std::getline(csv, line);
        while (std::getline(csv, line)) {
            std::vector<std::string> fields;
            std::stringstream row(line);
            for (std::string field; fields.size() < 5 && std::getline(row, field, ',');) fields.push_back(field);
            ASSERT_EQ(fields.size(), 5u) << line;
            const int year = std::stoi(fields[2]);
            if (year >= 1900 && year <= 2000) databaseClubs[year].insert({fields[3], fields[4]});
        }
    }
    ASSERT_EQ(databaseClubs.size(), 101u);
    for (const auto& [year, clubs] : databaseClubs) {
        const CNewLeagueStructure structure = HistoricStructure(year);
        const CNewLeagueNames names = HistoricNames(year);
        std::set<std::pair<std::string, std::string>> leagueClubs;
        int number = 0;
        for (int s = 0; s < structure.leagueCount; ++s)
            for (int k = 0; k < structure.TeamsInSubLeague(s); ++k)
                leagueClubs.insert({names.teamAbbreviation(++number).c_str(), names.subLeagueAbbreviations[s]});
        EXPECT_EQ(leagueClubs, clubs) << year;
    }
}

struct CEdgeYear {
    int year;
    int team;
    const char* name;
    const char* abbreviation;
    int teams;
    int firstOfSecond;
    bool dh;
};

TEST(HistoricLeagueTables, EdgeYearsOfTheEras) {
    const CEdgeYear cases[] = {
        {1953, 7, "St. Louis (A)", "STL", 16, 9, false},  {1953, 16, "St. Louis (N)", "STL", 16, 9, false},
        {1955, 6, "Kansas City", "KC", 16, 9, false},     {1955, 14, "Philadelphia", "PHI", 16, 9, false},
        {1961, 7, "Los Angeles (A)", "LA", 18, 11, false}, {1967, 7, "Kansas City", "KC", 20, 11, false},
        {1968, 9, "Oakland", "OAK", 20, 11, false},       {1972, 5, "Milwaukee", "MIL", 24, 13, false},
        {1973, 12, "Texas", "TEX", 24, 13, true},         {2000, 30, "San Francisco", "SF", 30, 15, true},
        {1998, 23, "Milwaukee", "MIL", 30, 15, true},     {1901, 1, "Baltimore", "BAL", 16, 9, false},
        {1901, 6, "Milwaukee", "MIL", 16, 9, false},      {1901, 13, "New York", "NY", 16, 9, false},
        {1902, 7, "St. Louis (A)", "STL", 16, 9, false},  {1903, 5, "New York (A)", "NY", 16, 9, false},
        {1952, 16, "St. Louis", "STL", 16, 9, false},
    };
    for (const CEdgeYear& c : cases) {
        const CNewLeagueNames names = HistoricNames(c.year);
        EXPECT_EQ(names.teamName(c.team), c.name) << c.year;
        EXPECT_EQ(names.teamAbbreviation(c.team), c.abbreviation) << c.year;
        EXPECT_STREQ(names.subLeagueAbbreviations[0], "A") << c.year;
        EXPECT_STREQ(names.subLeagueAbbreviations[1], "N");
        EXPECT_EQ(names.firstWithoutDh, !c.dh) << c.year;
        const CNewLeagueStructure structure = HistoricStructure(c.year);
        EXPECT_EQ(structure.TeamCount(), c.teams) << c.year;
        EXPECT_EQ(structure.TeamsInSubLeague(0) + 1, c.firstOfSecond) << c.year;
    }
    // 1968 has no Kansas City.
    for (int n = 1; n <= 20; ++n) EXPECT_NE(HistoricCityName(n, 1968), "Kansas City");
    // 1900: the National League alone.
    const CNewLeagueStructure y1900 = HistoricStructure(1900);
    EXPECT_EQ(y1900.leagueCount, 1);
    EXPECT_EQ(y1900.TeamCount(), 8);
    EXPECT_STREQ(HistoricNames(1900).subLeagueAbbreviations[0], "N");
    EXPECT_EQ(HistoricCityName(5, 1900), "New York");
    const CNewLeagueStructure y2000 = HistoricStructure(2000);
    EXPECT_EQ(y2000.divisionCount, 3);
    EXPECT_EQ(y2000.TeamsIn(1, 1), 6);
}

class HistoricLeague : public NewLeagueFixture {
protected:
    // "Historic League" with the year, the league name and the database folder typed (an empty
    // folder answer leaves the league without players).
    void Create(const char* year, const char* name, const std::string& database) {
        Headless::Reset();
        g_command = 0;
        Headless::QueueText(year);
        Headless::QueueKey(VK_RETURN);
        Headless::QueueText(name);
        Headless::QueueKey(VK_RETURN);
        if (database.empty()) {
            Headless::QueueKey(VK_ESCAPE);
        } else {
            Headless::QueueText(database.c_str());
            Headless::QueueKey(VK_RETURN);
        }
        CCreateLeagueScreen screen;
        screen.Draw();
        screen.HandleCommand(40);
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_LE(Headless::PendingEvents(), 1);
    }
};

TEST_F(HistoricLeague, AYearOfTheFiftiesWithoutADatabaseHasItsClubsAndNoPlayers) {
    Create("1955", "Fifties", "");
    ASSERT_STREQ(g_leagueName, "Fifties.lg");
    EXPECT_FALSE(Exists("Fifties.lg/records.dat"));
    g_league->ReadFile();
    const CLeague& league = *g_league;
    EXPECT_EQ(league.m_year, 1955);
    EXPECT_EQ(league.m_teamCount, 16);
    EXPECT_EQ(league.m_subLeagueCount, 2);
    EXPECT_EQ(FieldToText(league.m_subLeagues[0].m_abbreviation, 3), "A");
    EXPECT_EQ(FieldToText(league.m_subLeagues[1].m_abbreviation, 3), "N");
    EXPECT_EQ(league.m_subLeagues[0].m_designatedHitter, 0);
    EXPECT_EQ(league.m_subLeagues[1].m_firstTeam, 9);
    EXPECT_EQ(league.m_playoffRounds, 1);
    EXPECT_EQ(league.m_bestOf[0], 7);
    EXPECT_EQ(FieldToText(league.m_roundNames[0], 40), "World Championship");
    EXPECT_EQ(league.m_leagueMode, 0);
    EXPECT_EQ(league.m_weekday, 5);   // 1 April 1955 was a Friday
    EXPECT_EQ(FieldToText(Team(6).m_name, 50), "Kansas City");
    EXPECT_EQ(FieldToText(Team(6).m_abbreviation, 50), "KC");
    EXPECT_EQ(Team(6).m_useDh, 0);
    EXPECT_EQ(g_players.GetSize(), 0);
    EXPECT_TRUE(ScheduleIsEmpty());
    // It loads again, with its count of no players.
    EXPECT_STREQ(FindDamagedLeagueFile("Fifties.lg"), "");
    EXPECT_EQ(ReadPlayerCount(), 0);

    // A year outside the range is refused with a box; the screen stays, without a league.
    Headless::Reset();
    Headless::QueueText("1899");
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);   // the box
    CCreateLeagueScreen screen;
    screen.Draw();
    screen.HandleCommand(40);
    EXPECT_NE(g_command, CMD_QUIT);
    EXPECT_STREQ(g_leagueName, "Fifties.lg");
}

// A new historic league has no game until its schedule is built: running its days neither
// plays a game nor opens a postseason, and says where the schedule is made.
TEST_F(HistoricLeague, ANewLeagueIsNotRunIntoAPostseasonWithoutGames) {
    Create("1961", "Sixty One", "");
    g_league->ReadFile();
    EXPECT_TRUE(ScheduleIsEmpty());
    static std::vector<std::string> texts;
    texts.clear();
    SetTextObserver([](const CDrawnText& text) { texts.push_back(text.m_text.str()); });
    Headless::Reset();
    g_command = 0;
    const int day = g_league->m_currentDay;
    Headless::QueueKey(VK_RETURN);   // the box
    CScheduleScreen screen;
    screen.HandleCommand(4);         // "Sim Week"
    SetTextObserver(nullptr);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The season has no games yet !"), texts.end());
    EXPECT_EQ(g_league->m_currentDay, day);
    EXPECT_EQ(g_league->m_inPostseason, 0);
    EXPECT_EQ(g_league->m_postseasonState, 0);
    EXPECT_TRUE(ScheduleIsEmpty());
}

// A player the import cannot write (a full disk, a folder made read-only) leaves no new league:
// the box names the file and the league in play stays active.
TEST_F(HistoricLeague, APlayerThatCannotBeWrittenLeavesNoNewLeague) {
    std::vector<std::string> drawn;
    static std::vector<std::string>* s_drawn = nullptr;
    s_drawn = &drawn;
    SetTextObserver([](const CDrawnText& text) { s_drawn->push_back(text.m_text.c_str()); });
    // The file takes its empty count (made under that spelling) and the first five players; the
    // sixth is refused.
    FailFileOpens("Failing.lg.new/Players.dat", false, true, 11);
    Headless::Reset();
    g_command = 0;
    Headless::QueueText("1998");
    Headless::QueueKey(VK_RETURN);
    Headless::QueueText("Failing");
    Headless::QueueKey(VK_RETURN);
    Headless::QueueText((std::string(TEST_PROGRAM_FOLDER) + "STATS").c_str());
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);   // the failure's box
    {
        CCreateLeagueScreen screen;
        screen.Draw();
        screen.HandleCommand(40);
    }
    FailFileOpens("", false, false);
    SetTextObserver(nullptr);
    EXPECT_FALSE(Exists("Failing.lg"));
    EXPECT_FALSE(Exists("Failing.lg.new"));
    EXPECT_STREQ(g_leagueName, "OLD.LG");
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Could not write file"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::string(ShownPath(g_programFolder + "Failing.lg\\players.dat"))),
              drawn.end());
}

// The real database the program comes with: the 1998 season.
TEST_F(HistoricLeague, The1998SeasonFromTheRealDatabase) {
    Create("1998", "Ninety Eight", std::string(TEST_PROGRAM_FOLDER) + "STATS");
    ASSERT_STREQ(g_leagueName, "Ninety Eight.lg");
    const CLeague& league = *g_league;
    EXPECT_EQ(league.m_teamCount, 30);
    EXPECT_EQ(league.m_leagueMode, 1);
    EXPECT_EQ(FieldToText(Team(23).m_name, 50), "Milwaukee");
    ASSERT_EQ(g_players.GetSize(), 1186);
    EXPECT_EQ(ReadPlayerCount(), 1186);

    // Every player of 1998 played for one of the league's clubs: all are signed.
    int signedPlayers = 0;
    for (int k = 0; k < g_players.GetSize(); ++k) signedPlayers += g_players.GetItem<CPlayer>(k)->m_unsigned == 0;
    EXPECT_EQ(signedPlayers, 1186);

    const int32_t* totals = league.m_leagueTotals;
    EXPECT_EQ(totals[0], 167116);  // AB
    EXPECT_EQ(totals[2], 44489);   // H
    EXPECT_EQ(totals[3], 8741);
    EXPECT_EQ(totals[4], 899);
    EXPECT_EQ(totals[5], 5064);
    EXPECT_EQ(totals[6], 16447 - 1067);  // the walks that were not intentional
    EXPECT_EQ(totals[7], 31893);
    EXPECT_EQ(totals[8], 1587);
    EXPECT_EQ(totals[1], 167116 + 16447 - 1067 + 1587);

    const CPlayer* mcgwire = nullptr;
    for (int k = 0; k < g_players.GetSize(); ++k) {
        const CPlayer* player = g_players.GetItem<CPlayer>(k);
        if (player->LastName() == "McGwire" && player->FirstName() == "Mark") mcgwire = player;
    }
    ASSERT_NE(mcgwire, nullptr);
    EXPECT_EQ(mcgwire->m_position, 3);
    const CBattingTotals& real = mcgwire->m_batReal;
    EXPECT_EQ(real.m_atBats, 509);
    EXPECT_EQ(real.m_hits, 152);
    EXPECT_EQ(real.m_homeRuns, 70);
    EXPECT_EQ(real.m_walks, 162);
    EXPECT_EQ(real.m_strikeouts, 155);
    EXPECT_EQ(mcgwire->m_batRealVsRhp.m_atBats, 339);
    EXPECT_EQ(mcgwire->m_batRealVsLhp.m_atBats, 170);
    EXPECT_EQ(mcgwire->m_batRealVsRhp.m_homeRuns, 47);
    EXPECT_EQ(mcgwire->m_batRealVsLhp.m_homeRuns, 23);
    int rows = 0;
    for (const CBattingHistoryRow& row : mcgwire->m_batHistory) rows += row.m_year != 0;
    EXPECT_EQ(rows, 12);
    for (const CBattingHistoryRow& row : mcgwire->m_batHistory) {
        if (row.m_year != 1997) continue;
        EXPECT_EQ(FieldToText(row.m_teams, 15), " OAK STL");
    }
    // On club 25, St. Louis of the second sub-league, and saved so.
    const CTeamRecord stLouis = Team(25);
    EXPECT_EQ(FieldToText(stLouis.m_name, 50), "St. Louis");
    EXPECT_EQ(FieldToText(stLouis.m_abbreviation, 50), "STL");
    EXPECT_EQ(stLouis.m_subLeague, 1);
    bool onRoster = false;
    for (int slot = 0; slot < 250; ++slot) onRoster |= stLouis.m_rosterSlots[slot] == mcgwire->m_playerId;
    EXPECT_TRUE(onRoster);
    CPlayer saved;
    saved.ReadRecord(mcgwire->m_playerId);
    EXPECT_EQ(saved.m_batReal.m_homeRuns, 70);
    EXPECT_EQ(saved.m_unsigned, 0);
    // The computer managers' rebuild kept the salary he demanded: a big-league contract.
    EXPECT_EQ(saved.m_bigLeagueContract, 1);
    EXPECT_GT(saved.m_salary, 1000000);
    EXPECT_EQ(saved.m_salary, mcgwire->m_salary);
    // The computer managers have set the clubs for opening day.
    EXPECT_GT(stLouis.m_lineups[0][0].m_playerId, 0);
    EXPECT_EQ(league.m_currentDay, league.m_openingDay);
}

// 1900 from the real database: the National League alone, eight clubs that all have players
// and no postseason; every player of the year signed.
TEST_F(HistoricLeague, The1900SeasonIsTheNationalLeagueAlone) {
    Create("1900", "Nineteen Hundred", std::string(TEST_PROGRAM_FOLDER) + "STATS");
    ASSERT_STREQ(g_leagueName, "Nineteen Hundred.lg");
    const CLeague& league = *g_league;
    EXPECT_EQ(league.m_teamCount, 8);
    EXPECT_EQ(league.m_subLeagueCount, 1);
    EXPECT_EQ(FieldToText(league.m_subLeagues[0].m_abbreviation, 3), "N");
    EXPECT_EQ(league.m_subLeagues[0].m_lastTeam, 8);
    EXPECT_EQ(league.m_playoffRounds, 0);
    EXPECT_EQ(league.m_leagueMode, 1);
    ASSERT_GT(g_players.GetSize(), 0);
    for (int k = 0; k < g_players.GetSize(); ++k)
        EXPECT_EQ(g_players.GetItem<CPlayer>(k)->m_unsigned, 0) << g_players.GetItem<CPlayer>(k)->LastName();
    for (int n = 1; n <= 8; ++n) {
        const CTeamRecord club = Team(n);
        EXPECT_GT(club.m_lineups[0][0].m_playerId, 0) << FieldToText(club.m_name, 50);
    }
    EXPECT_EQ(FieldToText(Team(5).m_name, 50), "New York");
}

}  // namespace
