/*
 * Checks the standings report as text, and the games-behind calculation on its own. The report
 * tests write the report from the fixture's league, read it back and compare it with a golden
 * text, with its column headers or with single expected rows, some of them after damaging the
 * league data first. The parameterized tests build a team array by hand, run ComputeGamesBehind on
 * it and read back both the values and the order it leaves. The global g_sortDescending is shared
 * by both groups, so a test that depends on it sets it before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Comparators.h"
#include "model/Team.h"
#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"

namespace {

using StandingsReport = ReportFixture;

TEST_F(StandingsReport, WritesDivisionsLastToFirstExpandedStandingsAndTheWildCard) {
    // Starts at 1 so that the final check for 0 proves the report changed the direction itself.
    g_sortDescending = 1;
    ASSERT_TRUE(WriteStandingsReport());
    ExpectGolden("standings");
    EXPECT_EQ(g_sortDescending, 0);
}

TEST_F(StandingsReport, ValuesStandUnderTheirColumnHeaders) {
    ASSERT_TRUE(WriteStandingsReport());
    const std::vector<std::string> lines = TextLines(ReportText());
    std::string header;
    int rows = 0;
    for (const std::string& line : lines) {
        // The latest header line applies to the rows below it, because the tables of this report
        // have different columns.
        if (line.rfind("3  (", 0) == 0) header = line;
        // The name column is as wide as the longest name needs: "   Lakeshore Mountaineers",
        // 25 characters.
        if (line.rfind("\xA7team", 0) == 0) {
            ExpectUnderHeader(header, line, 25);
            ++rows;
        }
    }
    // The exact count keeps the test from passing when no row was recognized and nothing was
    // compared.
    EXPECT_EQ(rows, 5 + 5 + 2);
}

TEST_F(StandingsReport, RecordsThatCannotBeReadGiveEmptyRowsOfTeamZero) {
    ASSERT_TRUE(DeleteFileAt(LeagueFilePath("Teams.dat")));
    ASSERT_TRUE(WriteStandingsReport());
    const std::string text = ReportText();
    const std::string link = "\xA7team0.htm $   \xA7" + std::string(16, ' ');
    // With no games played the percentages and the earned run average print as zeros, and the
    // games behind as dashes.
    EXPECT_NE(text.find(link + "  0   0  .000    --  .000  0.00 \n"), std::string::npos) << text;
    EXPECT_NE(text.find(link + "  0   0  .000   0  0   0  0   0  0   0  0      *    0-0 \n"), std::string::npos)
        << text;
}

// Counts read from league.dat beyond its arrays stay within them.
TEST_F(StandingsReport, OversizedCountsOfTheLeagueRecordStayWithinItsArrays) {
    m_league.m_subLeagueCount = 9;
    m_league.m_subLeagues[0].m_divisionCount = 200;
    m_league.m_subLeagues[0].m_teams[3][0] = 77;   // no such team
    m_league.m_subLeagues[0].m_teams[3][1] = 2;
    ASSERT_TRUE(WriteStandingsReport());
    const std::string text = ReportText();
    EXPECT_EQ(text.find("team77"), std::string::npos);
    // The name column widened for "   Lakeshore Mountaineers" and a blank after it.
    const std::string ending = "6  Western League Wild Card :\n3  (Name                     W   L   PCT    GB   AVG   ERA)\n";
    // The report must end right after the last column header, so the second wild card table has no
    // rows.
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

struct CRecordCase {
    const char* name;
    std::vector<std::pair<int, int>> winsAndGames;   // in load order
    std::vector<double> gamesBehind;                 // in the order ComputeGamesBehind leaves
    std::vector<int> order;                          // load indexes in that order
};

class ComputeGamesBehindTest : public ::testing::TestWithParam<CRecordCase> {};

TEST_P(ComputeGamesBehindTest, MeasuresFromTheBestBalanceAndShiftsToZero) {
    const CRecordCase& c = GetParam();
    CTeamArray teams;
    for (size_t i = 0; i < c.winsAndGames.size(); ++i) {
        auto* team = new CTeam();
        // The load index doubles as the team number, so the order can still be read after the
        // array has been sorted.
        team->m_record.m_teamNumber = static_cast<uint8_t>(i);
        team->m_record.m_wins = static_cast<uint8_t>(c.winsAndGames[i].first);
        team->m_record.m_gamesPlayed = static_cast<uint8_t>(c.winsAndGames[i].second);
        team->m_record.m_winPct = c.winsAndGames[i].second ? double(c.winsAndGames[i].first) / c.winsAndGames[i].second : 0;
        // A value that no case expects, so a team the calculation skips shows up.
        team->m_record.m_gamesBehind = 99;
        teams.Add(team);
    }
    g_sortDescending = 0;
    ComputeGamesBehind(teams);
    std::vector<double> gamesBehind;
    std::vector<int> order;
    for (int i = 0; i < teams.GetSize(); ++i) {
        gamesBehind.push_back(teams.GetItem<CTeam>(i)->m_record.m_gamesBehind);
        order.push_back(teams.GetItem<CTeam>(i)->m_record.m_teamNumber);
    }
    // In HalfGames the balances of wins minus losses are +2, +2 and +3, so the last team leads and
    // the others trail by (3 - 2) / 2 = 0.5. Halves are exact in a double, so plain equality is
    // enough.
    EXPECT_EQ(gamesBehind, c.gamesBehind);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(g_sortDescending, 0);
    teams.DeleteAll();
}

// The reference is the lowest winning percentage (the direction is 0), so the better teams get
// negative values before the shift.
INSTANTIATE_TEST_SUITE_P(
    Records, ComputeGamesBehindTest,
    ::testing::Values(CRecordCase{"Empty", {}, {}, {}},
                      CRecordCase{"OneTeam", {{5, 9}}, {0}, {0}},
                      CRecordCase{"NegativeBeforeTheShift", {{3, 10}, {8, 10}, {6, 10}}, {0, 2, 5}, {1, 2, 0}},
                      CRecordCase{"HalfGames", {{7, 12}, {6, 10}, {7, 11}}, {0, 0.5, 0.5}, {2, 1, 0}},
                      CRecordCase{"MoreWinsWorseBalance", {{10, 20}, {9, 15}}, {0, 1.5}, {1, 0}},
                      CRecordCase{"TiedLeaders", {{4, 8}, {6, 10}, {6, 10}}, {0, 0, 1}, {1, 2, 0}}),
    [](const ::testing::TestParamInfo<CRecordCase>& info) { return std::string(info.param.name); });

}  // namespace
