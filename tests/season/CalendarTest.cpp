/*
 * Drives the league's day change from chosen dates and compares the league, its players and the
 * saved files with what should follow. The fixture builds a small league, each test sets the state
 * it needs, and one call of AdvanceDay then does the work under test. Players are checked in
 * memory and, where saving matters, through a second object read back from file. The last test
 * instead asks IsRegularSeasonOver directly while the current day and the schedule change around
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SimulationState.h"
#include "season/Calendar.h"
#include "season/SeasonFixture.h"

namespace {

// A league of two user-managed clubs (1 and 2) in one sub-league, with a game left late in the
// season so that the regular season runs on.
class Calendar : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        WriteClub(1, 0, 0, 0, true);
        WriteClub(2, 0, 0, 0, true);
        SetDivision(0, 0, {1, 2});
        // Day 999 lies far past the days scheduled here, which end at 320, so the all-star day
        // stays out of the way.
        m_league.m_allStarDay = 999;
        AddGame(300, 1, 2, 77);
    }
    void SetDate(int month, int day, int year, int weekday) {
        m_league.m_month = static_cast<int16_t>(month);
        m_league.m_dayOfMonth = static_cast<int16_t>(day);
        m_league.m_year = static_cast<int16_t>(year);
        m_league.m_weekday = static_cast<int16_t>(weekday);
    }
    // A player of club `club` (written into its organisation and active roster).
    CPlayer* ClubPlayer(int club, int injuryDays) {
        CPlayer* player = NewPlayer(3, 300);
        player->m_injuryDays = static_cast<uint8_t>(injuryDays);
        player->m_status = 5;
        CTeam team;
        // The club is read first so that players already placed keep their slots when it is
        // written back.
        team.ReadRecord(club);
        // Takes the first empty slot from each start, so a club's first player lands in 0 and 250
        // and the next in 1 and 251. A zero slot must exist at or after each start.
        for (int slot : {0, 250}) {
            while (team.m_record.m_rosterSlots[slot] != 0) ++slot;
            team.m_record.m_rosterSlots[slot] = static_cast<uint16_t>(player->m_playerId);
        }
        team.WriteRecord(club);
        return player;
    }
    // Reads the record into a separate player, because the one in memory may already differ from
    // the file.
    static int SavedInjuryDays(const CPlayer* player) {
        CPlayer saved;
        saved.ReadRecord(player->m_playerId);
        return saved.m_injuryDays;
    }
};

// The first four fields are the date to start from, the others the date expected one day later.
// Weekdays run from 1 for Monday to 7 for Sunday.
struct DateCase {
    int month, day, year, weekday;
    int nextMonth, nextDay, nextYear, nextWeekday;
};

}  // namespace

TEST_F(Calendar, TheDateMovesOnWithFixedMonthLengthsAndNoLeapDays) {
    const DateCase cases[] = {
        {1, 31, 2001, 3, 2, 1, 2001, 4},   {2, 28, 2000, 5, 3, 1, 2000, 6},  {2, 28, 2004, 6, 3, 1, 2004, 7},
        {12, 31, 2000, 1, 1, 1, 2001, 2},  {4, 30, 2000, 2, 5, 1, 2000, 3},  {6, 14, 2000, 4, 6, 15, 2000, 5},
    };
    for (const DateCase& c : cases) {
        SetDate(c.month, c.day, c.year, c.weekday);
        // The day number is not reset between cases, so it is taken afresh before each step.
        const int day = m_league.m_currentDay;
        m_league.AdvanceDay();
        EXPECT_EQ(m_league.m_currentDay, day + 1);
        EXPECT_EQ(m_league.m_month, c.nextMonth) << c.month << "/" << c.day;
        EXPECT_EQ(m_league.m_dayOfMonth, c.nextDay) << c.month << "/" << c.day;
        EXPECT_EQ(m_league.m_year, c.nextYear) << c.month << "/" << c.day;
        EXPECT_EQ(m_league.m_weekday, c.nextWeekday) << c.month << "/" << c.day;
    }
    EXPECT_EQ(MonthLength(2), 28);
}

TEST_F(Calendar, FirstOfSeptemberExpandsRostersOnlyOutsideThePostseason) {
    SetDate(8, 31, 2000, 3);
    m_league.AdvanceDay();
    EXPECT_EQ(m_league.m_activeRosterLimit, 40);

    // Put back to 25 because the first half left 40, which would hide whether the postseason
    // blocks the change.
    m_league.m_activeRosterLimit = 25;
    m_league.m_inPostseason = 1;
    m_league.m_postseasonState = 1;
    SetDate(8, 31, 2000, 3);
    m_league.AdvanceDay();
    EXPECT_EQ(m_league.m_activeRosterLimit, 25);
}

// The shift happens on reaching weekday 1, not on leaving Saturday. Last week's line is replaced
// rather than added to: the old 2 hits give way to 9, not 11.
TEST_F(Calendar, OnMondayThisWeeksLinesBecomeLastWeeks) {
    CPlayer* player = NewPlayer(3, 300);
    player->m_batThisWeek.m_hits = 9;
    player->m_pitThisWeek.m_strikeouts = 4;
    player->m_batLastWeek.m_hits = 2;
    SetDate(6, 10, 2000, 6);  // Saturday: nothing moves
    m_league.AdvanceDay();
    EXPECT_EQ(player->m_batLastWeek.m_hits, 2);
    m_league.AdvanceDay();  // Sunday to Monday
    EXPECT_EQ(m_league.m_weekday, 1);
    EXPECT_EQ(player->m_batLastWeek.m_hits, 9);
    EXPECT_EQ(player->m_pitLastWeek.m_strikeouts, 4);
    EXPECT_EQ(player->m_batThisWeek.m_hits, 0);
    EXPECT_EQ(player->m_pitThisWeek.m_strikeouts, 0);
}

TEST_F(Calendar, ClubsOffTheCardRestAndAreSavedUnlessASimulationRuns) {
    for (unsigned char simulating : {0, 1}) {
        // The first pass has already counted injuries down and saved some of them, so players and
        // clubs are built again.
        g_players.DeleteAll();
        WriteClub(1, 0, 0, 0, true);
        WriteClub(2, 0, 0, 0, true);
        CPlayer* playing = ClubPlayer(1, 5);
        CPlayer* resting = ClubPlayer(2, 5);
        CPlayer* freeAgent = NewPlayer(4, 300);
        freeAgent->m_unsigned = 1;
        freeAgent->m_injuryDays = 5;
        // Puts 5 injury days on file for everyone, so a 4 read back later can only come from the
        // day's close.
        ASSERT_TRUE(WritePlayers(g_players));
        // Day 40 holds a game of club 1 that was not even played: club 1 is still on the card.
        AddGame(40, 1, 9, 12);
        m_league.m_currentDay = 40;
        g_simulating = simulating;
        m_league.AdvanceDay();
        g_simulating = 0;

        EXPECT_EQ(playing->m_injuryDays, 5) << int(simulating);
        EXPECT_EQ(resting->m_injuryDays, 4) << int(simulating);
        EXPECT_EQ(freeAgent->m_injuryDays, 4) << int(simulating);
        // During a simulation the countdown reaches memory only: the player holds 4 while his
        // record still says 5.
        EXPECT_EQ(SavedInjuryDays(resting), simulating ? 5 : 4);
        EXPECT_EQ(SavedInjuryDays(freeAgent), 5) << "free agents are not saved by the day's close";
    }
}

TEST_F(Calendar, BirthdaysComeOnTheNewDateAndTheLeagueIsSaved) {
    CPlayer* birthday = NewPlayer(3, 300);
    birthday->m_birthMonth = 7;
    birthday->m_birthDay = 1;
    CPlayer* other = NewPlayer(3, 300);
    other->m_birthMonth = 6;
    other->m_birthDay = 30;
    SetDate(6, 30, 2000, 2);
    m_league.AdvanceDay();
    EXPECT_EQ(birthday->m_age, 28);
    // His birthday is the day being left, June 30, so he stays 27; only the date arrived at
    // counts.
    EXPECT_EQ(other->m_age, 27);

    CLeague saved;
    saved.ReadFile();
    EXPECT_EQ(saved.m_currentDay, m_league.m_currentDay);
    EXPECT_EQ(saved.m_month, 7);
}

TEST_F(Calendar, TheRegularSeasonIsOverWhenNoLaterDayHoldsAGame) {
    m_league.m_subLeagueCount = 2;
    m_league.m_currentDay = 301;
    EXPECT_TRUE(IsRegularSeasonOver());
    // A game on the current day still counts: at day 300 the season goes on, at 301 that game is
    // behind.
    m_league.m_currentDay = 300;
    EXPECT_FALSE(IsRegularSeasonOver());
    AddGame(310, 1, 2, -4);  // never played: no game
    m_league.m_currentDay = 301;
    EXPECT_TRUE(IsRegularSeasonOver());
    AddGame(320, 0, 0, ALL_STAR_GAME_NUMBER);
    EXPECT_FALSE(IsRegularSeasonOver());
    // The same all-star entry on day 320 keeps the season open with two sub-leagues but not with
    // one.
    m_league.m_subLeagueCount = 1;
    EXPECT_TRUE(IsRegularSeasonOver());
}
