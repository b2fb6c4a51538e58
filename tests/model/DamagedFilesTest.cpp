// The damaged files of tests/data/damaged (each made from a sound file by changing a few
// bytes), read through the game's own readers: each is refused or made harmless where it
// enters, and none is written back worse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "model/LeagueCheck.h"
#include "model/ParkRecord.h"
#include "model/RecordFile.h"
#include "model/ScheduleRecord.h"
#include "model/TeamRecord.h"
#include "model/Player.h"
#include "model/TempLeagueFolder.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "season/NamePools.h"
#include "tests/game/FixtureLeagueTest.h"
#include "tests/model/SoundLeague.h"

namespace {

std::string DamagedFile(const std::string& name) {
    std::ifstream in(std::string(TEST_SOURCE_FOLDER) + "tests/data/damaged/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

CLeagueRecord RecordOf(const std::string& bytes) {
    CLeagueRecord record{};
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}

class DamagedFiles : public TempLeagueFolder {
protected:
    void Put(const char* fileName, const std::string& bytes) const {
        std::ofstream(m_root + "/TEST.LG/" + fileName, std::ios::binary) << bytes;
    }
    // A league folder that loads: the 2000 totals, an empty players.dat, Teams.dat and Park.dat.
    void PutSoundLeague() const {
        CLeagueRecord record{};
        MakeLeagueSound(record);
        Put("league.dat", std::string(reinterpret_cast<const char*>(&record), sizeof record));
        Put("players.dat", std::string(4, '\0'));
        ASSERT_TRUE(WriteClubFilesForEveryClub());
    }
};

const char* const kDamagedLeagues[] = {
    "totals-runaway-game/league-bb1.dat",     // walks total 1 of 187100 plate appearances
    "totals-runaway-game/league-avg0.dat",    // batting average 0
    "totals-runaway-game/league-avgtiny.dat", // batting average 1e-300
    "short-league-dat/league-before-600-bytes.dat",
};

}  // namespace

TEST_F(DamagedFiles, LeaguesWhoseTotalsDoNotHoldOrThatAreCutAreNotLoaded) {
    PutSoundLeague();
    ASSERT_EQ(FindDamagedLeagueFile("TEST.LG"), "");
    for (const char* name : kDamagedLeagues) {
        Put("league.dat", DamagedFile(name));
        EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "league.dat") << name;
    }
}

// Each rule of the totals, broken alone on an otherwise sound record.
TEST_F(DamagedFiles, EachBrokenTotalMakesTheLeagueDamaged) {
    struct CBreak {
        const char* m_what;
        void (*m_apply)(CLeagueRecord&);
    };
    const CBreak breaks[] = {
        {"a zero total", [](CLeagueRecord& r) { r.m_leagueTotals[8] = 0; }},
        {"a negative total", [](CLeagueRecord& r) { r.m_leagueTotals[4] = -5; }},
        {"walks above plate appearances", [](CLeagueRecord& r) { r.m_leagueTotals[6] = r.m_leagueTotals[1] + 1; }},
        {"hits above at-bats", [](CLeagueRecord& r) { r.m_leagueTotals[2] = r.m_leagueTotals[0] + 1; }},
        {"an average that is not a number", [](CLeagueRecord& r) { r.m_leagueAvg = std::nan(""); }},
        {"an average beside its totals", [](CLeagueRecord& r) { r.m_leagueAvg = 0.3; }},
        {"no clubs", [](CLeagueRecord& r) { r.m_teamCount = 0; }},
        {"more clubs than a league holds", [](CLeagueRecord& r) { r.m_teamCount = MAX_TEAMS + 1; }},
    };
    PutSoundLeague();
    for (const CBreak& broken : breaks) {
        CLeagueRecord record{};
        MakeLeagueSound(record);
        ASSERT_TRUE(LeagueTotalsHold(record));
        broken.m_apply(record);
        Put("league.dat", std::string(reinterpret_cast<const char*>(&record), sizeof record));
        EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "league.dat") << broken.m_what;
    }
}

TEST_F(DamagedFiles, PlayerAndTeamFilesThatDoNotHoldTheirCountsAreNamed) {
    PutSoundLeague();
    std::string players(4, '\0');
    players[0] = 3;   // three players announced, none there
    Put("players.dat", players);
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "players.dat");
    Put("players.dat", std::string(2, '\0'));
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "players.dat");
    std::filesystem::remove(m_root + "/TEST.LG/players.dat");
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "players.dat");

    Put("players.dat", std::string(4, '\0'));
    Put("Teams.dat", std::string(3000 * 2, '\0'));   // two clubs' records, the league has two: one short
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "Teams.dat");
}

// A record book that is there but cannot be read keeps the league from being loaded: played, its
// games would miss their records, and a book written back would take the place of the one kept.
TEST_F(DamagedFiles, ARecordBookThatCannotBeReadKeepsTheLeagueFromLoading) {
    PutSoundLeague();
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "") << "no book is an empty one";
    Put("records.dat", std::string(143424 + 500, '\x01'));
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "");
    struct CRefused {
        CRefused() { FailFileOpens("records.dat", true, false); }
        ~CRefused() { FailFileOpens("", false, false); }
    } refused;
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "records.dat");
}

// A schedule, record book or parks' file cut short is named and the league not loaded: played,
// a schedule without its last days ends the season early, a book without its end loses records
// when it is written back, and a club without its park plays in one of zeros.
TEST_F(DamagedFiles, ShortSchedulesRecordBooksAndParkFilesAreNamed) {
    constexpr size_t kDay = sizeof(CScheduleDayRecord);
    const struct {
        const char* what;
        const char* file;
        std::string bytes;   // empty: the file removed
        const char* damaged;
    } cases[] = {
        {"a schedule of the whole year", "schedule.dat", std::string(366 * kDay, '\0'), ""},
        {"a schedule with a postseason day after the year", "schedule.dat", std::string(367 * kDay, '\0'), ""},
        {"a schedule one day short", "schedule.dat", std::string(365 * kDay, '\0'), "schedule.dat"},
        {"a schedule cut inside a day", "schedule.dat", std::string(366 * kDay + 100, '\0'), "schedule.dat"},
        {"a schedule cut to 50000 bytes", "schedule.dat", std::string(50000, '\0'), "schedule.dat"},
        {"a whole record book", "records.dat", std::string(RECORD_BOOK_FILE_SIZE, '\0'), ""},
        {"a record book cut to 50000 bytes", "records.dat", std::string(50000, '\0'), "records.dat"},
        {"a record book one byte short", "records.dat", std::string(RECORD_BOOK_FILE_SIZE - 1, '\0'), "records.dat"},
        {"no parks' file", "Park.dat", "", "Park.dat"},
        {"a parks' file without the clubs' park", "Park.dat", std::string(100, '\0'), "Park.dat"},
    };
    for (const auto& c : cases) {
        PutSoundLeague();
        std::filesystem::remove(m_root + "/TEST.LG/schedule.dat");
        std::filesystem::remove(m_root + "/TEST.LG/records.dat");
        if (c.bytes.empty())
            std::filesystem::remove(m_root + "/TEST.LG/" + c.file);
        else
            Put(c.file, c.bytes);
        EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), c.damaged) << c.what;
    }

    // A club whose home park lies past the end of the parks' file.
    PutSoundLeague();
    CTeamRecord club{};
    club.m_homePark = MAX_TEAMS + 1;
    ASSERT_TRUE(WriteRecordAt(LeagueFilePath("Teams.dat"), 1, &club, sizeof club));
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "Park.dat");
}

// A journal whose checksum is right but whose one entry runs into its end marker is no save
// the game wrote: recovery drops it without reading past the entry's bytes, the league's files
// keep what they held (applied, the entry would have cut league.dat to 64 bytes) and the
// league loads.
TEST_F(DamagedFiles, AJournalWhoseEntryRunsIntoItsEndIsDroppedAndTheLeagueLoads) {
    PutSoundLeague();
    const std::vector<unsigned char> leagueBefore = FileBytes("league.dat");
    const std::string journal = DamagedFile("journal-entry-overread/journal.dat");
    ASSERT_EQ(journal.size(), 74u);
    Put(JOURNAL_FILE, journal);
    EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
    EXPECT_FALSE(std::filesystem::exists(m_root + "/TEST.LG/" + JOURNAL_FILE));
    EXPECT_EQ(FileBytes("league.dat"), leagueBefore);
    EXPECT_EQ(FindDamagedLeagueFile("TEST.LG"), "");
}

TEST_F(DamagedFiles, ARatingThatIsNotANumberReadsAsZero) {
    Put("players.dat", DamagedFile("player-rating-nan/players-record1-avg-nan.dat"));
    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), 1);
    CPlayer& player = *g_players.GetItem<CPlayer>(0);
    EXPECT_EQ(player.m_batRatingVsLhp.m_avg, 0.0);
    player.DeriveRatings(true, false, nullptr);
    EXPECT_EQ(player.m_batScratch.m_avg, 0.0);
    EXPECT_EQ(player.m_batScratch.m_hits, 30);   // what every line without hits is given
    player.DeriveRatings(false, true, nullptr);
    EXPECT_TRUE(std::isfinite(player.m_batScratch.m_avg));
    g_players.DeleteAll();
}

// Record 3 says it is player 1: read, it is player 3, and saving his club writes record 3.
TEST_F(DamagedFiles, APlayerIsTheRecordHeIsReadFromAndIsWrittenThere) {
    const std::string file = DamagedFile("player-id-mismatch/players-record3-id1.dat");
    Put("players.dat", file);
    ReadAllPlayers();
    ASSERT_EQ(g_players.GetSize(), 3);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(g_players.GetItem<CPlayer>(id - 1)->m_playerId, id);

    CPlayer* third = g_players.GetItem<CPlayer>(2);
    third->m_salary += 1;
    CPlayerArray club;
    club.Add(third);
    ASSERT_TRUE(WritePlayers(club));
    club.RemoveAll();
    const std::vector<unsigned char> after = FileBytes("players.dat");
    ASSERT_EQ(after.size(), file.size());
    EXPECT_EQ(std::memcmp(after.data(), file.data(), 3 * kPlayerRecordSize), 0);   // player 1 untouched
    CPlayer reread;
    reread.ReadRecord(3);
    EXPECT_EQ(reread.m_salary, third->m_salary);
    g_players.DeleteAll();
}

TEST_F(DamagedFiles, APictureNameThatLeavesTheGraphicsFolderGivesTheDefaultPicture) {
    Put("Park.dat", DamagedFile("park-picture-path/park.dat"));
    for (int number = 1; number <= 30; ++number) {
        CParkRecord park{};
        park.Read(number);
        EXPECT_EQ(CParkRecord::PicturePath(park.m_picture), g_programFolder + "Graphics/" + DEFAULT_PICTURE) << number;
    }
    struct CName {
        const char* m_name;
        const char* m_file;
    };
    const CName names[] = {
        {"park07.bmp", "park07.bmp"},        {"..\\outside.bmp", DEFAULT_PICTURE}, {"a/b.bmp", DEFAULT_PICTURE},
        {"..", DEFAULT_PICTURE},             {"c:x.bmp", DEFAULT_PICTURE},         {"x\tx.bmp", DEFAULT_PICTURE},
    };
    for (const CName& name : names) {
        char field[20] = {};
        TextToField(name.m_name, field, sizeof field);
        EXPECT_EQ(CParkRecord::PicturePath(field), g_programFolder + "Graphics/" + name.m_file) << name.m_name;
    }
    char empty[20] = {};
    EXPECT_EQ(CParkRecord::PicturePath(empty), "");
}

TEST_F(DamagedFiles, ANamePoolWhoseWeightsOverflowIsRefused) {
    Put("names.dat", DamagedFile("name-pool-overflow/names.dat"));
    CNamePool pool;
    int32_t total = 99;
    EXPECT_FALSE(LoadNamePool(LeagueFilePath("names.dat"), pool, total));
    EXPECT_EQ(total, 0);
    EXPECT_EQ(pool.GetSize(), 0);
    Put("names.dat", "Aa 20000\nBb 12768\n#\n");   // the whole range of the draw, and no more
    EXPECT_TRUE(LoadNamePool(LeagueFilePath("names.dat"), pool, total));
    EXPECT_EQ(total, 32768);
    pool.DeleteAll();
}

// Whatever rates reach the engine (the checks at loading aside), a game ends: a league average
// of 0 gives a long game of walks, a tiny one or a walk rate near 0 makes every batter reach.
class DamagedLeagueGame : public FixtureLeagueTest {};

TEST_F(DamagedLeagueGame, EndsWithinTheBoundAndSaysSoWhenTheBoundEndsIt) {
    struct CCase {
        const char* m_file;
        bool m_boundEnds;   // else the game may end either way (outs on the bases end innings)
    };
    const CCase cases[] = {
        {"totals-runaway-game/league-avg0.dat", false},
        {"totals-runaway-game/league-avgtiny.dat", false},
        {"totals-runaway-game/league-bb1.dat", true},
    };
    const CLeagueRecord sound = g_league->Record();
    for (const CCase& c : cases) {
        const CLeagueRecord damaged = RecordOf(DamagedFile(c.m_file));
        g_league->m_leagueAvg = damaged.m_leagueAvg;
        std::memcpy(g_league->m_leagueTotals, damaged.m_leagueTotals, sizeof damaged.m_leagueTotals);
        CGame game(1, 2, 1, 1, 0);
        ASSERT_TRUE(game.m_setupComplete) << c.m_file;
        game.Play();
        EXPECT_TRUE(game.m_gameOver) << c.m_file;
        EXPECT_LE(game.m_turns, MAX_GAME_TURNS) << c.m_file;
        bool noted = false;
        for (int i = 0; i < g_gameNotes.GetSize(); ++i)
            noted = noted || g_gameNotes.GetItem<CNoteLine>(i)->m_text.Find("Game stopped after 1000") >= 0;
        if (g_gameNoteLine) noted = noted || g_gameNoteLine->m_text.Find("Game stopped after 1000") >= 0;
        EXPECT_EQ(noted, game.m_turns == MAX_GAME_TURNS) << c.m_file;
        if (c.m_boundEnds) {
            EXPECT_TRUE(noted) << c.m_file;
        }
        g_league->Record() = sound;
    }
}
