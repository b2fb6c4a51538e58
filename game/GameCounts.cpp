/*
 * Judges a game by its own flag and the league's current day.
 */
#include "game/GameCounts.h"

#include "game/Game.h"
#include "model/League.h"

// An exhibition returns false before g_league is read.
bool GameCounts(const CGame& game) { return !game.m_exhibition && g_league->m_currentDay != g_league->m_allStarDay; }
