#pragma once
#include "game/GameView.h"
#include "gamescreens/ManagerScreen.h"

// A watched game in the window: the manager screen, which the game keeps for its whole life,
// the set-up's screens, the roster screen, the play-by-play panel and the box score viewer.
class CGameScreenView : public CGameView {
public:
    explicit CGameScreenView(CGame& game) : m_game(game), m_screen(&game) {}

    void DrawScreen() override { m_screen.Draw(); }
    void DrawLineScore() override { m_screen.DrawLineScore(); }
    int RunScreen() override { return m_screen.Run(); }
    void LoadBackground(const CString& picturePath) override;
    void ShowParkAfterGame() override;
    void ChooseManagers(CGame& game) override;
    void ShowPregame() override;
    void RunRoster(CTeam* team, int side, int pitcherList) override;
    void ShowBoxScore(int gameNumber) override;
    void SetPbpColor(int color) override;
    void ClearPbpPanel() override;
    void ShowPbpLine(const CString& text) override;
    void ShowContinuePrompt() override;
    void WaitForKeyOrClick() override;
    bool AnswerYesByKey() override;

    CGame& m_game;
    CManagerScreen m_screen;   // its buttons and focus
};

// Every game from now on is shown in the window.
void UseGameScreens();
// The manager screen of a game shown in the window.
CManagerScreen& ManagerScreenOf(CGame& game);
