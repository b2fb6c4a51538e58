#pragma once

// League-wide batting totals of a real season (both major leagues together).
struct CSeasonTotals {
    int atBats = 0;
    int hits = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int walks = 0;
    int strikeouts = 0;
    int hitByPitch = 0;
};

// Sums the AL and NL rows of the year from a league-totals file ("year,league,teams,G,R,AB,
// H,2B,3B,HR,BB,SO,SB,CS,HBP,..." with one heading line); false when the year is missing.
bool ReadSeasonTotals(const char* path, int year, CSeasonTotals& totals);

// Writes a complete standard league of the year into the folder g_programFolder + folder
// (which must exist): league record, thirty clubs with their organisations, parks, a full
// schedule, generated players and an empty record book. The replay flag makes it a replay
// league. Uses and replaces g_league and g_players; both are empty again afterwards.
bool WriteLeagueTemplate(const char* folder, int year, bool replay, const CSeasonTotals& totals);

// Day numbers of the game's year: 365 days, 1 = 1 January, February always of 28 days.
void DayToDate(int dayNumber, int& month, int& dayOfMonth);
// Weekday of a date of the real calendar, 1 = Monday .. 7 = Sunday.
int WeekdayOf(int year, int month, int dayOfMonth);
