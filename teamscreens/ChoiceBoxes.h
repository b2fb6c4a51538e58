#pragma once
#include "ui/Screen.h"

// The small interface pieces the team screens share: the hint in the title bar while a screen
// waits for the user to pick something, and the choice boxes drawn over the current screen.
// A box does not restore what it covered: the caller redraws its own screen afterwards.

// A white bar over the right part of the title bar with the text in black.
void ShowHint(const char* text);

// "Position for <name> :" with a button per position (P and DH only when offered). Esc does
// nothing here; only a button or a closed window ends it.
class CPlayerPositionBox : public CScreen {
public:
    // Draws the box at once.
    CPlayerPositionBox(const char* playerName, bool allowPitcher, bool allowDh);
    void Draw() override;
    // The position code of the button (1 P .. 10 DH), 0 when the window was closed.
    int Run();

    CString m_playerName;
    unsigned char m_allowPitcher;
    unsigned char m_allowDh;
};

// The position chosen for the player, 1 P .. 10 DH; 0 when the window was closed (g_command is
// then CMD_QUIT).
int ChoosePlayerPosition(const char* playerName, bool allowPitcher, bool allowDh);
