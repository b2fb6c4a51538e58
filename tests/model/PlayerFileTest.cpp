#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "core/Journal.h"
#include "model/Player.h"
#include "tests/model/TempLeagueFolder.h"

namespace {

using Bytes = std::vector<unsigned char>;

class PlayerFile : public TempLeagueFolder {
protected:
    void TearDown() override {
        g_players.DeleteAll();
        g_retiredPlayers.DeleteAll();
        TempLeagueFolder::TearDown();
    }

    void WriteBytes(const char* fileName, const Bytes& bytes) {
        CFile file;
        ASSERT_TRUE(file.Open(LeagueFilePath(fileName), CFile::modeCreate | CFile::modeWrite));
        if (bytes.empty()) return;
        ASSERT_TRUE(file.Write(bytes.data(), static_cast<unsigned>(bytes.size())));
    }

    // A players.dat made byte by byte: the count, then each record with its id, a name, a
    // salary and a mark in reserved bytes that the game never touches.
    static Bytes HandBuiltFile(int32_t count, int records) {
        Bytes bytes(static_cast<size_t>(records + 1) * kPlayerRecordSize, 0);
        std::memcpy(bytes.data(), &count, 4);
        for (int id = 1; id <= records; ++id) {
            unsigned char* record = bytes.data() + static_cast<size_t>(id) * kPlayerRecordSize;
            record[0x07a6] = static_cast<unsigned char>(id);
            std::memcpy(record + 0x0770, "Okonkwo-Rasmuss", 15);
            record[0x2d88] = 0x40;
            record[0x2d89] = 0x4b;
            record[0x2d8a] = 0x4c;
            record[0x078e] = 0xee;            // reserved between first name and nickname
            record[0x2dc6 + 17] = 0xdd;       // the record's last reserved byte
            record[0x0190 + 0x48] = 0xcc;     // reserved inside the season pitching block
        }
        return bytes;
    }
};

}  // namespace

TEST_F(PlayerFile, HandBuiltLeagueRoundTripsWithReservedBytes) {
    const Bytes original = HandBuiltFile(3, 3);
    WriteBytes("players.dat", original);

    ReadAllPlayers();

    ASSERT_EQ(g_players.GetSize(), 3);
    for (int k = 0; k < 3; ++k) {
        const CPlayer* player = g_players.GetItem<CPlayer>(k);
        EXPECT_EQ(player->m_playerId, k + 1);
        EXPECT_EQ(player->LastName(), "Okonkwo-Rasmuss");
        EXPECT_EQ(player->FirstName(), "");
        EXPECT_EQ(player->m_salary, 5000000);
    }
    g_players.GetItem<CPlayer>(1)->m_salary = 6000000;
    ASSERT_TRUE(WriteAllPlayers());

    Bytes expected = original;
    expected[2 * kPlayerRecordSize + 0x2d88] = 0x80;
    expected[2 * kPlayerRecordSize + 0x2d89] = 0x8d;
    expected[2 * kPlayerRecordSize + 0x2d8a] = 0x5b;
    EXPECT_EQ(FileBytes("players.dat"), expected);
}

TEST_F(PlayerFile, MissingFileLoadsNoPlayersAndLeavesARecordAlone) {
    EXPECT_EQ(ReadPlayerCount(), 0);
    ReadAllPlayers();
    EXPECT_EQ(g_players.GetSize(), 0);
    CPlayer player;
    player.m_age = 31;
    player.ReadRecord(1);
    EXPECT_EQ(player.m_age, 31);
}

TEST_F(PlayerFile, EmptyOrShortHeaderCountsNoPlayers) {
    WriteBytes("players.dat", {});
    EXPECT_EQ(ReadPlayerCount(), 0);
    WriteBytes("players.dat", {5, 0});
    EXPECT_EQ(ReadPlayerCount(), 0);
    ReadAllPlayers();
    EXPECT_EQ(g_players.GetSize(), 0);
}

TEST_F(PlayerFile, CountOfZeroLoadsNothingEvenWithRecordsPresent) {
    WriteBytes("players.dat", HandBuiltFile(0, 2));
    ReadAllPlayers();
    EXPECT_EQ(g_players.GetSize(), 0);
}

TEST_F(PlayerFile, CountBeyondTheFileIsCutToTheRecordsItHolds) {
    WriteBytes("players.dat", HandBuiltFile(2000000000, 2));
    EXPECT_EQ(ReadPlayerCount(), 2);
    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), 2);
    EXPECT_EQ(g_players.GetItem<CPlayer>(1)->m_playerId, 2);
}

TEST_F(PlayerFile, NegativeCountLoadsNothing) {
    WriteBytes("players.dat", HandBuiltFile(-3, 2));
    EXPECT_EQ(ReadPlayerCount(), 0);
}

// A record cut short by the end of the file keeps the bytes the file does not hold.
TEST_F(PlayerFile, LastRecordCutShortReadsWhatIsThere) {
    Bytes bytes = HandBuiltFile(2, 2);
    bytes.resize(2 * kPlayerRecordSize + 0x0780);
    WriteBytes("players.dat", bytes);

    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), 2);
    const CPlayer* cut = g_players.GetItem<CPlayer>(1);
    EXPECT_EQ(cut->m_playerId, 0);
    EXPECT_EQ(std::memcmp(cut->m_lastName, "Okonkwo-Rasmuss", 15), 0);
    EXPECT_EQ(cut->m_salary, 0);
}

// Players are made in the places of players deleted before them: a record cut short is zero
// where the file ends whatever the place held, and the run-time tail is as new.
TEST_F(PlayerFile, RecordCutShortInAPlaceUsedBeforeIsZeroPastTheCut) {
    WriteBytes("players.dat", HandBuiltFile(2, 2));
    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), 2);
    for (int k = 0; k < 2; ++k) {
        CPlayer* player = g_players.GetItem<CPlayer>(k);
        player->m_status = 4;
        player->m_gameStrikes = 12;
        player->m_responsiblePitcher = player;
    }
    g_players.DeleteAll();

    Bytes bytes = HandBuiltFile(2, 2);
    bytes.resize(2 * kPlayerRecordSize + 0x0780);
    WriteBytes("players.dat", bytes);
    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), 2);
    const auto* cut = reinterpret_cast<const unsigned char*>(&g_players.GetItem<CPlayer>(1)->Record());
    EXPECT_EQ(std::memcmp(cut + 0x0770, "Okonkwo-Rasmuss", 15), 0);
    EXPECT_EQ(std::count(cut + 0x0780, cut + kPlayerRecordSize, 0), kPlayerRecordSize - 0x0780);
    for (int k = 0; k < 2; ++k) {
        const CPlayer* player = g_players.GetItem<CPlayer>(k);
        EXPECT_EQ(player->m_gameStrikes, 0);
        EXPECT_EQ(player->m_responsiblePitcher, nullptr);
    }
    EXPECT_EQ(g_players.GetItem<CPlayer>(0)->m_salary, 5000000);
    EXPECT_EQ(g_players.GetItem<CPlayer>(0)->m_status, 0);
}

TEST_F(PlayerFile, FirstCountOfANewLeagueMakesAFourByteHeader) {
    ASSERT_TRUE(WritePlayerCount(1));
    EXPECT_EQ(FileBytes("Players.dat"), (Bytes{1, 0, 0, 0}));
    CPlayer player;
    player.m_playerId = 1;
    ASSERT_TRUE(player.WriteRecord(1));
    EXPECT_EQ(FileBytes("players.dat").size(), 2u * kPlayerRecordSize);
    EXPECT_EQ(ReadPlayerCount(), 1);
}

TEST_F(PlayerFile, WritingPastTheEndExtendsWithZeros) {
    WriteBytes("players.dat", HandBuiltFile(2, 2));
    CPlayer player;
    player.m_playerId = 5;
    ASSERT_TRUE(player.WriteRecord(5));

    const Bytes bytes = FileBytes("players.dat");
    ASSERT_EQ(bytes.size(), 6u * kPlayerRecordSize);
    for (size_t i = 3 * kPlayerRecordSize; i < 5 * kPlayerRecordSize; ++i) ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[5 * kPlayerRecordSize + 0x07a6], 5);
    EXPECT_EQ(bytes[1 * kPlayerRecordSize + 0x078e], 0xee);

    CPlayer back;
    back.ReadRecord(5);
    EXPECT_EQ(back.m_playerId, 5);
}

TEST_F(PlayerFile, ShutDownWritesElementJAtRecordJPlusOne) {
    for (int id = 1; id <= 4; ++id) {
        auto* player = new CPlayer;
        player->m_playerId = id;
        player->m_uniformNumber = 10 * id;
        g_players.Add(player);
    }
    ASSERT_TRUE(WriteAllPlayers());
    ASSERT_TRUE(WritePlayerCount(g_players.GetSize()));
    g_players.DeleteAll();

    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g_players.GetItem<CPlayer>(k)->m_uniformNumber, 10 * (k + 1));
        EXPECT_EQ(FindPlayer(k + 1), g_players.GetItem<CPlayer>(k));
    }
    EXPECT_EQ(FindPlayer(0), nullptr);
    EXPECT_EQ(FindPlayer(5), nullptr);
}

TEST_F(PlayerFile, RetiredPlayersKeepTheirOwnFileAndCount) {
    CPlayer first;
    std::memcpy(first.m_lastName, "Ashworth", 8);
    CPlayer second;
    std::memcpy(second.m_lastName, "Delacroix", 9);
    second.m_hallOfFame = 1;
    ASSERT_TRUE(WriteRetiredPlayer(1, first));
    ASSERT_TRUE(WriteRetiredPlayer(2, second));
    ASSERT_TRUE(WriteRetiredCount(2));

    EXPECT_EQ(ReadRetiredCount(), 2);
    EXPECT_EQ(ReadPlayerCount(), 0);
    CPlayer back;
    ReadRetiredPlayer(2, back);
    EXPECT_EQ(back.LastName(), "Delacroix");

    g_retiredPlayers.Add(new CPlayer);
    ReadAllRetiredPlayers();
    ASSERT_EQ(g_retiredPlayers.GetSize(), 2);
    EXPECT_EQ(g_retiredPlayers.GetItem<CPlayer>(0)->LastName(), "Ashworth");
    EXPECT_EQ(g_retiredPlayers.GetItem<CPlayer>(1)->m_hallOfFame, 1);
}

// A player whose id was lost (0) writes nothing over the count, and nothing reads the count
// into a player.
TEST_F(PlayerFile, RecordZeroIsTheCountAndNeverAPlayer) {
    const Bytes original = HandBuiltFile(2, 2);
    WriteBytes("players.dat", original);
    WriteBytes("retired.dat", original);
    CPlayer lost;
    lost.m_age = 31;
    std::memcpy(lost.m_lastName, "Nobody", 6);

    EXPECT_FALSE(lost.WriteRecord(0));
    EXPECT_FALSE(WriteRetiredPlayer(0, lost));
    EXPECT_EQ(FileBytes("players.dat"), original);
    EXPECT_EQ(FileBytes("retired.dat"), original);
    EXPECT_EQ(ReadPlayerCount(), 2);
    EXPECT_EQ(ReadRetiredCount(), 2);

    lost.ReadRecord(0);
    ReadRetiredPlayer(0, lost);
    EXPECT_EQ(lost.m_age, 31);
    EXPECT_EQ(lost.LastName(), "Nobody");
}

// A club's players saved together land exactly where one WriteRecord each would put them:
// out of order, with gaps, one id twice (the later wins), one past the end of the file, and a
// player without an id passed over.
TEST_F(PlayerFile, SavingAListWritesTheSameBytesAsOneRecordEach) {
    std::vector<std::unique_ptr<CPlayer>> owned;
    CPlayerArray list;
    const int ids[] = {7, 2, 3, 12, 4, 2, 0, 8};
    for (size_t k = 0; k < std::size(ids); ++k) {
        owned.push_back(std::make_unique<CPlayer>());
        owned.back()->m_playerId = int16_t(ids[k]);
        owned.back()->m_uniformNumber = uint8_t(10 + k);
        list.Add(owned.back().get());
    }
    WriteBytes("players.dat", HandBuiltFile(9, 9));
    for (int i = 0; i < list.GetSize(); ++i) list.GetItem<CPlayer>(i)->WriteRecord(ids[i]);
    const Bytes oneByOne = FileBytes("players.dat");

    WriteBytes("players.dat", HandBuiltFile(9, 9));
    EXPECT_FALSE(WritePlayers(list));  // the player without an id
    EXPECT_EQ(FileBytes("players.dat"), oneByOne);
    CPlayer back;
    back.ReadRecord(2);
    EXPECT_EQ(back.m_uniformNumber, 15);
    list.RemoveAll();
}

// Inside a save, players.dat is held in memory and compared with the disk as it is written: a
// run of back-to-back records (longer than the stream's buffer) goes out without a seek between
// them, and the file ends as one WriteRecord each outside the save leaves it. The list mixes
// runs, gaps, an id twice (the later wins) and records that equal the disk.
TEST_F(PlayerFile, SavingAListInsideASaveWritesTheSameBytesAsOneRecordEach) {
    const Bytes original = HandBuiltFile(25, 25);
    WriteBytes("players.dat", original);
    std::vector<std::unique_ptr<CPlayer>> owned;
    CPlayerArray list;
    const int ids[] = {20, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 15, 16, 5, 18, 19, 30};
    for (size_t k = 0; k < std::size(ids); ++k) {
        owned.push_back(std::make_unique<CPlayer>());
        CPlayer& player = *owned.back();
        player.ReadRecord(ids[k]);
        player.m_playerId = int16_t(ids[k]);
        // Every third one as on disk; the others changed near the start of the record, or there
        // and near its end.
        if (k % 3 != 1) player.m_uniformNumber = uint8_t(10 + k);
        if (k % 3 == 2) player.m_salary = int32_t(1000 * k);
        list.Add(&player);
    }
    for (int i = 0; i < list.GetSize(); ++i) list.GetItem<CPlayer>(i)->WriteRecord(ids[i]);
    const Bytes oneByOne = FileBytes("players.dat");
    ASSERT_NE(oneByOne, original);

    WriteBytes("players.dat", original);
    {
        CLeagueSave save;
        EXPECT_TRUE(WritePlayers(list));
        EXPECT_TRUE(save.Commit());
    }
    EXPECT_EQ(FileBytes("players.dat"), oneByOne);
    list.RemoveAll();
}

// A club written back twice in one save (after its injuries, then at the game's end): the second
// time only what differs from what the save holds goes out. The file ends as one WriteRecord each
// outside a save leaves it, whether a record changed again near its start, in two places far
// apart, not at all, was changed back to what the disk holds, is named twice, or is new to the
// save, and whether the second list runs back to back or not.
TEST_F(PlayerFile, SavingAListTwiceInOneSaveWritesTheSameBytesAsOneRecordEach) {
    const Bytes original = HandBuiltFile(25, 25);
    WriteBytes("players.dat", original);
    std::vector<std::unique_ptr<CPlayer>> owned;
    CPlayerArray first, second;
    const int firstIds[] = {2, 3, 4, 5, 6, 7, 8, 9, 12, 20};
    const int secondIds[] = {20, 3, 4, 5, 6, 7, 8, 9, 1, 12, 12, 2};
    const auto player = [&](int id) {
        for (auto& owner : owned)
            if (owner->m_playerId == id) return owner.get();
        owned.push_back(std::make_unique<CPlayer>());
        owned.back()->ReadRecord(id);
        owned.back()->m_playerId = int16_t(id);
        return owned.back().get();
    };
    for (int id : firstIds) {
        player(id)->m_uniformNumber = uint8_t(id);
        first.Add(player(id));
    }
    CPlayer twin;  // a second player under id 12, named after the first: his record wins
    const auto changeAgain = [&] {
        for (int id : {3, 5, 9}) player(id)->m_uniformNumber = uint8_t(50 + id);
        for (int id : {4, 8}) {
            player(id)->m_salary = 1234 * id;
            player(id)->m_pitGameLogCount = id;
        }
        CPlayer disk;
        disk.ReadRecord(6);
        player(6)->m_uniformNumber = disk.m_uniformNumber;  // back to what the disk holds
        player(1)->m_salary = 77;                             // not written before in the save
        twin.Record() = player(12)->Record();
        twin.m_salary = 99;
        for (int id : secondIds) second.Add(id == 12 && second.GetSize() == 10 ? &twin : player(id));
    };
    {
        CLeagueSave save;
        EXPECT_TRUE(WritePlayers(first));
        changeAgain();
        EXPECT_TRUE(WritePlayers(second));
        EXPECT_TRUE(save.Commit());
    }
    const Bytes twice = FileBytes("players.dat");

    WriteBytes("players.dat", original);
    for (int i = 0; i < first.GetSize(); ++i) first.GetItem<CPlayer>(i)->WriteRecord(firstIds[i]);
    for (int i = 0; i < second.GetSize(); ++i) second.GetItem<CPlayer>(i)->WriteRecord(secondIds[i]);
    EXPECT_EQ(twice, FileBytes("players.dat"));
    EXPECT_NE(twice, original);
    CPlayer back;
    back.ReadRecord(12);
    EXPECT_EQ(back.m_salary, 99);
    first.RemoveAll();
    second.RemoveAll();
}

// Every player written twice in one save, as the all-star day does: a run of back-to-back records
// longer than is read back at once still ends as one WriteRecord each leaves the file.
TEST_F(PlayerFile, SavingEveryPlayerTwiceInOneSaveWritesTheSameBytesAsOneRecordEach) {
    constexpr int kCount = 150;
    const Bytes original = HandBuiltFile(kCount, kCount);
    WriteBytes("players.dat", original);
    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), kCount);
    const auto change = [](int step, int salary) {
        for (int j = 0; j < kCount; j += step) g_players.GetItem<CPlayer>(j)->m_salary = salary + j;
    };
    {
        CLeagueSave save;
        change(3, 100);
        EXPECT_TRUE(WritePlayers(g_players));
        change(7, 5000);
        EXPECT_TRUE(WritePlayers(g_players));
        EXPECT_TRUE(save.Commit());
    }
    const Bytes twice = FileBytes("players.dat");
    WriteBytes("players.dat", original);
    for (int j = 0; j < kCount; ++j) g_players.GetItem<CPlayer>(j)->WriteRecord(j + 1);
    EXPECT_EQ(twice, FileBytes("players.dat"));
}

TEST_F(PlayerFile, SavingAListMakesAMissingFile) {
    CPlayer player;
    player.m_playerId = 3;
    CPlayerArray list;
    list.Add(&player);
    EXPECT_TRUE(WritePlayers(list));
    EXPECT_EQ(FileBytes("players.dat").size(), 4u * kPlayerRecordSize);
    list.RemoveAll();
}
