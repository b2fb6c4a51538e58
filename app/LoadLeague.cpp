#include "app/LoadLeague.h"

#include "app/Choosers.h"
#include "app/Dialogs.h"
#include "app/Helpers.h"
#include "model/League.h"
#include "model/Player.h"

namespace {

bool SaveRunningLeague() {
    const bool leagueSaved = g_league->WriteFile();
    const bool playersSaved = WriteAllPlayers() && WritePlayerCount(g_players.GetSize());
    return leagueSaved && playersSaved;
}

}  // namespace

void LoadLeague() {
    auto* chooser = new CChooseLeagueScreen("CHOOSE LEAGUE");
    const int choice = chooser->Run();
    const bool listed = choice >= 1 && choice <= static_cast<int>(chooser->m_leagueNames.size());
    const CString name = listed ? chooser->m_leagueNames[choice - 1] : CString();
    delete chooser;
    if (!listed) return;

    // A folder without league.dat would have carried the running league's settings into it.
    if (!FileExists(g_programFolder + name + "\\league.dat")) {
        ShowInfoBox("This folder holds no league :", name);
        return;
    }
    ShowWaitBox("LOADING LEAGUE");
    // Switching after a failed save would lose what was played since the last one.
    if (!SaveRunningLeague()) {
        ShowInfoBox("The running league could not be saved.", "No other league was loaded.");
        return;
    }
    g_players.DeleteAll();
    g_leagueName = name;
    g_league->ReadFile();
    ReadAllPlayers();
}
