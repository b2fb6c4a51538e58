#pragma once
#include "ui/Screen.h"

// The "Sim until :" box over the manager screen: one button for every inning from the next to
// the 9th, then "End". Esc does nothing here.
class CSimUntilScreen : public CScreen {
public:
    explicit CSimUntilScreen(int inning) : m_inning(inning) {}
    void Draw() override;
    // The inning chosen (2..9), or 0 for "End" or a closed window.
    int Run();

    int m_inning;   // the game's current inning
};
