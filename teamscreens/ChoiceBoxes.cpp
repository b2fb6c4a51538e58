/*
 * Draws the title bar hint and runs the box that asks for a player's position. Each position
 * button uses its position code as its command, so the command that ends the wait is already the
 * answer. ChoosePlayerPosition builds the box, which draws itself, and then runs it.
 */
#include "teamscreens/ChoiceBoxes.h"

#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

struct PositionButton {
    const char* caption;
    int left, right;
    int position;
};

// At fixed places whether or not "P" and "DH" are offered.
constexpr PositionButton POSITION_BUTTONS[] = {
    {"P", 261, 290, 1},   {"C", 291, 320, 2},   {"1B", 321, 350, 3}, {"2B", 351, 381, 4},  {"3B", 381, 410, 5},
    {"SS", 411, 440, 6},  {"LF", 441, 470, 7},  {"CF", 471, 500, 8}, {"RF", 501, 530, 9},  {"DH", 531, 560, 10},
};

constexpr int kPitcher = 1;
constexpr int kDesignatedHitter = 10;

}  // namespace

void ShowHint(const char* text) {
    SetAlign(0);
    SetTextColorIndex(0);
    SelectFontIndex(2);
    g_drawColor = 100;
    FillBox(301, 0, 800, 50);
    PutText(310, 25, text);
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
    // Buttons that are not offered are skipped without closing the gap, so every other position
    // stays where the user expects it.
    for (const PositionButton& b : POSITION_BUTTONS) {
        if (b.position == kPitcher && !m_allowPitcher) continue;
        if (b.position == kDesignatedHitter && !m_allowDh) continue;
        AddButton(b.left, 325, b.right, 345, b.position, 0, b.caption);
    }
    FocusFirst();
}

int CPlayerPositionBox::Run() {
    const int command = RunUntilCommand(false);
    // 0 is no position code, so callers can tell a closed window from a choice.
    return command == CMD_QUIT ? 0 : command;
}

int ChoosePlayerPosition(const char* playerName, bool allowPitcher, bool allowDh) {
    CPlayerPositionBox box(playerName, allowPitcher, allowDh);
    return box.Run();
}
