/*
 * Pins down the byte layout of CPlayerRecord and the behaviour of CPlayer around it. A table of
 * sentinel fields is written one at a time into an empty record, and every byte is compared, so a
 * field that moves, widens or overlaps another shows up. The remaining tests cover the alternative
 * contract names, a new player's zero state, names without a terminator, what a game reset keeps,
 * and how logs and history rows behave when full or when their counts are damaged.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "model/Player.h"

namespace {

// One named field: its place in the record, its width, the little-endian value a setter
// stores there, and the setter itself.
struct SentinelField {
    // Shown through SCOPED_TRACE, since a byte offset alone would not say which row of the table
    // failed.
    const char* m_name;
    size_t m_offset;
    int m_width;
    // Held as 64 bits so that one comparison serves bytes, integers and doubles alike; doubles go
    // in through Bits.
    uint64_t m_bytes;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*m_set)(CPlayerRecord&);
};

// Gives the exact bit pattern of a double, so the table can state the eight bytes expected in
// memory without converting the value to an integer.
constexpr uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

// Offsets inside arrays are written as base + index x element size + member, so they check the
// element size too: m_batHistory[24] lies 24 x 64 bytes after 0x1090. Rows that use the last
// element, such as m_batGameLog[199] or m_pitGameLog[129], also show that the array is long enough
// not to run into what follows. Most sentinels are unusual byte values, so that a swapped or
// misplaced byte is easy to recognise.
const SentinelField kFields[] = {
    {"m_batSeason.m_avg", 0x0000, 8, Bits(0.317), [](CPlayerRecord& r) { r.m_batSeason.m_avg = 0.317; }},
    {"m_batSeason.m_hits", 0x004c, 2, 0xa1b2, [](CPlayerRecord& r) { r.m_batSeason.m_hits = 0xa1b2; }},
    {"m_batSeason.m_extraBaseHits", 0x0064, 1, 0xa5, [](CPlayerRecord& r) { r.m_batSeason.m_extraBaseHits = 0xa5; }},
    {"m_batReal.m_stealPct", 0x0068 + 0x40, 8, Bits(75.5), [](CPlayerRecord& r) { r.m_batReal.m_stealPct = 75.5; }},
    {"m_batVsLhp.m_totalBases", 0x00d0 + 0x22, 2, 0xb3c4, [](CPlayerRecord& r) { r.m_batVsLhp.m_totalBases = 0xb3c4; }},
    {"m_batRealVsRhp.m_hitByPitch", 0x0160 + 0x2f, 1, 0xa6, [](CPlayerRecord& r) { r.m_batRealVsRhp.m_hitByPitch = 0xa6; }},
    {"m_pitSeason.m_starterInnings", 0x0190 + 0x02, 2, 0xc5d6, [](CPlayerRecord& r) { r.m_pitSeason.m_starterInnings = 0xc5d6; }},
    {"m_pitSeason.m_holds", 0x0190 + 0x35, 1, 0xa7, [](CPlayerRecord& r) { r.m_pitSeason.m_holds = 0xa7; }},
    {"m_pitReal.m_era", 0x0270 + 0xd0, 8, Bits(3.25), [](CPlayerRecord& r) { r.m_pitReal.m_era = 3.25; }},
    {"m_pitReal.m_inningsPerStart", 0x0270 + 0xd8, 8, Bits(6.5), [](CPlayerRecord& r) { r.m_pitReal.m_inningsPerStart = 6.5; }},
    {"m_pitVsRhb.m_gamesStarted", 0x0390 + 0x3f, 1, 0xa8, [](CPlayerRecord& r) { r.m_pitVsRhb.m_gamesStarted = 0xa8; }},
    {"m_pitRealVsLhb.m_sacrificeFlies", 0x03d0 + 0x3d, 1, 0xa9, [](CPlayerRecord& r) { r.m_pitRealVsLhb.m_sacrificeFlies = 0xa9; }},
    {"m_fielding[10].m_passedBalls", 0x0450 + 400 + 0x22, 1, 0xaa, [](CPlayerRecord& r) { r.m_fielding[10].m_passedBalls = 0xaa; }},
    {"m_fieldingReal[8].m_errors", 0x0608 + 320 + 0x20, 1, 0xab, [](CPlayerRecord& r) { r.m_fieldingReal[8].m_errors = 0xab; }},
    {"m_nickname[0]", 0x0791, 1, 'N', [](CPlayerRecord& r) { r.m_nickname[0] = 'N'; }},
    {"m_throws", 0x07a1, 1, 'L', [](CPlayerRecord& r) { r.m_throws = 'L'; }},
    {"m_birthMonth", 0x07ae, 2, 0x0a0b, [](CPlayerRecord& r) { r.m_birthMonth = 0x0a0b; }},
    {"m_seasonsUnsigned", 0x07bc, 2, 0x0c0d, [](CPlayerRecord& r) { r.m_seasonsUnsigned = 0x0c0d; }},
    {"m_injuryStatus", 0x07c0, 1, 0xac, [](CPlayerRecord& r) { r.m_injuryStatus = 0xac; }},
    {"m_batTalent[5]", 0x07c8 + 5, 1, 0xad, [](CPlayerRecord& r) { r.m_batTalent[5] = 0xad; }},
    {"m_batGradeVsLhp[0]", 0x07e7, 1, 0xae, [](CPlayerRecord& r) { r.m_batGradeVsLhp[0] = 0xae; }},
    {"m_sacrificeBunt", 0x07f2, 1, 0xaf, [](CPlayerRecord& r) { r.m_sacrificeBunt = 0xaf; }},
    {"m_pitEraGrade", 0x0810, 1, 0xb0, [](CPlayerRecord& r) { r.m_pitEraGrade = 0xb0; }},
    {"m_pitGradeVsLhb[5]", 0x081e + 5, 1, 0xb1, [](CPlayerRecord& r) { r.m_pitGradeVsLhb[5] = 0xb1; }},
    {"m_role", 0x082b, 1, 0xb2, [](CPlayerRecord& r) { r.m_role = 0xb2; }},
    {"m_range[9]", 0x0832 + 9, 1, 0xb3, [](CPlayerRecord& r) { r.m_range[9] = 0xb3; }},
    {"m_fieldingPct[9]", 0x0840 + 72, 8, Bits(0.985), [](CPlayerRecord& r) { r.m_fieldingPct[9] = 0.985; }},
    {"m_batRating.m_avg", 0x0890, 8, Bits(0.285), [](CPlayerRecord& r) { r.m_batRating.m_avg = 0.285; }},
    {"m_batByMonth[5].m_runs", 0x09b0 + 240 + 0x28, 1, 0xb4, [](CPlayerRecord& r) { r.m_batByMonth[5].m_runs = 0xb4; }},
    {"m_batRisp.m_atBats", 0x0c20 + 0x18, 2, 0xd7e8, [](CPlayerRecord& r) { r.m_batRisp.m_atBats = 0xd7e8; }},
    {"m_pitRatingVsRhb.m_oppAvg", 0x0cd0 + 0x08, 8, Bits(0.244), [](CPlayerRecord& r) { r.m_pitRatingVsRhb.m_oppAvg = 0.244; }},
    {"m_pitMinors[2].m_battersFaced", 0x0f50 + 128 + 0x28, 2, 0xe9fa, [](CPlayerRecord& r) { r.m_pitMinors[2].m_battersFaced = 0xe9fa; }},
    {"m_pitAway.m_walks", 0x1050 + 0x2f, 1, 0xb5, [](CPlayerRecord& r) { r.m_pitAway.m_walks = 0xb5; }},
    {"m_batHistory[24].m_year", 0x1090 + 24 * 64 + 0x20, 2, 0x07d0, [](CPlayerRecord& r) { r.m_batHistory[24].m_year = 0x07d0; }},
    {"m_batHistory[3].m_award", 0x1090 + 3 * 64 + 0x3d, 1, 0xb6, [](CPlayerRecord& r) { r.m_batHistory[3].m_award = 0xb6; }},
    {"m_pitHistory[24].m_teams[14]", 0x16d0 + 24 * 48 + 0x1d + 14, 1, 'Z', [](CPlayerRecord& r) { r.m_pitHistory[24].m_teams[14] = 'Z'; }},
    {"m_batGameLog[199].m_playerOfGame", 0x1b80 + 199 * 14 + 13, 1, 0xb7, [](CPlayerRecord& r) { r.m_batGameLog[199].m_playerOfGame = 0xb7; }},
    {"m_batGameLogCount", 0x2670, 4, 0xa1b2c3d4, [](CPlayerRecord& r) { r.m_batGameLogCount = int32_t(0xa1b2c3d4); }},
    {"m_pitGameLog[129].m_started", 0x2674 + 129 * 13 + 12, 1, 0xb8, [](CPlayerRecord& r) { r.m_pitGameLog[129].m_started = 0xb8; }},
    {"m_pitGameLogCount", 0x2d10, 4, 0x01020304, [](CPlayerRecord& r) { r.m_pitGameLogCount = 0x01020304; }},
    {"m_playerOfGameAwards", 0x2d20, 2, 0x1f2e, [](CPlayerRecord& r) { r.m_playerOfGameAwards = 0x1f2e; }},
    {"m_awardCountsSaved[6]", 0x2d22 + 12, 2, 0x3d4c, [](CPlayerRecord& r) { r.m_awardCountsSaved[6] = 0x3d4c; }},
    {"m_valueByRole[10]", 0x2d32 + 20, 2, 0x5b6a, [](CPlayerRecord& r) { r.m_valueByRole[10] = 0x5b6a; }},
    {"m_longestHomeRunFeet[2]", 0x2d52 + 4, 2, 0x01c2, [](CPlayerRecord& r) { r.m_longestHomeRunFeet[2] = 0x01c2; }},
    {"m_bestGameSaved[15]", 0x2d58 + 15, 1, 0xb9, [](CPlayerRecord& r) { r.m_bestGameSaved[15] = 0xb9; }},
    {"m_hitStreak", 0x2d68, 1, 0xba, [](CPlayerRecord& r) { r.m_hitStreak = 0xba; }},
    {"m_savesConverted", 0x2d7c, 1, 0xbb, [](CPlayerRecord& r) { r.m_savesConverted = 0xbb; }},
    {"m_bigLeagueContract", 0x2d81, 1, 0x01, [](CPlayerRecord& r) { r.m_bigLeagueContract = 1; }},
    {"m_salary", 0x2d88, 4, 0x004c4b40, [](CPlayerRecord& r) { r.m_salary = 5000000; }},
    {"m_extensionYears", 0x2d94, 4, 0x03, [](CPlayerRecord& r) { r.m_extensionYears = 3; }},
    {"m_pendingOffer.m_team", 0x2dac, 4, 0x17, [](CPlayerRecord& r) { r.m_pendingOffer.m_team = 23; }},
    {"m_inRealSeason", 0x2db0, 1, 0x01, [](CPlayerRecord& r) { r.m_inRealSeason = 1; }},
    {"m_hallOfFame", 0x2db5, 1, 0xbc, [](CPlayerRecord& r) { r.m_hallOfFame = 0xbc; }},
    {"m_pitchCounts[4]", 0x2db9 + 4, 1, 0xbd, [](CPlayerRecord& r) { r.m_pitchCounts[4] = 0xbd; }},
    {"m_gamePosition", 0x2dc3, 1, 0xbe, [](CPlayerRecord& r) { r.m_gamePosition = 0xbe; }},
    {"m_status", 0x2dc5, 1, 0xbf, [](CPlayerRecord& r) { r.m_status = 0xbf; }},
};

}  // namespace

// The size is fixed separately because the table stops at m_status, 0x2dc5, and would not notice
// bytes added or lost after it.
TEST(PlayerRecord, IsElevenThousandSevenHundredThirtySixBytes) { EXPECT_EQ(sizeof(CPlayerRecord), 11736u); }

// Each field alone in an empty record: its bytes appear at its offset, little-endian, and
// nowhere else.
TEST(PlayerRecord, FieldsSitAtSpecifiedOffsets) {
    for (const SentinelField& field : kFields) {
        SCOPED_TRACE(field.m_name);
        // A new record for each field, so that a sentinel from an earlier row cannot hide or cause
        // a mismatch.
        CPlayerRecord record{};
        field.m_set(record);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        for (size_t i = 0; i < sizeof record; ++i) {
            const bool inside = i >= field.m_offset && i < field.m_offset + field.m_width;
            // The lowest byte comes first: m_hits is 0xa1b2 at 0x004c, so 0xb2 is expected at
            // 0x004c and 0xa1 at 0x004d. The shift is reached only inside the field; before it,
            // the unsigned subtraction would wrap round.
            const unsigned expected = inside ? (field.m_bytes >> (8 * (i - field.m_offset))) & 0xff : 0;
            ASSERT_EQ(bytes[i], expected) << "byte 0x" << std::hex << i;
        }
    }
}

// The block members and the flat names are two views of the same storage, so writing through one
// changes the other. The value 0x0100 is stored as the bytes 00 01, which puts the 1 in the second
// byte, where m_bigLeague is read.
TEST(PlayerRecord, ContractNamesShareTheContractBlocks) {
    CPlayerRecord record{};
    record.m_contract.m_years = 4;
    record.m_extension.m_salary = 750000;
    record.m_offerExtra = 0x0100;
    EXPECT_EQ(record.m_contractYearsLeft, 4);
    EXPECT_EQ(record.m_extensionSalary, 750000);
    EXPECT_EQ(record.m_pendingOffer.m_bigLeague, 1);
}

// The record is compared as a whole, byte for byte, while the game state outside it is sampled
// field by field. The null pitcher pointer matters because a stray pointer could not be told from
// a real one.
TEST(Player, ConstructsWithRecordAndGameStateZero) {
    CPlayer player;
    const CPlayerRecord empty{};
    EXPECT_EQ(std::memcmp(&player.Record(), &empty, sizeof empty), 0);
    EXPECT_EQ(player.m_position, 0);
    EXPECT_EQ(player.m_gamePitches, 0);
    EXPECT_EQ(player.m_awardScore, 0.0);
    EXPECT_EQ(player.m_batScratch.m_atBats, 0);
    EXPECT_EQ(player.m_scratchScore, 0);
    EXPECT_EQ(player.m_responsiblePitcher, nullptr);
}

// The last name and the nickname are 15 characters copied without a terminator, so the accessors
// must stop at the field's width. The first name is 11 letters, and its twelfth byte is the
// terminator. The letter in m_bats would show up in the nickname if a read ran on into that field.
TEST(Player, FullWidthNamesStopAtTheirFields) {
    CPlayer player;
    std::memcpy(player.m_lastName, "Vanderhoffstein", 15);
    std::memcpy(player.m_firstName, "Christopher", 12);
    std::memcpy(player.m_nickname, "Hammerin'Hankie", 15);
    player.m_bats = 'S';
    EXPECT_EQ(player.LastName(), "Vanderhoffstein");
    EXPECT_EQ(player.FirstName(), "Christopher");
    EXPECT_EQ(player.Nickname(), "Hammerin'Hankie");
}

// A reset clears what one game accumulates: game lines, errors, award score, the triple log and
// the injury play. The scratch lines and score stay, and so do m_teamTag and m_status, so a caller
// who needs those emptied has to do it himself.
TEST(Player, ResetGameStateKeepsMatchupLinesAndScratch) {
    CPlayer player;
    player.m_batGame.m_hits = 3;
    player.m_pitGame.m_strikeouts = 9;
    player.m_gameErrors = 1;
    player.m_awardScore = 12.5;
    player.m_tripleLog[4].m_inning = 9;
    player.m_injuryPlayKind = 5;
    player.m_batScratch.m_hits = 150;
    player.m_pitScratch.m_walks = 40;
    player.m_scratchScore = 77;
    std::memcpy(player.m_teamTag, "NYK  ", 5);
    player.m_status = 1;

    player.ResetGameState();

    EXPECT_EQ(player.m_batGame.m_hits, 0);
    EXPECT_EQ(player.m_pitGame.m_strikeouts, 0);
    EXPECT_EQ(player.m_gameErrors, 0);
    EXPECT_EQ(player.m_awardScore, 0.0);
    EXPECT_EQ(player.m_tripleLog[4].m_inning, 0);
    EXPECT_EQ(player.m_injuryPlayKind, 0);
    EXPECT_EQ(player.m_batScratch.m_hits, 150);
    EXPECT_EQ(player.m_pitScratch.m_walks, 40);
    EXPECT_EQ(player.m_scratchScore, 77);
    EXPECT_EQ(std::memcmp(player.m_teamTag, "NYK  ", 5), 0);
    EXPECT_EQ(player.m_status, 1);
}

// The count directly follows the log: 0x1b80 + 200 x 14 = 0x2670. An entry written past the end
// would therefore overwrite the count itself, so a full log returns false and changes nothing.
TEST(Player, FullBattingLogRefusesEntriesInsteadOfOverrunning) {
    CPlayer player;
    CGameLogBatting game{};
    game.m_hits = 2;
    for (int i = 0; i < kBattingGameLogCapacity; ++i) ASSERT_TRUE(player.AddBattingGameLog(game));
    EXPECT_FALSE(player.AddBattingGameLog(game));
    EXPECT_EQ(player.m_batGameLogCount, kBattingGameLogCapacity);
    EXPECT_EQ(player.m_batGameLog[199].m_hits, 2);
}

TEST(Player, FullPitchingLogRefusesEntriesInsteadOfOverrunning) {
    CPlayer player;
    CGameLogPitching game{};
    // A value with all bits set would be noticed in the reserved bytes checked below, which start
    // where the log ends: 0x2674 + 130 x 13 = 0x2d0e.
    game.m_strikeouts = 0xff;
    for (int i = 0; i < kPitchingGameLogCapacity; ++i) ASSERT_TRUE(player.AddPitchingGameLog(game));
    EXPECT_FALSE(player.AddPitchingGameLog(game));
    EXPECT_EQ(player.m_pitGameLogCount, kPitchingGameLogCapacity);
    EXPECT_EQ(player.m_reserved2d0e[0], 0);
    EXPECT_EQ(player.m_reserved2d0e[1], 0);
}

// The counts are part of the record, so a damaged one can hold any number. The accessors bring
// 5000 down to the capacity and -7 up to 0. Adding follows the same limits: the batting log counts
// as full, while the pitching log starts again from 0 and its count becomes 1.
TEST(Player, DamagedLogCountsStayWithinTheLogs) {
    CPlayer player;
    player.m_batGameLogCount = 5000;
    player.m_pitGameLogCount = -7;
    EXPECT_EQ(player.BattingGameLogCount(), kBattingGameLogCapacity);
    EXPECT_EQ(player.PitchingGameLogCount(), 0);
    EXPECT_FALSE(player.AddBattingGameLog(CGameLogBatting{}));
    EXPECT_TRUE(player.AddPitchingGameLog(CGameLogPitching{}));
    EXPECT_EQ(player.m_pitGameLogCount, 1);
    // Asks for more games than the log can hold, with the stored count still at 5000. The entries
    // are all zero, so any at-bats in the total would have come from beyond the log.
    player.RecentBatting(300);
    EXPECT_EQ(player.m_batScratch.m_atBats, 0);
}

// A row is unused while its year is 0. Batting and pitching rows are searched separately, so seven
// batting seasons give row 7 while one pitching season gives row 1. When every row is taken the
// result is -1, which a caller must test for before using it as an index.
TEST(Player, FirstUnusedHistoryRowIsMinusOneWhenAllSeasonsAreUsed) {
    CPlayer player;
    EXPECT_EQ(player.FirstUnusedBattingRow(), 0);
    for (int i = 0; i < 7; ++i) player.m_batHistory[i].m_year = 1990 + i;
    player.m_pitHistory[0].m_year = 1990;
    EXPECT_EQ(player.FirstUnusedBattingRow(), 7);
    EXPECT_EQ(player.FirstUnusedPitchingRow(), 1);
    for (auto& row : player.m_batHistory) row.m_year = 2000;
    for (auto& row : player.m_pitHistory) row.m_year = 2000;
    EXPECT_EQ(player.FirstUnusedBattingRow(), -1);
    EXPECT_EQ(player.FirstUnusedPitchingRow(), -1);
}
