// A club's batting report: three season tables and the split tables of the players of its
// active roster who batted, in roster order, every figure as the player record keeps it.
#include "model/League.h"
#include "model/Team.h"
#include "reports/ReportColumns.h"
#include "reports/Reports.h"

namespace {

using columns::Count;
using columns::Rate;
using Season = CBattingTotals;
using Line = CBattingLine;

// Every entry is a member, its width and a one-blank separator. Together they take 52 characters
// after the name cell, in the order of kHeaderA; a column added or widened here needs the same
// change in the header text.
constexpr CReportColumn<Season> kSeasonTable1[] = {
    {Count<&Season::m_games>, 3},       {Count<&Season::m_atBats>, 3},  {Count<&Season::m_hits>, 3},
    {Count<&Season::m_doubles>, 2},     {Count<&Season::m_triples>, 2}, {Count<&Season::m_homeRuns>, 2},
    {Count<&Season::m_rbi>, 3},         {Count<&Season::m_runs>, 3},    {Count<&Season::m_walks>, 3},
    {Count<&Season::m_strikeouts>, 3},  {Rate<&Season::m_avg, 3>, 4},   {Rate<&Season::m_obp, 3>, 4},
    {Rate<&Season::m_slg, 3>, 4},
};

constexpr CReportColumn<Season> kSeasonTable2[] = {
    {Count<&Season::m_gamesStarted>, 3},        {Count<&Season::m_plateAppearances>, 3},
    {Count<&Season::m_hitByPitch>, 2},          {Count<&Season::m_intentionalWalks>, 2},
    {Count<&Season::m_catcherInterference>, 2}, {Count<&Season::m_doublePlays>, 3},
    {Count<&Season::m_gameWinningHits>, 2},     {Count<&Season::m_sacrificeHits>, 2},
    {Count<&Season::m_sacrificeFlies>, 2},      {Count<&Season::m_totalBases>, 3},
    {Count<&Season::m_extraBaseHits>, 3},       {Count<&Season::m_stolenBases>, 2},
    {Count<&Season::m_caughtStealing>, 2},      {Rate<&Season::m_stealPct, 1>, 4},
};

// Repeats the average, on-base and slugging figures of the first table in columns one character
// wider, to go with this table's more widely spaced header.
constexpr CReportColumn<Season> kSeasonTable3[] = {
    {Rate<&Season::m_runsCreated, 1>, 5},  {Rate<&Season::m_runsCreated27, 1>, 6}, {Rate<&Season::m_totalAverage, 3>, 5},
    {Rate<&Season::m_isolatedPower, 3>, 5}, {Rate<&Season::m_avg, 3>, 5},           {Rate<&Season::m_obp, 3>, 5},
    {Rate<&Season::m_slg, 3>, 5},
};

// The split columns; tables without games start at the second.
constexpr CReportColumn<Line> kSplitColumns[] = {
    {Count<&Line::m_games>, 3},      {Count<&Line::m_atBats>, 3},  {Count<&Line::m_hits>, 3},
    {Count<&Line::m_doubles>, 2},    {Count<&Line::m_triples>, 2}, {Count<&Line::m_homeRuns>, 2},
    {Count<&Line::m_rbi>, 3},        {Count<&Line::m_runs>, 3},    {Count<&Line::m_walks>, 3},
    {Count<&Line::m_strikeouts>, 3}, {Rate<&Line::m_avg, 3>, 4},   {Rate<&Line::m_obp, 3>, 4},
    {Rate<&Line::m_slg, 3>, 4},
};

constexpr const char* kHeaderA = "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";
// kHeaderA without its games column: everything from AB on stands four characters further left,
// the three of the column and its separator.
constexpr const char* kHeaderB = "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";

// One split table: where it belongs, what it is called and which line of the player it prints.
// WriteTeamBattingReport chooses the tables by group and month, and WriteSplitTable writes one of
// them.
struct CBattingSplit {
    int m_group;     // 1 left/right, 2 weeks, 3 months, 4 situations
    const char* m_title;
    // A function rather than a pointer to member, because the month lines are elements of an array
    // and a member pointer cannot name one element. It returns a reference into the player, so the
    // line lives only as long as he does.
    const Line& (*m_line)(const CPlayer& player);
    // Selects the header and the columns together, so that the two cannot disagree.
    bool m_withGames;
    // Compared with the league's current month: in June (6) the tables for 4, 5 and 6 are written
    // and July's 7 is not. The 0 of the other splits passes in any month.
    int m_month;     // a month table is written once the league's calendar has reached it
};

// Within a group the tables are printed in the order they have here.
constexpr CBattingSplit kSplits[] = {
    {1, "6   Versus LHP :", [](const CPlayer& p) -> const Line& { return p.m_batVsLhp; }, true, 0},
    {1, "6   Versus RHP :", [](const CPlayer& p) -> const Line& { return p.m_batVsRhp; }, true, 0},
    {2, "6   This Week :", [](const CPlayer& p) -> const Line& { return p.m_batThisWeek; }, true, 0},
    {2, "6   Last Week :", [](const CPlayer& p) -> const Line& { return p.m_batLastWeek; }, true, 0},
    // Games before April count with April, and games after September with September.
    {3, "6   April/March :", [](const CPlayer& p) -> const Line& { return p.m_batByMonth[0]; }, true, 4},
    {3, "6   May :", [](const CPlayer& p) -> const Line& { return p.m_batByMonth[1]; }, true, 5},
    {3, "6   June :", [](const CPlayer& p) -> const Line& { return p.m_batByMonth[2]; }, true, 6},
    {3, "6   July :", [](const CPlayer& p) -> const Line& { return p.m_batByMonth[3]; }, true, 7},
    {3, "6   August :", [](const CPlayer& p) -> const Line& { return p.m_batByMonth[4]; }, true, 8},
    {3, "6   September/October :", [](const CPlayer& p) -> const Line& { return p.m_batByMonth[5]; }, true, 9},
    {4, "6   At Home :", [](const CPlayer& p) -> const Line& { return p.m_batHome; }, true, 0},
    {4, "6   Away :", [](const CPlayer& p) -> const Line& { return p.m_batAway; }, true, 0},
    {4, "6   Close/Late :", [](const CPlayer& p) -> const Line& { return p.m_batCloseLate; }, false, 0},
    {4, "6   Runners in Scoring Position :", [](const CPlayer& p) -> const Line& { return p.m_batRisp; }, false, 0},
    {4, "6   Pinch Hitting :", [](const CPlayer& p) -> const Line& { return p.m_batPinchHitting; }, false, 0},
};

// What opens each table of a group: an empty line in the first, a rule in the others.
constexpr const char* kGroupOpeners[] = {"", "", "~", "~", "~"};
// The highest m_group in kSplits, and also the last index of kGroupOpeners, whose entry 0 only
// fills the place before group 1. A further group needs a new opener as well as a higher number
// here.
constexpr int kLastGroup = 4;

// Shared by the three season tables, which differ only in header and columns. The header is
// written even if nobody has batted.
void WriteSeasonTable(CReportFile& file, const CPlayerArray& players, const char* header,
                      std::span<const CReportColumn<Season>> columns) {
    file.Line(header);
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        // Plate appearances decide, not at-bats: a player who has only walked has no at-bat but
        // still gets his row.
        if (player.m_batSeason.m_plateAppearances == 0) continue;
        CString row = PlayerStatsCell(player, 29);
        AppendColumns(row, player.m_batSeason, columns);
        file.Line(row);
    }
}

// Writes one split with the same row layout as the season tables. The opener comes before every
// table, so in groups 2 to 4 a rule also separates the tables from each other.
void WriteSplitTable(CReportFile& file, const CPlayerArray& players, const CBattingSplit& split) {
    // Both cases view the same column array; subspan(1) leaves out its first entry, the games.
    // That column must stay first in kSplitColumns for this to work.
    const std::span<const CReportColumn<Line>> columns =
        split.m_withGames ? std::span(kSplitColumns) : std::span(kSplitColumns).subspan(1);
    file.Line(kGroupOpeners[split.m_group]);
    file.Line(split.m_title);
    file.Line(split.m_withGames ? kHeaderA : kHeaderB);
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        const Line& line = split.m_line(player);
        // Tests this split's own line, so a player with a season row is missing here if he never
        // batted in the situation.
        if (line.m_plateAppearances == 0) continue;
        CString row = PlayerStatsCell(player, 29);
        AppendColumns(row, line, columns);
        file.Line(row);
    }
}

}  // namespace

bool WriteTeamBattingReport(CTeam& team) {
    CReportFile file;
    if (!file.Open()) return false;
    // Comes after the file has been opened, so that a failed Open leaves the team's working list
    // as it was.
    team.BuildActiveList();
    // A reference to the team's own list, not a copy: rebuilding that list changes what the tables
    // print, so the organisation is restored only after the last of them.
    const CPlayerArray& players = team.m_players;
    file.EmptyLine();
    file.Line("6  " + ReportText(team.m_record.m_name, sizeof team.m_record.m_name) + " Batting Report :");
    file.EmptyLine();
    WriteSeasonTable(file, players, kHeaderA, kSeasonTable1);
    file.EmptyLine();
    WriteSeasonTable(file, players, "6   Name           GS  PA HP IW CI GDP GW SH SF  TB EBH SB CS  SB%", kSeasonTable2);
    file.EmptyLine();
    WriteSeasonTable(file, players, "6   Name             RC  RC/27  TAVG   ISO   AVG   OBP   SLG", kSeasonTable3);
    file.EmptyLine();
    file.Line("~");
    file.Line("6  Batting Splits :");
    for (int group = 1; group <= kLastGroup; ++group) {
        for (const CBattingSplit& split : kSplits)
            if (split.m_group == group && split.m_month <= g_league->m_month) WriteSplitTable(file, players, split);
        // Separates the groups, and is written even after a group without tables, as the months
        // are before April.
        if (group < kLastGroup) file.EmptyLine();
    }
    // The result is held back so that the organisation list is rebuilt on failure as well as on
    // success.
    const bool written = file.Close();
    team.BuildOrganisationList();
    return written;
}
