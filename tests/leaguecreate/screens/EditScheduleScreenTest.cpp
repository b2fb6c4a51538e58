/*
 * Tests the schedule editor by sending it button commands and then reading the stored days, the
 * league and the drawn texts. A test opens the screen on a day, queues the answers its dialogues
 * will read, and only then presses, since a press runs its dialogues to the end. The commands
 * share g_league, which holds the next game number, the opening day and the all-star day. Games
 * sit in numbered slots of a day, where game number 0 marks a free slot and 5000 the all-star
 * game. The date parser, the schedule report and the generator's refusal texts are tested here
 * too.
 */
#include "leaguecreate/screens/EditScheduleScreen.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GoldenFile.h"
#include "leaguecreate/ScheduleEdits.h"
#include "leaguecreate/ScheduleGenerator.h"
#include "leaguecreate/ScheduleReport.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "model/TeamRecord.h"
#include "platform/Paths.h"
#include "gamescreens/GameScreenFixture.h"
#include "season/screens/SeasonScreenFixture.h"

namespace {

using season_fixture::WriteDay;

CScheduleDayRecord Day(int dayNumber) {
    CScheduleDay day;
    day.Read(dayNumber);
    return day.m_record;
}

// Open and Press empty m_texts first, so a check of what was drawn speaks of the latest screen or
// command alone.
class EditSchedule : public SeasonScreenTest {
protected:
    // Each call replaces the screen, so a reference from an earlier call is no longer valid
    // afterwards. The weekday the year starts on is taken at this moment, which is why tests write
    // day 1 before opening.
    CEditScheduleScreen& Open(int day) {
        m_screen = std::make_unique<CEditScheduleScreen>(day, YearStartWeekday());
        m_texts.clear();
        m_screen->Draw();
        return *m_screen;
    }
    void Press(int command) {
        m_texts.clear();
        m_screen->HandleCommand(command);
    }
    static void Answer(const char* text) {
        Headless::QueueText(text);
        Headless::QueueKey(VK_RETURN);
    }
    // The chooser's first club, then the one after it.
    static void ChooseFirstTwoClubs() {
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_DOWN);
        Headless::QueueKey(VK_RETURN);
    }
    // A delete button's command is 1000 plus the slot of its game, so the range picks these out
    // from the screen's other buttons.
    std::vector<ButtonRow> DeleteButtons() const {
        std::vector<ButtonRow> rows;
        for (const ButtonRow& row : ButtonRows(m_screen->m_buttons))
            if (row.command >= 1000 && row.command < 3000) rows.push_back(row);
        return rows;
    }
    std::unique_ptr<CEditScheduleScreen> m_screen;
};

TEST(ScheduleDates, AreTypedAsMonthSlashDay) {
    struct CCase {
        const char* text;
        int day;
    };
    // The result is the day of a 365-day year: 04/03 is 31 + 28 + 31 + 3 = 93. Zero stands for no
    // date, and 02/29 gives it, since this calendar has no leap day.
    const CCase cases[] = {{"04/03", 93}, {"4/3", 93},  {"1/1", 1},    {"12/31", 365}, {"02/28", 59},
                           {"13/01", 0},  {"02/29", 0}, {"04-03", 0},  {"0/5", 0},     {"4/31", 0},
                           {"", 0},       {"x/y", 0}};
    for (const CCase& c : cases) EXPECT_EQ(ReadScheduleDate(c.text), c.day) << c.text;
}

TEST_F(EditSchedule, TheScreenShowsItsButtonsDatesAndTheDay) {
    // A game is given as slot, game number, home club, visitors. Day 30 is written as weekday 3,
    // and the screen must show that stored Wednesday, although counting on from the Saturday of
    // day 1 would give another weekday.
    WriteDay(30, 3, 1, 30, {{0, 11, 1, 2}, {1, 12, 3, 4}, {2, 13, 2, 1}});
    WriteDay(1, 6, 1, 1, {});
    g_league->m_openingDay = 30;
    g_league->m_allStarDay = 0;
    Open(30);
    EXPECT_TRUE(Drew("SCHEDULE"));
    EXPECT_TRUE(Drew("JANUARY, 30"));
    EXPECT_TRUE(Drew("Not Scheduled"));
    EXPECT_TRUE(Drew("Saturday"));
    EXPECT_TRUE(Drew("Displayed date :  Wednesday, 1/30/2000"));
    // Visitors first; a home club's nickname follows "@ ", its name (club 2 has no nickname)
    // "at ", 5 pixels further left.
    EXPECT_TRUE(Drew("City2"));
    EXPECT_TRUE(Drew("@ Nick1"));
    EXPECT_TRUE(Drew("Nick4"));
    EXPECT_TRUE(Drew("@ Nick3"));
    const CDrawnText* home = Text("at City2");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_x, 55);
    EXPECT_EQ(home->m_y, 250);
    const std::vector<ButtonRow> expected = {{1000, "Delete", 210, 82, 265, 102},
                                             {1001, "Delete", 210, 152, 265, 172},
                                             {1002, "Delete", 210, 222, 265, 242}};
    EXPECT_EQ(DeleteButtons(), expected);
    EXPECT_EQ(ButtonRows(m_screen->m_buttons)[1].command, 9);   // "Allstar Date :" with two sub-leagues

    // With one sub-league there is no all-star date to set, so its button and text go and command
    // 10 moves up to second place.
    g_league->m_subLeagueCount = 1;
    Open(31);
    EXPECT_EQ(ButtonRows(m_screen->m_buttons)[1].command, 10);
    EXPECT_FALSE(Drew("Not Scheduled"));
    EXPECT_TRUE(Drew("NO SCHEDULED GAMES"));
}

TEST_F(EditSchedule, AFullDayStandsInThreeColumns) {
    std::vector<season_fixture::CGameSpec> games;
    for (int s = 0; s < 20; ++s) games.push_back({s, 100 + s, 1 + s % 4, 1 + (s + 1) % 4});
    WriteDay(40, 2, 2, 9, games);
    Open(40);
    const std::vector<ButtonRow> rows = DeleteButtons();
    ASSERT_EQ(rows.size(), 20u);
    for (int s = 0; s < 20; ++s) {
        // Slots 0 to 5 fill the first column, 6 to 11 the second and 12 to 19 the third. Slot 13
        // is therefore in column 2, row 1, with its button at 50 + 460 + 160 = 670 across and 80 +
        // 70 + 2 = 152 down.
        const int column = s <= 5 ? 0 : s <= 11 ? 1 : 2;
        const int row = s - (column == 0 ? 0 : column == 1 ? 6 : 12);
        EXPECT_EQ(rows[s].left, 50 + 230 * column + 160) << s;
        EXPECT_EQ(rows[s].top, 80 + 70 * row + 2) << s;
    }
}

TEST_F(EditSchedule, DaysStepWithinTheYear) {
    Open(365);
    Press(1);
    EXPECT_EQ(m_screen->m_displayedDay, 365);
    Press(2);
    EXPECT_EQ(m_screen->m_displayedDay, 364);
    Open(1);
    Press(2);
    EXPECT_EQ(m_screen->m_displayedDay, 1);
    Press(1);
    EXPECT_EQ(m_screen->m_displayedDay, 2);
}

TEST_F(EditSchedule, AddedGamesTakeTheLowestFreeSlotAndPassOverTheAllStarNumber) {
    WriteDay(50, 1, 2, 19, {{0, 7, 1, 2}, {2, 8, 3, 4}});
    // The first game takes 4999 in free slot 1. The next number, 5000, belongs to the all-star
    // game, so the second game gets 5001 in slot 3 and the counter ends at 5002.
    g_league->m_gameCounter = 4999;
    Open(50);
    ChooseFirstTwoClubs();
    Press(3);
    ChooseFirstTwoClubs();
    Press(3);
    CScheduleDayRecord day = Day(50);
    EXPECT_EQ(day.m_slots[1].m_gameNumber, 4999);
    EXPECT_EQ(day.m_slots[3].m_gameNumber, 5001);
    EXPECT_NE(day.m_slots[1].m_homeTeam, 0);
    EXPECT_NE(day.m_slots[1].m_awayTeam, 0);
    EXPECT_NE(day.m_slots[1].m_homeTeam, day.m_slots[1].m_awayTeam);
    EXPECT_EQ(g_league->m_gameCounter, 5002);

    // A deleted game frees its slot; its number is not given back.
    Press(1001);
    EXPECT_EQ(Day(50).m_slots[1].m_gameNumber, 0);
    ChooseFirstTwoClubs();
    Press(3);
    EXPECT_EQ(Day(50).m_slots[1].m_gameNumber, 5002);

    // A chooser closed without a choice adds nothing.
    Headless::QueueClose();
    Press(3);
    EXPECT_EQ(Day(50).m_slots[4].m_gameNumber, 0);
    EXPECT_EQ(g_league->m_gameCounter, 5003);
}

TEST_F(EditSchedule, NoGameIsAddedWhenNoGameNumberIsLeft) {
    // The largest signed 16-bit number: it may still be given out once, after which there is no
    // next one.
    g_league->m_gameCounter = 32767;
    Open(60);
    ChooseFirstTwoClubs();
    Press(3);
    EXPECT_EQ(Day(60).m_slots[0].m_gameNumber, 32767);
    ChooseFirstTwoClubs();
    Headless::QueueKey(VK_RETURN);   // the box
    Press(3);
    EXPECT_EQ(Day(60).m_slots[1].m_gameNumber, 0);
    EXPECT_TRUE(Drew("No game number left !"));
}

TEST_F(EditSchedule, ASeriesRunsDayByDayAndStopsAtTheYearsEnd) {
    WriteDay(364, 1, 12, 30, {});
    g_league->m_gameCounter = 100;
    // Three days are left from 363 on, so a series of 5 is cut to three games and the counter
    // moves by 3, not 5.
    Open(363);
    ChooseFirstTwoClubs();
    Answer("5");
    Press(4);
    const CScheduleSlot first = Day(363).m_slots[0];
    EXPECT_TRUE(Drew("Enter number of games:"));
    EXPECT_TRUE(Drew(("City" + std::to_string(first.m_awayTeam) + " @ City" + std::to_string(first.m_homeTeam)).c_str()));
    EXPECT_EQ(first.m_gameNumber, 100);
    EXPECT_EQ(Day(364).m_slots[0].m_gameNumber, 101);
    EXPECT_EQ(Day(365).m_slots[0].m_gameNumber, 102);
    EXPECT_EQ(g_league->m_gameCounter, 103);
    EXPECT_EQ(Day(366).m_slots[0].m_gameNumber, 0);

    for (const char* refused : {"0", "-2", "abc"}) {
        ChooseFirstTwoClubs();
        Answer(refused);
        Press(4);
        EXPECT_EQ(g_league->m_gameCounter, 103) << refused;
    }
}

// A club's season counts are a byte each: the editor gives no club more games than they hold
// with a postseason on top, and no club a game against itself, which no standings can count.
TEST_F(EditSchedule, NoClubPlaysItselfOrMoreGamesThanItsSeasonCountsHold) {
    g_league->m_gameCounter = 100;
    Open(1);
    Headless::QueueKey(VK_RETURN);   // the chooser's first club as the visitors
    Headless::QueueKey(VK_RETURN);   // and as the home club
    Headless::QueueKey(VK_RETURN);   // the box
    Press(3);
    EXPECT_TRUE(Drew("A team cannot play itself !"));
    EXPECT_EQ(Day(1).m_slots[0].m_gameNumber, 0);
    EXPECT_EQ(g_league->m_gameCounter, 100);

    ChooseFirstTwoClubs();
    // Asks for a game on every day of the year; the series stops as soon as one club reaches the
    // limit, and then a box says so.
    Answer("365");
    Headless::QueueKey(VK_RETURN);   // the box
    Press(4);
    const CScheduleSlot first = Day(1).m_slots[0];
    ASSERT_NE(first.m_gameNumber, 0);
    const int most = std::max(ScheduledGames(first.m_homeTeam), ScheduledGames(first.m_awayTeam));
    EXPECT_EQ(most, MAX_SCHEDULED_GAMES);
    EXPECT_TRUE(Drew("A team plays at most"));
    EXPECT_TRUE(Drew((std::to_string(MAX_SCHEDULED_GAMES) + " games a season !").c_str()));
    const int counter = g_league->m_gameCounter;

    // A later day changes nothing, because the limit counts a club's games over the whole season.
    Open(300);
    ChooseFirstTwoClubs();
    Headless::QueueKey(VK_RETURN);   // the box
    Press(3);
    EXPECT_TRUE(Drew("A team plays at most"));
    EXPECT_EQ(g_league->m_gameCounter, counter);
    EXPECT_EQ(std::max(ScheduledGames(first.m_homeTeam), ScheduledGames(first.m_awayTeam)), MAX_SCHEDULED_GAMES);
}

TEST_F(EditSchedule, TheAllStarGameMovesWithItsDate) {
    g_league->m_allStarDay = 0;
    WriteDay(0, 1, 1, 1, {{0, 77, 1, 2}});   // a stray record 0 must stay untouched
    Open(1);
    Answer("07/10");
    Press(9);
    const int july10 = ReadScheduleDate("07/10");
    EXPECT_EQ(g_league->m_allStarDay, july10);
    EXPECT_EQ(Day(july10).m_slots[0].m_gameNumber, 5000);
    EXPECT_EQ(Day(0).m_slots[0].m_gameNumber, 77);

    // Slot 0 is taken here, so the all-star game has to go into slot 1, and its old slot on 10
    // July must be emptied or the game would stand there twice.
    WriteDay(ReadScheduleDate("07/12"), 3, 7, 12, {{0, 300, 1, 2}});
    Answer("7/12");
    Press(9);
    EXPECT_EQ(Day(july10).m_slots[0].m_gameNumber, 0);
    EXPECT_EQ(Day(ReadScheduleDate("07/12")).m_slots[1].m_gameNumber, 5000);

    Answer("02/30");
    Headless::QueueKey(VK_RETURN);
    Press(9);
    EXPECT_TRUE(Drew("Invalid date !"));
    EXPECT_EQ(g_league->m_allStarDay, ReadScheduleDate("07/12"));

    // Deleting the all-star game leaves the league without an all-star day.
    m_screen->m_displayedDay = ReadScheduleDate("07/12");
    // 1001 deletes slot 1, where the all-star game was put; an all-star day of 0 means there is
    // none.
    Press(1001);
    EXPECT_EQ(g_league->m_allStarDay, 0);
}

// The league's current day has had its advance: an all-star game put on it would never get its
// clubs, and the day could never be played to its end.
TEST_F(EditSchedule, TheAllStarGameIsNotPutOnTheLeaguesCurrentDay) {
    CLeague& league = *g_league;
    const int july10 = ReadScheduleDate("07/10");
    const int today = ReadScheduleDate("07/12");
    // The game in slot 0 makes slot 1 the one the all-star game would take, and that slot is
    // checked below.
    WriteDay(today, 3, 7, 12, {{0, 300, 1, 2}});
    league.m_allStarDay = 0;
    Open(1);
    Answer("07/10");
    Press(9);
    ASSERT_EQ(league.m_allStarDay, july10);

    league.m_currentDay = int16_t(today);
    Answer("07/12");
    Press(9);
    EXPECT_TRUE(Drew("Invalid date !"));
    EXPECT_TRUE(Drew("The league has reached that day."));
    EXPECT_EQ(league.m_allStarDay, july10);
    EXPECT_EQ(Day(july10).m_slots[0].m_gameNumber, 5000);
    EXPECT_EQ(Day(today).m_slots[1].m_gameNumber, 0);

    // A day behind or ahead of it is the commissioner's to choose.
    for (const char* date : {"07/11", "07/13"}) {
        Answer(date);
        Press(9);
        EXPECT_FALSE(Drew("Invalid date !")) << date;
        EXPECT_EQ(league.m_allStarDay, ReadScheduleDate(date)) << date;
    }
}

TEST_F(EditSchedule, TheOpeningDayMovesTheCalendarOnlyBeforeTheSeasonStarts) {
    WriteDay(93, 1, 4, 3, {});
    WriteDay(95, 3, 4, 5, {});
    CLeague& league = *g_league;
    // Opening day and current day are equal, which marks a season not yet begun: the current day,
    // month, date and weekday then follow the new opening day. The weekday 1 is the one written
    // for day 93.
    league.m_openingDay = 30;
    league.m_currentDay = 30;
    Open(30);
    Answer("04/03");
    Press(8);
    EXPECT_EQ(league.m_openingDay, 93);
    EXPECT_EQ(league.m_currentDay, 93);
    EXPECT_EQ(league.m_month, 4);
    EXPECT_EQ(league.m_dayOfMonth, 3);
    EXPECT_EQ(league.m_weekday, 1);

    // The current day now lies past opening day 93, so the opening day alone may move.
    league.m_currentDay = 120;   // mid-season
    Answer("4/5");
    Press(8);
    EXPECT_EQ(league.m_openingDay, 95);
    EXPECT_EQ(league.m_currentDay, 120);
    EXPECT_EQ(league.m_month, 4);

    Answer("");
    Press(8);
    EXPECT_EQ(league.m_openingDay, 95);
    CLeague reread;
    CLeague* saved = g_league;
    // Points g_league at a fresh object for the read and then back, so the value checked can come
    // only from the file.
    g_league = &reread;
    reread.ReadFile();
    g_league = saved;
    EXPECT_EQ(reread.m_openingDay, 95);
}

TEST_F(EditSchedule, SevenShiftsOfTheYearStartReturnEveryWeekday) {
    WriteDay(1, 6, 1, 1, {});
    Open(1);
    Press(10);
    EXPECT_EQ(m_screen->m_yearStartWeekday, 7);
    EXPECT_EQ(Day(1).m_weekday, 7);
    EXPECT_EQ(Day(2).m_weekday, 1);
    // Day 365 lies 364 days, or 52 whole weeks, after day 1, so the two share a weekday.
    EXPECT_EQ(Day(365).m_weekday, 7);
    EXPECT_EQ(g_league->m_weekday, Day(g_league->m_currentDay).m_weekday);
    for (int i = 0; i < 6; ++i) Press(10);
    EXPECT_EQ(m_screen->m_yearStartWeekday, 6);
    // Weekdays run from 1 to 7. With day 1 on 6, day 2 gives (5 + 1) % 7 + 1 = 7 and day 3 gives 7
    // % 7 + 1 = 1.
    for (int d = 1; d <= 365; ++d) ASSERT_EQ(Day(d).m_weekday, d == 1 ? 6 : (5 + d - 1) % 7 + 1) << d;
}

TEST_F(EditSchedule, ClearAsksFirst) {
    WriteDay(70, 1, 3, 11, {{0, 5, 1, 2}});
    Open(70);
    // Esc answers no, so game 5 must survive; the Return further down answers yes.
    Headless::QueueKey(VK_ESCAPE);
    Press(6);
    EXPECT_TRUE(Drew("Are you sure ?"));
    EXPECT_EQ(Day(70).m_slots[0].m_gameNumber, 5);
    Headless::QueueKey(VK_RETURN);
    Press(6);
    EXPECT_EQ(Day(70).m_slots[0].m_gameNumber, 0);
}

TEST_F(EditSchedule, TheGenerateDialogsButtonsSwitchItsChoicesAndMakeTheSeason) {
    Open(1);
    // The clicks and answers wait in the queue for the dialogue that Press(5) opens and are read
    // in this order, so CONTINUE has to come last.
    ClickAt(400, 230);   // "Number of Games :"
    Answer("40");
    ClickAt(400, 255);   // "Typical Series Length :"
    Answer("2");
    ClickAt(400, 280);   // "Add Off-Days :"
    ClickAt(400, 405);   // "CONTINUE"
    Press(5);            // "Generate Schedule"
    EXPECT_TRUE(Drew("GENERATE SCHEDULE"));
    EXPECT_TRUE(Drew("Allstar Break :"));
    EXPECT_TRUE(Drew("40"));
    // The dialog is drawn anew after each choice: off-days start on and the third click
    // switches them off.
    std::vector<std::string> offDays;
    for (const CDrawnText& text : m_texts)
        if (text.m_x == 485 && text.m_y == 272) offDays.emplace_back(text.m_text);
    EXPECT_EQ(offDays, (std::vector<std::string>{"YES", "YES", "YES", "NO"}));
    EXPECT_TRUE(Drew("GENERATING SCHEDULE"));
    int games = 0;
    for (int d = 1; d <= 365; ++d)
        for (const CScheduleSlot& slot : Day(d).m_slots) games += slot.m_gameNumber != 0 && slot.m_gameNumber != 5000;
    // Four clubs with 40 games each make 160, and every game belongs to two clubs, so 80 are
    // expected.
    EXPECT_EQ(games, 4 * 40 / 2);
}

// A number of games that is no number, too few for a season or more than a club's season counts
// hold, is told when the season is to be made, and the season there was stays; every refusal has
// its message.
TEST_F(EditSchedule, ImpossibleNumbersOfGamesAreRefusedWithTheirMessageAndTheSeasonIsKept) {
    Open(1);
    // A sample day, compared byte for byte after each refusal, to show that the season was neither
    // cleared nor made anew.
    const CScheduleDayRecord before = Day(91);
    const std::string most = "at most " + std::to_string(MAX_SCHEDULED_GAMES) + ", please.";
    const std::string tooMany = std::to_string(MAX_SCHEDULED_GAMES + 2);
    const struct {
        const char* answer;
        const char* line2;
    } cases[] = {{"abc", "at least 2, please."}, {"0", "at least 2, please."}, {"-2", "at least 2, please."},
                 {tooMany.c_str(), most.c_str()}, {"400", most.c_str()}};
    for (const auto& c : cases) {
        ClickAt(400, 230);   // "Number of Games :"
        Answer(c.answer);
        ClickAt(400, 405);   // "CONTINUE"
        Headless::QueueKey(VK_RETURN);
        Press(5);            // "Generate Schedule"
        EXPECT_TRUE(Drew("Enter a number of games of")) << c.answer;
        EXPECT_TRUE(Drew(c.line2)) << c.answer;
        const CScheduleDayRecord after = Day(91);
        EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0) << c.answer;
    }
    // Listed by hand, so a new refusal has to be added here to be tested.
    for (ScheduleRefusal refusal : {ScheduleRefusal::OddTeams, ScheduleRefusal::BadLength, ScheduleRefusal::FewGames,
                                    ScheduleRefusal::ManyGames, ScheduleRefusal::NoPairing,
                                    ScheduleRefusal::SeasonTooLong}) {
        const char* line1;
        const char* line2;
        RefusalText(refusal, line1, line2);
        EXPECT_NE(std::string(line1), "") << int(refusal);
        EXPECT_NE(std::string(line2), "") << int(refusal);
    }
}

// Binary mode keeps the line ends as written, which matters for the golden comparison. A missing
// file gives an empty string.
std::string ReadReport() {
    std::ifstream in(std::string(ResolvePath(ScheduleReportPath())), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(EditSchedule, TheReportCountsEveryGameByClubAndOpponent) {
    // Covers the odd cases beside plain games: a gap at slot 2, a club against itself, the
    // all-star game without clubs and, on day 12, club number 200.
    WriteDay(10, 1, 1, 10, {{0, 1, 1, 2}, {1, 2, 3, 4}, {3, 3, 2, 2}});
    WriteDay(11, 2, 1, 11, {{0, 4, 2, 1}, {1, 5000, 0, 0}, {2, 6, 1, 3}});
    WriteDay(12, 3, 1, 12, {{0, 7, 200, 1}});   // a damaged slot counts only in the total
    ASSERT_TRUE(WriteScheduleReportFile());
    ExpectGolden(ReadReport(), "leaguecreate/schedule_report.txt");

    g_league->ClearSchedule();
    ASSERT_TRUE(WriteScheduleReportFile());
    ExpectGolden(ReadReport(), "leaguecreate/schedule_report_erased.txt");
}

TEST_F(EditSchedule, TheReportIsShownInTheViewer) {
    Open(1);
    // Closes the viewer that the press opens; it has to be waiting before the command runs.
    Headless::QueueKey(VK_ESCAPE);
    Press(7);
    EXPECT_TRUE(Drew("Schedule Report"));
}

}  // namespace
