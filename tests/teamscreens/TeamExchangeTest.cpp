/*
 * Tests the round trip of a team record through its exchange file: export writes the raw record,
 * and import either takes the file over or refuses it and leaves the team as it was. The fixture
 * builds one consistent team in memory, ImportChanged exports an altered copy of it, and Remember
 * with Unchanged compares the record byte by byte around an import. Remember has to run after the
 * last deliberate edit and before the import. The last test adds the message box, which is
 * answered by a key queued beforehand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/Headless.h"
#include "teamscreens/TeamExchangeBox.h"
#include "tests/model/TempLeagueFolder.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Team 12 of the league: players 1..30 in its organisation, 1..25 active, 26..30 in AAA,
// a lineup, a depth chart and a staff drawn from them; its home park is park 7 of the league's
// 35.
class TeamExchange : public TempLeagueFolder {
protected:
    // The refusal cases alter one thing at a time, so the record built here has to pass the import
    // by itself; TheSameFileIsAcceptedAndChangesNothing proves that it does.
    void SetUp() override {
        TempLeagueFolder::SetUp();
        CTeamRecord& r = m_team.m_record;
        // Copies the eight letters without an ending zero; the zero has to come from the untouched
        // rest of the field.
        std::memcpy(r.m_name, "Riverton", 8);
        r.m_teamNumber = 12;
        r.m_gamesPlayed = 40;
        r.m_subLeague = 1;
        r.m_rotationSize = 5;
        r.m_nextStarter = 2;
        r.m_spotStartPct = 20;
        r.m_homePark = 7;
        // Writing park 35 sets the end of the park range, which is what makes home park 36 in the
        // refusal cases one too many.
        CParkRecord{}.Write(35);
        for (int i = 0; i < 30; ++i) r.m_rosterSlots[ORGANISATION_SLOTS.m_first + i] = static_cast<uint16_t>(i + 1);
        for (int i = 0; i < 25; ++i) r.m_rosterSlots[ACTIVE_SLOTS.m_first + i] = static_cast<uint16_t>(i + 1);
        for (int i = 0; i < 5; ++i) r.m_rosterSlots[AAA_SLOTS.m_first + i] = static_cast<uint16_t>(26 + i);
        // Batting slot s holds player 10 + s with position code s + 2: slot 0 is player 10 with
        // code 2, slot 8 is player 18 with code 10.
        for (int s = 0; s < 9; ++s) r.m_lineups[0][s] = {static_cast<uint16_t>(10 + s), static_cast<uint8_t>(s + 2), 0};
        r.m_depthCharts[0][2][0] = {10, 100, 0};
        // Staff entries 10 to 18 stay 0, and the import accepts them, so an empty place does not
        // count as an outsider.
        for (int s = 0; s < 19; ++s) r.m_staff[s] = static_cast<uint16_t>(s < 10 ? s + 1 : 0);
    }

    // Exports the team, lets the change act on the file's record, and imports it back.
    TeamExchangeResult ImportChanged(const std::function<void(CTeamRecord&)>& change) {
        // Works on a second team so that m_team still holds the old values when the import starts;
        // a refused import can then be told from one that wrote something.
        CTeam other;
        other.m_record = m_team.m_record;
        change(other.m_record);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot stand in a function with a result.
        EXPECT_EQ(other.ExportTeam(), TeamExchangeResult::ExportDone);
        return m_team.ImportTeam();
    }

    // Compares raw bytes, so a change in a field that no test names is noticed too.
    bool Unchanged() const { return std::memcmp(&m_team.m_record, &m_before, sizeof m_before) == 0; }

    void Remember() { m_before = m_team.m_record; }

    CTeam m_team;
    CTeamRecord m_before{};
};

}  // namespace

TEST_F(TeamExchange, ExportWritesTheRecordUnderTheTeamNumber) {
    EXPECT_EQ(m_team.ExchangeFilePath(), LeagueFilePath("EXPIMP\\TEAM12.EXP"));
    ASSERT_EQ(m_team.ExportTeam(), TeamExchangeResult::ExportDone);
    auto bytes = FileBytes("EXPIMP/TEAM12.EXP");
    ASSERT_EQ(bytes.size(), sizeof(CTeamRecord));
    EXPECT_EQ(std::memcmp(bytes.data(), &m_team.m_record, bytes.size()), 0);
}

TEST_F(TeamExchange, ExportOverALongerFileLeavesOneRecord) {
    CFile old;
    ASSERT_TRUE(old.Open(m_team.ExchangeFilePath(), CFile::modeCreate | CFile::modeWrite));
    // The old file has to be longer than a record, or bytes left over after the export would go
    // unnoticed.
    std::vector<char> junk(5000, 'x');
    old.Write(junk.data(), static_cast<unsigned>(junk.size()));
    old.Close();
    ASSERT_EQ(m_team.ExportTeam(), TeamExchangeResult::ExportDone);
    EXPECT_EQ(FileBytes("EXPIMP/TEAM12.EXP").size(), sizeof(CTeamRecord));
}

TEST_F(TeamExchange, ExportWithoutTheExchangeFolderCannotCreate) {
    // Export does not create the folder itself; with EXPIMP gone it reports the failure.
    std::filesystem::remove_all(ResolvePath(LeagueFilePath("EXPIMP")));
    EXPECT_EQ(m_team.ExportTeam(), TeamExchangeResult::CouldNotCreate);
}

TEST_F(TeamExchange, TheSameFileIsAcceptedAndChangesNothing) {
    Remember();
    EXPECT_EQ(ImportChanged([](CTeamRecord&) {}), TeamExchangeResult::ImportDone);
    EXPECT_TRUE(Unchanged());
}

TEST_F(TeamExchange, AMoveBetweenLevelsAndNewSettingsComeIn) {
    // Only the level changes: player 25 stays in the organisation slots, which have to match for
    // the file to be taken. AAA index 9 leaves 5 to 8 empty, so gaps within a level are accepted.
    auto result = ImportChanged([](CTeamRecord& r) {
        r.m_rosterSlots[ACTIVE_SLOTS.m_first + 24] = 0;   // player 25 down to AAA
        r.m_rosterSlots[AAA_SLOTS.m_first + 9] = 25;
        r.m_tendencySteal = 2;
        std::memcpy(r.m_managerName, "J. Doe", 6);
    });
    ASSERT_EQ(result, TeamExchangeResult::ImportDone);
    // AAA now holds players 26 to 30 and 25, which makes 6; the active roster goes from 25 to 24.
    m_team.BuildAaaList();
    EXPECT_EQ(m_team.CountAaa(), 6);
    EXPECT_EQ(m_team.CountActive(), 24);
    EXPECT_EQ(m_team.m_record.m_tendencySteal, 2);
    EXPECT_STREQ(m_team.m_record.m_managerName, "J. Doe");
}

TEST_F(TeamExchange, RefusedFilesChangeNothing) {
    // Several values lie just past a limit, such as 6 for a rotation of at most 5 or 11 for a
    // market of at most 10. Player 31 is the first outsider, since the fixture's organisation ends
    // at 30. The outsider at active index 30 stands beyond the 25 filled slots, so a check that
    // stopped at the first empty slot would miss him.
    const struct {
        const char* what;
        std::function<void(CTeamRecord&)> change;
    } cases[] = {
        {"organisation in another order", [](CTeamRecord& r) { std::swap(r.m_rosterSlots[0], r.m_rosterSlots[1]); }},
        {"a player added to the organisation", [](CTeamRecord& r) { r.m_rosterSlots[30] = 31; }},
        {"a different games-played count", [](CTeamRecord& r) { r.m_gamesPlayed = 41; }},
        {"another team's number", [](CTeamRecord& r) { r.m_teamNumber = 13; }},
        {"an outsider on the active roster", [](CTeamRecord& r) { r.m_rosterSlots[ACTIVE_SLOTS.m_first + 30] = 99; }},
        {"an outsider on the disabled list", [](CTeamRecord& r) { r.m_rosterSlots[DISABLED_SLOTS.m_first] = 31; }},
        {"one player on two levels", [](CTeamRecord& r) { r.m_rosterSlots[A_SLOTS.m_first] = 3; }},
        {"an outsider in a lineup", [](CTeamRecord& r) { r.m_lineups[3][8].m_playerId = 500; }},
        {"a position code past DH", [](CTeamRecord& r) { r.m_lineups[1][0] = {10, 13, 0}; }},
        {"an outsider in a depth chart", [](CTeamRecord& r) { r.m_depthCharts[2][12][4].m_playerId = 40; }},
        {"a starting percentage past 100", [](CTeamRecord& r) { r.m_depthCharts[0][3][1] = {11, 150, 0}; }},
        {"an outsider on the staff", [](CTeamRecord& r) { r.m_staff[18] = 77; }},
        {"a rotation of six", [](CTeamRecord& r) { r.m_rotationSize = 6; }},
        {"a next starter past the rotation", [](CTeamRecord& r) { r.m_nextStarter = 200; }},
        {"a third sub-league", [](CTeamRecord& r) { r.m_subLeague = 2; }},
        {"a name that fills its field with 0xFF", [](CTeamRecord& r) { std::memset(r.m_name, 0xFF, sizeof r.m_name); }},
        {"a control character in the manager's name", [](CTeamRecord& r) { r.m_managerName[0] = '\x07'; }},
        {"an abbreviation without its end", [](CTeamRecord& r) { std::memset(r.m_abbreviation, 'A', sizeof r.m_abbreviation); }},
        {"a hook past very quick", [](CTeamRecord& r) { r.m_tendencyHook = 3; }},
        {"a steal tendency below almost never", [](CTeamRecord& r) { r.m_tendencySteal = -3; }},
        {"a market past 10", [](CTeamRecord& r) { r.m_marketSize = 11; }},
        {"a fan loyalty past 7", [](CTeamRecord& r) { r.m_fanLoyalty = 8; }},
        {"a last-ten entry that is no result", [](CTeamRecord& r) { r.m_lastTen[4] = 3; }},
        {"a control flag of 2", [](CTeamRecord& r) { r.m_humanControlled = 2; }},
        {"a designated-hitter flag of 9", [](CTeamRecord& r) { r.m_useDh = 9; }},
        {"a home park past the league's parks", [](CTeamRecord& r) { r.m_homePark = 36; }},
        {"no home park", [](CTeamRecord& r) { r.m_homePark = 0; }},
    };
    // Once is enough: a refused import leaves m_team as it was, so the next case starts from the
    // same record. If a case were wrongly accepted, its change would stay and the later Unchanged
    // checks would fail as well.
    Remember();
    for (const auto& c : cases) {
        EXPECT_EQ(ImportChanged(c.change), TeamExchangeResult::Invalid) << c.what;
        EXPECT_TRUE(Unchanged()) << c.what;
    }
}

TEST_F(TeamExchange, AShortFileIsRefusedWhole) {
    ASSERT_EQ(m_team.ExportTeam(), TeamExchangeResult::ExportDone);
    // The length has to stay below sizeof(CTeamRecord) for the file to count as short.
    std::filesystem::resize_file(ResolvePath(m_team.ExchangeFilePath()), 2999);
    // Makes memory differ from the file after the export. Without this, an import that copied part
    // of the file before refusing it would write back equal bytes and pass Unchanged.
    m_team.m_record.m_cash = 5;
    Remember();
    EXPECT_EQ(m_team.ImportTeam(), TeamExchangeResult::Invalid);
    EXPECT_TRUE(Unchanged());
}

TEST_F(TeamExchange, AMissingFileCannotBeOpened) {
    // Nothing has been exported in this test, so the exchange file does not exist.
    Remember();
    EXPECT_EQ(m_team.ImportTeam(), TeamExchangeResult::CouldNotOpen);
    EXPECT_TRUE(Unchanged());
}

namespace {

// The team options screen's two buttons, with their information box answered by Enter.
class TeamExchangeBox : public TeamExchange {
protected:
    // Runs once for the suite, before the first SetUp; the box needs the application and the
    // drawing objects, while the league data is built anew for each test.
    static void SetUpTestSuite() {
        ASSERT_EQ(InitApp(), 0);
        AcquireBackDC();
        InitGraphicsObjects();
    }
    void SetUp() override {
        TeamExchange::SetUp();
        // The headless event queue and g_command are shared by the whole process, so what an
        // earlier test left there could answer or close this test's box.
        Headless::Reset();
        g_command = 0;
    }
};

}  // namespace

TEST_F(TeamExchangeBox, ExportAndImportShowTheirBoxAndDoTheirWork) {
    // The key has to be queued before the call, because the box takes its answer from the queue
    // before it returns. No pending events afterwards means that the box really took the Enter.
    Headless::QueueKey(VK_RETURN);
    ShowTeamExchangeResult(m_team.ExportTeam(), m_team.ExchangeFilePath());
    EXPECT_EQ(Headless::PendingEvents(), 0);
    EXPECT_GT(Headless::PresentCount(), 0);
    EXPECT_EQ(FileBytes("EXPIMP/TEAM12.EXP").size(), sizeof(CTeamRecord));

    // The file still holds hook 0, so the value going from 1 back to 0 shows that the import did
    // its work and did not merely show a box.
    m_team.m_record.m_tendencyHook = 1;
    Headless::Reset();
    Headless::QueueKey(VK_RETURN);
    ShowTeamExchangeResult(m_team.ImportTeam(), m_team.ExchangeFilePath());
    EXPECT_EQ(Headless::PendingEvents(), 0);
    EXPECT_EQ(m_team.m_record.m_tendencyHook, 0);
}
