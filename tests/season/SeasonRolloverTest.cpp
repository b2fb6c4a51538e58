#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Journal.h"
#include "season/CopiedLeague.h"

namespace {

class DefaultLeagueRollover : public CopiedLeague {
protected:
    void SetUp() override { CopyLeague("car2000.lg", 7); }
};

}  // namespace

TEST_F(DefaultLeagueRollover, AfterAPlayedSeasonTheNextYearOpensReadyToPlay) {
    {
        CLeagueSave save;
        g_simulating = 1;
        for (int days = 0; !m_league.m_postseasonState && days < 420; ++days) ASSERT_TRUE(PlayDay());
        g_simulating = 0;
        WriteAllPlayers();
    }
    ASSERT_TRUE(m_league.m_postseasonState);
    const int year = m_league.m_year;
    const int players = g_players.GetSize();

    m_league.ProceedToNextSeason();

    EXPECT_EQ(m_league.m_year, year + 1);
    EXPECT_EQ(m_league.m_currentDay, m_league.m_openingDay);
    EXPECT_TRUE(m_league.m_rookieDraftPending);
    EXPECT_FALSE(m_league.m_postseasonState);
    EXPECT_FALSE(m_league.m_inPostseason);
    EXPECT_GE(g_players.GetSize(), players);
    EXPECT_EQ(g_players.GetSize(), ReadPlayerCount());
    std::set<int> retired;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& p = *g_players.GetItem<CPlayer>(i);
        ASSERT_EQ(p.m_playerId, i + 1);
        CPlayer saved;
        saved.ReadRecord(i + 1);
        EXPECT_EQ(saved.m_slotFree, p.m_slotFree) << i + 1;
        EXPECT_EQ(std::string(saved.LastName()), std::string(p.LastName())) << i + 1;
    }
    EXPECT_GT(ReadRetiredCount(), 0);
    for (int t = 1; t <= m_league.m_teamCount; ++t) {
        CTeam team;
        team.ReadRecord(t);
        EXPECT_EQ(team.m_record.m_gamesPlayed, 0);
        EXPECT_LE(team.CountActive(), 25) << "club " << t;
        if (!team.m_record.m_humanControlled) {
            EXPECT_GE(team.CountActive(), 20) << "club " << t;
        }
        for (int slot = 0; slot < 250; ++slot) {
            const int id = team.m_record.m_rosterSlots[slot];
            if (id == 0) continue;
            ASSERT_LE(id, g_players.GetSize());
            EXPECT_FALSE(g_players.GetItem<CPlayer>(id - 1)->m_slotFree) << "club " << t << " holds freed id " << id;
        }
    }

    // The new season plays (its games are numbered from 1 again).
    m_played.clear();
    g_simulating = 1;
    for (int days = 0; days < 7; ++days) ASSERT_TRUE(PlayDay());
}
