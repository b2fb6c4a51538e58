// A club's minor league report: for AAA, AA and A the roster oldest first with a word on each
// player's readiness, then the level's batting and pitching of everyone in the organisation
// who played there this season.
#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/Team.h"
#include "reports/ReportColumns.h"
#include "reports/Reports.h"

namespace {

using columns::Count;
using columns::InningsOf;
using columns::Rate;
using Batting = CBattingLine;
using Pitching = CPitchingLine;

// The order and widths here must follow the "Name  G  AB   H" heading line that WriteLevel prints
// above the batting rows; a column moved or widened here needs the same change there.
constexpr CReportColumn<Batting> kBattingColumns[] = {
    {Count<&Batting::m_games>, 3},      {Count<&Batting::m_atBats>, 3},  {Count<&Batting::m_hits>, 3},
    {Count<&Batting::m_doubles>, 2},    {Count<&Batting::m_triples>, 2}, {Count<&Batting::m_homeRuns>, 2},
    {Count<&Batting::m_rbi>, 3},        {Count<&Batting::m_runs>, 3},    {Count<&Batting::m_walks>, 3},
    {Count<&Batting::m_strikeouts>, 3}, {Rate<&Batting::m_avg, 3>, 4},   {Rate<&Batting::m_obp, 3>, 4},
    {Rate<&Batting::m_slg, 3>, 4},
};

// Tied in the same way to the "G GS  W  L  S" heading in WriteLevel. InningsOf takes two fields,
// the whole innings and the thirds, and fills the single IP column.
constexpr CReportColumn<Pitching> kPitchingColumns[] = {
    {Count<&Pitching::m_games>, 3},
    {Count<&Pitching::m_gamesStarted>, 2},
    {Count<&Pitching::m_wins>, 2},
    {Count<&Pitching::m_losses>, 2},
    {Count<&Pitching::m_saves>, 2},
    {Rate<&Pitching::m_era, 2>, 5},
    {InningsOf<&Pitching::m_inningsPitched, &Pitching::m_inningsThirds>, 5},
    {Count<&Pitching::m_hits>, 3},
    {Count<&Pitching::m_runs>, 3},
    {Count<&Pitching::m_earnedRuns>, 3},
    {Count<&Pitching::m_walks>, 3},
    {Count<&Pitching::m_strikeouts>, 3},
};

// The readiness comment of a roster player at one level, from the bars of AAA and AA.
CString AaaComment(const CPlayer& player) {
    return QualifiesForLevel(LEVEL_AAA, player) ? CString() : CString("NOT ready for AAA !");
}
// The two bars are tested independently, so the text is empty only for a player who meets the AA
// bar and misses the AAA bar.
CString AaComment(const CPlayer& player) {
    CString comment = QualifiesForLevel(LEVEL_AA, player) ? CString() : CString("NOT ready for AA !");
    if (QualifiesForLevel(LEVEL_AAA, player)) comment += "Ready for AAA.";
    return comment;
}
// The higher bar is tested first, because a player who meets both must be announced for AAA, not
// AA. No warning exists at this level: a player below both bars gets an empty comment.
CString AComment(const CPlayer& player) {
    if (QualifiesForLevel(LEVEL_AAA, player)) return "Ready for AAA.";
    if (QualifiesForLevel(LEVEL_AA, player)) return "Ready for AA.";
    return CString();
}

// One row describes one level. The member pointers let WriteLevel run the same code for each
// level, with only the roster builder, the name field and the comment function changing.
struct CMinorLevel {
    void (CTeam::*m_buildRoster)();
    // A pointer to a member array of exactly 50 characters; WriteLevel passes the same 50 to
    // ReportText, so the two must change together.
    char (CTeamRecord::*m_affiliateName)[50];
    const char* m_heading;
    // Indexes both m_batMinors and m_pitMinors, so the two arrays must keep the levels in the same
    // order.
    int m_statistics;                  // entry of the minor-league lines
    CString (*m_comment)(const CPlayer& player);
};

// The levels are printed in this order.
constexpr CMinorLevel kLevels[] = {
    {&CTeam::BuildAaaList, &CTeamRecord::m_affiliateNameAAA, " AAA Minor League Roster:", 0, AaaComment},
    {&CTeam::BuildAaList, &CTeamRecord::m_affiliateNameAA, " AA Minor League :", 1, AaComment},
    {&CTeam::BuildAList, &CTeamRecord::m_affiliateNameA, " A Minor League :", 2, AComment},
};

void WriteLevel(CReportFile& file, CTeam& team, const CMinorLevel& minor) {
    (team.*minor.m_buildRoster)();
    // A global setting for the sort, so it must be set before Sort. It is not put back afterwards.
    g_sortDescending = 1;
    team.m_players.Sort(CmpPlayerAge);
    file.EmptyLine();
    file.Line("6   " + CString('-', 65));
    file.Line("6  " + ReportText(team.m_record.*minor.m_affiliateName, 50) + minor.m_heading);
    file.EmptyLine();
    file.Line("6   Name           Pos  Age    Comment");
    file.EmptyLine();
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
        file.Line(LinkCell(PlayerPageTarget(player), 10, "   " + InitialAndLastName(player), 31) +
                  PadLeft(PositionAbbrev(player.m_position), 2) + " " + PadLeft(IntToText(player.m_age), 4) + "    " +
                  minor.m_comment(player));
    }
    // The statistics of the level: everyone of the organisation who played there, wherever
    // he plays now.
    team.BuildOrganisationList();
    // A reference, not a copy: it shows the organisation list just built in place of the level's
    // roster. That build must stay below the roster loop, and nothing may rebuild the list while
    // the two loops below run.
    const CPlayerArray& players = team.m_players;
    file.EmptyLine();
    file.Line("6   BATTING :");
    file.Line("6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG");
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        const Batting& line = player.m_batMinors[minor.m_statistics];
        // Plate appearances decide, not at bats, so a player who only walked is still listed with
        // 0 at bats.
        if (line.m_plateAppearances == 0) continue;
        CString row = PlayerStatsCell(player, 29);
        AppendColumns(row, line, kBattingColumns);
        file.Line(row);
    }
    file.EmptyLine();
    file.Line("6   PITCHING :");
    file.Line("6   Name            G GS  W  L  S   ERA    IP  HA   R  ER  BB   K");
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        const Pitching& line = player.m_pitMinors[minor.m_statistics];
        // Batters faced decide, not innings, so a pitcher who retired nobody still gets his row.
        if (line.m_battersFaced == 0) continue;
        CString row = PlayerStatsCell(player, 29);
        AppendColumns(row, line, kPitchingColumns);
        file.Line(row);
    }
}

}  // namespace

bool WriteMinorLeagueReport(CTeam& team) {
    CReportFile file;
    // Tested before any list is rebuilt, so when the file can't be opened the club's player list
    // stays as it was.
    if (!file.Open()) return false;
    file.Line("6   " + ReportText(team.m_record.m_name, sizeof team.m_record.m_name) + " MINOR LEAGUE REPORT :");
    for (const CMinorLevel& level : kLevels) WriteLevel(file, team, level);
    // On success the club is left with its whole organisation in m_players, not the roster of one
    // level.
    team.BuildOrganisationList();
    return file.Close();
}
