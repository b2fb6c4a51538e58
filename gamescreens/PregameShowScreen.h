#pragma once
#include "ui/Screen.h"

class CGame;
class CPlayer;
class CTeam;

// PREGAME SHOW: both lineups and starting pitchers before the first pitch, each on the tag of
// his form (normal, hot or cold) with his season line or his line over his recent games.
// It only shows; "PLAY BALL !" or Esc leaves.
class CPregameShowScreen : public CScreen {
public:
    explicit CPregameShowScreen(CGame* game) : m_game(game) {}
    void Draw() override;
    // Until "PLAY BALL !" or Esc; g_command is 0 again when it returns.
    void Run();

    CGame* m_game;
    CTeam* m_team = nullptr;   // the half being drawn

private:
    void DrawHalf(int x);
    void DrawHitter(int slot, int x, int y);
    void DrawStarter(int x, int y);
};
