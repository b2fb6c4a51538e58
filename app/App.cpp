#include "app/App.h"

#include <cstdio>
#include <ctime>

#include "app/MainMenuScreen.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/SimulationState.h"
#include "model/ActiveLeague.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/LeagueCheck.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "season/NamePools.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The name pools are needed to make players; without them, or with one whose weights do not
// add up to a usable total, the game cannot run.
bool NamePoolsPresent() {
    for (const char* name : {"fnames.dat", "names.dat"}) {
        if (!FileExists(g_programFolder + name)) {
            std::fprintf(stderr, "Cannot start: %s is missing from the program folder %s\n", name, g_programFolder.c_str());
            return false;
        }
        CNamePool pool;
        int32_t total = 0;
        const bool usable = LoadNamePool(g_programFolder + name, pool, total);
        pool.DeleteAll();
        if (!usable) {
            std::fprintf(stderr, "Cannot start: %s in the program folder %s is damaged\n", name, g_programFolder.c_str());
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

void ReadLeague() {
    ShowWaitBox("READING LEAGUE");
    // A save that a kill or a power cut interrupted is finished or dropped before anything is read.
    RecoverLeague(g_programFolder + g_leagueName);
    g_league = new CLeague();
    g_league->m_damagedFile = FindDamagedLeagueFile(g_leagueName);
    ReadInjuryTable();
    if (!g_league->IsLoaded()) return;
    ReadActiveLeague();
}

void SaveLeague() {
    ResetDrawColor();
    ShowWaitBox("SAVING LEAGUE");
    SaveRunningLeague();
    delete g_league;
    g_league = nullptr;
    g_players.DeleteAll();
    g_injuryTypes.DeleteAll();
}

}  // namespace

int RunApplication() {
    g_programFolder = GetCurrentFolder();
    if (g_programFolder.IsEmpty() || g_programFolder[g_programFolder.GetLength() - 1] != '/') g_programFolder += "/";
    Srand(static_cast<unsigned>(std::time(nullptr)));
    if (!NamePoolsPresent()) return 1;
    ChooseActiveLeague();
    g_simulating = 0;

    int result = InitApp();
    if (result != 0) {
        ReleaseDirectDraw();
        return result;
    }
    AcquireBackDC();
    LoadGraphics();
    InitGraphicsObjects();
    SetTransparentText();
    ResetDrawColor();

    ReadLeague();
    if (!g_league->IsLoaded()) ShowLeagueNotLoaded();
    g_command = 0;
    RunMainMenu();
    SaveLeague();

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
