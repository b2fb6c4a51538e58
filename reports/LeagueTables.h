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

// The table of every sub-league, grouped by division from the last to the first, the teams
// of a division in standings order: an empty line, "6  " + sub-league name + title, the
// column header, then for each division its heading and one row per team.
using TeamRowText = CString (*)(const CTeam& team);
void WriteDivisionTables(CReportFile& file, const char* title, const char* header, TeamRowText row);

// The team link that opens every row of a league table: the team's page, "   " + its name.
CString TeamLinkCell(const CTeam& team, int cellWidth);
