/*
 * Carries out the game's view calls with windowed screens. The set-up, roster and box score calls
 * build a screen on the stack and run it until it returns, while the play-by-play calls draw
 * straight to the panel. Two loops wait for input on their own and give up once g_command is
 * CMD_QUIT.
 */
#include "gamescreens/GameScreenView.h"

#include "game/Game.h"
#include "gamescreens/BoxScoreScreen.h"
#include "gamescreens/GameScreens.h"
#include "pbp/screens/PbpPanel.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/ParkBackground.h"

void CGameScreenView::LoadBackground(const CString& picturePath) {
    LoadBitmapToSurface(g_backgroundSurface, 800, 600, picturePath);
}

void CGameScreenView::ShowParkAfterGame() { DrawParkBackground(0); }

void CGameScreenView::ChooseManagers(CGame& game) {
    CGameOptionsScreen options(&game);
    options.Draw();
    options.Run();
}

void CGameScreenView::ShowPregame() {
    CPregameShowScreen show(&m_game);
    show.Draw();
    show.Run();
}

void CGameScreenView::RunRoster(CTeam* team, int side, int pitcherList) {
    CGameRosterScreen screen(&m_game, team, side, pitcherList);
    screen.Draw();
    screen.Run();
}

void CGameScreenView::ShowBoxScore(int gameNumber) {
    CBoxScoreScreen viewer(gameNumber, 1, "");
    viewer.Run();
}

void CGameScreenView::SetPbpColor(int color) { SetTextColorIndex(color); }

// The leading :: reaches the free function; without it the method would call itself without end.
void CGameScreenView::ClearPbpPanel() { ::ClearPbpPanel(); }

void CGameScreenView::ShowPbpLine(const CString& text) { DrawPbpLine(m_game, text); }

void CGameScreenView::ShowContinuePrompt() { DrawContinuePrompt(); }

void CGameScreenView::WaitForKeyOrClick() {
    PlatformEvent event{};
    for (;;) {
        if (g_command == CMD_QUIT) return;
        // Messages are drained before the mouse is polled. Waiting for the release afterwards
        // keeps one press from also answering the next prompt.
        if (PumpMessage(event)) {
            if (event.type == PlatformEvent::KeyDown) {
                WaitKeyUp();
                return;
            }
            continue;
        }
        if (PollClick()) {
            WaitMouseUp();
            return;
        }
        IdleHook();
    }
}

bool CGameScreenView::AnswerYesByKey() {
    PlatformEvent event{};
    for (;;) {
        if (g_command == CMD_QUIT) return false;
        if (!PumpMessage(event)) {
            IdleHook();
            continue;
        }
        // Key-down messages are passed over, because the letter arrives in the Char message; the
        // first character decides, and anything but y or Y means no.
        if (event.type != PlatformEvent::Char) continue;
        if (event.ch == 'y' || event.ch == 'Y') {
            WaitKeyUp();
            return true;
        }
        return false;
    }
}

void UseGameScreens() {
    SetGameViewMaker([](CGame& game) -> std::unique_ptr<CGameView> { return std::make_unique<CGameScreenView>(game); });
}

// The cast is unchecked, so the game's view must have been made by the maker that UseGameScreens
// registers.
CManagerScreen& ManagerScreenOf(CGame& game) { return static_cast<CGameScreenView&>(game.View()).m_screen; }
