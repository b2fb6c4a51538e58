#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UserSession.h"
#include "transactions/DraftState.h"

// A new custom league of four clubs and fictional players, as a user makes it: created with
// its draft, opened by "Continue League" on the draft, which the computer finishes, given its
// games by League Setup's schedule editor, and played from its opening day to the Monday and
// on through a whole week. Each run of days is asked for only once the schedule is drawn:
// a click waiting during the run would stop it after its first day.
TEST_F(UserSession, ACustomLeagueIsDraftedGivenAScheduleAndPlaysItsFirstWeek) {
    m_steps = {
        {MAIN_MENU, CREATE_LEAGUE},
        {"Custom League", CUSTOM_LEAGUE},
        {"Number of Leagues :", {200, 115}},      // one league
        {"Number of Leagues :", {530, 115}},      // three divisions
        {"Number of Leagues :", {530, 115}},      // one division
        {"Number of Leagues :", {190, 315}},      // "Players :" fictional
        {"Number of Leagues :", {400, 475}},      // CONTINUE
        {"Enter League Name :", {}, "Drafted"},
        {"Active League : Drafted", CONTINUE_LEAGUE},
        {"DRAFT ORDER", CONTINUE_DRAFT},
        {"Round : ", LET_COMPUTER_FINISH},
        {"Are you sure ?", {-VK_RETURN}},
        {"DRAFT ORDER", BACK},
        // The league menu now, but no games yet: the box says where they are made.
        {MAIN_MENU, CONTINUE_LEAGUE},
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, {360, 585}},                   // Sim Week
        {"The season has no games yet !", {-VK_RETURN}},
        {SCHEDULE, BACK},
        {LEAGUE_MENU, BACK},
        {MAIN_MENU, LEAGUE_SETUP},
        {"Edit Schedule", EDIT_SCHEDULE},
        {"Generate Schedule", GENERATE_SCHEDULE},
        {"GENERATE SCHEDULE", {400, 405}},        // CONTINUE
        {"Generate Schedule", BACK},
        {"Edit Schedule", SETUP_BACK},
        {MAIN_MENU, CONTINUE_LEAGUE},
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, {360, 585}},                   // Sim Week: to the Monday
        {SCHEDULE, {360, 585}},                   // Sim Week: a whole week
        {SCHEDULE, BACK},
        {LEAGUE_MENU, BACK},
        {MAIN_MENU, QUIT},
    };
    ASSERT_NO_FATAL_FAILURE(RunEveryStep());
    EXPECT_TRUE(Drew("(League Setup : Edit Schedule)"));
    EXPECT_EQ(LeftoverFiles("Drafted.lg"), std::vector<std::string>());
    EXPECT_EQ(FindDamagedLeagueFile("Drafted.lg"), CString());

    CLeague league;
    ReadLeague(league, "Drafted.lg");
    ASSERT_EQ(league.m_teamCount, 4);
    EXPECT_FALSE(league.m_draftPending);
    CDraftState draft;
    draft.Load();
    EXPECT_TRUE(draft.m_over);
    for (int t = 1; t <= league.m_teamCount; ++t) {
        CTeam club;
        club.ReadRecord(t);
        EXPECT_GE(club.CountActive(), 20) << "club " << t;
    }
    // Played through two Mondays: the days before the first and a whole week after it.
    EXPECT_EQ(league.m_weekday, 1);
    EXPECT_GT(league.m_currentDay, league.m_openingDay + 7);
    EXPECT_LE(league.m_currentDay, league.m_openingDay + 14);
    EXPECT_GE(ExpectPlayedDaysAddUp(league), 2 * 7);
}
