/*
 * Plays or merely sets up a game between the two fixture clubs, then reads back what it left on
 * disk and compares it byte by byte with the objects in memory. The exchange file is two club
 * blocks, the away club first, followed by a 24-byte result. The last test looks instead at the
 * club and player records, which are saved when the game object is destroyed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/GameExchange.h"
#include "game/FixtureLeagueTest.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

class GameExchangeFile : public FixtureLeagueTest {
protected:
    GameExchangeFile() : FixtureLeagueTest(false, 4242) {}
    template <class T>
    static T At(const std::vector<unsigned char>& bytes, size_t offset) {
        // Copying avoids a misaligned read, since offsets are plain byte positions; the caller
        // must keep offset plus the value's size within the bytes.
        T value{};
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
};

TEST_F(GameExchangeFile, HoldsBothClubsTheirPlayersTheirGameAndTheResult) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 17);
    ASSERT_TRUE(game->m_setupComplete);
    game->Play();
    ASSERT_TRUE(game->WriteGameExchangeFile());
    const std::vector<unsigned char> bytes = Bytes(game->GameExchangeFilePath());
    const size_t n = game_fixture::kPlayersPerTeam;
    // A block is the 3000-byte club record, a 4-byte player count, then all the player records and
    // after them one 128-byte box line per player; for 25 players the lines take 3200 bytes.
    const size_t block = 3000 + 4 + n * (kPlayerRecordSize + 128);
    ASSERT_EQ(bytes.size(), 2 * block + 24);

    for (int side = 0; side < 2; ++side) {
        const CTeam* team = game->Team(side);
        const size_t start = side * block;
        EXPECT_EQ(std::memcmp(bytes.data() + start, &team->m_record, 3000), 0);
        EXPECT_EQ(At<int32_t>(bytes, start + 3000), int32_t(n));
        for (size_t i = 0; i < n; ++i) {
            const CPlayer* player = team->m_players.GetItem<CPlayer>(int(i));
            const size_t record = start + 3004 + i * kPlayerRecordSize;
            EXPECT_EQ(std::memcmp(bytes.data() + record, &player->Record(), kPlayerRecordSize), 0);
            // Lines start only after the last record, so player 2's line is 256 bytes past the
            // first. Within a line, batting fills 0 to 47, pitching 48 to 111, then come the id at
            // 112, the injury kind at 116 and the injured flag at 120.
            const size_t line = start + 3004 + n * kPlayerRecordSize + i * 128;
            EXPECT_EQ(std::memcmp(bytes.data() + line, &player->m_batGame, 48), 0);
            EXPECT_EQ(std::memcmp(bytes.data() + line + 48, &player->m_pitGame, 64), 0);
            EXPECT_EQ(At<int32_t>(bytes, line + 112), player->m_playerId);
            EXPECT_EQ(At<uint32_t>(bytes, line + 116), 0u);
            EXPECT_EQ(bytes[line + 120], 0);
        }
    }
    const size_t result = 2 * block;
    // The home runs come before the away runs here, the reverse of the block order.
    EXPECT_EQ(At<int32_t>(bytes, result), game->m_teamTotals[1].m_runs);
    EXPECT_EQ(At<int32_t>(bytes, result + 4), game->m_teamTotals[0].m_runs);
    EXPECT_EQ(At<int32_t>(bytes, result + 8), game->m_winningPitcher->m_playerId);
    EXPECT_EQ(At<int32_t>(bytes, result + 12), game->m_losingPitcher->m_playerId);
    EXPECT_EQ(At<int32_t>(bytes, result + 16), game->m_halfInningsBegun);
    EXPECT_EQ(bytes[result + 20], 0);
}

TEST_F(GameExchangeFile, AnInjuryOfTheGameIsInItsBoxLine) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 18);
    CPlayer* hurt = game->m_awayTeam->m_players.GetItem<CPlayer>(3);
    hurt->m_injuredThisGame = 1;
    hurt->m_injuryPlayKind = 5;
    ASSERT_TRUE(game->WriteGameExchangeFile());
    const std::vector<unsigned char> bytes = Bytes(game->GameExchangeFilePath());
    // The away block starts at byte 0, so player index 3 needs no block offset, just three lines
    // skipped.
    const size_t line = 3004 + game_fixture::kPlayersPerTeam * kPlayerRecordSize + 3 * 128;
    EXPECT_EQ(At<uint32_t>(bytes, line + 116), 5u);
    EXPECT_EQ(bytes[line + 120], 1);
}

TEST_F(GameExchangeFile, AFileThatCannotBeWrittenIsAFailure) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 19);
    // With its folder gone the file cannot be created, and the writer must report that by
    // returning false.
    std::filesystem::remove_all(ResolvePath(LeagueFilePath("EXPIMP")));
    EXPECT_FALSE(game->WriteGameExchangeFile());
}

TEST_F(GameExchangeFile, ACountedGameSavesBothClubsAndMovesTheRotationOn) {
    CGame* game = new CGame(2, 1, 1, 0, 20);
    ASSERT_TRUE(game->m_setupComplete);
    game->Play();
    // The runs must be copied before the delete, which both saves the clubs and frees the totals.
    const int awayRuns = game->m_teamTotals[0].m_runs;
    delete game;
    CTeam away;
    away.ReadRecord(1);
    // The fixture starts the rotation at 1, so one counted game moves it to 2.
    EXPECT_EQ(away.m_record.m_nextStarter, 2);
    EXPECT_EQ(away.m_record.m_gamesPlayed, 1);
    EXPECT_EQ(away.m_record.m_teamBatting.m_runs, awayRuns);
    // The players were written back with the game in their season lines.
    CPlayer leadoff;
    // Player 1 is the away club's first lineup entry, so he is sure to have batted.
    leadoff.ReadRecord(1);
    EXPECT_GT(leadoff.m_batSeason.m_plateAppearances, 0);
    EXPECT_EQ(leadoff.m_batSeason.m_games, 1);
}

}  // namespace
