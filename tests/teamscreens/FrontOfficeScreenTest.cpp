/*
 * Drives the front office and the box of coming free agents with queued clicks and keys, then
 * checks the texts drawn, the button rectangles and the club's record. Tests set fields of the
 * in-memory record first, build the screen on it, queue input and only then run it, since the
 * queue has to hold the way out as well. One test goes in through the team screen and reads the
 * club back from disk, because that is where the changes are written. The box tests depend on
 * contract years, service and extension salary set per player.
 */
#include "teamscreens/FrontOfficeScreen.h"

#include <algorithm>

#include "core/Helpers.h"
#include "model/League.h"
#include "teamscreens/FutureFreeAgentsScreen.h"
#include "teamscreens/TeamScreen.h"
#include "teamscreens/TeamScreenFixture.h"
#include "ui/Window.h"

namespace {

// Places to click on the front office.
constexpr int kMarketX = 320, kMarketY = 95, kLoyaltyY = 120, kTicketX = 370, kTicketY = 465;
// The two x values choose the season's column and the y values the row, each inside a button
// checked below: Cash spans x 60 to 220 and y 405 to 425, so 140, 415 is its centre.
constexpr int kThisSeasonX = 140, kLastYearX = 500, kAttendanceY = 185, kCashY = 415, kPayrollY = 365;
constexpr int kBottomY = 585, kFreeAgentsX = 500, kBackX = 700;

class FrontOffice : public TeamScreenTest {
protected:
    // The record the screen works on, not a copy, so values set here before a screen is built are
    // the ones it draws.
    CTeamRecord& Record() { return m_team->m_record; }
    // Queues the leaving key behind whatever the caller has queued, so the clicks are handled
    // first. The input must not run dry before the screen closes, and no command may be left over
    // for the next screen.
    void Run(CFrontOfficeScreen& screen) {
        Leave();
        screen.Run();
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_EQ(g_command, 0);
    }
};

TEST_F(FrontOffice, ShowsBothSeasonsWithSumsPastThirtyTwoBits) {
    // Every revenue field is set, zeros included, so that the totals below depend on these numbers
    // alone.
    CTeamRecord& r = Record();
    r.m_attendance = 1234567;
    // 2,000,000,000 and 500,000,000 each fit in 32 signed bits, but their sum of 2,500,000,000 is
    // past the limit of 2,147,483,647, so the total must be added up in a wider type.
    r.m_attendanceRevenue = 2000000000;
    r.m_broadcastRevenue = 500000000;
    r.m_merchRevenue = 0;
    r.m_playoffRevenue = 0;
    r.m_homeWins = 0;
    r.m_homeLosses = 0;
    r.m_cash = -25000;
    r.m_lastAttendanceRevenue = 8100000;
    r.m_lastBroadcastRevenue = 1000;
    r.m_lastMerchRevenue = 0;
    r.m_lastPlayoffRevenue = 0;
    r.m_lastPayroll = 8200000;
    r.m_ticketPrice = 7;
    // 10 and 7 are the highest steps of market and loyalty; the cycle test below shows both going
    // back to 1 after them.
    r.m_marketSize = 10;
    r.m_fanLoyalty = 7;
    g_league->m_gamesPerSeason = 162;
    CFrontOfficeScreen screen(m_team.get());
    EXPECT_TRUE(DrawnAt("Front Office", 150, 30));
    EXPECT_TRUE(DrawnAt("HUGE", 390, 87));
    EXPECT_TRUE(DrawnAt("GREAT", 390, 112));
    EXPECT_TRUE(DrawnAt("2000 Finances :", 60, 153));
    EXPECT_TRUE(DrawnAt("Last Year Finances :", 420, 153));
    EXPECT_TRUE(DrawnAt("1.234.567", 360, 178));
    // Before the first home game the revenue per game is the whole revenue.
    EXPECT_TRUE(DrawnAt("$ 2000.000.000", 360, 228));
    // Only the last two groups of three are split off, so billions stay joined to the millions.
    EXPECT_TRUE(DrawnAt("$ 2500.000.000", 360, 338));
    EXPECT_TRUE(DrawnAt("$ -25.000", 360, 408));
    // 162 games: last year's revenue per game over 81.
    EXPECT_TRUE(DrawnAt("$ 100.000", 730, 228));
    // 8,100,000 + 1,000 = 8,101,000 in revenue; less the payroll of 8,200,000 that leaves the
    // -99,000 of the next line.
    EXPECT_TRUE(DrawnAt("$ 8.101.000", 730, 338));
    EXPECT_TRUE(DrawnAt("$ -99.000", 730, 388));
    EXPECT_TRUE(DrawnAt("$ 7", 480, 458));
    const CDrawnText* cash = LastDrawn("$ -25.000");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->m_font, 5);
    EXPECT_EQ(cash->m_color, 1);
    EXPECT_EQ(cash->m_align, 2);

    // A row is command, caption, left, top, right and bottom. The indexes pin the order in which
    // the buttons are made as well as their places.
    const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0], (ButtonRow{1, "Player Salaries", 3, 570, 200, 597}));
    EXPECT_EQ(rows[4], (ButtonRow{10, "Team Market :", 260, 85, 380, 105}));
    EXPECT_EQ(rows[15], (ButtonRow{28, "Cash :", 60, 405, 220, 425}));
    EXPECT_EQ(rows[16], (ButtonRow{30, "Total Attendance :", 420, 175, 580, 195}));
    EXPECT_EQ(rows[24], (ButtonRow{5, "Revenue +/- :", 420, 385, 580, 405}));
    EXPECT_EQ(rows[25], (ButtonRow{36, "Ticket Price :", 310, 455, 430, 475}));
}

// This season divides by home wins plus losses, 1000 / 3 = 333. Last year divides by half the
// season's games without cutting the half: 3 games give 1.5, and 1000 / 1.5 = 666.67 is rounded to
// 667. A season of 0 games yields 0, whereas this season without a home game yields the whole
// revenue.
TEST_F(FrontOffice, RevenuePerGameNeverDividesByZero) {
    Record().m_attendanceRevenue = 1000;
    Record().m_homeWins = 2;
    Record().m_homeLosses = 1;
    EXPECT_EQ(RevenuePerHomeGame(*m_team), 333);
    Record().m_lastAttendanceRevenue = 1000;
    EXPECT_EQ(LastYearRevenuePerGame(*m_team, 0), 0);
    EXPECT_EQ(LastYearRevenuePerGame(*m_team, 3), 667);
}

// One click moves each value one step. Market runs 9, 10, 1, 2 and loyalty 6, 7, 1, 2, but the
// ticket price goes from 10 back to 4, not to 1.
TEST_F(FrontOffice, MarketLoyaltyAndTicketPriceCycle) {
    Record().m_marketSize = 9;
    Record().m_fanLoyalty = 6;
    Record().m_ticketPrice = 9;
    CFrontOfficeScreen screen(m_team.get());
    const int markets[] = {10, 1, 2};
    const int loyalties[] = {7, 1, 2};
    const int prices[] = {10, 4, 5};
    for (int k = 0; k < 3; ++k) {
        ClickAt(kMarketX, kMarketY);
        ClickAt(kMarketX, kLoyaltyY);
        ClickAt(kTicketX, kTicketY);
        Run(screen);
        EXPECT_EQ(Record().m_marketSize, markets[k]);
        EXPECT_EQ(Record().m_fanLoyalty, loyalties[k]);
        EXPECT_EQ(Record().m_ticketPrice, prices[k]);
    }
    // A price below the 4 it wraps to still goes up by one: 2 becomes 3.
    Record().m_ticketPrice = 2;
    ClickAt(kTicketX, kTicketY);
    Run(screen);
    EXPECT_EQ(Record().m_ticketPrice, 3);
    // The market text stands at y 87, where size 10 drew "HUGE"; here the size has wrapped round
    // to the low end.
    EXPECT_TRUE(DrawnAt("Almost Nonexisting", 390, 87));
}

// In this season's column attendance and payroll only bring up a message, while cash in the same
// column can be typed in, as the amount cases show.
TEST_F(FrontOffice, ThisSeasonsFiguresCannotBeEdited) {
    const int32_t attendance = Record().m_attendance;
    CFrontOfficeScreen screen(m_team.get());
    for (int y : {kAttendanceY, kPayrollY}) {
        ClickAt(kThisSeasonX, y);
        Yes();
    }
    Run(screen);
    // Two refused clicks, each drawing the text two times, make 4.
    EXPECT_EQ(TimesDrawn("This cannot be edited !"), 4);   // twice, with its shadow
    EXPECT_EQ(Record().m_attendance, attendance);
}

// One answer given to both prompts, and what the two fields must hold afterwards.
struct AmountCase {
    // Becomes part of the test's name, so googletest accepts only letters, digits and underscores
    // here, and no name twice.
    const char* name;
    const char* typed;   // null: Esc
    // Both fields start at 777, so 777 here means the old amount was kept.
    int32_t expected;
    bool told;           // the answer is refused with a message
};

class FrontOfficeAmounts : public FrontOffice, public ::testing::WithParamInterface<AmountCase> {};

// Only a whole number the field holds is stored; Esc and any other answer keep the old amount.
TEST_P(FrontOfficeAmounts, CashAndLastYearsFiguresAreTypedIn) {
    const AmountCase& c = GetParam();
    Record().m_cash = 777;
    Record().m_lastPayroll = 777;
    CFrontOfficeScreen screen(m_team.get());
    for (int x : {kThisSeasonX, kLastYearX}) {
        // Cash is tried in this season's column and payroll in last year's, so one case covers
        // both columns.
        ClickAt(x, x == kThisSeasonX ? kCashY : kPayrollY);
        if (c.typed)
            Type(c.typed);
        else
            Leave();
        // The refusal message needs a key of its own before the next click can reach the screen.
        if (c.told) Headless::QueueKey(VK_RETURN);
    }
    Run(screen);
    EXPECT_EQ(TimesDrawn("Enter an amount") > 0, c.told);
    EXPECT_EQ(Record().m_cash, c.expected);
    EXPECT_EQ(Record().m_lastPayroll, c.expected);
    // Each prompt was opened by one click, and its two drawings show that a refused answer does
    // not bring it up again.
    EXPECT_EQ(TimesDrawn("Enter Cash Amount :"), 2);
    EXPECT_EQ(TimesDrawn("Enter Payroll :"), 2);
}

// "12abc" must not pass as 12, and 3,000,000,000 is past the 2,147,483,647 a signed 32-bit field
// holds. A negative amount is a valid answer.
INSTANTIATE_TEST_SUITE_P(Answers, FrontOfficeAmounts,
                         ::testing::Values(AmountCase{"Amount", "1500000", 1500000, false},
                                           AmountCase{"Negative", "-20", -20, false},
                                           AmountCase{"Esc", nullptr, 777, false}, AmountCase{"Empty", "", 777, true},
                                           AmountCase{"TrailingText", "12abc", 777, true},
                                           AmountCase{"PastThirtyTwoBits", "3000000000", 777, true}),
                         [](const ::testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

// The team screen's "Front Office" writes what was changed when the screen is left.
TEST_F(FrontOffice, TheTeamScreenWritesTheChangesOnLeaving) {
    Record().m_cash = 5;
    CTeamScreen team(m_team.get());
    ClickAt(620, kBottomY);
    ClickAt(kThisSeasonX, kCashY);
    Type("250000");
    // This click closes the front office and the key after it the team screen; no question about
    // saving is answered in between.
    ClickAt(kBackX, kBottomY);
    Leave();
    RunToTheEnd(team);
    // A fresh team read from the file shows what was written, independent of the record in memory.
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.m_record.m_cash, 250000);
}

class FutureFreeAgentsList : public FrontOffice {
protected:
    // Player k of club 1 (id k + 1) in the last year of his contract with this service.
    static CPlayer& Player(int k) { return *g_players.GetItem<CPlayer>(k); }
    // Gives all 25 players of club 1 three years left, so that only those a test changes can
    // qualify. The base set-up comes first because the loop needs the players to exist.
    void SetUp() override {
        FrontOffice::SetUp();
        for (int k = 0; k < 25; ++k) Player(k).m_contractYearsLeft = 3;
    }
};

// Players 1 and 4 have one year left and 4 and 12 years of service, so they are listed. Player 2
// has exactly 3 years, which is not enough, and player 3 already has an extension salary.
TEST_F(FutureFreeAgentsList, ListsTheLastYearsOfMoreThanThreeYearsOfServiceWithoutExtension) {
    Player(0).m_contractYearsLeft = 1;
    Player(0).m_experienceYears = 4;
    Player(1).m_contractYearsLeft = 1;
    Player(1).m_experienceYears = 3;
    Player(2).m_contractYearsLeft = 1;
    Player(2).m_experienceYears = 9;
    Player(2).m_extensionSalary = 500000;
    Player(3).m_contractYearsLeft = 1;
    Player(3).m_experienceYears = 12;
    const std::vector<const CPlayer*> listed = FutureFreeAgents(*m_team);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->m_playerId, 1);
    EXPECT_EQ(listed[1]->m_playerId, 4);

    CFrontOfficeScreen screen(m_team.get());
    ClickAt(kFreeAgentsX, kBottomY);
    Leave();
    Run(screen);
    EXPECT_TRUE(DrawnAt("Free Agents after this Season", 410, 180));
    const CString first = Player(0).FirstName().Left(1) + ". " + Player(0).LastName();
    EXPECT_GT(TimesDrawn(first), 0);
}

TEST_F(FutureFreeAgentsList, ShowsTwentySevenInThreeColumnsOfNine) {
    // The organisation takes in club 2's players too: 30 who qualify.
    for (int k = 0; k < 30; ++k) {
        Player(k).m_contractYearsLeft = 1;
        Player(k).m_experienceYears = 5;
        // Players 26 to 30 are put into roster slots of club 1, since the list is taken from the
        // club's organisation.
        if (k >= 25) m_team->m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + k] = uint16_t(k + 1);
    }
    EXPECT_EQ(FutureFreeAgents(*m_team).size(), 27u);
    CFutureFreeAgentsScreen box(m_team.get());
    const std::vector<ButtonRow> rows = ButtonRows(box.m_buttons);
    // 27 players and the OK button; the last 3 of the 30 are dropped.
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_EQ(rows[0].left, 210);
    EXPECT_EQ(rows[0].top, 220);
    EXPECT_EQ(rows[8].top, 420);
    EXPECT_EQ(rows[9].left, 345);
    EXPECT_EQ(rows[9].top, 220);
    EXPECT_EQ(rows[18].left, 480);
    EXPECT_EQ(rows[26].left, 480);
    EXPECT_EQ(rows[26].top, 420);
    EXPECT_EQ(rows[27], (ButtonRow{CMD_QUIT, "OK", 325, 445, 500, 465}));
    // A player's button carries 100 plus his id, which is how the command leads back to him.
    EXPECT_EQ(rows[0].command, 100 + m_team->m_players.GetItem<CPlayer>(0)->m_playerId);
}

// Back from the screen of a player of the list, the list stands again over the front office it
// was opened from, not over what the player's screen left.
TEST_F(FutureFreeAgentsList, BackFromAPlayerDrawsTheListOverTheFrontOfficeAgain) {
    Player(0).m_contractYearsLeft = 1;
    Player(0).m_experienceYears = 4;
    // The office has to be drawn before the box is built, as the box is laid over what the back
    // buffer holds.
    CFrontOfficeScreen office(m_team.get());
    CFutureFreeAgentsScreen box(m_team.get());
    // Copied before the command runs, so it keeps the picture the screen must return to.
    const CSurface overOffice = g_backBuffer;
    box.HandleCommand(100 + Player(0).m_playerId);   // his screen, left at once
    // Nothing was queued, so running dry shows that another screen did open and wait for input.
    EXPECT_TRUE(Headless::RanDry());
    EXPECT_TRUE(std::equal(overOffice.Pixels(), overOffice.Pixels() + 800 * 600, g_backBuffer.Pixels()));
}

// The set-up leaves nobody in his last year; the focus then falls on OK, the only button.
TEST_F(FutureFreeAgentsList, AnEmptyListHoldsOnlyOk) {
    CFutureFreeAgentsScreen box(m_team.get());
    const std::vector<ButtonRow> rows = ButtonRows(box.m_buttons);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].caption, std::string("OK"));
    EXPECT_EQ(FocusedButton(box.m_buttons), 0);
}

}  // namespace
