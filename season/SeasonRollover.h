#pragma once

class CPlayer;

// The running day of a date in the game's calendar of fixed month lengths (31 December is 365,
// 1 March is 60); 0 for a date that calendar does not have (29 February among them).
int DayOfYearForDate(int day, int month);
// Whether the player's 25 career rows reach the league's hall-of-fame thresholds.
bool MeetsHallOfFameThresholds(const CPlayer& player);
