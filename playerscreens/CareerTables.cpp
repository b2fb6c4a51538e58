/*
 * Builds the rows of a player's career table as text and draws them under fixed headings. The two
 * row builders walk the history up to the first row whose year is 0, add the current season unless
 * the player is retiring, and end with a total row. Every season line is converted to a counts
 * struct, which both fills the cells and is added to the running total. The draw functions pass
 * the finished rows to one shared template, which pairs cell and heading by index, so the order of
 * counts, cells and headings must stay the same.
 */
#include "playerscreens/CareerTables.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "playerscreens/StatsPage.h"
#include "ui/Graphics.h"

namespace {

constexpr int kFirstRowY = 95;
constexpr int kRowStep = 15;
constexpr int kTotalGap = 20;

// A season's team abbreviations, each stored after a blank, joined by commas. The leading blank
// is dropped, except on the pitching table's season row, which has always kept it.
CString TeamsText(const char (&teams)[15], bool keepLeadingBlank) {
    CString text = FieldToText(teams, sizeof teams);
    // The scan starts at 1 to spare the leading blank: " ABC XYZ" becomes " ABC,XYZ", and then
    // "ABC,XYZ" once the blank is dropped.
    for (int i = 1; i < text.GetLength(); ++i)
        if (text[i] == ' ') text.SetAt(i, ',');
    if (!keepLeadingBlank && text.GetLength() > 0 && text[0] == ' ') text = text.Mid(1);
    return text;
}

// The thirteen batting counts, in the order of the columns G to CS, then total bases.
struct BattingCounts {
    int values[13] = {};
    template <class Line>
    static BattingCounts Of(const Line& l) {
        // Works for a history row and for the season totals alike, since both use these field
        // names. The order here is what kAtBats, kHits, kWalks and kTotalBases index.
        return {{l.m_games, l.m_atBats, l.m_hits, l.m_doubles, l.m_triples, l.m_homeRuns, l.m_rbi, l.m_runs,
                 l.m_strikeouts, l.m_walks, l.m_stolenBases, l.m_caughtStealing, l.m_totalBases}};
    }
    void Add(const BattingCounts& other) {
        for (int i = 0; i < 13; ++i) values[i] += other.values[i];
    }
};
constexpr int kAtBats = 1, kHits = 2, kWalks = 9, kTotalBases = 12;

CCareerRow BattingRow(int y, const CString& label, const BattingCounts& counts, double avg, double obp, double slg) {
    CCareerRow row{y, label, {}, {}};
    // Stops before index 12: total bases have no column and serve only the slugging rate of the
    // total row. Twelve counts and three rates fill the fifteen headings.
    for (int i = 0; i < 12; ++i) row.m_cells.push_back(IntToText(counts.values[i]));
    for (double rate : {avg, obp, slg}) row.m_cells.push_back(FloatToText(rate, 3));
    return row;
}

// Whole innings, outs and the nine other pitching counts of the columns G to K.
struct PitchingCounts {
    int games = 0, wins = 0, losses = 0, saves = 0, completeGames = 0, shutouts = 0;
    int innings = 0, outs = 0;
    int hits = 0, earnedRuns = 0, walks = 0, strikeouts = 0;
    template <class Line>
    static PitchingCounts Of(const Line& l) {
        // Positional initialisation: the order must follow the member declarations above, or
        // counts land in the wrong fields without a compile error, as all are ints.
        return {l.m_games, l.m_wins, l.m_losses, l.m_saves, l.m_completeGames, l.m_shutouts, l.m_inningsPitched,
                l.m_inningsThirds, l.m_hits, l.m_earnedRuns, l.m_walks, l.m_strikeouts};
    }
    // Outs beyond two carry into the innings.
    void Add(const PitchingCounts& o) {
        games += o.games, wins += o.wins, losses += o.losses, saves += o.saves;
        completeGames += o.completeGames, shutouts += o.shutouts;
        hits += o.hits, earnedRuns += o.earnedRuns, walks += o.walks, strikeouts += o.strikeouts;
        innings += o.innings;
        outs += o.outs;
        // One carry is enough as long as both sides hold at most 2 outs, since the sum is then at
        // most 4. Adding 5 innings 2 outs to 6 innings 2 outs gives 11 and 4, which becomes 12
        // innings 1 out.
        if (outs > 2) {
            innings += 1;
            outs -= 3;
        }
    }
    std::vector<CString> Cells() const {
        std::vector<CString> cells;
        for (int v : {games, wins, losses, saves, completeGames, shutouts}) cells.push_back(IntToText(v));
        cells.push_back(InningsText(innings, outs));
        // These bring the cells to eleven; the callers append the earned run average as the
        // twelfth, under "ERA".
        for (int v : {hits, earnedRuns, walks, strikeouts}) cells.push_back(IntToText(v));
        return cells;
    }
};

struct Heading {
    const char* text;
    int x;
};

constexpr Heading BATTING_HEADINGS[] = {
    {"G", 130},   {"AB", 170}, {"H", 210},  {"2B", 245}, {"3B", 280},  {"HR", 315},  {"RBI", 355}, {"R", 395},
    {"K", 435},   {"BB", 475}, {"SB", 510}, {"CS", 545}, {"AVG", 595}, {"OBP", 635}, {"SLG", 675},
};
constexpr int kBattingTeamsX = 685;

constexpr Heading PITCHING_HEADINGS[] = {
    {"G", 130},  {"W", 170},  {"L", 210},  {"S", 250},  {"CG", 290}, {"SHO", 330},
    {"IP", 380}, {"HA", 420}, {"ER", 460}, {"BB", 500}, {"K", 540},  {"ERA", 580},
};
constexpr int kPitchingTeamsX = 590;

// N comes from the heading array, so each table brings its own column count. The "Team(s)" heading
// and the team texts take separate x positions because the texts are drawn left-aligned from
// teamsX.
template <std::size_t N>
void DrawCareerTable(const char* title, const Heading (&headings)[N], int teamsHeadingX, int teamsX,
                     const std::vector<CCareerRow>& rows) {
    DrawStatsTitle(title);
    DrawStatsPanel(10, 70, 790, 405);
    SelectFontIndex(1);
    for (const Heading& h : headings) DrawStatsHeading(h.x, 75, h.text);
    DrawStatsHeading(teamsHeadingX, 75, "Team(s)");
    for (const CCareerRow& row : rows) {
        DrawStatsCaption(20, row.m_y, row.m_label);
        // Bounded by both sizes: a total row without rates has fewer cells than headings, and
        // extra cells must not read past the heading array.
        for (std::size_t i = 0; i < row.m_cells.size() && i < N; ++i)
            if (!row.m_cells[i].IsEmpty()) DrawStatsValue(headings[i].x, row.m_y, row.m_cells[i]);
        if (!row.m_teams.IsEmpty()) {
            SetAlign(0);
            SetTextColorIndex(100);
            PutShadowText(teamsX, row.m_y, row.m_teams);
        }
    }
}

}  // namespace

std::vector<CCareerRow> CareerBattingRows(const CPlayer& player) {
    std::vector<CCareerRow> rows;
    BattingCounts total;
    int y = kFirstRowY;
    for (const CBattingHistoryRow& season : player.m_batHistory) {
        // Rows are filled from the front, so the first year of 0 ends the history.
        if (season.m_year == 0) break;
        const BattingCounts counts = BattingCounts::Of(season);
        total.Add(counts);
        rows.push_back(BattingRow(y, IntToText(season.m_year), counts, season.m_avg, season.m_obp, season.m_slg));
        rows.back().m_teams = TeamsText(season.m_teams, false);
        y += kRowStep;
    }
    if (!player.m_retiring) {
        const CBattingTotals& s = player.m_batSeason;
        const BattingCounts counts = BattingCounts::Of(s);
        total.Add(counts);
        rows.push_back(BattingRow(y, IntToText(g_league->m_year), counts, s.m_avg, s.m_obp, s.m_slg));
        // With all 25 history rows in use no row holds the season's teams.
        const int free = player.FirstUnusedBattingRow();
        // The first unused row still has year 0 but already carries the clubs of the season being
        // played, so its text belongs to the row just added.
        if (free >= 0) rows.back().m_teams = TeamsText(player.m_batHistory[free].m_teams, false);
    }
    // y was not advanced after the current season, so the total stands 20 below that line, and a
    // retiring player's empty line keeps its place. With three past seasons at 95, 110 and 125,
    // the season is at 140 and the total at 160.
    CCareerRow totalRow = BattingRow(y + kTotalGap, "Total", total, 0, 0, 0);
    const int atBats = total.values[kAtBats];
    // Drops the three placeholder rates that BattingRow appended, leaving the counts alone.
    totalRow.m_cells.resize(12);
    // Guards all three divisions. For 1000 at-bats, 250 hits, 100 walks and 400 total bases the
    // rates are 0.250, 350 / 1100 = 0.318 and 0.400. The casts to double prevent integer division.
    if (atBats > 0) {
        const int hits = total.values[kHits];
        const int walks = total.values[kWalks];
        totalRow.m_cells.push_back(FloatToText(double(hits) / atBats, 3));
        totalRow.m_cells.push_back(FloatToText(double(hits + walks) / (atBats + walks), 3));
        totalRow.m_cells.push_back(FloatToText(double(total.values[kTotalBases]) / atBats, 3));
    }
    rows.push_back(totalRow);
    return rows;
}

std::vector<CCareerRow> CareerPitchingRows(const CPlayer& player) {
    std::vector<CCareerRow> rows;
    PitchingCounts total;
    int y = kFirstRowY;
    for (const CPitchingHistoryRow& season : player.m_pitHistory) {
        if (season.m_year == 0) break;
        const PitchingCounts counts = PitchingCounts::Of(season);
        total.Add(counts);
        rows.push_back({y, IntToText(season.m_year), counts.Cells(), TeamsText(season.m_teams, false)});
        rows.back().m_cells.push_back(FloatToText(season.m_era, 2));
        y += kRowStep;
    }
    if (!player.m_retiring) {
        const PitchingCounts counts = PitchingCounts::Of(player.m_pitSeason);
        total.Add(counts);
        rows.push_back({y, IntToText(g_league->m_year), counts.Cells(), {}});
        rows.back().m_cells.push_back(FloatToText(player.m_pitSeason.m_era, 2));
        // With all 25 history rows in use no row holds the season's teams.
        const int free = player.FirstUnusedPitchingRow();
        if (free >= 0) rows.back().m_teams = TeamsText(player.m_pitHistory[free].m_teams, true);
    }
    CCareerRow totalRow{y + kTotalGap, "Total", total.Cells(), {}};
    // The average is recomputed from the sums, since season averages cannot simply be added. An
    // out counts as 0.3333 of an inning: 40 earned runs in 100 innings and 1 out give 360 /
    // 100.3333, shown as 3.59.
    if (total.innings > 0)
        totalRow.m_cells.push_back(FloatToText(total.earnedRuns * 9.0 / (total.innings + total.outs * 0.3333), 2));
    rows.push_back(totalRow);
    return rows;
}

void DrawCareerBattingStats(const CPlayer& player) {
    DrawCareerTable("Career Batting Stats", BATTING_HEADINGS, 735, kBattingTeamsX, CareerBattingRows(player));
}

void DrawCareerPitchingStats(const CPlayer& player) {
    DrawCareerTable("Career Pitching Stats", PITCHING_HEADINGS, 640, kPitchingTeamsX, CareerPitchingRows(player));
}
