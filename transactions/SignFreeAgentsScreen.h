#pragma once
#include "ui/Screen.h"

// The free-agent signing screen. Until it exists, leaving it at once.
class CSignFreeAgentsScreen : public CScreen {
public:
    void Draw() override {}
    void Run() {}
};
