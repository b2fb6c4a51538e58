// The standings report: division standings, expanded standings with the magic number, and
// the wild card table of the teams that do not lead their division.
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/LeagueTables.h"
#include "reports/ReportColumns.h"
#include "reports/Reports.h"

namespace {

using columns::Count;
using columns::Rate;
using Team = CTeamRecord;

// These four adapt figures that the column templates cannot print from a single member: a value
// nested in the batting or pitching totals, or one with its own text for special cases.
CString GamesBehind(const Team& team) { return GamesBehindText(team.m_gamesBehind); }
CString TeamAverage(const Team& team) { return RateText(team.m_teamBatting.m_avg, 3); }
CString TeamEra(const Team& team) { return RateText(team.m_teamPitching.m_era, 2); }
CString MagicNumber(const Team& team) { return MagicNumberText(team.m_magicNumber); }

// The last ten results as wins-losses (7-3); games not yet played count for neither.
CString LastTen(const Team& team) {
    int wins = 0;
    int losses = 0;
    for (uint8_t result : team.m_lastTen) {
        // A result of 2 is a win and 1 a loss; each comparison adds 1 or 0. Seven 2s, two 1s and
        // one other value give "7-2".
        wins += result == 2;
        losses += result == 1;
    }
    return IntToText(wins) + "-" + IntToText(losses);
}

constexpr const char* kStandardHeader = "3  (Name              W   L   PCT    GB   AVG   ERA)";
constexpr const char* kExpandedHeader =
    "3  (Name              W   L   PCT  HW HL  AW AL  XW XL  1W 1L  Magic Last10)";

// The order, widths and separators have to match kStandardHeader, which is plain text and does not
// follow a change made here. The double separators make the wider gaps around PCT and GB.
constexpr CReportColumn<Team> kStandardColumns[] = {
    {Count<&Team::m_wins>, 3},
    {Count<&Team::m_losses>, 3},
    {Rate<&Team::m_winPct, 3>, 5, "  "},
    {GamesBehind, 4, "  "},
    {TeamAverage, 4},
    {TeamEra, 5},
};

// Each home, road, extra-inning and one-run pair takes seven characters: two, a blank, two, and
// two blanks that set it off from the next pair. The order is that of kExpandedHeader.
constexpr CReportColumn<Team> kExpandedColumns[] = {
    {Count<&Team::m_wins>, 3},
    {Count<&Team::m_losses>, 3},
    {Rate<&Team::m_winPct, 3>, 5, "  "},
    {Count<&Team::m_homeWins>, 2},
    {Count<&Team::m_homeLosses>, 2, "  "},
    {Count<&Team::m_roadWins>, 2},
    {Count<&Team::m_roadLosses>, 2, "  "},
    {Count<&Team::m_extraInningWins>, 2},
    {Count<&Team::m_extraInningLosses>, 2, "  "},
    {Count<&Team::m_oneRunWins>, 2},
    {Count<&Team::m_oneRunLosses>, 2, "  "},
    {MagicNumber, 5, "  "},
    {LastTen, 5},
};

// Gives the league table the one function per row it asks for, taking the team and passing on its
// record. ExpandedColumns does the same with the other column set.
CString StandardColumns(const CTeam& team) {
    CString row;
    AppendColumns(row, team.m_record, kStandardColumns);
    return row;
}

CString ExpandedColumns(const CTeam& team) {
    CString row;
    AppendColumns(row, team.m_record, kExpandedColumns);
    return row;
}

// The club link: its target in 11 columns, the name's in the rest of 32.
constexpr int kTargetWidth = 11;
constexpr int kCellWidth = 32;

// Every team of the sub-league that does not lead its division, the divisions visited from
// the last to the first; co-leaders (place 1) are left out with the leader.
void LoadWildCardTeams(const CSubLeague& subLeague, CTeamArray& teams) {
    // Holds the division's teams only for the length of one pass. Each is either deleted as a
    // leader or handed to `teams`, whose owner must delete it.
    CTeamArray division;
    for (int d = ReportDivisionCount(subLeague) - 1; d >= 0; --d) {
        LoadDivisionTeams(subLeague, d, division);
        for (int i = 0; i < division.GetSize(); ++i) {
            auto* team = division.GetItem<CTeam>(i);
            if (team->m_record.m_divisionPosition == 1)
                delete team;
            else
                teams.Add(team);
        }
        // RemoveAll drops the pointers without deleting the teams: the leaders are already gone
        // and the others now belong to `teams`.
        division.RemoveAll();
    }
}

}  // namespace

// Leaves the array sorted by games behind, which is the order the wild card table prints. An empty
// array is left alone, since the first team is used as the starting point.
void ComputeGamesBehind(CTeamArray& teams) {
    if (teams.GetSize() == 0) return;
    teams.Sort(CmpTeamWinPct);
    const CTeamRecord& reference = teams.GetItem<CTeam>(0)->m_record;
    teams.GetItem<CTeam>(0)->m_record.m_gamesBehind = 0;
    for (int i = 1; i < teams.GetSize(); ++i) {
        CTeamRecord& team = teams.GetItem<CTeam>(i)->m_record;
        // Half the difference in wins plus half the difference in losses, written with games
        // played. Against a reference with 60 wins in 100 games, a team with 57 in 98 gets 3 +
        // (-2) * 0.5 = 2. The doubles keep the half games.
        team.m_gamesBehind = (double(reference.m_wins) - double(team.m_wins)) +
                             (double(team.m_gamesPlayed) - double(reference.m_gamesPlayed)) * 0.5;
    }
    g_sortDescending = 0;
    teams.Sort(CmpTeamGamesBehind);
    // The best percentage need not be the best balance. A 6-2 team is the reference for a 60-30
    // team, which gets (6 - 60) + (90 - 8) * 0.5 = -13; subtracting -13 from both puts it at 0 and
    // the 6-2 team at 13. The value is copied because the loop changes the first team too.
    const double first = teams.GetItem<CTeam>(0)->m_record.m_gamesBehind;
    if (first >= 0) return;
    for (int i = 0; i < teams.GetSize(); ++i) teams.GetItem<CTeam>(i)->m_record.m_gamesBehind -= first;
}

bool WriteStandingsReport() {
    CReportFile file;
    if (!file.Open()) return false;
    file.Line("2  LEAGUE " + ReportText(g_league->m_name, sizeof g_league->m_name));
    file.EmptyLine();
    file.Line("6  Current Date : " + LeagueDateText());
    file.Line("~");
    // Kept in a variable because the wild card tables below reuse its header and row layout.
    const CLeagueTable standard(kStandardHeader, kTargetWidth, kCellWidth, StandardColumns);
    WriteDivisionTables(file, " Standings :", standard);
    file.EmptyLine();
    file.Line("~");
    WriteDivisionTables(file, " Expanded Standings :",
                        CLeagueTable(kExpandedHeader, kTargetWidth, kCellWidth, ExpandedColumns));
    file.EmptyLine();
    file.Line("~");
    CTeamArray teams;
    for (int league = 0; league < ReportSubLeagueCount(); ++league) {
        const CSubLeague& subLeague = g_league->m_subLeagues[league];
        file.EmptyLine();
        file.Line("6  " + SubLeagueNameText(subLeague) + " Wild Card :");
        file.Line(standard.Header());
        // Frees the previous sub-league's teams before the array is filled again; the call after
        // the loop frees the last ones.
        teams.DeleteAll();
        LoadWildCardTeams(subLeague, teams);
        // ComputeGamesBehind sets the direction only before its second sort, so its first one runs
        // under the value given here.
        g_sortDescending = 0;
        // Replaces the games behind of the loaded records with the distance from the best team of
        // this table. The change stays in these in-memory teams, which are deleted afterwards.
        ComputeGamesBehind(teams);
        for (int i = 0; i < teams.GetSize(); ++i) file.Line(standard.Row(*teams.GetItem<CTeam>(i)));
    }
    teams.DeleteAll();
    return file.Close();
}
