/*
 * Drives the schedule screen without a window and checks the boxes it draws, the buttons it offers
 * and what its commands do to the league. A test writes schedule days first and then builds the
 * screen, which draws the league's current day at once; the drawn texts collect in m_texts and the
 * buttons are looked up by command number. Commands are given directly through HandleCommand or as
 * queued clicks handled by Run. Input for a message box must be queued before the command that
 * opens it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamescreens/GameScreenFixture.h"
#include "season/screens/ScheduleScreen.h"
#include "tests/season/screens/SeasonScreenFixture.h"

namespace {

using season_fixture::WriteDay;

// Returns the first button with the command, or null when the screen has none, which the tests use
// to show that a button is not offered.
const CScreenButton* ButtonOf(const CScreen& screen, int command) {
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
        if (screen.m_buttons.GetItem<CScreenButton>(i)->m_command == command)
            return screen.m_buttons.GetItem<CScreenButton>(i);
    return nullptr;
}

class ScheduleScreen : public SeasonScreenTest {
protected:
    // Day 30 (the current day): games in slots 0..5 (the first column), slot 11 (alone in the
    // second) and slot 12, game number 7001 (the third).
    void WriteFullDay() {
        std::vector<season_fixture::CGameSpec> games;
        // A game is given as slot, game number, home club, away club. Even slots get clubs 1 and
        // 2, odd slots 3 and 4: slot 5 is game 6, club 4 at club 3.
        for (int s = 0; s < 6; ++s) games.push_back({s, s + 1, 1 + (s % 2) * 2, 2 + (s % 2) * 2});
        games.push_back({11, 99, 3, 4});
        games.push_back({12, 7001, 1, 2});
        // Weekday 3, month 5, day 10: the screen shows it as "Wednesday, 5/10/2000".
        WriteDay(30, 3, 5, 10, games);
    }
    // Reads the day again on each call, so a check sees what was saved and not the screen's own
    // copy.
    CScheduleSlot Slot(int day, int slot) {
        CScheduleDay record;
        record.Read(day);
        return record.m_record.m_slots[slot];
    }
};

}  // namespace

TEST_F(ScheduleScreen, BoxesFillThreeColumnsWithTheirLabelsAndButtons) {
    WriteFullDay();
    CScheduleScreen screen;
    EXPECT_TRUE(Drew("SCHEDULE"));
    EXPECT_TRUE(Drew("League date :  Wednesday, 5/10/2000"));
    EXPECT_TRUE(Drew("Displayed date :  Wednesday, 5/10/2000"));
    // Slot 0: club 2 has no nickname, so its city name stands 5 pixels further left.
    const CDrawnText* away = Text("City2");
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->m_x, 55);
    EXPECT_EQ(away->m_y, 80);
    const CDrawnText* home = Text("at Nick1");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_x, 60);
    EXPECT_EQ(home->m_y, 110);
    // The per-game buttons carry the slot: Play 1000 + slot, Sim 3000 + slot.
    struct {
        // Columns are 230 pixels apart and rows 70: slot 5 is the sixth row, 82 + 5 * 70 = 432.
        // Slot 11 stands at the top of its column because no other game is there. Sim lies 21
        // below Play.
        int command, left, top;
    } buttons[] = {{1000, 210, 82}, {3000, 210, 103}, {1005, 210, 432}, {1011, 440, 82}, {3012, 670, 103}};
    for (const auto& b : buttons) {
        const CScreenButton* button = ButtonOf(screen, b.command);
        ASSERT_NE(button, nullptr) << b.command;
        EXPECT_EQ(button->m_left, b.left) << b.command;
        EXPECT_EQ(button->m_top, b.top) << b.command;
    }
    EXPECT_EQ(ButtonOf(screen, 5000), nullptr);   // no Import outside an internet league
    EXPECT_EQ(ButtonOf(screen, 8), nullptr);
    // Probable starters on the current day: the first of each rotation.
    EXPECT_GE(std::count_if(m_texts.begin(), m_texts.end(),
                            [](const CDrawnText& t) { return t.m_font == 8 && t.m_text.Find("(0-0, ") >= 0; }),
              14);
}

TEST_F(ScheduleScreen, TheBottomRowPagesTheDaysAndBackLeaves) {
    WriteFullDay();
    CScheduleScreen screen;
    EXPECT_TRUE(Drew("Sim Season"));
    ClickAt(60, 585);    // "Next Day"
    ClickAt(60, 585);
    ClickAt(180, 585);   // "Previous Day"
    ClickAt(750, 585);   // "Back"
    screen.Run();
    // From day 30 twice forward and once back.
    EXPECT_EQ(screen.m_displayedDay, 31);
    // Run must have ended through "Back", not because the queued events were used up.
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(ScheduleScreen, OtherDaysShowNoStartersAndNoButtonsToPlay) {
    WriteFullDay();
    WriteDay(31, 4, 5, 11, {{0, 50, 1, 2}});
    CScheduleScreen screen;
    screen.HandleCommand(1);   // Next Day
    EXPECT_EQ(screen.m_displayedDay, 31);
    EXPECT_EQ(ButtonOf(screen, 1000), nullptr);
    // The constructor has already drawn day 30 with its starters; without clearing, the count
    // would include them.
    m_texts.clear();
    screen.DrawDay();
    // Font 8 is the one the probable starters are drawn in, so no text in it means no starters.
    EXPECT_EQ(std::count_if(m_texts.begin(), m_texts.end(), [](const CDrawnText& t) { return t.m_font == 8; }), 0);
}

TEST_F(ScheduleScreen, PlayedBoxesShowScoresInningsAndDecisions) {
    CScheduleDay day;
    day.Read(30);
    WriteDay(30, 3, 5, 10, {{0, 1, 1, 3}});
    // Read back after writing, so that the result is added to the stored game and the rest of the
    // day stays as it is.
    day.Read(30);
    CScheduleSlot& slot = day.m_record.m_slots[0];
    slot.m_played = 1;
    slot.m_homeRuns = 2;
    // The away club wins 5-2, so the colours below must mark club 3 as the winner although it is
    // listed as the visitor.
    slot.m_awayRuns = 5;
    slot.m_innings = 11;
    slot.m_winningPitcher = 1 * 25 + 14;   // a pitcher of club 3... any real id
    slot.m_losingPitcher = 9999;           // no such player: no name
    day.Write(30);
    CScheduleScreen screen;
    const CDrawnText* away = Text("Nick3");
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->m_font, 9);
    EXPECT_EQ(away->m_color, 3);   // the winner in green
    const CDrawnText* home = Text("at Nick1");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_color, 2);
    EXPECT_TRUE(Drew("(11)"));
    EXPECT_TRUE(Drew("5"));
    EXPECT_TRUE(Drew("L : "));
    EXPECT_NE(ButtonOf(screen, 30000), nullptr);   // Log
    EXPECT_NE(ButtonOf(screen, 8000), nullptr);    // Box
    EXPECT_EQ(ButtonOf(screen, 1000), nullptr);
}

TEST_F(ScheduleScreen, TheAllStarGameShowsTheSubLeaguesAndNoStarters) {
    // 42 and 41 stand for the sub-leagues, not for clubs: the home side 42 is shown as the second,
    // the away side 41 as the first.
    WriteDay(30, 3, 5, 10, {{0, 5000, 42, 41}});
    CScheduleScreen screen;
    EXPECT_TRUE(Drew("First League"));
    EXPECT_TRUE(Drew("at Second League"));
    EXPECT_NE(ButtonOf(screen, 1000), nullptr);
    EXPECT_EQ(std::count_if(m_texts.begin(), m_texts.end(), [](const CDrawnText& t) { return t.m_font == 8; }), 0);
}

TEST_F(ScheduleScreen, AnEmptyDaySaysSoAndPagingStaysWithinTheYear) {
    // Set before the screen is built, since it opens on the current day. Paging forward from 365
    // and back from 1 must both stay put.
    g_league->m_currentDay = 365;
    CScheduleScreen screen;
    EXPECT_TRUE(Drew("NO SCHEDULED GAMES"));
    screen.HandleCommand(1);
    EXPECT_EQ(screen.m_displayedDay, 365);
    screen.m_displayedDay = 1;
    screen.HandleCommand(2);
    EXPECT_EQ(screen.m_displayedDay, 1);
}

TEST_F(ScheduleScreen, CommandsThatCannotRunSayWhy) {
    WriteFullDay();
    CScheduleScreen screen;
    // Only the displayed day moves; the league stays at day 30, which is what makes the command
    // refuse.
    screen.m_displayedDay = 31;
    // Answers the message box that the command opens.
    Headless::QueueKey(VK_RETURN);
    screen.HandleCommand(3);
    EXPECT_TRUE(Drew("This is not the current"));
    EXPECT_TRUE(Drew("day, it can't be simmed."));
    EXPECT_EQ(g_league->m_currentDay, 30);
    EXPECT_EQ(g_command, 0);

    CScheduleDay day;
    day.Read(30);
    day.m_record.m_slots[0].m_played = 1;
    day.Write(30);
    screen.m_displayedDay = 30;
    // The stored day was changed without the screen, so it is drawn again before a command for
    // slot 0 is given.
    screen.Draw();
    g_league->m_simOptions[SIMOPT_GAME_LOGS] = 0;
    Headless::QueueKey(VK_RETURN);
    screen.HandleCommand(30000);
    EXPECT_TRUE(Drew("Game Logs are disabled !"));
    EXPECT_TRUE(Drew("Check the Sim-Options."));
}

TEST_F(ScheduleScreen, AGameNumberAbove7000IsPlayedByItsOwnButton) {
    WriteFullDay();
    CScheduleScreen screen;
    // The command carries the slot, 3000 + 12, and not the game number, so a number as high as
    // 7001 cannot collide with other commands.
    screen.HandleCommand(3012);   // "Sim" of slot 12, game 7001
    const CScheduleSlot played = Slot(30, 12);
    EXPECT_EQ(played.m_gameNumber, 7001);
    EXPECT_EQ(played.m_played, 1);
    EXPECT_EQ(played.m_started, 1);
    EXPECT_EQ(played.m_timesPlayed, 1);
    // A finished game has a winner, so the runs may not be equal.
    EXPECT_NE(played.m_homeRuns, played.m_awayRuns);
    EXPECT_NE(played.m_winningPitcher, 0);
    // Simulating one game must leave the other slots of the day unplayed, and so the day does not
    // advance.
    for (int s = 0; s < 12; ++s) EXPECT_EQ(Slot(30, s).m_played, 0) << s;
    EXPECT_EQ(screen.m_displayedDay, 30);
}

TEST_F(ScheduleScreen, InAnInternetLeagueEveryRegularGameCanBePlayedAndImported) {
    // Has to be set before the screen is built, because the constructor already chooses the
    // buttons.
    g_league->m_internetLeague = 1;
    WriteFullDay();
    WriteDay(31, 4, 5, 11, {{0, 50, 1, 2}, {1, 5000, 42, 41}});
    CScheduleScreen screen;
    // This 5000 is a command, Import plus slot 0; the 5000 written for day 31 is a game number.
    EXPECT_NE(ButtonOf(screen, 5000), nullptr);   // Import of slot 0
    EXPECT_NE(ButtonOf(screen, 8), nullptr);      // Import All
    screen.HandleCommand(1);
    EXPECT_NE(ButtonOf(screen, 1000), nullptr);   // Play on a later day
    EXPECT_EQ(ButtonOf(screen, 1001), nullptr);   // but not the all-star game
    EXPECT_EQ(ButtonOf(screen, 5000), nullptr);   // and no Import
    EXPECT_EQ(ButtonOf(screen, 8), nullptr);
}

// A new custom or historic league starts without games: its days are not run into an empty
// postseason (tie-breaks between clubs of 0-0 and a bracket) but the user is sent to the
// schedule editor.
TEST_F(ScheduleScreen, ASeasonWithoutGamesIsNotRun) {
    g_league->ClearSchedule();
    WriteDay(100, 3, 7, 9, {{0, ALL_STAR_GAME_NUMBER, 0, 0}});   // the all-star game is no season
    const int day = g_league->m_currentDay;
    CScheduleScreen screen;
    for (int command : {3, 4, 5, 6}) {
        // Cleared for each command, so that a message left from the one before cannot satisfy the
        // checks.
        m_texts.clear();
        Headless::QueueKey(VK_RETURN);
        screen.HandleCommand(command);
        EXPECT_TRUE(Drew("The season has no games yet !")) << command;
        EXPECT_TRUE(Drew("(League Setup : Edit Schedule)")) << command;
        EXPECT_EQ(g_command, 0);
    }
    EXPECT_EQ(g_league->m_currentDay, day);
    EXPECT_EQ(g_league->m_inPostseason, 0);
    EXPECT_EQ(g_league->m_postseasonState, 0);
    EXPECT_LE(Headless::PendingEvents(), 1);

    // The counterpart: one regular game on the current day is enough for the same command to run
    // the day and move on to the next.
    WriteDay(day, 3, 5, 10, {{0, 1, 1, 2}});
    screen.HandleCommand(3);
    EXPECT_EQ(g_league->m_currentDay, day + 1);
}
