/*
 * Runs the position chooser on scripted input and checks the number it returns: 1 for the first
 * button, 10 for the last, 0 for a closed window. Events are queued before the loop starts,
 * because it reads them from the script.
 */
#include <gtest/gtest.h>

#include "ui/PositionChooser.h"
#include "tests/ui/ScreenFixture.h"

namespace {

using PositionChooser = HeadlessScreen;

TEST_F(PositionChooser, FocusWrapsBothWaysAndEnterPressesTheFocusedButton) {
    CChoosePositionScreen screen;
    screen.Draw();
    Headless::QueueKey(VK_LEFT);   // from "P" to "Random"
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(screen.Run(), 10);

    Headless::Reset();
    // Drawing again puts the focus back on the first button; from the tenth, Left and Right would
    // cancel out and give 10.
    screen.Draw();
    Headless::QueueKey(VK_LEFT);
    Headless::QueueKey(VK_RIGHT);   // from "Random" back to "P"
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(screen.Run(), 1);
}

TEST_F(PositionChooser, EscIsIgnoredAndTheSharedEdgeSelectsTheFirstButton) {
    CChoosePositionScreen screen;
    screen.Draw();
    Headless::QueueKey(VK_ESCAPE);
    Headless::QueueClick(381, 365);
    Headless::QueueMouseMove(0, 0);   // a pass takes one event after its click
    EXPECT_EQ(screen.Run(), 4);
    ASSERT_EQ(screen.m_buttons.GetSize(), 10);
    EXPECT_EQ(screen.m_buttons.GetItem<CScreenButton>(9)->m_caption, "Random");
}

TEST_F(PositionChooser, ClosedWindowGivesZero) {
    Headless::QueueClose();
    EXPECT_EQ(ChoosePosition(), 0);
}

}  // namespace
