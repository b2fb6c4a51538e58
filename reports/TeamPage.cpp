// A club's page of the site: the roster blocks with season statistics, the four batting
// orders, the pitching staff by role and the links to the club's other pages.
#include <span>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFile.h"
#include "reports/RosterBlocks.h"
#include "reports/SitePages.h"

namespace {

constexpr CReportColumn<CBattingTotals> kBatterColumns[] = {
    {columns::Rate<&CBattingTotals::m_avg, 3>, 5},
    {columns::Count<&CBattingTotals::m_homeRuns>, 3},
    {columns::Count<&CBattingTotals::m_rbi>, 3},
    {columns::Count<&CBattingTotals::m_stolenBases>, 2},
};
// kBullpenColumns takes the first four entries, so ERA, W, L and S must stay in front; a column
// inserted among them would shift the bullpen rows too.
constexpr CReportColumn<CPitchingTotals> kStarterColumns[] = {
    {columns::Rate<&CPitchingTotals::m_era, 2>, 5},
    {columns::Count<&CPitchingTotals::m_wins>, 2},
    {columns::Count<&CPitchingTotals::m_losses>, 2},
    {columns::Count<&CPitchingTotals::m_saves>, 2},
    {columns::Count<&CPitchingTotals::m_completeGames>, 2},
    {columns::Count<&CPitchingTotals::m_shutouts>, 3},
};
// The bullpen leaves complete games and shutouts out.
constexpr std::span<const CReportColumn<CPitchingTotals>> kBullpenColumns(kStarterColumns, 4);

// The layout takes plain functions, so each column table gets a small wrapper that starts from
// empty text and returns the finished cells.
CString BatterColumns(const CPlayer& player) {
    CString text;
    AppendColumns(text, player.m_batSeason, kBatterColumns);
    return text;
}
CString StarterColumns(const CPlayer& player) {
    CString text;
    AppendColumns(text, player.m_pitSeason, kStarterColumns);
    return text;
}
CString BullpenColumns(const CPlayer& player) {
    CString text;
    AppendColumns(text, player.m_pitSeason, kBullpenColumns);
    return text;
}

// The first column line has the batters' labels and the second the pitchers'. The order of the
// three functions matters, since they have the same type and a swap would still compile.
constexpr CRosterLayout kTeamPage = {
    " Pages :",
    "3  No Name                 Pos   Birthdate   Bats Throws   AVG  HR RBI SB",
    "3  No Name                 Pos   Birthdate   Bats Throws   ERA  W  L  S CG SHO",
    BatterColumns,
    StarterColumns,
    BullpenColumns,
};

// Indexed with the same k as m_lineups, so the order must match the order of the lineups in the
// team record.
constexpr const char* kLineupHeadings[] = {
    "6  LINEUP VS RHP :", "6  LINEUP VS RHP+DH :", "6  LINEUP VS LHP :", "6  LINEUP VS LHP+DH :"};

// A group of the pitching staff: its slots of the staff and whether an empty slot shows.
struct CStaffGroup {
    const char* m_heading;
    // Zero-based index into m_staff; the group covers m_firstSlot up to m_firstSlot + m_slots - 1,
    // so the mop-up relievers take 5, 6 and 7.
    int m_firstSlot;
    int m_slots;
    bool m_showsEmpty;
};

constexpr CStaffGroup kStaffGroups[] = {
    {"6  STARTING ROTATION :", 0, 5, true}, {"6  MOPUP RELIEVER :", 5, 3, false},
    {"6  MIDDLE RELIEVER :", 8, 4, false},  {"6  SETUP MEN :", 12, 3, false},
    {"6  CLOSER :", 16, 2, false},
};

// A link to one of the club's pages: prefix + n + suffix, its label and the switch that writes
// the page.
struct CTeamLink {
    // With team number 3 the batting entry gives "team3b.htm".
    const char* m_prefix;
    const char* m_suffix;
    const char* m_label;
    int m_switch;
};

constexpr CTeamLink kReportLinks[] = {
    {"team", "rr.htm", "   Ratings Report", SITE_ALWAYS},
    {"team", "b.htm", "   Batting Stats", SITE_BATTING_REPORT},
    {"team", "p.htm", "   Pitching Stats", SITE_PITCHING_REPORT},
    {"team", "f.htm", "   Fielding Stats", SITE_FIELDING_REPORT},
    {"team", "m.htm", "   Minor League Report", SITE_TEAM_REPORTS},
    {"team", "sa.htm", "   Team Salary Report", SITE_TEAM_REPORTS},
    {"team", "fi.htm", "   Team Financial Report", SITE_TEAM_REPORTS},
};
constexpr CTeamLink kNewsLinks[] = {
    {"tnews", ".htm", "   General News", SITE_TEAM_NEWS},
    {"tinj", ".htm", "   Injury News", SITE_TEAM_NEWS},
    {"ttrans", ".htm", "   Transactions News", SITE_TEAM_NEWS},
    {"tdev", ".htm", "   Player Development", SITE_TEAM_NEWS},
    {"this", ".htm", "   Team History", SITE_TEAM_HISTORY},
};

void WriteLineups(CReportFile& file, const CTeam& team) {
    for (int k = 0; k < 4; ++k) {
        file.Line(kLineupHeadings[k]);
        for (int i = 1; i <= 9; ++i) {
            const CLineupEntry& entry = team.m_record.m_lineups[k][i - 1];
            // A lineup spot whose id finds no player still prints its number and position.
            const CPlayer* player = team.FindPlayer(entry.m_playerId);
            CString line;
            if (player) {
                line = LinkCell(PlayerPageTarget(*player), 10,
                                "  " + IntToText(i) + ")  " + CString(player->m_bats) + " " + FirstNameText(*player) +
                                    " " + LastNameText(*player),
                                38);
            } else {
                line = "  " + IntToText(i) + ") ";
                // Padding to 38, the width handed to LinkCell above, keeps the position names in
                // one column for filled and empty spots.
                PadRight(line, 38);
            }
            file.Line(line + "  " + PositionName(entry.m_position));
        }
        file.EmptyLine();
    }
    file.EmptyLine();
}

void WriteStaff(CReportFile& file, const CTeam& team) {
    for (const CStaffGroup& group : kStaffGroups) {
        file.Line(group.m_heading);
        for (int k = 0; k < group.m_slots; ++k) {
            // Numbers follow the slot within the group and not the players shown: where empty
            // slots are hidden, players in the first and third slots give 1) and 3).
            const CString number = IntToText(k + 1);
            const CPlayer* player = team.FindPlayer(team.m_record.m_staff[group.m_firstSlot + k]);
            if (player) {
                file.Line(LinkCell(PlayerPageTarget(*player), 10,
                                   "  " + number + ")  " + CString(player->m_throws) + " " + FirstNameText(*player) +
                                       " " + LastNameText(*player),
                                   38));
            } else if (group.m_showsEmpty) {
                CString line = "  " + number + ") ";
                PadRight(line, 38);
                file.Line(line);
            }
        }
        file.EmptyLine();
    }
}

// Entries whose switch is off are left out, so this list does not offer a page that was not asked
// for.
void WriteTeamLinks(CReportFile& file, std::span<const CTeamLink> links, const CString& n) {
    for (const CTeamLink& link : links)
        if (IsSitePageOn(link.m_switch)) file.Line(LinkCell(link.m_prefix + n + link.m_suffix, 10, link.m_label, 0));
}

}  // namespace

bool WriteTeamPage(CTeam& team) {
    CReportFile file;
    if (!file.Open()) return false;
    WriteRosterBlocks(file, team, kTeamPage);
    file.Line("~");
    // The lineups and the staff look their players up in the team by id, so the active list is
    // built after the roster blocks and before these two.
    team.BuildActiveList();
    WriteLineups(file, team);
    WriteStaff(file, team);
    const CString n = IntToText(team.m_record.m_teamNumber);
    file.Line("~");
    file.Line("6 AVAILABLE REPORTS :");
    WriteTeamLinks(file, kReportLinks, n);
    // The heading depends on the news switch alone, while the links below go by their own
    // switches: with news off and history on, the history link follows the report links directly.
    if (IsSitePageOn(SITE_TEAM_NEWS)) {
        file.Line("~");
        file.Line("6 TEAM NEWS :");
    }
    WriteTeamLinks(file, kNewsLinks, n);
    return file.Close();
}
