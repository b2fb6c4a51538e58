#include <utility>
#include <string>
#include <vector>

#include "records/screens/HallOfFameScreen.h"
#include "records/screens/RetiredPlayersScreen.h"
#include "tests/records/screens/RecordsScreenFixture.h"
#include "tests/records/RetiredFixture.h"
#include "ui/PlayerList.h"

namespace {

using retired_fixture::Retiree;

// Six retired players: ids 1..6.
const std::vector<Retiree> kRetirees = {
    {"Hank", "Aaron", 9, 0, false, 700},    {"Johnny", "Bench", 2, 0, false, 380},
    {"Steve", "Carlton", 1, 1, false, 10},   {"Rollie", "Fingers", 1, 3, true, 0},
    {"Yogi", "Berra", 2, 0, false, 350},    {"Ernie", "Banks", 6, 0, false, 510},
};

class RetiredPlayersScreenTest : public RecordsScreenTest {
protected:
    void SetUp() override {
        RecordsScreenTest::SetUp();
        retired_fixture::WriteRetirees(kRetirees);
        ReadAllRetiredPlayers();
        g_retiredSortColumn = 20;
    }
    void TearDown() override {
        g_retiredPlayers.DeleteAll();
        RecordsScreenTest::TearDown();
    }
    static std::vector<int> Ids(const CRetiredPlayersScreen& screen) {
        std::vector<int> ids;
        for (int i = 0; i < screen.m_list->Count(); ++i) ids.push_back(screen.m_list->PlayerAt(i)->m_playerId);
        return ids;
    }
    static void RunThenLeave(CRetiredPlayersScreen& screen) {
        Escape();
        screen.Run();
        EXPECT_EQ(g_command, 0);
        EXPECT_FALSE(Headless::RanDry());
    }
    static void ClickHeader(int x) { ClickAt(x, 160); }
    static void ClickFilter(int index) { ClickAt(100 + 43 * index + 20, 70); }
    static void Reverse() { ClickAt(376, 135); }
};

TEST_F(RetiredPlayersScreenTest, ButtonsHeadersAndFiltersOfBothViews) {
    CRetiredPlayersScreen screen;
    const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
    ASSERT_EQ(rows.size(), 5u + 2 + 10 + 13);
    const std::vector<ButtonRow> fixed = {
        {1, "Induct Player to HoF", 100, 560, 300, 590}, {CMD_QUIT, "Back", 500, 560, 700, 590},
        {10, "Career Batting Stats", 100, 90, 375, 120}, {11, "Career Pitching Stats", 375, 90, 653, 120},
        {8, "Reverse Order", 100, 125, 653, 145},        {20, "Pos", 100, 150, 130, 170},
        {21, "Name", 130, 150, 230, 170},                {30, "Avg", 230, 150, 275, 170},
        {28, "HR", 275, 150, 325, 170},                  {29, "Rbi", 325, 150, 375, 170},
        {31, "H", 375, 150, 425, 170},                   {32, "2B", 425, 150, 475, 170},
        {33, "3B", 475, 150, 515, 170},                  {34, "R", 515, 150, 565, 170},
        {35, "SB", 565, 150, 605, 170},                  {22, "B", 605, 150, 628, 170},
        {23, "T", 628, 150, 651, 170},                   {300, "All", 100, 60, 140, 80},
        {302, "C", 143, 60, 183, 80}};
    EXPECT_EQ(std::vector<ButtonRow>(rows.begin(), rows.begin() + 19), fixed);
    EXPECT_EQ(rows.back(), (ButtonRow{313, "CL", 616, 60, 656, 80}));
    EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
    EXPECT_EQ(screen.m_list->m_view, 10);
    EXPECT_TRUE(DrawnAt("Retired Players", 150, 30));
    // Position order: pitchers, catchers (by last name), shortstop, right fielder.
    EXPECT_EQ(Ids(screen), (std::vector<int>{3, 4, 2, 5, 6, 1}));

    ClickHeader(300);   // HR: most first
    ClickAt(500, 105);  // Career Pitching Stats keeps the order
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_list->m_view, 11);
    EXPECT_EQ(Ids(screen), (std::vector<int>{1, 6, 2, 5, 3, 4}));
    std::vector<std::string> pitching;
    for (const ButtonRow& row : ButtonRows(screen.m_buttons))
        if (row.top == 150 && row.left >= 230) pitching.push_back(row.caption);
    EXPECT_EQ(pitching, (std::vector<std::string>{"Era", "W", "L", "S", "IP", "BB", "K", "B", "T"}));
    EXPECT_EQ(ButtonRows(screen.m_buttons)[11], (ButtonRow{55, "IP", 430, 150, 490, 170}));
}

TEST_F(RetiredPlayersScreenTest, HeadersSetTheirDirectionAndReverseOrderTurnsTheLastColumn) {
    CRetiredPlayersScreen screen;
    Reverse();          // before any header: position order backwards
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen), (std::vector<int>{1, 6, 5, 2, 4, 3}));
    ClickHeader(300);   // HR
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen)[0], 1);
    Reverse();
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen).back(), 1);
    ClickHeader(300);   // a header sets its direction again
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen)[0], 1);
    ClickHeader(180);   // Name: A to Z, then Z to A
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen), (std::vector<int>{1, 6, 2, 5, 3, 4}));
    Reverse();
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen), (std::vector<int>{4, 3, 5, 2, 6, 1}));
    EXPECT_EQ(g_retiredSortColumn, 21);
}

TEST_F(RetiredPlayersScreenTest, ReopenedScreenStartsInPositionOrderButReversesTheLastColumn) {
    {
        CRetiredPlayersScreen screen;
        ClickHeader(300);   // HR
        RunThenLeave(screen);
    }
    CRetiredPlayersScreen screen;
    EXPECT_EQ(Ids(screen), (std::vector<int>{3, 4, 2, 5, 6, 1}));
    Reverse();              // by home runs, the direction turned from the new list's ascending
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen)[0], 1);
    EXPECT_EQ(g_retiredSortColumn, 28);
}

TEST_F(RetiredPlayersScreenTest, FiltersShowOnePositionOrRoleAndBringBackTheBattingView) {
    CRetiredPlayersScreen screen;
    ClickAt(500, 105);   // pitching view first
    ClickFilter(10);     // SP
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_positionFilter, 11);
    EXPECT_EQ(Ids(screen), (std::vector<int>{3}));
    EXPECT_EQ(screen.m_list->m_view, 10);
    ClickFilter(12);     // CL
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen), (std::vector<int>{4}));
    ClickFilter(1);      // C
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen), (std::vector<int>{2, 5}));
    ClickFilter(3);      // 2B: nobody; induction then finds nobody to pick
    ClickAt(200, 575);
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_list->Count(), 0);
    EXPECT_TRUE(LastDrawn("Select a player from the list."));
    ClickFilter(0);      // All
    RunThenLeave(screen);
    EXPECT_EQ(Ids(screen).size(), 6u);
}

TEST_F(RetiredPlayersScreenTest, InductionMarksThePickedPlayerSavesHimAndSaysSo) {
    CRetiredPlayersScreen screen;
    ClickAt(200, 575);              // Induct Player to HoF
    Headless::QueueKey(VK_DOWN);    // the second row: Rollie Fingers... the third: Johnny Bench
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);  // the box
    RunThenLeave(screen);
    EXPECT_TRUE(LastDrawn("Select a player from the list."));
    EXPECT_TRUE(LastDrawn("Johnny Bench"));
    EXPECT_TRUE(LastDrawn("has been inducted to the HoF !"));
    EXPECT_EQ(g_retiredPlayers.GetItem<CPlayer>(1)->m_hallOfFame, 1);
    CPlayer onDisk;
    ReadRetiredPlayer(2, onDisk);
    EXPECT_EQ(onDisk.m_hallOfFame, 1);

    ClickAt(200, 575);              // Esc in the choice inducts nobody
    Escape();
    RunThenLeave(screen);
    int famed = 0;
    for (int k = 0; k < g_retiredPlayers.GetSize(); ++k) famed += g_retiredPlayers.GetItem<CPlayer>(k)->m_hallOfFame;
    EXPECT_EQ(famed, 2);
}

TEST_F(RetiredPlayersScreenTest, AnInducteeIsOnTheHallOfFameWhenTheListReturns) {
    g_retiredPlayers.DeleteAll();
    CHallOfFameScreen hall;
    ASSERT_EQ(hall.m_inductees.GetSize(), 1);
    ClickAt(100, 585);              // next page: none, stays 0
    ClickAt(550, 585);              // View all retired Players
    ClickAt(200, 575);              // induct the first row: Steve Carlton
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);
    Escape();                       // leaves the list
    Escape();                       // leaves the hall of fame
    hall.Run();
    EXPECT_FALSE(Headless::RanDry());
    ASSERT_EQ(hall.m_inductees.GetSize(), 2);
    EXPECT_EQ(hall.m_inductees.GetItem<CPlayer>(0)->m_playerId, 3);   // in file order
    EXPECT_EQ(hall.m_page, 0);
}

TEST_F(RetiredPlayersScreenTest, ViewingShowsOnlyRetiredPlayersAndLeavesPlayersFileAlone) {
    const std::string players = LeagueBytes("players.dat");
    ASSERT_FALSE(players.empty());
    CRetiredPlayersScreen screen;
    // Ids outside 1..6 (a damaged retired.dat) show nothing.
    const int presents = Headless::PresentCount();
    for (int id : {0, -3, 7}) screen.ViewPlayer(id);
    EXPECT_EQ(Headless::PresentCount(), presents);

    ClickAt(300, 175 + 12);   // the first row: Steve Carlton, id 3 (an active player's id too)
    Escape();                 // leaves his player screen
    Headless::QueueKey(VK_DOWN);
    RunThenLeave(screen);
    EXPECT_EQ(LeagueBytes("players.dat"), players);
}

// The list's first and last rows, and the first and last records of retired.dat (ids 1 and 6):
// each can be inducted, and only he is.
TEST_F(RetiredPlayersScreenTest, TheFirstAndLastRowsAndRecordsCanEachBeInducted) {
    struct CPick {
        const char* what;
        int downs;   // rows below the first, in position order 3, 4, 2, 5, 6, 1
        int id;
    };
    const CPick picks[] = {{"first row", 0, 3}, {"last row, first record", 5, 1}, {"last record", 4, 6}};
    for (const CPick& pick : picks) {
        SCOPED_TRACE(pick.what);
        retired_fixture::WriteRetirees(kRetirees);
        g_retiredPlayers.DeleteAll();
        ReadAllRetiredPlayers();
        CRetiredPlayersScreen screen;
        ClickAt(200, 575);   // Induct Player to HoF
        for (int d = 0; d < pick.downs; ++d) Headless::QueueKey(VK_DOWN);
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_RETURN);   // the box
        RunThenLeave(screen);
        EXPECT_TRUE(LastDrawn("has been inducted to the HoF !"));
        for (int n = 1; n <= 6; ++n) {
            CPlayer onDisk;
            ReadRetiredPlayer(n, onDisk);
            EXPECT_EQ(onDisk.m_hallOfFame, n == pick.id || n == 4) << "player " << n;   // 4 was in already
        }
    }
}

// Records 1 and 6, the ends of retired.dat, each show their own player.
TEST_F(RetiredPlayersScreenTest, TheFirstAndLastRecordsCanEachBeViewed) {
    CRetiredPlayersScreen screen;
    for (const auto& [id, name] : {std::pair{1, "Hank Aaron"}, std::pair{6, "Ernie Banks"}}) {
        SCOPED_TRACE(name);
        DrawnTexts().clear();
        Escape();   // leaves his player screen
        screen.ViewPlayer(id);
        bool titled = false;
        for (const CDrawnText& text : DrawnTexts()) titled |= text.m_text == name && text.m_y == 30;
        EXPECT_TRUE(titled);
    }
}

}  // namespace
