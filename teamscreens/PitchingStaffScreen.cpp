/*
 * Edits a club's pitching staff by mapping 17 panel slots onto entries of the team record's
 * m_staff array. The base editor runs the list and the insert and remove dialogues and calls back
 * here with a slot number as its row number, so the order of SLOTS, SLOT_TOPS and the ranges in
 * GROUPS must agree. HandleCommand changes the record in memory, and the whole screen is then
 * drawn again from it. The base's Run settles at the end whether the changes are kept.
 */
#include "teamscreens/PitchingStaffScreen.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/Team.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/TeamLists.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

enum StaffCommand { CMD_INSERT = 1, CMD_REMOVE = 2, CMD_AUTO_STAFF = 3, CMD_NEXT_STARTER = 4, CMD_ROTATION_SIZE = 5 };

constexpr CButtonSpec BOTTOM_ROW[] = {
    {"Insert Player", 1, 570, 150, 600, CMD_INSERT},       {"Remove Player", 151, 570, 300, 600, CMD_REMOVE},
    {"Auto Staff", 301, 570, 450, 600, CMD_AUTO_STAFF},    {"Next Starter", 451, 570, 600, 600, CMD_NEXT_STARTER},
    {"Rotation Size", 601, 570, 750, 600, CMD_ROTATION_SIZE}, {"Back", 751, 570, 800, 600, CMD_QUIT},
};

constexpr CButtonSpec VIEW_BUTTONS[] = {
    {"Pitching Stats", 10, 60, 110, 90, 12},    {"Pitching Stats 2", 110, 60, 230, 90, 15},
    {"Pitching Ratings", 230, 60, 340, 90, 13}, {"Batting Stats", 340, 60, 460, 90, 10},
    {"General Info", 460, 60, 563, 90, 14},
};

// "Batting Ratings" (11) has no button here but is still a view command.
constexpr CViewCommand VIEW_COMMANDS[] = {{12, 3}, {15, 4}, {13, 6}, {10, 1}, {14, 7}, {11, 5}};

const std::span<const CColumnSort> STAFF_SORTS[] = {CommonColumnSorts(), PitchingStats2Sorts()};

constexpr int kLastHeader = 139;
constexpr int kPitcherListKind = 7;
constexpr int kStartView = 3;

// Slot 1..17 from the top: its row's top and the staff entry behind it. Setup entries 14 and 15
// belong to no slot.
struct StaffSlot {
    int top;
    int entry;
    const char* label;
};

// The slot number is the position here plus 1, while the entry follows its own order: slot 6 is
// entry 18, slot 7 is entry 5 and slot 16 is entry 16.
constexpr StaffSlot SLOTS[] = {
    {80, 0, "1)  "},   {100, 1, "2)  "},  {120, 2, "3)  "},  {140, 3, "4)  "},  {160, 4, "5)  "},
    {205, 18, "    "},
    {250, 5, "1)  "},  {270, 6, "2)  "},  {290, 7, "3)  "},
    {335, 8, "1)  "},  {355, 9, "2)  "},  {375, 10, "3)  "}, {395, 11, "4)  "},
    {440, 12, "1)  "}, {460, 13, "2)  "},
    {505, 16, "1)  "}, {525, 17, "2)  "},
};

// The same tops as in SLOTS, in the same order, as a plain int array that PanelRowTops can hand
// out as a span. A row moved in one table must be moved in the other, or clicks and frames miss
// the drawn text.
constexpr int SLOT_TOPS[] = {80, 100, 120, 140, 160, 205, 250, 270, 290, 335, 355, 375, 395, 440, 460, 505, 525};

constexpr int kSpotStarterSlot = 6;

// The panel's groups: box top and bottom, header and the slots inside.
struct StaffGroup {
    int top, bottom;
    const char* header;
    int firstSlot, lastSlot;
};

// Each box starts 20 above its first slot, which leaves room for the header, and ends 20 below the
// top of its last: the rotation has slots at 80 to 160 and so a box from 60 to 180.
constexpr StaffGroup GROUPS[] = {
    {60, 180, "Starting Rotation", 1, 5}, {185, 225, "Spot Starter", 6, 6},    {230, 310, "Mopup Pitcher", 7, 9},
    {315, 415, "Middle Reliever", 10, 13}, {420, 480, "Setup Reliever", 14, 15}, {485, 545, "Closer", 16, 17},
};

bool IsSlot(int slot) { return slot >= 1 && slot <= int(std::size(SLOTS)); }

}  // namespace

CPitchingStaffScreen::CPitchingStaffScreen(CTeam* team)
    : CTeamEditorScreen(team, kPitcherListKind, kStartView,
                        {STAFF_SORTS, TeamListHeaders, VIEW_COMMANDS, kLastHeader, &g_teamSortColumn}) {
    // The base constructor has already built m_list, which Draw needs. Called from a constructor,
    // Draw is this class's version even if a further class overrides it.
    Draw();
}

int CPitchingStaffScreen::SlotTop(int slot) { return IsSlot(slot) ? SLOTS[slot - 1].top : 0; }

int CPitchingStaffScreen::GetSlotPlayer(int slot) const {
    return IsSlot(slot) ? m_team->m_record.m_staff[SLOTS[slot - 1].entry] : 0;
}

void CPitchingStaffScreen::PutPlayerInSlot(int slot, int playerId) {
    // A cancelled choice arrives as slot 0 and ends here, before the record is touched or a
    // percentage asked.
    if (!IsSlot(slot)) return;
    m_team->m_record.m_staff[SLOTS[slot - 1].entry] = uint16_t(playerId);
    if (slot == kSpotStarterSlot) AskPercentage("Enter spot start pct. :", 1, m_team->m_record.m_spotStartPct);
}

void CPitchingStaffScreen::ClearSlot(int slot) {
    if (IsSlot(slot)) m_team->m_record.m_staff[SLOTS[slot - 1].entry] = 0;
}

std::span<const int> CPitchingStaffScreen::PanelRowTops() const { return SLOT_TOPS; }

void CPitchingStaffScreen::Draw() {
    DrawEditorFrame();
    ClearButtons();
    AddButtons(BOTTOM_ROW);
    AddButtons(VIEW_BUTTONS);
    AddOrderButtons(95, 115, 10, 285, 286, 563);
    AddColumnHeaders();

    // The information bar stands below the list, between it and the bottom row: where the list
    // draws over it (from y 520) its text and the rotation's two buttons seem to do nothing.
    const CTeamRecord& r = m_team->m_record;
    g_drawColor = 4;
    FillBox(10, 539, 562, 568);
    SelectFontIndex(1);
    SetAlign(6);
    SetTextColorIndex(0);
    PutText(150, 545, "Rotationsize :  " + IntToText(r.m_rotationSize) + "         Next Starter : " + IntToText(r.m_nextStarter));

    FocusFirst();
    EndDrawHook();
    m_list->Draw();
    DrawStaffSlots();
    FlipScreen();
}

void CPitchingStaffScreen::DrawStaffSlots() const {
    const CTeamRecord& r = m_team->m_record;
    for (const StaffGroup& group : GROUPS) {
        g_drawColor = 4;
        FillBox(605, group.top, 795, group.bottom);
        g_drawColor = 1;
        DrawFrame(605, group.top, 795, group.bottom);
        for (int slot = group.firstSlot; slot <= group.lastSlot; ++slot) DrawLine(605, SlotTop(slot), 795, SlotTop(slot));
        PutPanelText(620, group.top, 2, group.header);
        for (int slot = group.firstSlot; slot <= group.lastSlot; ++slot) {
            const CPlayer* player = m_team->FindPlayer(GetSlotPlayer(slot));
            // An empty slot, or an id that FindPlayer does not resolve, leaves the row with just
            // its line.
            if (!GetSlotPlayer(slot) || !player) continue;
            CString row = CString(SLOTS[slot - 1].label) + player->m_throws + "  " + EditorPlayerName(*m_team, player->m_playerId);
            if (slot == kSpotStarterSlot) row += "  " + IntToText(r.m_spotStartPct) + "%";
            PutPanelText(610, SlotTop(slot), 0, row);
        }
    }
}

void CPitchingStaffScreen::HandleCommand(int command) {
    // The list has first call on a command; what it handles never reaches the switch or the redraw
    // below.
    if (HandleListCommand(command)) return;
    CTeamRecord& r = m_team->m_record;
    switch (command) {
        case CMD_INSERT: InsertDialogue(); break;
        case CMD_REMOVE: RemoveDialogue(); break;
        case CMD_AUTO_STAFF:
            m_team->AutoPitchingStaff(true);
            // The list must be rebuilt before the Draw below, which draws through m_list.
            RelistAfterComputer();
            break;
        case CMD_NEXT_STARTER:
            // Counts 1 up to the rotation size and starts over: with size 5, 4 gives 5 and 5 gives
            // 1. A number left above a smaller size also goes to 1, as 5 does with size 3.
            r.m_nextStarter = uint8_t(r.m_nextStarter + 1 > r.m_rotationSize ? 1 : r.m_nextStarter + 1);
            m_changed = true;
            break;
        case CMD_ROTATION_SIZE:
            // Steps 3, 4, 5 and back to 3, since 5 + 1 is 6.
            r.m_rotationSize = uint8_t(r.m_rotationSize + 1 == 6 ? 3 : r.m_rotationSize + 1);
            m_changed = true;
            break;
        // A command not known here leaves g_command as it is and redraws nothing.
        default: return;
    }
    // Whatever a dialog left in g_command (an Esc included) never ends the editor.
    g_command = 0;
    Draw();
}
