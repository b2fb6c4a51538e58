/*
 * Drives the HTML export options screen with scripted input and checks what it draws and what it
 * stores in the league. Clicks, keys and typed text are queued first, then Run takes them in order
 * until CONTINUE, Cancel, Esc or a close request ends it. The expected results are read from
 * g_league, from the recorded texts and from the return value. The screen writes into the league
 * as soon as a choice is made, so several runs in one test build on each other. The last test goes
 * through the reports menu and also checks the exported site.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reports/HtmlSite.h"
#include "reports/screens/HtmlOptionsScreen.h"
#include "season/screens/ReportMenuScreen.h"
#include "tests/season/screens/SeasonScreenFixture.h"

namespace {

// A button reduced to plain values, so that whole layouts compare with == and a mismatch in order,
// caption or position fails.
struct CButtonLayout {
    int command;
    std::string caption;
    int left, top, right, bottom;
    bool operator==(const CButtonLayout&) const = default;
};

std::vector<CButtonLayout> Layout(const CScreen& screen) {
    std::vector<CButtonLayout> layout;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
        const CScreenButton& b = *screen.m_buttons.GetItem<CScreenButton>(i);
        layout.push_back({b.m_command, b.m_caption.c_str(), b.m_left, b.m_top, b.m_right, b.m_bottom});
    }
    return layout;
}

// Clicks the middle of the button with this command of the options screen.
void QueueButton(const CScreen& screen, int command) {
    // Looks the button up by command, so the tests do not depend on coordinates. The screen must
    // already be constructed, since its buttons are read here and not while Run is active.
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
        const CScreenButton& b = *screen.m_buttons.GetItem<CScreenButton>(i);
        if (b.m_command != command) continue;
        // The move after the click keeps the script from running dry (a close request) in the
        // pass that takes the click.
        Headless::QueueClick((b.m_left + b.m_right) / 2, (b.m_top + b.m_bottom) / 2);
        Headless::QueueMouseMove((b.m_left + b.m_right) / 2, (b.m_top + b.m_bottom) / 2);
        return;
    }
    // FAIL leaves only this helper; the calling test goes on with its script one click short.
    FAIL() << "no button " << command;
}

// Types the text into a prompt and confirms it with Enter. It must be queued after the click that
// opens the prompt.
void QueueAnswer(const char* text) {
    Headless::QueueText(text);
    Headless::QueueKey(VK_RETURN);
}

// Gives each test the same starting options: known colors, the folder "site", every page switch on
// and seven days of box scores.
class HtmlOptions : public SeasonScreenTest {
protected:
    void SetUp() override {
        SeasonScreenTest::SetUp();
        CLeague& league = *g_league;
        TextToField("#000000", league.m_htmlTextColor, sizeof league.m_htmlTextColor);
        TextToField("#EFEFDF", league.m_htmlBackgroundColor, sizeof league.m_htmlBackgroundColor);
        TextToField("#0000FF", league.m_htmlLinkColor, sizeof league.m_htmlLinkColor);
        TextToField("site", league.m_htmlSiteFolder, sizeof league.m_htmlSiteFolder);
        std::memset(league.m_htmlPageSwitches, 1, sizeof league.m_htmlPageSwitches);
        league.m_htmlTeamHistory = 1;
        league.m_htmlBoxScoreDays = 7;
    }
    // Runs the screen over the queued input and then CONTINUE.
    int RunThenContinue(CHtmlExportOptionsScreen& screen) {
        // CONTINUE goes in behind everything the test has queued, so it is the last action of the
        // run and lets Run return.
        QueueButton(screen, 1000);
        return screen.Run();
    }
};

}  // namespace

TEST_F(HtmlOptions, DrawsItsButtonsHeadingsAndValues) {
    CHtmlExportOptionsScreen screen;
    // The order counts as well as the values: the text color, command 16, comes before the
    // background color, command 15.
    const std::vector<CButtonLayout> expected = {
        {1, "Destination Folder : ", 120, 160, 280, 180},      {2, "Generate Player Pages : ", 480, 160, 640, 180},
        {3, "Include League News :", 120, 220, 280, 240},      {4, "Include History :", 120, 245, 280, 265},
        {5, "Include League Reports :", 120, 270, 280, 290},   {6, "Include League Leaders :", 120, 295, 280, 315},
        {7, "Include Record Book :", 120, 320, 280, 340},      {8, "Show Box Scores of :", 120, 345, 280, 365},
        {9, "Include Team News :", 420, 220, 580, 240},        {10, "Include Team History :", 420, 245, 580, 265},
        {11, "Include Team Reports :", 420, 270, 580, 290},    {12, "Include Batting Report :", 420, 295, 580, 315},
        {13, "Include Pitching Report :", 420, 320, 580, 340}, {14, "Include Fielding Report :", 420, 345, 580, 365},
        {16, "Text Color Tag :", 300, 400, 500, 420},          {15, "Background Color Tag :", 300, 425, 500, 445},
        {17, "Links Color Tag :", 300, 450, 500, 470},         {1000, "CONTINUE", 200, 490, 350, 510},
        {99999, "Cancel", 450, 490, 600, 510},
    };
    EXPECT_EQ(Layout(screen), expected);
    EXPECT_EQ(screen.m_focusIndex, 0);
    const CDrawnText* title = Text("MASTER HTML EXPORT OPTIONS");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->m_x, 400);
    EXPECT_EQ(title->m_y, 110);
    for (const char* text : {"CHOOSE LEAGUE REPORTS :", "CHOOSE TEAM REPORTS :", "site", "The last 7 Days", "#000000",
                             "#EFEFDF", "#0000FF", "YES"})
        EXPECT_TRUE(Drew(text)) << text;
    // The value stands beside its button: 10 to the right of the right edge at 280 and 2 below the
    // top at 345.
    const CDrawnText* days = Text("The last 7 Days");
    ASSERT_TRUE(days);
    EXPECT_EQ(days->m_x, 290);
    EXPECT_EQ(days->m_y, 347);
}

TEST_F(HtmlOptions, ToggleFlipsASwitchAndGivesTheFocusBackToTheFolder) {
    g_league->m_htmlPageSwitches[6] = 5;   // any value but 0 is on
    CHtmlExportOptionsScreen screen;
    // Moves the focus off the first button, so that finding it at 0 afterwards is the work of the
    // toggle.
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_DOWN);
    QueueButton(screen, 2);
    EXPECT_EQ(RunThenContinue(screen), 1000);
    EXPECT_EQ(g_league->m_htmlPageSwitches[6], 0);
    EXPECT_EQ(screen.m_focusIndex, 0);
    EXPECT_TRUE(Drew("NO"));
    // The second run starts from the switch the first one cleared. One click sets it to 1, not
    // back to 5, while two clicks on command 10 cancel out.
    QueueButton(screen, 2);
    QueueButton(screen, 10);
    QueueButton(screen, 10);
    QueueButton(screen, 14);
    EXPECT_EQ(RunThenContinue(screen), 1000);
    EXPECT_EQ(g_league->m_htmlPageSwitches[6], 1);
    EXPECT_EQ(g_league->m_htmlTeamHistory, 1);
    EXPECT_EQ(g_league->m_htmlPageSwitches[14], 0);
}

TEST_F(HtmlOptions, FolderPromptKeepsThirtyCharactersAndAnEmptyAnswerKeepsTheFolder) {
    CHtmlExportOptionsScreen screen;
    QueueButton(screen, 1);
    // The folders up to the last backslash take 20 characters, so 10 of the 15 letters fit into
    // the 30 that are kept.
    QueueAnswer("pages\\of\\the\\league\\abcdefghijklmno");   // 35 characters
    EXPECT_EQ(RunThenContinue(screen), 1000);
    EXPECT_EQ(FieldToText(g_league->m_htmlSiteFolder, 40), "pages\\of\\the\\league\\abcdefghij");
    EXPECT_TRUE(Drew("Enter Destination Folder :"));
    EXPECT_TRUE(Drew("Example : site"));
    // Esc at the prompt, then Enter on nothing: the folder stays.
    QueueButton(screen, 1);
    // Esc closes only the prompt here; the screen stays open and takes the next click.
    Headless::QueueKey(VK_ESCAPE);
    QueueButton(screen, 1);
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(RunThenContinue(screen), 1000);
    EXPECT_EQ(FieldToText(g_league->m_htmlSiteFolder, 40), "pages\\of\\the\\league\\abcdefghij");
}

TEST_F(HtmlOptions, BoxScoreDaysShowNoneAfterZero) {
    CHtmlExportOptionsScreen screen;
    QueueButton(screen, 8);
    QueueAnswer("0");
    EXPECT_EQ(RunThenContinue(screen), 1000);
    EXPECT_EQ(g_league->m_htmlBoxScoreDays, 0);
    EXPECT_TRUE(Drew("NONE"));
    EXPECT_TRUE(Drew("Enter Number of Days :"));
    EXPECT_TRUE(Drew("0 = NONE"));
    QueueButton(screen, 8);
    // A negative number is stored and shown as typed; only 0 is shown as NONE.
    QueueAnswer("-3");
    EXPECT_EQ(RunThenContinue(screen), 1000);
    EXPECT_EQ(g_league->m_htmlBoxScoreDays, -3);
    EXPECT_TRUE(Drew("The last -3 Days"));
}

TEST_F(HtmlOptions, ColourTagsMustBeAColourOrANumberSign) {
    struct {
        int command;
        const char* typed;
        bool accepted;
    } cases[] = {
        {16, "#A0b1C2", true},     {15, "navy", true},     {17, "#12345", false},     {17, "red\" onload=x", false},
        {16, "#GGGGGG", false},    {15, "lightgoldenrod", false},   // longer than the field
    };
    for (const auto& c : cases) {
        // The texts of the previous case would otherwise satisfy or spoil the checks for the
        // message.
        m_texts.clear();
        // Picks the league field that belongs to the command. The three fields have the same size,
        // 10, so one pointer type covers them.
        char (CLeague::*field)[10] = c.command == 16   ? &CLeague::m_htmlTextColor
                                     : c.command == 15 ? &CLeague::m_htmlBackgroundColor
                                                       : &CLeague::m_htmlLinkColor;
        // Saved before the run, since a refused tag must leave the field exactly as it was.
        const CString before = FieldToText(g_league->*field, 10);
        CHtmlExportOptionsScreen screen;
        QueueButton(screen, c.command);
        QueueAnswer(c.typed);
        // Only a refused tag opens the box. Queued for an accepted one, this Enter would reach the
        // options screen instead.
        if (!c.accepted) Headless::QueueKey(VK_RETURN);   // the information box
        EXPECT_EQ(RunThenContinue(screen), 1000) << c.typed;
        EXPECT_EQ(FieldToText(g_league->*field, 10), c.accepted ? CString(c.typed) : before) << c.typed;
        EXPECT_EQ(Drew("Invalid Color Tag !"), !c.accepted) << c.typed;
        if (!c.accepted) {
            // The message repeats the refused text as it was typed.
            EXPECT_TRUE(Drew(c.typed)) << c.typed;
        }
    }
}

// Each block builds a fresh screen. CONTINUE returns 1000, while Cancel, Esc and a close request
// return 0 and leave CMD_QUIT in g_command.
TEST_F(HtmlOptions, ContinueAnswers1000AndEveryWayOutAnswers0) {
    {
        CHtmlExportOptionsScreen screen;
        EXPECT_EQ(RunThenContinue(screen), 1000);
    }
    {
        CHtmlExportOptionsScreen screen;
        QueueButton(screen, 4);
        QueueButton(screen, CMD_QUIT);
        EXPECT_EQ(screen.Run(), 0);
        EXPECT_EQ(g_command, CMD_QUIT);
        // Cancel keeps what was changed.
        EXPECT_EQ(g_league->m_htmlPageSwitches[3], 0);
    }
    {
        CHtmlExportOptionsScreen screen;
        Headless::QueueKey(VK_ESCAPE);
        EXPECT_EQ(screen.Run(), 0);
        EXPECT_EQ(g_command, CMD_QUIT);
    }
    {
        CHtmlExportOptionsScreen screen;
        Headless::QueueClose();
        EXPECT_EQ(screen.Run(), 0);
        EXPECT_EQ(g_command, CMD_QUIT);
    }
}

TEST_F(HtmlOptions, ReportsBoxTellsTheExportCompleteOnlyWhenTheSiteWasWritten) {
    // CONTINUE at once: the site goes to "site" of the league folder.
    Headless::QueueClick(275, 500);
    Headless::QueueMouseMove(275, 500);
    Headless::QueueKey(VK_RETURN);
    ShowLeagueNewsOrReport(9);
    EXPECT_TRUE(Drew("Export complete ! The index file is"));
    EXPECT_TRUE(Drew("SEASON.LG/site/league.htm"));
    EXPECT_TRUE(FileExists(LeagueFilePath("site\\league.htm")));

    // Clears the texts of the successful export, so the checks below see only the second one.
    m_texts.clear();
    TextToField("\\no\\such\\place", g_league->m_htmlSiteFolder, sizeof g_league->m_htmlSiteFolder);
    Headless::QueueClick(275, 500);
    Headless::QueueMouseMove(275, 500);
    Headless::QueueKey(VK_RETURN);
    // The failing run is given two Enters, where the successful one was given one.
    Headless::QueueKey(VK_RETURN);
    ShowLeagueNewsOrReport(9);
    EXPECT_TRUE(Drew("Couldn't find folder !"));
    EXPECT_FALSE(Drew("Export complete !"));
}
