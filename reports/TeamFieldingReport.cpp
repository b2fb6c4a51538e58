// A club's fielding report: position by position, every player of the organisation who has
// fielded there this season, with the catcher's throwing or everyone else's defensive innings.
#include "model/Team.h"
#include "reports/ReportColumns.h"
#include "reports/Reports.h"

namespace {

using columns::Count;
using columns::InningsOf;
using columns::Percent;
using columns::Rate;
using Fielding = CFieldingLine;

// Order and widths follow the column line written in the loop below, so a column added or widened
// here needs the same change there.
constexpr CReportColumn<Fielding> kFieldingColumns[] = {
    {Count<&Fielding::m_games>, 3},        {Count<&Fielding::m_gamesStarted>, 3}, {Count<&Fielding::m_putouts>, 4},
    {Count<&Fielding::m_assists>, 3},      {Count<&Fielding::m_totalChances>, 4}, {Count<&Fielding::m_doublePlays>, 3},
    {Count<&Fielding::m_errors>, 2},       {Rate<&Fielding::m_fieldingPct, 3>, 5},
};

// These follow the shared columns in the catcher's rows, under PB, SBA, TO and PCT.
constexpr CReportColumn<Fielding> kCatcherColumns[] = {
    {Count<&Fielding::m_passedBalls>, 2},
    {Count<&Fielding::m_stolenBasesAgainst>, 3},
    {Count<&Fielding::m_thrownOut>, 2},
    {Percent<&Fielding::m_caughtStealingPct, 1>, 4},
};

constexpr CReportColumn<Fielding> kInningsColumns[] = {
    {InningsOf<&Fielding::m_innings, &Fielding::m_inningsThirds>, 6},
};

constexpr int kCatcher = 2;

}  // namespace

bool WriteTeamFieldingReport(CTeam& team) {
    CReportFile file;
    if (!file.Open()) return false;
    // The list has to be built before the loops read team.m_players, and this call is why the team
    // comes in non-const.
    team.BuildOrganisationList();
    const CPlayerArray& players = team.m_players;
    file.EmptyLine();
    file.Line("6  " + ReportText(team.m_record.m_name, sizeof team.m_record.m_name) + " Fielding Report :");
    file.EmptyLine();
    // The position number indexes m_fielding directly, so the loop starts at 1 and element 0 is
    // not read.
    for (int position = 1; position <= 9; ++position) {
        const bool catcher = position == kCatcher;
        file.Line("~");
        file.Line("6   " + PositionName(position));
        file.Line(CString("6   Name              G  GS   PO   A   TC  DP  E   PCT") +
                  (catcher ? " PB SBA TO  PCT" : " Def.Inn."));
        for (int i = 0; i < players.GetSize(); ++i) {
            const CPlayer& player = *players.GetItem<CPlayer>(i);
            const Fielding& line = player.m_fielding[position];
            // A player with games at two positions appears in both tables; a position nobody has
            // played still gets its heading and column line.
            if (line.m_games == 0) continue;
            CString row = PlayerStatsCell(player, 31);
            AppendColumns(row, line, kFieldingColumns);
            // The same flag picked the end of the column line above, so figures and labels stay
            // matched.
            if (catcher)
                AppendColumns(row, line, kCatcherColumns);
            else
                AppendColumns(row, line, kInningsColumns);
            file.Line(row);
        }
    }
    return file.Close();
}
