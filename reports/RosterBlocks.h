#pragma once
#include "platform/String.h"

class CPlayer;
class CReportFile;
class CTeam;

// Columns appended to a roster row (the site's season statistics), or null for none.
using RosterColumns = CString (*)(const CPlayer& player);

// How a club's roster blocks are written: the end of the title line after the club's name
// and nickname, the batters' and pitchers' column headers and the columns of each group.
struct CRosterLayout {
    const char* m_titleEnd;
    const char* m_batterHeader;
    const char* m_pitcherHeader;
    RosterColumns m_batterColumns;
    RosterColumns m_starterColumns;
    RosterColumns m_bullpenColumns;
};

// The header block (manager, record and its splits), the active roster in five groups and the
// disabled list when anybody is on it. Leaves the team's working list holding the disabled
// list and g_sortDescending at 1.
void WriteRosterBlocks(CReportFile& file, CTeam& team, const CRosterLayout& layout);
