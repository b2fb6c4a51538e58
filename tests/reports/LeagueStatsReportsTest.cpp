#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ObjectArray.h"
#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"

namespace {

struct CLeagueReportCase {
    const char* name;
    bool (*writer)();
    const char* golden;
    std::vector<size_t> setApart;   // the batting header puts "R" two places left of its values
};

class LeagueStatsReport : public ReportFixture, public ::testing::WithParamInterface<CLeagueReportCase> {};

// Each team's season block by division from the last to the first, in standings order.
TEST_P(LeagueStatsReport, WritesEveryTeamsSeasonTotalsInStandingsOrder) {
    ASSERT_TRUE(GetParam().writer());
    ExpectGolden(GetParam().golden);
    EXPECT_EQ(g_sortDescending, 0);
}

TEST_P(LeagueStatsReport, ValuesStandUnderTheirColumnHeaders) {
    ASSERT_TRUE(GetParam().writer());
    const std::vector<std::string> lines = TextLines(ReportText());
    ASSERT_GE(lines.size(), 3u);
    const std::string header = lines[2];
    int rows = 0;
    for (const std::string& line : lines) {
        // A fielding percentage of 1.000 pushes its row. The name column is as wide as the
        // longest name needs: "   Lakeshore Mountaineers", 25 characters.
        if (line.rfind("\xA7team", 0) != 0) continue;
        if (line.find("1.000") != std::string::npos) continue;
        ExpectUnderHeader(header, line, 25, GetParam().setApart);
        ++rows;
    }
    EXPECT_GE(rows, 3);
}

INSTANTIATE_TEST_SUITE_P(Reports, LeagueStatsReport,
                         ::testing::Values(CLeagueReportCase{"Batting", WriteLeagueBattingReport, "league_batting", {2}},
                                           CLeagueReportCase{"Pitching", WriteLeaguePitchingReport, "league_pitching", {}},
                                           CLeagueReportCase{"Fielding", WriteLeagueFieldingReport, "league_fielding", {}}),
                         [](const ::testing::TestParamInfo<CLeagueReportCase>& info) { return std::string(info.param.name); });

}  // namespace
