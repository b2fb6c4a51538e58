#pragma once
#include "ui/Screen.h"

// The league leaders screen. Until it exists, leaving it at once.
class CLeagueLeadersScreen : public CScreen {
public:
    void Draw() override {}
    void Run() {}
};
