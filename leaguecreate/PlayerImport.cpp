/*
 * Adds one real player to the league: prompts give a database folder, an ID and a year, the loaded
 * master row of that ID becomes a player, and he is completed before he is saved.
 */
#include "leaguecreate/PlayerImport.h"

#include <cstdlib>

#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/StatsBuilders.h"
#include "leaguecreate/StatsDatabase.h"
#include "model/Player.h"
#include "core/UserDialogs.h"

void ImportPlayerFromDatabase() {
    const CString typed = UserDialogs().PromptText("Enter path of database :", "Example : STATS");
    if (typed.IsEmpty()) return;
    const CString folder = DatabaseFolder(typed);
    if (!CanOpenDatabase(folder)) {
        UserDialogs().ShowInfoBox("Could not open database !", "");
        return;
    }
    const CString id = UpperCased(UserDialogs().PromptText("Enter Player ID :", ""));
    // The year is asked once: the rows loaded and the season built are of the same year.
    const int year = std::atoi(UserDialogs().PromptText("Enter import year :", "Example: 1962"));
    // atoi gives 0 for empty or non-numeric text, so "1962" passes and "abc" stops here, before
    // the load.
    if (year == 0) {
        FreeStatsDatabase();
        UserDialogs().ShowInfoBox("Invalid Year !", "");
        return;
    }
    UserDialogs().ShowWaitBox("LOADING DATABASE");
    // From here on each way out frees the database, so g_importMasterRows must be read before
    // that.
    LoadStatsDatabase(folder, year);
    UserDialogs().ShowWaitBox("SCANNING FOR ID");
    const int masterRow = FindMasterRow(id, 0);
    // Row 0 counts as found; only a negative result means no match.
    if (masterRow < 0) {
        FreeStatsDatabase();
        UserDialogs().ShowInfoBox("ID not found !", "");
        return;
    }
    CPlayer* player = PlayerFromMasterRow(g_importMasterRows.Row(masterRow), year);
    UserDialogs().ShowWaitBox(player->FirstName() + " " + player->LastName());
    CompleteRealPlayer(*player, id, year, false);
    SaveImportedPlayer(player);
    FreeStatsDatabase();
}
