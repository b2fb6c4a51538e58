/*
 * Drives a player screen in the headless window and checks it through its recorded texts, its
 * button array and the player record on disk. Most cases set fields of a league player first,
 * because building the screen already draws the General page from them. Interactive cases queue
 * clicks and keys and then run the screen, which consumes the script in order, so the last queued
 * key has to be the one that leaves it. Open clears the recorded texts and replaces the previous
 * screen. A case that redraws an open screen clears the texts itself, or a check for an absent
 * text would still find the older drawing.
 */
#include "playerscreens/PlayerScreen.h"

#include "PlayerScreenFixture.h"
#include "ui/Input.h"

namespace {

using PlayerScreen = PlayerScreenTest;

// The middle of the "Editor :" button, which spans 600 to 670 across and 25 to 45 down.
constexpr int kEditorSwitchX = 635, kEditorSwitchY = 35;

// The lengths are picked where the wording changes. 6 is still counted in days and 7 is a week, 10
// and 11 give a range, 12 and 13 read as one week again, and 17 gives the next range. 254 and 255
// are codes, not day counts.
TEST(InjuryLength, WordsDaysWeeksAndTheTwoSpecialLengths) {
    const struct {
        int days;
        const char* text;
    } cases[] = {
        {0, "0 days"},        {1, "1 days"},        {6, "6 days"},     {7, "one week"},
        {10, "1-2 weeks"},    {11, "1-2 weeks"},    {12, "one week"},  {13, "one week"},
        {14, "2 weeks"},      {17, "2-3 weeks"},    {21, "3 weeks"},   {254, "Career over !"},
        {255, "Out for season"},
    };
    for (const auto& c : cases) EXPECT_STREQ(InjuryLengthText(c.days), c.text) << c.days;
}

TEST_F(PlayerScreen, FrameAndGeneralPageOfACatcher) {
    CPlayer* catcher = FindPlayer(1);
    catcher->m_range[1] = 0;
    Open(catcher);
    EXPECT_TRUE(DrawnAt("T1 Player1", 150, 30));
    EXPECT_TRUE(DrawnAt("General Info And Ratings", 320, 30));
    EXPECT_TRUE(DrawnAt("OFF", 690, 27));
    const std::vector<ButtonRow> rows = ButtonRows(m_screen->m_buttons);
    // An ASSERT, since the lines below index up to rows[8].
    ASSERT_EQ(rows.size(), 9u);
    // Buttons are kept within the buffer, where their focus frame fits.
    EXPECT_EQ(rows[0], (ButtonRow{1, "General", 3, 570, 70, 597}));
    EXPECT_EQ(rows[6], (ButtonRow{7, "Contract", 621, 570, 740, 597}));
    EXPECT_EQ(rows[7], (ButtonRow{CMD_QUIT, "Back", 741, 570, 799, 597}));
    // The editor switch comes after "Back" in the array although it is drawn at the top of the
    // page, so its index is 8.
    EXPECT_EQ(rows[8], (ButtonRow{8, "Editor :", 600, 25, 670, 45}));
    // The focus is an index into the button array, not a command: index 0 is the button with
    // command 1.
    EXPECT_EQ(FocusedButton(m_screen->m_buttons), 0);
    EXPECT_TRUE(DrawnAt("Catcher", 120, 385));
    EXPECT_TRUE(DrawnAt("Passed Balls :", 600, 160));
    EXPECT_TRUE(DrawnAt("5", 710, 160));
    EXPECT_TRUE(DrawnAt("Outfielder Arm :", 410, 195));
    // No pitcher rows, no pitch counts, no status block for a healthy position player.
    EXPECT_EQ(LastDrawn("Role :"), nullptr);
    EXPECT_EQ(LastDrawn("Duration As Starter :"), nullptr);
    EXPECT_EQ(LastDrawn("Pitches thrown last 5 days :"), nullptr);
    EXPECT_EQ(LastDrawn("Status :"), nullptr);
    // A percentage only where he has a range rating (not on the mound).
    EXPECT_TRUE(DrawnAt(".980", 450, 130));
    EXPECT_FALSE(DrawnAt(".980", 410, 130));
}

// One pitcher is shown in four states. He has to be opened again after each change, which both
// redraws the page and drops the texts of the state before.
TEST_F(PlayerScreen, PitcherShowsPitchCountsOrTheStatusBlock) {
    CPlayer* pitcher = FindPlayer(14);
    pitcher->m_pitchCounts[0] = 95;
    // Slots 0 and 4 are the two ends of the five-day row, so both its first and its last column
    // are checked.
    pitcher->m_pitchCounts[4] = 7;
    Open(pitcher);
    EXPECT_TRUE(DrawnAt("Role :", 20, 420));
    EXPECT_TRUE(DrawnAt("Pitches thrown last 5 days :", 20, 465));
    EXPECT_TRUE(DrawnAt("95", 51, 500));
    EXPECT_TRUE(DrawnAt("7", 290, 500));
    EXPECT_TRUE(DrawnAt("Groundball Pct. :", 410, 345));
    EXPECT_EQ(LastDrawn("Passed Balls :"), nullptr);

    pitcher->m_status = 6;
    pitcher->m_effectivenessPct = 20;
    pitcher->m_injuryType = 1;
    pitcher->m_injuryDays = 10;
    Open(pitcher);
    EXPECT_EQ(LastDrawn("Pitches thrown last 5 days :"), nullptr);
    EXPECT_TRUE(DrawnAt("Day-to-Day", 125, 460));
    EXPECT_TRUE(DrawnAt("1-2 weeks", 125, 500));
    // The field holds the loss, not what is left: 100 - 20 = 80.
    EXPECT_TRUE(DrawnAt("80 %", 125, 520));

    // An injury type beyond the table shows no diagnosis and reads nothing past it.
    pitcher->m_status = 5;
    pitcher->m_injuryType = 30000;
    Open(pitcher);
    EXPECT_TRUE(DrawnAt("Injured", 125, 460));
    // Passes both when an empty text is drawn at the diagnosis position and when nothing is drawn
    // there.
    for (const CDrawnText& text : DrawnTexts())
        if (text.m_x == 125 && text.m_y == 480) {
            EXPECT_STREQ(text.m_text, "");
        }
    // The effectiveness field is still 20 from the step before, so it is status 5 that keeps this
    // line away, not an empty value.
    EXPECT_EQ(LastDrawn("Effectiveness :"), nullptr);

    // A healthy player with days left on the disabled list.
    pitcher->m_status = 0;
    pitcher->m_injuryType = 0;
    pitcher->m_dlDaysLeft = 9;
    Open(pitcher);
    EXPECT_TRUE(DrawnAt("OK", 125, 460));
    EXPECT_TRUE(DrawnAt("9 days", 125, 540));
}

TEST_F(PlayerScreen, EditorButtonsOfTheGeneralPage) {
    CPlayer* catcher = FindPlayer(1);
    Open(catcher);
    ClickAt(kEditorSwitchX, kEditorSwitchY);
    // Esc ends the run with the editor still on, so the edit mode can be read afterwards.
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_EQ(m_screen->m_editMode, 1);
    // Without this the "Outfielder Arm :" label drawn before the switch would still be found
    // below.
    DrawnTexts().clear();
    m_screen->Draw();
    EXPECT_TRUE(DrawnAt("ON", 690, 27));
    std::vector<int> commands;
    for (const ButtonRow& row : ButtonRows(m_screen->m_buttons)) commands.push_back(row.command);
    // Listed in the order of the button array, not by number: 190, 191 and 193 sit between 107 and
    // 111. A button added in another place fails here even if its command is right.
    const std::vector<int> expected = {1,   2,   3,   4,   5,   6,   7,   CMD_QUIT, 8,   100, 101, 102, 103, 104,
                                       105, 106, 107, 190, 191, 193, 111, 112,      113, 114, 115, 116, 117, 118,
                                       119, 120, 121, 122, 127, 128, 129, 130, 131};
    EXPECT_EQ(commands, expected);
    // The outfield arm's label gives its place to its button while the editor is on.
    EXPECT_EQ(LastDrawn("Outfielder Arm :"), nullptr);
    EXPECT_TRUE(DrawnAt(RatingLetter(catcher->m_outfieldArm), 520, 195));
}

// The contract wording, the extension block and the offer button (command 300) are taken through
// their conditions on one player. League flags are put back to 0 before the next step, since each
// step builds on the state left by the last.
TEST_F(PlayerScreen, ContractPageFollowsTheContract) {
    CPlayer* p = FindPlayer(2);
    CTeam team;
    g_league->m_year = 2000;
    p->m_unsigned = 1;
    Open(p, &team)
        .HandleCommand(CPlayerScreen::CONTRACT);
    EXPECT_TRUE(DrawnAt("Contract info", 320, 30));
    EXPECT_TRUE(DrawnAt("NONE", 380, 210));
    EXPECT_EQ(LastDrawn("Yearly Salary :"), nullptr);
    EXPECT_TRUE(HasButton(400));

    // The same unsigned player now reads differently: the pending draft alone turns "NONE" into a
    // minor league contract.
    g_league->m_draftPending = 1;
    DrawnTexts().clear();
    m_screen->Draw();
    EXPECT_TRUE(DrawnAt("Minor League Contract", 380, 210));
    g_league->m_draftPending = 0;

    p->m_unsigned = 0;
    p->m_bigLeagueContract = 1;
    p->m_salary = 1500000;
    p->m_contractYearsLeft = 3;
    DrawnTexts().clear();
    // Draw builds the buttons anew as well as the texts, which is why the offer button can appear
    // without another command.
    m_screen->Draw();
    EXPECT_TRUE(DrawnAt("Big League Contract", 380, 210));
    EXPECT_TRUE(DrawnAt("$ 1.500.000", 380, 230));
    // The last year of the contract, with the current season counted: 2000 + 3 - 1 = 2002.
    EXPECT_TRUE(DrawnAt("2002", 380, 250));
    EXPECT_TRUE(HasButton(300));
    // Index 6 is the "Contract" button, whose command is 7.
    EXPECT_EQ(FocusedButton(m_screen->m_buttons), 6);

    // No offer without a team, during the free-agent period, or with an extension agreed.
    Open(p).HandleCommand(CPlayerScreen::CONTRACT);
    EXPECT_FALSE(HasButton(300));
    Open(p, &team);
    // Set after Open but before the contract page is entered, so the page is built with the flag
    // in force.
    g_league->m_freeAgentPeriod = 1;
    m_screen->HandleCommand(CPlayerScreen::CONTRACT);
    EXPECT_FALSE(HasButton(300));
    g_league->m_freeAgentPeriod = 0;
    p->m_extensionSalary = 2000000;
    p->m_extensionYears = 4;
    DrawnTexts().clear();
    m_screen->Draw();
    EXPECT_FALSE(HasButton(300));
    EXPECT_TRUE(DrawnAt("EXTENSION :", 370, 350));
    EXPECT_TRUE(DrawnAt("$ 2.000.000", 380, 380));
    // An extension shows its number of years, unlike the running contract above, which shows its
    // last year.
    EXPECT_TRUE(DrawnAt("4", 380, 400));
}

TEST_F(PlayerScreen, EditorSwitchAsksThePasswordOnlyInAnInternetLeague) {
    CPlayer* p = FindPlayer(3);
    const struct {
        const char* name;
        bool internet;
        const char* password;
        // Queues just the keys that the password prompt and its error box consume. One key too few
        // and the final Esc would go to a dialog instead of the screen.
        void (*answer)();
        bool on;
        int boxes;   // "Incorrect Password !" drawn
    } cases[] = {
        {"no internet league", false, "secret", [] {}, true, 0},
        {"no password", true, "", [] {}, true, 0},
        {"right password", true, "secret",
         [] {
             Headless::QueueText("secret");
             Headless::QueueKey(VK_RETURN);
         },
         true, 0},
        {"wrong password", true, "secret",
         [] {
             // Differs from the password by its capital letter alone, so this row also pins that
             // case matters.
             Headless::QueueText("Secret");
             Headless::QueueKey(VK_RETURN);
             Headless::QueueKey(VK_RETURN);   // the box
         },
         false, 1},
        {"empty answer", true, "secret",
         [] {
             Headless::QueueKey(VK_RETURN);
             Headless::QueueKey(VK_RETURN);
         },
         false, 1},
        {"Esc", true, "secret", [] { Headless::QueueKey(VK_ESCAPE); }, false, 0},
    };
    for (const auto& c : cases) {
        g_league->m_internetLeague = c.internet;
        TextToField(c.password, g_league->m_commissionerPassword, sizeof g_league->m_commissionerPassword);
        // A new screen for each row, so that the editor starts switched off whatever the row
        // before did.
        Open(p);
        ClickAt(kEditorSwitchX, kEditorSwitchY);
        c.answer();
        Headless::QueueKey(VK_ESCAPE);
        RunToTheEnd();
        EXPECT_EQ(m_screen->m_editMode, c.on ? 1 : 0) << c.name;
        EXPECT_EQ(TimesDrawn("Incorrect Password !"), 2 * c.boxes) << c.name;   // with its shadow
        // The prompt needs both an internet league and a password that is not empty; *c.password
        // is 0 for "".
        EXPECT_EQ(TimesDrawn("Please enter Password :") > 0, c.internet && *c.password) << c.name;
    }
    // Switching off never asks.
    SetPassword("secret");
    // Turned on directly, without the prompt. The password set above means that a prompt would be
    // possible, so its absence says something.
    Open(p).m_editMode = 1;
    ClickAt(kEditorSwitchX, kEditorSwitchY);
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_EQ(m_screen->m_editMode, 0);
    EXPECT_EQ(TimesDrawn("Please enter Password :"), 0);
}

// Two runs on the same screen object: the page and the focus left by the first are where the
// second starts.
TEST_F(PlayerScreen, PagesByClicksAndKeysKeepTheFocusOnThePageButton) {
    CPlayerScreen& screen = Open(FindPlayer(14));
    ClickAt(230, 585);             // "Pitching stats"
    Headless::QueueKey(VK_DOWN);   // no log shown: the focus moves
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_RETURN); // "Pitching stats" again
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_EQ(screen.m_page, CPlayerScreen::PITCHING);
    // "Pitching stats" has command 3 and index 2. Down and Up cancel out, so Return presses the
    // same button again.
    EXPECT_EQ(screen.m_focusIndex, 2);
    EXPECT_EQ(FocusedButton(screen.m_buttons), 2);

    // Page 9 through "View Scouting Report": its focus is "Pg Up".
    ClickAt(680, 585);             // "Contract"
    // This button exists on the contract page, so the click before it has to come first.
    ClickAt(400, 165);             // "View Scouting Report"
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_EQ(screen.m_page, CPlayerScreen::TEXT_VIEW);
    EXPECT_EQ(ButtonRows(screen.m_buttons)[8], (ButtonRow{1001, "Pg Up", 725, 100, 795, 120}));
    // Indexes 0 to 7 are the page buttons and "Back", which makes "Pg Up" the first button of the
    // page itself.
    EXPECT_EQ(FocusedButton(screen.m_buttons), 8);
}

TEST_F(PlayerScreen, LeavingWritesTheShownPlayerAtHisId) {
    CPlayer* p = FindPlayer(4);
    Open(p);
    TextToField("Edited", p->m_lastName, sizeof p->m_lastName);
    // The edit is in memory so far; the record on disk changes when the run ends.
    EXPECT_STREQ(LastNameOnDisk(4), "Player4");
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_STREQ(LastNameOnDisk(4), "Edited");

    // A closed window leaves the screen too, and writes.
    TextToField("Closed", p->m_lastName, sizeof p->m_lastName);
    Open(p);
    Headless::QueueClose();
    // Run is called directly because RunToTheEnd is meant for scripts that do not end in a closed
    // window.
    m_screen->Run();
    EXPECT_EQ(g_command, 0);
    EXPECT_STREQ(LastNameOnDisk(4), "Closed");
}

// The screen is given a player object outside the league whose id belongs to a league player.
// Writing by id alone would overwrite that player's record, so both the disk and the league's copy
// are checked.
TEST_F(PlayerScreen, RetiredPlayerWithATakenIdIsNotWritten) {
    CPlayer retired;
    retired.m_playerId = 5;
    TextToField("Retired", retired.m_lastName, sizeof retired.m_lastName);
    Open(&retired);
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_STREQ(LastNameOnDisk(5), "Player5");
    EXPECT_STREQ(FindPlayer(5)->LastName(), "Player5");
}

}  // namespace
