#pragma once
#include <functional>
#include <vector>

#include "platform/String.h"

class CLeague;

// The steps that the custom and the historic creation share: a new league made from the 2000
// template with a structure of its own, fresh clubs and an empty schedule.

// One or two sub-leagues of one to three divisions; the teams of each division in use (a
// value of 0 or below gives no team).
struct CNewLeagueStructure {
    int leagueCount = 2;
    int divisionCount = 2;
    int teamsPerDivision[2][3] = {{4, 4, 4}, {4, 4, 4}};

    int TeamsIn(int subLeague, int division) const;
    int TeamsInSubLeague(int subLeague) const;
    int TeamCount() const;
};

// What the new league's clubs and sub-leagues are called.
struct CNewLeagueNames {
    std::function<CString(int teamNumber)> teamName;
    std::function<CString(int teamNumber)> teamAbbreviation;
    const char* subLeagueAbbreviations[2];
    // Historic leagues before 1973: the first sub-league plays without the designated hitter.
    bool firstWithoutDh = false;
};

// The league is made whole under a name no chooser lists (the folder name + ".new") and renamed
// when it is complete, so that a stop at any moment leaves either no new league or a whole one.
// BeginNewLeague makes that folder with the template files (overwriting) and the subfolders with
// their placeholders; false when the league folder exists or cannot be made or a copy fails
// (nothing is left behind), `failedPath` naming what failed. Then it saves and drops the league
// in play and makes the new one the active league, its league.dat read into g_league.
bool BeginNewLeague(const CString& folderName, const std::vector<const char*>& templateFiles, CString& failedPath);
// Makes the league being made in buildName (a folder made whole from a template) the active
// league, read or not, though the league in play did not load; AbandonNewLeague goes back to
// that league as it was, loaded or not.
void SwitchToNewLeague(const CString& buildName);
// Saves the new league and gives its folder its name. false when a file could not be written or
// the folder not renamed: no new league is left, the league that was in play is the active
// league again, and failedPath names the file not written (as in the league's folder), or the
// league folder.
bool FinishNewLeague(const CString& folderName, const CString& previousLeague, CString& failedPath);
// Drops the league being made; the league that was in play is the active league again, read
// again when it was loaded.
void AbandonNewLeague(const CString& folderName, const CString& previousLeague);

// The new league's record, clubs and schedule: calendar on 1 April of the year (its real
// weekday), the structure, clubs 1..N over zeroed records, the sub-leagues, the playoff
// format of the structure and a schedule without games. league.dat is written.
void SetUpNewLeague(const CString& name, int year, const CNewLeagueStructure& structure, const CNewLeagueNames& names);

// The playoff rounds, best-of lengths and round names of a league of
// one or two sub-leagues whose divisions number divisionCount (the fewest of a sub-league); the
// block from the best-of lengths to the bracket is cleared first.
void SetPlayoffFormat(CLeague& league, int subLeagueCount, int divisionCount);

// The template files the custom and historic creation copy, in their order.
std::vector<const char*> NewLeagueFiles(bool withPlayers, bool withRecords);
