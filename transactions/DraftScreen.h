#pragma once
#include "ui/Screen.h"

// The draft screen. Until it exists, leaving it at once.
class CDraftScreen : public CScreen {
public:
    void Draw() override {}
    void Run() {}
};
