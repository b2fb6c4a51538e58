#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/UserSession.h"
#include "model/ScheduleDay.h"

namespace fs = std::filesystem;

namespace {

// League Setup's switch of the internet league mode, and the first two games of a schedule day:
// the first's "Sim" and "Import", the second's "Import".
const std::vector<int> INTERNET_LEAGUE = {100, 135};
const std::vector<int> SIM_FIRST_GAME = {237, 112};
const std::vector<int> IMPORT_FIRST_GAME = {237, 132};
const std::vector<int> IMPORT_SECOND_GAME = {237, 202};
// Team Setup's bottom row; the Front Office's "Setup" and "Back".
const std::vector<int> EXPORT_TEAM = {150, 585};
const std::vector<int> IMPORT_TEAM = {450, 585};
const std::vector<int> TEAM_SETUP_BACK = {700, 585};
const std::vector<int> FRONT_OFFICE_SETUP = {710, 585};
const std::vector<int> FRONT_OFFICE_BACK = {775, 585};
// The reports box's site and the site options' destination folder and "CONTINUE".
const std::vector<int> MASTER_HTML_REPORT = {400, 435};
const std::vector<int> DESTINATION_FOLDER = {200, 170};
const std::vector<int> SITE_CONTINUE = {275, 500};

const std::vector<CUserStep> TURN_ON_INTERNET_LEAGUE = {
    {MAIN_MENU, LEAGUE_SETUP},
    {"Internet League Mode :", INTERNET_LEAGUE},
    {"Internet League Mode :", SETUP_BACK},
    {MAIN_MENU, CONTINUE_LEAGUE},
};

}  // namespace

// A user of an internet league exports and imports his club, writes the league's site, sims a
// game and saves its results to a file, and looks for the file of a game not played elsewhere;
// another copy of the league imports the saved game. Every message names its file as the disk
// spells it, "/" between the folders, from the program folder ("car2000.lg/EXPIMP/TEAM1.EXP").
TEST_F(UserSession, ExportAndImportAClubAndAGameAndWriteTheSiteNamingEachFileAsTheDiskSpellsIt) {
    m_steps = TURN_ON_INTERNET_LEAGUE;
    const std::vector<CUserStep> exports = {
        {LEAGUE_MENU, {60, 398}, nullptr, nullptr, {}, true},   // Baltimore in the standings
        {"Front Office", FRONT_OFFICE_SETUP},
        {"Controlled By :", EXPORT_TEAM},
        {"Export done :", {-VK_RETURN}},
        {"Controlled By :", IMPORT_TEAM},
        {"Import done !", {-VK_RETURN}},
        {"Controlled By :", TEAM_SETUP_BACK},
        {"Front Office", FRONT_OFFICE_BACK},
        {LEAGUE_MENU, NEWS_REPORTS},
        {REPORTS, MASTER_HTML_REPORT},
        {"Destination Folder : ", DESTINATION_FOLDER},
        {"Enter Destination Folder :", {}, "site"},
        {"Destination Folder : ", SITE_CONTINUE},
        {"Export complete ! The index file is", {-VK_RETURN}},
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, SIM_FIRST_GAME},
        {"Export the results to a file ?", {350, 360}},   // Yes
        {"Results saved to", {-VK_RETURN}},
        {SCHEDULE, IMPORT_SECOND_GAME},
        {"File not found :", {-VK_RETURN}},
        {SCHEDULE, BACK},
        {LEAGUE_MENU, BACK},
        {MAIN_MENU, QUIT},
    };
    m_steps.insert(m_steps.end(), exports.begin(), exports.end());
    ASSERT_NO_FATAL_FAILURE(RunEveryStep());
    const fs::path league = m_folder / "car2000.lg";
    for (const char* shown : {"car2000.lg/EXPIMP/TEAM1.EXP", "car2000.lg/site/league.htm"})
        EXPECT_TRUE(Drew(shown)) << shown;
    std::string gameFile;
    // The line under "Results saved to" (each drawn with its shadow first).
    for (size_t k = 0; k + 2 < m_texts.size() && gameFile.empty(); ++k)
        if (m_texts[k] == "Results saved to") gameFile = m_texts[k + 2];
    ASSERT_FALSE(gameFile.empty());
    ASSERT_TRUE(fs::is_regular_file(m_folder / gameFile)) << gameFile;

    // The other copy: the league as it was, with the saved game in its exchange folder.
    const fs::path saved = m_folder / "GAME.EXP";
    fs::copy_file(m_folder / gameFile, saved);
    fs::remove_all(league);
    fs::copy(fs::path(TEST_PROGRAM_FOLDER) / "car2000.lg", league, fs::copy_options::recursive);
    fs::rename(saved, m_folder / gameFile);
    m_texts.clear();
    m_next = 0;
    m_steps = TURN_ON_INTERNET_LEAGUE;
    const std::vector<CUserStep> imports = {
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, IMPORT_FIRST_GAME},
        {"Import complete !", {-VK_RETURN}},
        {SCHEDULE, BACK},
        {LEAGUE_MENU, BACK},
        {MAIN_MENU, QUIT},
    };
    m_steps.insert(m_steps.end(), imports.begin(), imports.end());
    ASSERT_NO_FATAL_FAILURE(RunEveryStep());
    CLeague copy;
    ReadLeague(copy, "CAR2000.LG");
    CScheduleDay day;
    day.Read(copy.m_currentDay);
    EXPECT_TRUE(day.m_record.m_slots[0].m_played);
}
