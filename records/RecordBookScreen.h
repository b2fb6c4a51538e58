#pragma once
#include "ui/Screen.h"

// The record book screen. Until it exists, leaving it at once.
class CRecordBookScreen : public CScreen {
public:
    void Draw() override {}
    void Run() {}
};
