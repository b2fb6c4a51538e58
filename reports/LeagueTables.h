#pragma once
#include "model/LeagueRecord.h"
#include "model/ObjectArray.h"
#include "platform/String.h"

class CReportFile;
class CTeam;

// What the league tables read of league.dat, kept within the record's arrays whatever the
// file holds: at most two sub-leagues, four divisions of ten slots, team numbers 1 to 40.
int ReportSubLeagueCount();
int ReportDivisionCount(const CSubLeague& subLeague);
CString SubLeagueNameText(const CSubLeague& subLeague);

// The teams of a division's slots, in slot order, each read from Teams.dat and appended to
// the array, which owns them.
void LoadDivisionTeams(const CSubLeague& subLeague, int division, CTeamArray& teams);

// A league table of one row per club: its column header, which names the club column
// "(Name", and a row that opens with the club's link cell, whose label the header leaves
// `cellWidth` - `targetWidth` - 2 columns, followed by the club's columns. The club column grows
// as the league's longest club name needs, header and rows alike, so that every name leaves a
// blank before the first value and the values stay under their headings.
using TeamRowText = CString (*)(const CTeam& team);
class CLeagueTable {
public:
    CLeagueTable(const char* header, int targetWidth, int cellWidth, TeamRowText columns);
    CString Header() const;
    CString Row(const CTeam& team) const;

private:
    const char* m_header;
    int m_targetWidth;
    int m_cellWidth;
    TeamRowText m_columns;
    int m_widening;   // the columns the club column takes beyond the header's room
};

// The table of every sub-league, grouped by division from the last to the first, the teams
// of a division in standings order: an empty line, "6  " + sub-league name + title, the
// column header, then for each division its heading and one row per team.
void WriteDivisionTables(CReportFile& file, const char* title, const CLeagueTable& table);
