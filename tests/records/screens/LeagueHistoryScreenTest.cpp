/*
 * Plays queued keys and mouse clicks into the league history screen and checks its buttons, the
 * text it loads and its scroll position. The lists are filled with numbered lines, so a list's
 * first line tells which file was loaded. Input has to be queued before Run, which works through
 * it until a quit command ends it. A screen keeps its page and focus between runs, so one object
 * can be driven step by step.
 */
#include <string>

#include "records/screens/LeagueHistoryScreen.h"
#include "tests/records/screens/RecordsScreenFixture.h"
#include "ui/TextPage.h"

namespace {

// Numbers start at 0, so a count of 100 ends at 99. The word brings its own trailing space:
// "history " gives "history 0".
std::string NumberedLines(const char* word, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += word + std::to_string(i) + "\n";
    return text;
}

class LeagueHistoryScreenTest : public RecordsScreenTest {
protected:
    // The history file must exist before a test constructs its screen, because the constructor
    // already loads and draws it.
    void SetUp() override {
        RecordsScreenTest::SetUp();
        WriteLeagueText("news\\lhistory.txt", NumberedLines("history ", 100));
    }
    static std::string FirstLine(const CLeagueHistoryScreen& screen) {
        if (!screen.m_textPage->LineCount()) return std::string();
        std::string line = screen.m_textPage->LineText(0);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return line;
    }
};

TEST_F(LeagueHistoryScreenTest, OpensOnTheLeagueHistoryWithItsSixteenButtons) {
    CLeagueHistoryScreen screen;
    const std::vector<ButtonRow> expected = {
        {1, "History", 3, 570, 100, 597},           {2, "No-Hitters", 100, 570, 200, 597},
        {3, "3 HR+ / Game", 200, 570, 300, 597},     {4, "6 H+ / Game", 300, 570, 400, 597},
        {5, "15+ K / Game", 400, 570, 500, 597},     {6, "50+ HR Seasons", 500, 570, 620, 597},
        {7, "20+ Wins Seasons", 620, 570, 740, 597}, {CMD_QUIT, "Back", 740, 570, 799, 597},
        {1006, "Top", 725, 78, 795, 98},             {1001, "Pg Up", 725, 100, 795, 120},
        {1002, "Up", 725, 122, 795, 142},            {1003, "Down", 725, 150, 795, 170},
        {1004, "Pg Down", 725, 172, 795, 192},       {1007, "Bottom", 725, 194, 795, 214},
        {1008, "PRINT", 725, 420, 795, 440},         {1005, "HTML Ex.", 725, 445, 795, 465},
    };
    EXPECT_EQ(ButtonRows(screen.m_buttons), expected);
    EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
    EXPECT_EQ(screen.m_textPage->LineCount(), 100);
    EXPECT_EQ(screen.m_textPage->m_topLine, 0);
    EXPECT_EQ(FirstLine(screen), "history 0");
    EXPECT_TRUE(DrawnAt("LEAGUE HISTORY", 150, 30));
}

TEST_F(LeagueHistoryScreenTest, EachListButtonLoadsItsFileFromTheTopAndAMissingListIsEmpty) {
    const char* files[] = {"news\\lhistory.txt", "news\\lnohit.txt", "news\\l3hr.txt", "news\\l6h.txt",
                           "news\\l15k.txt",     "news\\l50hr.txt",  "news\\l20w.txt"};
    // Starts at 1 because SetUp has written file 0. Index i belongs to button i + 1, so files[1]
    // begins with "list2 0".
    for (int i = 1; i < 7; ++i) WriteLeagueText(files[i], NumberedLines(("list" + std::to_string(i + 1) + " ").c_str(), 40));
    CLeagueHistoryScreen screen;
    const int buttonX[] = {50, 150, 250, 350, 450, 560, 680};
    for (int id = 1; id <= 7; ++id) {
        Headless::QueueKey(VK_NEXT);   // scrolled away first: the list comes back at its top
        ClickAt(buttonX[id - 1], 585);
        Escape();
        screen.Run();
        EXPECT_EQ(screen.m_textPage->m_topLine, 0) << id;
        EXPECT_EQ(FirstLine(screen), id == 1 ? "history 0" : "list" + std::to_string(id) + " 0") << id;
        EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
    }
    // The file was loaded once in the loop, so zero lines afterwards show that a click reads the
    // disk again and drops the list shown before.
    DeleteFileAt(LeagueFilePath("news\\l15k.txt"));
    ClickAt(450, 585);
    Escape();
    screen.Run();
    EXPECT_EQ(screen.m_textPage->LineCount(), 0);
    EXPECT_EQ(screen.m_buttons.GetSize(), 16);
}

TEST_F(LeagueHistoryScreenTest, KeysAndButtonsScrollTheListAndRedrawWithHistoryFocused) {
    CLeagueHistoryScreen screen;
    struct Step {
        int vk;        // a key, or 0 for the button at y
        int y;
        int topLine;
        int focus;
    };
    // The steps build on each other. With 100 lines and 29 to a page, End stops at 100 - 29 = 71
    // and Page Up goes to 71 - 29 = 42. Left wraps the focus from 0 to 15, and Right wraps it
    // back.
    const Step steps[] = {
        {VK_NEXT, 0, 29, 0},  {VK_DOWN, 0, 30, 0}, {VK_UP, 0, 29, 0},   {VK_END, 0, 71, 0},
        {VK_PRIOR, 0, 42, 0}, {VK_HOME, 0, 0, 0},  {VK_LEFT, 0, 0, 15}, {VK_RIGHT, 0, 0, 0},
        {0, 182, 29, 0},      {0, 160, 30, 0},     {0, 132, 29, 0},     {0, 110, 0, 0},
        {0, 204, 71, 0},      {0, 88, 0, 0},
    };
    for (const Step& s : steps) {
        if (s.vk) Headless::QueueKey(s.vk);
        else ClickAt(760, s.y);
        Escape();
        screen.Run();
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_EQ(screen.m_textPage->m_topLine, s.topLine) << s.vk << " " << s.y;
        EXPECT_EQ(screen.m_focusIndex, s.focus) << s.vk << " " << s.y;
    }
    // Enter on the focused "History" reloads the list at its first line.
    Headless::QueueKey(VK_END);
    // End has moved the top to 71, so a top line of 0 can only come from Enter.
    Headless::QueueKey(VK_RETURN);
    Escape();
    screen.Run();
    EXPECT_EQ(screen.m_textPage->m_topLine, 0);
}

TEST_F(LeagueHistoryScreenTest, BackAndEscLeaveAndNothingIsWritten) {
    const std::string before = LeagueBytes("news\\lhistory.txt");
    {
        CLeagueHistoryScreen screen;
        // No Escape is queued here, so Back alone has to end the run before the input is used up.
        ClickAt(770, 585);
        screen.Run();
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_FALSE(Headless::RanDry());
    }
    EXPECT_EQ(LeagueBytes("news\\lhistory.txt"), before);
    EXPECT_FALSE(LeagueFileExists("news\\lnohit.txt"));
}

}  // namespace
