// The club finance block, this season beside last year, for the whole league or for one club
// with the money it has left for extensions and free agents.
#include <algorithm>
#include <cstdint>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"

namespace {

constexpr const char* kDivider = "3    ---------------------------------------------- ";

// A per-game figure: the season figure over a number of games, 0 when there were none.
int64_t PerGame(int64_t amount, double games) { return games > 0 ? RoundHalfUp(double(amount) / games) : 0; }

// One row of the block: its label and the figures of this season and of last year. Sums of
// the 32-bit amounts are made in 64 bits.
struct CFinanceRow {
    const char* m_label;   // nullptr: the divider
    int64_t (*m_thisSeason)(const CTeam& team);
    int64_t (*m_lastYear)(const CTeam& team);
};

int64_t TotalRevenue(const CTeamRecord& r) {
    return int64_t{r.m_attendanceRevenue} + r.m_broadcastRevenue + r.m_merchRevenue;
}
int64_t LastTotalRevenue(const CTeamRecord& r) {
    return int64_t{r.m_lastAttendanceRevenue} + r.m_lastBroadcastRevenue + r.m_lastMerchRevenue;
}
int HomeGames(const CTeamRecord& r) { return r.m_homeWins + r.m_homeLosses; }
// Last year's figures per game count half the games of a season; a league of fewer than two
// games a season has no such half and prints 0.
double LastYearHomeGames() { return g_league->m_gamesPerSeason / 2; }

const CFinanceRow kRows[] = {
    {"3    Attendance            : ", [](const CTeam& t) -> int64_t { return t.m_record.m_attendance; },
     [](const CTeam& t) -> int64_t { return t.m_record.m_lastAttendance; }},
    {"3    Attendance/Game       : ",
     [](const CTeam& t) { return PerGame(t.m_record.m_attendance, HomeGames(t.m_record)); },
     [](const CTeam& t) { return PerGame(t.m_record.m_lastAttendance, LastYearHomeGames()); }},
    {nullptr, nullptr, nullptr},
    {"3    Attendance Revenue    : $ ", [](const CTeam& t) -> int64_t { return t.m_record.m_attendanceRevenue; },
     [](const CTeam& t) -> int64_t { return t.m_record.m_lastAttendanceRevenue; }},
    {"3    Revenue/Game          : $ ",
     [](const CTeam& t) { return PerGame(t.m_record.m_attendanceRevenue, HomeGames(t.m_record)); },
     [](const CTeam& t) { return PerGame(t.m_record.m_lastAttendanceRevenue, LastYearHomeGames()); }},
    {"3    Broadcast Revenue     : $ ", [](const CTeam& t) -> int64_t { return t.m_record.m_broadcastRevenue; },
     [](const CTeam& t) -> int64_t { return t.m_record.m_lastBroadcastRevenue; }},
    {"3    Merchandising Revenue : $ ", [](const CTeam& t) -> int64_t { return t.m_record.m_merchRevenue; },
     [](const CTeam& t) -> int64_t { return t.m_record.m_lastMerchRevenue; }},
    // The play-offs revenue stands apart: neither total counts it.
    {"3    Play-Offs Revenue     : $ ", [](const CTeam& t) -> int64_t { return t.m_record.m_playoffRevenue; },
     [](const CTeam& t) -> int64_t { return t.m_record.m_lastPlayoffRevenue; }},
    {nullptr, nullptr, nullptr},
    {"3    Total Revenue         : $ ", [](const CTeam& t) { return TotalRevenue(t.m_record); },
     [](const CTeam& t) { return LastTotalRevenue(t.m_record); }},
    {"3    Payroll               : $ ", [](const CTeam& t) { return t.Payroll(); },
     [](const CTeam& t) -> int64_t { return t.m_record.m_lastPayroll; }},
    // This season against the salaries paid so far, last year against last year's payroll.
    {"3    Total + / -           : $ ",
     [](const CTeam& t) { return TotalRevenue(t.m_record) - t.m_record.m_playerExpenses; },
     [](const CTeam& t) { return LastTotalRevenue(t.m_record) - t.m_record.m_lastPayroll; }},
    {nullptr, nullptr, nullptr},
};

void WriteFinanceBlock(CReportFile& file, const CTeam& team) {
    const CTeamRecord& r = team.m_record;
    file.Line("6   " + ReportText(r.m_name, sizeof r.m_name) + " This Season (Last Year):");
    for (const CFinanceRow& row : kRows) {
        if (!row.m_label) {
            file.Line(kDivider);
            continue;
        }
        file.Line(row.m_label + IntToGroupedText(row.m_thisSeason(team)) + " (" + IntToGroupedText(row.m_lastYear(team)) +
                  ")");
    }
    file.Line("3    Cash                  : $ " + IntToGroupedText(r.m_cash));
    file.Line("3    Ticket Price          : $ " + IntToGroupedText(r.m_ticketPrice));
}

}  // namespace

bool WriteLeagueFinancialReport() {
    CReportFile file;
    if (!file.Open()) return false;
    file.EmptyLine();
    file.Line("6  League Financial Report : ");
    file.EmptyLine();
    file.EmptyLine();
    const int teamCount = g_league->ClubCount();
    for (int number = 1; number <= teamCount; ++number) {
        CTeam team;
        team.ReadRecord(number);
        WriteFinanceBlock(file, team);
        file.EmptyLine();
        file.EmptyLine();
    }
    return file.Close();
}

bool WriteTeamFinancialReport(CTeam& team) {
    CReportFile file;
    if (!file.Open()) return false;
    file.EmptyLine();
    WriteFinanceBlock(file, team);
    file.EmptyLine();
    file.EmptyLine();
    file.Line("~");
    file.EmptyLine();
    file.Line("3    Money left for contract extensions : $ " + IntToGroupedText(team.BudgetLeft(true)));
    file.Line("3    Money left for signing free agents : $ " + IntToGroupedText(team.BudgetLeft(false)));
    file.EmptyLine();
    return file.Close();
}
