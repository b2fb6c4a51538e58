// The play-by-play panel drawn into the headless back buffer: rows, scrolling, the colour of a
// question, the continue prompt, the pace of the lines and the replay of a plate appearance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pbp/screens/PbpFixture.h"
#include "pbp/screens/PbpPanel.h"
#include "platform/Headless.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

using Block = std::vector<uint32_t>;

// Fixture for tests that judge the panel by its pixels. They copy bands of the back buffer and
// compare them with each other, so no expected picture is stored and a font change needs no new
// data.
class PbpPanel : public WatchedPbpFixture {
protected:
    void SetUp() override {
        WatchedPbpFixture::SetUp();
        G().m_pbpSpeed = 0;
        // The window is opened once per suite, so clearing here gives each test an empty panel
        // whatever was drawn before it.
        G().ClearPbpPanel();
    }

    // The band of panel row r that only its own line reaches: below the shadow and descenders of
    // the row above, above the top of the row below; inside the panel's black outline.
    static Block RowBlock(int row) {
        Block block;
        // Rows are 15 pixels apart and a band is 12 high: row 1 covers y 398 to 409, row 2 starts
        // at 413. Row 11 ends at 559, above the area from 570 where the continue prompt is looked
        // for, so a prompt doesn't disturb a row comparison.
        const int top = 380 + 15 * row + 3;
        for (int y = top; y < top + 12; ++y)
            for (int x = 256; x < 614; ++x) block.push_back(g_backBuffer.Pixels()[y * g_backBuffer.Width() + x]);
        return block;
    }
    // Counts pixels of exactly this colour; right and bottom are exclusive.
    static int CountColor(int left, int top, int right, int bottom, uint32_t color) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += g_backBuffer.Pixels()[y * g_backBuffer.Width() + x] == color;
        return n;
    }
    // Palette colour 14 is the panel's background here, and a single pixel of another colour makes
    // the row count as filled.
    static bool RowIsEmpty(int row) {
        const Block block = RowBlock(row);
        for (uint32_t pixel : block)
            if (pixel != GetPaletteColor(14)) return false;
        return true;
    }
    // The number and the k trailing x's make each line look different, so equal bands mean the
    // same line.
    static std::string LineText(int k) { return "Line " + std::to_string(k) + std::string(size_t(k), 'x'); }
};

TEST_F(PbpPanel, TenLinesFillRowsOneToTenThenThePanelShowsTheLastEleven) {
    // Index 0 stays unused so that the index equals the line number.
    std::vector<Block> firstDrawn(13);
    for (int k = 1; k <= 10; ++k) {
        G().ShowPbpLine(LineText(k).c_str());
        // Copied right after drawing; the later comparison then shows that the following lines
        // left this row alone.
        firstDrawn[k] = RowBlock(k);
        EXPECT_FALSE(RowIsEmpty(k));
    }
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(RowBlock(k), firstDrawn[k]) << "row " << k;
    EXPECT_TRUE(RowIsEmpty(11));

    G().ShowPbpLine(LineText(11).c_str());
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(RowBlock(k), firstDrawn[k]) << "row " << k << " redrawn";
    EXPECT_FALSE(RowIsEmpty(11));
    const Block eleventh = RowBlock(11);

    G().ShowPbpLine(LineText(12).c_str());
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(RowBlock(row), firstDrawn[row + 1]) << "row " << row << " scrolled";
    EXPECT_EQ(RowBlock(10), eleventh);
    EXPECT_NE(RowBlock(11), eleventh);
    // Scrolling drops nothing from the list, and the row counter isn't capped at 11: it starts at
    // 1 and reaches 13 after twelve lines.
    EXPECT_EQ(G().m_pbpLines.GetSize(), 12);
    EXPECT_EQ(G().m_panelLine, 13);
}

TEST_F(PbpPanel, AQuestionIsDrawnInItsColourAndTurnsWhiteOnceScrolled) {
    const uint32_t questionColor = GetPaletteColor(7);
    const auto questionPixels = [&] { return CountColor(255, 390, 615, 590, questionColor); };
    SetTextColorIndex(7);
    G().ShowPbpLine("Send Al Bat home ? (Y/N)");
    EXPECT_GT(questionPixels(), 0);
    for (int k = 2; k <= 10; ++k) G().ShowPbpLine(LineText(k).c_str());
    EXPECT_GT(questionPixels(), 0) << "rows as they come are not redrawn";
    // The eleventh line is the one that causes a redraw, so the index is set again just before it;
    // afterwards it reads 100.
    SetTextColorIndex(7);
    G().ShowPbpLine("Tag up at 3rd base ? (Y/N)");
    EXPECT_GT(questionPixels(), 0) << "the newest line keeps its colour in the redraw";
    EXPECT_EQ(GetTextColorIndex(), 100);
    // The twelfth line redraws both questions as older lines, which leaves no pixel in the
    // question colour.
    G().ShowPbpLine(LineText(12).c_str());
    EXPECT_EQ(questionPixels(), 0);
}

TEST_F(PbpPanel, TheContinuePromptIsDrawnInYellowAndNeitherKeptNorPaced) {
    const int before = int(Headless::Delays().size());
    G().ShowCommentary(99);
    EXPECT_GT(CountColor(260, 570, 615, 590, GetPaletteColor(6)), 0);
    EXPECT_EQ(CountColor(255, 390, 615, 565, GetPaletteColor(6)), 0);
    EXPECT_EQ(G().m_pbpLines.GetSize(), 0);
    EXPECT_EQ(int(Headless::Delays().size()), before);
    // Code 99 splits into type 0 and the last two digits 9 and 9.
    EXPECT_EQ(G().m_eventType, 0);
    EXPECT_EQ(G().m_eventDigit3, 9);
    EXPECT_EQ(G().m_eventDigit4, 9);
}

TEST_F(PbpPanel, EachLineWaitsAsLongAsTheSpeedAsks) {
    const std::pair<int, int> kSpeeds[] = {{-1, 200}, {0, 600}, {1, 1000}};
    for (const auto& [speed, ms] : kSpeeds) {
        // Forgets the delays of the previous round, so the list must hold exactly one.
        Headless::Reset();
        G().m_pbpSpeed = speed;
        G().ShowPbpLine("a line");
        EXPECT_EQ(Headless::Delays(), std::vector<int>{ms});
    }
}

TEST_F(PbpPanel, ARowAheadOfTheStoredLinesRedrawsOnlyWhatTheListHolds) {
    G().ShowPbpLine(LineText(1).c_str());
    G().ShowPbpLine(LineText(2).c_str());
    G().m_pbpLines.DeleteAll();  // emptied as a new plate appearance starts, the row left at 3
    // Far past the last row, with an empty list: the redraw must not count back from 30 into lines
    // that don't exist. The one new line lands in row 1, and the old row 2 is gone.
    G().m_panelLine = 30;
    G().ShowPbpLine(LineText(3).c_str());
    EXPECT_FALSE(RowIsEmpty(1));
    EXPECT_TRUE(RowIsEmpty(2));
    EXPECT_EQ(G().m_pbpLines.GetSize(), 1);
}

TEST_F(PbpPanel, AReportedEventClearsThePanelAtTheFirstEventOfAPlateAppearance) {
    G().ShowPbpLine(LineText(1).c_str());
    // Zero marks that the plate appearance has had no event yet; the first report clears rows and
    // list and sets it to 1.
    G().m_panelActive = 0;
    G().ReportEvent(20000);  // a type without commentary
    EXPECT_TRUE(RowIsEmpty(1));
    EXPECT_EQ(G().m_pbpLines.GetSize(), 0);
    EXPECT_EQ(G().m_panelActive, 1);

    G().m_quickSim = 1;
    G().m_panelActive = 0;
    G().ReportEvent(20000);
    EXPECT_EQ(G().m_panelActive, 0) << "a quick game leaves the flag alone";
}

class PbpReplay : public PbpPanel, public ::testing::WithParamInterface<int> {};

TEST_P(PbpReplay, ShowsTheStoredLinesAgainThenWaitsAtThePrompt) {
    const int count = GetParam();
    G().m_pbpSpeed = 1;
    for (int k = 1; k <= count; ++k) G().ShowPbpLine(LineText(k).c_str());
    std::vector<Block> shown;
    for (int row = 1; row <= 11; ++row) shown.push_back(RowBlock(row));

    // Drops the delays of the first showing, so that only those of the replay are compared.
    Headless::Reset();
    // Queued beforehand because ReplayPbp waits for a key before it returns.
    Headless::QueueKey(VK_RETURN);
    ReplayPbp(G());
    EXPECT_EQ(Headless::Delays(), std::vector<int>(size_t(count), 1000));
    for (int row = 1; row <= 11; ++row) EXPECT_EQ(RowBlock(row), shown[size_t(row - 1)]) << "row " << row;
    EXPECT_GT(CountColor(260, 570, 615, 590, GetPaletteColor(6)), 0);
    EXPECT_EQ(Headless::PendingEvents(), 0) << "the key ends the wait";
    EXPECT_EQ(G().m_pbpLines.GetSize(), count);
    // The list is kept but the row counter goes back to 1.
    EXPECT_EQ(G().m_panelLine, 1);

    // The next plate appearance starts on a cleared panel at row 1.
    G().m_panelActive = 0;
    G().ReportEvent(20000);
    G().ShowPbpLine(LineText(1).c_str());
    EXPECT_FALSE(RowIsEmpty(1));
    EXPECT_TRUE(RowIsEmpty(2));
}

// Three lines fit the panel without scrolling; 14 exceed its 11 rows.
INSTANTIATE_TEST_SUITE_P(StoredLines, PbpReplay, ::testing::Values(3, 14),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Lines"; });

}  // namespace
