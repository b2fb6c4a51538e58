#pragma once
#include "core/Helpers.h"   // MonthLength

// The last day a schedule holds for the regular season.
constexpr int LAST_SCHEDULE_DAY = 365;

// true when no day from the league's current day up to day 365 holds a game. Played flags are
// not looked at; a slot counts as a game as IsScheduleDayComplete counts it (HoldsGame).
bool IsRegularSeasonOver();

// true when some day 1..365 holds a regular-season game, played or not (the all-star game is
// none). A new custom or historic league has none until its schedule is built.
bool ScheduleHoldsRegularSeason();
