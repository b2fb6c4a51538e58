#pragma once
#include <vector>

#include "model/ObjectArray.h"
#include "platform/String.h"

class CScheduleDay;
class CTeam;

// The clubs of each sub-league still in the postseason while a round is set up (copies of their
// records, owned by the lists); empty between uses.
extern CTeamArray g_playoffTeams[2];

// Reads schedule day d for adding games to it. A day past the end of schedule.dat (a series
// that starts late in the year) is first made, with every day before it that the file lacks:
// each gets its own day number and the date after that of the day before it.
void ReadDayForAdding(int dayNumber, CScheduleDay& day);

// One tie-break game on the league's current day, in the first free slot of slots 0..9; the day
// is marked as holding added games (also when no slot was free, or no game number was left).
void AddTieBreakGame(int awayTeam, int homeTeam);
// Writes the games of one series from the round's start day on (see the calendar in
// Postseason.cpp); lowerSeed is the series' first team.
void ScheduleSeriesGames(int lowerSeed, int higherSeed, int length);
// One game in the first free slot of the day (no game when no slot or no game number is left).
void AddSeriesGame(int awayTeam, int homeTeam, CScheduleDay& day);
// Takes the club's next game off each of the five days after the current day.
void CancelRemainingSeriesGames(int team);
// true when no club of the list has the club's team number.
bool IsTeamNotInList(const CTeamArray& teams, const CTeam& team);

// The playoff block of the season recap and the site's index, in a league of two sub-leagues
// (none otherwise): "6  Playoffs :", then for every round its name and one line per series
// with both clubs and their wins; a bye (no second club) is no series.
std::vector<CString> PlayoffSeriesLines();
