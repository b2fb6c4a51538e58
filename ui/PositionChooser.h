#pragma once
#include "ui/Screen.h"

// The popup of "Create Player" that asks for the new player's position.
class CChoosePositionScreen : public CScreen {
public:
    void Draw() override;
    // 1 P, 2 C .. 9 RF, 10 Random; 0 when the window was closed. Esc is ignored.
    int Run();
};

int ChoosePosition();
