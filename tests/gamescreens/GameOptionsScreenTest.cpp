/*
 * Shows the game options screen on a watched game and checks its layout and what a press changes
 * in the game. Open makes the game, clears the script and the drawn texts, and draws a new screen;
 * clubs and league settings are therefore put in place before it, and input is queued after it.
 * The screen writes straight into the game object, so the checks read the new values there, while
 * the drawn texts show what the user sees.
 */
#include "gamescreens/GameOptionsScreen.h"

#include "gamescreens/GameScreenFixture.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "ui/Choosers.h"
#include "ui/Input.h"

namespace {

class GameOptions : public GameScreenTest {
protected:
    // The game's own showing of the screen has ended (empty script); the test shows it again.
    CGameOptionsScreen& Open() {
        MakeWatchedGame();
        // Input queued before this point is lost, so a test queues its script only after Open.
        Headless::Reset();
        DrawnTexts().clear();
        // Replaces the screen of an earlier Open; a reference returned by that call is dead from
        // here on.
        m_screen = std::make_unique<CGameOptionsScreen>(m_game.get());
        m_screen->Draw();
        return *m_screen;
    }
    // The four values of a side's block, top to bottom, as last drawn.
    std::vector<std::string> SideValues(int side) {
        // Redraws append to the log, so the last text found at a place is the one on the screen.
        // Rows are 20 apart: side 1 is read at y 245, 265, 285 and 305.
        std::vector<std::string> values;
        const int first = side == 0 ? 125 : 245;
        for (int row = 0; row < 4; ++row) {
            const CDrawnText* found = nullptr;
            for (const CDrawnText& text : DrawnTexts())
                if (text.m_x == 410 && text.m_y == first + 20 * row) found = &text;
            // A value that was not drawn still takes its place in the list, so the other rows keep
            // their positions in the comparison.
            values.push_back(found ? std::string(found->m_text) : std::string("<none>"));
        }
        return values;
    }
    std::unique_ptr<CGameOptionsScreen> m_screen;
};

TEST_F(GameOptions, ButtonsStandInTheirOrderWithTheFocusOnTheFirst) {
    CGameOptionsScreen& screen = Open();
    // The list is in the order of the buttons, which is not that of the command numbers: 12 stands
    // before 11, as on the screen.
    const std::vector<ButtonRow> expected = {
        {1, "Offense :", 260, 125, 400, 145},       {2, "Defense :", 260, 145, 400, 165},
        {3, "Substitutions :", 260, 165, 400, 185}, {4, "Base Running :", 260, 185, 400, 205},
        {5, "Offense :", 260, 245, 400, 265},       {6, "Defense :", 260, 265, 400, 285},
        {7, "Substitutions :", 260, 285, 400, 305}, {8, "Base Running :", 260, 305, 400, 325},
        {9, "Park :", 260, 345, 400, 365},          {10, "Use DH :", 260, 405, 400, 425},
        {12, "Warmup Rule :", 260, 430, 400, 450},  {11, "PbP Speed :", 260, 470, 400, 490},
        {CMD_QUIT, "CONTINUE", 320, 510, 480, 545},
    };
    EXPECT_EQ(ButtonRows(screen.m_buttons), expected);
    EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
    EXPECT_TRUE(DrawnAt("GAME OPTIONS", 150, 30));
    EXPECT_TRUE(DrawnAt("AWAY : ", 260, 100));
    EXPECT_TRUE(DrawnAt("Club1", 350, 100));
    EXPECT_TRUE(DrawnAt("HOME : ", 260, 220));
    EXPECT_TRUE(DrawnAt("Club2", 350, 220));
    EXPECT_TRUE(DrawnAt("Neutral Park", 270, 365));
    EXPECT_TRUE(DrawnAt("Yes", 410, 405));   // the home club uses the designated hitter
    EXPECT_TRUE(DrawnAt("No", 410, 430));
    EXPECT_TRUE(DrawnAt("Normal", 410, 470));
}

TEST_F(GameOptions, EachSideShowsWhoMakesItsCalls) {
    // Both clubs are the user's, and the manager's name decides what is shown: an empty one gives
    // Human, otherwise the name itself appears.
    SetClub(1, true, "");
    SetClub(2, true, "Casey Manager");
    Open();
    EXPECT_EQ(SideValues(0), std::vector<std::string>(4, "Human"));
    EXPECT_EQ(SideValues(1), std::vector<std::string>(4, "Casey Manager"));
}

TEST_F(GameOptions, ToggleChangesTheGameAndRedrawsWithTheFocusOnTheFirstButton) {
    CGameOptionsScreen& screen = Open();
    CGame& game = *m_game;
    EXPECT_EQ(SideValues(1), std::vector<std::string>(4, "Computer"));
    // Focus away from the first button, then press home "Defense :" with the keys.
    for (int i = 0; i < 5; ++i) Headless::QueueKey(VK_DOWN);
    // Five steps down from index 0 reach index 5, the button with command 6.
    Headless::QueueKey(VK_RETURN);
    ClickAt(300, 190);   // away "Base Running :"
    ClickAt(300, 415);   // "Use DH :"
    ClickAt(300, 440);   // "Warmup Rule :"
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, 0);
    EXPECT_EQ(game.m_humanDefense[1], 1);
    // The home offense stays with the computer, so the press changed one call and not the whole
    // side.
    EXPECT_EQ(game.m_humanOffense[1], 0);
    EXPECT_EQ(game.m_humanBaseRunning[0], 1);
    EXPECT_EQ(game.m_useDH, 0);
    EXPECT_EQ(game.m_warmupRule, 1);
    EXPECT_EQ(SideValues(1), (std::vector<std::string>{"Computer", "Human", "Computer", "Computer"}));
    EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(GameOptions, SpeedGoesNormalSlowFastNormal) {
    CGameOptionsScreen& screen = Open();
    std::vector<int> speeds;
    std::vector<std::string> shown;
    for (int press = 0; press < 3; ++press) {
        ClickAt(330, 480);
        Headless::QueueKey(VK_ESCAPE);
        screen.Run();
        // Read after each press: starting from 0, which is Normal, the presses give 1, then -1,
        // then 0 again.
        speeds.push_back(m_game->m_pbpSpeed);
        const CDrawnText* value = nullptr;
        // The log still holds the values of earlier presses, so the loop goes on to the last match
        // instead of stopping at the first.
        for (const CDrawnText& text : DrawnTexts())
            if (text.m_x == 410 && text.m_y == 470) value = &text;
        shown.push_back(std::string(value->m_text));
    }
    EXPECT_EQ(speeds, (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Slow", "Fast", "Normal"}));
}

TEST_F(GameOptions, ContinueAndEscLeaveKeepingTheChanges) {
    // Open makes a new game in each pass, so the flag set in the first cannot satisfy the check in
    // the second.
    for (const bool viaButton : {true, false}) {
        CGameOptionsScreen& screen = Open();
        ClickAt(300, 135);   // away "Offense :"
        if (viaButton)
            ClickAt(400, 530);
        else
            Headless::QueueKey(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(m_game->m_humanOffense[0], 1) << viaButton;
        EXPECT_EQ(g_command, 0);
        EXPECT_FALSE(Headless::RanDry()) << viaButton;
    }
}

TEST_F(GameOptions, InternetLeagueLeavesTheOtherClubsCallsToTheComputer) {
    SetClub(2, true);
    g_league->m_internetLeague = 1;
    CGameOptionsScreen& screen = Open();
    for (int y : {135, 155, 175, 195}) ClickAt(300, y);   // the away club's four
    ClickAt(300, 255);                                    // home "Offense :"
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    CGame& game = *m_game;
    // The flags are 0 or 1 and cannot cancel out, so a sum of 0 means that none of the four clicks
    // took effect.
    EXPECT_EQ(game.m_humanOffense[0] + game.m_humanDefense[0] + game.m_humanSubstitutions[0] +
                  game.m_humanBaseRunning[0],
              0);
    EXPECT_EQ(game.m_humanOffense[1], 0);   // the user's own club may still hand a call over
    // Not clicked, so it keeps the 1 it has as the user's club; the 0 above therefore comes from
    // the click.
    EXPECT_EQ(game.m_humanDefense[1], 1);
}

TEST_F(GameOptions, ParkChooserClosedKeepsTheParkAndAChosenParkIsRead) {
    CParkRecord other{};
    std::strcpy(other.m_name, "Second Park");
    // Park 2 has to be on disk before its button is clicked, because choosing it reads the record.
    other.Write(2);
    CGameOptionsScreen& screen = Open();
    ClickAt(300, 355);   // "Park :"
    Headless::QueueClose();           // the chooser's window closed
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_STREQ(m_game->m_park->m_name, "Neutral Park");

    // The second part starts with an empty script, but on the same screen and game, which still
    // has the first park.
    Headless::Reset();
    const CButtonPlace second = ParkButtonPlace(2);
    ClickAt(300, 355);
    // The middle of the button is computed from the chooser's own layout, so the click follows if
    // that layout moves.
    ClickAt((second.m_left + second.m_right) / 2, (second.m_top + second.m_bottom) / 2);
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_STREQ(m_game->m_park->m_name, "Second Park");
}

}  // namespace
