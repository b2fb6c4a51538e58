/*
 * Draws a panel of the team's players marked as warming up and opens a player's screen from his
 * button. Each button's command is the player's id plus an offset, which HandleCommand takes off
 * again to find him. The list is read afresh from the team at every Draw, so the panel keeps no
 * copy of its own.
 */
#include "gamescreens/BullpenScreen.h"

#include "gamescreens/GameScreenText.h"
#include "model/Team.h"
#include "playerscreens/PlayerScreen.h"
#include "ui/Graphics.h"
#include "ui/Input.h"

namespace {

// A pitcher's button carries his id plus this.
constexpr int kPlayerCommand = 100;

// A finished warm-up wins over the count: with m_warmedUp set he is "WARM" even at 10 or more;
// without it, 9 gives "COLD" and 10 "TIRED".
const char* WarmupState(const CPlayer& pitcher) {
    if (pitcher.m_warmedUp) return "WARM";
    return pitcher.m_warmupCount >= 10 ? "TIRED" : "COLD";
}

}  // namespace

CBullpenScreen::CBullpenScreen(CTeam* team) : m_team(team) { Draw(); }

void CBullpenScreen::Draw() {
    ClearButtons();
    g_drawColor = 1;
    FillBox(200, 170, 620, 210);
    g_drawColor = 5;
    FillBox(200, 210, 620, 470);
    g_drawColor = 100;
    DrawFrame(200, 170, 620, 470);
    SelectFontIndex(3);
    SetAlign(6);
    SetTextColorIndex(7);
    PutShadowText(410, 180, "BULLPEN");

    // Three columns of nine.
    int x = 210;
    int y = 220;
    for (int i = 0; i < m_team->m_players.GetSize() && x <= 480; ++i) {
        const CPlayer* player = m_team->m_players.GetItem<CPlayer>(i);
        if (!player->m_warmingUp) continue;
        AddButton(x, y, x + 130, y + 20, player->m_playerId + kPlayerCommand, 0, ShortName(*player));
        SelectFontIndex(1);
        SetAlign(0);
        SetTextColorIndex(6);
        PutShadowText(x + 140, y, WarmupState(*player));
        y += 25;
        if (y > 420) {
            y = 220;
            x += 135;
        }
    }
    AddButton(325, 445, 500, 465, CMD_QUIT, 0, "OK");
    FocusFirst();
}

// A pitcher's button opens his screen with the panel's team; the panel is drawn again after it.
void CBullpenScreen::HandleCommand(int command) {
    // Commands up to the offset belong to no player and return with g_command untouched; id 37,
    // for example, arrives as 137.
    if (command <= kPlayerCommand) return;
    if (CPlayer* pitcher = FindPlayer(command - kPlayerCommand)) {
        auto* screen = new CPlayerScreen(pitcher, m_team);
        screen->Run();
        delete screen;
    }
    g_command = 0;
    Draw();
}
