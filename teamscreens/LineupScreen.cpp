/*
 * Edits the batting orders of a club directly in its team record, one order at a time. The
 * situation buttons set m_lineup, and Order() turns that into the nine entries which the drawing
 * and editing methods work on. Inserting a player and changing a defender both end in AskPosition,
 * which keeps a position from being held twice in an order. Dialogs speak of spots 1 to 9, while
 * the entries are indexed 0 to 8, so each crossing between the two needs the shift by one.
 */
#include "teamscreens/LineupScreen.h"

#include <iterator>
#include <utility>

#include "core/Helpers.h"
#include "model/Team.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/TeamLists.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

enum LineupCommand { CMD_INSERT = 1, CMD_REMOVE = 2, CMD_EXCHANGE = 3, CMD_CHANGE_DEFENSE = 4, CMD_AUTO_LINEUP = 5 };

constexpr CButtonSpec BOTTOM_ROW[] = {
    {"Insert Player", 1, 570, 140, 600, CMD_INSERT},
    {"Remove Player", 141, 570, 280, 600, CMD_REMOVE},
    {"Exchange Players", 281, 570, 420, 600, CMD_EXCHANGE},
    {"Change Defense", 421, 570, 560, 600, CMD_CHANGE_DEFENSE},
    {"Auto lineup", 560, 570, 700, 600, CMD_AUTO_LINEUP},
    {"Back", 701, 570, 800, 600, CMD_QUIT},
};

// One top for each batting spot, 20 pixels apart. The same table places the text, the lines and
// the rows offered for choosing, so they stay aligned.
constexpr int SPOT_TOPS[] = {270, 290, 310, 330, 350, 370, 390, 410, 430};
constexpr int kOrderButtonsTop = 205;

}  // namespace

int LineupPanelSpotTop(int spot) { return spot >= 1 && spot <= 9 ? SPOT_TOPS[spot - 1] : 0; }

void RemoveFromLineup(CTeam& team, int lineup, int playerId) {
    // All nine entries are searched, without stopping at the first match, so a player entered
    // twice is removed from both.
    for (CLineupEntry& entry : team.m_record.m_lineups[lineup])
        if (entry.m_playerId == playerId) entry.m_playerId = entry.m_position = 0;
}

void ClearLineupPosition(CTeam& team, int lineup, int position) {
    for (CLineupEntry& entry : team.m_record.m_lineups[lineup])
        if (entry.m_position == position) entry.m_position = 0;
}

CLineupScreen::CLineupScreen(CTeam* team) : CTeamEditorScreen(team, kBatterListKind, 1, BatterEditorSetup()) { Draw(); }

// Points into the team record, not to a copy, and follows m_lineup; fetch it again after the
// situation changes.
CLineupEntry* CLineupScreen::Order() const { return m_team->m_record.m_lineups[m_lineup]; }

int CLineupScreen::LineupPlayerAt(int index) const { return index >= 0 && index < 9 ? Order()[index].m_playerId : 0; }

std::span<const int> CLineupScreen::PanelRowTops() const { return SPOT_TOPS; }

void CLineupScreen::Draw() {
    DrawEditorFrame();
    ClearButtons();
    AddButtons(BOTTOM_ROW);
    AddButtons(BatterEditorViews());
    AddOrderButtons(95, 115, 10, 285, 286, 563);
    AddColumnHeaders();
    AddSituationButtons(kOrderButtonsTop, m_lineup);
    FocusFirst();
    EndDrawHook();
    m_list->Draw();
    DrawLineups();
    FlipScreen();
}

void CLineupScreen::DrawLineups() const {
    BeginDrawHook();
    g_drawColor = 4;
    FillBox(605, 250, 795, 450);
    g_drawColor = 1;
    ::DrawFrame(605, 250, 795, 450);
    for (const int top : SPOT_TOPS) DrawLine(605, top, 795, top);
    PutPanelText(615, 250, 2, "Lineup " + SituationName(m_lineup));
    for (int spot = 1; spot <= 9; ++spot) {
        const int y = LineupPanelSpotTop(spot);
        const CLineupEntry& entry = Order()[spot - 1];
        PutPanelText(610, y, 2, IntToText(spot) + ")");
        const CPlayer* player = entry.m_playerId ? m_team->FindPlayer(entry.m_playerId) : nullptr;
        // An empty spot, or an id the team does not know, shows its number alone.
        if (!player) continue;
        PutPanelText(630, y, 0, player->m_bats + ("  " + EditorPlayerName(*m_team, entry.m_playerId)), 766);
        PutPanelText(770, y, 0, PositionAbbrev(entry.m_position));
    }
    EndDrawHook();
}

void CLineupScreen::AskPosition(int spot) {
    CLineupEntry& entry = Order()[spot - 1];
    // Orders 1 and 3 are those with the designated hitter, and the choice box is told so.
    m_useDh = m_lineup == 1 || m_lineup == 3 ? 1 : 0;
    const int position = ChoosePlayerPosition(EditorPlayerName(*m_team, entry.m_playerId), false, m_useDh != 0);
    // The box answers 0 only for a closed window: the spot keeps what it had.
    if (position == 0) return;
    // The position is taken from its old holder before it is stored here; the other way round, the
    // loop would clear this spot's new value too. It also clears a code left behind in a spot
    // without a player.
    ClearLineupPosition(*m_team, m_lineup, position);
    entry.m_position = uint8_t(position);
}

void CLineupScreen::InsertPlayer(int spot, int playerId) {
    if (spot < 1 || spot > 9) return;
    // Must come before the store below, or it would wipe the spot just filled. Moving a player
    // from spot 2 to spot 5 leaves spot 2 with neither player nor position. If the position box is
    // then closed, spot 5 keeps the code it had before.
    RemoveFromLineup(*m_team, m_lineup, playerId);
    Order()[spot - 1].m_playerId = uint16_t(playerId);
    AskPosition(spot);
}

void CLineupScreen::ClearSpot(int spot) {
    if (spot >= 1 && spot <= 9) Order()[spot - 1].m_playerId = 0;
}

void CLineupScreen::ExchangeSpots(int first, int second) {
    // Takes indexes, not spots: 0 is the leadoff entry and 8 the last.
    if (first < 0 || first > 8 || second < 0 || second > 8) return;
    std::swap(Order()[first], Order()[second]);
}

// An empty spot has nobody to ask about: nothing happens.
void CLineupScreen::ChangeDefense(int spot) {
    // A choice of 0 becomes index -1, for which LineupPlayerAt returns 0, so an abandoned choice
    // ends here as an empty spot does.
    const int playerId = LineupPlayerAt(spot - 1);
    if (playerId == 0 || !m_team->FindPlayer(playerId)) return;
    AskPosition(spot);
}

void CLineupScreen::ExchangeDialogue() {
    ShowHint("Choose first spot.");
    const int first = ChooseSpot();
    if (first == 0) return;
    DrawLineups();
    PresentScreen();
    const int top = LineupPanelSpotTop(first);
    g_drawColor = 9;
    ::DrawFrame(607, top + 2, 793, top + 18);
    PresentScreen();
    ShowHint("Choose second spot.");
    const int second = ChooseSpot();
    // Abandoning the second choice leaves the order as it was.
    if (second != 0) ExchangeSpots(first - 1, second - 1);
    m_changed = true;
}

void CLineupScreen::HandleCommand(int command) {
    if (HandleListCommand(command)) return;
    if (command >= CMD_FIRST_SITUATION && command <= CMD_LAST_SITUATION) {
        // The situation commands are consecutive, so the distance from the first one is the index
        // of the order.
        m_lineup = command - CMD_FIRST_SITUATION;
        g_command = 0;
        Draw();
        return;
    }
    switch (command) {
        case CMD_INSERT: InsertDialogue(); break;
        case CMD_REMOVE: RemoveDialogue(); break;
        case CMD_EXCHANGE: ExchangeDialogue(); break;
        case CMD_CHANGE_DEFENSE:
            ShowHint("Choose a spot.");
            ChangeDefense(ChooseSpot());
            m_changed = true;
            break;
        case CMD_AUTO_LINEUP:
            // Only the panel is drawn anew.
            m_team->AutoLineups(true);
            RelistAfterComputer();
            DrawLineups();
            PresentScreen();
            return;
        default: return;
    }
    // Whatever a dialog left in g_command (an Esc included) never ends the editor.
    g_command = 0;
    Draw();
}
