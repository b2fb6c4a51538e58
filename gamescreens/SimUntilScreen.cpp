/*
 * Draws a small box of inning buttons and turns the one pressed into a target inning. Each
 * button's command is its inning number, so "End" needs a code above 9.
 */
#include "gamescreens/SimUntilScreen.h"

#include "core/Helpers.h"
#include "ui/Graphics.h"
#include "ui/Input.h"

namespace {

constexpr int kEndCommand = 10;
constexpr int kLastInning = 9;

}  // namespace

void CSimUntilScreen::Draw() {
    g_drawColor = 1;
    FillBox(250, 270, 570, 310);
    g_drawColor = 5;
    FillBox(250, 310, 570, 360);
    DrawFrame(250, 270, 570, 360);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(260, 280, "Sim until :");

    ClearButtons();
    int x = 260;
    // In the 7th inning this gives the 8th at x 260 and the 9th at 292, and leaves x at 324 for
    // "End".
    for (int inning = m_inning + 1; inning <= kLastInning; ++inning, x += 32)
        AddButton(x, 325, x + 30, 345, inning, 0, IntToText(inning) + OrdinalSuffix(inning));
    AddButton(x, 325, x + 35, 345, kEndCommand, 0, "End");
    FocusFirst();
}

int CSimUntilScreen::Run() {
    const int command = RunUntilCommand(false);
    return command == kEndCommand || command == CMD_QUIT ? 0 : command;
}
