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

// "Choose a Report:" with the eleven news and report buttons of the team screen.
class CReportChoiceBox : public CScreen {
public:
    // Draws the box at once.
    CReportChoiceBox();
    void Draw() override;
    // The report id of the button (1..11), 0 after Esc or a closed window.
    int Run();
};

// The report chosen for the team screen's news and reports (1..11), 0 after Esc or a closed
// window (g_command is then CMD_QUIT).
int ChooseTeamReport();

// The caption ("Promote him to :") over a button for each level offered: "Active", "AAA", "AA",
// "A", closing up from the left. Like the position box it ignores Esc.
class CRosterLevelBox : public CScreen {
public:
    // Draws the box at once.
    CRosterLevelBox(const char* caption, bool allowActive, bool allowAaa, bool allowAa, bool allowA);
    void Draw() override;
    // 1 Active, 2 AAA, 3 AA, 4 A; 0 when the window was closed.
    int Run();

    CString m_caption;
    unsigned char m_levelEnabled[4];
};

// The level chosen, 1 Active .. 4 A; 0 when the window was closed (g_command is then CMD_QUIT).
// The caller offers at least one level.
int ChooseRosterLevel(const char* caption, bool allowActive, bool allowAaa, bool allowAa, bool allowA);
