#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/UserSession.h"

namespace fs = std::filesystem;

TEST_F(UserSession, ContinueTheDefaultLeagueSimulateViewTheStandingsAndReadEveryReport) {
    m_steps = {
        {MAIN_MENU, CONTINUE_LEAGUE},
        {LEAGUE_MENU, {500, 37}},   // Expanded, first sub-league
        {LEAGUE_MENU, {600, 37}},   // Expanded, second sub-league
        {LEAGUE_MENU, {700, 37}},   // Wildcard
        {LEAGUE_MENU, {400, 37}},   // Standard
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, {280, 585}},     // Sim Day
        {SCHEDULE, {60, 585}},      // Next Day
        {SCHEDULE, {180, 585}},     // Previous Day
        {SCHEDULE, {360, 585}},     // Sim Week
        {SCHEDULE, {440, 585}},     // Sim Month
        {SCHEDULE, BACK},
    };
    // Every news file and report of the box, each left with Esc.
    for (int y : {230, 255, 280, 305, 330, 355, 380, 405}) {
        m_steps.push_back({LEAGUE_MENU, NEWS_REPORTS});
        m_steps.push_back({REPORTS, {400, y, -VK_ESCAPE}});
    }
    m_steps.push_back({LEAGUE_MENU, BACK});
    m_steps.push_back({MAIN_MENU, QUIT});

    CLeague before;
    {
        CString name = g_leagueName;
        g_leagueName = "CAR2000.LG";
        g_programFolder = (m_folder.string() + "/").c_str();
        before.ReadFile();
        g_leagueName = name;
    }
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(m_next, m_steps.size()) << "the session stopped before step " << m_next;

    for (const char* title : {"League News", "League Injuries", "Signings / Trades", "League Batting", "League Pitching",
                              "League Fielding", "League Standings", "Team Finances"})
        EXPECT_TRUE(Drew(title)) << title;
    EXPECT_EQ(GarbledTexts(), std::vector<std::string>());
    EXPECT_EQ(MisnamedFiles(), std::vector<std::string>());

    // The league was saved whole on the way out, a day, a week and a month further on: from
    // Monday 4/3 to Tuesday, on to Monday 4/10 and on to the first of May.
    EXPECT_EQ(LeftoverFiles(), std::vector<std::string>());
    EXPECT_EQ(FindDamagedLeagueFile("car2000.lg"), CString());
    CLeague after;
    g_leagueName = "CAR2000.LG";
    after.ReadFile();
    EXPECT_EQ(after.m_currentDay, before.m_currentDay + 28);
    EXPECT_EQ(after.m_month, 5);
    EXPECT_EQ(after.m_dayOfMonth, 1);
    EXPECT_TRUE(Drew("Standard 2000, Monday, 5/1/2000"));
}

// A new standard league is made beside the default one, the default league is loaded again and
// its whole season is simulated to a champion; both leagues are left whole on disk.
TEST_F(UserSession, CreateALeagueLoadTheDefaultAgainAndSimulateItsSeasonToAChampion) {
    m_steps = {
        {MAIN_MENU, {130, 242}},                           // Create League
        {"Standard 2000 Career", {225, 285}},
        {"Enter League Name :", {}, "Pennant"},
        {"Start league with a draft ?", {450, 360}},       // No
        {"Active League : Pennant", {130, 162}},           // Load League
        {"CHOOSE LEAGUE", {-VK_RETURN}},                   // the first listed: car2000.lg
        {"Active League : Standard 2000", CONTINUE_LEAGUE},
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, {540, 585}},                            // Sim Season
        {"Stop before playoffs ?", {450, 360}},            // No: on through the postseason
        {SCHEDULE, BACK},
        {LEAGUE_MENU, BACK},
        {MAIN_MENU, QUIT},
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(m_next, m_steps.size()) << "the session stopped before step " << m_next;
    EXPECT_EQ(GarbledTexts(), std::vector<std::string>());
    EXPECT_EQ(MisnamedFiles(), std::vector<std::string>());

    EXPECT_EQ(LeftoverFiles(), std::vector<std::string>());
    EXPECT_FALSE(fs::exists(m_folder / "Pennant.lg.new"));
    for (const char* league : {"Pennant.lg", "car2000.lg"}) EXPECT_EQ(FindDamagedLeagueFile(league), CString()) << league;
    CLeague pennant;
    g_leagueName = "Pennant.lg";
    pennant.ReadFile();
    EXPECT_EQ(FieldToText(pennant.m_name, sizeof pennant.m_name), "Pennant");
    CLeague standard;
    g_leagueName = "CAR2000.LG";
    standard.ReadFile();
    EXPECT_NE(standard.m_postseasonState, 0);
    EXPECT_NE(standard.m_championTeam, 0);
}
