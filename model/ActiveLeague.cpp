#include "model/ActiveLeague.h"

#include "core/Folders.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/Player.h"

bool SaveRunningLeague() {
    if (!g_league || !g_league->IsLoaded()) return true;
    CLeagueSave save;
    const bool leagueSaved = g_league->WriteFile();
    // An empty list has nothing to write, and a count of 0 would lose the players on disk.
    const bool playersSaved = g_players.IsEmpty() || (WriteAllPlayers() && WritePlayerCount(g_players.GetSize()));
    return save.Commit() && leagueSaved && playersSaved;
}

ESavedStep SettleFailedSave(const CSaveFailure& failure) {
    if (failure.m_error == 0 || !g_league || !g_league->IsLoaded()) return ESavedStep::Saved;
    const CString folder = g_programFolder + g_leagueName;
    if (!failure.m_journalKept) {
        // The files kept what they had before the save: memory goes back to them.
        ReadActiveLeague();
        return ESavedStep::Dropped;
    }
    // The whole step is in the journal: once it is finished, memory and disk agree as they are.
    if (RecoverLeague(folder)) return ESavedStep::Saved;
    TakeSaveFailure();   // the same failure again
    g_league->m_damagedFile = JOURNAL_FILE;
    return ESavedStep::Pending;
}

void ReadActiveLeague() {
    g_league->ReadFile();
    ReadActivePlayers();
    if (g_league->IsLoaded()) MakeMissingLeagueSubfolders();
}

void ReadActivePlayers() {
    g_players.DeleteAll();
    ReadAllPlayers();
}
