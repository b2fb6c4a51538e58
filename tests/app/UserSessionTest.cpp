#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/LeagueCheck.h"
#include "platform/Headless.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One step of a user's session: when a text starting with the trigger is drawn and everything
// the user did before has been taken, the user does the next thing. A run of simulation takes
// waiting events as "press a key to interrupt", so the next thing is never queued before the
// screen it belongs to is drawn.
struct CUserStep {
    const char* trigger;
    std::vector<int> clickOrKey;   // pairs (x, y) of clicks; a single negative entry is the key -entry
    const char* typed = nullptr;   // typed into a prompt and ended with Enter
};

// The screens' own texts that announce them.
constexpr const char* MAIN_MENU = "Active League : ";
constexpr const char* LEAGUE_MENU = "(Click on a team to view the roster)";
constexpr const char* SCHEDULE = "League date :  ";
constexpr const char* REPORTS = "Choose a Report:";

// A copy of the built program folder with its default league, run as the game is run: the
// league is the copy's own, the pictures, fonts, templates and history are the build's.
class UserSession : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = MakeTempFolder("usersession");
        ASSERT_FALSE(folder.empty());
        m_folder = folder;
        const fs::path program(TEST_PROGRAM_FOLDER);
        for (const char* shared : {"Graphics", "create", "STATS"})
            if (fs::exists(program / shared)) fs::create_directory_symlink(program / shared, m_folder / shared);
        for (const char* file : {"names.dat", "fnames.dat", "injury.txt"}) fs::copy(program / file, m_folder / file);
        fs::copy(program / "car2000.lg", m_folder / "car2000.lg", fs::copy_options::recursive);
        ASSERT_NE(getcwd(m_savedCwd, sizeof m_savedCwd), nullptr);
        m_savedFolder = g_programFolder;
        m_savedLeague = g_leagueName;
        Headless::Reset();
        g_command = 0;
        s_session = this;
        SetTextObserver(&Observe);
    }
    void TearDown() override {
        SetTextObserver(nullptr);
        s_session = nullptr;
        EXPECT_EQ(chdir(m_savedCwd), 0);
        g_programFolder = m_savedFolder;
        g_leagueName = m_savedLeague;
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    static void Observe(const CDrawnText& text) {
        UserSession& session = *s_session;
        session.m_texts.push_back(std::string(text.m_text.c_str()));
        if (session.m_next >= session.m_steps.size() || Headless::PendingEvents() > 0) return;
        const CUserStep& step = session.m_steps[session.m_next];
        if (std::strncmp(text.m_text.c_str(), step.trigger, std::strlen(step.trigger)) != 0) return;
        ++session.m_next;
        if (step.typed) {
            Headless::QueueText(step.typed);
            Headless::QueueKeyDown(VK_RETURN);
        }
        const std::vector<int>& acts = step.clickOrKey;
        for (size_t i = 0; i < acts.size(); ++i) {
            if (acts[i] == -VK_RETURN) {
                // A button pressed with Enter takes its release itself.
                Headless::QueueKey(VK_RETURN);
            } else if (acts[i] < 0) {
                // Only the press: the screen it leaves reacts to it, and the release would
                // still be waiting when the next screen is drawn.
                Headless::QueueKeyDown(-acts[i]);
            } else {
                // The pass that takes a click also takes one more event; a mouse that stays
                // where it clicked is what the user's next moment gives.
                Headless::QueueClick(acts[i], acts[i + 1]);
                Headless::QueueMouseMove(acts[i], acts[i + 1]);
                ++i;
            }
        }
    }

    int Run() {
        EXPECT_EQ(chdir(m_folder.c_str()), 0);
        return RunApplication();
    }

    bool Drew(const std::string& words) const {
        for (const std::string& text : m_texts)
            if (text == words) return true;
        return false;
    }

    // The texts shown that hold a control byte or a number that did not compute ("nan", "inf").
    std::vector<std::string> GarbledTexts() const {
        std::vector<std::string> garbled;
        for (const std::string& text : m_texts) {
            bool bad = false;
            std::string word;
            for (unsigned char c : text + " ") {
                bad = bad || (c < 0x20 && c != '\t') || c == 0x7F;
                if (std::isalpha(c)) {
                    word += char(std::tolower(c));
                    continue;
                }
                bad = bad || word == "nan" || word == "inf";
                word.clear();
            }
            if (bad) garbled.push_back(text);
        }
        return garbled;
    }

    // The files of the league folder whose names say a save did not finish.
    std::vector<std::string> LeftoverFiles() const {
        std::vector<std::string> leftovers;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder / "car2000.lg")) {
            const std::string name = entry.path().filename().string();
            if (name == JOURNAL_FILE || name.find(".tmp") != std::string::npos || name.find('~') != std::string::npos)
                leftovers.push_back(name);
        }
        return leftovers;
    }

    static inline UserSession* s_session = nullptr;
    fs::path m_folder;
    char m_savedCwd[4096];
    CString m_savedFolder;
    CString m_savedLeague;
    std::vector<CUserStep> m_steps;
    size_t m_next = 0;
    std::vector<std::string> m_texts;
};

// Where the buttons are: the main menu's on the left, the league menu's and the schedule's in
// the bottom row, the standings views at the top, the reports box in the middle.
const std::vector<int> CONTINUE_LEAGUE = {130, 82};
const std::vector<int> SCHEDULE_BUTTON = {65, 585};
const std::vector<int> NEWS_REPORTS = {335, 585};
const std::vector<int> BACK = {750, 585};
const std::vector<int> QUIT = {-VK_ESCAPE};

}  // namespace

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
