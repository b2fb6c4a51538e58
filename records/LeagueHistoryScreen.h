#pragma once
#include "ui/Screen.h"

// The league history screen. Until it exists, leaving it at once.
class CLeagueHistoryScreen : public CScreen {
public:
    void Draw() override {}
    void Run() {}
};
