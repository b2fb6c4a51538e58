#pragma once
#include <cstdint>

#include "platform/String.h"

// The league-wide settings the setup console changes: rules only, the console asks and shows.

// Every player's flag for the computer managers of a replay league: all in a career league;
// otherwise more than 300 real plate appearances, a starter with 10 or more real starts, or a
// reliever or closer with more than 24 real innings.
void UpdateReplayEligibility();

// A one-byte switch turned over: 0 becomes 1, anything else 0.
void ToggleSwitch(uint8_t& value);

// The league totals as the console lists them, in its button order.
enum LeagueTotal {
    TOTAL_AT_BATS,
    TOTAL_HITS,
    TOTAL_DOUBLES,
    TOTAL_TRIPLES,
    TOTAL_HOME_RUNS,
    TOTAL_WALKS,
    TOTAL_HIT_BY_PITCH,
    TOTAL_STRIKEOUTS,
    LEAGUE_TOTAL_COUNT
};
int32_t& LeagueTotalField(int total);
// Stores one total and updates the average and plate appearances that derive from it.
void SetLeagueTotal(int total, int32_t value);
// Why a value for one total cannot be taken, or empty text: the league is loaded only when no
// more hits or strikeouts than at-bats, no more extra-base hits than hits and at-bats, walks and
// hit batsmen that add up to a count the file can hold.
CString LeagueTotalRefusal(int total, int32_t value);
// The totals from the players' real seasons, as league creation makes them; false, with the
// totals as they were, when the players' seasons add up to totals a league cannot be loaded with.
bool RecalculateLeagueTotals();

// Turns over a sub-league's designated-hitter rule and writes it into every team record of the
// sub-league's team range; false when a team record could not be written.
bool ToggleDesignatedHitter(int subLeague);
