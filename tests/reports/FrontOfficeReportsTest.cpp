#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"

namespace {

// Team 1's contracts, extensions and money; team 2's revenue passes 2^31 together.
class FrontOfficeReports : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        struct Contract { int id; bool bigLeague; int salary; int yearsLeft; int experience; int extension; int extensionYears; };
        const Contract contracts[] = {
            {6, true, 350000, 3, 5, 0, 0},          // through 2002, 2 more years
            {1, true, 1234567, 1, 4, 0, 0},         // ends now, a free agent
            {2, true, 500000, 1, 3, 0, 0},          // ends now, renews automatically
            {9, true, 900000, 1, 6, 750000, 2},     // ends now, extended
            {7, true, 350000, 2, 8, 0, 0},          // equal salary to Mays
            {14, false, 50000, 1, 0, 100000, 3},    // minor-league contract with an extension
            {10, false, 60000, 1, 5, 0, 0},         // minor-league contract, listed nowhere
        };
        for (const Contract& c : contracts) {
            CPlayer* p = g_players.GetItem<CPlayer>(c.id - 1);
            p->m_bigLeagueContract = c.bigLeague;
            p->m_salary = c.salary;
            p->m_contractYearsLeft = c.yearsLeft;
            p->m_experienceYears = static_cast<int16_t>(c.experience);
            p->m_extensionSalary = c.extension;
            p->m_extensionYears = c.extensionYears;
        }
        CTeamRecord& r = m_teams[1].m_record;
        r.m_attendance = 1000001;
        r.m_homeWins = 1;
        r.m_homeLosses = 1;
        r.m_lastAttendance = 2430000;
        r.m_attendanceRevenue = 15000003;
        r.m_lastAttendanceRevenue = 40500000;
        r.m_broadcastRevenue = 2500000;
        r.m_lastBroadcastRevenue = 20000000;
        r.m_merchRevenue = 750000;
        r.m_lastMerchRevenue = 3000000;
        r.m_playoffRevenue = 1200000;
        r.m_lastPlayoffRevenue = 0;
        r.m_playerExpenses = 19000000;
        r.m_lastPayroll = 55000000;
        r.m_cash = -250000;
        r.m_ticketPrice = 18;
        CTeamRecord& big = m_teams[2].m_record;
        big.m_attendanceRevenue = 2000000000;
        big.m_broadcastRevenue = 2000000000;
        big.m_merchRevenue = 147483648;
        big.m_lastAttendanceRevenue = 2100000000;
        big.m_lastBroadcastRevenue = 2100000000;
        big.m_playerExpenses = -2000000000;
        for (int n = 1; n <= 2; ++n) ASSERT_TRUE(m_teams[n].WriteRecord(n));
    }
};

TEST_F(FrontOfficeReports, SalaryReportListsContractsExtensionsAndComingFreeAgents) {
    g_sortDescending = 0;
    ASSERT_TRUE(WriteSalaryReport(m_teams[1]));
    ExpectGolden("salaries");
    EXPECT_EQ(g_sortDescending, 1);
    // The working list is the organisation by salary, highest first.
    const CPlayerArray& list = m_teams[1].m_players;
    ASSERT_EQ(list.GetSize(), 19);
    for (int i = 1; i < list.GetSize(); ++i)
        EXPECT_GE(list.GetItem<CPlayer>(i - 1)->m_salary, list.GetItem<CPlayer>(i)->m_salary);
}

// Salary, year and remainder end in columns 33, 43 and 54, under "Salary", "Through"/"Years"
// and "Left".
TEST_F(FrontOfficeReports, SalaryRowsEndUnderTheirHeadings) {
    ASSERT_TRUE(WriteSalaryReport(m_teams[1]));
    int contracts = 0;
    int extensions = 0;
    bool inExtensions = false;
    for (const std::string& line : TextLines(ReportText())) {
        if (line == "6  Extensions Signed :") inExtensions = true;
        if (line == "6  Free Agents after this season :") break;
        // A name past its 18 columns pushes its row.
        if (line.rfind("3   ", 0) != 0 || line.find("Worthingtonson") != std::string::npos) continue;
        // Column c (counted from 1) is the last of a value when a blank or the line end follows.
        auto endsAt = [&line](size_t column) {
            return line.size() >= column && line[column - 1] != ' ' && (line.size() == column || line[column] == ' ');
        };
        EXPECT_TRUE(endsAt(33) && endsAt(43)) << line;
        if (inExtensions) {
            EXPECT_EQ(line.size(), 44u) << line;
            ++extensions;
        } else {
            EXPECT_TRUE(endsAt(54) && line.size() == 54) << line;
            ++contracts;
        }
    }
    EXPECT_EQ(contracts, 4);
    EXPECT_EQ(extensions, 2);
}

TEST_F(FrontOfficeReports, TeamFinancesWithTheMoneyLeft) {
    ASSERT_TRUE(WriteTeamFinancialReport(m_teams[1]));
    ExpectGolden("team_finances");
}

// Every club's block in team-number order; sums past 2^31 print whole.
TEST_F(FrontOfficeReports, LeagueFinancesPrintEveryClubInSixtyFourBits) {
    ASSERT_TRUE(WriteLeagueFinancialReport());
    ExpectGolden("league_finances");
    const std::string text = ReportText();
    EXPECT_NE(text.find("3    Total Revenue         : $ 4147.483.648 (4200.000.000)\n"), std::string::npos);
    EXPECT_NE(text.find("3    Total + / -           : $ 6147.483.648 (4200.000.000)\n"), std::string::npos);
}

// Last year's per-game figures divide by half a season; a league of one game has no half.
TEST_F(FrontOfficeReports, PerGameFiguresOfALeagueWithoutHalfASeasonAreZero) {
    struct Case { int gamesPerSeason; const char* attendancePerGame; } cases[] = {
        {162, "3    Attendance/Game       : 500.001 (30.000)\n"},
        {1, "3    Attendance/Game       : 500.001 (0)\n"},
        {0, "3    Attendance/Game       : 500.001 (0)\n"},
    };
    for (const Case& c : cases) {
        m_league.m_gamesPerSeason = static_cast<int16_t>(c.gamesPerSeason);
        ASSERT_TRUE(WriteTeamFinancialReport(m_teams[1]));
        EXPECT_NE(ReportText().find(c.attendancePerGame), std::string::npos) << c.gamesPerSeason << ReportText();
    }
    // No home game yet: this season's per-game figures are 0.
    m_teams[1].m_record.m_homeWins = m_teams[1].m_record.m_homeLosses = 0;
    ASSERT_TRUE(WriteTeamFinancialReport(m_teams[1]));
    EXPECT_NE(ReportText().find("3    Revenue/Game          : $ 0 ("), std::string::npos);
}

}  // namespace
