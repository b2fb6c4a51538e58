#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tests/ui/ScreenFixture.h"
#include "ui/Dialogs.h"
#include "ui/Screen.h"

namespace {

// A screen of three small buttons in a row that records what it was asked to do.
class CTestScreen : public CScreen {
public:
    explicit CTestScreen(int firstCommand = 1) : m_firstCommand(firstCommand) { Draw(); }
    void Draw() override {
        ++m_draws;
        ClearButtons();
        AddButton(100, 100, 200, 140, m_firstCommand, 0, "One");
        AddButton(200, 100, 300, 140, m_firstCommand + 1, 0, "Two");   // shares the edge x = 200
        AddButton(400, 100, 500, 140, m_firstCommand + 2, 0, "Three");
        FocusFirst();
        FlipScreen();
    }
    void HandleCommand(int command) override {
        m_commands.push_back(command);
        if (m_onCommand) m_onCommand(command);
        g_command = 0;
        Draw();
    }
    int m_firstCommand;
    int m_draws = 0;
    std::vector<int> m_commands;
    std::function<void(int)> m_onCommand;
};

}  // namespace

using ScreenLoop = HeadlessScreen;

TEST_F(ScreenLoop, ArrowKeysMoveTheFocusWithWrapAround) {
    CTestScreen screen;
    Headless::QueueKey(VK_UP);   // from the first to the last
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_focusIndex, 2);
    EXPECT_EQ(g_command, CMD_QUIT);

    Headless::Reset();
    screen.Draw();
    for (int vk : {VK_DOWN, VK_RIGHT, VK_DOWN}) Headless::QueueKey(vk);   // 1, 2, wraps to 0
    Headless::QueueKey(VK_LEFT);                                       // back to 2
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    ASSERT_EQ(screen.m_commands.size(), 1u);
    EXPECT_EQ(screen.m_commands[0], 3);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(ScreenLoop, ClickOnSharedEdgeFiresOnlyTheFirstButton) {
    CTestScreen screen;
    Headless::QueueClick(200, 120);
    Headless::QueueClick(350, 120);   // between buttons: nothing
    Headless::QueueClick(450, 139);
    Headless::QueueMouseMove(0, 0);   // a pass takes one event after its click
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_commands, (std::vector<int>{1, 3}));
}

TEST_F(ScreenLoop, OnePressIsOneClick) {
    CTestScreen screen;
    Headless::QueueClick(150, 120);
    Headless::QueueMouseMove(10, 10);
    Headless::QueueMouseMove(20, 20);
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_commands, (std::vector<int>{1}));
}

TEST_F(ScreenLoop, CommandFiresOnReleaseWhereverThePointerIs) {
    CTestScreen screen;
    Headless::QueueMouseDown(150, 120);
    Headless::QueueMouseMove(600, 500);
    Headless::QueueMouseUp(600, 500);
    Headless::QueueMouseMove(0, 0);
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_commands, (std::vector<int>{1}));
}

TEST_F(ScreenLoop, WhatArrivesWhileEnterIsHeldIsDropped) {
    CTestScreen screen;
    Headless::QueueKeyDown(VK_RETURN);
    Headless::QueueClick(450, 120);    // "Three"
    Headless::QueueKeyDown(VK_DOWN);
    Headless::QueueKeyUp(VK_RETURN);   // "One" fires on the release
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_commands, (std::vector<int>{1}));
    EXPECT_EQ(screen.m_focusIndex, 0);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(ScreenLoop, CloseRequestEndsOnlyTheInnerLoop) {
    CTestScreen outer;
    int innerRuns = 0;
    outer.m_onCommand = [&](int command) {
        if (command != 1) return;
        CTestScreen inner(10);
        inner.Run();
        ++innerRuns;
        EXPECT_EQ(g_command, CMD_QUIT);
    };
    Headless::QueueKey(VK_RETURN);   // opens the inner screen
    Headless::QueueClose();          // ends it
    Headless::QueueKey(VK_DOWN);     // the outer screen goes on
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_ESCAPE);
    int drawsBefore = outer.m_draws;
    outer.Run();
    EXPECT_EQ(innerRuns, 1);
    EXPECT_EQ(outer.m_commands, (std::vector<int>{1, 2}));
    EXPECT_GT(outer.m_draws, drawsBefore);   // drawn again after the inner screen
    EXPECT_EQ(g_command, CMD_QUIT);
}

TEST_F(ScreenLoop, ButtonEdgesAreClamped) {
    CScreenButton button(0, -5, 850, 620, 7, 1, "Wide");
    EXPECT_EQ(button.m_left, 3);
    EXPECT_EQ(button.m_right, 799);
    EXPECT_EQ(button.m_bottom, 597);
    EXPECT_EQ(button.m_top, -5);
    EXPECT_EQ(button.m_width, 796);
    EXPECT_EQ(button.m_height, 602);
    EXPECT_TRUE(button.HitTest(3, -5));
    EXPECT_TRUE(button.HitTest(799, 597));
    EXPECT_FALSE(button.HitTest(2, 0));
}

TEST_F(ScreenLoop, FocusFrameIsRedAndDrawLeavesColourFour) {
    CScreenButton button(100, 300, 200, 340, 1, 0, "Focus");
    EXPECT_EQ(g_drawColor, 4);
    button.Focus();
    EXPECT_EQ(g_drawColor, 2);
    const CSurface& shown = Headless::LastPresented();
    EXPECT_EQ(shown.GetPixel(100, 320), GetPaletteColor(2));
    EXPECT_EQ(shown.GetPixel(101, 320), GetPaletteColor(2));
    EXPECT_EQ(shown.GetPixel(198, 320), GetPaletteColor(2));
}

using Dialogs = HeadlessScreen;

TEST_F(Dialogs, YesNoAnswers) {
    struct Case {
        std::vector<int> keys;
        bool answer;
        int command;
    } cases[] = {
        {{VK_RETURN}, true, 1},
        {{VK_RIGHT, VK_RETURN}, false, 2},
        {{VK_LEFT, VK_LEFT, VK_RETURN}, true, 1},   // wraps twice back to "Yes"
        {{VK_ESCAPE}, false, CMD_QUIT},
    };
    for (const Case& c : cases) {
        Headless::Reset();
        for (int vk : c.keys) Headless::QueueKey(vk);
        EXPECT_EQ(AskYesNo("Really ?", "Second line"), c.answer);
        EXPECT_EQ(g_command, c.command);
    }
    Headless::Reset();
    Headless::QueueClick(450, 360);   // the "No" button
    Headless::QueueMouseMove(0, 0);
    EXPECT_FALSE(AskYesNo("Click", ""));
    EXPECT_EQ(g_command, 2);
}

TEST_F(Dialogs, InfoBoxResults) {
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(ShowInfoBox("Invalid file !", ""), 1);
    Headless::Reset();
    Headless::QueueKey(VK_DOWN);   // the focus stays on "OK"
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(ShowInfoBox("a", "b"), 1);
    Headless::Reset();
    Headless::QueueClose();
    EXPECT_EQ(ShowInfoBox("a", "b"), 0);
    EXPECT_EQ(g_command, CMD_QUIT);
}

TEST_F(Dialogs, PromptEditsAtTheEnd) {
    Headless::QueueText("12");
    Headless::QueueKey(VK_BACK);
    Headless::QueueText("5");
    Headless::QueueKey(VK_RETURN);
    EXPECT_STREQ(PromptText("Enter a number :", ""), "15");

    Headless::Reset();
    Headless::QueueKey(VK_BACK);   // nothing to remove
    Headless::QueueText("A b\t");
    Headless::QueueKey(VK_RETURN);
    EXPECT_STREQ(PromptText("Name :", ""), "A b\t");

    Headless::Reset();
    Headless::QueueKey(VK_RETURN);
    EXPECT_STREQ(PromptText("Empty :", ""), "");

    Headless::Reset();
    Headless::QueueText("abc");
    Headless::QueueKey(VK_ESCAPE);
    g_command = 0;
    EXPECT_STREQ(PromptText("Esc :", ""), "");
    EXPECT_EQ(g_command, 0);

    Headless::Reset();
    Headless::QueueText("abc");
    Headless::QueueClose();
    EXPECT_STREQ(PromptText("Closed :", ""), "");
    EXPECT_EQ(g_command, CMD_QUIT);
}

TEST_F(Dialogs, PromptTellsACancelFromAnEmptyAnswer) {
    const struct {
        const char* name;
        void (*script)();
        const char* answer;
        bool cancelled;
    } cases[] = {
        {"typed", [] { Headless::QueueText("ab"); Headless::QueueKey(VK_RETURN); }, "ab", false},
        {"empty Enter", [] { Headless::QueueKey(VK_RETURN); }, "", false},
        {"Esc", [] { Headless::QueueText("ab"); Headless::QueueKey(VK_ESCAPE); }, "", true},
        {"closed window", [] { Headless::QueueText("ab"); Headless::QueueClose(); }, "", true},
    };
    for (const auto& c : cases) {
        Headless::Reset();
        g_command = 0;
        c.script();
        bool cancelled = !c.cancelled;
        EXPECT_STREQ(PromptText("Question :", "", &cancelled), c.answer) << c.name;
        EXPECT_EQ(cancelled, c.cancelled) << c.name;
    }
    g_command = 0;
}

TEST_F(Dialogs, PromptAcceptsTextBeyondTheField) {
    std::string typed(60, 'W');
    Headless::QueueText(typed.c_str());
    Headless::QueueKey(VK_RETURN);
    EXPECT_STREQ(PromptText("Long :", ""), typed.c_str());
}

// The field shows the end of an answer longer than itself, inside its box (260..505), where
// the typing goes on; the whole answer is still returned.
TEST_F(Dialogs, PromptFieldShowsTheEndOfALongAnswerInsideItself) {
    static std::vector<CDrawnText> fields;
    fields.clear();
    SetTextObserver([](const CDrawnText& text) {
        if (text.m_x == 265 && text.m_y == 332) fields.push_back(text);
    });
    const std::string typed = "Mississippi Valley League " + std::string(10, 'W');
    Headless::QueueText(typed.c_str());
    Headless::QueueKey(VK_RETURN);
    EXPECT_STREQ(PromptText("Enter league name :", ""), typed.c_str());
    SetTextObserver(nullptr);
    ASSERT_EQ(fields.size(), typed.size() + 1);
    for (const CDrawnText& field : fields) {
        EXPECT_LE(field.m_right, 505) << field.m_text.c_str();
        EXPECT_EQ(field.m_text.Right(1), "_");
    }
    const std::string last(fields.back().m_text);
    EXPECT_EQ(last.size() > 11 ? last.substr(last.size() - 11) : last, "WWWWWWWWWW_");   // the end, where typing goes on
}

// A question's line longer than the box (a league structure's two names of 25 letters) is
// drawn whole inside the box (200..600); a short one as it stands.
TEST_F(Dialogs, PromptLinesStayInsideTheBox) {
    static std::vector<CDrawnText> lines;
    const auto ask = [](const char* line2) {
        lines.clear();
        SetTextObserver([](const CDrawnText& text) {
            if (text.m_color == 100 && (text.m_y == 275 || text.m_y == 290)) lines.push_back(text);
        });
        Headless::Reset();
        Headless::QueueKey(VK_RETURN);
        PromptText("Choose League :", line2);
        SetTextObserver(nullptr);
    };
    // A short line: the box of 200..600, the lines at 210.
    ask("( 1 = East, 2 = West )");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_left, 210);
    EXPECT_EQ(lines[1].m_left, 210);
    EXPECT_EQ(Headless::LastPresented().GetPixel(201, 300), GetPaletteColor(1));
    EXPECT_NE(Headless::LastPresented().GetPixel(199, 300), GetPaletteColor(1));

    // Two names of 25 letters: the box widens on both sides and holds the line whole.
    const std::string names = "( 1 = Mississippi Valley League, 2 = Eastern Seaboard Circuit )";
    ask(names.c_str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_text, "Choose League :");
    EXPECT_EQ(lines[1].m_text, CString(names.c_str()));
    const int left = lines[1].m_left - 10;
    EXPECT_LT(left, 200);
    EXPECT_EQ(lines[0].m_left, lines[1].m_left);
    EXPECT_LE(lines[1].m_right, 800 - left - 10);
    EXPECT_EQ(Headless::LastPresented().GetPixel(left + 1, 300), GetPaletteColor(1));
}

// A prompt leaves nothing behind: the picture under it is back when it ends, so that a smaller
// box that follows (the export's "complete" message) does not stand on the prompt's remains.
TEST_F(Dialogs, PromptLeavesThePictureAsItFoundIt) {
    g_backBuffer.Fill(GetPaletteColor(3));
    const CSurface before = g_backBuffer;
    Headless::QueueText("page.htm");
    Headless::QueueKey(VK_RETURN);
    PromptText("Enter file name :", "");
    EXPECT_EQ(g_backBuffer.GetPixel(210, 280), GetPaletteColor(3));
    EXPECT_TRUE(std::equal(before.Pixels(), before.Pixels() + 800 * 600, g_backBuffer.Pixels()));

    Headless::QueueKey(VK_RETURN);
    ShowInfoBox("HTML export complete !", "page.htm");
    const CSurface& shown = Headless::LastPresented();
    for (const auto& [x, y] : {std::pair{205, 275}, std::pair{595, 355}, std::pair{210, 340}})
        EXPECT_EQ(shown.GetPixel(x, y), GetPaletteColor(3)) << x << "," << y;   // the prompt's corners are gone
}

// The one number prompt of every screen: a whole number within the range or nothing, the value
// kept otherwise; a refusal is told only when the caller gives its line, a cancel never.
TEST_F(Dialogs, WholeNumberPromptTakesOnlyAWholeNumberInItsRange) {
    static std::vector<std::string> told;
    SetTextObserver([](const CDrawnText& text) {
        if (text.m_color == 100 && text.m_y == 320) told.push_back(text.m_text.c_str());   // a box's second line
    });
    const struct {
        const char* name;
        const char* typed;   // null: Esc
        const char* refusal;
        bool taken;
        int64_t value;      // after the prompt (7 before it)
        const char* box;    // the box's second line, or null when no box came
    } cases[] = {
        {"in range", "15", "Enter a number", true, 15, nullptr},
        {"low edge", "1", nullptr, true, 1, nullptr},
        {"high edge", "20", nullptr, true, 20, nullptr},
        {"below", "0", "Enter a number", false, 7, "from 1 to 20 !"},
        {"above, no refusal line", "21", nullptr, false, 7, nullptr},
        {"trailing text", "15abc", "Enter a number", false, 7, "from 1 to 20 !"},
        {"overflow", "99999999999999999999999", "Enter a number", false, 7, "from 1 to 20 !"},
        {"empty", "", "Enter a number", false, 7, "from 1 to 20 !"},
        {"Esc", nullptr, "Enter a number", false, 7, nullptr},
    };
    for (const auto& c : cases) {
        Headless::Reset();
        told.clear();
        if (c.typed) {
            Headless::QueueText(c.typed);
            Headless::QueueKey(VK_RETURN);
            Headless::QueueKey(VK_RETURN);   // "OK" of a box, if one comes
        } else {
            Headless::QueueKey(VK_ESCAPE);
        }
        int64_t value = 7;
        EXPECT_EQ(PromptWholeNumber("Enter a number :", "", 1, 20, value, c.refusal), c.taken) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(told, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.name;
        g_command = 0;
    }
    // A narrower field takes the number as its own type and keeps its value on a refusal.
    Headless::Reset();
    Headless::QueueText("300");
    Headless::QueueKey(VK_RETURN);
    int16_t height = 12;
    EXPECT_TRUE(PromptWholeNumber("Enter height :", "(In feet)", 0, 32767, height));
    EXPECT_EQ(height, 300);
    Headless::QueueText("40000");
    Headless::QueueKey(VK_RETURN);
    EXPECT_FALSE(PromptWholeNumber("Enter height :", "(In feet)", 0, 32767, height));
    EXPECT_EQ(height, 300);
    SetTextObserver(nullptr);
}

std::vector<CDrawnText>& WaitBoxTexts() {
    static std::vector<CDrawnText> texts;
    return texts;
}

TEST_F(Dialogs, WaitBoxReturnsAtOnceAndShowsItsBox) {
    int before = Headless::PresentCount();
    WaitBoxTexts().clear();
    SetTextObserver([](const CDrawnText& text) { WaitBoxTexts().push_back(text); });
    ShowWaitBox("Saving the league");
    SetTextObserver(nullptr);
    // Each text centred, its black shadow first.
    std::vector<std::tuple<std::string, int, int, int>> drawn;
    for (const CDrawnText& t : WaitBoxTexts()) drawn.emplace_back(std::string(t.m_text), t.m_x, t.m_y, t.m_align);
    EXPECT_EQ(drawn, (std::vector<std::tuple<std::string, int, int, int>>{{"Please Wait ...", 427, 277, 6},
                                                                         {"Please Wait ...", 425, 275, 6},
                                                                         {"Saving the league", 427, 312, 6},
                                                                         {"Saving the league", 425, 310, 6}}));
    EXPECT_EQ(Headless::PresentCount(), before + 2);
    const CSurface& shown = Headless::LastPresented();
    EXPECT_EQ(shown.GetPixel(305, 275), GetPaletteColor(1));   // the dark blue title area
    EXPECT_EQ(shown.GetPixel(540, 335), GetPaletteColor(5));   // the grey body
    EXPECT_EQ(shown.GetPixel(300, 300), GetPaletteColor(19));  // the white frame
    EXPECT_EQ(Headless::PendingEvents(), 0);
    EXPECT_FALSE(Headless::RanDry());
}
