#pragma once
#include "ui/Screen.h"

// The hall of fame screen. Until it exists, leaving it at once.
class CHallOfFameScreen : public CScreen {
public:
    void Draw() override {}
    void Run() {}
};
