#pragma once
#include "platform/Object.h"

// One text-free game between two clubs' minor-league rosters of a level (1 AAA, 2 AA, 3 A),
// played after a counted regular-season game when the league simulates its minor leagues.
class CMinorLeagueGame : public CObject {
public:
    CMinorLeagueGame(int homeTeam, int awayTeam, int level) : m_homeTeam(homeTeam), m_awayTeam(awayTeam), m_level(level) {}
    // Plays the game and keeps the minor-league statistics. Until the minor-league engine is
    // written the levels play no games and their statistics stay as they are.
    void Play() {}

    int m_homeTeam;
    int m_awayTeam;
    int m_level;
};
