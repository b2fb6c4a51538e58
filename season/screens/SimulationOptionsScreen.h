#pragma once
#include "ui/Screen.h"

// The box of the eleven simulation switches, drawn over the schedule screen. Each button flips
// its league byte; " OK " or Esc closes the box. The switches are saved with league.dat.
class CSimulationOptionsScreen : public CScreen {
public:
    CSimulationOptionsScreen() { Draw(); }
    void Draw() override;
    void HandleCommand(int command) override;
};
