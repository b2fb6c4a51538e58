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
// The information box that names the file which kept the active league from loading.
void ShowLeagueNotLoaded();
