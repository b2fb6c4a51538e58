/*
 * Shows a modal box with ten buttons and returns the command number of the one pressed, which is
 * the position itself.
 */
#include "ui/PositionChooser.h"

#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The last number of each entry is its command and, through Run, the result.
constexpr CButtonSpec kPositionButtons[] = {
    {"P", 261, 355, 290, 375, 1},       {"C", 291, 355, 320, 375, 2},       {"1B", 321, 355, 350, 375, 3},
    {"2B", 351, 355, 381, 375, 4},      {"3B", 381, 355, 410, 375, 5},      {"SS", 411, 355, 440, 375, 6},
    {"LF", 441, 355, 470, 375, 7},      {"CF", 471, 355, 500, 375, 8},      {"RF", 501, 355, 530, 375, 9},
    {"Random", 531, 355, 590, 375, 10},
};

}  // namespace

void CChoosePositionScreen::Draw() {
    DrawDialogBox(250, 270, 310, 600, 390);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(260, 280, "Choose Position :");
    ClearButtons();
    AddButtons(kPositionButtons);
    FocusFirst();
    FlipScreen();
}

int CChoosePositionScreen::Run() {
    const int command = RunUntilCommand(false);
    // A closed window becomes 0, so the caller must test for that before using the position.
    return command == CMD_QUIT ? 0 : command;
}

int ChoosePosition() {
    auto* screen = new CChoosePositionScreen;
    screen->Draw();
    const int position = screen->Run();
    delete screen;
    return position;
}
