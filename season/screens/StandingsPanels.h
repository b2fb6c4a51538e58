#pragma once
#include "platform/String.h"
#include "season/Standings.h"

// The standings panels of the league menu and of the SIMULATE progress screen. Every panel can
// be drawn, or walked without drawing to find the club row under a point: both use the same
// layout, so a click lands on the club that was drawn there.

enum StandingsView { VIEW_STANDARD = 0, VIEW_EXPANDED_FIRST = 1, VIEW_EXPANDED_SECOND = 2, VIEW_WILDCARD = 3 };

// Draws the panel of a view; the Standard view shows the playoff bracket in the postseason.
// saveRanking: the divisions are ranked with their games behind, magic numbers and places
// written to Teams.dat (league menu), or only ordered in memory (progress screen).
void DrawStandingsPanel(int view, bool saveRanking);

// The number of the club whose row of that view's panel holds (x, y), or 0. Ranks without
// saving; the clubs it reads are freed before it returns.
int StandingsTeamAt(int view, int x, int y);

// The magic number's format on the panels (the row's other numbers: season/Standings.h).
CString PanelMagicNumberText(int magic);
