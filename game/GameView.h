#pragma once
#include <memory>

#include "platform/String.h"

class CGame;
class CTeam;

// What a game shows and asks while the user watches it: the manager screen and the calls made
// on it, the set-up's screens, the in-game roster screen, the play-by-play panel, the waits for
// a key and the box score at the end. The engine turns to it only in a watched game. The game
// screens put in their own (gamescreens/GameScreenView); without them nothing is shown, no wait
// waits and every question gets a quick simulation's answer: the computer manages both clubs.
class CGameView {
public:
    virtual ~CGameView() = default;

    // The manager screen, drawn for the game's m_screenMode.
    virtual void DrawScreen() {}
    virtual void DrawLineScore() {}
    // Until a call is made: the call's code; 0 leaves the call to the computer.
    virtual int RunScreen() { return 0; }
    // The picture the game is drawn over: a park's, or the field's once the user jumps in.
    virtual void LoadBackground(const CString& /*picturePath*/) {}
    // After the game, a park's picture for the screen the game was started from.
    virtual void ShowParkAfterGame() {}

    // Who manages which club, chosen before the first pitch: here the computer manages both.
    virtual void ChooseManagers(CGame& game);
    virtual void ShowPregame() {}
    // The in-game roster screen of a side (pitcherList 1 opens on its pitchers), until the user
    // leaves it with a playable lineup.
    virtual void RunRoster(CTeam* /*team*/, int /*side*/, int /*pitcherList*/) {}
    // The box score just written for the game numbered so (0 for an exhibition's).
    virtual void ShowBoxScore(int /*gameNumber*/) {}

    // The play-by-play panel: the colour of its next line, the panel emptied, the game's newest
    // line in the panel's row m_panelLine at the game's pace, the continue prompt.
    virtual void SetPbpColor(int /*color*/) {}
    virtual void ClearPbpPanel() {}
    virtual void ShowPbpLine(const CString& /*text*/) {}
    virtual void ShowContinuePrompt() {}
    // One key press or click.
    virtual void WaitForKeyOrClick() {}
    // A yes/no question of the panel answered by a key: Y is yes, any other key no. The
    // computer sends the runner.
    virtual bool AnswerYesByKey() { return true; }
};

using CGameViewMaker = std::unique_ptr<CGameView> (*)(CGame& game);

// The view of a new game: the installed maker's, else the quiet one above.
std::unique_ptr<CGameView> MakeGameView(CGame& game);
// Puts a maker in (nullptr takes it out again).
void SetGameViewMaker(CGameViewMaker maker);
