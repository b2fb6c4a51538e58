#pragma once
#include "platform/String.h"

// The commissioner's changes to schedule.dat, each written at once. Rules only: the schedule
// editor asks and shows.

// A date typed as MM/DD (04/03 and 4/3 alike): its day number 1..365, or 0 when it is no date
// of the game's calendar (13/01, 02/29, 04-03).
int ReadScheduleDate(const CString& text);

enum class AddGameResult { Added, DayFull, NoGameNumber, SameTeam, TeamFull };
// The game in the day's lowest free slot with the next game number; a full day takes none
// and uses no number. A club may play twice a day, but not against itself, and not more than
// MAX_SCHEDULED_GAMES games in the year.
AddGameResult AddScheduledGame(int dayNumber, int home, int away);
// `games` games from the day on, one a day, a full day skipped for its game; the series stops
// at the last day of the year, when no game number is left and when a club has its most games.
// The games added.
int AddScheduledSeries(int firstDay, int games, int home, int away, AddGameResult& last);
// The games of schedule.dat (days 1..365, played or not) in which the club plays.
int ScheduledGames(int team);
// Frees an unplayed game's slot (its number is not given back); the all-star game deleted from
// the league's all-star day leaves the league without one.
void DeleteScheduledGame(int dayNumber, int slot);

// The opening day. The current day and date follow it only while the league stands on its
// opening day outside the postseason; the league file is written.
bool SetOpeningDay(int dayNumber);
// Whether the all-star game may be put on the day: not on the league's current day, whose
// advance is over, so that its all-star clubs would never be chosen and the day's games could
// never all be played.
bool MaySetAllStarDay(int dayNumber);
// The all-star game moved to the day (its old slot freed); 0 leaves the days as they are and
// the league without an all-star day.
void SetAllStarDay(int dayNumber);
// The weekday stored in day 1.
int YearStartWeekday();
// The year starts a weekday later (7 wraps to 1): every day's weekday follows, and the league's.
void ShiftYearStart(int& yearStartWeekday);
