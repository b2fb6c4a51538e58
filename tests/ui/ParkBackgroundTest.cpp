/*
 * Checks that DrawParkBackground finds a park's picture by number and stretches it over the shared
 * g_backgroundSurface, or leaves that surface alone when park or picture is missing. The fixture
 * fills the surface with a known colour before each test and puts the old one back afterwards,
 * since it is global.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/ParkRecord.h"
#include "platform/Bmp.h"
#include "platform/Random.h"
#include "tests/model/TempLeagueFolder.h"
#include "ui/Graphics.h"
#include "ui/ParkBackground.h"

namespace {

// A program folder with a Graphics folder holding one 4 x 3 picture, and the league's parks.
class ParkBackground : public TempLeagueFolder {
protected:
    void SetUp() override {
        TempLeagueFolder::SetUp();
        ASSERT_TRUE(MakeFolder(g_programFolder + "Graphics"));
        CSurface picture(4, 3);
        picture.Fill(MakeRgb(20, 120, 40));
        // One pixel differs, in the top right corner. Stretched to 800 x 600 each picture pixel
        // covers 200 x 200, so a flipped or mirrored picture would show at the corners.
        picture.SetPixel(3, 0, MakeRgb(250, 250, 250));
        ASSERT_TRUE(SaveBmp24(picture, g_programFolder + "Graphics/harbor.bmp"));
        m_saved = g_backgroundSurface;
        g_backgroundSurface = CSurface(800, 600);
        g_backgroundSurface.Fill(MakeRgb(1, 2, 3));
    }
    void TearDown() override {
        g_backgroundSurface = m_saved;
        // An empty source takes the test's fixed number out again, so later tests do not draw with
        // it.
        SetRandomSource({});
        TempLeagueFolder::TearDown();
    }
    static void WritePark(int number, const char* picture) {
        CParkRecord park{};
        std::strncpy(park.m_picture, picture, sizeof park.m_picture);
        park.Write(number);
    }
    CSurface m_saved;
};

}  // namespace

TEST_F(ParkBackground, LoadsTheParksPictureStretchedToTheScreen) {
    WritePark(4, "HARBOR.BMP");   // the picture is found whatever the case of its name
    DrawParkBackground(4);
    ASSERT_EQ(g_backgroundSurface.Width(), 800);
    EXPECT_EQ(g_backgroundSurface.GetPixel(0, 0), MakeRgb(20, 120, 40));
    EXPECT_EQ(g_backgroundSurface.GetPixel(799, 599), MakeRgb(20, 120, 40));
    EXPECT_EQ(g_backgroundSurface.GetPixel(799, 0), MakeRgb(250, 250, 250));
}

TEST_F(ParkBackground, NumberZeroDrawsAParkFromOneToThirty) {
    WritePark(30, "harbor.bmp");
    SetRandomSource([](int) { return 32767; });   // RandomRange(30) gives 30
    DrawParkBackground(0);
    EXPECT_EQ(g_backgroundSurface.GetPixel(0, 0), MakeRgb(20, 120, 40));
}

TEST_F(ParkBackground, MissingParkOrPictureLeavesTheBackground) {
    WritePark(2, "nosuch.bmp");
    WritePark(3, "");
    // Park 2 names a picture that is not there, park 3 names none, and park 9 was never written.
    for (int park : {2, 3, 9}) {
        DrawParkBackground(park);
        EXPECT_EQ(g_backgroundSurface.GetPixel(400, 300), MakeRgb(1, 2, 3)) << park;
    }
}
