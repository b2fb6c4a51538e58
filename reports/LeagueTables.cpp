/*
 * Builds the club tables shared by the league index and the league statistics reports.
 * Constructing a CLeagueTable reads the clubs of the division slots to find how far the club
 * column must grow. WriteDivisionTables then reads them again, one division at a time, sorts them
 * and asks the table for each row. The counts and team numbers taken from the league record are
 * limited here before they serve as indexes.
 */
#include "reports/LeagueTables.h"

#include <algorithm>

#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/ReportFile.h"

int ReportSubLeagueCount() { return std::clamp<int>(g_league->m_subLeagueCount, 0, 2); }

// Only the upper end is cut, as a negative count simply runs no loop in the callers here.
int ReportDivisionCount(const CSubLeague& subLeague) { return std::min<int>(subLeague.m_divisionCount, 4); }

CString SubLeagueNameText(const CSubLeague& subLeague) {
    return ReportText(subLeague.m_name, sizeof subLeague.m_name);
}

// Appends without clearing: WidestTeamLabel collects all divisions in one array, while
// WriteDivisionTables empties its array first.
void LoadDivisionTeams(const CSubLeague& subLeague, int division, CTeamArray& teams) {
    for (int slot = 0; slot < 10; ++slot) {
        const int number = subLeague.m_teams[division][slot];
        // A number past the 40 teams names no record of Teams.dat.
        if (number == 0 || number > MAX_TEAMS) continue;
        auto* team = new CTeam();
        team->ReadRecord(number);
        teams.Add(team);
    }
}

namespace {

// The width of the widest club label ("   " + name) of the sub-leagues' division slots.
int WidestTeamLabel() {
    int widest = 0;
    CTeamArray teams;
    for (int league = 0; league < ReportSubLeagueCount(); ++league) {
        const CSubLeague& subLeague = g_league->m_subLeagues[league];
        for (int division = 0; division < ReportDivisionCount(subLeague); ++division)
            LoadDivisionTeams(subLeague, division, teams);
    }
    for (int i = 0; i < teams.GetSize(); ++i) {
        const CTeamRecord& record = teams.GetItem<CTeam>(i)->m_record;
        widest = std::max(widest, 3 + ReportText(record.m_name, sizeof record.m_name).GetLength());
    }
    teams.DeleteAll();
    return widest;
}

}  // namespace

// The widening is the widest label plus one blank, less the room in the cell. With widths 13 and
// 38 the room is 23, so a label of 26 gives 26 + 1 - 23 = 4 extra columns, and one of 22 gives
// none.
CLeagueTable::CLeagueTable(const char* header, int targetWidth, int cellWidth, TeamRowText columns)
    : m_header(header),
      m_targetWidth(targetWidth),
      m_cellWidth(cellWidth),
      m_columns(columns),
      m_widening(std::max(0, WidestTeamLabel() + 1 - (cellWidth - targetWidth - 2))) {}

CString CLeagueTable::Header() const {
    CString header(m_header);
    const int name = header.Find("(Name");
    // Inserts the blanks right after the 5 characters of "(Name", which moves all value headings
    // by the same amount as the rows.
    if (name >= 0) header.Insert(name + 5, CString(' ', m_widening));
    return header;
}

CString CLeagueTable::Row(const CTeam& team) const {
    const CTeamRecord& record = team.m_record;
    return LinkCell(TeamPageTarget(record.m_teamNumber), m_targetWidth,
                    "   " + ReportText(record.m_name, sizeof record.m_name), m_cellWidth + m_widening) +
           m_columns(team);
}

void WriteDivisionTables(CReportFile& file, const char* title, const CLeagueTable& table) {
    const CString header = table.Header();
    CTeamArray teams;
    for (int league = 0; league < ReportSubLeagueCount(); ++league) {
        const CSubLeague& subLeague = g_league->m_subLeagues[league];
        file.EmptyLine();
        file.Line("6  " + SubLeagueNameText(subLeague) + title);
        file.Line(header);
        for (int division = ReportDivisionCount(subLeague) - 1; division >= 0; --division) {
            teams.DeleteAll();
            LoadDivisionTeams(subLeague, division, teams);
            // Ascending, so the club with the fewest games behind comes first.
            g_sortDescending = 0;
            teams.Sort(CmpTeamGamesBehind);
            file.Line("6   " + ReportText(subLeague.m_divisionNames[division], sizeof subLeague.m_divisionNames[0]));
            for (int i = 0; i < teams.GetSize(); ++i) file.Line(table.Row(*teams.GetItem<CTeam>(i)));
        }
    }
    // Frees the teams of the last division, which no further pass of the loop would delete.
    teams.DeleteAll();
}
