/*
 * Runs the import of a finished game's exchange file into a league and checks both what the league
 * then holds and what the screen says. A test starts from the good file that SetUp leaves in
 * m_exchange and on disk, edits those bytes or the schedule, writes them back, calls the import
 * (directly or through CScheduleScreen), then reads club, player and schedule records again. Edits
 * to m_exchange reach the import once they are written to disk, so the write has to come before
 * the call. Messages are checked through m_drawn, which gathers all drawn text until a test clears
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "gameimport/screens/ImportFixture.h"
#include "gamescreens/BoxScoreScreen.h"
#include "platform/Random.h"
#include "ui/Input.h"
#include "season/screens/ScheduleScreen.h"

namespace {

// Adds nothing to the fixture and just names the suite. GoogleTest builds a new object and runs
// SetUp for each test, so no test inherits another's edits to m_exchange.
class GameImport : public ImportFixture {};

TEST_F(GameImport, StoresBothClubsAndTheirPlayersAsTheFileHoldsThemAndEntersTheResult) {
    CScheduleDay day;
    day.Read(kDay);
    day.m_record.m_slots[1] = Slot(18, 2, 1);   // still to be played: the day stays open
    day.Write(kDay);
    // Taken from the bytes in memory, which SetUp also wrote to disk, so these are the numbers the
    // import will read.
    const CGameResultBlock result = Get<CGameResultBlock>(ResultAt());

    ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, true));
    EXPECT_TRUE(Drew("Import complete !"));

    // Side 0 is the visiting club 1 and side 1 the home club 2, hence side + 1 as the record
    // number.
    for (int side = 0; side < 2; ++side) {
        CTeam club;
        club.ReadRecord(side + 1);
        CTeamRecord expected = Get<CTeamRecord>(BlockAt(side));
        // The checks open a new news heading for the import: only the heading days differ.
        EXPECT_EQ(club.m_record.m_tinjDay, kDay - 1);
        // Copying the two heading days into the expected record lets the memcmp below cover
        // everything else in the club record byte for byte.
        expected.m_tinjDay = club.m_record.m_tinjDay;
        expected.m_tnewsDay = club.m_record.m_tnewsDay;
        EXPECT_EQ(std::memcmp(&club.m_record, &expected, sizeof expected), 0) << "club " << side + 1;
        for (int k = 0; k < kPlayers; ++k) {
            // The id comes from the file's own player record, so the lookup follows the order of
            // the block and does not assume that ids run in step with k.
            const int id = Get<int16_t>(PlayerAt(side, k) + offsetof(CPlayerRecord, m_playerId));
            CPlayer stored;
            stored.ReadRecord(id);
            EXPECT_EQ(std::memcmp(&stored.Record(), m_exchange.data() + PlayerAt(side, k), kPlayerRecordSize), 0);
            // Ids count from 1 and g_players from 0, so player 1 sits at index 0. The record is
            // checked on disk and again here because the import has to refresh both copies.
            const CPlayer& inMemory = *g_players.GetItem<CPlayer>(id - 1);
            EXPECT_EQ(std::memcmp(&inMemory.Record(), m_exchange.data() + PlayerAt(side, k), kPlayerRecordSize), 0);
            EXPECT_EQ(inMemory.m_batGame.m_plateAppearances, 0) << "his lines of the game are empty again";
        }
    }
    const CScheduleSlot slot = SlotOfDay(kDay, 0);
    EXPECT_EQ(slot.m_played, 1);
    EXPECT_EQ(slot.m_awayRuns, result.m_awayRuns);
    EXPECT_EQ(slot.m_homeRuns, result.m_homeRuns);
    EXPECT_EQ(slot.m_innings, result.m_innings);
    EXPECT_EQ(slot.m_winningPitcher, result.m_winningPitcher);
    EXPECT_EQ(slot.m_losingPitcher, result.m_losingPitcher);
    EXPECT_EQ(SlotOfDay(kDay, 1).m_played, 0);
    // Slot 1 still waits for game 18, so day 30 is incomplete and must remain the current day.
    EXPECT_EQ(g_league->m_currentDay, kDay);
    EXPECT_EQ(g_importBoxLines[0].GetSize() + g_importBoxLines[1].GetSize(), 0);
    EXPECT_TRUE(std::filesystem::exists(LeagueFolder() / "records.dat"));
}

TEST_F(GameImport, TheLastGameOfTheCurrentDayMovesTheCalendarOn) {
    // SetUp's schedule has game 17 as the sole game of day 30, so this one import completes the
    // day and the calendar goes from 30 to 31. The false argument also leaves out the closing
    // message.
    ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, false));
    EXPECT_EQ(g_league->m_currentDay, kDay + 1);
    EXPECT_FALSE(Drew("Import complete !"));
}

TEST_F(GameImport, ACompleteDayThatIsNotTheCurrentOneLeavesTheCalendar) {
    CScheduleDay empty;
    empty.Write(kDay);
    CScheduleDay earlier;
    // Slot 3 rather than slot 0: the game has to be found by its number, not by its place in the
    // day. Day 29 is complete after the import, yet the current day is 30 and stays so.
    earlier.m_record.m_slots[3] = Slot(kGame, 1, 2);
    earlier.Write(kDay - 1);
    ASSERT_TRUE(ImportGameFromExchangeFile(kDay - 1, kGame, true));
    EXPECT_EQ(SlotOfDay(kDay - 1, 3).m_played, 1);
    EXPECT_EQ(g_league->m_currentDay, kDay);
}

TEST_F(GameImport, TheResultEntersTheSlotWholeAndARestartIsTold) {
    CScheduleDay day;
    day.Read(kDay);
    day.m_record.m_slots[1] = Slot(18, 2, 1);
    day.Write(kDay);
    Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_restarted = 1; });
    WriteExchange();
    // Read after WriteExchange, because that call may rewrite the runs and the pitchers of record
    // in m_exchange. A copy taken earlier could differ from the file.
    const CGameResultBlock result = Get<CGameResultBlock>(ResultAt());
    ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, true));
    const CScheduleSlot slot = SlotOfDay(kDay, 0);
    EXPECT_EQ(slot.m_awayRuns, result.m_awayRuns);
    EXPECT_EQ(slot.m_homeRuns, result.m_homeRuns);
    EXPECT_EQ(slot.m_innings, result.m_innings);
    EXPECT_EQ(slot.m_winningPitcher, result.m_winningPitcher);
    EXPECT_EQ(slot.m_losingPitcher, result.m_losingPitcher);
    EXPECT_TRUE(Drew("The game Club1 @ Club2"));
    EXPECT_TRUE(Drew("was RESTARTED !!!"));
}

// What follows the result is the end of an earlier export of more players, which the playing
// copy does not cut off when it writes a shorter one over it.
TEST_F(GameImport, BytesAfterTheResultAreIgnored) {
    // The tail is exactly as long as two players' records and box lines. Tails of 100 and 500
    // bytes are refused in the test of damaged files below, so the length matters here.
    m_exchange.insert(m_exchange.end(), 2 * kPerPlayer, 0xEE);
    WriteExchange();
    EXPECT_TRUE(ImportGameFromExchangeFile(kDay, kGame, false));
    EXPECT_EQ(SlotOfDay(kDay, 0).m_played, 1);
}

// Every game the engine plays and exports passes the import's checks as it stands.
TEST_F(GameImport, EveryFileTheEngineWritesIsTaken) {
    CScheduleDayRecord day{};
    day.m_slots[0] = Slot(kGame, 1, 2);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding comes before the game is built, so draws made during its setup repeat too, and
        // the traced seed is enough to replay a failing round.
        Srand(seed);
        // The home club comes first here, while Slot takes the visitors first: both describe club
        // 1 at club 2, as Check requires.
        auto game = std::make_unique<CGame>(2, 1, 1, 0, kGame);
        ASSERT_TRUE(game->m_setupComplete);
        game->Play();
        ASSERT_TRUE(game->WriteGameExchangeFile());
        CExchangeFile file;
        ASSERT_TRUE(file.Read(game->GameExchangeFilePath()));
        EXPECT_EQ(std::string(file.Check(day, kGame)), "");
    }
}

TEST_F(GameImport, AMissingFileIsToldAndChangesNothing) {
    std::filesystem::remove(ExchangePath());
    g_importBoxLines[0].Add(new CBoxLine);   // left by an earlier import
    // The snapshot maps each file's path to its bytes, so a file added, removed or altered would
    // show. It is taken after the exchange file is deleted, so that deletion does not count as a
    // change.
    const auto before = LeagueFiles();
    EXPECT_FALSE(ImportGameFromExchangeFile(kDay, kGame, true));
    EXPECT_TRUE(Drew("File not found :"));
    EXPECT_TRUE(Drew(std::string(ShownPath(GameExchangeFilePath(kGame)))));
    EXPECT_EQ(LeagueFiles(), before);
    EXPECT_EQ(g_importBoxLines[0].GetSize(), 0);
}

// Each damaged, foreign or misplaced file is refused with its reason, before anything is written.
TEST_F(GameImport, ARefusedFileIsToldWithItsReasonAndChangesNoFile) {
    const std::vector<unsigned char> original = m_exchange;
    const auto idAt = [](int side, int k) { return PlayerAt(side, k) + offsetof(CPlayerRecord, m_playerId); };
    // Pairs the text the refusal must show with an edit that provokes it. The edit may touch the
    // exchange bytes or the league's own files, since some refusals depend on what the league
    // holds.
    struct CCase {
        const char* m_reason;
        std::function<void()> m_damage;
    };
    // A block opens with 3000 bytes of club record and a four-byte player count, and its players
    // start at 3004. Cutting the file at 3002 therefore splits the first count, and cutting at
    // BlockAt(1) + 3001 splits the second.
    const CCase cases[] = {
        {"file too short", [&] { m_exchange.pop_back(); }},
        {"file too short", [&] { m_exchange.resize(3002); }},
        {"file too short", [&] { m_exchange.resize(BlockAt(1) + 3001); }},
        {"count out of range", [&] { Put<int32_t>(3000, 251); }},
        {"count out of range", [&] { Put<int32_t>(3000, -1); }},
        {"count out of range", [&] { Put<int32_t>(BlockAt(1) + 3000, 251); }},
        {"unknown team", [&] { Change<CTeamRecord>(BlockAt(0), [](CTeamRecord& r) { r.m_teamNumber = 0; }); }},
        {"unknown team", [&] { Change<CTeamRecord>(BlockAt(1), [](CTeamRecord& r) { r.m_teamNumber = 3; }); }},
        {"unknown team", [&] { Change<CTeamRecord>(BlockAt(1), [](CTeamRecord& r) { r.m_subLeague = 1; }); }},
        {"teams do not match game 17",
         [&] {
             // Here the file stays intact and the schedule changes: it now has club 2 visiting
             // club 1, the reverse of the file.
             CScheduleDay day;
             day.m_record.m_slots[0] = Slot(kGame, 2, 1);
             day.Write(kDay);
         }},
        {"teams do not match game 17", [&] { Change<CTeamRecord>(BlockAt(1), [](CTeamRecord& r) { r.m_teamNumber = 1; }); }},
        {"game already played",
         [&] {
             CScheduleDay day;
             day.m_record.m_slots[0] = Slot(kGame, 1, 2);
             day.m_record.m_slots[0].m_played = 1;
             day.Write(kDay);
         }},
        {"unknown player id 0", [&] { Put<int16_t>(idAt(0, 0), 0); }},
        {"unknown player id 51", [&] { Put<int16_t>(idAt(1, 24), 51); }},
        {"player listed twice", [&] { Put<int16_t>(idAt(1, 0), 1); }},
        {"box line for another player",
         [&] { Change<CBoxLineRecord>(BoxLineAt(0, 4), [](CBoxLineRecord& l) { l.m_playerId = 6; }); }},
        {"organisation does not match team 2",
         [&] { Change<CTeamRecord>(BlockAt(1), [](CTeamRecord& r) { std::swap(r.m_rosterSlots[0], r.m_rosterSlots[1]); }); }},
        {"organisation does not match team 1",
         [&] { Change<CTeamRecord>(BlockAt(0), [](CTeamRecord& r) { r.m_rosterSlots[24] = 0; }); }},
        // Damage that a file of the right length can carry: every field the import takes.
        {"file size does not match its counts", [&] { m_exchange.insert(m_exchange.end(), 100, 0); }},
        {"file size does not match its counts", [&] { m_exchange.insert(m_exchange.end(), 500, 0xEE); }},
        {"team name damaged",
         [&] { Change<CTeamRecord>(BlockAt(0), [](CTeamRecord& r) { std::memset(r.m_name, 0xFF, sizeof r.m_name); }); }},
        {"nickname damaged", [&] { Change<CTeamRecord>(BlockAt(1), [](CTeamRecord& r) { r.m_nickname[0] = '\x01'; }); }},
        {"lineup damaged", [&] { Change<CTeamRecord>(BlockAt(1), [](CTeamRecord& r) { r.m_lineups[0][3].m_position = 13; }); }},
        {"manager tendency out of range",
         [&] { Change<CTeamRecord>(BlockAt(0), [](CTeamRecord& r) { r.m_tendencySteal = 3; }); }},
        {"player name damaged", [&] { Record(0, 2, [](CPlayerRecord& r) { r.m_lastName[0] = '\t'; }); }},
        {"player ratings damaged", [&] { Record(1, 3, [](CPlayerRecord& r) { r.m_bats = 'X'; }); }},
        {"player 3 is on another club",   // traded here from club 1 to club 2 after the game
         [&] {
             CTeam clubs[2];
             for (int side = 0; side < 2; ++side) clubs[side].ReadRecord(side + 1);
             std::replace(std::begin(clubs[0].m_record.m_rosterSlots), std::end(clubs[0].m_record.m_rosterSlots), uint16_t(3),
                          uint16_t(0));
             // Index kPlayers is the first slot past the fixture's roster, so the newcomer
             // displaces nobody.
             clubs[1].m_record.m_rosterSlots[kPlayers] = 3;
             for (int side = 0; side < 2; ++side) clubs[side].WriteRecord(side + 1);
         }},
        {"player 51 is not in his club's block",   // signed here by club 2 after the game
         [&] {
             CTeam club;
             club.ReadRecord(2);
             club.m_record.m_rosterSlots[kPlayers] = 51;
             club.WriteRecord(2);
         }},
        {"box line damaged", [&] { Line(1, 7, [](CBoxLineRecord& l) { l.m_injured = 2; }); }},
        {"box line damaged", [&] { Line(0, 0, [](CBoxLineRecord& l) { l.m_pitching.m_inningsThirds = 3; }); }},
        {"score out of range", [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_homeRuns = -5; }); }},
        {"score out of range", [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_awayRuns = 260; }); }},
        {"score does not match the box lines",
         [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { ++r.m_awayRuns; }); }},
        {"innings out of range", [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_innings = 0; }); }},
        {"innings out of range", [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_innings = 257; }); }},
        {"innings do not match the box lines",
         [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_innings = 1; }); }},
        {"pitchers of record do not match",
         [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_winningPitcher = 70000; }); }},
        {"pitchers of record do not match",
         [&] { Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { std::swap(r.m_winningPitcher, r.m_losingPitcher); }); }},
    };
    // Both clubs are kept from before the first case, because the trade and signing cases
    // overwrite their records on disk.
    CTeam away;
    CTeam home;
    away.ReadRecord(1);
    home.ReadRecord(2);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_reason);
        // File bytes, schedule and clubs all go back to their starting state before the next
        // damage, so that a refusal can come from the current case alone.
        m_exchange = original;
        CScheduleDay day;
        day.m_record.m_slots[0] = Slot(kGame, 1, 2);
        day.Write(kDay);
        away.WriteRecord(1);
        home.WriteRecord(2);
        c.m_damage();
        // WriteExchange would not do here: it recomputes the runs and pitchers of record from the
        // box lines, which would mend a score of -5 before the import saw it, and it would read
        // past the end of the shortened files.
        WriteExchangeAsIs();
        // Taken after the damage is on disk, so any difference found later was made by the import.
        const auto before = LeagueFiles();
        // Several cases in a row share a reason, so text left from the previous round could
        // satisfy the check for this one.
        m_drawn.clear();
        EXPECT_FALSE(ImportGameFromExchangeFile(kDay, kGame, true));
        EXPECT_TRUE(Drew("Game file refused :"));
        EXPECT_TRUE(Drew(c.m_reason));
        EXPECT_FALSE(Drew("Import complete !"));
        EXPECT_EQ(LeagueFiles(), before);
        EXPECT_EQ(g_importBoxLines[0].GetSize() + g_importBoxLines[1].GetSize(), 0);
        EXPECT_EQ(g_league->m_currentDay, kDay);
    }
}

// An imported game brings no box score or log: its buttons say so instead of opening an empty
// page; a game played here opens its box score.
TEST_F(GameImport, TheBoxOfAnImportedGameSaysThereIsNone) {
    g_league->m_simOptions[SIMOPT_GAME_LOGS] = 1;
    ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, false));
    // SetUp did play game 17, but it then replaced the league folder with the copy saved before
    // that game, so no box score file of it remains.
    ASSERT_FALSE(HasGameFile(kGame, 1));
    CScheduleScreen screen;
    // The import completed day 30 and moved the calendar on to 31, so the screen has to be set to
    // the day that holds the game.
    screen.m_displayedDay = kDay;
    screen.Draw();
    for (const auto& [command, said] : {std::pair{8000, "No box score of this game !"}, std::pair{30000, "No game log of this game !"}}) {
        SCOPED_TRACE(said);
        m_drawn.clear();
        // The key must be queued beforehand, since the test does not regain control until
        // HandleCommand returns.
        Headless::QueueKey(VK_RETURN);
        screen.HandleCommand(command);
        EXPECT_TRUE(Drew(said));
        EXPECT_TRUE(Drew("It was not played here."));
        EXPECT_FALSE(Drew("Box Scores"));
        EXPECT_FALSE(Drew("Game Log"));
    }
}

// "Import All" passes a missing and a refused file with their boxes and imports the rest.
TEST_F(GameImport, ImportAllGoesOnPastMissingAndRefusedFiles) {
    CScheduleDay day;
    day.m_record.m_slots[0] = Slot(18, 1, 2);   // no file
    day.m_record.m_slots[1] = Slot(19, 2, 1);   // a file of other clubs
    // The good game comes last, so it is entered only if the run continues past both failures.
    day.m_record.m_slots[2] = Slot(kGame, 1, 2);
    day.Write(kDay);
    // The copy still describes club 1 at club 2, while the slot of game 19 has club 2 at club 1,
    // which gives the mismatch expected below.
    std::filesystem::copy_file(ExchangePath(), LeagueFolder() / "EXPIMP" / "GAME19.EXP");
    CScheduleScreen screen;
    screen.m_displayedDay = kDay;
    screen.HandleCommand(8);
    EXPECT_TRUE(Drew("File not found :"));
    EXPECT_TRUE(Drew("teams do not match game 19"));
    EXPECT_TRUE(Drew("All found games have"));
    EXPECT_TRUE(Drew("been imported !"));
    EXPECT_FALSE(Drew("Import complete !"));
    EXPECT_EQ(SlotOfDay(kDay, 0).m_played, 0);
    EXPECT_EQ(SlotOfDay(kDay, 1).m_played, 0);
    EXPECT_EQ(SlotOfDay(kDay, 2).m_played, 1);
}

// In the postseason the slot's winner is credited; equal runs credit the home club.
TEST_F(GameImport, APostseasonGameCreditsTheSlotsWinnerAndATieTheHomeClub) {
    // The third number is the series place expected to gain the win, 0 for the visitors and 1 for
    // the home club: 5-3 credits 0, while 4-4 and 2-6 credit 1.
    for (const auto& [away, home, credited] : {std::tuple{5, 3, 0}, std::tuple{4, 4, 1}, std::tuple{2, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << away << "-" << home);
        CScheduleDay day;
        day.m_record.m_slots[0] = Slot(kGame, 1, 2);
        day.m_record.m_slots[1] = Slot(18, 2, 1);
        day.Write(kDay);
        // Reloading replaces the league's fields in memory, so the postseason settings have to be
        // made after it, in each round.
        g_league->ReadFile();
        g_league->m_internetLeague = 1;
        g_league->m_inPostseason = 1;
        g_league->m_playoffRound = 1;
        // Club 1 takes place 0 and club 2 place 1 of the series, matching away and home in the
        // slot, so credited can serve directly as the index into SeriesWins.
        g_league->SeriesTeam(0, 1, 0) = 1;
        g_league->SeriesTeam(0, 1, 1) = 2;
        g_league->SeriesWins(0, 1, 0) = 0;
        g_league->SeriesWins(0, 1, 1) = 0;
        // Clearing keeps the player ids but drops the runs of the played game and of the previous
        // round. One line per club then carries its whole score, and WriteExchange sums 5 and 3
        // into the result for the first round.
        ClearBoxLines();
        Line(0, 0, [&](CBoxLineRecord& l) { l.m_batting.m_runs = uint8_t(away); });
        Line(1, 0, [&](CBoxLineRecord& l) { l.m_batting.m_runs = uint8_t(home); });
        WriteExchange();
        ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, false));
        EXPECT_EQ(g_league->SeriesWins(0, 1, credited), 1);
        // The other club's count must stay at 0, which rules out a win credited to both sides,
        // above all in the tie.
        EXPECT_EQ(g_league->SeriesWins(0, 1, 1 - credited), 0);
    }
}

}  // namespace
