/*
 * Pins down the byte layout of the team record, its reading and writing in Teams.dat, and the
 * player lists and staff questions built on top of it. The fixture owns twenty players in the
 * global g_players. The list builders turn the ids in a team's roster slots into pointers to those
 * same objects, held in m_players, so a list borrows its players and each build replaces the one
 * before. The file tests work in a temporary league folder that starts without a Teams.dat.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "model/Team.h"
#include "tests/model/TempLeagueFolder.h"

namespace {

// A league folder with players 1..20 in g_players (id = element + 1).
class TeamFixture : public TempLeagueFolder {
protected:
    void SetUp() override {
        TempLeagueFolder::SetUp();
        for (int id = 1; id <= 20; ++id) {
            auto* player = new CPlayer;
            player->m_playerId = static_cast<int16_t>(id);
            g_players.Add(player);
        }
    }
    void TearDown() override {
        // g_players is global: players left in it would move the next test's players to later
        // elements and break the rule that id is element + 1.
        g_players.DeleteAll();
        TempLeagueFolder::TearDown();
    }
    // Valid for ids 1 to 20; id 0 would ask for element -1.
    static CPlayer* Player(int id) { return g_players.GetItem<CPlayer>(id - 1); }
    static std::vector<int> ListIds(const CTeam& team) {
        std::vector<int> ids;
        for (int i = 0; i < team.m_players.GetSize(); ++i) ids.push_back(team.m_players.GetItem<CPlayer>(i)->m_playerId);
        return ids;
    }
};

using TeamRecordFile = TeamFixture;
using TeamRoster = TeamFixture;

}  // namespace

TEST(TeamRecord, FieldsLandOnTheirBytes) {
    CTeamRecord record{};
    record.m_teamNumber = 7;
    record.m_depthCharts[2][8][4] = {0x1234, 55, 0};
    record.m_lineups[3][8] = {0x0102, 10, 0};
    record.m_staff[18] = 0x0A0B;
    record.m_lossesVsLhp = 3;
    record.m_winsVsLhp = 4;
    // Team numbers count from 1. Team 40's wins lie at byte 1700 and team 1's losses at 1701,
    // right behind them, so an index off by one would land in the other array.
    record.WinsAgainst(40) = 9;
    record.LossesAgainst(40) = 8;
    record.LossesAgainst(1) = 6;
    record.m_winPct = 0.5;
    record.m_teamFielding.m_doublePlays = 0x0506;
    record.m_tendencyHook = -2;
    record.m_rosterSlots[469] = 0xBEEF;
    record.m_tdevDay = 0x11223344;

    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    EXPECT_EQ(bytes[405], 7);
    // A chart takes 260 bytes, a row of five entries 20 and an entry 4, so this is 406 + 520 + 160
    // + 16 = 1102. The id comes first with its low byte leading, then the percentage.
    const int chartEntry = 406 + 260 * 2 + 20 * 8 + 4 * 4;
    EXPECT_EQ(bytes[chartEntry], 0x34);
    EXPECT_EQ(bytes[chartEntry + 1], 0x12);
    EXPECT_EQ(bytes[chartEntry + 2], 55);
    // Four charts of 260 bytes end at 406 + 1040 = 1446, where the lineups begin. Each lineup is
    // nine entries of 4 bytes, so four of them end at 1590, where the staff begins.
    EXPECT_EQ(bytes[1446 + 36 * 3 + 4 * 8], 0x02);
    EXPECT_EQ(bytes[1446 + 36 * 3 + 4 * 8 + 2], 10);
    EXPECT_EQ(bytes[1590 + 36], 0x0B);
    EXPECT_EQ(bytes[1641], 3);
    EXPECT_EQ(bytes[1642], 4);
    EXPECT_EQ(bytes[1700], 9);
    EXPECT_EQ(bytes[1740], 8);
    EXPECT_EQ(bytes[1701], 6);
    EXPECT_EQ(bytes[1744 + 6], 0xE0);   // 0.5 as a little-endian double: 00 .. 00 E0 3F
    EXPECT_EQ(bytes[1744 + 7], 0x3F);
    EXPECT_EQ(bytes[1940], 0x06);
    // -2 in a signed byte is 0xFE.
    EXPECT_EQ(bytes[1947], 0xFE);
    // Slot 469 is the last one, at bytes 2976 and 2977.
    EXPECT_EQ(bytes[2038 + 2 * 469], 0xEF);
    EXPECT_EQ(bytes[2038 + 2 * 469 + 1], 0xBE);
    EXPECT_EQ(bytes[2992], 0x44);
    EXPECT_EQ(bytes[2995], 0x11);
}

TEST(TeamRecord, SeriesAgainstNumbersOutsideTheLeagueTouchNoOtherField) {
    CTeamRecord record;
    // A fill other than zero makes a stray write visible in either direction, and the copy lets
    // the whole record be compared afterwards.
    std::memset(&record, 0x5A, sizeof record);
    const CTeamRecord before = record;
    // 0 and the all-star teams 41 and 42 have no counter; the bare arrays would reach the
    // wins against team 40, the reserved bytes and the winning percentage.
    for (int team : {0, 41, 42, -1, 255}) {
        ++record.WinsAgainst(team);
        ++record.LossesAgainst(team);
        // The increments just made must not be remembered: a number without a counter reads 0 each
        // time, even right after being raised.
        EXPECT_EQ(record.WinsAgainst(team), 0) << team;
        // as_const picks the read-only overload, which has to give the same answer as the writable
        // one.
        EXPECT_EQ(std::as_const(record).LossesAgainst(team), 0) << team;
    }
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);

    ++record.WinsAgainst(1);
    record.LossesAgainst(40) += 2;
    const CTeamRecord& read = record;
    // Counting starts from the 0x5A fill, so one win gives 0x5B and two losses give 0x5C, while
    // team 40's wins keep the fill.
    EXPECT_EQ(read.WinsAgainst(1), 0x5B);
    EXPECT_EQ(read.LossesAgainst(40), 0x5C);
    EXPECT_EQ(read.WinsAgainst(40), 0x5A);
}

TEST_F(TeamRecordFile, WritingTeamSevenLeavesTheTeamsBeforeItZero) {
    CTeam team;
    std::memcpy(team.m_record.m_name, "Riverton", 8);
    team.m_record.m_teamNumber = 7;
    ASSERT_TRUE(team.WriteRecord(7));

    auto bytes = FileBytes("Teams.dat");
    // Records are 3000 bytes each and number 0 has a place too, so team 7 is the eighth record and
    // the file ends after it.
    ASSERT_EQ(bytes.size(), 8u * 3000);
    for (int n = 1; n <= 6; ++n) {
        CTeam other;
        // A value set beforehand shows that the read really replaces the field with the zeros of
        // the file.
        other.m_record.m_cash = 99;
        other.ReadRecord(n);
        EXPECT_EQ(other.m_record.m_cash, 0) << "team " << n;
        EXPECT_EQ(other.m_record.m_name[0], 0);
    }
    CTeam back;
    back.ReadRecord(7);
    EXPECT_EQ(std::memcmp(&back.m_record, &team.m_record, sizeof team.m_record), 0);
}

TEST_F(TeamRecordFile, MissingFileLeavesANewTeamZero) {
    CTeam team;
    team.ReadRecord(3);
    CTeamRecord zero{};
    EXPECT_EQ(std::memcmp(&team.m_record, &zero, sizeof zero), 0);
}

TEST_F(TeamRecordFile, TheLastWriteOfATeamWins) {
    CTeam first, second;
    first.m_record.m_wins = 10;
    second.m_record.m_wins = 11;
    first.WriteRecord(2);
    second.WriteRecord(2);
    CTeam back;
    back.ReadRecord(2);
    EXPECT_EQ(back.m_record.m_wins, 11);
}

// A game's set-up and its minor-league games read both clubs from one opening of Teams.dat:
// each record comes out as reading it alone gives it, in any order, also past the end of the
// file (the record keeps its bytes), cut short by the end, and with no file at all.
TEST_F(TeamRecordFile, ClubsReadFromOneOpeningAreThoseReadOneAtATime) {
    const auto readBoth = [](int first, int second, bool together) {
        CTeam a, b;
        // The 0x77 fill marks the bytes a read does not reach, so the two ways of reading must
        // also agree on what they leave alone.
        std::memset(&a.m_record, 0x77, sizeof a.m_record);
        std::memset(&b.m_record, 0x77, sizeof b.m_record);
        if (together) {
            CRecordReader teamsFile = OpenTeamsFile();
            a.ReadRecord(first, teamsFile);
            b.ReadRecord(second, teamsFile);
        } else {
            a.ReadRecord(first);
            b.ReadRecord(second);
        }
        return std::pair{a.m_record, b.m_record};
    };
    const auto expectSame = [&](int first, int second) {
        const auto alone = readBoth(first, second, false);
        const auto together = readBoth(first, second, true);
        EXPECT_EQ(std::memcmp(&alone.first, &together.first, sizeof alone.first), 0) << first << " " << second;
        EXPECT_EQ(std::memcmp(&alone.second, &together.second, sizeof alone.second), 0) << first << " " << second;
        // The result is returned so that the caller can check it against known values; two
        // readings that were wrong in the same way would otherwise pass.
        return alone;
    };

    expectSame(2, 1);  // no file yet
    for (int number = 0; number <= 4; ++number) {
        CTeam team;
        // Each record gets its own fill byte, 0x20 to 0x24, so reading the wrong one cannot go
        // unnoticed.
        std::memset(&team.m_record, 0x20 + number, sizeof team.m_record);
        team.m_record.m_teamNumber = uint8_t(number);
        ASSERT_TRUE(team.WriteRecord(number));
    }
    const auto read = expectSame(4, 1);
    EXPECT_EQ(read.first.m_teamNumber, 4);
    EXPECT_EQ(read.second.m_teamNumber, 1);
    // Number 9 lies past the end of the file and -1 before its start. Each is tried as first and
    // as second read, so that a read that finds nothing is shown not to disturb its neighbour.
    for (auto [first, second] : {std::pair{1, 4}, {3, 3}, {0, 2}, {9, 2}, {2, 9}, {-1, 3}, {3, -1}})
        expectSame(first, second);

    // The last record cut short: what the file holds, then the record's own bytes.
    CFile file;
    ASSERT_TRUE(file.Open(LeagueFilePath("Teams.dat"), CFile::modeReadWrite));
    const char tail[100] = {};
    // Five records, 0 to 4, end at byte 15000. The 100 bytes written there are the beginning of
    // record 5, and its other 2900 bytes are missing.
    file.Seek(5 * sizeof(CTeamRecord), CFile::begin);
    ASSERT_TRUE(file.Write(tail, sizeof tail));
    // Closed before the comparisons, so that they read the finished file.
    file.Close();
    for (auto [first, second] : {std::pair{5, 2}, {2, 5}, {5, 5}}) expectSame(first, second);
}

TEST_F(TeamRoster, ListsFollowSlotOrderAndSkipHoles) {
    CTeam team;
    team.BuildActiveList();
    EXPECT_TRUE(ListIds(team).empty());
    EXPECT_EQ(team.CountActive(), 0);

    team.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first] = 5;
    // The last of the 50 active slots. The lower id sits in the later slot, so the expected {5, 3}
    // shows slot order and not id order.
    team.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first + 49] = 3;
    team.m_record.m_rosterSlots[AAA_SLOTS.m_first + 7] = 9;
    team.m_record.m_rosterSlots[DISABLED_SLOTS.m_first + 19] = 12;
    team.m_record.m_rosterSlots[A_SLOTS.m_first] = 14;
    team.m_record.m_rosterSlots[AA_SLOTS.m_first + 1] = 15;
    team.m_record.m_rosterSlots[AA_SLOTS.m_first + 2] = 16;
    team.BuildActiveList();
    EXPECT_EQ(ListIds(team), (std::vector<int>{5, 3}));
    team.BuildAaaList();
    EXPECT_EQ(ListIds(team), (std::vector<int>{9}));
    team.BuildDisabledList();
    EXPECT_EQ(ListIds(team), (std::vector<int>{12}));
    team.BuildAList();
    EXPECT_EQ(ListIds(team), (std::vector<int>{14}));
    team.BuildAaList();
    EXPECT_EQ(ListIds(team), (std::vector<int>{15, 16}));
    // m_players holds the AA list by now, so these counts have to come from the slots of the
    // record and not from the last list built.
    EXPECT_EQ(team.CountActive(), 2);
    EXPECT_EQ(team.CountA(), 1);
    EXPECT_EQ(team.CountAa(), 2);
    EXPECT_EQ(team.CountAaa(), 1);
    EXPECT_EQ(team.CountDisabled(), 1);
}

TEST_F(TeamRoster, IdsThatNameNoPlayerAreLeftOutOfTheLists) {
    CTeam team;
    team.m_record.m_rosterSlots[0] = 2;
    team.m_record.m_rosterSlots[1] = 21;      // one past the last player
    // Narrowed to the signed 16 bits of a player id this would be -1, another number that names no
    // player.
    team.m_record.m_rosterSlots[2] = 65535;
    team.m_record.m_rosterSlots[3] = 20;
    team.BuildOrganisationList();
    EXPECT_EQ(ListIds(team), (std::vector<int>{2, 20}));
}

TEST_F(TeamRoster, FindPlayerGivesTheFirstPlaceOrTheListSize) {
    CTeam team;
    // Starts at -1 so that the 0 expected below must have been written by the call. On a miss the
    // index is the size of the list: 0 here, 3 further down.
    int index = -1;
    EXPECT_EQ(team.FindPlayer(4, &index), nullptr);
    EXPECT_EQ(index, 0);

    team.m_players.Add(Player(7));
    team.m_players.Add(Player(4));
    team.m_players.Add(Player(4));
    EXPECT_EQ(team.FindPlayer(4, &index), Player(4));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(team.FindPlayer(8, &index), nullptr);
    EXPECT_EQ(index, 3);
}

// With the places noted FindPlayer still finds the first of the list with the id: where two ids
// share a hint (4 and 132) and where a damaged list holds two players of one id.
TEST_F(TeamRoster, FindPlayerAfterNotingPlacesGivesTheFirstPlace) {
    // These two live outside g_players. sameId shares id 4 with Player(4), so comparing pointers
    // tells which of them was found.
    CPlayer sharingHint;
    sharingHint.m_playerId = 132;
    CPlayer sameId;
    sameId.m_playerId = 4;
    CTeam team;
    for (CPlayer* player : {Player(7), &sharingHint, Player(4), &sameId}) team.m_players.Add(player);
    team.NoteFoundPlaces();
    EXPECT_EQ(team.FindPlayer(4), Player(4));
    EXPECT_EQ(team.FindPlayer(132), &sharingHint);
    EXPECT_EQ(team.FindPlayer(7), Player(7));
    // 260 lies another 128 beyond 132 and is not in the list, so a place noted for a different id
    // must not be taken for an answer.
    EXPECT_EQ(team.FindPlayer(260), nullptr);
    int index = -1;
    EXPECT_EQ(team.FindPlayer(4, &index), Player(4));
    EXPECT_EQ(index, 2);
}

TEST_F(TeamRoster, RemoveFromDisabledListClearsOnlyTheLowerSlot) {
    CTeam team;
    team.m_record.m_rosterSlots[452] = 6;
    // The same id stands twice among the disabled slots. One call clears slot 452 and stops, so a
    // second call would be needed for slot 460.
    team.m_record.m_rosterSlots[460] = 6;
    team.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first] = 6;
    team.RemoveFromDisabledList(6);
    EXPECT_EQ(team.m_record.m_rosterSlots[452], 0);
    EXPECT_EQ(team.m_record.m_rosterSlots[460], 6);
    EXPECT_EQ(team.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first], 6);
    // An id that is not on the list changes nothing, and the leftover entry in slot 460 is still
    // counted.
    team.RemoveFromDisabledList(17);
    EXPECT_EQ(team.CountDisabled(), 1);
}

TEST_F(TeamRoster, StaffTestsLookOnlyAtTheirSlots) {
    CTeam team;
    // Slot n holds id n + 1, so an id in the table below points at the slot before it.
    for (int slot = 0; slot < 19; ++slot) team.m_record.m_staff[slot] = static_cast<uint16_t>(slot + 1);
    struct {
        int id;
        // The functions answer true when the pitcher is not in the role, so a false marks the role
        // he has. Ids 1 to 5 bound the rotation, 9 to 12 the middle relievers, 13 to 16 the setup
        // men, and 17 and 18 are closers; 6 and 19 hold none of these.
        bool notRotation, notMiddle, notSetup, notCloser;
    } cases[] = {
        {1, false, true, true, true},   {5, false, true, true, true},  {6, true, true, true, true},
        {9, true, false, true, true},   {12, true, false, true, true}, {13, true, true, false, true},
        {16, true, true, false, true},  {17, true, true, true, false}, {18, true, true, true, false},
        {19, true, true, true, true},   {0, true, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotInRotation(&team, c.id), c.notRotation) << c.id;
        EXPECT_EQ(NotMiddleReliever(&team, c.id), c.notMiddle) << c.id;
        EXPECT_EQ(NotSetupReliever(&team, c.id), c.notSetup) << c.id;
        EXPECT_EQ(NotCloser(&team, c.id), c.notCloser) << c.id;
    }
    team.m_record.m_staff[2] = 0;
    // An empty slot matches id 0, so 0 counts as being in the rotation once a rotation slot is
    // vacant. The table shows the opposite answer for a full staff, so a caller must rule out 0
    // itself.
    EXPECT_FALSE(NotInRotation(&team, 0));
}

TEST_F(TeamRoster, SavePlayersWritesEachUnderHisOwnId) {
    CTeam team;
    Player(9)->m_age = 31;
    Player(3)->m_age = 24;
    // Added in falling id order, so that saving by place in the list instead of by id would put
    // the ages in the wrong records.
    team.m_players.Add(Player(9));
    team.m_players.Add(Player(3));
    team.SavePlayers();

    CPlayer back9, back3, back5;
    back9.ReadRecord(9);
    back3.ReadRecord(3);
    back5.m_age = 77;
    back5.ReadRecord(5);
    EXPECT_EQ(back9.m_age, 31);
    EXPECT_EQ(back9.m_playerId, 9);
    EXPECT_EQ(back3.m_age, 24);
    EXPECT_EQ(back5.m_age, 0);   // a hole between saved records reads as zero
}

TEST_F(TeamRoster, ResetPlayersGameStateClearsTheGameBlocksOfTheList) {
    CTeam team;
    CPlayer* listed = Player(2);
    CPlayer* unlisted = Player(3);
    // Both players get the same values, and the one left off the list shows that the reset goes no
    // further than m_players.
    for (CPlayer* player : {listed, unlisted}) {
        player->m_gameErrors = 2;
        player->m_awardScore = 4.5;
        player->m_batGame.m_hits = 3;
        player->m_pitGame.m_strikeouts = 7;
        // Age is not part of a game's state and has to survive the reset.
        player->m_age = 30;
    }
    team.m_players.Add(listed);
    team.ResetPlayersGameState();
    EXPECT_EQ(listed->m_gameErrors, 0);
    EXPECT_EQ(listed->m_awardScore, 0.0);
    EXPECT_EQ(listed->m_batGame.m_hits, 0);
    EXPECT_EQ(listed->m_pitGame.m_strikeouts, 0);
    EXPECT_EQ(listed->m_age, 30);
    EXPECT_EQ(unlisted->m_gameErrors, 2);
}

TEST_F(TeamRoster, DestroyingATeamLeavesThePlayersAlive) {
    {
        CTeam team;
        team.BuildOrganisationList();
        // The same player is put in both lists. If either deleted its elements with the team, the
        // check below would read freed memory and TearDown would delete him again.
        team.m_players.Add(Player(1));
        team.m_candidates.Add(Player(1));
    }
    EXPECT_EQ(Player(1)->m_playerId, 1);
}
