#pragma once
#include "ui/Screen.h"

class CGame;

// GAME OPTIONS, shown once before a watched game: which calls of each side are the user's, the
// park, the designated hitter, the warm-up rule and the pace of the play-by-play. Every change
// goes straight into the game; "CONTINUE" or Esc leaves with all of them kept.
class CGameOptionsScreen : public CScreen {
public:
    explicit CGameOptionsScreen(CGame* game) : m_game(game) {}
    void Draw() override;
    void HandleCommand(int command) override;
    // Until "CONTINUE" or Esc; g_command is 0 again when it returns.
    void Run();

    CGame* m_game;

private:
    void DrawSideBlock(int side, int top);
    // Whether the side's four call buttons may change its flags: in an internet league only the
    // user's own clubs may, so that he never makes the other club's calls in a game whose
    // result is exported.
    bool MaySwitchSide(int side) const;
};
