/*
 * Drives the player list through its whole path: the constructor picks and sorts players for a
 * kind of list, clicks, arrows and keys move through the rows, and Draw paints them. The fixture
 * fills the global g_players, from which a list takes its free agents, while the team kinds go by
 * the ids in a team's roster slots. Input is queued with Headless before the list call that reads
 * it. Results are read from ids, scroll offset and selected row, and for drawing from observed
 * texts or compared pixels.
 */
#include <string>
#include <vector>

#include "ShellFolder.h"
#include "core/Helpers.h"
#include "model/Team.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"

namespace {

// The box is 400 pixels high. Twelve rows, 31 pixels apart, fit: the last one ends at 100 + 45 +
// 31 * 11 = 486, above the bottom at 500.
constexpr int kLeft = 20;
constexpr int kTop = 100;
constexpr int kRight = 620;
constexpr int kBottom = 500;

}  // namespace

// A league of free agents with ids 1..n: positions cycle 1..10, names sort in id order
// within a position.
class PlayerList : public ShellFolder {
protected:
    void TearDown() override {
        // The players made with new are held by g_players, so they are cleared here, before the
        // base class takes its folder down.
        g_players.DeleteAll();
        ShellFolder::TearDown();
    }

    void MakeFreeAgents(int count) {
        for (int id = 1; id <= count; ++id) {
            auto* p = new CPlayer();
            p->m_playerId = static_cast<int16_t>(id);
            // Ids 1 and 11 both get position 1, ids 2 and 12 position 2. The player with id n sits
            // at index n - 1 of g_players, which the tests use when they change one.
            p->m_position = static_cast<int16_t>((id - 1) % 10 + 1);
            p->m_unsigned = 1;
            p->m_experienceYears = 1;
            const std::string last = "Name" + std::string(1, static_cast<char>('A' + id));
            TextToField(last.c_str(), p->m_lastName, kNameWidth);
            TextToField("John", p->m_firstName, kNameWidth);
            g_players.Add(p);
        }
    }

    static std::vector<int> Ids(const CPlayerList& list) {
        std::vector<int> ids;
        for (int i = 0; i < list.Count(); ++i) ids.push_back(list.PlayerAt(i)->m_playerId);
        return ids;
    }
};

TEST_F(PlayerList, FreeAgentsSortByPositionThenName) {
    MakeFreeAgents(12);
    CPlayerList list(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    // Position comes first, so 11 follows 1 and 12 follows 2, and the name decides inside a
    // position. The last argument of the constructor keeps a single position, and 0 keeps them
    // all.
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 11, 2, 12, 3, 4, 5, 6, 7, 8, 9, 10}));
    CPlayerList catchers(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 2);
    EXPECT_EQ(Ids(catchers), (std::vector<int>{2, 12}));
}

TEST_F(PlayerList, FreeAgentPeriodLeavesOutPlayersWithoutExperience) {
    MakeFreeAgents(4);
    g_players.GetItem<CPlayer>(1)->m_experienceYears = 0;   // a draft prospect
    g_players.GetItem<CPlayer>(2)->m_slotFree = 1;          // retired: never listed
    g_league->m_freeAgentPeriod = 1;
    // Kinds 9 and 10 share the free agents while the period is on: 9 takes those with experience,
    // 10 those without. With the period off, kind 9 lists both sorts.
    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0)), (std::vector<int>{1, 4}));
    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 10, nullptr, false, 0)), (std::vector<int>{2}));
    g_league->m_freeAgentPeriod = 0;
    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0)), (std::vector<int>{1, 2, 4}));
}

TEST_F(PlayerList, TeamKindsTakeTheirRosterSection) {
    MakeFreeAgents(6);
    CTeam team;
    for (int i = 0; i < 6; ++i) team.m_players.Add(g_players.GetAt(i));
    // A slot holds a player's id and the index of the slot decides the section. Ids 5 and 6 are on
    // the team but in no slot, so only kind 5 lists them.
    team.m_record.m_rosterSlots[250] = 1;   // active
    team.m_record.m_rosterSlots[251] = 2;
    team.m_record.m_rosterSlots[400] = 3;   // AAA
    team.m_record.m_rosterSlots[469] = 4;   // disabled list, its last slot
    g_players.GetItem<CPlayer>(0)->m_isPitcher = 1;
    g_players.GetItem<CPlayer>(3)->m_dlDaysLeft = 12;
    TextToField("Smith", g_players.GetItem<CPlayer>(3)->m_lastName, kNameWidth);

    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 0, &team, false, 0)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 1, &team, false, 0)), (std::vector<int>{3}));
    // Kinds 7 and 8 split the active section into pitchers and the rest, which is why player 1 was
    // marked as a pitcher.
    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 7, &team, false, 0)), (std::vector<int>{1}));
    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 8, &team, false, 0)), (std::vector<int>{2}));
    EXPECT_EQ(Ids(CPlayerList(kLeft, kTop, kRight, kBottom, 5, &team, false, 0)).size(), 6u);
    EXPECT_TRUE(CPlayerList(kLeft, kTop, kRight, kBottom, 6, &team, false, 0).Count() == 0);

    CPlayerList disabled(kLeft, kTop, kRight, kBottom, 4, &team, false, 0);
    ASSERT_EQ(Ids(disabled), (std::vector<int>{4}));
    EXPECT_STREQ(disabled.RowName(*disabled.PlayerAt(0)), "J. Smith (12)");
    // The days depend on the kind of the list and not on the player: the same man asked of an
    // active list gets no days, only the trailing blank.
    EXPECT_STREQ(CPlayerList(kLeft, kTop, kRight, kBottom, 0, &team, false, 0).RowName(*disabled.PlayerAt(0)),
                 "J. Smith ");
    EXPECT_TRUE(disabled.IsInSection(4));
    EXPECT_FALSE(disabled.IsInSection(1));
    // The team only borrows these players, which g_players still holds, so they are taken out
    // before the team goes out of scope.
    team.m_players.RemoveAll();
}

TEST_F(PlayerList, ScrollingStopsWithTwelveRowsShown) {
    MakeFreeAgents(20);
    CPlayerList list(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    for (int i = 0; i < 12; ++i) list.ScrollDown(true);
    // Twenty players less twelve rows shown leaves 8 as the highest offset, so the last four of
    // the twelve calls change nothing.
    EXPECT_EQ(list.m_scrollOffset, 8);
    for (int i = 0; i < 3; ++i) list.ScrollUp(true);
    EXPECT_EQ(list.m_scrollOffset, 5);

    // The first list was filled from the players dropped here and must not be read any more.
    g_players.DeleteAll();
    MakeFreeAgents(5);
    CPlayerList shortList(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    shortList.ScrollDown(true);
    EXPECT_EQ(shortList.m_scrollOffset, 0);
    shortList.m_selectedRow = 4;
    // Row 4 is the last of five players, so the selection stays there though the screen has room
    // for more rows.
    shortList.SelectNext();
    EXPECT_EQ(shortList.m_selectedRow, 4);
}

TEST_F(PlayerList, ClickBoundsAreStrict) {
    MakeFreeAgents(14);
    struct Case {
        int x, y;
        bool compact;
        int id;   // 0: no row
    };
    // Row r spans top + 20 + 31r < y < top + 45 + 31r, left + 20 < x < right - W.
    const Case cases[] = {
        {kLeft + 21, kTop + 21, false, 1},      {kLeft + 21, kTop + 20, false, 0},
        {kLeft + 20, kTop + 30, false, 0},      {kLeft + 100, kTop + 44, false, 1},
        {kLeft + 100, kTop + 45, false, 0},     {kLeft + 100, kTop + 52, false, 11},   // row 1
        {kRight - 30, kTop + 300, true, 6},     {kRight - 30, kTop + 300, false, 0},   // row 9
        {kRight - 41, kTop + 300, false, 6},
    };
    for (const Case& c : cases) {
        CPlayerList list(kLeft, kTop, kRight, kBottom, 9, nullptr, c.compact, 0);
        Headless::QueueMouseMove(c.x, c.y);
        PlatformEvent event;
        // The move has to be pumped before the call, because Click takes no coordinates and works
        // from the last mouse position.
        PumpMessage(event);
        EXPECT_EQ(list.Click(), c.id) << c.x << "," << c.y << (c.compact ? " compact" : "");
        EXPECT_EQ(list.m_scrollOffset, 0);
    }
}

TEST_F(PlayerList, HeldArrowScrollsARowForEveryPassUntilReleased) {
    MakeFreeAgents(30);
    CPlayerList list(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    const int x = kRight - 20;
    const int y = kBottom - 60;   // the down arrow
    Headless::QueueMouseDown(x, y);
    for (int i = 0; i < 3; ++i) Headless::QueueMouseMove(x, y);
    Headless::QueueMouseUp(x, y);
    ASSERT_TRUE(PollClick());
    EXPECT_EQ(list.Click(), 0);
    // Thirty players allow an offset of up to 18, so the limit does not disturb this count.
    EXPECT_EQ(list.m_scrollOffset, 4);   // three moves and the release

    // Held long enough, the list stops at its last screenful.
    Headless::QueueMouseDown(x, y);
    for (int i = 0; i < 30; ++i) Headless::QueueMouseMove(x, y);
    Headless::QueueMouseUp(x, y);
    ASSERT_TRUE(PollClick());
    list.Click();
    EXPECT_EQ(list.m_scrollOffset, 18);

    // The up arrow.
    Headless::Reset();
    Headless::QueueMouseDown(x, kTop + 40);
    Headless::QueueMouseMove(x, kTop + 40);
    Headless::QueueMouseUp(x, kTop + 40);
    ASSERT_TRUE(PollClick());
    list.Click();
    EXPECT_EQ(list.m_scrollOffset, 16);
}

TEST_F(PlayerList, KeyboardSelectionScrollsOnTheLastRow) {
    MakeFreeAgents(20);
    CPlayerList list(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    // Eleven presses bring the selection from row 0 to row 11, the last one shown; the other two
    // scroll the list instead. The up key then moves to row 10 without scrolling, so the choice is
    // player 2 + 10 = 12.
    for (int i = 0; i < 13; ++i) Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_RETURN);
    const int chosen = list.SelectPlayer();
    EXPECT_EQ(list.m_scrollOffset, 2);
    EXPECT_EQ(list.m_selectedRow, 10);
    EXPECT_EQ(chosen, list.PlayerAt(12)->m_playerId);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(PlayerList, SelectionEndsWithNothingOnEscOrAClickBelow) {
    MakeFreeAgents(3);
    CPlayerList list(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(list.SelectPlayer(), 0);
    EXPECT_EQ(g_command, 0);

    Headless::QueueClick(300, kBottom + 20);
    // The extra move is a marker: it must still be waiting after the call, which shows that
    // SelectPlayer took the click and nothing beyond it.
    Headless::QueueMouseMove(0, 0);
    EXPECT_EQ(list.SelectPlayer(), 0);
    EXPECT_EQ(Headless::PendingEvents(), 1);   // returned once the button was released

    Headless::QueueClick(kLeft + 100, kTop + 52);   // row 1
    Headless::QueueMouseMove(0, 0);
    EXPECT_EQ(list.SelectPlayer(), list.PlayerAt(1)->m_playerId);

    g_players.DeleteAll();
    CPlayerList empty(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    EXPECT_EQ(empty.SelectPlayer(), 0);
}

TEST_F(PlayerList, ViewsShowTheirColumns) {
    CPlayer p;
    p.m_pitSeason.m_inningsPitched = 45;
    p.m_pitSeason.m_inningsThirds = 2;
    p.m_pitReal.m_inningsPitched = 201;
    p.m_batSeason.m_avg = 0.3125;
    p.m_bats = 'L';
    const std::span<const CListColumn> pitching = ViewColumns(3);
    ASSERT_EQ(pitching.size(), 13u);
    EXPECT_EQ(pitching[5].m_offset, 317);
    // The digit after the point counts thirds of an inning and is not a decimal: 45 innings and
    // two thirds give 45.2. The second argument switches from the season to the real statistics.
    EXPECT_STREQ(pitching[5].m_text(p, false), "45.2");
    EXPECT_STREQ(pitching[5].m_text(p, true), "201.0");
    EXPECT_STREQ(ViewColumns(1)[0].m_text(p, false), FloatToText(0.3125, 3));
    EXPECT_STREQ(ViewColumns(1)[12].m_text(p, false), "L");
    const size_t sizes[] = {14, 10, 13, 13, 12, 12, 19, 8, 7, 10, 9};
    for (int view = 1; view <= 11; ++view) EXPECT_EQ(ViewColumns(view).size(), sizes[view - 1]) << view;
    EXPECT_TRUE(ViewColumns(0).empty());
    EXPECT_TRUE(ViewColumns(12).empty());
}

TEST_F(PlayerList, RatingNumbersAreColouredBySize) {
    struct Case {
        int value;
        int color;
    };
    // The values lie on both sides of each border: the colour changes between 2 and 3, 5 and 6,
    // and 8 and 9. It is read from the text colour that is still set after drawing.
    for (const Case& c : {Case{0, 2}, Case{2, 2}, Case{3, 6}, Case{5, 6}, Case{6, 9}, Case{8, 9}, Case{9, 10}, Case{12, 10}}) {
        DrawRatingNumber(100, 100, c.value);
        EXPECT_EQ(GetTextColorIndex(), c.color) << c.value;
    }
}

// A player's row shows his whole name (on the disabled list a blank and his days after it), in
// a narrower cut of the font where needed: in the transactions screen's narrow disabled list (140
// pixels, compact) and before the team screen's first column. A name too long even so is cut,
// before the blank and the days, which stay whole; every row stays within its room, clear of the
// scroll arrows and of the first column.
TEST_F(PlayerList, NamesAndDaysAreShownWholeWhereTheyCanBe) {
    const struct {
        const char* list;
        int left, right, kind;
        bool compact;
        const char* lastName;
        int days;
        bool whole;
    } cases[] = {
        {"disabled", 650, 790, 4, true, "Smith", 5, true},
        {"disabled", 650, 790, 4, true, "Etherton", 15, true},
        {"disabled", 650, 790, 4, true, "Bottenfield", 15, true},
        {"disabled", 650, 790, 4, true, "Mercedes-Villanueva", 115, false},
        {"team", 100, 700, 0, false, "De Los Santos", 0, true},
        {"team", 100, 700, 0, false, "Montgomery-Hall", 0, true},
        {"team", 100, 700, 0, false, "WWWWWWWWWWWWWWWWWWW", 0, false},
    };
    MakeFreeAgents(1);
    CPlayer& player = *g_players.GetItem<CPlayer>(0);
    CTeam team;
    team.m_players.Add(&player);
    // The observer below captures nothing, so it can only write to a variable with static
    // lifetime. As that outlives a case, it is cleared for each one.
    static std::vector<CDrawnText> texts;
    for (const auto& c : cases) {
        TextToField(c.lastName, player.m_lastName, kNameWidth);
        player.m_dlDaysLeft = static_cast<int16_t>(c.days);
        // The one player, id 1, is moved between the sections. The other slot must be set back to
        // 0, or he would stay in the section of an earlier case.
        team.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first] = c.kind == 0 ? 1 : 0;
        team.m_record.m_rosterSlots[DISABLED_SLOTS.m_first] = c.kind == 4 ? 1 : 0;
        texts.clear();
        SetTextObserver([](const CDrawnText& text) { texts.push_back(text); });
        CPlayerList list(c.left, 150, c.right, 567, c.kind, &team, c.compact, 0);
        list.Draw();
        SetTextObserver(nullptr);
        const CDrawnText* name = nullptr;
        // Starts at the edge of the scroll arrows, the limit when no column is drawn. Any text
        // further right than the name pulls it left, so it ends as the left edge of the first
        // column.
        int firstColumn = c.right - 20;
        for (const CDrawnText& text : texts) {
            if (text.m_color == 0) continue;   // shadows
            if (text.m_x == c.left + 30) name = &text;
            if (text.m_x > c.left + 30) firstColumn = std::min(firstColumn, text.m_left);
        }
        ASSERT_NE(name, nullptr) << c.lastName;
        const std::string days = c.days ? " (" + std::to_string(c.days) + ")" : "";
        if (c.whole) {
            EXPECT_EQ(name->m_text, list.RowName(player)) << c.list << " " << c.lastName;
        } else {
            // A cut may take only letters of the name. For 115 days the last six characters must
            // still be the blank and the number in brackets, and the initial must still lead.
            // Without days this compares two empty strings.
            EXPECT_EQ(std::string(name->m_text.Right(int(days.size()))), days) << name->m_text.c_str();
            EXPECT_EQ(name->m_text.Left(3), "J. ");
            EXPECT_LT(name->m_text.GetLength(), list.RowName(player).GetLength()) << "the name is cut";
        }
        EXPECT_LT(name->m_right, firstColumn) << c.list << " " << name->m_text.c_str();
    }
    team.m_players.RemoveAll();
}

TEST_F(PlayerList, DrawShowsOnlyTheRowsThatExist) {
    // The same list picture drawn empty and with five players: rows 0 to 4 differ, row 5 not.
    CPlayerList empty(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    empty.Draw();
    // A copy is needed, because drawing the second list replaces the last presented picture.
    const CSurface bare = Headless::LastPresented();
    MakeFreeAgents(5);
    CPlayerList list(kLeft, kTop, kRight, kBottom, 9, nullptr, false, 0);
    list.Draw();
    const CSurface& shown = Headless::LastPresented();
    auto rowDiffers = [&](int row) {
        // Row 5 covers y 280 to 295. The columns compared stop 40 pixels before the right edge and
        // so leave out the strip with the scroll arrows.
        const int top = kTop + 25 + 31 * row;
        for (int y = top; y < top + 16; ++y)
            for (int x = kLeft + 1; x < kRight - 40; ++x)
                if (shown.GetPixel(x, y) != bare.GetPixel(x, y)) return true;
        return false;
    };
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(rowDiffers(row)) << row;
    EXPECT_FALSE(rowDiffers(5));
}
