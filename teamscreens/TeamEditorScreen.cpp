/*
 * Holds what the team editors share: the player list at the left, the frame with its colour
 * legend, the dialogues that pair a list player with a panel row, and the save question at the
 * end. A derived editor supplies the row tops and says what a row holds and how it is filled or
 * cleared, and rows are numbered from 1 with 0 for none. Edits go straight into the club in memory
 * and set m_changed. Run then either saves the club or reads its record back.
 */
#include "teamscreens/TeamEditorScreen.h"

#include <iterator>

#include "core/Helpers.h"
#include "gamescreens/GameScreenText.h"
#include "model/Team.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/PanelRowChooser.h"
#include "teamscreens/TeamLists.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"

namespace {

// The colours in which the list writes a player's name by his playing status, in two rows a
// cell of the font apart and above the frame's line (y 50).
constexpr CLegendEntry LEGEND[] = {
    {"WHITE : Available", 100, 310, 8},   {"GREEN : In Lineup", 9, 410, 8},   {"LIGHT RED : Unavailable", 13, 530, 8},
    {"YELLOW : Tired", 6, 670, 8},        {"RED : Injured", 2, 310, 27},      {"ORANGE : Day-to-Day", 12, 410, 27},
    {"LIGHT BLUE : Ejected", 7, 540, 27},
};

constexpr const char* SITUATIONS[] = {"vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"};

constexpr CButtonSpec BATTER_VIEWS[] = {
    {"Batting Stats", 10, 60, 110, 90, 10},    {"Batting Stats 2", 110, 60, 230, 90, 16},
    {"Batting Ratings", 230, 60, 340, 90, 11}, {"Pitching Stats", 340, 60, 460, 90, 12},
    {"General Info", 460, 60, 563, 90, 14},
};

// "Pitching Ratings" (13) and "Pitching Stats 2" (15) have no button here but are view commands.
constexpr CViewCommand BATTER_VIEW_COMMANDS[] = {{10, 1}, {16, 2}, {11, 5}, {12, 3}, {14, 7}, {13, 6}, {15, 4}};

const std::span<const CColumnSort> BATTER_SORTS[] = {CommonColumnSorts(), BattingGradeSorts(), BattingStats2Sorts()};

constexpr int kEditorLastHeader = 139;

}  // namespace

CString SituationName(int situation) {
    return situation >= 0 && situation < int(std::size(SITUATIONS)) ? CString(SITUATIONS[situation]) : CString();
}

std::span<const CButtonSpec> BatterEditorViews() { return BATTER_VIEWS; }

CListScreenSetup BatterEditorSetup() {
    return {BATTER_SORTS, TeamListHeaders, BATTER_VIEW_COMMANDS, kEditorLastHeader, &g_teamSortColumn};
}

// The text is cut at x position end, so its room is end - x.
void PutPanelText(int x, int y, int color, const CString& text, int end) {
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(color);
    PutCutText(x, y, text, end - x);
}

// Lays the four buttons out two by two, even situations at the left and 2 and 3 in the row 22
// lower: situation 3 stands at x 701, y top + 22. Each command is CMD_FIRST_SITUATION plus the
// situation.
void CTeamEditorScreen::AddSituationButtons(int top, int shown) {
    for (int situation = 0; situation < 4; ++situation) {
        const int left = situation % 2 == 0 ? 605 : 701;
        const int y = situation < 2 ? top : top + 22;
        AddButton(left, y, left + 94, y + 20, CMD_FIRST_SITUATION + situation, 0, SITUATIONS[situation]);
    }
    // A shown value outside 0 to 3 draws the buttons without a highlight.
    if (shown < 0 || shown > 3) return;
    const int left = shown % 2 == 0 ? 604 : 699;
    const int right = shown % 2 == 0 ? 699 : 796;
    g_drawColor = 9;
    if (shown < 2)
        ::DrawFrame(left, top - 1, right, top + 21);
    else
        ::DrawFrame(left, top + 21, right, top + 42);
}

CString EditorPlayerName(const CTeam& team, int playerId) {
    const CPlayer* player = playerId ? team.FindPlayer(playerId) : nullptr;
    return player ? ShortName(*player) : CString();
}

CTeamEditorScreen::CTeamEditorScreen(CTeam* team, int listKind, int view, const CListScreenSetup& setup)
    : CListScreen(setup), m_team(team), m_listKind(listKind), m_firstView(view) {
    // Uses m_listKind and m_firstView, so both must be set by then.
    RebuildList();
}

CTeamEditorScreen::~CTeamEditorScreen() { delete m_list; }

// Frees the old list, so no pointer to it may be kept across this call. The new one starts in the
// editor's first view, whatever view was on before.
void CTeamEditorScreen::RebuildList() {
    delete m_list;
    m_list = new CPlayerList(10, 120, 610, 537, m_listKind, m_team, false, 0);
    m_list->m_view = m_firstView;
}

void CTeamEditorScreen::DrawEditorFrame() const {
    DrawScreenFrame(FieldToText(m_team->m_record.m_name, sizeof m_team->m_record.m_name));
    g_drawColor = 1;
    FillBox(301, 0, 800, 50);
    SelectFontIndex(9);
    SetAlign(0);
    PutLegend(LEGEND);
}

// A click beside the buttons opens the player of the list row or of the panel row under it.
void CTeamEditorScreen::Click() {
    CScreen::Click();
    // A command set by the base's Click means a button was hit, and the click is then not also
    // taken for a row.
    if (g_command != 0) return;
    int playerId = m_list->Click();
    // This chooser is used only to find the row and draws nothing. Off the rows it gives 0, so
    // RowPlayer must answer 0 for row 0.
    if (playerId == 0) playerId = RowPlayer(CPanelRowChooser(PanelRowTops()).RowAtMouse());
    if (playerId != 0) ViewPlayer(playerId);
}

void CTeamEditorScreen::ViewPlayer(int playerId) {
    if (ShowClubPlayer(*m_team, playerId)) Draw();
}

void CTeamEditorScreen::RelistAfterComputer() {
    // The organisation list is made anew before the player list, so that the new list is built on
    // a club already up to date.
    m_team->BuildOrganisationList();
    RebuildList();
    m_changed = true;
    g_command = 0;
}

int CTeamEditorScreen::ChooseRow() {
    CPanelRowChooser chooser(PanelRowTops());
    const int row = chooser.Choose();
    // Kept even when the choice is cancelled, as the chooser's last marked row. A window closed
    // during the wait turns the answer into 0.
    m_markedRow = chooser.m_marked;
    return ClosedWhileWaiting() ? 0 : row;
}

void CTeamEditorScreen::InsertDialogue() {
    const int playerId = PickFromList();
    if (playerId == 0) return;
    ShowHint("Now choose a spot.");
    // ChooseRow gives 0 when no spot was taken, so every InsertIntoRow, like every ClearRow, must
    // ignore row 0.
    InsertIntoRow(ChooseRow(), playerId);
    m_changed = true;
}

void CTeamEditorScreen::RemoveDialogue() {
    ShowHint("Choose a spot to clear.");
    ClearRow(ChooseRow());
    m_changed = true;
}

int CTeamEditorScreen::PickFromList() {
    ShowHint("Select a player from the list.");
    const int playerId = m_list->SelectPlayer();
    return ClosedWhileWaiting() ? 0 : playerId;
}

void CTeamEditorScreen::Run() {
    CScreen::Run();
    // Clears the command that ended the loop before the question opens its own dialog, and the
    // reset at the end clears what that dialog may leave.
    g_command = 0;
    if (m_changed) {
        if (AskYesNo("Save changes ?", ""))
            SaveTeamRecord(*m_team);
        else
            m_team->ReadRecord(m_team->m_record.m_teamNumber);
    }
    g_command = 0;
}
