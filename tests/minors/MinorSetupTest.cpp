// Building and taking down a minor-league game: squads, filler players, starters and lineups,
// and what is left of them afterwards, in memory and on disk.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "minors/MinorFixture.h"
#include "model/Finances.h"

namespace {

// Reads a league file whole, in binary mode, so that two snapshots compare byte for byte. A file
// that cannot be opened gives an empty vector, not a failure.
std::vector<char> FileBytes(const char* name) {
    std::ifstream in(ResolvePath(LeagueFilePath(name)).c_str(), std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class MinorSetup : public MinorFixture {
protected:
    // Every entry holds a player; the fielding positions 2..9 once each, the pitcher in his entry.
    static void ExpectPlayableLineup(const CMinorLeagueGame& game, int side) {
        const CTeam* squad = game.Squad(side);
        // Indexes 0 to 10 cover no position, the nine fielding places and the designated hitter,
        // so a code must be checked against 10 before it is counted.
        int held[11] = {};
        for (const CLineupEntry& entry : squad->m_battingOrder) {
            EXPECT_NE(squad->FindPlayer(entry.m_playerId), nullptr);
            ASSERT_LE(entry.m_position, 10);
            ++held[entry.m_position];
        }
        // Nine entries and nine positions held once each leave no entry for a designated hitter:
        // the pitcher bats.
        for (int position = 1; position <= 9; ++position) EXPECT_EQ(held[position], 1) << position;
        const int slot = game.m_pitcherLineupSlot[side];
        ASSERT_GE(slot, 0);
        ASSERT_LE(slot, 8);
        EXPECT_EQ(squad->m_battingOrder[slot].m_playerId, squad->m_fielders[0]->m_playerId);
        for (int position = 1; position <= 9; ++position) EXPECT_NE(squad->m_fielders[position - 1], nullptr);
    }
};

// With nobody at the level, the whole squad is made up. The first twenty fillers meet a fixed list
// of needs in order; the last five may take any fielding position.
TEST_F(MinorSetup, AnEmptyLevelIsMadeOfTwentyFiveFillersInOrder) {
    auto game = std::make_unique<CMinorLeagueGame>(2, 1, 1);
    constexpr int kNeeded[20] = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 13, 2, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const CTeam* squad = game->Squad(side);
        ASSERT_EQ(squad->m_players.GetSize(), 25);
        for (int i = 0; i < 25; ++i) {
            const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            // Ids run on across the sides: the home side's third filler is 10000 + 25 + 2 = 10027.
            EXPECT_TRUE(game->IsFiller(p));
            // The away side's fillers are numbered first, the home side's go on from there.
            EXPECT_EQ(p->m_playerId, 10000 + 25 * side + i);
            const int code = PlayerPositionCode(*p);
            if (i < 20)
                EXPECT_EQ(code, kNeeded[i]) << i;
            else
                EXPECT_TRUE(code >= 2 && code <= 9) << i;
        }
        ExpectPlayableLineup(*game, side);
        const CPlayer* starter = squad->m_fielders[0];
        EXPECT_EQ(starter->m_role, 1);
        // The start is credited during setup, before a pitch is thrown. Row 0 holds level 1.
        EXPECT_EQ(starter->m_pitMinors[0].m_gamesStarted, 1);
        EXPECT_EQ(starter->m_status, STATUS_PLAYING);
    }
    // A new game stands ready for the top of the first: the away side's leadoff entry bats against
    // the home starter.
    EXPECT_EQ(game->m_batter, game->PlayerAtEntry(game->Squad(0), 0));
    EXPECT_EQ(game->m_pitcher, game->Squad(1)->m_fielders[0]);
}

TEST_F(MinorSetup, ALevelOfThirtyLackingOnlyACloserGetsOneFillerCloser) {
    // Two catchers, the seven other fielders, five starters, six relievers and ten more
    // position players: thirty, and no closer among them.
    constexpr int kKinds[30] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18,
                                19, 20, 21, 22, 23, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5};
    // The constructor takes home club, away club and level, so club 1 at level 2 becomes side 0
    // below. Its thirty players fill places 0 to 29, which puts the filler at 30.
    for (int k : kKinds) AddToLevel(1, 2, k);
    auto game = std::make_unique<CMinorLeagueGame>(2, 1, 2);
    const CTeam* squad = game->Squad(0);
    // A squad already over twenty-five still grows when a needed kind is lacking.
    ASSERT_EQ(squad->m_players.GetSize(), 31);
    const CPlayer* filler = squad->m_players.GetItem<CPlayer>(30);
    EXPECT_TRUE(game->IsFiller(filler));
    EXPECT_EQ(PlayerPositionCode(*filler), 13);
    EXPECT_EQ(filler->m_playerId, 10000);
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(game->IsFiller(squad->m_players.GetItem<CPlayer>(i)));
    ExpectPlayableLineup(*game, 0);
    // The home side's empty level takes the next ids.
    EXPECT_EQ(game->Squad(1)->m_players.GetItem<CPlayer>(0)->m_playerId, 10001);
}

TEST_F(MinorSetup, ALeaguePlayerOfValueZeroOutlivesTheGame) {
    CPlayer* starter = AddToLevel(1, 1, 13);
    for (int k = 0; k < 25; ++k)
        if (k != 13) AddToLevel(1, 1, k);
    // A value of zero must not mark a player as a filler, or the game's end would take a league
    // player away with its own.
    starter->m_value = 0;
    const int id = starter->m_playerId;
    {
        CMinorLeagueGame game(2, 1, 1);
        EXPECT_FALSE(game.IsFiller(starter));
        EXPECT_EQ(game.Squad(0)->m_fielders[0], starter);
        game.Play();
    }
    // Places freed by the game are handed out again: none of them is his.
    std::vector<std::unique_ptr<CPlayer>> fresh;
    for (int i = 0; i < 80; ++i) fresh.emplace_back(new CPlayer);
    // A player's place in the list is his id less one.
    EXPECT_EQ(g_players.GetAt(id - 1), starter);
    EXPECT_EQ(starter->m_playerId, id);
    EXPECT_EQ(starter->m_pitMinors[0].m_gamesStarted, 1);
    EXPECT_EQ(starter->m_pitGame.m_battersFaced, 0);
    // The count of pitches outlives the game although its pitching line is cleared. A counted
    // major-league game moves these pitches on to the five-day windows and leaves zero here.
    EXPECT_GT(starter->m_gamePitches, 0);
}

TEST_F(MinorSetup, AGameLeavesTheLeagueFilesAsTheyWere) {
    FillLevels(3);
    // Memory goes to disk first, so the snapshot already holds the players just added and a later
    // difference can come only from the game.
    WriteAllPlayers();
    const std::vector<char> players = FileBytes("players.dat");
    const std::vector<char> teams = FileBytes("Teams.dat");
    {
        // The inner scope destroys the game before the files are read again, so anything written
        // while it is taken down would show too.
        CMinorLeagueGame game(1, 2, 3);
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
    }
    EXPECT_EQ(FileBytes("players.dat"), players);
    EXPECT_EQ(FileBytes("Teams.dat"), teams);
    // No filler found its way into the league.
    for (int i = 0; i < g_players.GetSize(); ++i) EXPECT_LT(g_players.GetItem<CPlayer>(i)->m_playerId, 10000);
}

TEST_F(MinorSetup, AGameChangesOnlyTheLevelRowsStatusesAndPositionsOfItsPlayers) {
    FillLevels(2);
    std::vector<CPlayerRecord> before;
    // Records are copied by value, in list order, so that index i means the same player after the
    // game.
    for (int i = 0; i < g_players.GetSize(); ++i) before.push_back(g_players.GetItem<CPlayer>(i)->Record());
    {
        CMinorLeagueGame game(2, 1, 2);
        game.Play();
    }
    int played = 0;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer* p = g_players.GetItem<CPlayer>(i);
        // Start from the old record, take over just the fields a game may change, then compare the
        // whole: a change to another field fails the test.
        CPlayerRecord expected = before[size_t(i)];
        played += p->m_batMinors[1].m_games + p->m_pitMinors[1].m_games;
        expected.m_batMinors[1] = p->m_batMinors[1];
        expected.m_pitMinors[1] = p->m_pitMinors[1];
        expected.m_status = p->m_status;
        expected.m_gamePosition = p->m_gamePosition;
        EXPECT_EQ(std::memcmp(&expected, &p->Record(), sizeof expected), 0) << p->m_playerId;
    }
    // Guards against a game in which nobody appeared, which would pass the loop above. Two batting
    // orders make 18, and the pitchers' own games take the sum past it.
    EXPECT_GT(played, 18);
}

TEST_F(MinorSetup, ALeagueWithoutParkThirtyOnePlaysInANeutralPark) {
    {
        CMinorLeagueGame game(1, 2, 1);
        EXPECT_NE(game.m_parkInPlay, nullptr);
    }
    // An all-zero record in place 31 counts as no park. It is written before the second game is
    // built because the park is already settled when the constructor returns.
    CParkRecord empty{};
    empty.Write(31);
    CMinorLeagueGame game(1, 2, 1);
    EXPECT_EQ(game.m_parkInPlay, nullptr);
}

}  // namespace
