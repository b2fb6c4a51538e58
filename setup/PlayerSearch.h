#pragma once
#include <cstdint>
#include <vector>

#include "platform/String.h"

class CPlayer;

// The player searches of the league setup: every unsigned player in id order, then the
// organisation of each club 1..N in slot order. They read and write nothing but the clubs'
// records they look through.

// A player found and the club whose organisation holds him (0: unsigned).
struct CFoundPlayer {
    CPlayer* player;
    int team;
};

// The criteria of the extended search, every range inclusive; the defaults exclude only the
// players outside 18..45 years, below speed or stealing 1 or above $10,000,000.
struct CPlayerSearchCriteria {
    // Position codes 2 C .. 9 RF, 10 DH, 11 starter, 12 reliever, 13 closer (0 and 1 unused).
    uint8_t m_positionFilter[14] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_minAge = 18;
    int m_maxAge = 45;
    int m_minSpeed = 1;
    int m_minStealing = 1;
    int m_minFielding = 0;
    int m_minCatcherArm = 0;
    int m_minSalary = 0;
    int m_maxSalary = 10000000;
    int m_minBatHits = 0;
    int m_maxBatHits = 10;
    int m_minBatHomeRuns = 0;
    int m_maxBatHomeRuns = 20;
    int m_minBatWalks = 0;
    int m_maxBatWalks = 20;
    int m_minEraGrade = 0;
    int m_maxEraGrade = 10;
    int m_minPitHits = 0;
    int m_maxPitHits = 10;
    int m_minPitWalks = 0;
    int m_maxPitWalks = 10;
    int m_minPitStrikeouts = 0;
    int m_maxPitStrikeouts = 10;

    bool Matches(const CPlayer& player) const;
};

// Every candidate that meets the criteria, in the order met.
std::vector<CFoundPlayer> FindPlayers(const CPlayerSearchCriteria& criteria);
// The candidates whose first name, a blank and last name hold the text, whatever the case; at
// most `limit`. An empty text finds nobody.
std::vector<CFoundPlayer> FindPlayersByName(const CString& text, int limit);
