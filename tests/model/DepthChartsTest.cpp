#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "model/ComputerManager.h"
#include "model/OrganisationFixture.h"

namespace {

class DepthCharts : public OrganisationFixture {
protected:
    // One player for each of the positions 2..10 and two backups each for 2..9, active.
    void BuildActiveFielders() {
        for (int position = 2; position <= 10; ++position)
            m_starters[position] = ActiveFielder(position, 400 - position);
        for (int position = 2; position <= 9; ++position)
            for (int k = 0; k < 2; ++k) ActiveFielder(position, 300 - 10 * position - k);
    }
    CPlayer* ActiveFielder(int position, int value) {
        CPlayer* player = NewPlayer(position, value);
        Sign(player, LEVEL_ACTIVE);
        return player;
    }
    const CDepthChartEntry& Entry(int chart, int row, int entry) const {
        return m_team.m_record.m_depthCharts[chart][row][entry];
    }
    CPlayer* m_starters[11] = {};
};

TEST_F(DepthCharts, StartersAtTheirOwnPositionsAndBackupsWithShares) {
    BuildActiveFielders();
    m_team.AutoDepthCharts(true);
    for (int chart = 0; chart < 4; ++chart) {
        const bool dh = chart % 2 == 1;
        for (int row = 2; row <= 9; ++row) {
            EXPECT_EQ(Entry(chart, row, 0).m_playerId, m_starters[row]->m_playerId) << chart << "/" << row;
            EXPECT_EQ(Entry(chart, row, 0).m_startPct, 0);
            EXPECT_EQ(Entry(chart, row, 1).m_startPct, 0);
            const int first = Entry(chart, row, 2).m_startPct;
            EXPECT_GE(first, row == 2 ? 16 : 6);
            EXPECT_LE(first, row == 2 ? 20 : 10);
            EXPECT_EQ(Entry(chart, row, 3).m_startPct, 1);
        }
        EXPECT_EQ(Entry(chart, 10, 0).m_playerId, dh ? m_starters[10]->m_playerId : 0);
        for (int row : {0, 1, 11, 12})
            for (int entry = 0; entry < 5; ++entry) EXPECT_EQ(Entry(chart, row, entry).m_playerId, 0);
    }
    EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
}

TEST_F(DepthCharts, DefensiveReplacementMustBeRatedHigherThanTheStarter) {
    BuildActiveFielders();
    CPlayer* glove = ActiveFielder(6, 100);
    glove->m_range[6] = 5;
    m_team.AutoDepthCharts(true);
    EXPECT_EQ(Entry(0, 6, 1).m_playerId, glove->m_playerId);
    EXPECT_EQ(Entry(0, 4, 1).m_playerId, 0);  // everyone rated 3 at second: no replacement
}

TEST_F(DepthCharts, DesignatedHitterTakesTheFieldWhereHeIsBetter) {
    BuildActiveFielders();
    m_starters[10]->m_range[5] = 5;  // the designated hitter fields third base better
    m_team.AutoDepthCharts(true);
    EXPECT_EQ(Entry(1, 5, 0).m_playerId, m_starters[10]->m_playerId);
    EXPECT_EQ(Entry(1, 10, 0).m_playerId, m_starters[5]->m_playerId);
    EXPECT_EQ(Entry(0, 5, 0).m_playerId, m_starters[5]->m_playerId);  // no DH in chart 0
}

TEST_F(DepthCharts, TooFewPlayersGiveNoStartersButStillBackups) {
    for (int position = 2; position <= 7; ++position) ActiveFielder(position, 300 - position)->m_range[8] = 2;
    m_team.m_record.m_lineups[0][0] = {77, 8, 0};
    m_team.AutoDepthCharts(true);
    for (int row = 2; row <= 9; ++row) EXPECT_EQ(Entry(0, row, 0).m_playerId, 0);
    EXPECT_NE(Entry(0, 8, 2).m_playerId, 0);
    EXPECT_FALSE(m_team.AutoLineup(false, false, true));
    EXPECT_EQ(m_team.m_record.m_lineups[0][0].m_playerId, 77);  // kept as it was
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
    EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
}

TEST_F(DepthCharts, OutOfPositionStarterTakesARatedPlayer) {
    BuildActiveFielders();
    m_team.RemoveFromLevels(m_starters[8]->m_playerId, true);
    for (int k = 12; k < g_players.GetSize(); ++k)
        if (g_players.GetItem<CPlayer>(k)->m_position == 8) m_team.RemoveFromLevels(k + 1, true);
    CPlayer* rated = g_players.GetItem<CPlayer>(g_players.GetSize() - 1);  // a right fielder
    rated->m_range[8] = 1;
    m_team.AutoDepthCharts(true);
    EXPECT_EQ(Entry(0, 8, 0).m_playerId, rated->m_playerId);
}

// A replay gives each backup his real games' share of the starts at a position. The statistics
// database keeps an outfielder's games as one line (held at center field): they count a third at
// each outfield place, so that the bench outfielders spell the corner men as often as the center
// fielder. A database that tells the places apart keeps each place's own games.
TEST_F(DepthCharts, ABackupOutfieldersRealGamesAsOneLineCountAThirdAtEachPlace) {
    const struct {
        const char* name;
        int leftField, outfield, rightField;
        int lowest[3], highest[3];  // the first backup's share at 7, 8 and 9
    } cases[] = {
        {"outfield games as one line", 0, 120, 0, {15, 15, 15}, {24, 24, 24}},   // 40 of 162: 25, less 1..10
        {"left field games of their own", 81, 0, 0, {40, 1, 1}, {49, 3, 3}},     // 81 of 162: 50, less 1..10
    };
    m_league.m_leagueMode = 1;
    BuildActiveFielders();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* player = g_players.GetItem<CPlayer>(i);
            if (player == m_starters[player->m_position] || player->m_position < 7 || player->m_position > 9) continue;
            player->m_batReal.m_games = 130;
            player->m_fieldingReal[6].m_games = static_cast<uint16_t>(c.leftField);
            player->m_fieldingReal[7].m_games = static_cast<uint16_t>(c.outfield);
            player->m_fieldingReal[8].m_games = static_cast<uint16_t>(c.rightField);
        }
        m_team.AutoDepthCharts(true);
        for (int position = 7; position <= 9; ++position) {
            const int share = Entry(0, position, 2).m_startPct;
            EXPECT_GE(share, c.lowest[position - 7]) << position;
            EXPECT_LE(share, c.highest[position - 7]) << position;
        }
    }
}

class Lineups : public DepthCharts {};

TEST_F(Lineups, BuildsFourOrdersFromTheChartStarters) {
    BuildActiveFielders();
    m_team.AutoDepthCharts(true);
    m_team.AutoLineups(true);
    for (int lineup = 0; lineup < 4; ++lineup) {
        const bool dh = lineup % 2 == 1;
        std::set<int> positions;
        for (int slot = 0; slot < 9; ++slot) {
            const CLineupEntry& e = m_team.m_record.m_lineups[lineup][slot];
            if (slot == 8 && !dh) {
                EXPECT_EQ(e.m_playerId, 0);
                EXPECT_EQ(e.m_position, 0);
                continue;
            }
            ASSERT_NE(e.m_playerId, 0) << lineup << "/" << slot;
            EXPECT_EQ(e.m_playerId, m_starters[e.m_position]->m_playerId);
            positions.insert(e.m_position);
        }
        EXPECT_EQ(positions.size(), dh ? 9u : 8u);
    }
}

TEST_F(Lineups, MissingStarterLeavesOnlyThatLineupAsItWas) {
    BuildActiveFielders();
    m_team.AutoDepthCharts(true);
    m_team.m_record.m_depthCharts[3][10][0].m_playerId = 999;  // vs LHP with DH
    m_team.m_record.m_lineups[3][0] = {55, 2, 0};
    EXPECT_FALSE(m_team.AutoLineup(true, true, true));
    m_team.AutoLineups(true);
    EXPECT_EQ(m_team.m_record.m_lineups[3][0].m_playerId, 55);
    for (int lineup = 0; lineup < 3; ++lineup) EXPECT_NE(m_team.m_record.m_lineups[lineup][0].m_playerId, 0);
}

TEST_F(Lineups, ThirdHitterIsTheBestBatterAgainstThePitchersHand) {
    BuildActiveFielders();
    m_starters[2]->m_valueByRole[4] = 900;  // batting value against right-handers
    m_starters[6]->m_valueByRole[3] = 900;  // against left-handers
    m_team.AutoDepthCharts(true);
    m_team.AutoLineups(true);
    EXPECT_EQ(m_team.m_record.m_lineups[0][2].m_playerId, m_starters[2]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[1][2].m_playerId, m_starters[2]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[2][2].m_playerId, m_starters[6]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[3][2].m_playerId, m_starters[6]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[2][2].m_position, 6);
}

// What the lineups leave on a player besides the lineup itself.
struct CLineupMarks {
    uint8_t m_gamePosition;
    CBattingLine m_batScratch;
    CPitchingLine m_pitScratch;
};

std::vector<CLineupMarks> MarksOf(const CPlayerArray& players) {
    std::vector<CLineupMarks> marks;
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetItem<CPlayer>(i);
        marks.push_back({p->m_gamePosition, p->m_batScratch, p->m_pitScratch});
    }
    return marks;
}

void ClearMarks(const CPlayerArray& players) {
    for (int i = 0; i < players.GetSize(); ++i) {
        CPlayer* p = players.GetItem<CPlayer>(i);
        p->m_gamePosition = 0;
        p->m_batScratch = CBattingLine{};
        p->m_pitScratch = CPitchingLine{};
    }
}

TEST_F(Lineups, OneChartsLineupIsThatOfAllFourAndLeavesThePlayersAsTheyDo) {
    BuildActiveFielders();
    m_starters[10]->m_range[5] = 5;  // the charts with a designated hitter place two men elsewhere
    for (int position = 2; position <= 10; ++position) {
        CPlayer* starter = m_starters[position];
        starter->m_batRatingVsLhp.m_avg = 0.200 + 0.010 * position;
        starter->m_batRatingVsLhp.m_hits = static_cast<uint16_t>(110 + 10 * position);
        starter->m_batRatingVsRhp.m_avg = 0.330 - 0.010 * position;
        starter->m_batRatingVsRhp.m_hits = static_cast<uint16_t>(180 - 10 * position);
        starter->RatingLinesChanged();
    }
    m_team.BuildActiveList();
    m_team.AutoDepthCharts(false);
    for (int chart = 0; chart < 4; ++chart) {
        SCOPED_TRACE(chart);
        ClearMarks(m_team.m_players);
        m_team.AutoLineups(false);
        const std::vector<CLineupMarks> expected = MarksOf(m_team.m_players);
        CLineupEntry lineup[9];
        std::copy(std::begin(m_team.m_record.m_lineups[chart]), std::end(m_team.m_record.m_lineups[chart]), lineup);

        ClearMarks(m_team.m_players);
        for (auto& cleared : m_team.m_record.m_lineups)
            for (CLineupEntry& entry : cleared) entry = CLineupEntry{};
        m_team.AutoLineupOfChart(chart);
        for (int slot = 0; slot < 9; ++slot) {
            EXPECT_EQ(m_team.m_record.m_lineups[chart][slot].m_playerId, lineup[slot].m_playerId) << slot;
            EXPECT_EQ(m_team.m_record.m_lineups[chart][slot].m_position, lineup[slot].m_position) << slot;
        }
        for (int other = 0; other < 4; ++other) {
            if (other == chart) continue;
            EXPECT_EQ(m_team.m_record.m_lineups[other][0].m_playerId, 0) << other;
        }
        const std::vector<CLineupMarks> marks = MarksOf(m_team.m_players);
        ASSERT_EQ(marks.size(), expected.size());
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].m_gamePosition, expected[i].m_gamePosition) << i;
            EXPECT_EQ(std::memcmp(&marks[i].m_batScratch, &expected[i].m_batScratch, sizeof(CBattingLine)), 0) << i;
            EXPECT_EQ(std::memcmp(&marks[i].m_pitScratch, &expected[i].m_pitScratch, sizeof(CPitchingLine)), 0) << i;
        }
        EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
    }
    // The charts disagree, so the test sees the order the four are made in.
    EXPECT_NE(m_team.m_record.m_depthCharts[1][5][0].m_playerId, m_team.m_record.m_depthCharts[0][5][0].m_playerId);
}

}  // namespace
