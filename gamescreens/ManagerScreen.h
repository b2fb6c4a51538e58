#pragma once
#include "ui/Screen.h"

class CGame;
class CPlayer;

// The manager screen of a watched game. It belongs to the game, which keeps it for the whole
// game: the field with a tag for every fielder, the batter and each runner, the line score,
// the batting side's lineup, the batter's statistics and ratings, the six standing buttons and
// the buttons of the call being asked (the game's m_screenMode). Every drawing rebuilds the
// buttons and the focus.
class CManagerScreen : public CScreen {
public:
    explicit CManagerScreen(CGame* game) : m_game(game) {}

    void Draw() override;
    void DrawLineScore();
    // The buttons first; a click that hits none opens the player screen of the player under it.
    void Click() override;
    // Until a call is made: the call's code, 17 after "Simulate", 11 after a confirmed "Quit",
    // 0 after "Back to Pitch", CMD_QUIT for Esc or a closed window; the side functions
    // (rosters, box score, replay, player screens) keep the screen going.
    int Run();

    // The player whose tag or lineup row holds the mouse, or null; leaves the game's
    // m_currentTeam at the batting team when a lineup row was hit, else at the fielding team.
    CPlayer* PlayerAtMouse();
    void ShowPlayerScreen(CPlayer* player);

    CGame* m_game;

private:
    void AddCallButtons();
    void DrawDefenceLabel();
    void DrawLineupPanel();
    void DrawBatterPanel();
    void DrawBatterTag();
    void DrawFielderTags();
    void DrawPitcherTag();
    void DrawRunnerTags();
    void OpenRoster(int side, int pitcherList);
    void ShowBoxScoreSoFar();
    void ChooseSimulationTarget();
    bool ConfirmQuit();
};
