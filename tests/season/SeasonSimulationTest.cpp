// Whole seasons of the league templates, each day's games played quickly and the day closed
// by the calendar, through the postseason to a champion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Journal.h"
#include "season/CopiedLeague.h"

namespace {

struct SeasonCase {
    const char* year;
    unsigned seed;
};

class SeasonSimulation : public CopiedLeague, public ::testing::WithParamInterface<SeasonCase> {
protected:
    void SetUp() override {
        CopyLeague(std::string("create/") + GetParam().year, GetParam().seed);
        g_simulating = 1;
    }
};

}  // namespace

TEST_P(SeasonSimulation, EveryScheduledGameIsPlayedOnceAndNoClubPassesItsRosterLimit) {
    // One save for the whole run, as a season simulation holds one: the files stay in memory.
    CLeagueSave save;
    int days = 0;
    std::vector<int> regularSeasonDays;
    while (!m_league.m_postseasonState && days++ < 420) {
        const int d = m_league.m_currentDay;
        if (!m_league.m_inPostseason) regularSeasonDays.push_back(d);
        ASSERT_TRUE(PlayDay());
        for (int t = 1; t <= m_league.m_teamCount; ++t) {
            CTeam team;
            team.ReadRecord(t);
            ASSERT_LE(team.CountActive(), m_league.m_activeRosterLimit) << "club " << t << " after day " << d;
        }
    }
    EXPECT_TRUE(m_league.m_postseasonState);
    EXPECT_NE(m_league.m_championTeam, 0);
    // Every club's record holds each of its regular-season games once: a game played twice or
    // not at all moves its wins and losses away from the schedule's count.
    std::vector<int> scheduled(size_t(m_league.m_teamCount) + 1);
    for (int d = 0; d <= m_league.m_currentDay; ++d) {
        CScheduleDay day;
        day.Read(d);
        const bool regular = std::find(regularSeasonDays.begin(), regularSeasonDays.end(), d) != regularSeasonDays.end();
        for (const CScheduleSlot& slot : day.m_record.m_slots) {
            if (!HoldsGame(slot)) continue;
            EXPECT_TRUE(slot.m_played) << "day " << d << " game " << slot.m_gameNumber;
            for (const int club : {int(slot.m_homeTeam), int(slot.m_awayTeam)})
                if (regular && club >= 1 && club <= m_league.m_teamCount) ++scheduled[size_t(club)];
        }
    }
    for (int t = 1; t <= m_league.m_teamCount; ++t) {
        CTeam team;
        team.ReadRecord(t);
        EXPECT_EQ(team.m_record.m_wins + team.m_record.m_losses, scheduled[size_t(t)]) << "club " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, SeasonSimulation,
                         ::testing::Values(SeasonCase{"2000", 1}, SeasonCase{"2000", 2}, SeasonCase{"1999", 1},
                                           SeasonCase{"1999", 2}),
                         [](const ::testing::TestParamInfo<SeasonCase>& info) {
                             return std::string("Year") + info.param.year + "Seed" + std::to_string(info.param.seed);
                         });
