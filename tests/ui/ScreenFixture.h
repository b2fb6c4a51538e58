#pragma once
#include <gtest/gtest.h>

#include "model/League.h"
#include "platform/Headless.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

// Opens the headless window for each suite with the built program folder's pictures and fonts,
// and starts every test with an empty script.
class HeadlessScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_programFolder = TEST_PROGRAM_FOLDER;
        ASSERT_EQ(InitApp(), 0);
        AcquireBackDC();
        InitGraphicsObjects();
        LoadGraphics();
    }
    void SetUp() override {
        Headless::Reset();
        g_command = 0;
        g_mouseDown = 0;
    }
};
