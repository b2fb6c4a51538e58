/*
 * Draws a hint bar and three small choice boxes, and returns the choice as a number. The boxes
 * work alike: the constructor stores what is offered and draws, Run waits for a command, and the
 * Choose functions wrap both in a local object. A button's command is itself the answer, and
 * BoxAnswer turns the quit command into 0, so no button may use 0 as its id.
 */
#include "ui/ChoiceBoxes.h"

#include <algorithm>

#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// At fixed places whether or not "P" and "DH" are offered.
constexpr CButtonSpec POSITION_BUTTONS[] = {
    {"P", 261, 325, 290, 345, 1},   {"C", 291, 325, 320, 345, 2},   {"1B", 321, 325, 350, 345, 3},
    {"2B", 351, 325, 381, 345, 4},  {"3B", 381, 325, 410, 345, 5},  {"SS", 411, 325, 440, 345, 6},
    {"LF", 441, 325, 470, 345, 7},  {"CF", 471, 325, 500, 345, 8},  {"RF", 501, 325, 530, 345, 9},
    {"DH", 531, 325, 560, 345, 10},
};

// The report id travels with the caption and does not follow the row: "Team History" stands last
// but answers 9. Rows can therefore be moved without changing what callers receive.
struct ReportButton {
    const char* caption;
    int report;
};

// In screen order, which is also the order of the arrow keys.
constexpr ReportButton REPORT_BUTTONS[] = {
    {"Team News", 1},      {"Injury News", 2},         {"Transactions", 3},          {"Player Development", 4},
    {"Batting Report", 5}, {"Pitching Report", 6},     {"Fielding Report", 7},       {"Roster Report", 8},
    {"Minor League Report", 10}, {"Player Ratings Report", 11}, {"Team History", 9},
};

// Indexed by level from 0, in step with m_levelEnabled; the button's command is the index plus 1.
constexpr const char* LEVEL_CAPTIONS[] = {"Active", "AAA", "AA", "A"};

// What a box loop gave: a button's id, or 0 for Esc or a closed window.
int BoxAnswer(int command) { return command == CMD_QUIT ? 0 : command; }

// These two must match the commands of "P" and "DH" in POSITION_BUTTONS, since Draw compares them
// to leave those buttons out.
constexpr int kPitcher = 1;
constexpr int kDesignatedHitter = 10;

}  // namespace

// Only paints and returns; the bar stays until the caller redraws its screen.
void ShowHint(const char* text) {
    SetAlign(0);
    SetTextColorIndex(0);
    SelectFontIndex(2);
    g_drawColor = 100;
    FillBox(301, 0, 800, 50);
    // Low in the bar, but with the letters' tails inside it.
    PutText(310, std::min(25, 50 - FontCellHeight(2)), text);
    PresentScreen();
}

CPlayerPositionBox::CPlayerPositionBox(const char* playerName, bool allowPitcher, bool allowDh)
    : m_playerName(playerName), m_allowPitcher(allowPitcher ? 1 : 0), m_allowDh(allowDh ? 1 : 0) {
    Draw();
}

void CPlayerPositionBox::Draw() {
    ClearButtons();
    DrawDialogBox(250, 270, 310, 570, 360);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(260, 280, "Position for " + m_playerName + " :");
    PresentScreen();
    for (const CButtonSpec& b : POSITION_BUTTONS) {
        if (b.command == kPitcher && !m_allowPitcher) continue;
        if (b.command == kDesignatedHitter && !m_allowDh) continue;
        AddButton(b);
    }
    FocusFirst();
}

int CPlayerPositionBox::Run() { return BoxAnswer(RunUntilCommand(false)); }

int ChoosePlayerPosition(const char* playerName, bool allowPitcher, bool allowDh) {
    CPlayerPositionBox box(playerName, allowPitcher, allowDh);
    return box.Run();
}

CReportChoiceBox::CReportChoiceBox() { Draw(); }

void CReportChoiceBox::Draw() {
    ClearButtons();
    DrawDialogBox(300, 170, 210, 500, 495);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(6);
    PutText(320, 180, "Choose a Report:");
    PresentScreen();
    // The eleven buttons have tops from 220 to 470, and the last ends at 490, just inside the
    // box's bottom edge at 495. One more row needs a taller box.
    int top = 220;
    for (const ReportButton& b : REPORT_BUTTONS) {
        AddButton(325, top, 475, top + 20, b.report, 0, b.caption);
        top += 25;
    }
    FocusFirst();
}

// Passing true lets Esc end the wait, unlike in the other two boxes; Esc and a closed window both
// come back as 0.
int CReportChoiceBox::Run() { return BoxAnswer(RunUntilCommand(true)); }

int ChooseTeamReport() {
    CReportChoiceBox box;
    return box.Run();
}

CRosterLevelBox::CRosterLevelBox(const char* caption, bool allowActive, bool allowAaa, bool allowAa, bool allowA)
    : m_caption(caption), m_levelEnabled{allowActive, allowAaa, allowAa, allowA} {
    Draw();
}

void CRosterLevelBox::Draw() {
    ClearButtons();
    DrawDialogBox(250, 270, 310, 570, 360);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(6);
    PutText(260, 280, m_caption);
    PresentScreen();
    int left = 260;
    for (int level = 0; level < 4; ++level) {
        // A level not offered takes no space but keeps its number: with only AAA and A offered,
        // the buttons stand at 260 and 320 and answer 2 and 4. With no level offered there would
        // be no button to press.
        if (!m_levelEnabled[level]) continue;
        AddButton(left, 325, left + 50, 350, level + 1, 0, LEVEL_CAPTIONS[level]);
        left += 60;
    }
    FocusFirst();
}

int CRosterLevelBox::Run() { return BoxAnswer(RunUntilCommand(false)); }

int ChooseRosterLevel(const char* caption, bool allowActive, bool allowAaa, bool allowAa, bool allowA) {
    CRosterLevelBox box(caption, allowActive, allowAaa, allowAa, allowA);
    return box.Run();
}
