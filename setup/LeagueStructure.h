#pragma once
#include "model/ObjectArray.h"

class CTeam;

// The league's structure as the structure editor changes it: the clubs of each division of each
// sub-league, read from Teams.dat in the order of the division's places. Every change of the
// set of clubs or of their places ends with RebuildStructure, which numbers the clubs 1..N in
// the order of sub-league, division and name and moves everything kept by team number to the
// new numbers. The caller holds one CLeagueSave over each change; every refusal is decided
// before the first write.

constexpr int STRUCTURE_SUB_LEAGUES = 2;
constexpr int STRUCTURE_DIVISIONS = 3;
constexpr int STRUCTURE_DIVISION_PLACES = 10;
constexpr const char* NEW_TEAM_NAME = "New Team";
constexpr const char* NEW_DIVISION_NAME = "New Division";

enum class StructureChange {
    Done,
    NoSuchTeam,        // a closed chooser's answer or a number no division holds
    NoSuchDivision,
    DivisionFull,      // ten clubs already
    TooManyTeams,      // the league holds the most clubs the files can keep
    TooManyDivisions,  // three already
    LastTeams,         // the league would be left without a club, which no league folder can be
};

class CLeagueStructure {
public:
    // Reads the clubs of every division in play from the league record.
    CLeagueStructure();
    ~CLeagueStructure();
    CLeagueStructure(const CLeagueStructure&) = delete;
    CLeagueStructure& operator=(const CLeagueStructure&) = delete;

    // Empties the arrays and reads them again from the league record.
    void Load();

    // Whether the club, or every club of the division, may be deleted: LastTeams when none
    // would be left, NoSuchTeam or NoSuchDivision for a number nothing holds, else Done.
    StructureChange MayDeleteTeam(int teamNumber) const;
    StructureChange MayDeleteDivision(int subLeague, int division) const;
    // The club's players go to the free-agent pool with their contracts cleared, the club
    // leaves the league and the rest are numbered anew.
    StructureChange DeleteTeam(int teamNumber);
    // "New Team" (home park 31, the sub-league's DH rule, nothing else) joins the division.
    StructureChange AddTeam(int subLeague, int division);
    // The two clubs take each other's places (their whole records change places).
    StructureChange ExchangeTeams(int first, int second);
    // Changes the league record in memory only (no renumbering): a division "New Division"
    // without clubs, and the playoff format.
    StructureChange AddDivision(int subLeague);
    // Every club of the division is deleted as DeleteTeam does, the later divisions move up
    // one place, the clubs are numbered anew and the playoff format follows.
    StructureChange DeleteDivision(int subLeague, int division);

    // Numbers the clubs of the arrays 1..N (each division sorted by name) and moves to the new
    // numbers each club's record (with its sub-league and DH rule), record-book block, history
    // and news files, scheduled games, season series and place in a pending draft; a deleted
    // club's games and turns are dropped, a new club starts with empty files. league.dat is
    // written. oldTeamCount: the league's club count before the change.
    void RebuildStructure(int oldTeamCount);

    // The smaller division count of the sub-leagues in play gives the playoff format.
    void SetPlayoffFormat();

    int TeamCount() const;
    // The club of that number in the arrays, or null; where it stands in *subLeague, *division.
    CTeam* FindTeam(int teamNumber, int* subLeague = nullptr, int* division = nullptr) const;

    CTeamArray m_divisionTeams[STRUCTURE_SUB_LEAGUES][STRUCTURE_DIVISIONS];

private:
    // The league's club count before a change (at least the clubs in the divisions).
    int OldTeamCount() const;
    void ReleaseTeam(int subLeague, int division, int index);
};
