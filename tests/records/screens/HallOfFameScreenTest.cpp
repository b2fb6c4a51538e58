#include <string>
#include <vector>

#include "model/PlayerRecord.h"
#include "records/HallOfFame.h"
#include "records/screens/HallOfFameScreen.h"
#include "tests/records/screens/RecordsScreenFixture.h"
#include "tests/records/RetiredFixture.h"

namespace {

using retired_fixture::Retiree;

constexpr size_t kRecordSize = sizeof(CPlayerRecord);

// Fifteen retired players, thirteen of them in the hall of fame (numbers 3 and 9 are not).
std::vector<Retiree> Retirees(int count = 15) {
    static const char* const kNames[] = {"Aaron", "Banks", "Carew", "Dean",   "Evers",  "Foxx",  "Gehrig", "Hubbell",
                                         "Irvin", "Jenkins", "Kaline", "Lopez", "Mays", "Nettles", "Ott"};
    std::vector<Retiree> retirees;
    for (int i = 1; i <= count; ++i)
        retirees.push_back({"Joe", kNames[i - 1], i % 2 ? 6 : 1, i % 2 ? 0 : 1, i != 3 && i != 9, 300});
    return retirees;
}

class HallOfFameScreenTest : public RecordsScreenTest {
protected:
    void TearDown() override {
        g_retiredPlayers.DeleteAll();
        RecordsScreenTest::TearDown();
    }
    static std::vector<int> InducteeIds(const CHallOfFameScreen& screen) {
        std::vector<int> ids;
        for (int i = 0; i < screen.m_inductees.GetSize(); ++i) ids.push_back(screen.m_inductees.GetItem<CPlayer>(i)->m_playerId);
        return ids;
    }
    static void RunThenLeave(CHallOfFameScreen& screen) {
        Escape();
        screen.Run();
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_FALSE(Headless::RanDry());
    }
    // The hall-of-fame mark of record n as retired.dat holds it.
    static int MarkOnDisk(int n) {
        CPlayer player;
        ReadRetiredPlayer(n, player);
        return player.m_hallOfFame;
    }
};

TEST_F(HallOfFameScreenTest, ThirteenInducteesFillOnePageAndTheThirteenthStandsAloneOnTheNext) {
    retired_fixture::WriteRetirees(Retirees());
    CHallOfFameScreen screen;
    EXPECT_EQ(g_retiredPlayers.GetSize(), 15);
    EXPECT_EQ(InducteeIds(screen), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}));
    ASSERT_EQ(screen.m_buttons.GetSize(), 4 + 24);
    const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
    EXPECT_EQ(rows[0], (ButtonRow{1, "Next Page", 3, 570, 200, 597}));
    EXPECT_EQ(rows[3], (ButtonRow{CMD_QUIT, "Back", 700, 570, 799, 597}));
    EXPECT_EQ(rows[4], (ButtonRow{100, "View", 220, 147, 264, 167}));
    EXPECT_EQ(rows[5], (ButtonRow{100000, "Delete", 47, 147, 96, 167}));
    EXPECT_EQ(rows[4 + 2 * 4], (ButtonRow{104, "View", 470, 147, 514, 167}));     // second column
    EXPECT_EQ(rows[4 + 2 * 11], (ButtonRow{111, "View", 720, 507, 764, 527}));    // last plaque
    EXPECT_TRUE(DrawnAt("QUAV HALL OF FAME", 150, 30));

    ClickAt(100, 585);   // Next Page
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_page, 1);
    ASSERT_EQ(screen.m_buttons.GetSize(), 6);
    EXPECT_EQ(ButtonRows(screen.m_buttons)[4], (ButtonRow{112, "View", 220, 147, 264, 167}));
    ClickAt(100, 585);   // no page after it
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_page, 1);
    ClickAt(300, 585);   // Previous Page, twice
    ClickAt(300, 585);
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_page, 0);
}

TEST_F(HallOfFameScreenTest, TwelveInducteesHaveNoSecondPage) {
    std::vector<Retiree> retirees = Retirees(14);
    retired_fixture::WriteRetirees(retirees);
    CHallOfFameScreen screen;
    EXPECT_EQ(screen.m_inductees.GetSize(), 12);
    ClickAt(100, 585);
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_page, 0);
}

TEST_F(HallOfFameScreenTest, PlaquesShowNamePositionCareerLineAndTheYearAfterTheLastSeason) {
    retired_fixture::WriteRetirees({{"Ozzie", "Smith", 6, 0, true, 300}, {"Bob", "Gibson", 1, 1, true, 0}});
    {
        CPlayer plain;   // a famed player without a season in his table
        plain.m_playerId = 3;
        TextToField("Nobody", plain.m_lastName, sizeof plain.m_lastName);
        plain.m_position = 2;
        plain.m_hallOfFame = 1;
        WriteRetiredPlayer(3, plain);
        WriteRetiredCount(3);
    }
    CHallOfFameScreen screen;
    EXPECT_TRUE(DrawnAt("Ozzie Smith", 155, 80));
    EXPECT_TRUE(DrawnAt("Shortstop", 155, 110));
    EXPECT_TRUE(DrawnAt("AVG : .250, Hits : 2000, HR : 300", 155, 130));
    EXPECT_TRUE(DrawnAt("Inducted : 2000", 155, 145));
    EXPECT_EQ(LastDrawn("Inducted : 2000")->m_color, 7);
    EXPECT_TRUE(DrawnAt("Bob Gibson", 155, 200));
    EXPECT_TRUE(DrawnAt("Pitcher", 155, 230));
    EXPECT_TRUE(DrawnAt("W : 150, L : 120, SV : 5, ERA : 3.50", 155, 250));
    EXPECT_TRUE(DrawnAt("Catcher", 155, 350));
    EXPECT_TRUE(DrawnAt("Inducted : ", 155, 385));
}

TEST_F(HallOfFameScreenTest, DeleteAsksAndRemovesTheInducteeAndEverythingGoesBackInPlace) {
    retired_fixture::WriteRetirees(Retirees());
    const std::string before = LeagueBytes("retired.dat");
    {
        CHallOfFameScreen screen;
        ClickAt(100, 585);   // page 1: the thirteenth inductee, player 15
        ClickAt(70, 157);    // Delete, No
        No();
        RunThenLeave(screen);
        EXPECT_EQ(screen.m_page, 1);
        EXPECT_EQ(screen.m_inductees.GetSize(), 13);

        ClickAt(70, 157);    // Delete, Yes
        Yes();
        RunThenLeave(screen);
        EXPECT_EQ(screen.m_page, 0);
        EXPECT_EQ(screen.m_inductees.GetSize(), 12);
        EXPECT_EQ(g_retiredPlayers.GetItem<CPlayer>(14)->m_hallOfFame, 0);
        EXPECT_EQ(MarkOnDisk(15), 0);   // the removal is saved at once
    }
    EXPECT_EQ(g_retiredPlayers.GetSize(), 0);
    const std::string after = LeagueBytes("retired.dat");
    ASSERT_EQ(after.size(), before.size());
    // Only his mark changed; every record went back to its own place.
    const size_t mark = 15 * kRecordSize + offsetof(CPlayerRecord, m_hallOfFame);
    for (size_t i = 0; i < after.size(); ++i)
        if (i != mark && after[i] != before[i]) FAIL() << "byte " << i << " changed";
    EXPECT_EQ(after[mark], 0);
}

TEST_F(HallOfFameScreenTest, EscOnTheQuestionLeavesTheScreenWithTheInducteeKept) {
    retired_fixture::WriteRetirees(Retirees());
    CHallOfFameScreen screen;
    ClickAt(70, 157);
    Escape();
    screen.Run();
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(screen.m_inductees.GetSize(), 13);
}

TEST_F(HallOfFameScreenTest, NoRetiredFileShowsTheFourButtonsAndWritesNothing) {
    {
        CHallOfFameScreen screen;
        EXPECT_EQ(screen.m_buttons.GetSize(), 4);
        Headless::QueueKey(VK_DOWN);   // Up and Down do nothing here
        Headless::QueueKey(VK_RIGHT);
        Headless::QueueKey(VK_UP);
        RunThenLeave(screen);
        EXPECT_EQ(screen.m_focusIndex, 1);
    }
    EXPECT_FALSE(LeagueFileExists("retired.dat"));
}

TEST_F(HallOfFameScreenTest, ViewingAnInducteeKeepsThePageAndLeavesPlayersFileAlone) {
    retired_fixture::WriteRetirees(Retirees());
    const std::string players = LeagueBytes("players.dat");
    ASSERT_FALSE(players.empty());
    CHallOfFameScreen screen;
    ClickAt(100, 585);   // page 1
    ClickAt(240, 157);   // View player 15 (id 15 is also an active player's id)
    Escape();            // leaves the player screen
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_page, 1);
    EXPECT_EQ(LeagueBytes("players.dat"), players);
}

// Whether a player screen titled with the name was drawn since the last clear.
bool TitleDrawn(const char* name) {
    for (const CDrawnText& drawn : DrawnTexts())
        if (drawn.m_text == name && drawn.m_y == 30) return true;
    return false;
}

// The first inductee (player 1, first plaque of the first page) and the last (player 15, alone on
// the second page): each is shown by his View and taken out by his Delete, and no other.
TEST_F(HallOfFameScreenTest, TheFirstAndTheLastInducteeAreEachViewedAndDeleted) {
    struct CEnd {
        const char* name;
        int pages;   // Next Page clicks to his plaque
        int id;
    };
    for (const CEnd& end : {CEnd{"Joe Aaron", 0, 1}, CEnd{"Joe Ott", 1, 15}}) {
        SCOPED_TRACE(end.name);
        retired_fixture::WriteRetirees(Retirees());
        CHallOfFameScreen screen;
        for (int page = 0; page < end.pages; ++page) ClickAt(100, 585);
        RunThenLeave(screen);
        DrawnTexts().clear();
        ClickAt(240, 157);   // View
        Escape();            // leaves the player screen
        RunThenLeave(screen);
        EXPECT_TRUE(TitleDrawn(end.name));
        for (int page = 0; page < end.pages; ++page) ClickAt(100, 585);
        ClickAt(70, 157);    // Delete, Yes
        Yes();
        RunThenLeave(screen);
        EXPECT_EQ(screen.m_inductees.GetSize(), 12);
        for (int n = 1; n <= 15; ++n) EXPECT_EQ(MarkOnDisk(n), n != 3 && n != 9 && n != end.id) << "player " << n;
        g_retiredPlayers.DeleteAll();
    }
}

}  // namespace
