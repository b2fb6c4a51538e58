// A child process saves a league over and over (a day of games with its end, a shut-down, the
// creation of a league with a draft) and is ended by a timer at a seeded random moment, as a
// kill or a power cut would end the game. After each kill every league of the program folder
// must load through the game's own readers with every invariant holding.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "core/Journal.h"
#include "core/SimulationState.h"
#include "game/Game.h"
#include "leaguecreate/screens/CreateLeague.h"
#include "leaguecreate/LeagueFolder.h"
#include "model/ActiveLeague.h"
#include "model/LeagueCheck.h"
#include "model/Team.h"
#include "tests/game/GameFixture.h"
#include "tests/ui/ScreenFixture.h"
#include "ui/Choosers.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 30;
constexpr int kLongestLifeMicroseconds = 120000;
const CString kFixtureLeague = "FIXTURE.LG";

// Each save marks the league and every player with its number (in bytes the game leaves
// alone): a save that is wholly in the files or not at all leaves one number everywhere.
int32_t StampOf(const CLeagueRecord& league) { return league.m_reserved916; }
int32_t StampOf(const CPlayerRecord& player) {
    int32_t stamp = 0;
    std::memcpy(&stamp, player.m_reserved7c1, sizeof stamp);
    return stamp;
}
void StampEverything() {
    const int32_t stamp = ++g_league->m_reserved916;
    for (int i = 0; i < g_players.GetSize(); ++i)
        std::memcpy(g_players.GetItem<CPlayer>(i)->m_reserved7c1, &stamp, sizeof stamp);
}

// One day: two games and the day's end (the players, the count and league.dat) as one save.
void PlayDay(int& gameNumber) {
    CLeagueSave day;
    g_simulating = 1;
    for (int game = 0; game < 2; ++game) {
        CGame played(1 + game, 2 - game, 1, 0, ++gameNumber);
        if (played.m_setupComplete) played.Play();
    }
    g_simulating = 0;
    ++g_league->m_currentDay;
    StampEverything();
    g_league->WriteFile();
    WriteAllPlayers();
    WritePlayerCount(g_players.GetSize());
}

void ShutDownSave() {
    CLeagueSave save;
    StampEverything();
    g_league->WriteFile();
    WriteAllPlayers();
}

// Create League through its screen: the name, then "Yes" to the draft; then back to the fixture.
void CreateLeagueWithDraft(int number) {
    Headless::Reset();
    Headless::QueueText(("K" + std::to_string(number)).c_str());
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);
    CCreateLeagueScreen screen;
    screen.CreateStandardLeague(1);
    SaveRunningLeague();
    g_leagueName = kFixtureLeague;
    ReadActiveLeague();
}

[[noreturn]] void SaveUntilEnded(unsigned seed) {
    std::mt19937 draw(seed);
    itimerval life{};
    life.it_value.tv_usec = static_cast<suseconds_t>(draw() % kLongestLifeMicroseconds + 1);
    // SIGALRM's own action ends the process where it stands, with no clean-up of any kind.
    ::signal(SIGALRM, SIG_DFL);
    // As the game saves: each save's files are flushed while the next step runs.
    FinishSavesInBackground(true);
    ::setitimer(ITIMER_REAL, &life, nullptr);
    // The game numbers of one kill run on from those of another: box scores and logs are
    // written over those of earlier kills, shorter or longer.
    int gameNumber = static_cast<int>(seed % 3) * 2;
    for (int step = 0;; ++step) {
        switch (draw() % 3) {
            case 0: PlayDay(gameNumber); break;
            case 1: ShutDownSave(); break;
            default: CreateLeagueWithDraft(static_cast<int>(seed) * 100 + step); break;
        }
    }
}

class SaveKill : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        m_savedFolder = g_programFolder;
        m_root = game_fixture::CreateLeague(true);
        ASSERT_FALSE(m_root.empty());
        ASSERT_TRUE(WritePlayerCount(g_players.GetSize()));
        // The fixture league is also the template a new league is made from. Its record book is
        // whole and empty, as the game's own template holds it: a league made with a book cut
        // short is one the load check refuses.
        ASSERT_TRUE(MakeFolder(g_programFolder + "create"));
        ASSERT_TRUE(MakeFolder(g_programFolder + "create\\2000"));
        const CString templateFolder = g_programFolder + "create\\2000\\";
        for (const char* name : kLeagueFiles) {
            if (CopyFileTo(LeagueFilePath(name), templateFolder + name)) continue;
            const std::string blank(std::strcmp(name, "records.dat") == 0 ? RECORD_BOOK_FILE_SIZE : 0, '\0');
            std::ofstream(ResolvePath(templateFolder + name), std::ios::binary) << blank;
        }
    }
    void TearDown() override {
        game_fixture::RemoveLeague(m_root);
        g_programFolder = m_savedFolder;
    }

    // Every league the chooser lists, read as the game reads one after a start.
    void CheckEveryLeague(int kill) {
        int checked = 0;
        for (const CString& name : FindLeagueFolders()) {
            g_leagueName = name;
            ASSERT_TRUE(RecoverLeague(g_programFolder + name)) << name << " kill " << kill;
            EXPECT_FALSE(fs::exists(ResolvePath(LeagueFilePath(JOURNAL_FILE)))) << name;
            ASSERT_EQ(FindDamagedLeagueFile(name), "") << name << " kill " << kill;
            CheckLeague(name, kill);
            ++checked;
        }
        EXPECT_GE(checked, 1);
        g_leagueName = kFixtureLeague;
    }

    void CheckLeague(const CString& name, int kill) {
        CLeague league;
        league.ReadFile();
        g_players.DeleteAll();
        ReadAllPlayers();
        ASSERT_EQ(g_players.GetSize(), ReadPlayerCount()) << name;
        for (int i = 0; i < g_players.GetSize(); ++i)
            ASSERT_EQ(StampOf(*g_players.GetItem<CPlayer>(i)), StampOf(league))
                << name << " player " << i + 1 << " of another save, kill " << kill;
        std::set<int> onClubs;
        for (int number = 1; number <= league.m_teamCount; ++number) {
            CTeam team;
            team.ReadRecord(number);
            const CRosterSection org = ORGANISATION_SLOTS;
            for (int slot = org.m_first; slot < org.m_first + org.m_count; ++slot) {
                const int id = team.m_record.m_rosterSlots[slot];
                if (id == 0) continue;
                const CPlayer* player = FindPlayer(id);
                ASSERT_NE(player, nullptr) << name << " club " << number << " id " << id << " kill " << kill;
                EXPECT_EQ(player->m_unsigned, 0) << name << " club " << number << " id " << id << " kill " << kill;
                EXPECT_TRUE(onClubs.insert(id).second) << name << " id " << id << " on two clubs, kill " << kill;
            }
        }
        // The box folder holds box scores and game logs only, nothing half put in place, beside
        // the note a new league's folders are made with.
        const std::string boxFolder = ResolvePath(LeagueFilePath("box"));
        if (fs::is_directory(boxFolder)) {
            for (const auto& entry : fs::directory_iterator(boxFolder)) {
                EXPECT_TRUE(std::regex_match(entry.path().filename().string(), std::regex("(box|log)[0-9]+\\.txt|info\\.txt")))
                    << name << " " << entry.path() << " kill " << kill;
            }
        }
        // A league made with a draft has it pending, with its state, and every player free.
        if (league.m_draftPending) {
            EXPECT_TRUE(onClubs.empty()) << name;
            EXPECT_TRUE(FileExists(LeagueFilePath("draft.dat"))) << name;
        }
        g_players.DeleteAll();
    }

    std::string m_root;
    CString m_savedFolder;
};

}  // namespace

TEST_F(SaveKill, NoKillAtAnyMomentLeavesALeagueTorn) {
    CheckEveryLeague(-1);
    for (int kill = 0; kill < kKills; ++kill) {
        // The child starts from the league as the disk has it, as the game after a start.
        g_leagueName = kFixtureLeague;
        g_players.DeleteAll();
        ReadActiveLeague();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilEnded(20261212u + static_cast<unsigned>(kill));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
        g_players.DeleteAll();
        CheckEveryLeague(kill);
        if (HasFatalFailure()) return;
    }
}
