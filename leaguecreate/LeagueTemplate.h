#pragma once
#include "platform/String.h"

class CPlayer;
class CTeam;

// Writes a complete standard league of the year into the folder g_programFolder + folder
// (which must exist): league record, thirty clubs, parks, a full schedule, the season's real
// players from the historical database in `database` (a folder ending in a backslash) on their
// clubs with generated players in the minor leagues, the season's real league totals and an
// empty record book. The replay flag makes it a replay of the season; otherwise it is a career
// league that starts from it. Uses and replaces g_league and g_players; both are empty again
// afterwards. false when the database cannot be read or a file could not be written.
bool WriteLeagueTemplate(const char* folder, int year, bool replay, const CString& database);

// Day numbers of the game's year: 365 days, 1 = 1 January, February always of 28 days.
void DayToDate(int dayNumber, int& month, int& dayOfMonth);
// Weekday of a date of the real calendar, 1 = Monday .. 7 = Sunday.
int WeekdayOf(int year, int month, int dayOfMonth);

// Places the club's real outfielders at left, center and right field as their real fielding
// makes most likely, so that each of its three regulars has a place of his own.
void SpreadOutfielders(CTeam& team);
