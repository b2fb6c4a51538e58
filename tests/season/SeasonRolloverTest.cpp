#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include <vector>

#include "leaguecreate/RookieImport.h"
#include "season/CopiedLeague.h"
#include "transactions/DraftState.h"

namespace {

// The club the user manages: the computer never rebuilds its roster, so the turn alone decides
// whom it opens the next season with.
constexpr int USER_CLUB = 1;

class DefaultLeagueRollover : public CopiedLeague {
protected:
    void SetUp() override {
        // A season whose draws leave the user's club out of the postseason: a human club that
        // reaches it with more than 25 active players is refused its games there, as the game
        // asks, and this test does not cut the roster for him.
        CopyLeague("car2000.lg", 9);
        CTeam user;
        user.ReadRecord(USER_CLUB);
        user.m_record.m_humanControlled = 1;
        user.WriteRecord(USER_CLUB);
    }

    void ExpectUserClubCanField();
    // Whether the club's game of the day stands played (false when it has none that day).
    static bool PlayedOn(int day, int club) {
        CScheduleDay schedule;
        schedule.Read(day);
        for (const CScheduleSlot& slot : schedule.m_record.m_slots)
            if (HoldsGame(slot) && (slot.m_homeTeam == club || slot.m_awayTeam == club)) return slot.m_played != 0;
        return false;
    }
};

}  // namespace

// The user's club keeps, after the turn, enough active players for a lineup and a rotation, and
// whoever left it is gone from its lineups and pitching staff.
void DefaultLeagueRollover::ExpectUserClubCanField() {
    CTeam user;
    user.ReadRecord(USER_CLUB);
    ASSERT_TRUE(user.m_record.m_humanControlled);
    user.BuildActiveList();
    int pitchers = 0;
    for (int i = 0; i < user.m_players.GetSize(); ++i) pitchers += user.m_players.GetItem<CPlayer>(i)->m_position == 1;
    EXPECT_GE(user.m_players.GetSize() - pitchers, 9) << "position players";
    EXPECT_GE(pitchers, 5);
    ASSERT_GE(user.m_record.m_rotationSize, 1);
    for (int slot = 0; slot < user.m_record.m_rotationSize; ++slot) {
        const CPlayer* starter = user.FindPlayer(user.m_record.m_staff[slot]);
        ASSERT_NE(starter, nullptr) << "rotation slot " << slot;
        EXPECT_EQ(starter->m_position, 1) << "rotation slot " << slot;
    }
    for (const uint16_t id : user.m_record.m_staff)
        EXPECT_TRUE(id == 0 || user.FindPlayer(id)) << "staff holds " << id;
    for (const auto& lineup : user.m_record.m_lineups)
        for (const CLineupEntry& entry : lineup)
            EXPECT_TRUE(entry.m_playerId == 0 || user.FindPlayer(entry.m_playerId)) << "lineup holds " << entry.m_playerId;
}

TEST_F(DefaultLeagueRollover, AfterAPlayedSeasonTheNextYearOpensReadyToPlay) {
    PlaySeasonToItsEnd();
    ASSERT_TRUE(m_league.m_postseasonState);
    const int year = m_league.m_year;
    const int players = g_players.GetSize();
    const int retiredBefore = ReadRetiredCount();
    double worst = 1.0;
    std::vector<double> percentages(m_league.m_teamCount + 1);
    for (int t = 1; t <= m_league.m_teamCount; ++t) {
        CTeam team;
        team.ReadRecord(t);
        percentages[t] = team.m_record.m_winPct;
        worst = std::min(worst, percentages[t]);
    }

    m_league.ProceedToNextSeason(ImportRealRookies);

    // The rookie draft: five straight rounds, the worst record first, and fresh logs.
    CDraftState draft;
    draft.Load();
    EXPECT_EQ(draft.m_rounds, 5);
    EXPECT_EQ(draft.m_round, 1);
    EXPECT_EQ(draft.m_pick, 1);
    EXPECT_EQ(draft.m_rookieDraft, 1);
    EXPECT_EQ(draft.m_serpentine, 0);
    ASSERT_GE(draft.m_order[0], 1);
    EXPECT_DOUBLE_EQ(percentages[draft.m_order[0]], worst);
    for (int k = 1; k < m_league.m_teamCount; ++k)
        EXPECT_LE(percentages[draft.m_order[k - 1]], percentages[draft.m_order[k]]) << k;
    EXPECT_EQ(TextOf("news/draftlog.txt"), "6  Round 1:\n");
    EXPECT_EQ(TextOf("news/agentlog.txt").rfind("6  Free agent signings :\n\n6  Round 1 :\n", 0), 0u);
    EXPECT_NE(TextOf("news/this1.txt").find("\n----------------------------------------------------\n6 Year " +
                                            std::to_string(year + 1) + " Recap :\n\n"),
              std::string::npos);

    EXPECT_EQ(m_league.m_year, year + 1);
    EXPECT_EQ(m_league.m_currentDay, m_league.m_openingDay);
    EXPECT_TRUE(m_league.m_rookieDraftPending);
    EXPECT_FALSE(m_league.m_postseasonState);
    EXPECT_FALSE(m_league.m_inPostseason);
    EXPECT_GE(g_players.GetSize(), players);
    EXPECT_EQ(g_players.GetSize(), ReadPlayerCount());
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& p = *g_players.GetItem<CPlayer>(i);
        ASSERT_EQ(p.m_playerId, i + 1);
        CPlayer saved;
        saved.ReadRecord(i + 1);
        EXPECT_EQ(saved.m_slotFree, p.m_slotFree) << i + 1;
        EXPECT_EQ(std::string(saved.LastName()), std::string(p.LastName())) << i + 1;
        // Whoever was marked to retire left his record; nobody who stays carries the mark.
        EXPECT_FALSE(p.m_retiring && !p.m_slotFree) << i + 1;
    }
    // This year's retirees follow last year's in retired.dat, each under his own number.
    EXPECT_GT(ReadRetiredCount(), retiredBefore);
    for (int n = retiredBefore + 1; n <= ReadRetiredCount(); ++n) {
        CPlayer retiree;
        ReadRetiredPlayer(n, retiree);
        EXPECT_EQ(retiree.m_playerId, n);
        EXPECT_TRUE(retiree.m_retiring && retiree.m_slotFree) << n;
        EXPECT_FALSE(retiree.LastName().IsEmpty()) << n;
    }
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

    ExpectUserClubCanField();

    // The new season plays (its games are numbered from 1 again), the user's club on its first day.
    const int openingDay = m_league.m_currentDay;
    m_played.clear();
    g_simulating = 1;
    for (int days = 0; days < 7; ++days) ASSERT_TRUE(PlayDay());
    EXPECT_TRUE(PlayedOn(openingDay, USER_CLUB));
}
