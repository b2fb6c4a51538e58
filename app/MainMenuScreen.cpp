#include "app/MainMenuScreen.h"

#include "app/LoadLeague.h"
#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "game/Game.h"
#include "leaguecreate/screens/CreateLeague.h"
#include "model/FailedSave.h"
#include "model/League.h"
#include "season/screens/LeagueMenuScreen.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr CButtonSpec MAIN_MENU[] = {
    {"Continue League", 10, 50, 250, 115, 1},   {"Load League", 10, 130, 250, 195, 2},
    {"Create League", 10, 210, 250, 275, 3},    {"League Setup", 10, 290, 250, 355, 4},
    {"Exhibition Game", 10, 370, 250, 435, 5},  {"Quit QUAV", 10, 480, 250, 545, CMD_QUIT},
};

constexpr const char* VERSION_LINE = "Version 2.0";
// Stands for a command that needs the league while it is not loaded.
constexpr int CMD_LEAGUE_NOT_LOADED = -1;

// Two clubs of the league, the same one twice if the user likes, played with the computer
// managing the sides the user does not. Closing a chooser plays nothing. The game is one save:
// its box score, and the records its player screens write before its end puts its players back,
// reach the league's files together.
void PlayExhibitionGame() {
    int away = ChooseTeam("CHOOSE AWAY TEAM");
    if (away == CHOSE_NOTHING) return;
    int home = ChooseTeam("CHOOSE HOME TEAM");
    if (home == CHOSE_NOTHING) return;
    {
        CLeagueSave save;
        auto* game = new CGame(home, away, 0, 1, 0);
        if (game->m_setupComplete) game->Play();
        delete game;
    }
    ReportFailedSave("Nothing of this game was kept.");
}

}  // namespace

void CMainMenuScreen::Draw() {
    EndDrawHook();
    ResetDrawColor();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_logoSurface, 275, 50, 500, 99, 0);

    ClearButtons();
    AddButtons(MAIN_MENU, 1);

    BlitSurface(g_sback1Surface, 395, 490, 260, 25, 0);
    BlitSurface(g_sback1Surface, 395, 520, 260, 25, 0);
    SetAlign(6);
    SelectFontIndex(1);
    SetTextColorIndex(6);
    CString leagueName = g_league ? FieldToText(g_league->m_name, sizeof g_league->m_name) : CString();
    if (g_league && !g_league->IsLoaded()) leagueName = "not loaded";
    // A long name is cut inside its strip (260 wide, centred at 525), shadow included.
    constexpr int ACTIVE_LEAGUE_ROOM = 248;
    PutShadowText(525, 493, CutToWidth(1, CString("Active League : ") + leagueName, ACTIVE_LEAGUE_ROOM));
    SetTextColorIndex(100);
    PutShadowText(525, 523, VERSION_LINE);

    FlipScreen();
    FocusFirst();
    EndDrawHook();
}

// Every command returns to the menu, drawn anew, whatever way its screen was left.
void CMainMenuScreen::HandleCommand(int command) {
    // Nothing is played in a league that did not read whole.
    const bool needsLeague = command == 1 || command == 4 || command == 5;
    if (needsLeague && g_league && !g_league->IsLoaded()) command = CMD_LEAGUE_NOT_LOADED;
    switch (command) {
        case CMD_LEAGUE_NOT_LOADED:
            ShowLeagueNotLoaded();
            break;
        case 2:
            LoadLeague();
            break;
        case 3:
            RunCreateLeague();
            break;
        case 5:
            PlayExhibitionGame();
            break;
        case 1:
            ContinueLeague();
            break;
        case 4:
            RunLeagueSetup();
            break;
        default:
            return;
    }
    g_command = 0;
    Draw();
}

void ShowLeagueNotLoaded() {
    ShowInfoBox("Damaged league file :", ShownPath(LeagueFilePath(g_league->m_damagedFile)));
}

void RunMainMenu() {
    auto* screen = new CMainMenuScreen();
    screen->Draw();
    screen->Run();
    delete screen;
}
