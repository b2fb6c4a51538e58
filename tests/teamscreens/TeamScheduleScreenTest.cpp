/*
 * Tests the monthly calendar of one club: where days fall, how games and results are worded and
 * coloured, which days get a box score button, and how the month buttons behave at the ends of the
 * year. SetUp writes 31 schedule days and sets the league's month, which the screen reads when it
 * is built, so both have to be in place first. Checks then use the recorded texts, the button list
 * and the screen's month.
 */
#include "teamscreens/TeamScheduleScreen.h"

#include "core/Helpers.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "teamscreens/TeamScreen.h"
#include "teamscreens/TeamScreenFixture.h"

namespace {

constexpr int kJuly = 7;
constexpr int kBottomY = 585, kNextX = 150, kPreviousX = 450;

// July with its 1st on a Saturday: club 1 beats club 2 at home 4-3 in 11 innings on the 1st,
// loses 2-6 at club 2 on the 2nd, plays club 2 at home on the 31st (not yet played) and has the
// all-star game (5000) on the 15th.
class TeamSchedule : public TeamScreenTest {
protected:
    void SetUp() override {
        TeamScreenTest::SetUp();
        CTeam rival;
        // Reads club 2 before writing it back, so only its abbreviation changes.
        rival.ReadRecord(2);
        TextToField("RIV", rival.m_record.m_abbreviation, sizeof rival.m_record.m_abbreviation);
        rival.WriteRecord(2);
        for (int d = 1; d <= 31; ++d) {
            CScheduleDay day;
            // Weekdays run from 1 for Monday to 7 for Sunday. Day 1 gives 5 % 7 + 1 = 6, Saturday;
            // day 2 gives 7, Sunday; day 31 gives 35 % 7 + 1 = 1, Monday.
            day.m_record.m_weekday = uint8_t((5 + d - 1) % 7 + 1);
            day.m_record.m_day = d;
            day.m_record.m_month = kJuly;
            // The games sit in different slots of their days, 3, 0 and 1, so the screen has to
            // search a day and not just read its first slot.
            if (d == 1) day.m_record.m_slots[3] = Slot(10, 1, 2, 4, 3, 11, true);
            if (d == 2) day.m_record.m_slots[0] = Slot(11, 2, 1, 6, 2, 9, true);
            if (d == 15) day.m_record.m_slots[0] = Slot(ALL_STAR_GAME_NUMBER, 1, 2, 1, 0, 9, true);
            if (d == 31) day.m_record.m_slots[1] = Slot(40, 1, 2, 0, 0, 0, false);
            day.Write(DayOfYear(d, kJuly));
        }
        g_league->m_month = kJuly;
    }
    static CScheduleSlot Slot(int game, int home, int away, int homeRuns, int awayRuns, int innings, bool played) {
        // Zeroes the fields that are not set below.
        CScheduleSlot slot{};
        slot.m_gameNumber = game;
        slot.m_homeTeam = uint8_t(home);
        slot.m_awayTeam = uint8_t(away);
        slot.m_homeRuns = uint8_t(homeRuns);
        slot.m_awayRuns = uint8_t(awayRuns);
        slot.m_innings = uint8_t(innings);
        slot.m_played = played ? 1 : 0;
        return slot;
    }
    // Needs text, place and colour to match in one drawn entry, as colour is what sets a win apart
    // from a loss.
    static bool DrawnIn(const char* text, int x, int y, int color) {
        for (const CDrawnText& drawn : DrawnTexts())
            if (drawn.m_text == text && drawn.m_x == x && drawn.m_y == y && drawn.m_color == color) return true;
        return false;
    }
};

TEST_F(TeamSchedule, ColumnsRunFromSundayToSaturday) {
    // Indexed by weekday - 1: Monday starts at 150, and Sunday, the last entry, goes to the
    // leftmost column at 50.
    const int expected[] = {150, 250, 350, 450, 550, 650, 50};
    for (int weekday = 1; weekday <= 7; ++weekday) EXPECT_EQ(CalendarColumnX(weekday), expected[weekday - 1]) << weekday;
}

TEST_F(TeamSchedule, AMonthFromASaturdayShowsGamesResultsAndBoxScoreButtons) {
    CTeamScheduleScreen screen(m_team.get());
    EXPECT_TRUE(DrawnAt("Club1 Schedule", 150, 30));
    EXPECT_TRUE(DrawnAt("Displayed Month :JULY", 310, 30));
    EXPECT_TRUE(DrawnAt("Sunday", 100, 70));
    EXPECT_TRUE(DrawnAt("Saturday", 700, 70));
    // The 1st alone in the first row, the 2nd on the next Sunday, the 31st in the sixth row.
    EXPECT_TRUE(DrawnAt("1", 653, 102));
    // Rows are 70 apart: the first has its day number at y 102, the second at 172 and the sixth at
    // 102 + 5 * 70 = 452.
    EXPECT_TRUE(DrawnAt("2", 53, 172));
    EXPECT_TRUE(DrawnAt("31", 153, 452));
    EXPECT_TRUE(DrawnIn("vs RIV", 655, 117, 0));
    // Colour 3 marks a win and 2 a loss. Innings are added for the game of 11 but not for the one
    // of 9.
    EXPECT_TRUE(DrawnIn("Win 4-3 (11)", 655, 132, 3));
    EXPECT_TRUE(DrawnIn("at RIV", 55, 187, 0));
    // The club's own runs come first: the slot holds 6 for the home side and 2 for the visitors,
    // and club 1 was the visitor.
    EXPECT_TRUE(DrawnIn("Loss 2-6", 55, 202, 2));
    EXPECT_TRUE(DrawnIn("vs RIV", 155, 467, 0));
    EXPECT_EQ(TimesDrawn("Win 4-3 (11)") + TimesDrawn("Loss 2-6"), 2);

    const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
    // A box score button's command is the game number plus 1000, so game 10 gives 1010 and the
    // all-star game 5000 gives 6000. The 31st has not been played and gets no button.
    const ButtonRow expected[] = {
        {1, "Show Next Month", 3, 570, 300, 597}, {2, "Show Previous Month", 300, 570, 600, 597},
        {CMD_QUIT, "Back", 600, 570, 799, 597},   {1010, "Box Scores", 655, 150, 745, 168},
        {1011, "Box Scores", 55, 220, 145, 238},  {6000, "Box Scores", 655, 290, 745, 308},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
    EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
}

TEST_F(TeamSchedule, ABoxScoreButtonOpensTheGamesBoxScore) {
    CTeamScheduleScreen screen(m_team.get());
    // Drops what the constructor drew, so the month heading checked below has to be drawn again
    // during Run.
    DrawnTexts().clear();
    ClickAt(700, 160);
    Leave();   // the box score viewer
    Leave();
    screen.Run();
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_GT(TimesDrawn("Box Scores"), 0);
    EXPECT_TRUE(DrawnAt("Displayed Month :JULY", 310, 30));
}

TEST_F(TeamSchedule, MonthsStepWithinTheYear) {
    // Has to be set before the screen is built, which takes its first month from the league.
    g_league->m_month = 12;
    CTeamScheduleScreen december(m_team.get());
    ClickAt(kNextX, kBottomY);
    Leave();
    december.Run();
    EXPECT_EQ(december.m_month, 12);
    // The same screen runs again and goes on from the month it was left at.
    ClickAt(kPreviousX, kBottomY);
    Leave();
    december.Run();
    EXPECT_EQ(december.m_month, 11);
    EXPECT_TRUE(DrawnAt("Displayed Month :NOVEMBER", 310, 30));

    g_league->m_month = 1;
    CTeamScheduleScreen january(m_team.get());
    // The first click has to do nothing: January stays, and the second click reaches February.
    // Wrapping back to December would end at January instead.
    ClickAt(kPreviousX, kBottomY);
    ClickAt(kNextX, kBottomY);
    Leave();
    january.Run();
    EXPECT_EQ(january.m_month, 2);
    EXPECT_FALSE(Headless::RanDry());
}

// The team screen's "Schedule" shows the club's calendar and writes nothing.
TEST_F(TeamSchedule, OpensFromTheTeamScreen) {
    // Keeps the whole teams file, so a write to another club would be noticed too.
    const std::string before = TeamsFile();
    CTeamScreen team(m_team.get());
    ClickAt(535, kBottomY);
    // One Leave for the schedule and one for the team screen beneath it.
    Leave();
    Leave();
    RunToTheEnd(team);
    EXPECT_TRUE(DrawnAt("Club1 Schedule", 150, 30));
    EXPECT_EQ(TeamsFile(), before);
}

}  // namespace
