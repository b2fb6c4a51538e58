#pragma once
#include "ui/Screen.h"

// The first screen: continue, load, create, set up a league, play an exhibition game, quit.
class CMainMenuScreen : public CScreen {
public:
    CMainMenuScreen() = default;
    void Draw() override;
    void HandleCommand(int command) override;
};

void RunMainMenu();
