#pragma once

// The game's calendar has no leap years: February always has 28 days. Months outside 1..12
// count 31 days.
int MonthLength(int month);

// The last day a schedule holds for the regular season.
constexpr int LAST_SCHEDULE_DAY = 365;

// true when no day from the league's current day up to day 365 holds a game. Played flags are
// not looked at; a slot counts as a game as IsScheduleDayComplete counts it (HoldsGame).
bool IsRegularSeasonOver();
