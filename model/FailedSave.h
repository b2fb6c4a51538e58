#pragma once

// After an operation that held a league save (a game, a day, a run of days, a season turn, a
// shut-down, a league switch): when the save failed, tells the user in one box naming the league
// and the reason, with what became of the step (lostLine, e.g. "Nothing of this day was kept."),
// and brings the running league back to what its folder holds (SettleFailedSave). True when a
// failure was told: the caller stops what it was running.
bool ReportFailedSave(const char* lostLine);

// Tells the user that the league folder's last save could not be finished (RecoverLeague
// returned false) and takes that failure: the league is not loaded, and the journal is tried
// again when it is next loaded. afterLine says what the game does instead.
void ReportUnfinishedSave(const char* leagueFolderName, const char* afterLine);
