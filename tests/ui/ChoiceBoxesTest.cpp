/*
 * Tests the small choice boxes through queued keys and clicks: the team report box, the roster
 * level box and the hint bar. The answer of a box is the command of the pressed button, which need
 * not follow its place on the screen. The tests therefore compare both the button rows and the
 * values returned.
 */
#include "ui/ChoiceBoxes.h"

#include "gamescreens/GameScreenFixture.h"

namespace {

class ChoiceBoxes : public HeadlessScreen {};

TEST_F(ChoiceBoxes, ReportBoxFollowsTheScreenOrderWithTheArrows) {
    // After "Player Ratings Report" (the tenth) comes "Team History", then "Team News" again.
    for (int i = 0; i < 10; ++i) Headless::QueueKey(VK_DOWN);
    // The focus starts on the first button, so ten steps down reach the eleventh, whose command is
    // 9. Nine steps reach the tenth, with command 11, and eleven steps wrap round to the first.
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(ChooseTeamReport(), 9);
    for (int i = 0; i < 9; ++i) Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(ChooseTeamReport(), 11);
    for (int i = 0; i < 11; ++i) Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(ChooseTeamReport(), 1);
    Headless::QueueKey(VK_LEFT);
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(ChooseTeamReport(), 9);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(ChoiceBoxes, ReportBoxButtonsAndEsc) {
    CReportChoiceBox box;
    const std::vector<ButtonRow> rows = ButtonRows(box.m_buttons);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], (ButtonRow{1, "Team News", 325, 220, 475, 240}));
    EXPECT_EQ(rows[8], (ButtonRow{10, "Minor League Report", 325, 420, 475, 440}));
    EXPECT_EQ(rows[10], (ButtonRow{9, "Team History", 325, 470, 475, 490}));
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(box.Run(), 0);
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(ChoiceBoxes, RosterLevelButtonsCloseUpAndEscIsIgnored) {
    {
        CRosterLevelBox box("Demote him to :", false, false, true, true);
        // Buttons stand 60 pixels apart from x 260 with no gap for a level left out, yet keep
        // their commands: "AA" is 3 at 260 here and 3 at 380 below.
        EXPECT_EQ(ButtonRows(box.m_buttons),
                  (std::vector<ButtonRow>{{3, "AA", 260, 325, 310, 350}, {4, "A", 320, 325, 370, 350}}));
    }
    {
        CRosterLevelBox box("Promote him to :", true, true, true, false);
        EXPECT_EQ(ButtonRows(box.m_buttons),
                  (std::vector<ButtonRow>{{1, "Active", 260, 325, 310, 350}, {2, "AAA", 320, 325, 370, 350},
                                          {3, "AA", 380, 325, 430, 350}}));
    }
    Headless::QueueKey(VK_ESCAPE);
    // x 340 lies within 320..370, the second button shown, so the answer is 4.
    ClickAt(340, 335);
    EXPECT_EQ(ChooseRosterLevel("Demote him to :", false, false, true, true), 4);
    EXPECT_FALSE(Headless::RanDry());
    // The script is used up by now, which is why RanDry is checked before this call.
    EXPECT_EQ(ChooseRosterLevel("Demote him to :", false, false, true, true), 0);   // window closed
    EXPECT_EQ(g_command, CMD_QUIT);
}

}  // namespace

// A hint stands in the white bar of 0..50 with the tails of its letters (p, y, g) inside it.
TEST_F(ChoiceBoxes, AHintStandsWhollyInItsBar) {
    // Static, so that the lambda can reach it without a capture; it outlives the test body, hence
    // the clear.
    static std::vector<CDrawnText> hints;
    hints.clear();
    SetTextObserver([](const CDrawnText& text) { hints.push_back(text); });
    ShowHint("Select a player from the list.");
    SetTextObserver(nullptr);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].m_x, 310);
    EXPECT_LE(hints[0].m_y + FontCellHeight(2), 50);
    EXPECT_GE(hints[0].m_y, 10);
}
