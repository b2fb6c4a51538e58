#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <strings.h>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/LeagueCheck.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Headless.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "TempFolder.h"

// One step of a user's session: when a text starting with the trigger is drawn and everything
// the user did before has been taken, the user does the next thing. A run of simulation takes
// waiting events as "press a key to interrupt", so the next thing is never queued before the
// screen it belongs to is drawn.
struct CUserStep {
    const char* trigger;
    std::vector<int> clickOrKey;   // pairs (x, y) of clicks; a single negative entry is the key -entry
    const char* typed = nullptr;   // typed into a prompt and ended with Enter
    // A step the user waits for: while the triggering text does not end in `until`, the user
    // does `meanwhile` instead and the step stays the next.
    const char* until = nullptr;
    std::vector<int> meanwhile = {};
    // A click whose screen waits for the button's release and opens the next screen at once
    // (a club of the standings): no move follows it.
    bool bare = false;
};

// A box that may come up at any moment (a notice during a run of days, a computer pick) and is
// answered whenever a text starting with `start` and ending in `ending` is drawn.
struct CStandingAnswer {
    const char* start;
    const char* ending;
    std::vector<int> clickOrKey;
};

// The screens' own texts that announce them.
inline constexpr const char* MAIN_MENU = "Active League : ";
inline constexpr const char* LEAGUE_MENU = "(Click on a team to view the roster)";
inline constexpr const char* SCHEDULE = "League date :  ";
inline constexpr const char* REPORTS = "Choose a Report:";

// A copy of the built program folder with its default league, run as the game is run: the
// league is the copy's own, the pictures, fonts, templates and history are the build's.
class UserSession : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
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
        std::filesystem::remove_all(m_folder, ignored);
    }

    static bool EndsWith(const std::string& text, const char* ending) {
        const size_t length = std::strlen(ending);
        return text.size() >= length && text.compare(text.size() - length, length, ending) == 0;
    }

    static void Observe(const CDrawnText& drawn) {
        UserSession& session = *s_session;
        const std::string text(drawn.m_text.c_str());
        session.m_texts.push_back(text);
        if (Headless::PendingEvents() > 0) return;
        for (const CStandingAnswer& answer : session.m_standingAnswers)
            if (text.compare(0, std::strlen(answer.start), answer.start) == 0 && EndsWith(text, answer.ending)) {
                ++session.m_standingAnswersGiven;
                Act(answer.clickOrKey);
                return;
            }
        if (session.m_next >= session.m_steps.size()) return;
        const CUserStep& step = session.m_steps[session.m_next];
        if (text.compare(0, std::strlen(step.trigger), step.trigger) != 0) return;
        if (step.until && !EndsWith(text, step.until)) {
            Act(step.meanwhile);
            return;
        }
        ++session.m_next;
        if (step.typed) {
            Headless::QueueText(step.typed);
            Headless::QueueKeyDown(VK_RETURN);
        }
        Act(step.clickOrKey, step.bare);
    }

    static void Act(const std::vector<int>& acts, bool bare = false) {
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
                if (!bare) Headless::QueueMouseMove(acts[i], acts[i + 1]);
                ++i;
            }
        }
    }

    int Run() {
        EXPECT_EQ(chdir(m_folder.c_str()), 0);
        return RunApplication(m_seed);
    }

    // Runs the session to its end: every step taken, nothing shown garbled.
    void RunEveryStep() {
        EXPECT_EQ(Run(), 0);
        ASSERT_EQ(m_next, m_steps.size()) << "the session stopped before step " << m_next << ", after drawing:\n"
                                          << LastTexts(30);
        EXPECT_EQ(GarbledTexts(), std::vector<std::string>());
        EXPECT_EQ(MisnamedFiles(), std::vector<std::string>());
    }

    // The last distinct texts drawn, one a line, oldest first.
    std::string LastTexts(size_t count) const {
        std::vector<std::string> last;
        for (auto text = m_texts.rbegin(); text != m_texts.rend() && last.size() < count; ++text)
            if (std::find(last.begin(), last.end(), *text) == last.end()) last.push_back(*text);
        std::string lines;
        for (auto text = last.rbegin(); text != last.rend(); ++text) lines += "  " + *text + "\n";
        return lines;
    }

    // The texts drawn that name a file as no disk spells it once the run is over (a file a save
    // writes is on disk when the save ends): a text with a backslash, or with a word that is a
    // path (from the root, or from an entry of the program folder in any spelling) that is not on
    // disk, unless a message says it was not found and its folder is on disk as spelt.
    std::vector<std::string> MisnamedFiles() const {
        std::vector<std::string> misnamed;
        for (size_t k = 0; k < m_texts.size(); ++k)
            if (NamesAFileNotOnDisk(k)) misnamed.push_back(m_texts[k]);
        return misnamed;
    }

    bool NamesAFileNotOnDisk(size_t k) const {
        const std::string& text = m_texts[k];
        namespace fs = std::filesystem;
        if (text.find('\\') != std::string::npos) return true;
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            const size_t slash = word.find('/');
            if (slash == std::string::npos || word.size() < 2) continue;
            fs::path path(word);
            if (slash > 0) {
                if (!IsProgramFolderEntry(word.substr(0, slash))) continue;
                path = m_folder / word;
            }
            std::error_code ignored;
            if (fs::exists(path, ignored)) continue;
            if (!ToldMissing(k) || !fs::is_directory(path.parent_path(), ignored)) return true;
        }
        return false;
    }

    // Whether the text k, or the line above it (each drawn with its shadow), says a file was
    // not found.
    bool ToldMissing(size_t k) const {
        for (size_t n = k > 4 ? k - 4 : 0; n <= k; ++n)
            if (m_texts[n].find("not found") != std::string::npos) return true;
        return false;
    }

    // Whether the program folder holds an entry of that name in any spelling (a date's
    // "4/10" or a "W/L" is no path).
    bool IsProgramFolderEntry(const std::string& name) const {
        if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0) return true;
        return false;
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
    std::vector<std::string> LeftoverFiles(const char* league = "car2000.lg") const {
        std::vector<std::string> leftovers;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder / league)) {
            const std::string name = entry.path().filename().string();
            if (name == JOURNAL_FILE || name.find(".tmp") != std::string::npos || name.find('~') != std::string::npos)
                leftovers.push_back(name);
        }
        return leftovers;
    }

    // Reads the league of the copy as it was left.
    void ReadLeague(CLeague& league, const char* name) {
        g_programFolder = (m_folder.string() + "/").c_str();
        g_leagueName = name;
        league.ReadFile();
    }

    // Every game of the league's days from its opening day to the current one is played, and
    // each club's record is its games' results. The number of games.
    static int ExpectPlayedDaysAddUp(const CLeague& league) {
        std::vector<int> wins(league.m_teamCount + 1), losses(league.m_teamCount + 1);
        int games = 0;
        for (int day = league.m_openingDay; day < league.m_currentDay; ++day) {
            EXPECT_TRUE(IsScheduleDayComplete(day)) << "day " << day;
            CScheduleDay schedule;
            schedule.Read(day);
            for (const CScheduleSlot& slot : schedule.m_record.m_slots) {
                if (!HoldsGame(slot)) continue;
                EXPECT_TRUE(slot.m_played) << "game " << slot.m_gameNumber;
                EXPECT_NE(slot.m_homeRuns, slot.m_awayRuns) << "game " << slot.m_gameNumber;
                ++games;
                const bool homeWon = slot.m_homeRuns > slot.m_awayRuns;
                ++(homeWon ? wins : losses)[slot.m_homeTeam];
                ++(homeWon ? losses : wins)[slot.m_awayTeam];
            }
        }
        for (int t = 1; t <= league.m_teamCount; ++t) {
            CTeam club;
            club.ReadRecord(t);
            const CTeamRecord& r = club.m_record;
            EXPECT_EQ(r.m_wins, wins[t]) << "club " << t;
            EXPECT_EQ(r.m_losses, losses[t]) << "club " << t;
            EXPECT_EQ(r.m_wins + r.m_losses, r.m_gamesPlayed) << "club " << t;
        }
        return games;
    }

    static inline UserSession* s_session = nullptr;
    std::filesystem::path m_folder;
    char m_savedCwd[4096];
    CString m_savedFolder;
    CString m_savedLeague;
    std::vector<CUserStep> m_steps;
    size_t m_next = 0;
    std::vector<CStandingAnswer> m_standingAnswers;
    int m_standingAnswersGiven = 0;
    std::vector<std::string> m_texts;
    // The seed the run's draws start from: a run plays alike every time.
    unsigned m_seed = 20261214;
};

// Where the buttons are: the main menu's on the left, the league menu's and the schedule's in
// the bottom row, the standings views at the top, the reports box in the middle.
inline const std::vector<int> CONTINUE_LEAGUE = {130, 82};
inline const std::vector<int> SCHEDULE_BUTTON = {65, 585};
inline const std::vector<int> NEWS_REPORTS = {335, 585};
inline const std::vector<int> BACK = {750, 585};
inline const std::vector<int> QUIT = {-VK_ESCAPE};
// The draft screen's bottom row.
inline const std::vector<int> CONTINUE_DRAFT = {75, 585};
inline const std::vector<int> DRAFT_PLAYER = {60, 585};
inline const std::vector<int> COMPUTER_PICK = {175, 585};
inline const std::vector<int> LET_COMPUTER_FINISH = {320, 585};

// The main menu's other buttons, the league menu's during the turn of the season, the signing
// screen's, League Setup's and its schedule editor's; a box's "No".
inline const std::vector<int> ROOKIE_DRAFT = {65, 585};
inline const std::vector<int> FREE_AGENTS_DRAFT = {65, 585};
inline const std::vector<int> PROCEED = {400, 542};
inline const std::vector<int> FINISH_ALL_ROUNDS = {395, 585};
inline const std::vector<int> NO = {450, 360};
inline const std::vector<int> CREATE_LEAGUE = {130, 242};
inline const std::vector<int> LEAGUE_SETUP = {130, 322};
inline const std::vector<int> CUSTOM_LEAGUE = {225, 365};
inline const std::vector<int> EDIT_SCHEDULE = {100, 590};
inline const std::vector<int> GENERATE_SCHEDULE = {430, 585};
inline const std::vector<int> SETUP_BACK = {700, 590};
inline const std::vector<int> SIM_WEEK = {360, 585};

// From the league menu: a week simulated, and out of the game.
inline const std::vector<CUserStep> PLAY_A_WEEK_AND_QUIT = {
    {LEAGUE_MENU, SCHEDULE_BUTTON}, {SCHEDULE, SIM_WEEK}, {SCHEDULE, BACK}, {LEAGUE_MENU, BACK}, {MAIN_MENU, QUIT},
};
