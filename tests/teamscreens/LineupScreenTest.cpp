/*
 * Edits batting orders through the lineup screen with queued clicks and compares the entries that
 * reach the teams file. A test opens the screen, queues a bottom button, its picks, the leaving
 * key and the answer to the save question, and then runs it all at once. Orders 0 to 3 are
 * separate, and the odd ones have the designated hitter. Spots are counted from 1 on the screen
 * but from 0 in the record.
 */
#include "teamscreens/LineupScreen.h"

#include "model/Comparators.h"
#include "teamscreens/TeamScreenFixture.h"

namespace {

constexpr int kBottomY = 585, kInsertX = 70, kRemoveX = 210, kExchangeX = 350, kDefenseX = 490, kAutoX = 630;
// Positions in the box stand 30 pixels apart by code: x = 305 + 30 * (code - 2), so shortstop, 6,
// is at 425 and the designated hitter, 10, at 545.
constexpr int kBoxY = 335, kShortstopX = 425, kCatcherX = 305, kDhX = 545;

// The fixture's orders: spot k (1..8) holds player k at position k + 1 (catcher to right field);
// spot 9 the designated hitter, player 9, on the orders with the DH and nobody on the others.
class LineupEditor : public TeamScreenTest {
protected:
    // The organisation list is built first because no team screen has run here to prepare it.
    CLineupScreen& Open() {
        m_team->BuildOrganisationList();
        m_screen = std::make_unique<CLineupScreen>(m_team.get());
        return *m_screen;
    }
    void Pick(int playerId) const { ClickListRow(*m_screen->m_list, playerId); }
    static void Spot(int spot) { ClickAt(700, LineupPanelSpotTop(spot) + 10); }
    // Reads club 1 anew from the file, so an edit that stayed in memory does not count. The entry
    // is returned by value, as the team it comes from is local.
    static CLineupEntry StoredEntry(int lineup, int spot) {
        CTeam stored;
        stored.ReadRecord(1);
        return stored.m_record.m_lineups[lineup][spot - 1];
    }
    static void ExpectEntry(const CLineupEntry& entry, int playerId, int position) {
        EXPECT_EQ(entry.m_playerId, playerId);
        EXPECT_EQ(entry.m_position, position);
    }
    std::unique_ptr<CLineupScreen> m_screen;
};

// Player 3 leaves spot 3, which becomes empty, and replaces player 7 in spot 7 as shortstop, code
// 6. Player 5 held that code and is left with 0, since an order has one player per position.
TEST_F(LineupEditor, InsertMovesTheBatterAndTakesThePositionFromAnotherSpot) {
    CLineupScreen& screen = Open();
    ClickAt(kInsertX, kBottomY);
    Pick(3);
    Spot(7);
    ClickAt(kShortstopX, kBoxY);
    Leave();
    Yes();
    RunToTheEnd(screen);
    ExpectEntry(StoredEntry(0, 3), 0, 0);
    ExpectEntry(StoredEntry(0, 7), 3, 6);
    ExpectEntry(StoredEntry(0, 5), 5, 0);   // keeps his spot, loses the position
    ExpectEntry(StoredEntry(1, 3), 3, 4);   // the other orders stay
}

// Removing clears only the player: spot 2 keeps code 3. Insert, by contrast, clears both values of
// the spot a player leaves.
TEST_F(LineupEditor, RemoveKeepsThePositionCodeAndThePanelShowsTheNumberAlone) {
    CLineupScreen& screen = Open();
    // Forgets the texts of the opening, where "1B" still stood beside spot 2 and would be found
    // below.
    DrawnTexts().clear();
    ClickAt(kRemoveX, kBottomY);
    Spot(2);
    Leave();
    Yes();
    RunToTheEnd(screen);
    ExpectEntry(StoredEntry(0, 2), 0, 3);
    EXPECT_TRUE(DrawnAt("2)", 610, 290));
    EXPECT_FALSE(DrawnAt("1B", 770, 290));
    EXPECT_TRUE(DrawnAt("C ", 770, 270));
}

TEST_F(LineupEditor, ExchangeWithItselfChangesNothingAndAnEmptySpotTakesTheOthersEntry) {
    const std::string before = TeamsFile();
    CLineupScreen& screen = Open();
    ClickAt(kExchangeX, kBottomY);
    Spot(4);
    Spot(4);
    Leave();
    Yes();
    RunToTheEnd(screen);
    EXPECT_EQ(TeamsFile(), before);

    // Spot 9 is empty in order 0, so the exchange moves player 1 and his code 2 there and leaves
    // 0, 0 in spot 1.
    ClickAt(kExchangeX, kBottomY);
    Spot(9);
    Spot(1);
    Leave();
    Yes();
    RunToTheEnd(screen);
    ExpectEntry(StoredEntry(0, 9), 1, 2);
    ExpectEntry(StoredEntry(0, 1), 0, 0);
}

TEST_F(LineupEditor, ChangeDefenseOnAnEmptySpotDoesNothing) {
    const std::string before = TeamsFile();
    CLineupScreen& screen = Open();
    ClickAt(kDefenseX, kBottomY);
    Spot(9);
    Leave();
    Yes();
    RunToTheEnd(screen);
    // The question still comes although no entry differs, so the Yes above is needed, and the file
    // must come out the same.
    EXPECT_EQ(TimesAsked(), 1);
    for (const CDrawnText& text : DrawnTexts()) EXPECT_LT(text.m_text.Find("Position for"), 0);
    EXPECT_EQ(TeamsFile(), before);

    // With a player in the spot the box does open: player 1 goes to first base, code 3, and player
    // 2 keeps his spot with position 0.
    ClickAt(kDefenseX, kBottomY);
    Spot(1);
    ClickAt(kCatcherX + 30, kBoxY);   // first base, taken from spot 2
    Leave();
    Yes();
    RunToTheEnd(screen);
    ExpectEntry(StoredEntry(0, 1), 1, 3);
    ExpectEntry(StoredEntry(0, 2), 2, 0);
}

TEST_F(LineupEditor, DesignatedHitterIsOfferedOnlyOnTheOrdersWithIt) {
    CLineupScreen& screen = Open();
    for (const int order : {0, 1, 2, 3}) {
        // Switches the order directly, without its button, so the panel has to be drawn again by
        // hand.
        screen.m_lineup = order;
        screen.Draw();
        ClickAt(kInsertX, kBottomY);
        Pick(9);
        Spot(9);
        ClickAt(kDhX, kBoxY);        // nothing where the box has no DH
        ClickAt(kCatcherX, kBoxY);   // with DH offered: a list row, whose player screen opens
        // With the designated hitter offered, the first box click already ends the insert and the
        // second opens a player's screen, which takes one more key to leave.
        if (order % 2 == 1) Leave();
        Leave();
        Yes();
        RunToTheEnd(screen);
        ExpectEntry(StoredEntry(order, 9), 9, order % 2 == 1 ? 10 : 2);
    }
}

TEST_F(LineupEditor, OrderButtonsShowTheirOrderAndLeavingWithoutAChangeAsksNothing) {
    CLineupScreen& screen = Open();
    EXPECT_TRUE(DrawnAt("Lineup vs. RHP", 615, 250));
    EXPECT_TRUE(DrawnAt("1)", 610, 270));
    ClickAt(750, 237);   // "vs. LHP+DH"
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(screen.m_lineup, 3);
    EXPECT_TRUE(DrawnAt("Lineup vs. LHP+DH", 615, 250));
    // Looking at another order is not an edit, so the screen closes without a question and no
    // answer is queued.
    EXPECT_EQ(TimesAsked(), 0);
    const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
    EXPECT_EQ(rows.back(), (ButtonRow{203, "vs. LHP+DH", 701, 227, 795, 247}));
}

TEST_F(LineupEditor, ObpSortsHereByOnBasePercentageAndReverseOrderUsesTheSharedColumn) {
    // 7 and 25 share no factor, so the 25 players get 25 different values from .300 to .324 in
    // mixed order, and an unsorted list cannot pass.
    for (int k = 0; k < 25; ++k) FindPlayer(1 + k)->m_batSeason.m_obp = 0.300 + 0.001 * ((k * 7) % 25);
    CLineupScreen& screen = Open();
    ClickAt(170, 75);    // "Batting Stats 2"
    ClickAt(276, 130);   // "Obp"
    Leave();
    RunToTheEnd(screen);
    // The sort column is a global, and "Reverse Order" below works from it, turning highest first
    // into lowest first.
    EXPECT_EQ(g_teamSortColumn, 110);
    const CPlayerList& list = *screen.m_list;
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_GE(list.PlayerAt(i - 1)->m_batSeason.m_obp, list.PlayerAt(i)->m_batSeason.m_obp);
    ClickAt(100, 105);   // "Reverse Order"
    Leave();
    RunToTheEnd(screen);
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_LE(list.PlayerAt(i - 1)->m_batSeason.m_obp, list.PlayerAt(i)->m_batSeason.m_obp);
}

}  // namespace

// A long name in the lineup panel is cut before the positions (x 770), the position shown whole.
TEST_F(LineupEditor, LongNameIsCutBeforeItsPosition) {
    CLineupScreen& screen = Open();
    CPlayer* player = m_team->FindPlayer(3);
    ASSERT_NE(player, nullptr);
    TextToField("Wojciechowski-Hernandez", player->m_lastName, sizeof player->m_lastName);
    TextToField("Alexander", player->m_firstName, sizeof player->m_firstName);
    DrawnTexts().clear();
    screen.Draw();
    const int y = LineupPanelSpotTop(3);
    // The name is looked up by its place because its cut text is not known beforehand; if several
    // texts stand there, the last one drawn counts.
    const CDrawnText* name = nullptr;
    for (const CDrawnText& text : DrawnTexts())
        if (text.m_x == 630 && text.m_y == y) name = &text;
    ASSERT_NE(name, nullptr);
    EXPECT_LT(name->m_right, 770);
    EXPECT_NE(std::string(name->m_text).find("Wojc"), std::string::npos);
    EXPECT_TRUE(DrawnAt("2B", 770, y));
}
