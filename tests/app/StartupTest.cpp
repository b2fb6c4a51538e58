#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "core/Helpers.h"
#include "core/Folders.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/PlayerRecord.h"
#include "model/ScheduleRecord.h"
#include "model/Player.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "platform/Random.h"
#include "tests/gamescreens/WatchingUser.h"
#include "tests/pbp/screens/EventTally.h"
#include "tests/model/SoundLeague.h"
#include "TempFolder.h"

namespace {

// The draws of a run start from one seed, so that a run plays alike every time.
constexpr unsigned kSessionSeed = 20261214;

// A scratch program folder with one-name pools and a default league folder.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = MakeTempFolder("program");
        ASSERT_FALSE(folder.empty());
        m_folder = folder;
        ASSERT_EQ(getcwd(m_savedCwd, sizeof m_savedCwd) != nullptr, true);
        WritePool("names.dat", "Smith 10\n#\n");
        WritePool("fnames.dat", "John 10\n#\n");
        PutSoundLeague("car2000.lg");
        Headless::Reset();
        g_leagueName = "";
    }
    void TearDown() override {
        SetTextObserver(nullptr);
        EXPECT_EQ(chdir(m_savedCwd), 0);
        std::filesystem::remove_all(m_folder);
    }

    void WritePool(const std::string& name, const std::string& text) { std::ofstream(m_folder + "/" + name) << text; }
    // A league folder the game loads: league.dat, an empty players.dat and teams.dat.
    void PutSoundLeague(const std::string& name) {
        const std::string folder = m_folder + "/" + name;
        mkdir(folder.c_str(), 0755);
        CLeagueRecord record{};
        MakeLeagueSound(record);
        std::ofstream(folder + "/league.dat", std::ios::binary).write(reinterpret_cast<const char*>(&record), sizeof record);
        std::ofstream(folder + "/players.dat", std::ios::binary) << std::string(4, '\0');
        std::ofstream(folder + "/teams.dat", std::ios::binary) << std::string(sizeof(CTeamRecord) * (MAX_TEAMS + 1), '\0');
    }
    void WriteSetup(const std::string& name) {
        std::string bytes = name;
        bytes.resize(100, '\0');
        std::ofstream(m_folder + "/setup.dat", std::ios::binary) << bytes;
    }
    std::string ReadSetup() {
        std::ifstream in(m_folder + "/setup.dat", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.size(), 100u);
        return bytes.c_str();
    }
    bool Exists(const std::string& name) {
        struct stat info;
        return stat((m_folder + "/" + name).c_str(), &info) == 0;
    }
    int Run() {
        EXPECT_EQ(chdir(m_folder.c_str()), 0);
        return RunApplication(kSessionSeed);
    }
    // The default league of the built program folder in place of the sound one.
    bool CopyDefaultLeague() {
        const std::string copy = "cp -r " + std::string(TEST_PROGRAM_FOLDER) + "car2000.lg/. " + m_folder + "/car2000.lg/";
        return std::system(copy.c_str()) == 0;
    }
    // "Exhibition Game" from the menu: the first club away at the second, the game options and
    // the pregame show as they are.
    static void QueueExhibitionUpToItsFirstPitch() {
        Headless::QueueClick(100, 400);   // "Exhibition Game"
        Headless::QueueMouseMove(0, 0);
        Headless::QueueKey(VK_RETURN);    // the first club away
        Headless::QueueKey(VK_DOWN);
        Headless::QueueKey(VK_RETURN);    // the second club at home
        Headless::QueueKey(VK_ESCAPE);    // GAME OPTIONS as they are
        Headless::QueueKey(VK_ESCAPE);    // the PREGAME SHOW
    }

    // A start on a league that is not loaded: "OK" of the box that says so, "Continue League",
    // "OK" of its refusal, then the end.
    int RunRefusingToContinue() {
        Headless::QueueKey(VK_RETURN);
        Headless::QueueClick(100, 80);
        Headless::QueueMouseMove(0, 0);
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_ESCAPE);
        return Run();
    }
    // Keeps every text drawn from now on (the last test's are dropped), for Drew.
    void WatchTexts() {
        m_texts.clear();
        s_texts = &m_texts;
        SetTextObserver([](const CDrawnText& text) { s_texts->push_back(text.m_text.c_str()); });
    }
    bool Drew(const std::string& text) const { return std::find(m_texts.begin(), m_texts.end(), text) != m_texts.end(); }

    static inline std::vector<std::string>* s_texts = nullptr;
    std::vector<std::string> m_texts;
    std::string m_folder;
    char m_savedCwd[4096];
};

}  // namespace

// A desktop user sees why the game cannot start: the window opens with a box naming the pool
// (the same words go to the terminal), and the game ends without writing anything.
TEST_F(Startup, MissingNamePoolEndsTheStartWithABoxNamingIt) {
    unlink((m_folder + "/names.dat").c_str());
    WatchTexts();
    Headless::QueueKey(VK_RETURN);    // "OK"
    testing::internal::CaptureStderr();
    EXPECT_NE(Run(), 0);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("names.dat"), std::string::npos);
    EXPECT_TRUE(Drew("names.dat is missing from the program folder."));
    EXPECT_TRUE(Drew("The game cannot start without it."));
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_FALSE(Exists("setup.dat"));
}

TEST_F(Startup, LowerCaseLeagueNameRunsInCapitals) {
    PutSoundLeague("myleague.lg");
    WriteSetup("myleague.lg");
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ReadSetup(), "MYLEAGUE.LG");
    EXPECT_TRUE(Exists("myleague.lg/league.dat"));   // saved on the way out, in the existing folder
    EXPECT_FALSE(Exists("MYLEAGUE.LG"));
}

// Only a folder directly inside the program folder can be the league's: a name with a
// separator or a dot for a folder would put league.dat into the wrong folder.
TEST_F(Startup, MissingEmptyOrMisplacedLeagueFallsBackToTheDefault) {
    mkdir((m_folder + "/car2000.lg/news").c_str(), 0755);
    for (const char* named : {"gone.lg", "", ".", "car2000.lg/news", "car2000.lg\\news"}) {
        WriteSetup(named);
        Headless::Reset();
        Headless::QueueKey(VK_ESCAPE);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(ReadSetup(), "CAR2000.LG") << named;
        EXPECT_TRUE(Exists("car2000.lg/league.dat"));
    }
    EXPECT_FALSE(Exists("league.dat"));
    EXPECT_FALSE(Exists("car2000.lg/news/league.dat"));
}

TEST_F(Startup, ClosingTheWindowAtTheMainMenuEndsAndSaves) {
    Headless::QueueClose();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(Exists("car2000.lg/league.dat"));
    EXPECT_EQ(ReadSetup(), "CAR2000.LG");
}

TEST_F(Startup, MenuCommandsReturnToTheMenu) {
    Headless::QueueClick(100, 150);   // "Load League"
    Headless::QueueMouseMove(0, 0);
    Headless::QueueClose();           // closes the league chooser only
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_RETURN);    // "League Setup" by keyboard
    Headless::QueueKey(VK_ESCAPE);    // leaves the setup console
    Headless::QueueClick(100, 500);   // "Quit QUAV"
    Headless::QueueMouseMove(0, 0);
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(ReadSetup(), "CAR2000.LG");
}

TEST_F(Startup, PlayersAreReadAtStartAndWrittenBackAtTheEnd) {
    g_programFolder = (m_folder + "/").c_str();
    g_leagueName = "car2000.lg";
    for (const char* name : {"Alvarez", "Brennan"}) {
        auto* player = new CPlayer();
        TextToField(name, player->m_lastName, sizeof player->m_lastName);
        player->m_playerId = static_cast<int16_t>(g_players.GetSize() + 1);
        g_players.Add(player);
    }
    ASSERT_TRUE(WritePlayerCount(2));
    ASSERT_TRUE(WriteAllPlayers());
    g_players.DeleteAll();
    std::ifstream before(m_folder + "/car2000.lg/players.dat", std::ios::binary);
    std::string bytesBefore((std::istreambuf_iterator<char>(before)), {});

    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(g_players.GetSize(), 0);   // emptied at the end
    std::ifstream after(m_folder + "/car2000.lg/players.dat", std::ios::binary);
    std::string bytesAfter((std::istreambuf_iterator<char>(after)), {});
    EXPECT_EQ(bytesAfter.size(), bytesBefore.size());
    EXPECT_TRUE(bytesAfter == bytesBefore);
}

TEST_F(Startup, ExhibitionGameFromTheMenuChangesNoLeagueFile) {
    ASSERT_TRUE(CopyDefaultLeague());
    auto readFile = [&](const char* name) {
        std::ifstream in(m_folder + "/car2000.lg/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    std::string teamsBefore = readFile("teams.dat");
    std::string playersBefore = readFile("players.dat");
    ASSERT_GT(teamsBefore.size(), 3000u);

    QueueExhibitionUpToItsFirstPitch();
    Headless::QueueClick(760, 62);    // "Simulate" at the first plate appearance
    Headless::QueueMouseMove(0, 0);
    Headless::QueueKey(VK_LEFT);      // "Sim until :" to the end of the game
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_ESCAPE);    // the box score
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_TRUE(readFile("teams.dat") == teamsBefore);
    EXPECT_TRUE(readFile("players.dat") == playersBefore);   // an exhibition counts for nothing
}

// A watched exhibition of two computer-managed clubs, played from the menu: the user goes on
// at every "Continue" of the manager screen and at every continue prompt, and the game is told
// in the play-by-play panel to its end, closing words and result included; then the box score
// and the menu are left. The game draws from a fixed sequence, not from the start-up's clock.
TEST_F(Startup, WatchedExhibitionFromTheMenuIsToldInThePanelToItsEnd) {
    ASSERT_TRUE(CopyDefaultLeague());
    unsigned state = 4242;
    SetRandomSource([state](int) mutable {
        state = state * 214013u + 2531011u;
        return int((state >> 16) & 0x7FFF);
    });
    QueueExhibitionUpToItsFirstPitch();
    WatchingUser::Start(nullptr, 0, true);
    int exitCode = 0;
    {
        CEventTally tally;
        exitCode = Run();
        EXPECT_GE(tally.Events(), 51) << "an event for each out at least";
        EXPECT_EQ(CEventTally::Text(tally.Untold()), "") << "every kind of play raised is told";
    }
    WatchingUser::Stop();
    SetRandomSource({});
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_TRUE(WatchingUser::SawBoxScore());
    // At least a plate appearance for each of the 51 outs of a game the home club leads after
    // eight and a half innings: a "Continue" and a prompt each.
    EXPECT_GE(WatchingUser::Calls(), 51);
    EXPECT_GE(WatchingUser::Prompts(), 51);
    const std::vector<PanelDraw>& panel = WatchingUser::PanelDraws();
    ASSERT_GE(panel.size(), 200u);
    const std::vector<std::string> closing = {"That`s the ballgame ...", "The game is over ...", "That`s your ballgame ...",
                                              "That`s the end of the game ...", "The game is in the books ..."};
    size_t closedAt = panel.size();
    for (size_t i = 0; i < panel.size(); ++i)
        if (std::find(closing.begin(), closing.end(), panel[i].text) != closing.end()) closedAt = i;
    ASSERT_LT(closedAt + 1, panel.size()) << "the game's end is told";
    const std::string& result = panel[closedAt + 1].text;
    EXPECT_TRUE(result.find(" wins it, ") != std::string::npos || result.find(" beats ") != std::string::npos ||
                result.find(" destroys ") != std::string::npos || result.find(" shuts out ") != std::string::npos)
        << result;
    int rowsBefore = 0;   // the rows drawn one by one before the closing words (redraws aside)
    for (size_t i = 0; i < closedAt; ++i) rowsBefore += panel[i].y == 395;
    EXPECT_GE(rowsBefore, 51) << "every plate appearance starts on row 1";
}

// A league.dat cut short (here to 600 bytes) leaves the league not loaded: the start says so
// in a box naming the file, the menu refuses to continue it, and the end writes nothing over it.
TEST_F(Startup, ALeagueThatDoesNotReadWholeIsNamedAndLeftByteForByte) {
    std::ifstream in(std::string(TEST_SOURCE_FOLDER) + "tests/data/damaged/short-league-dat/league-before-600-bytes.dat",
                     std::ios::binary);
    const std::string cut((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(cut.size(), 600u);
    std::ofstream(m_folder + "/car2000.lg/league.dat", std::ios::binary | std::ios::trunc) << cut;
    const int boxesBefore = Headless::PresentCount();
    EXPECT_EQ(RunRefusingToContinue(), 0);
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_GT(Headless::PresentCount(), boxesBefore);
    std::ifstream after(m_folder + "/car2000.lg/league.dat", std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), {}) == cut);
    EXPECT_FALSE(Exists("car2000.lg/journal.dat"));
}

TEST_F(Startup, ANamePoolWhoseWeightsOverflowEndsTheStartWithAnError) {
    std::ifstream in(std::string(TEST_SOURCE_FOLDER) + "tests/data/damaged/name-pool-overflow/names.dat");
    WritePool("names.dat", std::string((std::istreambuf_iterator<char>(in)), {}));
    const int before = Headless::PresentCount();
    Headless::QueueKey(VK_RETURN);    // "OK" of the box that says so
    testing::internal::CaptureStderr();
    EXPECT_NE(Run(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("names.dat"), std::string::npos);
    EXPECT_GT(Headless::PresentCount(), before);
    EXPECT_FALSE(Exists("setup.dat"));
}

// Rosters naming players that players.dat no longer holds, or a scheduled game of a club the
// league does not have, are refused at the start like any other damage: the box names the file,
// the league is not continued, and start and Quit leave every file of the league as it was.
TEST_F(Startup, DamagedRostersOrScheduleAreNamedAndLeftByteForByte) {
    namespace fs = std::filesystem;
    const std::string league = m_folder + "/car2000.lg";
    const auto image = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(league))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[entry.path().string()] = std::string((std::istreambuf_iterator<char>(in)), {});
            }
        return files;
    };
    struct CDamage {
        const char* m_what;
        const char* m_file;   // the file the box names
        void (*m_apply)(const std::string& league);
    };
    const CDamage damages[] = {
        {"players.dat keeps 3 players", "players.dat",
         [](const std::string& folder) {
             const int32_t three = 3;
             std::fstream file(folder + "/players.dat", std::ios::binary | std::ios::in | std::ios::out);
             file.write(reinterpret_cast<const char*>(&three), sizeof three);
             file.close();
             fs::resize_file(folder + "/players.dat", 4 * uintmax_t(kPlayerRecordSize));
         }},
        {"a game of club 99 on the first day", "schedule.dat",
         [](const std::string& folder) {
             std::fstream file(folder + "/schedule.dat", std::ios::binary | std::ios::in | std::ios::out);
             CScheduleDayRecord day{};
             for (int d = 1; file.seekg(d * std::streamoff(sizeof day)) && file.read(reinterpret_cast<char*>(&day), sizeof day); ++d)
                 for (CScheduleSlot& slot : day.m_slots)
                     if (slot.m_gameNumber > 0 && slot.m_gameNumber != ALL_STAR_GAME_NUMBER) {
                         slot.m_homeTeam = 99;
                         file.seekp(d * std::streamoff(sizeof day));
                         file.write(reinterpret_cast<const char*>(&day), sizeof day);
                         return;
                     }
             FAIL() << "no scheduled game";
         }},
    };
    for (const CDamage& damage : damages) {
        SCOPED_TRACE(damage.m_what);
        fs::remove_all(league);
        fs::create_directory(league);
        ASSERT_TRUE(CopyDefaultLeague());
        damage.m_apply(league);
        const auto before = image();
        g_leagueName = "";
        Headless::Reset();
        WatchTexts();
        EXPECT_EQ(RunRefusingToContinue(), 0);
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_TRUE(Drew(std::string("car2000.lg/") + damage.m_file));
        EXPECT_TRUE(image() == before);
        EXPECT_FALSE(Exists("car2000.lg/journal.dat"));
    }
}

// A complete journal that cannot be applied (a folder stands where its file goes) is not
// dropped: the start says the league's last save could not be finished, the league is not
// loaded, and Quit writes nothing, so that the next start can finish it.
TEST_F(Startup, ALastSaveThatCannotBeFinishedIsToldAndKeptForTheNextStart) {
    const std::string league = m_folder + "/car2000.lg";
    g_programFolder = (m_folder + "/").c_str();
    g_leagueName = "CAR2000.LG";
    {
        CLeagueSave save;
        FILE* file = OpenTextFile(LeagueFilePath("blocked.dat"), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("a new file", file);
        std::fclose(file);
        ASSERT_EQ(mkdir((league + "/blocked.dat").c_str(), 0755), 0);
        ASSERT_FALSE(save.Commit());
    }
    TakeSaveFailure();
    ASSERT_TRUE(Exists("car2000.lg/journal.dat"));
    std::ifstream in(league + "/league.dat", std::ios::binary);
    const std::string leagueBefore((std::istreambuf_iterator<char>(in)), {});
    g_leagueName = "";

    WatchTexts();
    Headless::QueueKey(VK_RETURN);    // "OK" of the box at the start
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_TRUE(Drew("CAR2000.LG's last save could not be finished (the disk refused a write)."));
    EXPECT_TRUE(Exists("car2000.lg/journal.dat"));
    std::ifstream after(league + "/league.dat", std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), {}) == leagueBefore);
}
