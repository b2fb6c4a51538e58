#include "model/ActiveLeague.h"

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

void ReadActiveLeague() {
    g_league->ReadFile();
    ReadActivePlayers();
}

void ReadActivePlayers() {
    g_players.DeleteAll();
    ReadAllPlayers();
}
