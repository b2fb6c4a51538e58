/*
 * Generates whole seasons with CScheduleGeneration and checks the result as it stands in the
 * stored schedule, not in memory. A test first shapes the league through Structure, then runs
 * GenerateSeason, then reads the days back, mostly through CheckSeason. The league's fields carry
 * data both ways: sub-league ranges and opening day go in, while all-star day, game counter and
 * games per season come out. Refused input must leave both the league fields and the old days
 * untouched.
 */
#include <gtest/gtest.h>

#include <set>

#include "leaguecreate/ScheduleGenerator.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "platform/Random.h"
#include "season/GenerationFixture.h"

namespace {

// Starts each test from values that a successful or refused run can be told by: all-star day 7
// lies before opening day 91, and counter 77 is no result of a season checked here. The fixed seed
// makes the random choices repeat from run to run.
class ScheduleGenerator : public TempLeagueInPlay {
protected:
    void SetUp() override {
        TempLeagueInPlay::SetUp();
        m_league.m_year = 2000;
        m_league.m_openingDay = 91;
        m_league.m_allStarDay = 7;
        m_league.m_gameCounter = 77;
        Srand(12345);
    }
    // Takes inclusive team ranges in ascending order, since the last range's end becomes the team
    // count. A range whose end is below its start, such as {5, 4}, stands for a sub-league with no
    // club.
    void Structure(std::initializer_list<std::pair<int, int>> ranges) {
        int s = 0;
        int teams = 0;
        for (auto [first, last] : ranges) {
            m_league.m_subLeagues[s].m_firstTeam = static_cast<uint8_t>(first);
            m_league.m_subLeagues[s].m_lastTeam = static_cast<uint8_t>(last);
            teams = last;
            ++s;
        }
        m_league.m_subLeagueCount = static_cast<int16_t>(s);
        m_league.m_teamCount = static_cast<int16_t>(teams);
    }
    // An old schedule that a refused generation must leave alone.
    void WriteOldSchedule() {
        CScheduleDay day;
        day.m_record.m_slots[0].m_gameNumber = 999;
        day.m_record.m_slots[0].m_homeTeam = 1;
        day.m_record.m_slots[0].m_awayTeam = 2;
        for (int d = 1; d <= 365; ++d) day.Write(d);
    }
    // Only the first range is tested, so any other team counts as sub-league 1; with a first range
    // of {1, 0} that is every team.
    int SubLeagueOf(int team) const {
        return team >= m_league.m_subLeagues[0].m_firstTeam && team <= m_league.m_subLeagues[0].m_lastTeam ? 0 : 1;
    }
    // Checks the season read back from schedule.dat; returns the games of each team.
    std::vector<int> CheckSeason() {
        // Teams are numbered from 1, so index 0 stays unused.
        std::vector<int> games(m_league.m_teamCount + 1, 0);
        for (int d = 1; d <= 365; ++d) {
            CScheduleDay day;
            day.Read(d);
            std::set<int> playing;
            for (const CScheduleSlot& slot : day.m_record.m_slots) {
                // 0 marks an empty slot and 5000 the all-star game; neither counts towards a
                // team's games.
                if (slot.m_gameNumber == 0 || slot.m_gameNumber == 5000) continue;
                // insert reports false for a team already seen that day, so a club playing twice
                // fails here.
                EXPECT_TRUE(playing.insert(slot.m_homeTeam).second) << "day " << d;
                EXPECT_TRUE(playing.insert(slot.m_awayTeam).second) << "day " << d;
                EXPECT_EQ(SubLeagueOf(slot.m_homeTeam), SubLeagueOf(slot.m_awayTeam));
                ++games[slot.m_homeTeam];
                ++games[slot.m_awayTeam];
            }
        }
        return games;
    }
};

TEST_F(ScheduleGenerator, ThirtyTeamSeasonGivesEveryTeamItsGamesAndAnAllStarBreak) {
    Structure({{1, 14}, {15, 30}});
    CScheduleGeneration generation;
    ASSERT_EQ(generation.GenerateSeason(), ScheduleRefusal::None);
    const std::vector<int> games = CheckSeason();
    for (int t = 1; t <= 30; ++t) EXPECT_EQ(games[t], 162) << "team " << t;
    EXPECT_EQ(m_league.m_gamesPerSeason, 162);
    // Each game serves two teams: 30 * 162 / 2 = 2430 games, which leaves the counter at 2431, one
    // past the last.
    EXPECT_EQ(m_league.m_gameCounter, 1 + 30 * 162 / 2);

    const int allStar = m_league.m_allStarDay;
    ASSERT_GT(allStar, 91);
    CScheduleDay day;
    day.Read(allStar);
    EXPECT_EQ(day.m_record.m_slots[0].m_gameNumber, 5000);
    EXPECT_EQ(day.m_record.m_slots[1].m_gameNumber, 0);
    for (int d : {allStar - 1, allStar + 1}) {
        day.Read(d);
        EXPECT_EQ(day.m_record.m_slots[0].m_gameNumber, 0) << d;
    }
    // The day before opening day holds no game, yet its record must still carry the league's year.
    day.Read(90);
    EXPECT_EQ(day.m_record.m_slots[0].m_gameNumber, 0);
    EXPECT_EQ(day.m_record.m_year, 2000);
}

TEST_F(ScheduleGenerator, OtherStructuresAndLengthsKeepTheInvariants) {
    const struct {
        int firstEnd;
        int last;
        int subLeagues;
        int games;
        int length;
    } cases[] = {{8, 16, 2, 162, 3}, {40, 40, 1, 100, 1}, {4, 8, 2, 60, 4}, {2, 4, 2, 40, 2}};
    // The cases reuse one league, so a game left over from the previous case would upset the exact
    // counts.
    for (const auto& c : cases) {
        if (c.subLeagues == 2) Structure({{1, c.firstEnd}, {c.firstEnd + 1, c.last}});
        else Structure({{1, c.last}});
        CScheduleGeneration generation;
        generation.m_gameCount = c.games;
        generation.m_typicalLength = c.length;
        ASSERT_EQ(generation.GenerateSeason(), ScheduleRefusal::None) << c.last;
        const std::vector<int> games = CheckSeason();
        for (int t = 1; t <= c.last; ++t) EXPECT_EQ(games[t], c.games) << "team " << t << " of " << c.last;
    }
}

// The all-star game needs a club on each side: one sub-league, or a second of no club (which the
// custom structure allows), leaves the break empty, where a game would be refused every time
// its day came and the season would go no further.
TEST_F(ScheduleGenerator, AnAllStarBreakWithoutTwoSubLeaguesOfClubsHasNoGame) {
    const struct {
        const char* name;
        std::initializer_list<std::pair<int, int>> structure;
    } cases[] = {
        {"one sub-league", {{1, 10}}},
        {"a second sub-league of no club", {{1, 4}, {5, 4}}},
        {"a first sub-league of no club", {{1, 0}, {1, 4}}},
    };
    for (const auto& c : cases) {
        Structure(c.structure);
        m_league.m_allStarDay = 7;
        CScheduleGeneration generation;
        ASSERT_EQ(generation.GenerateSeason(), ScheduleRefusal::None) << c.name;
        EXPECT_EQ(m_league.m_allStarDay, 7) << c.name;
        // Team 4 exists in all three structures, whichever sub-league holds it.
        EXPECT_EQ(CheckSeason()[4], 162) << c.name;
        // CheckSeason skips game 5000, so its absence needs this separate pass.
        for (int d = 1; d <= 365; ++d) {
            CScheduleDay day;
            day.Read(d);
            EXPECT_NE(day.m_record.m_slots[0].m_gameNumber, 5000) << c.name << ", day " << d;
        }
    }
}

TEST_F(ScheduleGenerator, ImpossibleInputIsRefusedBeforeTheOldScheduleIsErased) {
    const struct {
        int firstEnd;
        int last;
        int games;
        int length;
        ScheduleRefusal refusal;
    } cases[] = {
        {13, 30, 162, 3, ScheduleRefusal::OddTeams},       {14, 29, 162, 3, ScheduleRefusal::OddTeams},
        {14, 30, 162, 0, ScheduleRefusal::BadLength},      {14, 30, -2, 3, ScheduleRefusal::FewGames},
        {14, 30, 0, 3, ScheduleRefusal::FewGames},
        {14, 30, 226, 3, ScheduleRefusal::ManyGames},      {2, 4, 400, 1, ScheduleRefusal::ManyGames},
        {14, 30, 224, 1, ScheduleRefusal::SeasonTooLong},  {1, 4, 162, 3, ScheduleRefusal::OddTeams},
        {2, 4, 224, 1, ScheduleRefusal::NoPairing},
    };
    for (const auto& c : cases) {
        Structure({{1, c.firstEnd}, {c.firstEnd + 1, c.last}});
        WriteOldSchedule();
        CScheduleGeneration generation;
        generation.m_gameCount = c.games;
        generation.m_typicalLength = c.length;
        EXPECT_EQ(generation.GenerateSeason(), c.refusal) << c.last << " " << c.games;
        // 77 and 7 are the values from SetUp, so a refusal must come before either field is
        // changed.
        EXPECT_EQ(m_league.m_gameCounter, 77);
        EXPECT_EQ(m_league.m_allStarDay, 7);
        for (int d : {1, 91, 200, 365}) {
            CScheduleDay day;
            day.Read(d);
            EXPECT_EQ(day.m_record.m_slots[0].m_gameNumber, 999) << d;
        }
    }
}

}  // namespace
