/*
 * Checks the drawing layer pixel by pixel: tests draw into the global back buffer, then read it
 * back with GetPixel or with helpers that return the bounding box and count of matching pixels.
 * The fixture brings the application up without a screen, paints the buffer in one known ground
 * colour and puts the drawing state at fixed values, since draw colour, font, alignment and text
 * colour are globals that calls both read and change. Texts are also followed through an observer,
 * which reports wording, extent and colour without reading pixels. The last part runs the same
 * drawing scripts twice, painted at once and held back, and compares the frames shown. Tests that
 * install an observer or change the headless state put it back at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/League.h"
#include "platform/Bmp.h"
#include "platform/Headless.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Window.h"
#include "TempFolder.h"

namespace {

// FindInk takes any pixel that differs from this colour as ink, so something drawn in exactly this
// colour would go unnoticed.
constexpr uint32_t kGround = MakeRgb(10, 20, 30);  // the back buffer before each test
constexpr uint32_t kBlack = MakeRgb(0, 0, 0);
constexpr uint32_t kWhite = MakeRgb(255, 255, 255);
constexpr uint32_t kRed = MakeRgb(200, 0, 0);
constexpr uint32_t kYellow = MakeRgb(255, 255, 0);

// Where pixels differ from a colour inside a region: the bounding box of the ink.
struct Ink {
    // The starting values are beyond any real coordinate, so the first matching pixel replaces all
    // four through min and max. With no match the box stays inverted, with right at -1, so its
    // edges mean something only when Any() holds.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom inclusive
    int count = 0;
    bool Any() const { return count > 0; }
};

// The bounding box of the pixels of a region that pass a test.
template <typename Test>
Ink FindPixels(int left, int top, int right, int bottom, Test test) {
    // The region searched is half-open while the box returned is inclusive: a fill that covers
    // columns 100 to 109, searched from 90 to 120, gives left 100 and right 109.
    Ink ink;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (test(g_backBuffer.GetPixel(x, y))) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}

// Black counts as ink here, which lets the tests see outlines, shadows and black pixels copied
// from a picture.
Ink FindInk(int left, int top, int right, int bottom) {
    return FindPixels(left, top, right, bottom, [](uint32_t pixel) { return pixel != kGround; });
}

Ink FindColor(int left, int top, int right, int bottom, uint32_t color) {
    return FindPixels(left, top, right, bottom, [color](uint32_t pixel) { return pixel == color; });
}

// Shared start for the tests. The program folder is saved before anything can fail, because
// TearDown runs even when the ASSERT in SetUp stops it and the test body is skipped.
class Graphics : public ::testing::Test {
protected:
    void SetUp() override {
        Headless::Reset();
        m_savedProgramFolder = g_programFolder;
        g_programFolder = TEST_PROGRAM_FOLDER;
        ASSERT_EQ(InitApp(), 0);
        AcquireBackDC();
        InitGraphicsObjects();
        // Filled after the initialisation calls, so nothing they may have left in the buffer can
        // be counted as ink.
        g_backBuffer.Fill(kGround);
        // The drawing state is global and would otherwise carry over from the test before: draw
        // colour 0, left alignment, font 1 and a text colour index beyond the table, which gives
        // white.
        g_drawColor = 0;
        SetAlign(0);
        SelectFontIndex(1);
        SetTextColorIndex(100);
    }
    // Needed because one test points the global folder at a temporary one that it then deletes.
    void TearDown() override { g_programFolder = m_savedProgramFolder; }

    CString m_savedProgramFolder;
};

// A 4 x 4 picture: a black ring round a 2 x 2 centre of red, blue, green and white.
CSurface RingPicture() {
    // Just the centre is set; the ring relies on a new surface starting out black.
    CSurface picture(4, 4);
    picture.SetPixel(1, 1, kRed);
    picture.SetPixel(2, 1, MakeRgb(0, 0, 255));
    picture.SetPixel(1, 2, MakeRgb(0, 255, 0));
    picture.SetPixel(2, 2, kWhite);
    return picture;
}

}  // namespace

TEST_F(Graphics, ColourTableGivesWhiteBeyondItsSixteenEntries) {
    // Index 16 is the first one past the table, 19 is the value that too high draw colours are cut
    // to, 100 is the text colour the fixture selects, and -1 covers the other side.
    const std::pair<int, uint32_t> cases[] = {
        {0, kBlack}, {1, MakeRgb(0, 0, 100)}, {6, kYellow}, {11, MakeRgb(247, 239, 222)},
        {14, MakeRgb(0, 100, 50)}, {15, MakeRgb(245, 245, 230)}, {16, kWhite}, {19, kWhite}, {100, kWhite}, {-1, kWhite},
    };
    for (const auto& [index, color] : cases) EXPECT_EQ(GetPaletteColor(index), color) << index;
}

TEST_F(Graphics, LineLeavesOutItsEndPoint) {
    g_drawColor = 2;
    DrawLine(10, 10, 20, 10);
    for (int x = 10; x < 20; ++x) EXPECT_EQ(g_backBuffer.GetPixel(x, 10), kRed) << x;
    EXPECT_EQ(g_backBuffer.GetPixel(20, 10), kGround);
    // From 45 up to 30 without the end point: rows 45 to 31, 15 pixels.
    DrawLine(40, 45, 40, 30);   // upwards
    EXPECT_EQ(g_backBuffer.GetPixel(40, 45), kRed);
    EXPECT_EQ(g_backBuffer.GetPixel(40, 31), kRed);
    EXPECT_EQ(g_backBuffer.GetPixel(40, 30), kGround);
    DrawLine(50, 50, 55, 55);   // diagonal
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_backBuffer.GetPixel(50 + i, 50 + i), kRed) << i;
    EXPECT_EQ(g_backBuffer.GetPixel(55, 55), kGround);
    DrawLine(70, 70, 70, 70);   // no length, no pixel
    EXPECT_EQ(g_backBuffer.GetPixel(70, 70), kGround);
    // Counting the ink of the whole buffer catches stray pixels that the single checks miss: 10
    // across, 15 upwards, 5 diagonal and none for the line without length.
    EXPECT_EQ(FindInk(0, 0, 800, 600).count, 10 + 15 + 5);
}

TEST_F(Graphics, DrawColourAboveNineteenDrawsWhiteAndStaysNineteen) {
    // The limit is written back into the global, so a draw call changes g_drawColor as a side
    // effect: 25 reads as 19 afterwards. The box below shows the same for 30.
    g_drawColor = 25;
    DrawLine(5, 5, 8, 5);
    EXPECT_EQ(g_backBuffer.GetPixel(5, 5), kWhite);
    EXPECT_EQ(g_drawColor, 19);
    g_drawColor = 30;
    FillBox(10, 10, 14, 14);
    EXPECT_EQ(g_drawColor, 19);
    ResetDrawColor();
    EXPECT_EQ(g_drawColor, 0);
}

TEST_F(Graphics, FrameDrawsAllFourCornersAndNothingInside) {
    g_drawColor = 6;
    // Unlike FillBox, the frame includes its right and bottom coordinates, so it reaches column 20
    // and row 20.
    DrawFrame(10, 10, 20, 20);
    for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {20, 20}, {10, 20}, {15, 10}, {20, 15}, {15, 20}, {10, 15}})
        EXPECT_EQ(g_backBuffer.GetPixel(x, y), kYellow) << x << "," << y;
    const Ink ink = FindInk(0, 0, 100, 100);
    // Each side is 11 pixels long, from 10 to 20: 4 * 11 less the four corners counted twice makes
    // 40.
    EXPECT_EQ(ink.count, 40);
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.right, 20);
    EXPECT_EQ(ink.bottom, 20);
    // The search ends before 20, so it covers just the 9 x 9 pixels within the frame.
    EXPECT_EQ(FindInk(11, 11, 20, 20).count, 0);
}

TEST_F(Graphics, FillBoxCoversTheHalfOpenRectangleWithABlackOutline) {
    g_drawColor = 6;
    // Right and bottom are left out: 10 columns, 100 to 109, and 5 rows, 100 to 104. The outline
    // lies inside these bounds, on the outermost pixels.
    FillBox(100, 100, 110, 105);
    const Ink ink = FindInk(90, 90, 120, 120);
    EXPECT_EQ(ink.left, 100);
    EXPECT_EQ(ink.top, 100);
    EXPECT_EQ(ink.right, 109);
    EXPECT_EQ(ink.bottom, 104);
    for (int x = 100; x < 110; ++x) {
        EXPECT_EQ(g_backBuffer.GetPixel(x, 100), kBlack) << x;
        EXPECT_EQ(g_backBuffer.GetPixel(x, 104), kBlack) << x;
    }
    for (int y = 100; y < 105; ++y) {
        EXPECT_EQ(g_backBuffer.GetPixel(100, y), kBlack) << y;
        EXPECT_EQ(g_backBuffer.GetPixel(109, y), kBlack) << y;
    }
    // Taking the one-pixel outline off a 10 x 5 box leaves 8 x 3 pixels of fill.
    EXPECT_EQ(FindColor(101, 101, 109, 104, kYellow).count, 8 * 3);
}

TEST_F(Graphics, DrawingOutsideTheBufferIsClippedAndInvertedBoxesAreOrdered) {
    g_drawColor = 3;
    // The box is clipped, not moved: its left and top outline stay at -50, outside the buffer, so
    // (0, 0) shows the fill colour. The right outline falls on column 4, the last one inside the
    // box.
    FillBox(-50, -50, 5, 5);
    EXPECT_EQ(g_backBuffer.GetPixel(0, 0), GetPaletteColor(3));
    EXPECT_EQ(g_backBuffer.GetPixel(4, 2), kBlack);
    EXPECT_EQ(g_backBuffer.GetPixel(5, 2), kGround);
    FillBox(800, 20, 790, 10);   // corners given the wrong way round
    // Once ordered, the box runs from 790 to 800 and from 10 to 20, so column 790 is its left
    // outline and column 795 lies in the fill.
    EXPECT_EQ(g_backBuffer.GetPixel(790, 15), kBlack);
    EXPECT_EQ(g_backBuffer.GetPixel(795, 15), GetPaletteColor(3));
    FillBox(300, 300, 300, 310);   // empty
    EXPECT_EQ(g_backBuffer.GetPixel(300, 305), kGround);
    // The ends are 3,000,000,000 apart, more than a 32-bit int can hold, so the line code cannot
    // take the plain int difference. Nor can it walk all the pixels in reasonable time.
    DrawLine(-1000000000, -5, 2000000000, 5);
    DrawLine(-10, 599, 810, 599);
    EXPECT_EQ(g_backBuffer.GetPixel(799, 599), GetPaletteColor(3));
    // From here on no pixel is checked; the calls just have to return. They cover huge extents,
    // text outside the buffer, a null text, a negative width, an empty picture and the back buffer
    // as its own source.
    DrawFrame(700, 500, 900, 700);
    FillBox(-2000000000, -2000000000, 2000000000, 2000000000);
    PutText(-5000, -5000, "Hello");
    PutText(795, 595, "Hello");
    PutText(10, 10, nullptr);
    BlitSurface(RingPicture(), 790, 590, 100, 100, 0);
    BlitSurface(RingPicture(), 10, 10, -5, 5, 0);
    BlitSurface(CSurface(), 0, 0, 800, 600, 1000);
    BlitSurface(g_backBuffer, 1, 1, 800, 600, 1000);
    SUCCEED();
}

TEST_F(Graphics, KeyZeroBlitLetsBlackThroughWithoutFringes) {
    // From 4 x 4 to 12 x 12 each source pixel grows to 3 x 3. A stretch that mixed neighbouring
    // pixels would turn the edge of the centre into dark shades that are not black, which the key
    // would then not let through.
    BlitSurface(RingPicture(), 50, 50, 12, 12, 0);
    // Each source pixel became a 3 x 3 block: the ring let the ground through, the centre
    // blocks are copied exactly, and no other colour appears anywhere.
    for (int y = 40; y < 70; ++y)
        for (int x = 40; x < 70; ++x) {
            // Source columns 1 and 2 land on 50 + 3 to 50 + 8, that is 53 to 58, and the rows
            // likewise. Going back, x = 56 gives (56 - 50) / 3 = 2.
            const bool centre = x >= 53 && x < 59 && y >= 53 && y < 59;
            const uint32_t pixel = g_backBuffer.GetPixel(x, y);
            if (centre)
                EXPECT_EQ(pixel, RingPicture().GetPixel((x - 50) / 3, (y - 50) / 3)) << x << "," << y;
            else
                EXPECT_EQ(pixel, kGround) << x << "," << y;
        }
}

TEST_F(Graphics, KeyThousandBlitCopiesEveryPixel) {
    BlitSurface(RingPicture(), 50, 50, 8, 8, 1000);
    for (int y = 50; y < 58; ++y)
        for (int x = 50; x < 58; ++x)
            EXPECT_EQ(g_backBuffer.GetPixel(x, y), RingPicture().GetPixel((x - 50) / 2, (y - 50) / 2));
    // All 8 x 8 pixels differ from the ground, the copied black ring included.
    EXPECT_EQ(FindInk(0, 0, 800, 600).count, 64);
}

TEST_F(Graphics, BlitClipsAtTheBufferEdgesKeepingThePictureInPlace) {
    CSurface picture(10, 10);
    // The colour encodes the position, so a picture shifted by a single pixel is noticed: (4, 4)
    // is 81, 81, 5. The largest part, 9 * 20 + 1 = 181, still fits a byte.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) picture.SetPixel(x, y, MakeRgb(x * 20 + 1, y * 20 + 1, 5));
    // Five columns and rows fit: buffer pixel 799 is 4 past the left edge at 795, so it must show
    // source pixel 4. Squeezing the picture into the visible part would put pixel 9 there.
    BlitSurface(picture, 795, 595, 10, 10, 1000);
    EXPECT_EQ(g_backBuffer.GetPixel(799, 599), picture.GetPixel(4, 4));
    EXPECT_EQ(g_backBuffer.GetPixel(795, 595), picture.GetPixel(0, 0));
    // The first five columns and rows are cut off, so source pixel 5 appears at 0 and the picture
    // ends before 5.
    BlitSurface(picture, -5, -5, 10, 10, 1000);
    EXPECT_EQ(g_backBuffer.GetPixel(0, 0), picture.GetPixel(5, 5));
    EXPECT_EQ(g_backBuffer.GetPixel(4, 4), picture.GetPixel(9, 9));
    EXPECT_EQ(g_backBuffer.GetPixel(5, 5), kGround);
}

// A picture blitted at its own size lands pixel for pixel, wherever the buffer's edges clip it:
// with key 0 its black pixels let the ground through, with key 1000 every pixel is copied; the
// back buffer blitted onto itself moves as it was before the blit.
TEST_F(Graphics, BlitAtItsOwnSizeCopiesEachPixelToItsPlace) {
    CSurface picture(30, 20);
    // Every third diagonal is black, so both keys have pixels to tell apart. The others have blue
    // 7 and can't be black by accident; the parts reach at most 29 * 8 + 1 = 233 and 19 * 12 + 1 =
    // 229.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) picture.SetPixel(x, y, (x + y) % 3 == 0 ? kBlack : MakeRgb(x * 8 + 1, y * 12 + 1, 7));
    // The places are wholly inside, over the top left corner, over the bottom right corner, and at
    // (-29, 599), where a single pixel remains: source column 29, row 0.
    for (const int key : {0, 1000})
        for (const auto& [left, top] : {std::pair{100, 200}, std::pair{-7, -4}, std::pair{785, 590}, std::pair{-29, 599}}) {
            SCOPED_TRACE(testing::Message() << key << " at " << left << "," << top);
            g_backBuffer.Fill(kGround);
            BlitSurface(picture, left, top, 30, 20, key);
            // The loop goes one pixel beyond the picture on each side, to catch a blit that spills
            // over its bounds.
            for (int y = top - 1; y <= top + 20; ++y)
                for (int x = left - 1; x <= left + 30; ++x) {
                    if (x < 0 || y < 0 || x >= 800 || y >= 600) continue;
                    const bool inside = x >= left && x < left + 30 && y >= top && y < top + 20;
                    const uint32_t source = inside ? picture.GetPixel(x - left, y - top) : kGround;
                    // Black is replaced by the ground under key 0 alone; key 1000 expects it
                    // copied like any other colour.
                    const uint32_t expected = key == 0 && source == kBlack ? kGround : source;
                    ASSERT_EQ(g_backBuffer.GetPixel(x, y), expected) << x << "," << y;
                }
        }
    g_backBuffer.Fill(kGround);
    BlitSurface(picture, 0, 0, 30, 20, 1000);
    // The blit reads and writes the same surface, so the expected pixels have to come from a copy
    // taken beforehand.
    const CSurface before = g_backBuffer;
    // Shifted by 1 and 2, pixel (x, y) must hold what was at (x - 1, y - 2), while column 0 and
    // rows 0 and 1 stay. A plain copy from the top down would read rows it had already
    // overwritten.
    BlitSurface(g_backBuffer, 1, 2, 800, 600, 1000);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 35; ++x)
            ASSERT_EQ(g_backBuffer.GetPixel(x, y), x < 1 || y < 2 ? before.GetPixel(x, y) : before.GetPixel(x - 1, y - 2))
                << x << "," << y;
}

TEST_F(Graphics, BlitResetsTheTextStateToBlackFontOneLeft) {
    // All three values differ from those expected after the blit, so the reset shows. Code that
    // draws text after a blit has to select its colour, font and alignment again.
    SetTextColorIndex(6);
    SelectFontIndex(9);
    SetAlign(6);
    BlitSurface(RingPicture(), 0, 0, 4, 4, 0);
    EXPECT_EQ(GetTextColorIndex(), 0);
    EXPECT_EQ(GetSelectedFont(), 1);
    EXPECT_EQ(GetAlign(), 0);
    // The blit must leave the back buffer's drawing context acquired, ready for the text calls
    // that follow.
    EXPECT_TRUE(BackDCAcquired());
}

TEST_F(Graphics, FontNumbersOutsideOneToNineChangeNothing) {
    // Font 5 is neither the fixture's font nor an end of the range, so a reset to 1 or a cut to 1
    // or 9 would show.
    SelectFontIndex(5);
    SelectFontIndex(0);
    SelectFontIndex(10);
    EXPECT_EQ(GetSelectedFont(), 5);
}

TEST_F(Graphics, TextIsPlacedByTheTopOfItsCellInEachAlignment) {
    SelectFontIndex(2);   // Times, 30-pixel cell
    const int width = TextWidth(2, "HHH");
    // With a width near zero the three alignments would put the text in the same place and the
    // checks below would tell nothing.
    ASSERT_GT(width, 30);
    struct Case {
        int align;
        int expectedLeft;
    };
    // The same x means the left edge for 0, the right edge for 2 and the middle for 6. At a width
    // of 60 the text would start at 400, 340 and 370.
    for (const Case& c : {Case{0, 400}, Case{2, 400 - width}, Case{6, 400 - width / 2}}) {
        g_backBuffer.Fill(kGround);
        SetAlign(c.align);
        PutText(400, 200, "HHH");
        const Ink ink = FindInk(0, 150, 800, 260);
        ASSERT_TRUE(ink.Any()) << c.align;
        // H has straight stems: the ink starts and ends within the glyphs' side bearings.
        EXPECT_GE(ink.left, c.expectedLeft) << c.align;
        EXPECT_LE(ink.left, c.expectedLeft + 3) << c.align;
        EXPECT_LE(ink.right, c.expectedLeft + width) << c.align;
        EXPECT_GE(ink.right, c.expectedLeft + width - 4) << c.align;
        // Capitals stand on the baseline: below the top of the cell, within the cell.
        EXPECT_GE(ink.top, 200 + 2) << c.align;
        // The y given is the top of the 30-pixel cell, so the ink may reach row 229 at most.
        // Taking y for the baseline would put the letters above 200.
        EXPECT_LT(ink.bottom, 200 + 30) << c.align;
    }
}

TEST_F(Graphics, CourierFontsAdvanceExactlyTenPixels) {
    // Narrow and wide letters advance alike: five i take 5 * 10 pixels and ten M take 10 * 10.
    for (int font : {3, 6}) {
        EXPECT_EQ(TextWidth(font, "iiiii"), 50) << font;
        EXPECT_EQ(TextWidth(font, "MMMMMMMMMM"), 100) << font;
        g_backBuffer.Fill(kGround);
        SelectFontIndex(font);
        PutText(100, 100, "IIII");
        // Every character's ink is the first one's, ten pixels further on.
        for (int y = 100; y < 116; ++y)
            for (int x = 100; x < 110; ++x)
                for (int k = 1; k < 4; ++k)
                    EXPECT_EQ(g_backBuffer.GetPixel(x + 10 * k, y), g_backBuffer.GetPixel(x, y)) << font;
        // Without this check the comparison above would also pass if nothing had been drawn.
        EXPECT_TRUE(FindInk(100, 100, 110, 116).Any()) << font;
    }
    EXPECT_EQ(TextWidth(1, "iiiii") < TextWidth(1, "MMMMM"), true);   // Times is proportional
}

TEST_F(Graphics, SectionSignByteIsDrawnAsTheSectionSign) {
    // The space shows that the area is empty before the sign goes in, so the ink found next is the
    // sign's own.
    PutText(100, 100, " ");
    EXPECT_FALSE(FindInk(90, 90, 140, 130).Any());
    PutText(100, 100, "\xA7");
    const Ink section = FindInk(90, 90, 140, 130);
    ASSERT_TRUE(section.Any());
    // An unassigned byte shows the font's empty box instead: another picture.
    PutText(200, 100, "\x81");
    // This area lies exactly 100 pixels right of the first one, so the same offset in both can be
    // compared pixel by pixel below.
    const Ink box = FindInk(190, 90, 240, 130);
    // Different counts already settle it and the loops are skipped; with equal counts the pixels
    // decide.
    bool same = box.count == section.count;
    for (int y = 0; same && y < 30; ++y)
        for (int x = 0; same && x < 40; ++x)
            same = g_backBuffer.GetPixel(95 + x, 95 + y) == g_backBuffer.GetPixel(195 + x, 95 + y);
    EXPECT_FALSE(same);
}

TEST_F(Graphics, ShadowTextKeepsTheColourAndDropsABlackCopyTwoPixelsDownRight) {
    SelectFontIndex(2);
    SetTextColorIndex(6);
    PutShadowText(300, 300, "I");
    // The shadow needs another colour for a moment, so the caller's text colour has to be put
    // back.
    EXPECT_EQ(GetTextColorIndex(), 6);
    const Ink yellow = FindColor(280, 280, 340, 350, kYellow);
    const Ink black = FindColor(280, 280, 340, 350, kBlack);
    ASSERT_TRUE(yellow.Any());
    ASSERT_TRUE(black.Any());
    // Right and bottom are compared because the shadow sticks out there. Its left and top edges
    // may be covered by the yellow letter drawn over it.
    EXPECT_EQ(black.right, yellow.right + 2);
    EXPECT_EQ(black.bottom, yellow.bottom + 2);
}

TEST_F(Graphics, TextColoursBeyondTheTableDrawWhite) {
    // 16 is the first index past the table, the same limit that draw colours have.
    SetTextColorIndex(16);
    SelectFontIndex(2);
    PutText(100, 100, "H");
    EXPECT_TRUE(FindColor(90, 90, 140, 140, kWhite).Any());
}

TEST_F(Graphics, ScreenFrameDrawsBackgroundCornerBarRulesAndTitle) {
    g_backgroundSurface.Fill(MakeRgb(0, 0, 150));
    g_eckeSurface.Fill(MakeRgb(0, 120, 0));
    g_eckeSurface.SetPixel(0, 0, kBlack);   // black in the corner picture lets the background through
    g_ecke2Surface.Fill(MakeRgb(120, 0, 0));
    // Any value but 0 would do: it makes the reset to 0, checked further down, visible.
    g_drawColor = 6;
    DrawScreenFrame("Title");
    EXPECT_EQ(g_backBuffer.GetPixel(400, 300), MakeRgb(0, 0, 150));
    // The background shows here because the corner picture is black at this pixel and is drawn
    // with black as see-through. At (250, 5) the same picture covers the background.
    EXPECT_EQ(g_backBuffer.GetPixel(0, 0), MakeRgb(0, 0, 150));
    EXPECT_EQ(g_backBuffer.GetPixel(250, 5), MakeRgb(0, 120, 0));
    EXPECT_EQ(g_backBuffer.GetPixel(301, 5), MakeRgb(120, 0, 0));
    EXPECT_EQ(g_backBuffer.GetPixel(799, 49), MakeRgb(120, 0, 0));
    // Two black rules meet here: an upright one at x = 300, between corner and bar, and a level
    // one at y = 50 that runs to the right edge under the bar.
    EXPECT_EQ(g_backBuffer.GetPixel(300, 20), kBlack);
    EXPECT_EQ(g_backBuffer.GetPixel(400, 50), kBlack);
    EXPECT_EQ(g_backBuffer.GetPixel(799, 50), kBlack);
    EXPECT_EQ(g_drawColor, 0);
    const Ink title = FindColor(100, 25, 200, 50, kYellow);
    ASSERT_TRUE(title.Any());
    // The search is for yellow alone, so the shadow, two pixels to the right, does not shift the
    // middle.
    EXPECT_NEAR((title.left + title.right) / 2, 150, 3);
    EXPECT_GE(title.top, 30);
    EXPECT_TRUE(FindColor(100, 25, 200, 50, kBlack).Any());   // the shadow
    // The title's colour, font and centred alignment stay selected after the call, so text drawn
    // next must set its own.
    EXPECT_EQ(GetTextColorIndex(), 6);
    EXPECT_EQ(GetSelectedFont(), 9);
    EXPECT_EQ(GetAlign(), 6);
}

TEST_F(Graphics, LoadBitmapScalesIntoTheSurfaceAndKeepsItOnFailure) {
    const std::string folder = MakeTempFolder("graphicstest");
    ASSERT_FALSE(folder.empty());
    const std::string path = std::string(folder) + "/two.bmp";
    CSurface picture(2, 1);
    picture.SetPixel(0, 0, kRed);
    picture.SetPixel(1, 0, kYellow);
    ASSERT_TRUE(SaveBmp24(picture, path.c_str()));
    CSurface surface(4, 2);
    EXPECT_TRUE(LoadBitmapToSurface(surface, 4, 2, path.c_str()));
    // Scaling 2 x 1 to 4 x 2 makes each source pixel a 2 x 2 block: columns 0 and 1 are red, 2 and
    // 3 yellow, in both rows.
    EXPECT_EQ(surface.GetPixel(1, 1), kRed);
    EXPECT_EQ(surface.GetPixel(2, 0), kYellow);
    // Filled anew so that a failed load that cleared or partly wrote the surface would be seen.
    surface.Fill(kWhite);
    EXPECT_FALSE(LoadBitmapToSurface(surface, 4, 2, (std::string(folder) + "/none.bmp").c_str()));
    EXPECT_EQ(surface.GetPixel(1, 1), kWhite);
    std::filesystem::remove_all(folder);
}

TEST_F(Graphics, LoadGraphicsReadsEachPictureAtItsSurfaceSize) {
    const std::string folder = MakeTempFolder("graphicstest");
    ASSERT_FALSE(folder.empty());
    std::filesystem::create_directory(std::string(folder) + "/Graphics");
    // The files are far smaller than their surfaces, so finding the colour in the last pixel of
    // each, (499, 98) and (299, 79), shows that the picture was stretched over the whole surface.
    CSurface red(3, 3), yellow(2, 2);
    red.Fill(kRed);
    yellow.Fill(kYellow);
    ASSERT_TRUE(SaveBmp24(red, (std::string(folder) + "/Graphics/logo.bmp").c_str()));
    ASSERT_TRUE(SaveBmp24(yellow, (std::string(folder) + "/Graphics/HOF.BMP").c_str()));
    // File names are appended to the folder as they are, so it has to end in a slash.
    g_programFolder = CString(folder) + "/";
    g_list1Surface.Fill(kWhite);
    LoadGraphics();
    EXPECT_EQ(g_logoSurface.Width(), 500);
    EXPECT_EQ(g_logoSurface.Height(), 99);
    EXPECT_EQ(g_logoSurface.GetPixel(499, 98), kRed);
    EXPECT_EQ(g_hofSurface.GetPixel(299, 79), kYellow);
    EXPECT_EQ(g_list1Surface.GetPixel(0, 0), kWhite);   // no file: left as it was
    std::filesystem::remove_all(folder);
}

// A name is cut to its box: the longest start of it that fits, never wider than the box.
TEST_F(Graphics, CutTextIsTheLongestStartThatFits) {
    // Font 3 and font 6 advance 10 pixels a letter, so the cuts can be worked out: a width of 100
    // holds all ten letters, 99 holds nine, 55 holds five and 9 holds none. An exact fit counts as
    // fitting.
    const struct {
        int font;
        const char* text;
        int width;
        const char* cut;
    } cases[] = {
        {3, "ABCDEFGHIJ", 100, "ABCDEFGHIJ"}, {3, "ABCDEFGHIJ", 99, "ABCDEFGHI"}, {3, "ABCDEFGHIJ", 55, "ABCDE"},
        {3, "ABCDEFGHIJ", 9, ""},             {3, "", 50, ""},                   {6, "Albuquerque", 40, "Albu"},
    };
    for (const auto& c : cases) EXPECT_STREQ(CutToWidth(c.font, c.text, c.width), c.cut) << c.text << " in " << c.width;
    // In the proportional fonts the cut is not known beforehand, so two rules stand in for it: the
    // cut fits, and one more character would not. The second needs a name wider than the largest
    // width, or there would be no next character to add.
    for (const int font : {1, 2, 5, 7, 8, 9})
        for (const int width : {0, 30, 77, 150}) {
            const CString cut = CutToWidth(font, "A. Wojciechowski-Hernandez", width);
            EXPECT_LE(TextWidth(font, cut), width) << font;
            const CString longer = CString("A. Wojciechowski-Hernandez").Left(cut.GetLength() + 1);
            EXPECT_GT(TextWidth(font, longer), width) << font << ": the next character would not fit";
        }
}

// A caption or legend wider than its room is drawn whole in a narrower cut of its font, down to
// 70 percent of its width; beyond that it is cut. It never takes more than its room, and its
// ink stays there.
TEST_F(Graphics, FittedTextIsNarrowedThenCut) {
    // Static because the observer is a lambda without captures, which can't reach a local variable
    // of the test.
    static std::vector<CDrawnText> drawn;
    SetTextObserver([](const CDrawnText& text) { drawn.push_back(text); });
    // Font 3 makes ten letters 100 pixels wide, so the narrowest whole drawing is 70: rooms of
    // 100, 90 and 71 keep the text whole, while 50 forces a cut.
    const struct {
        int font;
        int align;
        const char* text;
        int room;
        bool whole;
    } cases[] = {
        {3, 0, "ABCDEFGHIJ", 100, true},   {3, 0, "ABCDEFGHIJ", 90, true},  {3, 6, "ABCDEFGHIJ", 71, true},
        {3, 2, "ABCDEFGHIJ", 50, false},   {2, 6, "Standard 2000 Career", 214, true},
        {9, 0, "WHITE : Available", 94, true}, {1, 0, "Show Pitcher List", 40, false},
    };
    for (const auto& c : cases) {
        g_backBuffer.Fill(kGround);
        drawn.clear();
        SelectFontIndex(c.font);
        SetAlign(c.align);
        SetTextColorIndex(6);
        PutFittedText(400, 200, c.text, c.room);
        // One entry per call: the text is reported once, as finally drawn, and not for each width
        // tried.
        ASSERT_EQ(drawn.size(), 1u) << c.text;
        const CDrawnText& text = drawn.front();
        EXPECT_EQ(text.m_text == c.text, c.whole) << c.text << " in " << c.room;
        EXPECT_LE(text.m_right - text.m_left, c.room) << c.text;
        // The measuring function must agree with the drawing, or code that places something beside
        // a fitted text would leave a gap or overlap it.
        EXPECT_EQ(text.m_right - text.m_left, FittedTextWidth(c.font, c.text, c.room)) << c.text;
        const Ink ink = FindInk(0, 150, 800, 260);
        ASSERT_TRUE(ink.Any()) << c.text;
        EXPECT_GE(ink.left, text.m_left - 1) << c.text;
        EXPECT_LE(ink.right, text.m_right) << c.text;
    }
    // The observer is global and would go on recording the texts of later tests.
    SetTextObserver(nullptr);
    SetAlign(0);
}

// A test that reads no pixel may spare their painting: every drawing call then leaves the back
// buffer as it was, and hands the same texts, at the same places, to the text observer.
TEST_F(Graphics, WithoutPaintingEveryCallLeavesThePixelsAndObservesTheSameTexts) {
    static std::vector<CDrawnText> drawn;
    SetTextObserver([](const CDrawnText& text) { drawn.push_back(text); });
    const CSurface ring = RingPicture();
    const struct {
        const char* name;
        // A plain function pointer takes lambdas without captures alone, so the ring is handed in
        // as a parameter.
        void (*draw)(const CSurface& ring);
    } calls[] = {
        {"text", [](const CSurface&) { PutText(100, 100, "Inning over"); }},
        {"shadow text", [](const CSurface&) { PutShadowText(100, 100, "Game over."); }},
        {"cut text", [](const CSurface&) { PutCutText(100, 100, "Strikes out swinging", 60); }},
        {"fitted shadow text", [](const CSurface&) { PutFittedShadowText(100, 100, "New pitcher : Carl Mays", 90); }},
        {"title", [](const CSurface&) { PutTitleText("LEAGUE LEADERS"); }},
        {"line", [](const CSurface&) { DrawLine(10, 10, 300, 200); }},
        {"frame", [](const CSurface&) { DrawFrame(10, 10, 300, 200); }},
        {"box", [](const CSurface&) { FillBox(10, 10, 300, 200); }},
        {"picture", [](const CSurface& picture) { BlitSurface(picture, 10, 10, 40, 40, 1000); }},
        {"screen frame", [](const CSurface&) { DrawScreenFrame("STANDINGS"); }},
    };
    for (const auto& call : calls) {
        std::vector<std::string> painted, spared;
        for (bool paint : {true, false}) {
            Headless::PaintPixels(paint);
            // The fill has to work with painting off too: the second pass must clear what the
            // first one painted, or the check below would find its ink.
            g_backBuffer.Fill(kGround);
            g_drawColor = 4;
            SetTextColorIndex(6);
            drawn.clear();
            call.draw(ring);
            // With painting on, each call must leave ink; this shows that the empty buffer of the
            // second pass is due to the switch and not to a call that draws nothing.
            EXPECT_EQ(FindInk(0, 0, 800, 600).Any(), paint) << call.name;
            for (const CDrawnText& text : drawn)
                (paint ? painted : spared)
                    .push_back(text.m_text.str() + " at " + std::to_string(text.m_left) + "-" + std::to_string(text.m_right) +
                               "," + std::to_string(text.m_y) + " colour " + std::to_string(text.m_color));
        }
        // For the calls that draw no text both lists are empty, and for the others wording,
        // extent, row, colour and order must agree.
        EXPECT_EQ(spared, painted) << call.name;
    }
    // The loop ends with painting switched off, which must not carry over.
    Headless::Reset();
    SetTextObserver(nullptr);
}

namespace {

// One step of a drawing script: drawn inside a CHeldPainting or painted at once.
struct CScriptStep {
    // The held flag takes effect in the holding pass alone; a step marked false is drawn directly
    // in both passes.
    void (*draw)();
    bool held;
};

// Held copies read their pictures when painted: these outlive every script.
const CSurface g_ring = RingPicture();
// Not const, unlike the ring: a script loads another picture into it while a copy of it is still
// waiting to be painted.
CSurface g_changingPicture;
// Filled in the middle of a script and used by a later step. A script must take the picture before
// it restores it, since reading an empty optional is undefined.
std::optional<CPictureUnderBox> g_under;

void DrawPicture() {
    DrawScreenFrame("SIMULATE");
    BlitSurface(g_ring, 25, 141, 350, 20, 1);
    // Has to follow the blit, which sets the text colour back to 0. The shadow text relies on the
    // font and alignment that the blit leaves.
    SetTextColorIndex(100);
    PutShadowText(35, 141, "City7   81   64");
}
// A game's result strip at the foot of the screen.
void DrawResultStrip(const char* winner, const char* loser) {
    // Both strips fill the same box over the full width, so a later one hides the earlier one
    // completely and its painting can be dropped.
    g_drawColor = 1;
    FillBox(0, 550, 800, 600);
    SelectFontIndex(6);
    SetTextColorIndex(3);
    PutShadowText(10, 560, winner);
    SetTextColorIndex(2);
    PutShadowText(10, 580, loser);
}
void DrawStrip() { DrawResultStrip("City3", "City4"); }
void DrawTextOverTheStripEdge() {
    // The text starts at row 545 and the strip at 550, so a later strip hides just its lower part.
    // Dropping the whole text as covered would lose the rows above.
    SelectFontIndex(1);
    SetTextColorIndex(6);
    PutShadowText(400, 545, "Stops at 550");
}
void DrawOtherStrip() { DrawResultStrip("City12", "City1"); }
void DrawNotice() {
    // Presents the screen itself, so a script gains a frame at this step without a separate
    // Present.
    DrawDialogBox(250, 270, 290, 550, 380);
    SetTextColorIndex(100);
    PutShadowText(400, 300, "A City3 Player has been injured !");
    PresentScreen();
}
void Present() { PresentScreen(); }
void DrawLineAcross() {
    g_drawColor = 7;
    // Starts well above the strip and ends at row 560 inside it, so again a strip covers part of
    // it.
    DrawLine(5, 300, 795, 560);
}
// Covers the whole buffer with key 1000, yet nothing held before it may be dropped, because the
// buffer is also its source. The size differs from 800 x 600, so the copy is stretched slightly as
// well.
void CopyBackBufferOntoItself() { BlitSurface(g_backBuffer, -5, -3, 805, 603, 1000); }
// Each ring pixel becomes a block of 200 x 150, so the colours reach from (200, 150) to (599, 449)
// and the black around them lets earlier drawing show, the strip at the foot included.
void BlitKeyedOverAll() { BlitSurface(g_ring, 0, 0, 800, 600, 0); }
// Constructing the object takes the picture under the box, so held drawing must be painted by then
// or the saved pixels would be out of date.
void TakeUnderBox() { g_under.emplace(); }
void RestoreUnderBox() { g_under->Restore(); }
void BlitChangingPicture() { BlitSurface(g_changingPicture, 100, 100, 120, 80, 1000); }
void ChangePicture() {
    // The surface changes at once, not when held drawing is painted. A blit held before this step
    // must still show the picture as it was.
    ASSERT_TRUE(LoadBitmapToSurface(g_changingPicture, 4, 4, g_programFolder + "Graphics/ecke.bmp"));
}

}  // namespace

// Held painting paints what painting at once would, by the time anything sees the back buffer:
// a run's pictures and result strips held and shown now and then, a strip that makes the one
// before it moot but not a text or line reaching out of it, a notice drawn over them, a
// whole-buffer picture that makes what was held before it moot (and a keyed one that does not),
// the back buffer read by a copy onto itself and by a box's picture under it, a picture changed
// after its copy was held. Each frame shown and the buffer at the end are the same to the pixel,
// and the texts are observed as they are drawn.
TEST_F(Graphics, HeldPaintingShowsWhatPaintingAtOnceShows) {
    static std::vector<CString> drawn;
    SetTextObserver([](const CDrawnText& text) { drawn.push_back(text.m_text); });
    // Each step pairs a drawing function with whether it is held in the second pass. Several
    // scripts end without a Present, so drawing is still waiting when their steps are done.
    const struct {
        const char* name;
        std::vector<CScriptStep> steps;
    } scripts[] = {
        {"a run shown now and then",
         {{DrawPicture, true}, {DrawStrip, true}, {DrawOtherStrip, true}, {Present, false}, {DrawStrip, true},
          {DrawPicture, true}, {DrawStrip, true}, {Present, false}}},
        {"drawing partly under a later strip",
         {{DrawStrip, true}, {DrawTextOverTheStripEdge, true}, {DrawLineAcross, true}, {DrawOtherStrip, true},
          {Present, false}, {DrawTextOverTheStripEdge, true}, {BlitKeyedOverAll, true}, {DrawStrip, true}}},
        {"a notice over the run",
         {{DrawPicture, true}, {DrawStrip, true}, {DrawNotice, false}, {DrawOtherStrip, true}, {Present, false}}},
        {"pictures over the whole buffer",
         {{DrawStrip, true}, {BlitKeyedOverAll, true}, {Present, false}, {DrawOtherStrip, true}, {DrawPicture, true},
          {Present, false}, {DrawStrip, true}, {DrawPicture, true}}},
        {"the buffer read",
         {{DrawPicture, true}, {DrawLineAcross, true}, {CopyBackBufferOntoItself, true}, {DrawStrip, true},
          {TakeUnderBox, false}, {DrawNotice, false}, {DrawOtherStrip, true}, {RestoreUnderBox, false}, {Present, false},
          {DrawOtherStrip, true}, {Present, false}}},
        {"painted at once between held drawing",
         {{DrawStrip, true}, {DrawLineAcross, false}, {Present, false}, {DrawOtherStrip, true}, {DrawPicture, false},
          {DrawStrip, true}}},
        {"a picture changed after its copy was held",
         {{BlitChangingPicture, true}, {ChangePicture, false}, {DrawStrip, true}, {Present, false}}},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.name);
        // Indexed by the hold flag: 0 collects the pass painted at once, 1 the held pass.
        std::vector<CSurface> frames[2];
        std::vector<CString> texts[2];
        for (const bool hold : {false, true}) {
            g_backBuffer.Fill(kGround);
            // One script loads another picture into this surface, so each pass has to start from
            // the ring again.
            g_changingPicture = RingPicture();
            drawn.clear();
            for (const CScriptStep& step : script.steps) {
                // A step may present inside itself, so a rise in the count, not the step's name,
                // tells that a frame was shown.
                const int shown = Headless::PresentCount();
                if (hold && step.held) {
                    // The holder lives for one step, but its drawing stays pending after it is
                    // gone. Held steps in a row therefore pile up until something shows or reads
                    // the buffer.
                    const CHeldPainting held;
                    step.draw();
                } else {
                    step.draw();
                }
                if (Headless::PresentCount() != shown) frames[hold].push_back(Headless::LastPresented());
            }
            // Reading the surface directly doesn't bring pending drawing in, so it has to be
            // painted before the final buffer is stored.
            PaintHeldDrawing();
            frames[hold].push_back(g_backBuffer);
            texts[hold] = drawn;
        }
        // Must hold before the loop indexes both lists. The first script gives three frames: two
        // shown and the buffer at the end.
        ASSERT_EQ(frames[true].size(), frames[false].size());
        for (size_t i = 0; i < frames[false].size(); ++i) {
            const CSurface& atOnce = frames[false][i];
            const CSurface& held = frames[true][i];
            ASSERT_TRUE(std::equal(held.Pixels(), held.Pixels() + 800 * 600, atOnce.Pixels())) << "frame " << i;
        }
        EXPECT_EQ(texts[true], texts[false]);
    }
    // The pixels wait for the showing; a held text was observed at once.
    g_backBuffer.Fill(kGround);
    drawn.clear();
    {
        // Leaving this block ends the holding but paints nothing, which the ink check after it
        // confirms.
        const CHeldPainting held;
        DrawStrip();
    }
    EXPECT_FALSE(FindInk(0, 0, 800, 600).Any());
    // The strip has two shadow texts, and each is reported twice, once for the shadow and once for
    // the text itself.
    EXPECT_EQ(drawn.size(), 4u);
    PresentScreen();
    EXPECT_TRUE(FindColor(0, 550, 800, 600, GetPaletteColor(1)).Any());
    SetTextObserver(nullptr);
    // Global, so the saved picture would otherwise live on until the program ends.
    g_under.reset();
}
