/*
 * Drives the box score viewer from a scripted queue of keys and clicks and checks its buttons,
 * scrolling, switching, printing and export. A test that needs a page writes it as numbered lines
 * into the league's box folder, then builds a viewer with the same number. Input has to be queued
 * before viewer.Run, which reads it until Esc or CONTINUE ends the screen; the viewer keeps its
 * page and scroll position between runs.
 */
#include "gamescreens/BoxScoreScreen.h"

#include <fstream>
#include <iterator>
#include <string>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "platform/File.h"
#include "gamescreens/GameScreenFixture.h"
#include "ui/Input.h"
#include "ui/Print.h"
#include "platform/Paths.h"

namespace {

class BoxScoreViewer : public GameScreenTest {
protected:
    // Line i consists of a 1, the prefix, a space and i, so the prefix box and i = 1 give "1box
    // 1".
    static void WriteLines(const char* name, const char* prefix, int count) {
        CStdioFile out;
        ASSERT_TRUE(out.Open(LeagueFilePath(CString("box\\") + name), unsigned(CFile::modeCreate) | CFile::modeWrite));
        for (int i = 1; i <= count; ++i) out.WriteString(CString("1") + prefix + " " + IntToText(i) + "\n");
    }
};

TEST_F(BoxScoreViewer, ShowsTheBoxScoreWithItsButtonsAndNeverTheTitle) {
    WriteLines("box12.txt", "box", 3);
    CBoxScoreScreen viewer(12, 1, "BOX SCORES");
    const std::vector<ButtonRow> expected = {
        {1001, "Pg Up", 725, 100, 795, 120},        {1002, "Up", 725, 122, 795, 142},
        {1003, "Down", 725, 150, 795, 170},         {1004, "Pg Down", 725, 172, 795, 192},
        {1006, "PRINT", 725, 445, 795, 465},        {1005, "HTML Ex.", 725, 470, 795, 490},
        {1, "Show Box Scores", 200, 535, 350, 555}, {2, "Show Game Log", 450, 535, 600, 555},
        {CMD_QUIT, "CONTINUE", 320, 565, 480, 585},
    };
    EXPECT_EQ(ButtonRows(viewer.m_buttons), expected);
    EXPECT_EQ(FocusedButton(viewer.m_buttons), 0);
    EXPECT_TRUE(DrawnAt("Box Scores", 150, 30));
    // The title given to the constructor differs from the drawn heading only in case, so this
    // shows that the argument itself is not drawn.
    EXPECT_EQ(TimesDrawn("BOX SCORES"), 0);
    EXPECT_EQ(viewer.m_page->LineCount(), 3);
    EXPECT_STREQ(viewer.m_page->LineText(0), "1box 1\n");
}

TEST_F(BoxScoreViewer, UpAndDownScrollWhileLeftAndRightMoveTheFocus) {
    WriteLines("box3.txt", "box", 60);
    CBoxScoreScreen viewer(3, 1, "");
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_topLine, 1);
    EXPECT_EQ(viewer.m_focusIndex, 1);
    EXPECT_EQ(g_command, 0);
    EXPECT_FALSE(Headless::RanDry());

    Headless::Reset();
    Headless::QueueKey(VK_NEXT);
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    EXPECT_GT(viewer.m_page->m_topLine, 1);
}

TEST_F(BoxScoreViewer, SwitchingToTheLogAndBackReloadsFromTheFirstLine) {
    WriteLines("box4.txt", "box", 60);
    WriteLines("log4.txt", "log", 5);
    CBoxScoreScreen viewer(4, 1, "");
    Headless::QueueKey(VK_NEXT);
    ClickAt(525, 545);   // "Show Game Log"
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_showBoxScore, 0);
    EXPECT_EQ(viewer.m_page->LineCount(), 5);
    EXPECT_TRUE(LastDrawn("Game Log"));

    ClickAt(275, 545);   // "Show Box Scores"
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_showBoxScore, 1);
    // The box score had been paged down before the switch, so 0 shows that the old position is not
    // carried back.
    EXPECT_EQ(viewer.m_page->m_topLine, 0);
    EXPECT_EQ(viewer.m_page->LineCount(), 60);
}

TEST_F(BoxScoreViewer, EnterActsOnTheFocusAndThePageIsPrintedAndExportedFromItsFirstLine) {
    WriteLines("box5.txt", "box", 60);
    CBoxScoreScreen viewer(5, 1, "");
    Headless::QueueKey(VK_NEXT);
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    const int paged = viewer.m_page->m_topLine;
    // Above 1, so that one step up from here still differs from the top of the page.
    ASSERT_GT(paged, 1);
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_RETURN);   // "Up", focused
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_topLine, paged - 1);
    EXPECT_EQ(viewer.m_focusIndex, 0);   // the redraw focuses "Pg Up" again

    // A command that does not exist keeps the test away from a real printer; the PDF is still
    // written and checked below.
    SetPrinterCommand("/nonexistent/lp");
    ClickAt(760, 455);               // "PRINT"
    Headless::QueueKey(VK_RETURN);   // the box that says where it went
    ClickAt(760, 480);               // "HTML Ex."
    const std::string target = std::string(ResolvePath(LeagueFilePath("box5.htm")));
    Headless::QueueText(target.c_str());
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);   // the box
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    // The command is not part of the viewer, so it is put back for the tests that follow.
    SetPrinterCommand("lp");
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(g_command, 0);
    EXPECT_TRUE(FileExists(LeagueFilePath("print.pdf")));
    std::ifstream html(target);
    const std::string text((std::istreambuf_iterator<char>(html)), std::istreambuf_iterator<char>());
    // The first and the last line are both in the file though the page is scrolled, so the export
    // covers the whole text and not just the visible part.
    EXPECT_NE(text.find("box 1\n"), std::string::npos);
    EXPECT_NE(text.find("box 60\n"), std::string::npos);
    EXPECT_EQ(viewer.m_page->m_topLine, paged - 1);
}

TEST_F(BoxScoreViewer, MissingFileGivesAnEmptyPage) {
    // With 0 as the second argument the viewer opens on the log instead of the box score.
    CBoxScoreScreen viewer(77, 0, "");
    EXPECT_EQ(viewer.m_page->LineCount(), 0);
    EXPECT_TRUE(DrawnAt("Game Log", 150, 30));
    ClickAt(400, 575);   // "CONTINUE"
    viewer.Run();
    EXPECT_FALSE(Headless::RanDry());
}

}  // namespace
