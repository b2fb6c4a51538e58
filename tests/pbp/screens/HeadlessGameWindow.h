#pragma once
#include <gtest/gtest.h>

#include "model/League.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

// Opens the headless window with the pictures and fonts of the built program folder, for a suite
// of watched games; the program folder is left as it was, at the games' league.
inline void OpenHeadlessGameWindow() {
    const CString saved = g_programFolder;
    g_programFolder = TEST_PROGRAM_FOLDER;
    ASSERT_EQ(InitApp(), 0);
    AcquireBackDC();
    InitGraphicsObjects();
    LoadGraphics();
    g_programFolder = saved;
}
