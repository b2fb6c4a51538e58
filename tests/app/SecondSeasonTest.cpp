#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <memory>

#include "app/UserSession.h"
#include "game/Game.h"
#include "model/ActiveLeague.h"
#include "model/ComputerManager.h"
#include "season/Calendar.h"
#include "transactions/DraftState.h"

namespace {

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

// The user's club is whole: each of its four lineups covers every position of its kind once with
// a player of the active roster, and the rotation, the closer, the set-up men and every other
// filled relief slot hold pitchers of the active roster.
void ExpectClubWhole(const CTeam& club) {
    const CTeamRecord& r = club.m_record;
    const auto active = [&](int id) { return id != 0 && club.PlayerLevel(id) == LEVEL_ACTIVE; };
    for (int chart = 0; chart < 4; ++chart) {
        const int last = chart % 2 == 1 ? 10 : 9;
        for (int position = 2; position <= last; ++position) {
            int covering = 0;
            for (const CLineupEntry& entry : r.m_lineups[chart])
                covering += entry.m_position == position && active(entry.m_playerId);
            EXPECT_EQ(covering, 1) << "lineup " << chart << ", position " << position;
        }
    }
    EXPECT_GE(r.m_rotationSize, 1);
    for (int slot = 0; slot < r.m_rotationSize; ++slot) EXPECT_TRUE(active(r.m_staff[slot])) << "rotation " << slot;
    for (int slot : {16, 12, 13}) EXPECT_TRUE(active(r.m_staff[slot])) << "bullpen " << slot;
    for (int slot = 5; slot < 18; ++slot)
        EXPECT_TRUE(r.m_staff[slot] == 0 || active(r.m_staff[slot])) << "bullpen " << slot;
}

// The club's next game, as (home, away, game number); all 0 when none is left.
struct CNextGame {
    int home = 0, away = 0, number = 0;
};
CNextGame NextGameOf(int club, const CLeague& league) {
    for (int day = league.m_currentDay; day <= LAST_SCHEDULE_DAY; ++day) {
        CScheduleDay schedule;
        schedule.Read(day);
        for (const CScheduleSlot& slot : schedule.m_record.m_slots)
            if (HoldsGame(slot) && !slot.m_played && (slot.m_homeTeam == club || slot.m_awayTeam == club))
                return {slot.m_homeTeam, slot.m_awayTeam, slot.m_gameNumber};
    }
    return {};
}

}  // namespace

// The default league as a new user takes it through its first turn of the season: the user
// takes over a club, simulates the season, proceeds to the next, runs the free-agent rounds
// and the rookie draft on their screens (picking the club's first rookie himself, the computer
// finishing) and plays the first week of the new year. On disk afterwards the week is played
// whole, the standings add up to the schedule's results, and the rookie is the club's.
TEST_F(UserSession, PlayASeasonSignFreeAgentsDraftRookiesAndPlayTheNextYearsFirstWeek) {
    // A season whose draws leave Baltimore out of the postseason: a human club that reaches it
    // with more than 25 active players stops the run there ("Baltimore has too many players on
    // the roster."), as the game asks, and this session does not script cutting the roster.
    m_seed = 20261219;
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
        // The free-agent rounds run first, their button in the schedule's place.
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
    };
    m_steps.insert(m_steps.end(), PLAY_A_WEEK_AND_QUIT.begin(), PLAY_A_WEEK_AND_QUIT.end());
    ASSERT_NO_FATAL_FAILURE(RunEveryStep());
    EXPECT_TRUE(Drew("Finished !"));
    EXPECT_TRUE(Drew("Standard 2000, Monday, 4/10/2001"));
    std::string rookie;
    for (const std::string& text : m_texts)
        if (text.rfind("Sign ", 0) == 0 && text.size() > 7) rookie = text.substr(5, text.size() - 7);
    ASSERT_FALSE(rookie.empty());

    EXPECT_EQ(LeftoverFiles(), std::vector<std::string>());
    EXPECT_EQ(FindDamagedLeagueFile("car2000.lg"), CString());
    CLeague league;
    ReadLeague(league, "CAR2000.LG");
    EXPECT_EQ(league.m_year, 2001);
    EXPECT_EQ(league.m_currentDay, league.m_openingDay + 7);
    EXPECT_FALSE(league.m_rookieDraftPending);
    EXPECT_FALSE(league.m_freeAgentPeriod);
    EXPECT_FALSE(league.m_postseasonState);
    CDraftState draft;
    draft.Load();
    EXPECT_TRUE(draft.m_over);
    EXPECT_GT(ExpectPlayedDaysAddUp(league), 0);

    int baltimore = 0;
    for (int t = 1; t <= league.m_teamCount; ++t) {
        CTeam club;
        club.ReadRecord(t);
        if (FieldToText(club.m_record.m_name, sizeof club.m_record.m_name) == "Baltimore") baltimore = t;
    }
    ASSERT_NE(baltimore, 0);
    CTeam user;
    user.ReadRecord(baltimore);
    EXPECT_TRUE(user.m_record.m_humanControlled);
    EXPECT_TRUE(HoldsPlayerNamed(user, rookie)) << rookie;

    // The club came through the turn of the season whole, and its next game, watched, gets past
    // its set-up: the pitcher, the lineup and the pregame show are each left as they stand.
    ReadActivePlayers();
    ASSERT_NO_FATAL_FAILURE(ExpectClubWhole(user));
    if (HasFailure()) return;
    const CNextGame next = NextGameOf(baltimore, league);
    ASSERT_NE(next.number, 0);
    const CPlayer* starter = FindPlayer(user.m_record.m_staff[std::clamp<int>(user.m_record.m_nextStarter, 1, 5) - 1]);
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(starter->m_status, 5) << "the next starter is hurt";
    std::unique_ptr<CLeague> running(g_league = new CLeague);
    g_league->ReadFile();
    m_texts.clear();
    Headless::Reset();
    {
        CGame game(next.home, next.away, 0, 0, next.number);
        EXPECT_EQ(game.m_setupComplete, 1);
        EXPECT_FALSE(Drew("Lineup incomplete !"));
        EXPECT_FALSE(Drew("No pitcher selected !"));
    }
    g_players.DeleteAll();
    g_league = nullptr;
}
