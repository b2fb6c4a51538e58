#include "app/App.h"

#include <cstdio>

#include "app/MainMenuScreen.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/SimulationState.h"
#include "gamescreens/GameScreenView.h"
#include "model/ActiveLeague.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/LeagueCheck.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "season/NamePools.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The name pools are needed to make players; without them, or with one whose weights do not
// add up to a usable total, the game cannot run. False with the two lines that say why (also
// printed, for a start from a terminal or one whose window cannot open).
bool NamePoolsUsable(CString& line1, CString& line2) {
    for (const char* name : {"fnames.dat", "names.dat"}) {
        bool usable = FileExists(g_programFolder + name);
        if (usable) {
            CNamePool pool;
            int32_t total = 0;
            usable = LoadNamePool(g_programFolder + name, pool, total);
            pool.DeleteAll();
            if (!usable) line1 = CString(name) + " in the program folder is damaged.";
        } else {
            line1 = CString(name) + " is missing from the program folder.";
        }
        if (!usable) {
            line2 = "The game cannot start without it.";
            std::fprintf(stderr, "Cannot start: %s (%s)\n", line1.c_str(), g_programFolder.c_str());
            return false;
        }
    }
    return true;
}

// The league named in setup.dat, or the default league when it names none or a missing folder.
void ChooseActiveLeague() {
    ReadSetupFile();
    if (!IsLeagueFolderName(g_leagueName) || !FolderExists(g_programFolder + g_leagueName)) g_leagueName = DEFAULT_LEAGUE_FOLDER;
    g_leagueName.MakeUpper();
}

// False when the league's last save could not be finished: the league is then not loaded.
bool ReadLeague() {
    ShowWaitBox("READING LEAGUE");
    // A save that a kill or a power cut interrupted is finished or dropped before anything is read.
    const bool recovered = RecoverLeague(g_programFolder + g_leagueName);
    g_league = new CLeague();
    g_league->m_damagedFile = recovered ? FindDamagedLeagueFile(g_leagueName) : CString(JOURNAL_FILE);
    ReadInjuryTable();
    if (g_league->IsLoaded()) ReadActiveLeague();
    return recovered;
}

void SaveLeague() {
    ResetDrawColor();
    ShowWaitBox("SAVING LEAGUE");
    if (!SaveRunningLeague()) ReportFailedSave("Its changes since its last save were not kept.");
    delete g_league;
    g_league = nullptr;
    g_players.DeleteAll();
    g_injuryTypes.DeleteAll();
}

}  // namespace

int RunApplication(unsigned seed) {
    g_programFolder = GetCurrentFolder();
    if (g_programFolder.IsEmpty() || g_programFolder[g_programFolder.GetLength() - 1] != '/') g_programFolder += "/";
    Srand(seed);
    CString poolFault1, poolFault2;
    const bool poolsUsable = NamePoolsUsable(poolFault1, poolFault2);
    if (poolsUsable) ChooseActiveLeague();
    g_simulating = 0;

    int result = InitApp();
    if (result != 0) {
        ReleaseDirectDraw();
        return poolsUsable ? result : 1;
    }
    UseGameScreens();
    AcquireBackDC();
    LoadGraphics();
    InitGraphicsObjects();
    SetTransparentText();
    ResetDrawColor();
    // The window opens without a league to say why the game cannot start.
    if (!poolsUsable) {
        ShowInfoBox(poolFault1, poolFault2);
        ReleaseFontFiles();
        ReleaseBackDC();
        ReleaseDirectDraw();
        return 1;
    }

    if (!ReadLeague())
        ReportUnfinishedSave(g_leagueName, "The league was not loaded; its save is tried again at the next start.");
    else if (!g_league->IsLoaded())
        ShowLeagueNotLoaded();
    g_command = 0;
    RunMainMenu();
    SaveLeague();
    FinishLeagueSaves();

    ResetDrawColor();
    EndDrawHook();
    ResetDrawColor();
    FlipScreen();
    ReleaseFontFiles();
    ReleaseBackDC();
    ReleaseDirectDraw();
    WriteSetupFile();
    return 0;
}
