#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UserSession.h"
#include "transactions/DraftState.h"

namespace {

class DraftedLeagueSession : public UserSession {
protected:
    // The new league as the session left it: every save finished, no file damaged, the draft
    // over and every club with the 20 active players of a roster or more.
    void ReadDraftedLeague(CLeague& league, const char* name) {
        EXPECT_EQ(LeftoverFiles(name), std::vector<std::string>());
        EXPECT_EQ(FindDamagedLeagueFile(name), CString());
        ReadLeague(league, name);
        EXPECT_FALSE(league.m_draftPending);
        CDraftState draft;
        draft.Load();
        EXPECT_TRUE(draft.m_over);
        for (int t = 1; t <= league.m_teamCount; ++t) {
            CTeam club;
            club.ReadRecord(t);
            EXPECT_GE(club.CountActive(), 20) << "club " << t;
        }
    }
};

}  // namespace

// A new custom league of four clubs and fictional players, as a user makes it: created with
// its draft, opened by "Continue League" on the draft, which the computer finishes, given its
// games by League Setup's schedule editor, and played from its opening day to the Monday and
// on through a whole week. Each run of days is asked for only once the schedule is drawn:
// a click waiting during the run would stop it after its first day.
TEST_F(DraftedLeagueSession, ACustomLeagueIsDraftedGivenAScheduleAndPlaysItsFirstWeek) {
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
        {SCHEDULE, SIM_WEEK},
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
        {SCHEDULE, SIM_WEEK},                     // to the Monday
        {SCHEDULE, SIM_WEEK},                     // a whole week
        {SCHEDULE, BACK},
        {LEAGUE_MENU, BACK},
        {MAIN_MENU, QUIT},
    };
    ASSERT_NO_FATAL_FAILURE(RunEveryStep());
    EXPECT_TRUE(Drew("(League Setup : Edit Schedule)"));
    CLeague league;
    ReadDraftedLeague(league, "Drafted.lg");
    EXPECT_EQ(league.m_teamCount, 4);
    // Played through two Mondays: the days before the first and a whole week after it.
    EXPECT_EQ(league.m_weekday, 1);
    EXPECT_GT(league.m_currentDay, league.m_openingDay + 7);
    EXPECT_LE(league.m_currentDay, league.m_openingDay + 14);
    EXPECT_GE(ExpectPlayedDaysAddUp(league), 2 * 7);
}

// A standard league created with a draft: every player released, "Continue League" opens the
// draft of the whole league, the computer finishes it, and the season starts on the league menu.
TEST_F(DraftedLeagueSession, AStandardLeagueCreatedWithADraftIsDraftedAndPlaysItsFirstWeek) {
    m_steps = {
        {MAIN_MENU, CREATE_LEAGUE},
        {"Standard 2000 Career", {225, 285}},
        {"Enter League Name :", {}, "Redraft"},
        {"Start league with a draft ?", {350, 360}},   // Yes
        {"Active League : Redraft", CONTINUE_LEAGUE},
        {"DRAFT ORDER", CONTINUE_DRAFT},
        {"Round : ", LET_COMPUTER_FINISH},
        {"Are you sure ?", {-VK_RETURN}},
        {"DRAFT ORDER", BACK},
        {MAIN_MENU, CONTINUE_LEAGUE},
    };
    m_steps.insert(m_steps.end(), PLAY_A_WEEK_AND_QUIT.begin(), PLAY_A_WEEK_AND_QUIT.end());
    ASSERT_NO_FATAL_FAILURE(RunEveryStep());
    CLeague league;
    ReadDraftedLeague(league, "Redraft.lg");
    EXPECT_EQ(league.m_teamCount, 30);
    EXPECT_EQ(league.m_weekday, 1);
    EXPECT_GT(league.m_currentDay, league.m_openingDay);
    EXPECT_GT(ExpectPlayedDaysAddUp(league), 0);
}
