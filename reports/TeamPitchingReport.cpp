// A club's pitching report: four season tables and the split tables of the players of its
// active roster who pitched, in roster order, every figure as the player record keeps it.
#include "model/League.h"
#include "model/Team.h"
#include "reports/ReportColumns.h"
#include "reports/Reports.h"

namespace {

using columns::Count;
using columns::InningsOf;
using columns::Percent;
using columns::Rate;
using Season = CPitchingTotals;
using Line = CPitchingLine;

// A season table: its header, the width of its name cell and its columns.
struct CSeasonTable {
    const char* m_header;
    // Cell width and first column are balanced: 29 + 5, 30 + 4 and 32 + 2 all come to 34, so the
    // first label ends at the same place in the first three headers.
    int m_cellWidth;
    // A view of one of the constant arrays below, which lets tables with different numbers of
    // columns share one type.
    std::span<const CReportColumn<Season>> m_columns;
};

// Must keep the order of kHeader1. kSituationColumns repeats the same twelve figures over
// CPitchingLine and is printed under that header too, so a change to the header touches both.
constexpr CReportColumn<Season> kSeasonColumns1[] = {
    {Rate<&Season::m_era, 2>, 5},
    {Count<&Season::m_wins>, 2},
    {Count<&Season::m_losses>, 2},
    {Count<&Season::m_saves>, 2},
    {Count<&Season::m_games>, 3},
    {Count<&Season::m_gamesStarted>, 3},
    {InningsOf<&Season::m_inningsPitched, &Season::m_inningsThirds>, 5},
    {Count<&Season::m_hits>, 3},
    {Count<&Season::m_runs>, 3},
    {Count<&Season::m_earnedRuns>, 3},
    {Count<&Season::m_walks>, 3},
    {Count<&Season::m_strikeouts>, 3},
};

// The label HA stands over m_hits, HP over m_hitBatsmen and GDP over m_doublePlays.
constexpr CReportColumn<Season> kSeasonColumns2[] = {
    {Count<&Season::m_battersFaced>, 4}, {Count<&Season::m_atBats>, 4},         {Count<&Season::m_hits>, 3},
    {Count<&Season::m_doubles>, 2},      {Count<&Season::m_triples>, 2},        {Count<&Season::m_homeRuns>, 2},
    {Count<&Season::m_rbiAllowed>, 3},   {Count<&Season::m_hitBatsmen>, 2},     {Count<&Season::m_stolenBases>, 2},
    {Count<&Season::m_caughtStealing>, 2}, {Count<&Season::m_wildPitches>, 2}, {Count<&Season::m_balks>, 2},
    {Count<&Season::m_doublePlays>, 2},
};

// RA in this header is relief appearances, not runs allowed, and ERC is the component ERA.
constexpr CReportColumn<Season> kSeasonColumns3[] = {
    {Count<&Season::m_completeGames>, 2},     {Rate<&Season::m_completeGamePct, 1>, 5},
    {Count<&Season::m_shutouts>, 3},          {Count<&Season::m_qualityStarts>, 2},
    {Rate<&Season::m_qualityStartPct, 1>, 4}, {Count<&Season::m_saveOpportunities>, 3},
    {Count<&Season::m_blownSaves>, 2},        {Percent<&Season::m_savePct, 1>, 5},
    {Count<&Season::m_reliefAppearances>, 3}, {Count<&Season::m_gamesFinished>, 2},
    {Rate<&Season::m_componentEra, 2>, 5},
};

// R/9 counts runners, not runs. RL, RLS and RLS% come from the m_runnersLeft fields, IR, IRS and
// IRS% from the inherited-runner fields.
constexpr CReportColumn<Season> kSeasonColumns4[] = {
    {Rate<&Season::m_runnersPer9, 1>, 4},        {Rate<&Season::m_hitsPer9, 1>, 4},
    {Rate<&Season::m_strikeoutsPer9, 1>, 4},     {Rate<&Season::m_walksPer9, 1>, 4},
    {Count<&Season::m_runnersLeft>, 3},          {Count<&Season::m_runnersLeftScored>, 3},
    {Rate<&Season::m_runnersLeftScoredPct, 1>, 5}, {Count<&Season::m_inheritedRunners>, 3},
    {Count<&Season::m_inheritedRunnersScored>, 3}, {Rate<&Season::m_inheritedScoredPct, 1>, 5},
};

constexpr const char* kHeader1 = "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K";

// Each entry becomes one pass over the roster; the header, cell width and columns of an entry must
// be changed together.
constexpr CSeasonTable kSeasonTables[] = {
    {kHeader1, 29, kSeasonColumns1},
    {"6   Name             BF   AB  HA 2B 3B HR RBI HP SB CS WP BK GDP", 30, kSeasonColumns2},
    {"6   Name             CG   CG% SHO QS  QS% SVO BS   SV%  RA GF   ERC", 32, kSeasonColumns3},
    {"6   Name              R/9  H/9  K/9 BB/9  RL RLS  RLS%  IR IRS  IRS%", 32, kSeasonColumns4},
};

// Opponents' batting against left- and right-handed batters.
constexpr CReportColumn<Line> kLeftRightColumns[] = {
    {Count<&Line::m_atBats>, 3},  {Count<&Line::m_hits>, 3},       {Count<&Line::m_doubles>, 2},
    {Count<&Line::m_triples>, 2}, {Count<&Line::m_homeRuns>, 2},   {Count<&Line::m_rbiAllowed>, 3},
    {Count<&Line::m_walks>, 3},   {Count<&Line::m_strikeouts>, 3}, {Rate<&Line::m_oppAvg, 3>, 5},
    {Rate<&Line::m_oppObp, 3>, 5}, {Rate<&Line::m_oppSlg, 3>, 5},
};

// The situation and calendar tables, under the header of the first season table.
constexpr CReportColumn<Line> kSituationColumns[] = {
    {Rate<&Line::m_era, 2>, 5},
    {Count<&Line::m_wins>, 2},
    {Count<&Line::m_losses>, 2},
    {Count<&Line::m_saves>, 2},
    {Count<&Line::m_games>, 3},
    {Count<&Line::m_gamesStarted>, 3},
    {InningsOf<&Line::m_inningsPitched, &Line::m_inningsThirds>, 5},
    {Count<&Line::m_hits>, 3},
    {Count<&Line::m_runs>, 3},
    {Count<&Line::m_earnedRuns>, 3},
    {Count<&Line::m_walks>, 3},
    {Count<&Line::m_strikeouts>, 3},
};

struct CPitchingSplit {
    const char* m_title;
    // Returns a reference into the player record, so no line is copied. The entries use lambdas
    // without captures, which convert to plain function pointers and let the tables be constexpr.
    const Line& (*m_line)(const CPlayer& player);
};

// These two tables are written whatever the month is, unlike the situation splits.
constexpr CPitchingSplit kLeftRightSplits[] = {
    {"6  VS LHB :", [](const CPlayer& p) -> const Line& { return p.m_pitVsLhb; }},
    {"6  VS RHB :", [](const CPlayer& p) -> const Line& { return p.m_pitVsRhb; }},
};

// Table k is written once the league's current month has reached k, so that January shows
// only the home and away tables; games before April count with April, after September
// with September.
constexpr CPitchingSplit kSituationSplits[] = {
    {"6   At Home :", [](const CPlayer& p) -> const Line& { return p.m_pitHome; }},
    {"6   Away :", [](const CPlayer& p) -> const Line& { return p.m_pitAway; }},
    {"6   This Week :", [](const CPlayer& p) -> const Line& { return p.m_pitThisWeek; }},
    {"6   Last Week :", [](const CPlayer& p) -> const Line& { return p.m_pitLastWeek; }},
    {"6   March/April :", [](const CPlayer& p) -> const Line& { return p.m_pitByMonth[0]; }},
    {"6   May :", [](const CPlayer& p) -> const Line& { return p.m_pitByMonth[1]; }},
    {"6   June :", [](const CPlayer& p) -> const Line& { return p.m_pitByMonth[2]; }},
    {"6   July :", [](const CPlayer& p) -> const Line& { return p.m_pitByMonth[3]; }},
    {"6   August :", [](const CPlayer& p) -> const Line& { return p.m_pitByMonth[4]; }},
    {"6   September/October :", [](const CPlayer& p) -> const Line& { return p.m_pitByMonth[5]; }},
};

// The rows of a split table: every player whose line passes the test.
void WriteSplitRows(CReportFile& file, const CPlayerArray& players, const CPitchingSplit& split, int cellWidth,
                    std::span<const CReportColumn<Line>> columns, bool (*listed)(const Line& line)) {
    // Both groups of splits share this loop; the caller supplies the test because they decide
    // differently who is listed, by at-bats or by batters faced.
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        const Line& line = split.m_line(player);
        if (!listed(line)) continue;
        CString row = PlayerStatsCell(player, cellWidth);
        AppendColumns(row, line, columns);
        file.Line(row);
    }
}

}  // namespace

bool WriteTeamPitchingReport(CTeam& team) {
    CReportFile file;
    if (!file.Open()) return false;
    // Built before the tables are written, since the season loop and WriteSplitRows both go
    // through this one list.
    team.BuildActiveList();
    const CPlayerArray& players = team.m_players;
    file.EmptyLine();
    file.Line("6  " + ReportText(team.m_record.m_name, sizeof team.m_record.m_name) + " Pitching Report :");
    for (const CSeasonTable& table : kSeasonTables) {
        file.EmptyLine();
        file.Line(table.m_header);
        for (int i = 0; i < players.GetSize(); ++i) {
            const CPlayer& player = *players.GetItem<CPlayer>(i);
            // Batters faced, not games or innings, decides who pitched, so a pitcher who faced
            // batters without getting an out is still listed.
            if (player.m_pitSeason.m_battersFaced == 0) continue;
            CString row = PlayerStatsCell(player, table.m_cellWidth);
            AppendColumns(row, player.m_pitSeason, table.m_columns);
            file.Line(row);
        }
    }
    file.Line("~");
    for (const CPitchingSplit& split : kLeftRightSplits) {
        file.Line(split.m_title);
        file.EmptyLine();
        file.Line("6   Name             AB   H 2B 3B HR RBI  BB   K   AVG   OBP   SLG");
        // A pitcher whose only batters from that side walked has no at-bats and gets no row.
        WriteSplitRows(file, players, split, 32, kLeftRightColumns, [](const Line& line) { return line.m_atBats != 0; });
        file.EmptyLine();
    }
    // From k = 4 on the index equals the month number: with m_month at 5 the loop writes k = 0 to
    // 5 and ends with May. The limit of 10 keeps the index inside the table from October on. A
    // split inserted ahead of the months would put them out of step with the calendar.
    for (int k = 0; k < 10 && k <= g_league->m_month; ++k) {
        file.EmptyLine();
        file.Line("~");
        file.Line(kSituationSplits[k].m_title);
        file.EmptyLine();
        file.Line(kHeader1);
        // A month or week without batters faced leaves the player out of that table, while its
        // title and header are still printed.
        WriteSplitRows(file, players, kSituationSplits[k], 29, kSituationColumns,
                       [](const Line& line) { return line.m_battersFaced != 0; });
    }
    // The caller gets true only if closing the file succeeds too.
    return file.Close();
}
