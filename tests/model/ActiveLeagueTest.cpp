#include <gtest/gtest.h>

#include <memory>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/ActiveLeague.h"
#include "model/Player.h"
#include "tests/model/TempLeagueFolder.h"

namespace {

// A running league of three players in TEST.LG, none of it on disk yet.
class ActiveLeague : public TempLeagueFolder {
protected:
    void SetUp() override {
        TempLeagueFolder::SetUp();
        m_savedLeague = g_league;
        g_league = &m_league;
        TextToField("Saved League", m_league.m_name, sizeof m_league.m_name);
        for (const char* name : {"Adams", "Baker", "Clark"}) AddPlayer(name);
    }
    void TearDown() override {
        g_players.DeleteAll();
        g_league = m_savedLeague;
        TempLeagueFolder::TearDown();
    }

    static void AddPlayer(const char* lastName) {
        auto player = std::make_unique<CPlayer>();
        TextToField(lastName, player->m_lastName, sizeof player->m_lastName);
        player->m_playerId = static_cast<int16_t>(g_players.GetSize() + 1);
        g_players.Add(player.release());
    }
    static CString LeagueName() { return FieldToText(g_league->m_name, sizeof g_league->m_name); }

    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
};

}  // namespace

// What is saved reads back whole, over whatever the running league held meanwhile: a changed
// name, a player added without a save.
TEST_F(ActiveLeague, SavedLeagueReadsBackWithEveryPlayerAtItsIdsIndex) {
    ASSERT_TRUE(SaveRunningLeague());
    EXPECT_EQ(ReadPlayerCount(), 3);

    TextToField("Changed", m_league.m_name, sizeof m_league.m_name);
    AddPlayer("Unsaved");
    ReadActiveLeague();

    EXPECT_EQ(LeagueName(), CString("Saved League"));
    ASSERT_EQ(g_players.GetSize(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_players.GetItem<CPlayer>(k)->m_playerId, k + 1);
    EXPECT_EQ(g_players.GetItem<CPlayer>(2)->LastName(), CString("Clark"));
}

// A league whose files did not read whole holds no settings of its own: saving it would write
// blank ones over the league on disk.
TEST_F(ActiveLeague, ALeagueThatDidNotReadWholeIsLeftAsTheDiskHasIt) {
    ASSERT_TRUE(SaveRunningLeague());
    const auto leagueBytes = FileBytes("league.dat");
    const auto playerBytes = FileBytes("players.dat");

    m_league.m_damagedFile = "Teams.dat";
    TextToField("Blank", m_league.m_name, sizeof m_league.m_name);
    AddPlayer("Stranger");
    EXPECT_TRUE(SaveRunningLeague());

    EXPECT_EQ(FileBytes("league.dat"), leagueBytes);
    EXPECT_EQ(FileBytes("players.dat"), playerBytes);
}

// With no player in memory the count on disk stays: a count of 0 would lose every player.
TEST_F(ActiveLeague, AnEmptyPlayerListKeepsThePlayersOnDisk) {
    ASSERT_TRUE(SaveRunningLeague());
    g_players.DeleteAll();
    ASSERT_TRUE(SaveRunningLeague());

    ReadActivePlayers();
    EXPECT_EQ(g_players.GetSize(), 3);
}

// A league folder without its box score and news folders (copied without them, or emptied by
// hand) gets them back when it is read, so that the next game's box score is written; a
// subfolder that is there keeps what it holds.
TEST_F(ActiveLeague, MissingSubfoldersAreMadeAgainSoTheNextBoxScoreIsWritten) {
    ASSERT_TRUE(SaveRunningLeague());
    {
        CStdioFile kept;
        ASSERT_TRUE(kept.Open(LeagueFilePath("EXPIMP/kept.txt"), CFile::modeCreate | CFile::modeWrite));
        kept.WriteString("kept\n");
    }
    ASSERT_FALSE(IsFolder(LeagueFilePath("BOX")));
    ASSERT_FALSE(IsFolder(LeagueFilePath("NEWS")));

    ReadActiveLeague();

    for (const char* sub : kLeagueSubfolders) EXPECT_TRUE(IsFolder(LeagueFilePath(sub))) << sub;
    EXPECT_EQ(FileBytes("EXPIMP/kept.txt"), (std::vector<unsigned char>{'k', 'e', 'p', 't', '\n'}));
    {
        CLeagueSave save;
        CStdioFile box;
        ASSERT_TRUE(box.Open(LeagueFilePath("box\\box7.txt"), CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText));
        box.WriteString("Final\n");
        box.Close();
        ASSERT_TRUE(save.Commit());
    }
    EXPECT_FALSE(FileBytes("BOX/box7.txt").empty());
}
