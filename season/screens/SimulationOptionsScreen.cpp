/*
 * Shows a box of yes/no rows built from one table and flips the league byte behind a row when its
 * button's command arrives. Draw registers a button for each row under the row's command number;
 * HandleCommand finds the row again by that number, changes g_league directly and draws the box
 * anew, so the YES or NO on screen matches the byte.
 */
#include "season/screens/SimulationOptionsScreen.h"

#include "model/League.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

struct COptionRow {
    int command;
    const char* caption;
    SimOption option;
    int top;
};

// Command numbers must stay distinct, because HandleCommand acts on the first match. The order of
// the rows does not matter for the layout, since each row carries its own top.
constexpr COptionRow kOptionRows[] = {
    {11, "Generate Game Logs :", SIMOPT_GAME_LOGS, 170},
    {1, "Delay between Games :", SIMOPT_DELAY_BETWEEN_GAMES, 200},
    {2, "Notice Injuries on Human-Controlled Teams :", SIMOPT_NOTICE_INJURIES, 230},
    {3, "Notice Trade Offers for Human-Controlled Teams :", SIMOPT_NOTICE_TRADE_OFFERS, 260},
    {4, "Pitcher has pitched 8 hitless innings :", SIMOPT_JUMP_NO_HITTER, 310},
    {5, "Pitcher has struck out 18 batters :", SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS, 340},
    {6, "Batter has already 3 homers :", SIMOPT_JUMP_THREE_HOMERS, 370},
    {7, "Batter has already 5 hits :", SIMOPT_JUMP_FIVE_HITS, 400},
    {8, "Batter has already 9 RBI :", SIMOPT_JUMP_NINE_RBI, 430},
    {9, "Batter has the chance for his 3000th hit :", SIMOPT_JUMP_3000TH_HIT, 460},
    {10, "Batter has the chance for his 500th homerun :", SIMOPT_JUMP_500TH_HOMER, 490},
};

}  // namespace

void CSimulationOptionsScreen::Draw() {
    DrawDialogBox(200, 120, 160, 600, 545);
    ResetDrawColor();
    SelectFontIndex(3);
    SetTextColorIndex(6);
    SetAlign(6);
    PutText(400, 130, "Simulation Options");
    SelectFontIndex(5);
    SetTextColorIndex(100);
    PutText(400, 285, "Jump into Games if ...");

    // Draw runs again after every flip, so the old buttons go first or they would pile up.
    ClearButtons();
    for (const COptionRow& row : kOptionRows) {
        AddButton(210, row.top, 550, row.top + 20, row.command, 0, row.caption);
        SelectFontIndex(5);
        SetTextColorIndex(100);
        SetAlign(0);
        PutText(555, row.top + 2, g_league->m_simOptions[row.option] ? "YES" : "NO");
    }
    AddButton(310, 520, 450, 540, CMD_QUIT, 0, " OK ");
    FlipScreen();
    FocusFirst();
}

void CSimulationOptionsScreen::HandleCommand(int command) {
    for (const COptionRow& row : kOptionRows) {
        if (row.command != command) continue;
        uint8_t& option = g_league->m_simOptions[row.option];
        // Whatever is not 0 counts as on, as in Draw's YES test: a stored 2 becomes 0, not 1.
        option = option == 0 ? 1 : 0;
        g_command = 0;
        Draw();
        return;
    }
}
