/*
 * Checks how a created player is stored, and how the answer to the question asked on the way
 * decides his experience. Each test queues the user's input first, because the call under test
 * waits for it, then looks at the player, g_players and the player count. The fixture points the
 * program's globals at a league in a temporary folder and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "season/PlayerGeneration.h"
#include "tests/ui/ScreenFixture.h"
#include "TempFolder.h"

namespace {

// "Create Player" in a league of one player, with the headless window for its questions.
class CreatePlayer : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        const std::string pattern = MakeTempFolder("createplayer");
        ASSERT_FALSE(pattern.empty());
        m_root = pattern;
        // Kept so that TearDown can restore them: g_league is about to point into this fixture,
        // which is destroyed after the test.
        m_savedLeague = g_league;
        m_savedName = g_leagueName;
        g_programFolder = CString(m_root.c_str()) + "/";
        g_leagueName = "TEST.LG";
        ASSERT_TRUE(MakeFolder(g_programFolder + g_leagueName));
        g_league = &m_league;
        m_league.m_year = 2000;
        m_league.m_month = 4;
        m_league.m_dayOfMonth = 1;
        // The list, the file and the stored count must agree on one player, so that the next one
        // gets id 2 and index 1.
        auto* player = new CPlayer;
        player->m_playerId = 1;
        g_players.Add(player);
        player->WriteRecord(1);
        WritePlayerCount(1);
        // Player generation draws random numbers; a fixed seed makes each run the same.
        Srand(77);
    }
    void TearDown() override {
        g_players.DeleteAll();
        g_league = m_savedLeague;
        g_leagueName = m_savedName;
        g_programFolder = TEST_PROGRAM_FOLDER;
        // With an error code, remove_all reports a failed clean-up here instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    std::string m_root;
    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
    CString m_savedName;
};

TEST_F(CreatePlayer, EstablishedPlayerAnsweredYesKeepsHisAgeButEntersTheDraftPool) {
    Headless::QueueKey(VK_RETURN);   // "Yes"
    CPlayer* player = GenerateCreatedPlayer(false, 6);
    EXPECT_EQ(player->m_playerId, 2);
    EXPECT_EQ(g_players.GetAt(1), player);
    EXPECT_EQ(ReadPlayerCount(), 2);
    EXPECT_EQ(player->m_position, 6);
    EXPECT_EQ(player->m_experienceYears, 0);
    EXPECT_EQ(player->m_unsigned, 1);
    EXPECT_GE(player->m_age, 18);
    // Read into a fresh object, so the checks see what was saved after the answer was applied, not
    // the player in memory.
    CPlayer saved;
    saved.ReadRecord(2);
    EXPECT_EQ(saved.m_experienceYears, 0);
    EXPECT_EQ(saved.m_playerId, 2);
}

TEST_F(CreatePlayer, YoungsterAnsweredNoBecomesAFreeAgentWithOneYear) {
    Headless::QueueKey(VK_ESCAPE);   // not "Yes"
    CPlayer* player = GenerateCreatedPlayer(true, 1);
    // Position 1 is the pitcher, so the flag has to follow from the position asked for.
    EXPECT_EQ(player->m_isPitcher, 1);
    EXPECT_EQ(player->m_experienceYears, 1);
    EXPECT_EQ(player->m_unsigned, 1);
}

TEST_F(CreatePlayer, ClosedPositionPopupMakesNobody) {
    Headless::QueueClose();
    // The leading :: is needed because inside the test the plain name means the fixture class, not
    // the function.
    EXPECT_EQ(::CreatePlayer(true), nullptr);
    EXPECT_EQ(g_players.GetSize(), 1);
    EXPECT_EQ(ReadPlayerCount(), 1);
}

}  // namespace
