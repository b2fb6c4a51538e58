#include <sys/stat.h>

#include <cstring>

#include <string>
#include <vector>

#include "ShellFolder.h"
#include "ui/Print.h"
#include "ui/TextPage.h"

namespace {

// One unit of height for every line begun: a line of text is one unit however long.
class CLineCounter : public CTextMeasurer {
public:
    double WrappedHeight(const char* text, int length) override {
        ++m_calls;
        int lines = 0;
        bool open = false;
        for (int i = 0; i < length; ++i) {
            // A line counts from its first character, and its newline closes it: "a\n" is 1,
            // "a\nb" is 2.
            if (!open) ++lines;
            open = text[i] != '\n';
        }
        return lines;
    }
    int m_calls = 0;
};

// One unit for every character.
class CCharacterCounter : public CTextMeasurer {
public:
    double WrappedHeight(const char*, int length) override { return length; }
};

// Nothing fits, not even one character.
class CNothingFits : public CTextMeasurer {
public:
    double WrappedHeight(const char*, int) override { return 1000.0; }
};

std::string ShortLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += " line " + std::to_string(i) + "\n";
    return text;
}

int CountPages(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

}  // namespace

TEST(Printing, PrintTextTakesEveryLineInOneFont) {
    CTextPage page(30, 20, 55);
    for (const char* text : {"2  TITLE\n", "~anything\n", "\xA7p1.htm$  Name\xA7 rest\n", "\n", " plain\n"})
        page.AddLine(text);
    // The style digit is dropped, the rule line becomes 74 dashes whatever its text, and a link
    // keeps only its label. Each line end turns into a blank before the new newline.
    EXPECT_EQ(std::string(BuildPrintText(page)),
              "  TITLE \n" + std::string(74, '-') + "\n  Name rest \n \n plain \n");
}

TEST(Printing, ShortLinesAreCutIntoPagesByHeight) {
    const std::string text = ShortLines(300);
    CLineCounter measurer;
    // Ten lines measure 10 and fit under 10.5, while the first character of an eleventh makes 11,
    // so each page stops right after a newline.
    const std::vector<int> pages = PaginateText(text.c_str(), measurer, 10.5);
    ASSERT_EQ(pages.size(), 30u);
    int pos = 0;
    for (int n : pages) {
        EXPECT_EQ(text[pos + n - 1], '\n');   // ten whole lines a page
        pos += n;
    }
    EXPECT_EQ(pos, static_cast<int>(text.size()));
}

TEST(Printing, RunGrowsInStepsOf100Then10Then1) {
    const std::string text(1000, 'x');
    CCharacterCounter measurer;
    // The run reaches 200 by hundreds and 250 by tens, then 251 is too high. With 999.5 it goes
    // 900, 990, 999 and leaves one character for a second page.
    EXPECT_EQ(PaginateText(text.c_str(), measurer, 250.5), (std::vector<int>{250, 250, 250, 250}));
    EXPECT_EQ(PaginateText(text.c_str(), measurer, 1000.5), (std::vector<int>{1000}));
    EXPECT_EQ(PaginateText(text.c_str(), measurer, 999.5), (std::vector<int>{999, 1}));
}

TEST(Printing, PaginationEndsWhenNothingFits) {
    CNothingFits measurer;
    // A page takes at least one character even when that is too high, so the loop always advances:
    // four characters give four pages.
    EXPECT_EQ(PaginateText("abc\n", measurer, 10.0), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(PaginateText("", measurer, 10.0).empty());
}

TEST(Printing, WrapBreaksAtBlanksAndCutsLongWords) {
    struct Case {
        const char* text;
        int columns;
        std::vector<std::string> lines;
    };
    // Blanks at a break are dropped, but those that open the text stay. A tab fills up to the next
    // multiple of 8, so "b" lands in column 8. A final newline adds no empty line.
    const Case cases[] = {
        {"abc def ghi", 7, {"abc def", "ghi"}},
        {"abc defg hi", 7, {"abc", "defg hi"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"a\tb", 20, {"a       b"}},
        {"x\n\ny\n", 5, {"x", "", "y"}},
        {"  ab  cd", 4, {"  ab", "cd"}},
        {"", 5, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (const CString& line : WrapText(c.text, static_cast<int>(std::strlen(c.text)), c.columns))
            lines.push_back(line.str());
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

using PrintPage = ShellFolder;

TEST_F(PrintPage, PrintoutIsSavedAndHandedToThePrinterCommand) {
    WriteFileText("report.txt", ShortLines(300));
    const std::string script = PathOf("fake-lp");
    // The script stands in for the printer and writes each argument it gets on a line of its own.
    WriteFileText("fake-lp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + PathOf("args.txt") + "\"\n");
    chmod(script.c_str(), 0755);
    SetPrinterCommand(script.c_str());

    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("report.txt").c_str());
    page.m_topLine = 200;   // a scrolled page prints from its first line
    Headless::QueueKey(VK_RETURN);   // "OK" of the box that says where it went
    page.Print();
    // Set back before the assertions, since a failing ASSERT leaves the test at once and later
    // tests would inherit the script.
    SetPrinterCommand("lp");
    EXPECT_FALSE(Headless::RanDry());

    const std::string pdfPath = PathOf("TEST.LG/print.pdf");
    const std::string pdf = ReadFileText(pdfPath);
    ASSERT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_EQ(CountPages(pdf), 4);   // 300 lines of about 84 a page
    EXPECT_EQ(ReadFileText(PathOf("args.txt")), "-t\nQUAV Report\n" + pdfPath + "\n");
}

TEST_F(PrintPage, WithoutPrinterCommandThePdfStays) {
    WriteFileText("report.txt", " one line\n");
    // No such program exists, so the command cannot run; the PDF must still be there and a box
    // still waits for Enter.
    SetPrinterCommand("/nonexistent/lp");
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("report.txt").c_str());
    Headless::QueueKey(VK_RETURN);
    page.Print();
    SetPrinterCommand("lp");
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(CountPages(ReadFileText(PathOf("TEST.LG/print.pdf"))), 1);
}

TEST_F(PrintPage, EmptyPagePrintsNothing) {
    CTextPage page(30, 20, 55);
    page.Print();
    // Nothing presented means no box came up, which is why no key is queued here.
    EXPECT_EQ(Headless::PresentCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(PathOf("TEST.LG/print.pdf")));
}
