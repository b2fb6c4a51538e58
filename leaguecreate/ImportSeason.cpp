/*
 * Measures the league-wide rates of one season from the loaded batting, pitching and fielding
 * rows, then uses them to scale at-bats against by league and to rate a fielder's range.
 * MeasureImportSeason fills g_importSeason, which the two lookups read, so it must run before them
 * and after the rows are loaded.
 */
#include "leaguecreate/ImportSeason.h"

#include "leaguecreate/StatsBuilders.h"
#include "leaguecreate/StatsDatabase.h"

CImportSeason g_importSeason;

namespace {

constexpr int kRegularGames = 40;
// Lower than kRegularGames, so a fielder with 20 to 39 games is rated against the regulars without
// counting among them.
constexpr int kRatedGames = 20;

// The rows of one array of the year; `field` is the year's field.
template <class Each>
void RowsOfYear(const CImportRowArray& rows, int yearField, int year, Each each) {
    // Goes through the whole array, so the rows may be in any order of year.
    for (int k = 0; k < rows.Count(); ++k) {
        const CString& row = rows.Row(k);
        if (DatabaseInt(RowField(row, yearField)) == year) each(row);
    }
}

}  // namespace

void ClearImportSeason() { g_importSeason = CImportSeason{}; }

void MeasureImportSeason(int year) {
    // The rates below are stored only when their divisor is positive; without this, a value of an
    // earlier year could remain.
    ClearImportSeason();
    std::map<std::string, double> atBats;
    std::map<std::string, double> atBatsAgainst;
    double allAtBats = 0, hitByPitch = 0, walks = 0, intentional = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0;
    RowsOfYear(g_importBattingRows, 2, year, [&](const CString& row) {
        const int rowAtBats = DatabaseInt(RowField(row, 6));
        atBats[RowField(row, 4).str()] += rowAtBats;
        allAtBats += rowAtBats;
        hits += DatabaseInt(RowField(row, 8));
        doubles += DatabaseInt(RowField(row, 10));
        triples += DatabaseInt(RowField(row, 11));
        homeRuns += DatabaseInt(RowField(row, 12));
        walks += DatabaseInt(RowField(row, 18));
        intentional += DatabaseInt(RowField(row, 19));
        hitByPitch += DatabaseInt(RowField(row, 20));
    });
    RowsOfYear(g_importPitchingRows, 2, year, [&](const CString& row) {
        atBatsAgainst[RowField(row, 4).str()] += import_rows::RowAtBatsAgainst(row);
    });
    // With 55000 at-bats by batters and 50000 derived from pitching rows the scale is 1.1; a
    // league lacking either total gets no entry.
    for (const auto& [league, against] : atBatsAgainst)
        if (against > 0 && atBats[league] > 0) g_importSeason.m_atBatsAgainstScale[league] = atBats[league] / against;
    if (allAtBats > 0) g_importSeason.m_hitByPitchPer550 = hitByPitch / allAtBats * 550;
    if (walks > 0) g_importSeason.m_intentionalWalkShare = intentional / walks;
    if (allAtBats > 0 && hits > 0) {
        g_importSeason.m_average = hits / allAtBats;
        g_importSeason.m_doublesPerHit = doubles / hits;
        g_importSeason.m_triplesPerHit = triples / hits;
        g_importSeason.m_homeRunsPerHit = homeRuns / hits;
    }

    double games[10] = {}, chances[10] = {};
    RowsOfYear(g_importFieldingRows, 3, year, [&](const CString& row) {
        const int position = PositionCodeFromText(RowField(row, 2));
        const int rowGames = DatabaseInt(RowField(row, 6));
        if (position < 1 || position > 9 || rowGames < kRegularGames) return;
        games[position] += rowGames;
        chances[position] += DatabaseInt(RowField(row, 7)) + DatabaseInt(RowField(row, 8));
    });
    // Games weight the mean: 300 chances in 150 games and 150 in 50 give 450 / 200 = 2.25, not
    // 2.5.
    for (int p = 1; p <= 9; ++p)
        if (games[p] > 0) g_importSeason.m_rangeFactor[p] = chances[p] / games[p];
}

double AtBatsAgainstScale(const CString& leagueCode) {
    const auto found = g_importSeason.m_atBatsAgainstScale.find(leagueCode.str());
    // A league without an entry gets 1.0, which leaves a multiplied figure unchanged.
    return found == g_importSeason.m_atBatsAgainstScale.end() ? 1.0 : found->second;
}

int RangeFromRealFielding(int gamesAtPosition, int putoutsAndAssists, int position) {
    // 0 stands for no rating; real ratings run from 1 to 5.
    if (position < 1 || position > 9 || gamesAtPosition < kRatedGames) return 0;
    const double regulars = g_importSeason.m_rangeFactor[position];
    if (regulars <= 0) return 0;
    // 220 plays in 100 games against a regulars' rate of 2.0 give 1.1, hence rating 4.
    const double ratio = double(putoutsAndAssists) / gamesAtPosition / regulars;
    if (ratio < 0.85) return 1;
    if (ratio < 0.95) return 2;
    if (ratio < 1.05) return 3;
    if (ratio < 1.15) return 4;
    return 5;
}
