/*
 * Shows a row of position buttons, waits for a choice and returns it as a number, or 0 when the
 * player quits instead.
 */
#include "season/PositionChooser.h"

#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

struct CPositionButton {
    const char* caption;
    int left;
    int right;
};

// The order sets the result: commands count up from 1, so P gives 1, C gives 2, RF 9 and Random
// 10.
constexpr CPositionButton kPositionButtons[] = {
    {"P", 261, 290},  {"C", 291, 320},  {"1B", 321, 350}, {"2B", 351, 381}, {"3B", 381, 410},
    {"SS", 411, 440}, {"LF", 441, 470}, {"CF", 471, 500}, {"RF", 501, 530}, {"Random", 531, 590},
};

}  // namespace

void CChoosePositionScreen::Draw() {
    DrawDialogBox(250, 270, 310, 600, 390);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(260, 280, "Choose Position :");
    ClearButtons();
    int command = 1;
    for (const CPositionButton& button : kPositionButtons) AddButton(button.left, 355, button.right, 375, command++, 0, button.caption);
    FocusFirst();
    FlipScreen();
}

int CChoosePositionScreen::Run() {
    const int command = RunUntilCommand(false);
    // 0 can stand for quitting because the button commands start at 1.
    return command == CMD_QUIT ? 0 : command;
}

int ChoosePosition() {
    auto* screen = new CChoosePositionScreen;
    screen->Draw();
    const int position = screen->Run();
    delete screen;
    return position;
}
