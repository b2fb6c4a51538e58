/*
 * These tests drive the application's window start-up, its presenting of the back buffer and its
 * release of surfaces, with the Headless platform standing in for a real screen. The surfaces and
 * the text state are globals shared by all the tests, so the fixture resets the platform around
 * each one. Tests that need surfaces call InitApp first and stop at once if it fails.
 */
#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override { Headless::Reset(); }
    void TearDown() override {
        Headless::Reset();
        InitApp();   // leave the surfaces to the next test as start-up makes them
    }
};

}  // namespace

TEST_F(Window, NoWindowShowsTheMessageAndGivesMinusOne) {
    Headless::FailOpenWindow(true);
    EXPECT_EQ(InitApp(), -1);
    EXPECT_EQ(Headless::MessageCount(), 1);
    EXPECT_STREQ(Headless::LastMessageCaption(), "InitApp");
    EXPECT_STREQ(Headless::LastMessageText(), "Error  Init Windows");
}

TEST_F(Window, StartUpMakesTheBackBufferAndEveryPictureSurface) {
    ASSERT_EQ(InitApp(), 0);
    EXPECT_EQ(Headless::MessageCount(), 0);
    EXPECT_TRUE(Headless::WindowOpen());
    EXPECT_EQ(g_backBuffer.Width(), 800);
    EXPECT_EQ(g_backBuffer.Height(), 600);
    EXPECT_EQ(g_backgroundSurface.Width(), 800);
    EXPECT_EQ(g_eckeSurface.Width(), 265);
    EXPECT_EQ(g_eckeSurface.Height(), 37);
    EXPECT_EQ(g_logoSurface.Height(), 99);
    EXPECT_EQ(g_hofSurface.Width(), 300);
}

TEST_F(Window, PresentShowsTheWholeBufferAndResetsTheTextStateToWhite) {
    ASSERT_EQ(InitApp(), 0);
    g_backBuffer.Fill(MakeRgb(1, 2, 3));
    // Pixel (799, 599) is the last one of the 800 by 600 buffer, so a copy that stops one row or
    // column short fails the check below.
    g_backBuffer.SetPixel(799, 599, MakeRgb(4, 5, 6));
    // The values 6, 7 and 2 differ from the expected 100, 1 and 0, so the checks fail unless
    // presenting really resets them.
    SetTextColorIndex(6);
    SelectFontIndex(7);
    SetAlign(2);
    PresentScreen();
    EXPECT_EQ(Headless::PresentCount(), 1);
    EXPECT_EQ(Headless::LastPresented().Width(), 800);
    EXPECT_EQ(Headless::LastPresented().GetPixel(0, 0), MakeRgb(1, 2, 3));
    EXPECT_EQ(Headless::LastPresented().GetPixel(799, 599), MakeRgb(4, 5, 6));
    EXPECT_EQ(GetTextColorIndex(), 100);
    EXPECT_EQ(GetSelectedFont(), 1);
    EXPECT_EQ(GetAlign(), 0);
    EXPECT_TRUE(BackDCAcquired());
    // The colour is already 100 here, so it has to be changed again before FlipScreen can be seen
    // to reset it.
    SetTextColorIndex(3);
    FlipScreen();
    EXPECT_EQ(Headless::PresentCount(), 2);
    EXPECT_EQ(GetTextColorIndex(), 100);
}

TEST_F(Window, ReleasedSurfacesMakeDrawingHarmless) {
    ASSERT_EQ(InitApp(), 0);
    ReleaseDirectDraw();
    EXPECT_TRUE(g_backBuffer.IsEmpty());
    EXPECT_TRUE(g_hofSurface.IsEmpty());
    // The drawing calls below have no checks of their own: the test passes if they return and the
    // buffer is still empty afterwards.
    g_drawColor = 4;
    DrawLine(0, 0, 100, 100);
    FillBox(0, 0, 800, 600);
    PutText(10, 10, "Text");
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    DrawScreenFrame("Title");
    PresentScreen();
    EXPECT_TRUE(g_backBuffer.IsEmpty());
}
