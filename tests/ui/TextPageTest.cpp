#include <malloc.h>
#include <unistd.h>

#include <string>

#include "ShellFolder.h"
#include "core/StyledText.h"
#include "ui/Graphics.h"
#include "ui/TextPage.h"
#include "ui/Window.h"

namespace {

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += " line " + std::to_string(i) + "\n";
    return text;
}

// True when a pixel of the rectangle is not the page's cream.
bool AnyInk(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (g_backBuffer.GetPixel(x, y) != GetPaletteColor(15)) return true;
    return false;
}

}  // namespace

using TextPage = ShellFolder;

TEST(StyledText, ShowLineFollowsTheStyleCharacter) {
    struct Case {
        const char* piece;
        bool rule;
        int font;
        const char* text;
    };
    const Case cases[] = {
        {"7Seven\n", false, 7, "Seven "},
        {"0Zero\n", false, 0, "0Zero "},
        {"~ignored text\n", true, 0, ""},
        {"\xA7lnews.htm$   General News\xA7 and more\n", false, 0, "   General News and more "},
        {"\xA7no label mark\n", false, 0, ""},
        {"3~\n", false, 3, "~ "},
        {"\n", false, 0, " "},
        {"", false, 0, " "},
        {"5Heading", false, 5, "Headin "},   // the last character is taken for the line end
    };
    for (const Case& c : cases) {
        const CShownLine line = ShowLine(c.piece);
        EXPECT_EQ(line.m_rule, c.rule) << c.piece;
        EXPECT_EQ(line.m_font, c.font) << c.piece;
        EXPECT_STREQ(line.m_text, c.text) << c.piece;
    }
}

TEST(StyledText, EscapesMarkupCharacters) {
    EXPECT_STREQ(EscapeHtml("Bob <b>\"Slugger\"</b> & Co \xE9"),
                 "Bob &lt;b&gt;&quot;Slugger&quot;&lt;/b&gt; &amp; Co \xE9");
}

TEST_F(TextPage, LongLineIsReadInPiecesOf99Characters) {
    std::string longLine;
    for (int i = 0; i < 150; ++i) longLine += static_cast<char>('A' + i % 26);
    WriteFileText("long.txt", longLine + "\n3next\r\n");
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("long.txt").c_str());
    ASSERT_EQ(page.LineCount(), 3);
    EXPECT_EQ(std::string(page.LineText(0)), longLine.substr(0, 99));
    EXPECT_EQ(std::string(page.LineText(1)), longLine.substr(99) + "\n");
    EXPECT_STREQ(page.LineText(2), "3next\n");   // "\r\n" is one line end
    // On screen the first piece shows 98 characters and a blank in place of the 99th.
    EXPECT_EQ(std::string(ShowLine(page.LineText(0)).m_text), longLine.substr(0, 98) + " ");
}

TEST_F(TextPage, MissingFileGivesAnEmptyPageThatStillDraws) {
    CTextPage page(30, 20, 55);
    WriteFileText("two.txt", " a\n b\n");
    page.LoadFile(PathOf("two.txt").c_str());
    ASSERT_EQ(page.LineCount(), 2);
    page.LoadFile(PathOf("missing.txt").c_str());
    EXPECT_EQ(page.LineCount(), 0);
    page.PageDown();
    page.ScrollToBottom();
    EXPECT_EQ(page.m_topLine, 0);
    // The cream box is drawn with nothing in it.
    EXPECT_EQ(g_backBuffer.GetPixel(300, 200), GetPaletteColor(15));
}

TEST_F(TextPage, ScrollingKeepsTheLastLineInTheLastRow) {
    struct Step {
        void (CTextPage::*move)();
        int from;
        int expected;
    };
    WriteFileText("hundred.txt", Lines(100));
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("hundred.txt").c_str());
    ASSERT_EQ(page.LineCount(), 100);
    const Step steps[] = {
        {&CTextPage::PageDown, 0, 29},       {&CTextPage::PageDown, 58, 71},   {&CTextPage::PageDown, 71, 71},
        {&CTextPage::ScrollToBottom, 3, 71}, {&CTextPage::PageUp, 71, 42},     {&CTextPage::PageUp, 20, 0},
        {&CTextPage::LineDown, 70, 71},      {&CTextPage::LineDown, 71, 71},   {&CTextPage::LineUp, 0, 0},
        {&CTextPage::LineUp, 42, 41},        {&CTextPage::ScrollToTop, 50, 0},
    };
    for (const Step& s : steps) {
        page.m_topLine = s.from;
        (page.*s.move)();
        EXPECT_EQ(page.m_topLine, s.expected) << "from " << s.from;
    }
}

TEST_F(TextPage, ShortFileNeverScrolls) {
    WriteFileText("three.txt", Lines(3));
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("three.txt").c_str());
    for (auto move : {&CTextPage::LineDown, &CTextPage::PageDown, &CTextPage::ScrollToBottom}) {
        (page.*move)();
        EXPECT_EQ(page.m_topLine, 0);
    }
}

TEST_F(TextPage, DrawsRowsBelowTheTopMarginAndRulesInRed) {
    WriteFileText("styles.txt", "~rule text\n\n1Hello\n");
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("styles.txt").c_str());
    page.Draw();
    const uint32_t red = GetPaletteColor(2);
    // Row 1 (y 70): the double rule from x 30 to 709 at y 76 and 77, and no text.
    EXPECT_EQ(g_backBuffer.GetPixel(30, 76), red);
    EXPECT_EQ(g_backBuffer.GetPixel(708, 77), red);
    EXPECT_FALSE(AnyInk(30, 70, 700, 76));
    // Row 0 is a margin; row 2 is the empty line; row 3 holds "Hello" in font 1.
    EXPECT_FALSE(AnyInk(21, 56, 719, 70));
    EXPECT_FALSE(AnyInk(21, 85, 719, 100));
    EXPECT_TRUE(AnyInk(30, 100, 80, 115));
}

// A file of nothing but empty lines once took 130 bytes of memory a line (1.3 GB for 10 MB):
// a page now takes at most a few times its file's size, whatever the file.
TEST_F(TextPage, MemoryStaysWithinAFewTimesTheFileSize) {
    const size_t fileSize = 2u << 20;
    for (const std::string& line : {std::string("\n"), std::string("\r\n"), std::string("a\n"), std::string(99, 'x')}) {
        std::string text;
        while (text.size() + line.size() <= fileSize) text += line;
        WriteFileText("big.txt", text);
        const size_t before = mallinfo2().uordblks;
        CTextPage page(30, 20, 55);
        page.LoadFile(PathOf("big.txt").c_str());
        const size_t used = mallinfo2().uordblks - before;
        EXPECT_GT(page.LineCount(), 0);
        EXPECT_LE(used, 4 * text.size() + 4096) << line.size() << " " << used;
        EXPECT_STREQ(page.LineText(page.LineCount() - 1), line == "\r\n" ? "\n" : line.c_str());
    }
}

TEST_F(TextPage, AFileBeyondTheCapIsRefusedWithAMessage) {
    WriteFileText("huge.txt", "");
    ASSERT_EQ(::truncate(PathOf("huge.txt").c_str(), static_cast<off_t>(MAX_TEXT_PAGE_BYTES) + 1), 0);
    Headless::QueueKey(VK_RETURN);   // "OK" of the box
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("huge.txt").c_str());
    EXPECT_EQ(page.LineCount(), 0);
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(Headless::PendingEvents(), 0);
}
