#pragma once
#include <map>
#include <string>

#include "platform/String.h"

// The league season of an import year as the loaded database rows add it up. A real player's
// ratings are set against it so that they count what the league's rates, which the game divides
// by, count: a pitcher's at-bats against, the hit batsmen no pitching row records, the walks
// that were not intentional and the range of a fielder beside the regulars at his position.
struct CImportSeason {
    // Per league code: the league's real at-bats over its pitchers' at-bats against as the
    // builders count them (three an inning and one a hit, which also counts the outs made on
    // the bases and on sacrifices).
    std::map<std::string, double> m_atBatsAgainstScale;
    // Hit batsmen per 550 at-bats of the season's batters; 0 when no batting row was loaded.
    double m_hitByPitchPer550 = 0;
    // The share of the season's walks that were intentional.
    double m_intentionalWalkShare = 0;
    // The season's batting average, and its doubles, triples and home runs per hit; 0 when no
    // batting row was loaded.
    double m_average = 0;
    double m_doublesPerHit = 0;
    double m_triplesPerHit = 0;
    double m_homeRunsPerHit = 0;
    // Putouts and assists a game of the players with 40 games or more at each position code;
    // 0 where the season has none.
    double m_rangeFactor[10] = {};
};

extern CImportSeason g_importSeason;

// Measures the year's season from the loaded rows (the database loaders call it).
void MeasureImportSeason(int year);
// Forgets the measures: every factor neutral again.
void ClearImportSeason();
// The scale of the league's pitchers' at-bats against; 1 for a league the rows do not hold.
double AtBatsAgainstScale(const CString& leagueCode);
// The range rating 1..5 that the player's real fielding line at the position supports beside
// the season's regulars there: 3 at their rate of putouts and assists a game, one step for each
// tenth above or below. 0 when the line has fewer than 20 games or the season was not measured.
int RangeFromRealFielding(int gamesAtPosition, int putoutsAndAssists, int position);
