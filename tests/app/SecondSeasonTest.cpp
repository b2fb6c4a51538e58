#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UserSession.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "transactions/DraftState.h"

namespace {

// The league menu's, the draft screen's and the signing screen's buttons.
const std::vector<int> ROOKIE_DRAFT = {65, 585};
const std::vector<int> FREE_AGENTS_DRAFT = {65, 585};
const std::vector<int> PROCEED = {400, 542};
const std::vector<int> CONTINUE_DRAFT = {75, 585};
const std::vector<int> DRAFT_PLAYER = {60, 585};
const std::vector<int> COMPUTER_PICK = {175, 585};
const std::vector<int> LET_COMPUTER_FINISH = {320, 585};
const std::vector<int> FINISH_ALL_ROUNDS = {395, 585};
const std::vector<int> NO = {450, 360};

}  // namespace

// Whether the club's roster slots hold a player of that name ("First Last").
bool HoldsPlayerNamed(const CTeam& club, const std::string& name) {
    for (const int32_t id : club.m_record.m_rosterSlots) {
        if (id == 0) continue;
        CPlayer player;
        player.ReadRecord(id);
        if (std::string((player.FirstName() + " " + player.LastName()).c_str()) == name) return true;
    }
    return false;
}

// The default league as a new user takes it through its first turn of the season: the user
// takes over a club, simulates the season, proceeds to the next, runs the free-agent rounds
// and the rookie draft on their screens (picking the club's first rookie himself, the computer
// finishing) and plays the first week of the new year. On disk afterwards the week is played
// whole, the standings add up to the schedule's results, and the rookie is the club's.
TEST_F(UserSession, PlayASeasonSignFreeAgentsDraftRookiesAndPlayTheNextYearsFirstWeek) {
    m_standingAnswers = {
        {"A ", "Player has been injured !", NO},   // go on simulating
        {"", " picks", {-VK_RETURN}},              // a computer pick shown one by one
    };
    m_steps = {
        {MAIN_MENU, CONTINUE_LEAGUE},
        {LEAGUE_MENU, {60, 398}, nullptr, nullptr, {}, true},   // Baltimore in the standings
        {"Front Office", {710, 585}},             // Setup
        {"Controlled By :", {85, 205}},
        {"Human Manager", {700, 585}},            // Back
        {"Front Office", {775, 585}},             // Back
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, {650, 585}},                   // Options
        {"Simulation Options", {380, 270}},       // no notice of trade offers: each stops a run
        {"Simulation Options", {380, 530}},       // OK
        {SCHEDULE, {540, 585}},                   // Sim Season
        {"Stop before playoffs ?", NO},
        {SCHEDULE, BACK},
        {LEAGUE_MENU, PROCEED},
        // While the free-agent rounds run, the button under "Rookie Draft" is theirs.
        {LEAGUE_MENU, FREE_AGENTS_DRAFT},
        {"Round : 1/5", FINISH_ALL_ROUNDS},
        {"FINISH SIGNINGS", {-VK_RETURN}},
        {"Finished !", BACK},
        {LEAGUE_MENU, ROOKIE_DRAFT},
        {"DRAFT ORDER", CONTINUE_DRAFT},
        // The computer picks for the clubs before Baltimore; Baltimore's pick is the user's.
        {"Round : 1/5, Pick : ", DRAFT_PLAYER, nullptr, "Team :Baltimore", COMPUTER_PICK},
        {"Select a player from the list.", {250, 182}, nullptr, nullptr, {}, true},   // the first row
        {"Sign ", {-VK_RETURN}},
        {"Round : ", LET_COMPUTER_FINISH},
        {"Are you sure ?", {-VK_RETURN}},
        {"DRAFT ORDER", BACK},
        {LEAGUE_MENU, SCHEDULE_BUTTON},
        {SCHEDULE, {360, 585}},                   // Sim Week
        {SCHEDULE, BACK},
        {LEAGUE_MENU, BACK},
        {MAIN_MENU, QUIT},
    };
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(m_next, m_steps.size()) << "the session stopped before step " << m_next;
    EXPECT_EQ(GarbledTexts(), std::vector<std::string>());
    EXPECT_TRUE(Drew("Finished !"));
    EXPECT_TRUE(Drew("Standard 2000, Monday, 4/10/2001"));
    std::string rookie;
    for (const std::string& text : m_texts)
        if (text.rfind("Sign ", 0) == 0 && text.size() > 7) rookie = text.substr(5, text.size() - 7);
    ASSERT_FALSE(rookie.empty());

    EXPECT_EQ(LeftoverFiles(), std::vector<std::string>());
    EXPECT_EQ(FindDamagedLeagueFile("car2000.lg"), CString());
    g_programFolder = (m_folder.string() + "/").c_str();
    g_leagueName = "CAR2000.LG";
    CLeague league;
    league.ReadFile();
    EXPECT_EQ(league.m_year, 2001);
    EXPECT_EQ(league.m_currentDay, league.m_openingDay + 7);
    EXPECT_FALSE(league.m_rookieDraftPending);
    EXPECT_FALSE(league.m_freeAgentPeriod);
    EXPECT_FALSE(league.m_postseasonState);
    CDraftState draft;
    draft.Load();
    EXPECT_TRUE(draft.m_over);

    // Every game of the week is played, and each club's record is its games' results.
    std::vector<int> wins(league.m_teamCount + 1), losses(league.m_teamCount + 1);
    int games = 0;
    for (int day = league.m_openingDay; day < league.m_currentDay; ++day) {
        EXPECT_TRUE(IsScheduleDayComplete(day)) << "day " << day;
        CScheduleDay schedule;
        schedule.Read(day);
        for (const CScheduleSlot& slot : schedule.m_record.m_slots) {
            if (!HoldsGame(slot)) continue;
            EXPECT_TRUE(slot.m_played) << "game " << slot.m_gameNumber;
            EXPECT_NE(slot.m_homeRuns, slot.m_awayRuns) << "game " << slot.m_gameNumber;
            ++games;
            const bool homeWon = slot.m_homeRuns > slot.m_awayRuns;
            ++(homeWon ? wins : losses)[slot.m_homeTeam];
            ++(homeWon ? losses : wins)[slot.m_awayTeam];
        }
    }
    EXPECT_GT(games, 0);
    int baltimore = 0;
    for (int t = 1; t <= league.m_teamCount; ++t) {
        CTeam club;
        club.ReadRecord(t);
        const CTeamRecord& r = club.m_record;
        EXPECT_EQ(r.m_wins, wins[t]) << "club " << t;
        EXPECT_EQ(r.m_losses, losses[t]) << "club " << t;
        EXPECT_EQ(r.m_wins + r.m_losses, r.m_gamesPlayed) << "club " << t;
        if (FieldToText(r.m_name, sizeof r.m_name) == "Baltimore") baltimore = t;
    }
    ASSERT_NE(baltimore, 0);
    CTeam user;
    user.ReadRecord(baltimore);
    EXPECT_TRUE(user.m_record.m_humanControlled);
    EXPECT_TRUE(HoldsPlayerNamed(user, rookie)) << rookie;
}
