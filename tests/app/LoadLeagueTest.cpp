#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "tests/ui/ShellFolder.h"
#include "app/LoadLeague.h"
#include "core/Folders.h"
#include "core/Journal.h"
#include "core/Helpers.h"
#include "model/Player.h"
#include "ui/Choosers.h"
#include "ui/Graphics.h"
#include "tests/core/FileSizeLimit.h"
#include "tests/model/SoundLeague.h"

namespace {

// Where the league chooser puts button k (from 0) of a short list.
int ButtonY(int k) { return 80 + 35 * k + 15; }

CString LeagueName() { return FieldToText(g_league->m_name, sizeof g_league->m_name); }

}  // namespace

// Two small leagues beside each other: ALPHA.LG with three players is running, Bravo.lg with
// two lies in its folder, and a folder "Empty.lg" holds no league at all.
class LoadLeagueTest : public ShellFolder {
protected:
    void SetUp() override {
        ShellFolder::SetUp();
        g_players.DeleteAll();
        MakeLeague("Bravo.lg", "Bravo League", {"Baker", "Brown"});
        ASSERT_TRUE(MakeFolder(g_programFolder + "Empty.lg"));
        WriteFileText("notes.txt", "not a league");
        MakeLeague("ALPHA.LG", "Alpha League", {"Adams", "Allen", "Avery"});
        g_league->ReadFile();
        ReadAllPlayers();
        ASSERT_EQ(g_players.GetSize(), 3);
    }
    void TearDown() override {
        g_players.DeleteAll();
        ShellFolder::TearDown();
    }

    void MakeLeague(const char* folder, const char* name, std::vector<const char*> lastNames) {
        g_leagueName = folder;
        ASSERT_TRUE(MakeFolder(g_programFolder + folder));
        CLeague league;
        TextToField(name, league.m_name, sizeof league.m_name);
        MakeLeagueSound(league);
        ASSERT_TRUE(WriteClubFilesForEveryClub());
        CLeague* running = g_league;
        g_league = &league;
        ASSERT_TRUE(g_league->WriteFile());
        g_league = running;
        for (size_t i = 0; i < lastNames.size(); ++i) {
            CPlayer player;
            TextToField(lastNames[i], player.m_lastName, sizeof player.m_lastName);
            player.m_playerId = static_cast<int16_t>(i + 1);
            ASSERT_TRUE(player.WriteRecord(static_cast<int>(i) + 1));
        }
        ASSERT_TRUE(WritePlayerCount(static_cast<int>(lastNames.size())));
    }

    static CString LastNameOf(int index) { return g_players.GetItem<CPlayer>(index)->LastName(); }
};

TEST_F(LoadLeagueTest, LeaguesAreListedInSortedOrder) {
    std::vector<std::string> names;
    for (const CString& name : FindLeagueFolders()) names.push_back(name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"ALPHA.LG", "Bravo.lg", "Empty.lg", "TEST.LG"}));
}

// A folder literally named "..\outside.lg" (a backslash is an ordinary character here) would
// have the league read from and written to the folder above the program folder; a file named
// like a league is no folder at all.
TEST_F(LoadLeagueTest, OnlyFoldersDirectlyInsideTheProgramFolderAreListed) {
    ASSERT_EQ(::mkdir((std::string(g_programFolder) + "..\\outside.lg").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((std::string(g_programFolder) + "a..b.lg").c_str(), 0755), 0);
    WriteFileText("file.lg", "not a folder");
    std::vector<std::string> names;
    for (const CString& name : FindLeagueFolders()) names.push_back(name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"ALPHA.LG", "Bravo.lg", "Empty.lg", "TEST.LG"}));
    for (const char* name : {"..\\outside.lg", "../x.lg", "..", ".", "", "a/b.lg"})
        EXPECT_FALSE(IsLeagueFolderName(name)) << name;
    EXPECT_TRUE(IsLeagueFolderName("CAR2000.LG"));
}

TEST_F(LoadLeagueTest, RoundTripSavesTheRunningLeagueAndReadsTheChosenOne) {
    TextToField("Ashby", g_players.GetItem<CPlayer>(1)->m_lastName, kNameWidth);   // changed since the last save
    g_league->m_teamCount = 12;

    QueueChoice(100, ButtonY(1));   // Bravo.lg
    LoadLeague();
    EXPECT_STREQ(g_leagueName, "Bravo.lg");
    EXPECT_STREQ(LeagueName(), "Bravo League");
    ASSERT_EQ(g_players.GetSize(), 2);
    EXPECT_STREQ(LastNameOf(1), "Brown");

    QueueChoice(100, ButtonY(0));   // back to ALPHA.LG
    LoadLeague();
    EXPECT_STREQ(g_leagueName, "ALPHA.LG");
    EXPECT_STREQ(LeagueName(), "Alpha League");
    EXPECT_EQ(g_league->m_teamCount, 12);
    ASSERT_EQ(g_players.GetSize(), 3);
    EXPECT_STREQ(LastNameOf(1), "Ashby");
    EXPECT_EQ(g_players.GetItem<CPlayer>(2)->m_playerId, 3);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(LoadLeagueTest, ChoosingTheRunningLeagueSavesAndReadsItBack) {
    TextToField("Ames", g_players.GetItem<CPlayer>(0)->m_lastName, kNameWidth);
    QueueChoice(100, ButtonY(0));
    LoadLeague();
    EXPECT_STREQ(g_leagueName, "ALPHA.LG");
    ASSERT_EQ(g_players.GetSize(), 3);
    EXPECT_STREQ(LastNameOf(0), "Ames");
}

TEST_F(LoadLeagueTest, FolderWithoutWholeLeagueIsRefused) {
    ASSERT_TRUE(MakeFolder(g_programFolder + "Short.lg"));
    WriteFileText("Short.lg/league.dat", std::string(100, 'x'));   // less than one league record
    TextToField("Ashby", g_players.GetItem<CPlayer>(1)->m_lastName, kNameWidth);
    struct Case {
        const char* folder;
        int button;
    };
    for (const Case& c : {Case{"Empty.lg", 2}, Case{"Short.lg", 3}}) {
        const std::string folder = c.folder;
        Headless::Reset();
        QueueChoice(100, ButtonY(c.button));
        Headless::QueueKey(VK_RETURN);   // "OK" of the box
        LoadLeague();
        EXPECT_FALSE(Headless::RanDry()) << folder;
        EXPECT_STREQ(g_leagueName, "ALPHA.LG") << folder;
        EXPECT_STREQ(LeagueName(), "Alpha League") << folder;
        ASSERT_EQ(g_players.GetSize(), 3) << folder;
        EXPECT_STREQ(LastNameOf(1), "Ashby") << folder;   // still in memory, not replaced
        EXPECT_FALSE(std::filesystem::exists(PathOf(folder + "/players.dat"))) << folder;
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("Empty.lg/league.dat")));
}

TEST_F(LoadLeagueTest, ClosedChooserChangesAndSavesNothing) {
    TextToField("Ashby", g_players.GetItem<CPlayer>(1)->m_lastName, kNameWidth);
    Headless::QueueClose();
    LoadLeague();
    EXPECT_STREQ(g_leagueName, "ALPHA.LG");
    EXPECT_STREQ(LastNameOf(1), "Ashby");
    CPlayer saved;
    saved.ReadRecord(2);
    EXPECT_STREQ(saved.LastName(), "Allen");
}

// A save that fails on either side of a switch is told and switches nothing: the chosen league's
// last save that cannot be finished stays in its folder for the next load, and a running league
// whose save fails is read back from its files (its unsaved change is gone) and stays running.
TEST_F(LoadLeagueTest, AFailedSaveOnEitherSideIsToldAndSwitchesNothing) {
    std::vector<std::string> texts;
    static std::vector<std::string>* s_drawn = nullptr;
    s_drawn = &texts;
    SetTextObserver([](const CDrawnText& text) { s_drawn->push_back(text.m_text.c_str()); });
    const auto drew = [&](const char* line) { return std::find(texts.begin(), texts.end(), line) != texts.end(); };

    g_leagueName = "Bravo.lg";
    {
        CLeagueSave save;
        FILE* file = OpenTextFile(LeagueFilePath("blocked.dat"), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        ASSERT_TRUE(MakeFolder(LeagueFilePath("blocked.dat")));
        ASSERT_FALSE(save.Commit());
    }
    TakeSaveFailure();
    g_leagueName = "ALPHA.LG";
    TextToField("Ashby", g_players.GetItem<CPlayer>(1)->m_lastName, kNameWidth);
    QueueChoice(100, ButtonY(1));   // Bravo.lg
    Headless::QueueKey(VK_RETURN);
    LoadLeague();
    EXPECT_TRUE(drew("Bravo.lg's last save could not be finished (the disk refused a write)."));
    EXPECT_TRUE(drew("No other league was loaded."));
    EXPECT_STREQ(g_leagueName, "ALPHA.LG");
    EXPECT_STREQ(LastNameOf(1), "Ashby");
    EXPECT_TRUE(std::filesystem::exists(PathOf("Bravo.lg/journal.dat")));

    std::filesystem::remove(PathOf("Bravo.lg/blocked.dat"));
    std::filesystem::remove(PathOf("Bravo.lg/journal.dat"));

    texts.clear();
    Headless::Reset();
    QueueChoice(100, ButtonY(1));
    Headless::QueueKey(VK_RETURN);
    {
        CFileSizeLimit limit(1);
        LoadLeague();
    }
    SetTextObserver(nullptr);
    EXPECT_TRUE(drew("ALPHA.LG could not be saved (a file grew beyond the size allowed)."));
    EXPECT_STREQ(g_leagueName, "ALPHA.LG");
    ASSERT_EQ(g_players.GetSize(), 3);
    EXPECT_STREQ(LastNameOf(1), "Allen");
    EXPECT_FALSE(std::filesystem::exists(PathOf("ALPHA.LG/journal.dat")));
}
