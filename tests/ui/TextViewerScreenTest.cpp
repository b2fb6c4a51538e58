/*
 * Runs the text viewer on files in the temporary folder and checks its top line, its focus and the
 * exported copy. Keys and clicks are queued first, then Run works through them until Esc or "OK"
 * ends it with g_command at 0. The viewer keeps its position and focus between runs.
 */
#include <string>

#include "ShellFolder.h"
#include "ui/TextViewerScreen.h"

namespace {

std::string NumberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += " line " + std::to_string(i) + "\n";
    return text;
}

}  // namespace

using TextViewer = ShellFolder;

TEST_F(TextViewer, NineButtonsInFocusOrder) {
    // The file is never written, so the viewer opens on an empty page.
    CTextViewerScreen viewer(PathOf("missing.txt").c_str(), "NOTHING HERE");
    ASSERT_EQ(viewer.m_buttons.GetSize(), 9);
    const int commands[] = {1006, 1001, 1002, 1003, 1004, 1007, 1008, 1005, CMD_QUIT};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(viewer.m_buttons.GetItem<CScreenButton>(i)->m_command, commands[i]);
    EXPECT_EQ(viewer.m_buttons.GetItem<CScreenButton>(0)->m_focused, 1);
    EXPECT_EQ(viewer.m_page->LineCount(), 0);
    // Every move works on the empty page and changes nothing; "OK" leaves.
    for (int y : {88, 110, 132, 160, 182, 204}) QueueChoice(760, y);
    QueueChoice(400, 550);
    viewer.Run();
    EXPECT_EQ(g_command, 0);
    EXPECT_EQ(viewer.m_page->m_topLine, 0);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(TextViewer, KeysScrollThePageAndArrowsLeftRightMoveTheFocus) {
    WriteFileText("report.txt", NumberedLines(100));
    CTextViewerScreen viewer(PathOf("report.txt").c_str(), "REPORT");
    struct Step {
        int vk;
        int topLine;
        int focus;
    };
    // Each step starts where the one before ended. With 100 lines the last top line is 71, and a
    // page moves 29: End gives 71, Page Up 42. Left from button 0 wraps to 8.
    const Step steps[] = {
        {VK_NEXT, 29, 0}, {VK_DOWN, 30, 0}, {VK_UP, 29, 0},   {VK_END, 71, 0},   {VK_PRIOR, 42, 0},
        {VK_HOME, 0, 0},  {VK_LEFT, 0, 8},  {VK_RIGHT, 0, 0}, {VK_RIGHT, 0, 1},
    };
    for (const Step& s : steps) {
        Headless::QueueKey(s.vk);
        // Esc ends the run after a single key, so its effect can be checked alone.
        Headless::QueueKey(VK_ESCAPE);
        viewer.Run();
        EXPECT_EQ(g_command, 0);
        EXPECT_EQ(viewer.m_page->m_topLine, s.topLine) << s.vk;
        EXPECT_EQ(viewer.m_focusIndex, s.focus) << s.vk;
    }
}

TEST_F(TextViewer, ButtonsMoveThePageAndHtmlExportKeepsThePosition) {
    WriteFileText("report.txt", NumberedLines(100));
    CTextViewerScreen viewer(PathOf("report.txt").c_str(), "REPORT");
    QueueChoice(760, 182);   // Pg Down
    QueueChoice(760, 160);   // Down
    QueueChoice(760, 480);   // HTML Ex.
    const std::string target = PathOf("copy.htm");
    // A full path puts the copy in the temporary folder, which is removed after the test.
    Headless::QueueText(target.c_str());
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);   // the box
    Headless::QueueKey(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_topLine, 30);
    EXPECT_NE(ReadFileText(target).find(" line 0\n line 1\n"), std::string::npos);
    EXPECT_FALSE(Headless::RanDry());
}
