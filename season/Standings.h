#pragma once
#include "model/ObjectArray.h"
#include "platform/String.h"

// The clubs a standings panel ranks: filled with freshly read CTeam objects, ranked, drawn, and
// emptied with DeleteAll before the next group.
extern CTeamArray g_standingsTeams;

// Ranks a division (or a wildcard race) by games behind the leader, in place. Games behind go in
// halves and do not depend on which club served as the reference: every club tied for the lead
// stands 0 behind. Equal games behind are ordered by winning percentage, higher first. With save
// set each club also gets its magic number (1000 when it does not lead; a group of one club
// keeps the one it had) and its place (1 for every club 0 behind, else its index + 1), and its
// record is written back where Teams.dat does not hold it already. The list keeps its owner; g_sortDescending is left at 0.
void UpdateDivisionStandings(CTeamArray& teams, bool save);
// The same ranking over g_standingsTeams.
void RankStandings(bool full);

// Number formats of a standings row, on the panels and in the league structure's editor.
CString PanelWinPctText(double pct);
CString PanelGamesBehindText(double gamesBehind);
CString PanelStreakText(int streak);
