/*
 * Generates players of several kinds in a temporary league and checks their fields, their places
 * in g_players and what reaches the player file. The fixture supplies a date, three teams, two
 * tiny name files and a fixed random seed. League players are read back from disk, since the list
 * is empty after that run, while rookies and minor leaguers are checked in memory together with
 * the saved count. Filler players are the exception that touches neither the list nor the file.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "model/League.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "season/NamePools.h"
#include "season/GenerationFixture.h"
#include "season/PlayerGeneration.h"

namespace {

class PlayerGeneration : public TempLeagueInPlay {
protected:
    void SetUp() override {
        TempLeagueInPlay::SetUp();
        m_league.m_year = 2000;
        m_league.m_month = 4;
        m_league.m_dayOfMonth = 1;
        m_league.m_teamCount = 3;
        WriteProgramFile("names.dat", "SMITH 3\nJONES 1\n#\n");
        WriteProgramFile("fnames.dat", "BOB 1\n#\n");
        // A fixed seed makes each run draw the same players, so the range checks below cannot pass
        // one time and fail the next.
        Srand(2024);
    }
    void TearDown() override {
        // The list holds players made with new, and it is global, so they are deleted before the
        // next test loads its own.
        g_players.DeleteAll();
        TempLeagueInPlay::TearDown();
    }
    // Players 1..n saved and loaded, the given one freed.
    void LoadPlayers(int count, int freedId) {
        // Ids start at 1, so a freedId of 0 frees nobody. Player id always lands at index id - 1,
        // which the tests below rely on.
        for (int id = 1; id <= count; ++id) {
            auto* player = new CPlayer;
            player->m_playerId = static_cast<int16_t>(id);
            player->m_slotFree = id == freedId ? 1 : 0;
            player->WriteRecord(id);
            g_players.Add(player);
        }
        WritePlayerCount(count);
    }
};

// February has 28 days in any year, and a month outside 1 to 12 falls back to 30.
TEST_F(PlayerGeneration, BirthdayMonthLengthHasNoLeapDay) {
    const int cases[][2] = {{1, 31}, {2, 28}, {4, 30}, {9, 30}, {12, 31}, {0, 30}, {13, 30}};
    for (const auto& c : cases) EXPECT_EQ(BirthdayMonthLength(c[0]), c[1]) << c[0];
}

// The stale count of 500 must be replaced, not added to. Asking for 2 gives 84 players, 42 for
// each, with ids from 1 without gaps. The player list and the last-name pool are empty again
// afterwards.
TEST_F(PlayerGeneration, LeaguePlayersFillTheirIdsAndTheCountWhateverTheFileHeld) {
    WritePlayerCount(500);
    GenerateLeaguePlayers(2);
    EXPECT_EQ(ReadPlayerCount(), 84);
    EXPECT_TRUE(g_players.IsEmpty());
    EXPECT_EQ(g_lastNames.GetSize(), 0);
    for (int id = 1; id <= 84; ++id) {
        CPlayer player;
        player.ReadRecord(id);
        EXPECT_EQ(player.m_playerId, id);
        EXPECT_EQ(player.m_unsigned, 1);
        EXPECT_GE(player.m_experienceYears, 1);
        EXPECT_GE(player.m_contractYearsLeft, 1);
        EXPECT_GE(player.m_salary, 100000);
        EXPECT_EQ(player.m_inRealSeason, 1);
        EXPECT_TRUE(player.LastName() == "Smith" || player.LastName() == "Jones");
        EXPECT_EQ(player.FirstName(), "Bob");
        EXPECT_FALSE(player.m_birthMonth == 2 && player.m_birthDay > 28);
        EXPECT_GE(player.m_position, 1);
        EXPECT_LE(player.m_position, 9);
    }
    EXPECT_EQ(m_league.m_freeAgentPeriod, 0);
    EXPECT_EQ(m_league.m_offseasonPhase, 0);
}

// Record 2 is free, so the rookie gets id 2 and index 1 instead of a new record at the end, and
// both the list and the saved count stay at 3.
TEST_F(PlayerGeneration, RookieTakesAFreedRecordAndItsPlace) {
    LoadPlayers(3, 2);
    // Single players are generated directly here, so the test holds the loaded name pools itself.
    CNamePoolsLoaded pools;
    CPlayer* rookie = GenerateRookie();
    EXPECT_EQ(rookie->m_playerId, 2);
    EXPECT_EQ(g_players.GetAt(1), rookie);
    EXPECT_EQ(g_players.GetSize(), 3);
    EXPECT_EQ(ReadPlayerCount(), 3);
    EXPECT_EQ(rookie->m_slotFree, 0);
}

// Two players are loaded and none is free, so five rookies for each of the three teams are
// appended: 2 + 15 = 17, at index 2 to 16 with ids 3 to 17.
TEST_F(PlayerGeneration, FictionalRookiesAreFivePerTeamInTheDraftPool) {
    LoadPlayers(2, 0);
    GenerateFictionalRookies();
    EXPECT_EQ(g_players.GetSize(), 17);
    EXPECT_EQ(ReadPlayerCount(), 17);
    for (int k = 2; k < 17; ++k) {
        const auto* rookie = g_players.GetItem<CPlayer>(k);
        EXPECT_EQ(rookie->m_playerId, k + 1);
        EXPECT_EQ(rookie->m_unsigned, 1);
        EXPECT_EQ(rookie->m_experienceYears, 0);
        EXPECT_GE(rookie->m_age, 17);
        EXPECT_LE(rookie->m_age, 23);
    }
}

TEST_F(PlayerGeneration, MinorLeaguePlayerHasTheAskedRoleAndAMinorContract) {
    LoadPlayers(1, 0);
    CNamePoolsLoaded pools;
    // Codes up to 9 are fielding positions and 10 also gives position 3. From 11 the code means a
    // pitcher whose role is the code less 10, so 13 gives role 3.
    const int codes[] = {2, 9, 10, 11, 12, 13};
    for (int code : codes) {
        CPlayer* player = GenerateMinorLeaguePlayer(code, 2);
        EXPECT_EQ(player->m_isPitcher, code >= 11 ? 1 : 0);
        if (code >= 11) EXPECT_EQ(player->m_role, code - 10);
        else EXPECT_EQ(player->m_position, code == 10 ? 3 : code);
        EXPECT_EQ(player->m_bigLeagueContract, 0);
    }
    // The one loaded player and the six generated ones; each was counted in the file as it was
    // made.
    EXPECT_EQ(ReadPlayerCount(), 7);
}

TEST_F(PlayerGeneration, FillerKeepsItsIdAndIsNeverSaved) {
    LoadPlayers(1, 0);
    // The file's bytes are compared before and after, which would show a changed record as well as
    // an added one.
    const auto before = FileBytes("players.dat");
    CPlayer* filler = GenerateFillerPlayer(3, 12, 10000);
    EXPECT_EQ(filler->m_playerId, 10000);
    EXPECT_EQ(filler->m_value, 0);
    EXPECT_EQ(filler->m_role, 2);
    EXPECT_EQ(FileBytes("players.dat"), before);
    EXPECT_EQ(g_players.GetSize(), 1);
    // The filler was not added to g_players, so the fixture's cleanup does not reach it and the
    // test has to delete it.
    delete filler;
}

}  // namespace
