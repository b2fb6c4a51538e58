/*
 * Builds a list of players, draws it, scrolls it and lets the user pick one. The constructor
 * filters a pool by the table row of the list's kind and sorts the pointers it keeps; Draw then
 * paints the rows from the scroll offset on. SelectPlayer runs the modal loop: Click turns the
 * mouse position into a player id, while the arrow keys move a frame over the rows. It draws only
 * that frame, so the list has to be drawn before it is called. The scroll offset plus the selected
 * row is the index of the chosen player.
 */
#include "ui/PlayerList.h"

#include <algorithm>
#include <iterator>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerListColumns.h"
#include "ui/Window.h"

namespace {

// Drawing, hit testing, the scroll limit and the step from moving the frame to scrolling all count
// with this number.
constexpr int kRows = 12;
constexpr int kRowHeight = 31;
constexpr int kRowText = 25;         // first row's text below the top edge
// Measured from m_left and fixed, so the selection frame does not follow m_right.
constexpr int kFrameRight = 550;
// In milliseconds: the pause between two scrolled rows and after a move of the selection.
constexpr int kScrollDelay = 50;

// Nobody leaves the constructor without a source, which gives an empty list.
enum class ListSource { Team, AllPlayers, Retired, Nobody };
enum class PitcherTest { Any, Pitchers, Others };

// During m_freeAgentPeriod a player needs at least one year of experience; outside it the years do
// not count.
bool IsFreeAgent(const CPlayer& p) {
    return p.m_unsigned && !p.m_slotFree && (p.m_experienceYears > 0 || !g_league->m_freeAgentPeriod);
}

// One row of the table below. The constructor applies the section, pitcher and accept tests
// together, so a player must pass each one that is set.
struct ListKind {
    ListSource source;
    const CRosterSection* section;   // the team's roster section, or null
    PitcherTest pitchers;
    bool (*accept)(const CPlayer&);  // the pools' own test, or null
    const CSurface* picture;         // null: nothing under the rows
};

// The index is the list kind, so the order is fixed: DaysText tests for 4 and KindOf falls back to
// 6 by number.
const ListKind LIST_KINDS[] = {
    {ListSource::Team, &ACTIVE_SLOTS, PitcherTest::Any, nullptr, &g_list1Surface},
    {ListSource::Team, &AAA_SLOTS, PitcherTest::Any, nullptr, &g_list2Surface},
    {ListSource::Team, &AA_SLOTS, PitcherTest::Any, nullptr, &g_list2Surface},
    {ListSource::Team, &A_SLOTS, PitcherTest::Any, nullptr, &g_list2Surface},
    {ListSource::Team, &DISABLED_SLOTS, PitcherTest::Any, nullptr, &g_list3Surface},
    {ListSource::Team, nullptr, PitcherTest::Any, nullptr, &g_list1Surface},
    {ListSource::Nobody, nullptr, PitcherTest::Any, nullptr, nullptr},
    {ListSource::Team, &ACTIVE_SLOTS, PitcherTest::Pitchers, nullptr, &g_list1Surface},
    {ListSource::Team, &ACTIVE_SLOTS, PitcherTest::Others, nullptr, &g_list1Surface},
    {ListSource::AllPlayers, nullptr, PitcherTest::Any, IsFreeAgent, &g_list1Surface},
    {ListSource::AllPlayers, nullptr, PitcherTest::Any, IsDraftable, &g_list1Surface},
    {ListSource::Retired, nullptr, PitcherTest::Any, nullptr, &g_list2Surface},
};

// A kind outside 0..11, such as -1 or 12, gets row 6: no players and no picture.
const ListKind& KindOf(int listKind) {
    return LIST_KINDS[listKind >= 0 && listKind < static_cast<int>(std::size(LIST_KINDS)) ? listKind : 6];
}

// Name colours by game status 0..6; any other status keeps yellow.
constexpr int STATUS_COLORS[] = {100, 9, 13, 7, 6, 2, 12};
constexpr int kUnknownStatusColor = 6;

// Warming up replaces the colour only for statuses 0, 4 and 6, and m_warmedUp wins over
// m_warmingUp. Status 4 is thus 6 at rest, 5 while warming up and 7 when warm.
int NameColor(const CPlayer& p) {
    int color = p.m_status < std::size(STATUS_COLORS) ? STATUS_COLORS[p.m_status] : kUnknownStatusColor;
    if (p.m_status == 0 || p.m_status == 4 || p.m_status == 6) {
        if (p.m_warmedUp)
            color = 7;
        else if (p.m_warmingUp)
            color = 5;
    }
    return color;
}

// Views that show pitchers by their role rather than their position.
bool ShowsRole(int view) { return view == 3 || view == 4 || view == 6 || view == 9; }

// The left edge of a column's text in the row (the selected font).
int ColumnTextLeft(const CListColumn& column, const CPlayer& p, bool real, int x) {
    // A Rating column has a null m_text, so its number is turned into text here just as
    // DrawRatingNumber does it.
    const CString text = column.m_style == ColumnStyle::Rating ? IntToText(column.m_value(p)) : column.m_text(p, real);
    const int width = TextWidth(GetSelectedFont(), text);
    // Must match the alignment set in DrawColumn. A text 30 pixels wide at x = 200 begins at 170,
    // or at 185 when it is centred.
    return column.m_style == ColumnStyle::Word ? x - width / 2 : x - width;
}

// Ratings and hand letters return early because they are drawn with a shadow; the other styles
// only choose a colour and share the plain PutText at the end.
void DrawColumn(const CListColumn& column, const CPlayer& p, bool real, int x, int y) {
    SetAlign(column.m_style == ColumnStyle::Word ? 6 : 2);
    switch (column.m_style) {
        case ColumnStyle::Rating: DrawRatingNumber(x, y, column.m_value(p)); return;
        case ColumnStyle::Hand:
            SetTextColorIndex(6);
            PutShadowText(x, y, column.m_text(p, real));
            return;
        case ColumnStyle::Green: SetTextColorIndex(9); break;
        case ColumnStyle::Yellow: SetTextColorIndex(6); break;
        case ColumnStyle::Plain:
        case ColumnStyle::Word: SetTextColorIndex(100); break;
    }
    PutText(x, y, column.m_text(p, real));
}

}  // namespace

// A role of 1 to 3 hides the position: role 2 gives 12 whatever m_position holds, so a filter of 1
// does not find that player.
int ListPositionCode(const CPlayer& player) {
    return player.m_role >= 1 && player.m_role <= 3 ? 10 + player.m_role : player.m_position;
}

// Uses the alignment the caller has set, and leaves the text colour changed.
void DrawRatingNumber(int x, int y, int value) {
    SetTextColorIndex(value < 3 ? 2 : value <= 5 ? 6 : value <= 8 ? 9 : 10);
    PutShadowText(x, y, IntToText(value));
}

// The list is a snapshot: players who change their roster section later stay in it until a new
// list is built. A team kind without a team gives an empty list.
CPlayerList::CPlayerList(int left, int top, int right, int bottom, int listKind, CTeam* team, bool compact,
                         int positionFilter)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_listKind(listKind),
      m_positionFilter(positionFilter), m_compact(compact ? 1 : 0), m_team(team) {
    const ListKind& kind = KindOf(listKind);
    const CPlayerArray* source = nullptr;
    if (kind.source == ListSource::Team && team) source = &team->m_players;
    if (kind.source == ListSource::AllPlayers) source = &g_players;
    if (kind.source == ListSource::Retired) source = &g_retiredPlayers;
    for (int i = 0; source && i < source->GetSize(); ++i) {
        CPlayer* p = source->GetItem<CPlayer>(i);
        if (positionFilter != 0 && ListPositionCode(*p) != positionFilter) continue;
        // IsInSection reads m_listKind and m_team, which the initialiser list has already set.
        if (kind.section && !IsInSection(p->m_playerId)) continue;
        if (kind.pitchers == PitcherTest::Pitchers && !p->m_isPitcher) continue;
        if (kind.pitchers == PitcherTest::Others && p->m_isPitcher) continue;
        if (kind.accept && !kind.accept(*p)) continue;
        m_players.Add(p);
    }
    // The direction is a global and not an argument of Sort, so it is set right before the call.
    g_sortDescending = 0;
    m_players.Sort(CmpPlayerPosition);
}

CPlayerList::~CPlayerList() { m_players.RemoveAll(); }

// For a kind without a section the answer is false even when the player is on the team, which is
// why the constructor asks only when there is a section.
bool CPlayerList::IsInSection(int playerId) const {
    const CRosterSection* section = KindOf(m_listKind).section;
    if (!section || !m_team) return false;
    const uint16_t* first = m_team->m_record.m_rosterSlots + section->m_first;
    return std::find(first, first + section->m_count, playerId) != first + section->m_count;
}

void CPlayerList::Draw() {
    BeginDrawHook();
    SetAlign(0);
    if (const CSurface* picture = KindOf(m_listKind).picture)
        BlitSurface(*picture, m_left, m_top, m_right - m_left, m_bottom - m_top, 0);
    // Stops at the end of a short list: 5 players give last = 5, while 30 players at offset 18
    // give rows 18 to 29.
    const int last = std::min(m_scrollOffset + kRows, Count());
    for (int i = m_scrollOffset; i < last; ++i) DrawRow(*PlayerAt(i), m_top + kRowText + kRowHeight * (i - m_scrollOffset));
    PresentScreen();
    EndDrawHook();
}

void CPlayerList::DrawRow(const CPlayer& p, int y) {
    SetAlign(0);
    SelectFontIndex(7);
    SetTextColorIndex(6);
    // The code fits the room before the name, shadow and a pixel of space included.
    constexpr int kCodeRoom = 20;
    PutFittedShadowText(m_left + 7, y, ShowsRole(m_view) ? PitcherRoleAbbrev(p.m_role) : PositionAbbrev(p.m_position),
                        kCodeRoom);

    // The name is cut where the row's first value (or the scroll arrows' zone) begins.
    constexpr int kNameGap = 4;
    // Begins at the arrow zone, as wide here as in Click, and moves left to the leftmost column
    // text. The values are measured for each player, so the limit can differ from row to row.
    int nameEnd = m_right - (m_compact ? 20 : 40);
    if (!m_compact)
        for (const CListColumn& column : ViewColumns(m_view))
            nameEnd = std::min(nameEnd, ColumnTextLeft(column, p, m_showReal != 0, m_left + column.m_offset));
    SetTextColorIndex(NameColor(p));
    // The name (and on the disabled list the days) is drawn whole, in a narrower cut of the font
    // where that is needed; a name too long even so is cut, before the blank and the days, which
    // stay whole.
    const int room = nameEnd - kNameGap - (m_left + 30);
    CString row = RowName(p);
    if (!FitsWhenFitted(7, row, room)) {
        CString name = NameText(p);
        name.TrimRight();
        const CString days = DaysText(p);
        // The trimmed name has lost its blank, so the days bring their own; without days nothing
        // is added.
        const CString end = days.IsEmpty() ? CString() : " " + days;
        row = CutToWidth(7, name, room - TextWidth(7, end)) + end;
    }
    PutFittedShadowText(m_left + 30, y, row, room);

    if (m_compact) return;
    for (const CListColumn& column : ViewColumns(m_view)) DrawColumn(column, p, m_showReal != 0, m_left + column.m_offset, y);
}

CString CPlayerList::NameText(const CPlayer& p) const { return p.FirstName().Left(1) + ". " + p.LastName() + " "; }

CString CPlayerList::DaysText(const CPlayer& p) const {
    return m_listKind == 4 ? "(" + IntToText(p.m_dlDaysLeft) + ")" : CString();
}

CString CPlayerList::RowName(const CPlayer& p) const { return NameText(p) + DaysText(p); }

// Scrolling comes first and blocks while the button is held; only then is a row looked for. The
// edges of the zones themselves do not count as hits.
int CPlayerList::Click() {
    const int zone = m_compact ? 20 : 40;
    int x = GetMouseX();
    int y = GetMouseY();
    const bool inArrows = m_right - zone < x && x < m_right;
    if (inArrows && m_bottom - 90 < y && y < m_bottom - 30) {
        PlaySoundFile(g_programFolder + "start.wav");
        Delay(kScrollDelay);
        ScrollDown(false);
    }
    if (inArrows && m_top + 15 < y && y < m_top + 75) {
        PlaySoundFile(g_programFolder + "start.wav");
        Delay(kScrollDelay);
        ScrollUp(false);
    }
    // The pointer may have moved during a long scroll, so the row is looked up where it is now.
    x = GetMouseX();
    y = GetMouseY();
    if (!(m_left + 20 < x && x < m_right - zone)) return 0;
    for (int row = 0; row < kRows; ++row) {
        // Only part of the 31 pixels reacts: row 0 takes m_top + 21 to m_top + 44, row 1 m_top +
        // 52 to m_top + 75. A click between them hits nobody.
        const int top = m_top + 20 + kRowHeight * row;
        if (top < y && y < top + 25 && m_scrollOffset + row < Count()) return PlayerAt(m_scrollOffset + row)->m_playerId;
    }
    return 0;
}

// Once: one row. Held: a row about every 50 ms until the button is released or the end; a
// closed window also ends it, so that the screen's loop can end.
void CPlayerList::ScrollUp(bool once) {
    PlatformEvent event;
    do {
        if (!once) PumpMessage(event);
        if (m_scrollOffset == 0) return;
        --m_scrollOffset;
        Draw();
        // Tested after the drawing, so even a short click moves one row. With once set no event
        // was fetched, and its type is not looked at.
        if (once || event.type == PlatformEvent::MouseUp) return;
        Delay(kScrollDelay);
    } while (g_command != CMD_QUIT);
}

void CPlayerList::ScrollDown(bool once) {
    PlatformEvent event;
    do {
        if (!once) PumpMessage(event);
        // The last row never rises above the bottom of the window: 30 players stop at offset 18,
        // and 12 or fewer do not scroll.
        if (Count() - m_scrollOffset <= kRows) return;
        ++m_scrollOffset;
        Draw();
        if (once || event.type == PlatformEvent::MouseUp) return;
        Delay(kScrollDelay);
    } while (g_command != CMD_QUIT);
}

// Row 0 spans m_top + 22 to m_top + 46, and each further row lies 31 pixels lower.
void CPlayerList::DrawSelectionFrame(int row, int color) {
    g_drawColor = color;
    DrawFrame(m_left + 1, m_top + kRowHeight * row + 22, m_left + kFrameRight, m_top + kRowHeight * row + 46);
}

int CPlayerList::SelectPlayer() {
    // Also protects the Enter key below, which reads a player without a check of its own.
    if (Count() == 0) return 0;
    DrawSelectionFrame(m_selectedRow, 2);
    PresentScreen();
    for (;;) {
        // Cleared on each pass, so a command left from before cannot end the selection.
        g_command = 0;
        IdleHook();
        if (PollClick()) {
            const int id = Click();
            if (g_command == CMD_QUIT) return 0;   // closed while the list scrolled
            // A miss within the list, such as one between two rows or on an arrow, keeps the loop
            // going.
            if (id != 0 || GetMouseY() > m_bottom || GetMouseX() > m_right) {
                // Waits for the release, so that the same press does not reach the next screen.
                WaitMouseUp();
                return id;
            }
        }
        PlatformEvent event;
        if (PumpMessage(event) && event.type == PlatformEvent::KeyDown) {
            switch (event.key) {
                case VK_RETURN: return PlayerAt(m_scrollOffset + m_selectedRow)->m_playerId;
                case VK_ESCAPE: return 0;
                case VK_UP: SelectPrev(); break;
                case VK_DOWN: SelectNext(); break;
                default: break;
            }
        }
        if (g_command == CMD_QUIT) return 0;
    }
}

// On the bottom row the list moves instead of the frame: offset 0, row 11 becomes offset 1, row
// 11. The first test leaves at least 13 players from the offset on, so ScrollDown cannot refuse.
void CPlayerList::SelectNext() {
    if (m_scrollOffset + m_selectedRow >= Count() - 1) return;
    const int oldRow = m_selectedRow;
    if (m_selectedRow == kRows - 1)
        ScrollDown(true);
    else
        ++m_selectedRow;
    MoveSelection(oldRow);
}

// The mirror of SelectNext: on the top row the list scrolls back and the frame stays where it is.
void CPlayerList::SelectPrev() {
    if (m_scrollOffset == 0 && m_selectedRow == 0) return;
    const int oldRow = m_selectedRow;
    if (m_selectedRow == 0)
        ScrollUp(true);
    else
        --m_selectedRow;
    MoveSelection(oldRow);
}

// The old frame is painted over before the new one is drawn. After a scroll both rows are the
// same, and the reverse order would erase the frame.
void CPlayerList::MoveSelection(int oldRow) {
    DrawSelectionFrame(oldRow, 0);
    DrawSelectionFrame(m_selectedRow, 2);
    Delay(kScrollDelay);
    PresentScreen();
}
