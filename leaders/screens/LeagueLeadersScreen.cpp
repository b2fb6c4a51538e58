/*
 * Runs the leaders screen: buttons and keys change the settings or scroll the page, and a changed
 * setting has the list file written again and reloaded into the page. HandleCommand is the centre;
 * it updates m_settings, calls WriteLeaderList when the board may differ, and then draws
 * everything anew. Drawing also registers the buttons, whose command numbers carry the chosen
 * group, board or position back to HandleCommand. The sort direction and sort position are
 * globals, kept beside the settings.
 */
#include "leaders/screens/LeagueLeadersScreen.h"

#include "core/Helpers.h"
#include "leaders/LeaderBoards.h"
#include "model/League.h"
#include "reports/LeagueTables.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Positions, groups and boards are sent as a base plus a value, which HandleCommand gets back by
// subtraction: 103 is group 3 and 212 is board 12. New commands must stay outside these ranges,
// and a board index must stay below 100.
enum Command {
    CMD_BATTING = 1,
    CMD_PITCHING = 2,
    CMD_FIELDING = 3,
    CMD_DIRECTION = 4,
    CMD_LEAGUE = 5,
    CMD_QUALIFY = 6,
    CMD_SHOW_TOP = 7,
    CMD_CAREER = 8,
    CMD_FIRST_POSITION = 10,
    CMD_LAST_POSITION = 20,
    CMD_FIRST_GROUP = 100,
    CMD_LAST_GROUP = 199,
    CMD_FIRST_BOARD = 200,
    CMD_LAST_BOARD = 299,
    CMD_PAGE_UP = 1001,
    CMD_LINE_UP = 1002,
    CMD_LINE_DOWN = 1003,
    CMD_PAGE_DOWN = 1004,
    CMD_HTML = 1005,
    CMD_PRINT = 1008,
};

// The values match m_kind and the first column of the group table, and follow the order of the
// three kind commands, which HandleCommand relies on.
enum Kind { BATTING = 0, PITCHING = 1, FIELDING = 2 };

constexpr int kPageLines = 20;
constexpr int kPageLeft = 25;
constexpr int kPageTop = 150;

constexpr CButtonSpec KIND_BUTTONS[] = {
    {"Batting", 1, 570, 200, 600, CMD_BATTING},           {"Pitching", 200, 570, 400, 600, CMD_PITCHING},
    {"Fielding", 400, 570, 500, 600, CMD_FIELDING},        {"Career Leaders", 500, 570, 700, 600, CMD_CAREER},
    {"Back", 700, 570, 800, 600, CMD_QUIT},
};

constexpr CButtonSpec PAGE_BUTTONS[] = {
    {"Pg Up", 725, 151, 795, 171, CMD_PAGE_UP},   {"Up", 725, 173, 795, 193, CMD_LINE_UP},
    {"Down", 725, 200, 795, 220, CMD_LINE_DOWN},  {"Pg Down", 725, 222, 795, 242, CMD_PAGE_DOWN},
    {"PRINT", 725, 420, 795, 440, CMD_PRINT},     {"HTML Ex.", 725, 445, 795, 465, CMD_HTML},
};

// A setting's button on its panel and where the setting's word stands beside it.
struct CSettingPanel {
    int panelX, panelY;
    CButtonSpec button;
    int textX, textY;
};

// The panels stand in two columns, at x 25 and 250. DrawControls paints each 200 wide and 30 high,
// so they end at 225 and 450, clear of the position area that starts at 480.
constexpr CSettingPanel DIRECTION = {25, 485, {"Direction :", 30, 490, 130, 510, CMD_DIRECTION}, 180, 490};
constexpr CSettingPanel LEAGUE = {25, 520, {"League :", 30, 525, 130, 545, CMD_LEAGUE}, 180, 525};
constexpr CSettingPanel QUALIFY = {250, 485, {"Qualify :", 255, 490, 365, 510, CMD_QUALIFY}, 405, 490};
constexpr CSettingPanel SHOW_TOP = {250, 520, {"Show Top :", 255, 525, 365, 545, CMD_SHOW_TOP}, 405, 525};

// The word beside "Qualify :" by kind and mode.
constexpr const char* QUALIFY_WORDS[3][3] = {
    {"ALL", "Yes", "Yes"},
    {"ALL", "Starters", "Relievers"},
    {"ALL", "Yes", "Yes"},
};

// The position buttons: command 10 + code; where each stands for batting and for fielding
// (x -1: not offered).
struct CPositionButton {
    const char* caption;
    int code;
    int battingX, battingY;
    int fieldingX, fieldingY;
};

// Fielding offers neither All nor DH. Without All, the fielding buttons of the upper row each move
// one place to the left, so P stands at 485 instead of 520.
constexpr CPositionButton POSITION_BUTTONS[] = {
    {"All", 0, 485, 490, -1, -1}, {"P", 1, 520, 490, 485, 490},   {"C", 2, 555, 490, 520, 490},
    {"1B", 3, 590, 490, 555, 490}, {"2B", 4, 625, 490, 590, 490}, {"3B", 5, 485, 525, 485, 525},
    {"SS", 6, 520, 525, 520, 525}, {"LF", 7, 555, 525, 555, 525}, {"CF", 8, 590, 525, 590, 525},
    {"RF", 9, 625, 525, 625, 525}, {"DH", 10, 660, 508, -1, -1},
};
constexpr int kPositionButtonWidth = 30;
constexpr int kPositionButtonHeight = 20;

// Group buttons: command 100 + group, in slots of two rows of four.
struct CGroupSlot {
    int left, top, right, bottom;
};
// A caption's place in its list picks the slot, so neither list may hold more than these eight.
constexpr CGroupSlot GROUP_SLOTS[] = {
    {225, 60, 350, 80}, {351, 60, 475, 80}, {476, 60, 600, 80}, {601, 60, 725, 80},
    {225, 81, 350, 101}, {351, 81, 475, 101}, {476, 81, 600, 101}, {601, 81, 725, 101},
};
// The place in the list becomes the group number: \"Home/Road\" is entry 4, sends command 104 and
// selects batting group 4. The order must therefore follow the group table.
constexpr const char* BATTING_GROUPS[] = {"Overall",   "Overall 2",  "vs LHP/RHP",    "Weekly/Monthly ",
                                          "Home/Road", "C/L + RISP", "Pinch Hitting", "Streaks/Records"};
constexpr const char* PITCHING_GROUPS[] = {"Overall",        "Overall 2", "Overall 3",      "vs LHB/RHB",
                                           "Weekly/Monthly", "Home/Road", "Streaks/Records"};

// Pairs of the present value and the next one. 100 has no pair, and HandleCommand then returns to
// 10.
constexpr int SHOW_TOP_CYCLE[][2] = {{10, 15}, {15, 30}, {30, 50}, {50, 100}};
constexpr int kCatcher = 2;

}  // namespace

// The page has to exist before WriteLeaderList, which loads or clears it. The sort direction is a
// global, so it is set on every opening and does not carry over from earlier use.
CLeagueLeadersScreen::CLeagueLeadersScreen() : m_page(new CTextPage(kPageLines, kPageLeft, kPageTop)) {
    g_sortDescending = 1;
    WriteLeaderList();
    Draw();
}

CLeagueLeadersScreen::~CLeagueLeadersScreen() { delete m_page; }

void CLeagueLeadersScreen::WriteLeaderList() {
    // No settings are passed: the list object reads them through the reference it was built with,
    // so changes made by HandleCommand apply to the next pass.
    if (m_lists.WriteLeaderList())
        m_page->LoadFile(LeaderListPath());
    else
        m_page->Clear();
}

void CLeagueLeadersScreen::Draw() {
    DrawLeagueScreenFrame("LEAGUE LEADERS", 9);
    PutShadowText(530, 30, "Current date :  " + LeagueDateText());
    // The set of buttons depends on kind, group and position, so it is emptied and built again on
    // each drawing; otherwise buttons of the previous state would remain.
    ClearButtons();
    DrawControls();
    // Pitching has no position buttons, and IsQualified ignores the position for that kind.
    if (m_settings.m_kind == BATTING || m_settings.m_kind == FIELDING) DrawPositionButtons();
    AddButtons(PAGE_BUTTONS);
    DrawKindArea();
    m_page->Draw();
    FlipScreen();
    FocusFirst();
}

void CLeagueLeadersScreen::DrawControls() {
    AddButtons(KIND_BUTTONS);
    // A panel, its button and the setting's word beside it, in the state the button leaves.
    const auto DrawSettingPanel = [this](const CSettingPanel& panel, const char* word) {
        BlitSurface(g_schedb1Surface, panel.panelX, panel.panelY, 200, 30, 0);
        AddButton(panel.button);
        SetTextColorIndex(1);
        PutText(panel.textX, panel.textY, word);
    };
    // Only the value 1 counts as descending, the same test HandleCommand uses to switch over.
    DrawSettingPanel(DIRECTION, g_sortDescending == 1 ? "Decending" : "Ascending");
    CString league = "Combined";
    if (m_settings.m_leagueFilter >= 1 && m_settings.m_leagueFilter <= 2) {
        const CSubLeague& subLeague = g_league->m_subLeagues[m_settings.m_leagueFilter - 1];
        league = ReportText(subLeague.m_abbreviation, sizeof subLeague.m_abbreviation);
    }
    DrawSettingPanel(LEAGUE, league);
    const int kind = m_settings.m_kind;
    const int mode = m_settings.m_qualifyMode;
    // The range test guards the 3 by 3 word table; a kind or mode outside it shows an empty word.
    DrawSettingPanel(QUALIFY, kind >= 0 && kind <= 2 && mode >= 0 && mode <= 2 ? QUALIFY_WORDS[kind][mode] : "");
    DrawSettingPanel(SHOW_TOP, IntToText(m_settings.m_showTop));
}

void CLeagueLeadersScreen::DrawPositionButtons() {
    // Covers the whole position area, so a frame or button from the other kind's layout does not
    // stay visible.
    BlitSurface(g_schedb1Surface, 480, 485, 230, 65, 0);
    const bool fielding = m_settings.m_kind == FIELDING;
    for (const CPositionButton& p : POSITION_BUTTONS) {
        const int left = fielding ? p.fieldingX : p.battingX;
        const int top = fielding ? p.fieldingY : p.battingY;
        // A negative x marks a position that the present kind does not offer.
        if (left < 0) continue;
        AddButton(left, top, left + kPositionButtonWidth, top + kPositionButtonHeight, CMD_FIRST_POSITION + p.code, 0,
                  p.caption);
        // The frame goes round the chosen position only; the other buttons are finished at this
        // point.
        if (p.code != m_settings.m_position) continue;
        g_drawColor = 2;
        DrawFrame(left - 1, top - 1, left + 29, top + 20);
    }
}

void CLeagueLeadersScreen::DrawKindArea() {
    const int kind = m_settings.m_kind;
    // Fielding has a single group, so it gets no category title and no group buttons, only the
    // board buttons below.
    if (kind == BATTING || kind == PITCHING) {
        BlitSurface(g_schedb1Surface, 25, 60, 195, 40, 0);
        SetTextColorIndex(2);
        SelectFontIndex(5);
        PutText(35, 67, kind == BATTING ? " Batting Categories :" : "Pitching Categories :");
        const std::span<const char* const> captions =
            kind == BATTING ? std::span<const char* const>(BATTING_GROUPS) : std::span<const char* const>(PITCHING_GROUPS);
        for (size_t g = 0; g < captions.size(); ++g) {
            const CGroupSlot& s = GROUP_SLOTS[g];
            AddButton(s.left, s.top, s.right, s.bottom, CMD_FIRST_GROUP + static_cast<int>(g), 0, captions[g]);
        }
        // A group number beyond the captions, such as 7 for pitching, gets no frame, which also
        // keeps the slot lookup in range.
        if (m_settings.m_group >= 0 && m_settings.m_group < static_cast<int>(captions.size())) {
            const CGroupSlot& s = GROUP_SLOTS[m_settings.m_group];
            g_drawColor = 9;
            DrawFrame(s.left - 1, s.top - 1, s.right, s.bottom);
        }
    }
    BlitSurface(g_schedb1Surface, 25, 110, 195, 40, 0);
    SetTextColorIndex(2);
    SelectFontIndex(5);
    PutText(35, 117, " Choose Leader Board :");
    DrawBoardButtons();
}

// The buttons come from the same group row that the list writer uses, so a board added to a group
// gets its button without a change here. An unknown group shows none.
void CLeagueLeadersScreen::DrawBoardButtons() {
    const CLeaderGroup* group = FindLeaderGroup(m_settings.m_kind, m_settings.m_group);
    if (!group) return;
    for (const CLeaderBoard& board : group->m_boards) {
        // Slots are counted through the first row and on into the second, so division gives the
        // row and the remainder the column.
        const int row = board.m_slot / LEADER_SLOTS_PER_ROW;
        const int column = board.m_slot % LEADER_SLOTS_PER_ROW;
        // The catcher's boards are offered only while the position is C.
        if (m_settings.m_kind == FIELDING && row == 1 && m_settings.m_position != kCatcher) continue;
        // Columns are 50 apart, and all but the first begin one pixel later so that neighbours do
        // not overlap. Column 1 with span 1 runs from 276 to 325; column 2 with span 2 runs from
        // 326 to 425.
        const int left = column == 0 ? 225 : 226 + 50 * column;
        const int right = 275 + 50 * (column + board.m_span - 1);
        const int top = row == 0 ? 110 : 131;
        AddButton(left, top, right, top + 20, CMD_FIRST_BOARD + board.m_index, 0, board.m_caption);
    }
}

// The keys scroll the loaded page without writing the list again. True means the key was used and
// the screen redrawn; false leaves it to the caller.
bool CLeagueLeadersScreen::HandleKey(int vk) {
    switch (vk) {
        case VK_PRIOR: m_page->PageUp(); break;
        case VK_NEXT: m_page->PageDown(); break;
        case VK_UP: m_page->LineUp(); break;
        case VK_DOWN: m_page->LineDown(); break;
        default: return false;
    }
    Draw();
    return true;
}

void CLeagueLeadersScreen::HandleCommand(int command) {
    CLeaderSettings& s = m_settings;
    // Branches that change a setting keep this true; the career report and the page commands
    // switch it off, since the board stays the same.
    bool rewrite = true;
    bool toTop = false;
    if (command == CMD_BATTING || command == CMD_PITCHING || command == CMD_FIELDING) {
        // Commands 1, 2 and 3 become kinds 0, 1 and 2. Group and board go back to 0 because their
        // numbers have a meaning only within one kind.
        s.m_kind = command - CMD_BATTING;
        s.m_group = 0;
        s.m_board = 0;
        // Fielding starts at P because it offers no All button. Here and in the position branch,
        // g_sortPosition is set together with the setting so that the two agree.
        if (s.m_kind == FIELDING) s.m_position = g_sortPosition = 1;
    } else if (command == CMD_DIRECTION) {
        g_sortDescending = g_sortDescending == 1 ? 0 : 1;
    } else if (command == CMD_LEAGUE) {
        // Never past the two sub-leagues the league record holds, whatever its count says.
        if (++s.m_leagueFilter > ReportSubLeagueCount()) s.m_leagueFilter = 0;
    } else if (command == CMD_QUALIFY) {
        // Pitching goes 0, 1, 2, 0 and the other kinds 0, 1, 0. A mode 2 kept from pitching counts
        // as \"Yes\" for batting and fielding, and the next press takes it to 3, past the limit,
        // and so to 0.
        if (++s.m_qualifyMode > (s.m_kind == PITCHING ? 2 : 1)) s.m_qualifyMode = 0;
    } else if (command == CMD_SHOW_TOP) {
        int next = 10;
        for (const auto& step : SHOW_TOP_CYCLE)
            if (step[0] == s.m_showTop) next = step[1];
        // Stored after the loop, so the search compares against the old value throughout and
        // cannot advance two steps at once.
        s.m_showTop = next;
    } else if (command == CMD_CAREER) {
        ShowCareerLeaders();
        rewrite = false;
    } else if (command >= CMD_FIRST_POSITION && command <= CMD_LAST_POSITION) {
        s.m_position = g_sortPosition = command - CMD_FIRST_POSITION;
        toTop = true;
    } else if (command >= CMD_FIRST_GROUP && command <= CMD_LAST_GROUP) {
        s.m_group = command - CMD_FIRST_GROUP;
        // Board numbers belong to their group, so the old one could name a different board or none
        // at all.
        s.m_board = 0;
        toTop = true;
    } else if (command >= CMD_FIRST_BOARD && command <= CMD_LAST_BOARD) {
        s.m_board = command - CMD_FIRST_BOARD;
        toTop = true;
    } else {
        rewrite = false;
        switch (command) {
            case CMD_PAGE_UP: m_page->PageUp(); break;
            case CMD_LINE_UP: m_page->LineUp(); break;
            case CMD_LINE_DOWN: m_page->LineDown(); break;
            case CMD_PAGE_DOWN: m_page->PageDown(); break;
            case CMD_PRINT: m_page->Print(); break;
            case CMD_HTML: m_page->ExportHtml(); break;
            // A command that no branch takes leaves at once, with nothing redrawn and g_command as
            // it was; the others end with g_command at 0.
            default: return;
        }
    }
    if (rewrite) WriteLeaderList();
    // Done after the reload and before Draw, so the new board is shown from its first line.
    if (toTop) m_page->m_topLine = 0;
    Draw();
    // Esc in the print dialog or the file-name prompt leaves the command at quit: the screen stays.
    g_command = 0;
}

void CLeagueLeadersScreen::ShowCareerLeaders() {
    // The box goes up first because the report is written while the arguments of ShowReport are
    // worked out, before the viewer opens.
    ShowWaitBox("Please wait...");
    ShowReport(WriteCareerLeadersReport(), "League Standings");
    // Clears whatever command the viewer left behind; HandleCommand then draws the leaders screen
    // again, with its settings and list unchanged.
    g_command = 0;
}
