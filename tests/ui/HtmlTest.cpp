/*
 * Checks the two routes from the game's styled text to HTML: WritePageHtml saves the page a
 * CTextPage has loaded, and ExportReportHtml converts one file straight into another. Most tests
 * put a small source in the fixture's folder, run an export, read the result back and look for
 * exact pieces of it; others compare it with a golden file or with a second export. In a source
 * line a leading digit is a style mark, and the byte \xA7 opens a link line. Input for the name
 * dialog has to be queued before ExportHtml runs, because that call reads it itself.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "GoldenFile.h"
#include "ShellFolder.h"
#include "tests/ui/ChromiumDom.h"
#include "core/Helpers.h"
#include "model/Html.h"
#include "ui/TextPage.h"

using HtmlExport = ShellFolder;

TEST_F(HtmlExport, PageExportMatchesTheGoldenFile) {
    CTextPage page(30, 20, 55);
    page.LoadFile(GoldenPath("styled_fixture.txt").c_str());
    page.m_topLine = 5;   // the export starts at the first line whatever the page shows
    ASSERT_TRUE(WritePageHtml(page, PathOf("page.html").c_str()));
    ExpectGolden(ReadFileText(PathOf("page.html")), "page_export.html");
}

TEST_F(HtmlExport, ReportConversionMatchesTheGoldenFile) {
    ASSERT_TRUE(ExportReportHtml(GoldenPath("styled_fixture.txt").c_str(), PathOf("report.html").c_str()));
    ExpectGolden(ReadFileText(PathOf("report.html")), "report_export.html");
}

TEST_F(HtmlExport, ReportConversionUsesTheLeagueColours) {
    // The colours go into the league record before the call, since ExportReportHtml is given only
    // two paths and takes the colours from g_league.
    TextToField("#112233", g_league->m_htmlBackgroundColor, sizeof g_league->m_htmlBackgroundColor);
    TextToField("#445566", g_league->m_htmlTextColor, sizeof g_league->m_htmlTextColor);
    TextToField("#778899", g_league->m_htmlLinkColor, sizeof g_league->m_htmlLinkColor);
    // A link line reads \xA7, target, dollar sign, label, \xA7: here the target is t.htm and the
    // label Team. A hex escape swallows every hex digit after it, so the character following \xA7
    // in these literals must not be 0-9 or a-f.
    WriteFileText("news.txt", "\xA7t.htm$Team\xA7\n");
    ASSERT_TRUE(ExportReportHtml(PathOf("news.txt").c_str(), PathOf("news.html").c_str()));
    const std::string html = ReadFileText(PathOf("news.html"));
    EXPECT_NE(html.find("<body bgcolor=\"#112233\">\n"), std::string::npos);
    // The text colour encloses the whole body, the link colour only the label. The link closes
    // before its font, and this byte order is part of what is checked; the Chromium test sees the
    // two closings swapped, because the browser rebuilds the nesting.
    EXPECT_NE(html.find("<font color=\"#445566\">\n<a href=\"t.htm\"><font color=\"#778899\">Team</a></font>\n</font>\n"),
              std::string::npos);
}

TEST_F(HtmlExport, AConversionOverALongerPageLeavesOnlyTheNewPage) {
    ASSERT_TRUE(ExportReportHtml(GoldenPath("styled_fixture.txt").c_str(), PathOf("page.html").c_str()));
    WriteFileText("short.txt", "2  Short\n");
    ASSERT_TRUE(ExportReportHtml(PathOf("short.txt").c_str(), PathOf("page.html").c_str()));
    // The same short source goes once over the long page and once to a new name. If the writer did
    // not cut the old file off, the tail of the long page would remain and the two texts would
    // differ.
    ASSERT_TRUE(ExportReportHtml(PathOf("short.txt").c_str(), PathOf("fresh.html").c_str()));
    EXPECT_EQ(ReadFileText(PathOf("page.html")), ReadFileText(PathOf("fresh.html")));
}

TEST_F(HtmlExport, NameHoldingMarkupIsEscaped) {
    // The second line puts markup into all three parts of a link line: the target runs up to the
    // dollar sign and holds a quote that could end the attribute, the label starts with two
    // blanks, and an image tag follows the closing \xA7. The label's blanks are expected before
    // the link, not inside it.
    WriteFileText("news.txt",
                  "1 <script>alert(1)</script> signs with \"Boston\" & Co\n"
                  "\xA7p7.htm\"><b$  <i>Bad</i> Name\xA7 <img src=x>\n");
    ASSERT_TRUE(ExportReportHtml(PathOf("news.txt").c_str(), PathOf("news.html").c_str()));
    const std::string html = ReadFileText(PathOf("news.html"));
    EXPECT_NE(html.find(" &lt;script&gt;alert(1)&lt;/script&gt; signs with &quot;Boston&quot; &amp; Co\n"),
              std::string::npos);
    EXPECT_NE(html.find("  <a href=\"p7.htm&quot;&gt;&lt;b\"><font color=\"#0000FF\">&lt;i&gt;Bad&lt;/i&gt; "
                        "Name</a></font> &lt;img src=x&gt;\n"),
              std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
}

TEST_F(HtmlExport, LinkLineWithoutTargetMarkStaysText) {
    WriteFileText("odd.txt", "\xA7no target <here>\n 2nd\n");
    ASSERT_TRUE(ExportReportHtml(PathOf("odd.txt").c_str(), PathOf("odd.html").c_str()));
    const std::string html = ReadFileText(PathOf("odd.html"));
    EXPECT_NE(html.find("no target &lt;here&gt;\n 2nd\n</font>"), std::string::npos);
    EXPECT_EQ(html.find("<a href"), std::string::npos);
}

TEST_F(HtmlExport, PageExportWritesLinkLineWithoutTargetMarkAsText) {
    WriteFileText("odd.txt", "\xA7no target <here>\n 2nd\n");
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("odd.txt").c_str());
    ASSERT_TRUE(WritePageHtml(page, PathOf("odd.html").c_str()));
    const std::string html = ReadFileText(PathOf("odd.html"));
    // The search starts at the opening of the preformatted block, so it also proves that the \xA7
    // itself is dropped and that nothing stands before the text.
    EXPECT_NE(html.find("<pre>\nno target &lt;here&gt;\n 2nd\n</pre>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<a href"), std::string::npos);
}

TEST_F(HtmlExport, NothingIsWrittenWithoutSourceOrDestination) {
    WriteFileText("src.txt", " text\n");
    EXPECT_FALSE(ExportReportHtml(PathOf("missing.txt").c_str(), PathOf("a.html").c_str()));
    EXPECT_FALSE(ExportReportHtml(PathOf("src.txt").c_str(), ""));
    // The failed conversion must not leave an empty file behind, so the source has to be opened
    // before the destination is created.
    EXPECT_FALSE(std::filesystem::exists(PathOf("a.html")));
}

TEST_F(HtmlExport, PageExportAsksForTheNameAndReports) {
    WriteFileText("src.txt", "6  HEAD\n");
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("src.txt").c_str());
    const std::string target = PathOf("out.htm");
    // The queue holds the typed name, the Return that accepts it and the Return that closes the
    // box. Too few events would make RanDry true.
    Headless::QueueText(target.c_str());
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);   // "OK" of the box
    page.ExportHtml();
    EXPECT_STREQ(Headless::LastMessageText(), "");   // no platform message: the game's own box
    EXPECT_NE(ReadFileText(target).find("<b>  HEAD</b>\n"), std::string::npos);
    EXPECT_FALSE(Headless::RanDry());

    // An empty name ends the export without a file or a box.
    Headless::Reset();
    // Only one key is queued, so a box waiting for its own Return would run the queue dry.
    Headless::QueueKey(VK_RETURN);
    page.ExportHtml();
    EXPECT_FALSE(Headless::RanDry());   // no box came
}

// The name typed is used as it stands, but no file other than an HTML page is written over:
// a name typed as one of the program's or a league's files keeps that file.
TEST_F(HtmlExport, PageExportWritesOverAnEarlierPageButNoOtherFile) {
    WriteFileText("src.txt", "6  HEAD\n");
    CTextPage page(30, 20, 55);
    page.LoadFile(PathOf("src.txt").c_str());
    const std::string names = PathOf("names.dat");
    // The length 9 is given because the text holds zero bytes: one byte \x10, three zeros and the
    // five letters of Smith. Without it the string would end after the first byte.
    WriteFileText("names.dat", std::string("\x10\0\0\0Smith", 9));
    for (const char* typed : {"names.dat", "NAMES.DAT"}) {
        Headless::Reset();
        Headless::QueueText(PathOf(typed).c_str());
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_RETURN);   // "OK" of the box
        page.ExportHtml();
        EXPECT_FALSE(Headless::RanDry()) << typed;
        EXPECT_EQ(ReadFileText(names), std::string("\x10\0\0\0Smith", 9)) << typed;
    }
    // The refusal is in WritePageHtml itself, not just in the dialog, and it covers the very file
    // the page was loaded from.
    EXPECT_FALSE(WritePageHtml(page, PathOf("src.txt").c_str()));
    EXPECT_EQ(ReadFileText(PathOf("src.txt")), "6  HEAD\n");

    // An earlier export, in either spelling of its opening, is written over.
    WriteFileText("old.htm", "<HTML><body>old</body></HTML>\n");
    ASSERT_TRUE(WritePageHtml(page, PathOf("old.htm").c_str()));
    // The first call meets the opening written by hand above, the second the opening the exporter
    // has just written itself.
    ASSERT_TRUE(WritePageHtml(page, PathOf("old.htm").c_str()));
    EXPECT_NE(ReadFileText(PathOf("old.htm")).find("<b>  HEAD</b>\n"), std::string::npos);
    EXPECT_EQ(ReadFileText(PathOf("old.htm")).find("old"), std::string::npos);
}

TEST_F(HtmlExport, ChromiumShowsTheConvertedLinksAndText) {
    if (!HasChromium()) GTEST_SKIP() << "chromium or timeout is not installed";
    ASSERT_TRUE(ExportReportHtml(GoldenPath("styled_fixture.txt").c_str(), PathOf("report.html").c_str()));
    const std::string dom = ChromiumDom(PathOf("report.html"), m_root);
    ASSERT_NE(dom.find("<pre>"), std::string::npos) << dom;
    // The label's leading blanks stand before the link, the label is the link's text.
    EXPECT_NE(dom.find("   <a href=\"lnews.htm\"><font color=\"#0000FF\">General News</font></a>"), std::string::npos)
        << dom;
    EXPECT_NE(dom.find("<a href=\"p12.htm\"><font color=\"#0000FF\">J. Smith</font></a>"), std::string::npos) << dom;
    EXPECT_NE(dom.find("<b><font size=\"5\">  LEAGUE LEADERS</font></b>"), std::string::npos) << dom;
    // The DOM is the browser's own rendering of the parsed page, so quotes in plain text come back
    // bare although the file holds them escaped, while angle brackets and ampersands stay escaped.
    EXPECT_NE(dom.find(" plain &lt;i&gt;line&lt;/i&gt; &amp; \"quotes\""), std::string::npos) << dom;
    EXPECT_EQ(dom.find("<i>"), std::string::npos) << dom;
}
