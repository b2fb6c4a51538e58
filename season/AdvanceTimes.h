#pragma once

// Where the daily advance's time goes, in seconds since the program started: the season
// benchmark prints them, so that a slowdown of one part names itself.
struct CAdvanceTimes {
    double m_clubsThroughDay = 0;   // rests, injuries, rosters of every club on the day's card
    double m_allStar = 0;           // the all-star day: choosing the clubs and playing the game
    double m_development = 0;       // the weekly development
    double m_computerManagers = 0;  // the computer clubs' managers and free-agent moves
    double m_standings = 0;
    double m_trades = 0;
    double m_playersThroughDay = 0;  // free agents and birthdays
    double m_leagueFile = 0;
};
extern CAdvanceTimes g_advanceTimes;
