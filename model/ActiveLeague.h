#pragma once

// The running league as a whole: g_league with every player of g_players, against the active
// league folder (g_leagueName).

// Saves the running league as one save: league.dat, every player and the player count. A
// league that did not read whole is left as the disk has it. False when a file could not be
// written or the save could not be made durable; the files then keep what they had.
bool SaveRunningLeague();

// Reads league.dat of the active league folder into g_league, then its players.
void ReadActiveLeague();
// Empties g_players and reads every player of the active league folder into it, so that
// element k holds the player with id k + 1.
void ReadActivePlayers();
