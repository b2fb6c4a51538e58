// The league batting, pitching and fielding reports: every team's season totals as its record
// keeps them, by sub-league and division in standings order.
#include "model/Team.h"
#include "reports/LeagueTables.h"
#include "reports/ReportColumns.h"
#include "reports/Reports.h"

namespace {

using columns::Count;
using columns::InningsOf;
using columns::Rate;
using Batting = CTeamBattingTotals;
using Pitching = CTeamPitchingTotals;
using Fielding = CTeamFieldingTotals;

// Each entry pairs a reader of one total with its column width. AppendColumns takes them in this
// order, so order and widths must agree with the heading in WriteLeagueBattingReport.
constexpr CReportColumn<Batting> kBattingColumns[] = {
    {Rate<&Batting::m_avg, 3>, 4},
    {Count<&Batting::m_homeRuns>, 3},
    {Count<&Batting::m_runs>, 4},
    {Count<&Batting::m_atBats>, 4},
    {Count<&Batting::m_hits>, 4},
    {Count<&Batting::m_doubles>, 3},
    {Count<&Batting::m_triples>, 3},
    {Count<&Batting::m_walks>, 3},
    {Count<&Batting::m_strikeouts>, 4},
    {Rate<&Batting::m_obp, 3>, 4},
    {Rate<&Batting::m_slg, 3>, 4},
};

// Matches the heading in WriteLeaguePitchingReport. Innings are the one column built from two
// members, the whole innings and the thirds.
constexpr CReportColumn<Pitching> kPitchingColumns[] = {
    {Rate<&Pitching::m_era, 2>, 4},
    {Count<&Pitching::m_wins>, 3},
    {Count<&Pitching::m_losses>, 3},
    {Count<&Pitching::m_saves>, 2},
    {InningsOf<&Pitching::m_inningsPitched, &Pitching::m_inningsThirds>, 7},
    {Count<&Pitching::m_hits>, 4},
    {Count<&Pitching::m_earnedRuns>, 4},
    {Count<&Pitching::m_walks>, 3},
    {Count<&Pitching::m_strikeouts>, 4},
    {Rate<&Pitching::m_oppAvg, 3>, 4},
};

// Matches the heading in WriteLeagueFieldingReport.
constexpr CReportColumn<Fielding> kFieldingColumns[] = {
    {Rate<&Fielding::m_fieldingPct, 3>, 4},
    {Count<&Fielding::m_putouts>, 5},
    {Count<&Fielding::m_assists>, 5},
    {Count<&Fielding::m_totalChances>, 5},
    {Count<&Fielding::m_errors>, 3},
    {Count<&Fielding::m_doublePlays>, 3},
};

// The columns of a team's row after its link: one block of its record.
template <auto Block, const auto& Columns>
CString TeamTotalsColumns(const CTeam& team) {
    // The block and its columns are template arguments because a TeamRowText pointer passes only
    // the team; each instance is thus a plain function that CLeagueTable can store.
    CString row;
    AppendColumns(row, team.m_record.*Block, Columns);
    return row;
}

// The league tables' club link: its target in 11 columns, the name's in the rest of 31.
constexpr int kTargetWidth = 11;
// Leaves 31 - 11 - 2 = 18 columns for the label. Three go to its leading blanks and one to the gap
// before the values, so a name of 14 letters fits and a longer one widens the table.
constexpr int kCellWidth = 31;

}  // namespace

// Like its two siblings below, it fills the shared report file for the caller to convert, and
// returns false when that file cannot be opened or closed.
bool WriteLeagueBattingReport() {
    CReportFile file;
    if (!file.Open()) return false;
    WriteDivisionTables(file, " League Batting :",
                        CLeagueTable("3  (Name            AVG  HR  R     AB    H  2B  3B  BB    K  OBP  SLG)",
                                     kTargetWidth, kCellWidth,
                                     TeamTotalsColumns<&CTeamRecord::m_teamBatting, kBattingColumns>));
    return file.Close();
}

// The block pointer and the column table must name the same kind of totals, here
// CTeamPitchingTotals.
bool WriteLeaguePitchingReport() {
    CReportFile file;
    if (!file.Open()) return false;
    WriteDivisionTables(file, " League Pitching :",
                        CLeagueTable("3  (Name            ERA   W   L  S      IP   HA   ER  BB    K  AVG)",
                                     kTargetWidth, kCellWidth,
                                     TeamTotalsColumns<&CTeamRecord::m_teamPitching, kPitchingColumns>));
    return file.Close();
}

// The heading is the shortest of the three, but the club cell has the same widths, so the values
// start in the same column in all three reports.
bool WriteLeagueFieldingReport() {
    CReportFile file;
    if (!file.Open()) return false;
    WriteDivisionTables(file, " League Fielding :",
                        CLeagueTable("3  (Name            PCT    PO     A    TC   E  DP)", kTargetWidth, kCellWidth,
                                     TeamTotalsColumns<&CTeamRecord::m_teamFielding, kFieldingColumns>));
    return file.Close();
}
