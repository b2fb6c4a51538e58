/*
 * Passes a line on to the club's or the league's news, or drops it when the game does not count.
 */
#include "game/GameCounts.h"
#include "gamestats/GameEndSteps.h"
#include "model/League.h"
#include "model/Team.h"

void PostClubNews(const CGame& game, CTeam& club, const CString& line) {
    if (GameCounts(game)) club.AppendTeamNews(line);
}

void PostLeagueNews(const CGame& game, const CString& line) {
    if (GameCounts(game)) g_league->AppendLeagueNews(line);
}
