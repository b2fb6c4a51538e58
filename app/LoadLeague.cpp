#include "app/LoadLeague.h"

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/ActiveLeague.h"
#include "model/League.h"
#include "model/LeagueCheck.h"
#include "platform/File.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"

namespace {

// A folder whose league.dat is missing or shorter than one league record: reading it would
// leave the running league's settings in place under the new folder's name.
bool HoldsLeague(const CString& folder) {
    const CString path = g_programFolder + folder + "/league.dat";
    CFileStatus status;
    return FileExists(path) && CFile::GetStatus(path, status) &&
           status.m_size >= static_cast<int64_t>(sizeof(CLeagueRecord));
}

}  // namespace

void LoadLeague() {
    auto* chooser = new CChooseLeagueScreen("CHOOSE LEAGUE");
    const int choice = chooser->Run();
    const bool listed = choice >= 1 && choice <= static_cast<int>(chooser->m_leagueNames.size());
    const CString name = listed ? chooser->m_leagueNames[choice - 1] : CString();
    delete chooser;
    // The chooser lists only such names; the rule is kept here too, where the name is used.
    if (!listed || !IsLeagueFolderName(name)) return;

    // A save that a kill or a power cut interrupted is finished or dropped before anything is read.
    if (!RecoverLeague(g_programFolder + name)) {
        ReportUnfinishedSave(name, "No other league was loaded.");
        return;
    }
    if (!HoldsLeague(name)) {
        ShowInfoBox("This folder holds no league :", name);
        return;
    }
    const CString damaged = FindDamagedLeagueFile(name);
    if (!damaged.IsEmpty()) {
        ShowInfoBox("Damaged league file :", ShownPath(g_programFolder + name + "/" + damaged));
        return;
    }
    ShowWaitBox("LOADING LEAGUE");
    // Switching after a failed save would lose what was played since the last one; a league
    // that was not loaded is left as it is on disk.
    if (!SaveRunningLeague()) {
        if (!ReportFailedSave("No other league was loaded."))
            ShowInfoBox("The running league could not be saved.", "No other league was loaded.");
        return;
    }
    g_leagueName = name;
    g_league->m_damagedFile.Empty();
    ReadActiveLeague();
}
