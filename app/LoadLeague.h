#pragma once

// "Load League": saves the running league and its players, lets the user choose a league
// folder of the program folder and reads that league and its players in their place.
// Nothing changes when the chooser is closed, when the folder holds no whole league.dat, or when
// the running league could not be saved.
void LoadLeague();
