#pragma once
#include "core/Journal.h"

// The running league as a whole: g_league with every player of g_players, against the active
// league folder (g_leagueName).

// Saves the running league as one save: league.dat, every player and the player count. A
// league that did not read whole is left as the disk has it. False when a file could not be
// written or the save could not be made durable; the files then keep what they had.
bool SaveRunningLeague();

// What a save that failed left of its step.
enum class ESavedStep {
    Saved,     // its journal was finished after all: memory and disk agree as they are
    Dropped,   // nothing was kept: the running league was read back from the files
    Pending,   // its journal could not be finished: the league is closed (not loaded, nothing
               // more written to it) until it is next loaded, when the journal is finished
};
// Brings the running league and its folder to agree again after a failure that a save or a
// recovery reported (see TakeSaveFailure), so that no later save writes part of the failed step.
ESavedStep SettleFailedSave(const CSaveFailure& failure);

// Reads league.dat of the active league folder into g_league, then its players.
void ReadActiveLeague();
// Empties g_players and reads every player of the active league folder into it, so that
// element k holds the player with id k + 1.
void ReadActivePlayers();
