/*
 * Edits a team's depth charts: for each situation and position a row of five entries. m_chart and
 * m_position select the row, and Row() points straight into the team record, so insertions and
 * removals take effect there at once and the panel shows them when next drawn. HandleCommand
 * switches chart or row, starts the dialogues or shows the overview, and then redraws the screen.
 * In a fielding row entry 1 starts, entry 2 is the defensive replacement and entries 3 to 5 are
 * utility players with a starting percentage; the pinch hitter row is a plain list of five.
 */
#include "teamscreens/DepthChartScreen.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/Team.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/TeamLists.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

enum DepthCommand { CMD_INSERT = 1, CMD_REMOVE = 2, CMD_AUTO_DEPTH = 3, CMD_FIRST_ROW = 302, CMD_LAST_ROW = 311,
                    CMD_OVERVIEW = 400 };

constexpr CButtonSpec BOTTOM_ROW[] = {
    {"Insert Player", 1, 570, 150, 600, CMD_INSERT},    {"Remove Player", 151, 570, 300, 600, CMD_REMOVE},
    {"Auto Depth", 301, 570, 450, 600, CMD_AUTO_DEPTH}, {"Overview", 451, 570, 600, 600, CMD_OVERVIEW},
    {"Back", 601, 570, 800, 600, CMD_QUIT},
};

constexpr int kSituationsTop = 155;
constexpr int kPinchHitters = 11;

// The row buttons by position code 2..11, in two lines of five.
constexpr const char* ROW_CAPTIONS[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH"};
constexpr int ROW_LEFTS[] = {605, 643, 681, 719, 757};

// The panel's caption of rows 2..10.
constexpr const char* ROW_NAMES[] = {"Catcher",   "First Base", "Second Base", "Third Base", "Shortstop",
                                     "Leftfield", "Centerfield", "Rightfield", "DH"};

// The tops of entries 1 to 5. They must agree with the boxes and lines in DrawChartPanel: the
// jumps from 220 to 270 and on to 320 step over the captions of the next boxes.
constexpr int FIELDING_TOPS[] = {220, 270, 320, 340, 360};
constexpr int PINCH_HITTER_TOPS[] = {220, 240, 260, 280, 300};

// Where the overview lists each row's players: catcher, first base, third base, shortstop,
// second base, the outfield and, on the charts with the designated hitter, the DH.
struct OverviewPlace {
    int position;
    int x, y;
};

constexpr OverviewPlace OVERVIEW[] = {
    {2, 320, 480}, {3, 470, 320}, {5, 170, 320}, {6, 220, 220}, {4, 417, 220},
    {7, 130, 130}, {8, 320, 100}, {9, 510, 130}, {10, 600, 430},
};

bool UsesDh(int chart) { return chart == 1 || chart == 3; }

void PutShadowCentred(int x, int y, int color, int font, const CString& text) {
    SelectFontIndex(font);
    SetAlign(6);
    SetTextColorIndex(color);
    PutShadowText(x, y, text);
}

}  // namespace

CDepthChartScreen::CDepthChartScreen(CTeam* team) : CTeamEditorScreen(team, kBatterListKind, 1, BatterEditorSetup()) { Draw(); }

// The position code is the index itself, without an offset. Entries are counted from 1 elsewhere,
// so entry n is Row()[n - 1].
CDepthChartEntry* CDepthChartScreen::Row() const { return m_team->m_record.m_depthCharts[m_chart][m_position]; }

std::span<const int> CDepthChartScreen::PanelRowTops() const {
    if (m_position >= kPinchHitters) return PINCH_HITTER_TOPS;
    return FIELDING_TOPS;
}

// 0 stands for an entry outside 1 to 5.
int CDepthChartScreen::SpotTop(int entry) const { return entry >= 1 && entry <= 5 ? PanelRowTops()[size_t(entry - 1)] : 0; }

// Takes an index from 0, unlike SpotTop and InsertPlayer, which count entries from 1.
int CDepthChartScreen::DepthEntryPlayer(int index) const { return index >= 0 && index < 5 ? Row()[index].m_playerId : 0; }

void CDepthChartScreen::AddRowButtons() {
    for (int i = 0; i < 10; ++i) {
        const int left = ROW_LEFTS[i % 5];
        const int top = i < 5 ? 385 : 408;
        AddButton(left, top, left + 35, top + 20, CMD_FIRST_ROW + i, 0, ROW_CAPTIONS[i]);
    }
    // Marks the current row's button with a frame one pixel outside it. Shortstop, code 6, gives
    // shown = 4: the last button of the upper line, framed from x 756 and y 384.
    const int shown = m_position - 2;
    if (shown < 0 || shown > 9) return;
    const int left = ROW_LEFTS[shown % 5];
    const int top = shown < 5 ? 384 : 407;
    g_drawColor = 9;
    ::DrawFrame(left - 1, top, left + 36, top + 22);
}

void CDepthChartScreen::Draw() {
    DrawEditorFrame();
    ClearButtons();
    AddButtons(BOTTOM_ROW);
    AddButtons(BatterEditorViews());
    AddOrderButtons(95, 115, 10, 285, 286, 563);
    AddColumnHeaders();
    AddSituationButtons(kSituationsTop, m_chart);
    AddRowButtons();
    FocusFirst();
    EndDrawHook();
    m_list->Draw();
    DrawChartPanel();
    FlipScreen();
}

void CDepthChartScreen::DrawChartPanel() const {
    const auto box = [](int top, int bottom, std::span<const int> lines, const CString& caption) {
        g_drawColor = 4;
        FillBox(605, top, 795, bottom);
        g_drawColor = 1;
        ::DrawFrame(605, top, 795, bottom);
        for (const int y : lines) DrawLine(605, y, 795, y);
        PutPanelText(615, top, 2, caption);
    };
    const CDepthChartEntry* row = Row();
    // Takes the entry number from 1, as SpotTop does, so a name and its place come from the same
    // number.
    const auto name = [&](int entry) { return EditorPlayerName(*m_team, row[entry - 1].m_playerId); };
    if (m_position >= kPinchHitters) {
        constexpr int lines[] = {220, 240, 260, 280, 300};
        box(200, 320, lines, "Pinch Hitter");
        for (int entry = 1; entry <= 5; ++entry) PutPanelText(610, SpotTop(entry), 0, name(entry));
        return;
    }
    // The check keeps a position without a caption from reading outside ROW_NAMES.
    const CString rowName = m_position >= 2 && m_position <= 10 ? CString(ROW_NAMES[m_position - 2]) : CString();
    constexpr int starterLine[] = {220};
    constexpr int replacementLine[] = {270};
    constexpr int utilityLines[] = {320, 340, 360};
    box(200, 240, starterLine, rowName + " " + SituationName(m_chart));
    PutPanelText(610, 220, 0, name(1));
    box(250, 290, replacementLine, "Defensive Replacement");
    PutPanelText(610, 270, 0, name(2));
    box(300, 380, utilityLines, "Utility Players");
    for (int entry = 3; entry <= 5; ++entry) {
        PutPanelText(610, SpotTop(entry), 0, name(entry), 736);
        PutPanelText(740, SpotTop(entry), 0, "(" + IntToText(row[entry - 1].m_startPct) + "%)");
    }
}

void CDepthChartScreen::InsertPlayer(int entry, int playerId) {
    if (entry < 1 || entry > 5) return;
    CDepthChartEntry& slot = Row()[entry - 1];
    // Stored before the percentage is asked, so the player is in the row whatever that dialogue
    // brings.
    slot.m_playerId = uint16_t(playerId);
    // Only the utility entries 3 to 5 of a fielding row have a percentage to ask for.
    if (m_position >= kPinchHitters || entry <= 2) return;
    AskPercentage("Enter starting percentage:", 0, slot.m_startPct);
}

// Clears the percentage with the player, so an emptied utility entry shows 0% and not its last
// player's share.
void CDepthChartScreen::ClearSpot(int entry) {
    if (entry < 1 || entry > 5) return;
    Row()[entry - 1].m_playerId = 0;
    Row()[entry - 1].m_startPct = 0;
}

void CDepthChartScreen::ShowOverview() {
    ResetDrawColor();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_depthoSurface, 80, 50, 640, 480, 0);
    BlitSurface(g_sback2Surface, 300, 30, 200, 20, 1000);
    PutShadowCentred(400, 30, 100, 1, "Depth Chart " + SituationName(m_chart));
    for (const OverviewPlace& place : OVERVIEW) {
        if (place.position == 10) {
            // The charts without a designated hitter leave out the place and its heading.
            if (!UsesDh(m_chart)) continue;
            PutShadowCentred(680, 410, 100, 1, "Designated Hitter :");
        }
        int y = place.y;
        const CDepthChartEntry* row = m_team->m_record.m_depthCharts[m_chart][place.position];
        for (int entry = 1; entry <= 5; ++entry) {
            const int playerId = row[entry - 1].m_playerId;
            // Empty entries and players the team no longer finds are passed over before y moves
            // on, so no gap appears: a catcher row with only entries 1 and 3 filled is drawn at
            // 480 and 505.
            if (playerId == 0 || !m_team->FindPlayer(playerId)) continue;
            CString suffix;
            if (entry == 2) suffix = "(Def)";
            if (entry >= 3) suffix = "(" + IntToText(row[entry - 1].m_startPct) + "%)";
            BlitSurface(g_sback2Surface, place.x, y, 160, 20, 1000);
            // The strip is 160 wide, so its middle is at x + 80.
            PutShadowCentred(place.x + 80, y, 6, 1, EditorPlayerName(*m_team, playerId) + " " + suffix);
            y += 25;
        }
    }
    SelectFontIndex(1);
    SetAlign(6);
    SetTextColorIndex(100);
    PutText(670, 575, "(Click Mouse To Get Back)");
    PresentScreen();
    for (;;) {
        IdleHook();
        if (PollClick()) break;
        PlatformEvent event;
        PumpMessage(event);
        if (ClosedWhileWaiting()) return;
    }
    // Waits for the release, so the click that ends the overview is not still held down when the
    // editor takes input again.
    WaitMouseUp();
}

void CDepthChartScreen::HandleCommand(int command) {
    if (HandleListCommand(command)) return;
    if (command >= CMD_FIRST_SITUATION && command <= CMD_LAST_SITUATION) {
        m_chart = command - CMD_FIRST_SITUATION;
    } else if (command >= CMD_FIRST_ROW && command <= CMD_LAST_ROW) {
        // The row codes are 300 plus the position code: 302 is the catcher, 311 the pinch hitters.
        m_position = command - 300;
    } else {
        switch (command) {
            case CMD_INSERT: InsertDialogue(); break;
            case CMD_REMOVE: RemoveDialogue(); break;
            case CMD_AUTO_DEPTH:
                // Only the panel is drawn anew.
                m_team->AutoDepthCharts(true);
                // After the charts are filled and before the panel is drawn, which reads the new
                // entries from the record.
                RelistAfterComputer();
                DrawChartPanel();
                PresentScreen();
                return;
            case CMD_OVERVIEW: ShowOverview(); break;
            // An unknown command leaves both the screen and g_command as they are.
            default: return;
        }
    }
    // Whatever a dialog left in g_command (an Esc included) never ends the editor.
    g_command = 0;
    Draw();
}
