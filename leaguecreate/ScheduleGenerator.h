#pragma once
#include <cstdint>

class CScheduleDay;

// Why a schedule cannot be generated; the old schedule then stays as it was.
enum class ScheduleRefusal {
    None,
    OddTeams,         // a sub-league with an odd number of teams, or teams outside the sub-leagues
    BadLength,        // a typical series length below 1
    FewGames,         // fewer than two games a team: no season to play
    ManyGames,        // more games a team than its season counts hold
    NoPairing,        // a slate could not pair every team
    SeasonTooLong,    // the season would run past the last day of the year
};

// The season generator: series between the teams of each sub-league, slate after slate from
// the opening day, an all-star break at the midpoint. The season is built in memory and
// written only when it is complete, so that a refused generation loses nothing.
class CScheduleGeneration {
public:
    CScheduleGeneration();
    virtual ~CScheduleGeneration() = default;

    // Erases and rebuilds schedule.dat and sets the league's game counter, all-star day and
    // games per season; on a refusal nothing is changed.
    ScheduleRefusal GenerateSeason();

    int ChooseSubLeague() const;
    // The pair of sub-league s that has met least (row, column), home team first.
    void ChoosePair(int subLeague, int& home, int& away);
    void AddGameToDay(int home, int away, CScheduleDay& day);
    bool AllTeamsPaired() const;
    bool SeasonComplete() const;

    int m_homeGames[70];
    int m_awayGames[70];
    int m_totalGames[70];
    int m_slatePairs[40][2];
    int m_pairGames[70][70];
    int m_gamesScheduled;
    uint8_t m_paired[70];
    uint8_t m_addOffDays;   // off: no day without games after a slate
    uint8_t m_allStarBreak;
    int m_gameCount;
    int m_typicalLength;

private:
    ScheduleRefusal CheckStructure() const;
    bool PairSlate(int& pairCount);
};

// The texts of a refusal's information box.
void RefusalText(ScheduleRefusal refusal, const char*& line1, const char*& line2);
