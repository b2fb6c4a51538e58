#pragma once
#include "platform/String.h"

class CPlayer;
struct CBattingHistoryRow;
struct CBattingTotals;
struct CPitchingHistoryRow;
struct CPitchingTotals;

// The builders that fill an imported player from the loaded database rows (StatsDatabase.h).
// Each finds the player's rows by his id without regard to letter case and changes only the
// player in memory. Sums are held within their fields' widths: a sum past a field's maximum
// stays at the maximum.

// A new player (not yet in g_players) from his master.csv row for the import year: the next
// id of g_players, unsigned, names, hands, birthday and age on the league's current date.
CPlayer* PlayerFromMasterRow(const CString& row, int importYear);

// The import season and the seasons before it: the year's rows become the real-life season,
// the earlier rows (at most the first 25 seasons) the history rows.
void BuildRealFielding(int year, const CString& playerId, CPlayer& player);
void BuildRealBatting(int year, const CString& playerId, CPlayer& player);
void BuildRealPitching(int year, const CString& playerId, CPlayer& player);

// A real rookie of the league's year: the debut season becomes the real-life season, the debut
// and later seasons (at most 25) fill the history rows, from which the career rating lines and
// the talent grades are made. The caller clears the history rows afterwards.
void BuildRookieFielding(const CString& playerId, CPlayer& player);
void BuildRookieBatting(const CString& playerId, CPlayer& player);
void BuildRookiePitching(const CString& playerId, CPlayer& player);

// The shared pieces of both sets of builders.
namespace import_rows {
void AddBattingToHistory(CBattingHistoryRow& history, const CString& row);
void AddBattingToSeason(CBattingTotals& season, const CString& row);
void AddPitchingToHistory(CPitchingHistoryRow& history, const CString& row);
void AddPitchingToSeason(CPitchingTotals& season, const CString& row);
// The at-bats against of one pitching row as the season counts them: three an inning, one an
// out past the whole innings and one a hit.
int RowAtBatsAgainst(const CString& row);
// Position code of batting.csv's position text: 10 for an empty text, -1 when the text is
// only "/" or "*" (the position stays as it is).
int BattingRowPosition(const CString& row);
void SplitRealBatting(CPlayer& player);
void SplitRealPitching(CPlayer& player);
// The real-life fielding lines of the year (every year when it is 0), the fielding
// percentages from them and 0.93 where none; with the floor a position of fewer than 30 games
// plays at no less than .900.
void SumRealFielding(int year, const CString& playerId, CPlayer& player, bool floorFewGames);
// Pitcher mark: fewer real-life at-bats than at-bats against.
void MarkPitcher(CPlayer& player);
}  // namespace import_rows
