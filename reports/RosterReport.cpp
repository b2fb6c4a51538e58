// A club's roster report: the manager, the record and its splits, the active roster in five
// groups and the disabled list with recovery times and diagnoses. The club's page of the site
// shows the same blocks with statistics columns.
#include "reports/RosterBlocks.h"

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Team.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"
#include "reports/DisabledList.h"

namespace {

// One split record line: label, wins and losses of the record.
struct CSplitRecord {
    const char* m_label;
    // Members of the team record rather than values, so that one constant table serves every club
    // and WriteHeader applies it to the record it is given.
    uint8_t CTeamRecord::*m_wins;
    uint8_t CTeamRecord::*m_losses;
};

constexpr CSplitRecord kSplitRecords[] = {
    {"3  HOME RECORD        : ", &CTeamRecord::m_homeWins, &CTeamRecord::m_homeLosses},
    {"3  AWAY RECORD        : ", &CTeamRecord::m_roadWins, &CTeamRecord::m_roadLosses},
    {"3  1-RUN GAMES RECORD : ", &CTeamRecord::m_oneRunWins, &CTeamRecord::m_oneRunLosses},
    {"3  X-INNINGS RECORD   : ", &CTeamRecord::m_extraInningWins, &CTeamRecord::m_extraInningLosses},
    {"3  RECORD VS RHP      : ", &CTeamRecord::m_winsVsRhp, &CTeamRecord::m_lossesVsRhp},
    {"3  RECORD VS LHP      : ", &CTeamRecord::m_winsVsLhp, &CTeamRecord::m_lossesVsLhp},
};

// The five groups of the active roster: the batters by position, the pitchers by role.
struct CRosterGroup {
    const char* m_heading;
    // Tells whether a player belongs under the heading. WriteGroup runs it over the whole list, so
    // a group needs no list of its own.
    bool (*m_includes)(const CPlayer& player);
};

// These tests look at the position alone: 2 is the catcher, 3 to 6 the infield, 7 and above the
// outfield. A player at position 1 matches none of them and can appear only through the pitchers'
// groups.
constexpr CRosterGroup kBatterGroups[] = {
    {"6  CATCHER", [](const CPlayer& p) { return p.m_position == 2; }},
    {"6  INFIELD", [](const CPlayer& p) { return p.m_position > 2 && p.m_position < 7; }},
    {"6  OUTFIELD", [](const CPlayer& p) { return p.m_position > 6; }},
};
// The pitchers are told apart by role, not position: 1 is a starter, anything above 1 the bullpen.
// Role 0 is in neither group.
constexpr CRosterGroup kStarters = {"6  STARTERS", [](const CPlayer& p) { return p.m_role == 1; }};
constexpr CRosterGroup kBullpen = {"6  BULLPEN", [](const CPlayer& p) { return p.m_role > 1; }};

// One player's line, starting with the link to his page. While every value fits its width the
// fixed part is 68 characters long (38 for the link cell, 30 for the rest), and the caller's extra
// columns follow it. A null columns pointer adds nothing.
CString RosterRow(const CPlayer& player, RosterColumns columns) {
    // The uniform number is padded to two places so that the first names start in the same column
    // for 7 and for 27.
    const CString label =
        "  " + PadLeft(IntToText(player.m_uniformNumber), 2) + " " + FirstNameText(player) + " " + LastNameText(player);
    const CString birthDate = IntToText(player.m_birthMonth) + "/" + IntToText(player.m_birthDay) + "/" +
                              IntToText(player.m_birthYear);
    return LinkCell(PlayerPageTarget(player), 10, label, 38) + PadLeft(PositionAbbrev(player.m_position), 3) + " " +
           " " + PadLeft(birthDate, 10) + " " + PadLeft(HandednessName(player.m_bats), 6) + " " +
           PadLeft(HandednessName(player.m_throws), 6) + " " + (columns ? columns(player) : CString());
}

// Writes the heading even when no player belongs to the group. The rows keep the order of the
// list, so the caller must have sorted it beforehand.
void WriteGroup(CReportFile& file, const CPlayerArray& players, const CRosterGroup& group, RosterColumns columns) {
    file.Line(group.m_heading);
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        if (group.m_includes(player)) file.Line(RosterRow(player, columns));
    }
}

// Writes everything above the first batter, ending with the batters' column header; the batter
// groups must therefore follow directly. It reads only the team's record and not the player list.
void WriteHeader(CReportFile& file, const CTeamRecord& team, const CRosterLayout& layout) {
    file.Line("2  " + ReportText(team.m_name, sizeof team.m_name) + " " +
              ReportText(team.m_nickname, sizeof team.m_nickname) + layout.m_titleEnd);
    file.EmptyLine();
    file.Line("~");
    file.Line("6  MANAGER  : " + (team.m_humanControlled ? ReportText(team.m_managerName, sizeof team.m_managerName)
                                                          : CString("Computer Manager")));
    file.Line("6  RECORD   : " + IntToText(team.m_wins) + " Wins, " + IntToText(team.m_losses) + " Losses, " +
              RateText(team.m_winPct, 3) + " Winning Pct.");
    CString position = "6  POSITION : " + IntToText(team.m_divisionPosition) + OrdinalSuffix(team.m_divisionPosition) +
                       " in Division";
    // The leader's line ends after "in Division". A club in second place, 4.5 games back, gets ",
    // 4.5 Games behind Leader" added. The distance is the one stored in the record; nothing is
    // computed here.
    if (team.m_divisionPosition > 1) position += ", " + RateText(team.m_gamesBehind, 1) + " Games behind Leader";
    file.Line(position);
    file.EmptyLine();
    for (const CSplitRecord& split : kSplitRecords)
        file.Line(split.m_label + IntToText(team.*split.m_wins) + " Wins, " + IntToText(team.*split.m_losses) +
                  " Losses");
    file.EmptyLine();
    file.Line("3  TEAM BATTING AVG   : " + RateText(team.m_teamBatting.m_avg, 3));
    file.Line("3  TEAM ERA           : " + RateText(team.m_teamPitching.m_era, 2));
    file.Line("~");
    file.Line("6  ACTIVE ROSTER");
    file.EmptyLine();
    file.Line("6  BATTERS:");
    file.Line(layout.m_batterHeader);
}

constexpr const char* kRosterHeader = "3  No Name                 Pos   Birthdate   Bats Throws";
// The plain report: the same header over batters and pitchers, and null column functions, so that
// the rows end after the throwing hand.
constexpr CRosterLayout kRosterReport = {" Report :", kRosterHeader, kRosterHeader, nullptr, nullptr, nullptr};

}  // namespace

// The team's single working list is used for three things in turn: the active roster by position,
// the same players by value, and the disabled list. Each step overwrites the order or the contents
// the one before it needed, so the batters, the pitchers and the disabled list must be written in
// this sequence.
void WriteRosterBlocks(CReportFile& file, CTeam& team, const CRosterLayout& layout) {
    team.BuildActiveList();
    // The sort direction is a global shared by the comparators, so it is set before sorting: 0
    // here for positions in ascending order, 1 below for the highest value first.
    g_sortDescending = 0;
    team.m_players.Sort(CmpPlayerPosition);
    g_sortDescending = 1;
    WriteHeader(file, team.m_record, layout);
    for (const CRosterGroup& group : kBatterGroups) WriteGroup(file, team.m_players, group, layout.m_batterColumns);
    file.EmptyLine();
    file.Line("6  PITCHERS:");
    file.Line(layout.m_pitcherHeader);
    // The pitchers by value from the position order: ties stay where the sort leaves them.
    g_sortDescending = 1;
    team.m_players.Sort(CmpPlayerValue);
    WriteGroup(file, team.m_players, kStarters, layout.m_starterColumns);
    WriteGroup(file, team.m_players, kBullpen, layout.m_bullpenColumns);
    // Replaces the active roster in m_players, so it may run only after the last group has been
    // written.
    team.BuildDisabledList();
    WriteDisabledList(file, team.m_players);
}

bool WriteRosterReport(CTeam& team) {
    CReportFile file;
    // Returning here leaves the team's working list untouched, since nothing has been rebuilt yet.
    if (!file.Open()) return false;
    WriteRosterBlocks(file, team, kRosterReport);
    // WriteRosterBlocks leaves the disabled list in m_players; the caller is promised the
    // organisation, whether or not Close then succeeds.
    team.BuildOrganisationList();
    return file.Close();
}
