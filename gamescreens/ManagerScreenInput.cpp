// The manager screen's loop: the calls, the side functions and the players under the mouse.
#include "core/Folders.h"
#include "core/Helpers.h"
#include "game/Game.h"
#include "gamescreens/GameScreens.h"
#include "gamescreens/ManagerScreen.h"
#include "gamescreens/ManagerScreenLayout.h"
#include "gamescreens/SimUntilScreen.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/screens/PbpPanel.h"
#include "playerscreens/PlayerScreen.h"
#include "ui/Dialogs.h"
#include "ui/Input.h"

namespace {

enum ManagerCommand {
    CMD_OFFENSIVE_ROSTER = 1, CMD_DEFENSIVE_ROSTER = 2, CMD_BOX_SCORE = 5, CMD_REPLAY_PBP = 6, CMD_SIMULATE = 7,
    CMD_QUIT_GAME = 11, CMD_BACK_TO_PITCH = 38
};

// A hit area: open on every edge.
struct HitArea {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

constexpr HitArea PITCHER_AREA{390, 337, 510, 387};
constexpr HitArea BATTER_AREAS[] = {{310, 479, 430, 499}, {540, 479, 660, 499}};
constexpr HitArea RUNNER1_AREA{595, 322, 715, 357};
constexpr HitArea RUNNER3_AREA{195, 327, 315, 362};
constexpr HitArea RUNNER2_AREA{390, 227, 510, 262};

}  // namespace

void CManagerScreen::Click() {
    CScreen::Click();
    if (g_command != 0) return;
    CPlayer* player = PlayerAtMouse();
    WaitMouseUp();
    if (player) ShowPlayerScreen(player);
}

int CManagerScreen::Run() {
    CGame& game = *m_game;
    for (;;) {
        switch (RunUntilCommand(true)) {
            case CMD_OFFENSIVE_ROSTER: OpenRoster(game.m_battingSide, 0); break;
            case CMD_DEFENSIVE_ROSTER: OpenRoster(game.m_fieldingSide, 1); break;
            case CMD_BOX_SCORE: ShowBoxScoreSoFar(); break;
            case CMD_REPLAY_PBP:
                ReplayPbp(game);
                g_command = 0;
                Draw();
                break;
            case CMD_SIMULATE:
                ChooseSimulationTarget();
                g_command = CALL_PITCH;
                break;
            case CMD_QUIT_GAME:
                if (ConfirmQuit()) return CMD_QUIT_GAME;
                g_command = 0;
                Draw();
                break;
            case CMD_BACK_TO_PITCH: game.m_backToPitch = 1; return 0;
            default: break;
        }
        if (g_command > 10) return g_command;
    }
}

void CManagerScreen::OpenRoster(int side, int pitcherList) {
    CGame& game = *m_game;
    {
        CGameRosterScreen roster(&game, game.Team(side), side, pitcherList);
        roster.Draw();
        roster.Run();
    }
    // A pitcher brought in between the calls is announced before the pitch, on the field.
    if (game.m_pitchingChangePending) {
        Draw();
        game.AnnounceDefensiveChanges();
    }
    g_command = 0;
    Draw();
}

// The game log's lines so far are written out before the box score so far is written and shown,
// so that the viewer shows the log up to its last line.
void CManagerScreen::ShowBoxScoreSoFar() {
    CGame& game = *m_game;
    game.m_logFile.Flush();
    const bool allStar = game.m_gameNumber == ALL_STAR_GAME_NUMBER;
    game.WriteBoxScore(!game.m_exhibition || allStar ? 1 : 0);
    g_command = 0;
    Draw();
}

// From the 9th inning on the game is simulated to its end; before it the user picks the inning
// and the human flags are kept for the game to give back when it gets there.
void CManagerScreen::ChooseSimulationTarget() {
    CGame& game = *m_game;
    if (game.m_inning >= 9) {
        game.m_simUntilInning = 0;
    } else {
        {
            CSimUntilScreen box(game.m_inning);
            box.Draw();
            game.m_simUntilInning = box.Run();
        }
        for (int side = 0; side < 2; ++side) {
            game.m_savedHumanFlags[side] = game.m_humanOffense[side];
            game.m_savedHumanFlags[2 + side] = game.m_humanDefense[side];
            game.m_savedHumanFlags[4 + side] = game.m_humanSubstitutions[side];
            game.m_savedHumanFlags[6 + side] = game.m_humanBaseRunning[side];
        }
    }
    game.m_simUntil = 1;
}

// An internet league's game must be played out: its result goes to the other copies.
bool CManagerScreen::ConfirmQuit() {
    CGame& game = *m_game;
    if (g_league->m_internetLeague) {
        ShowInfoBox("An online league game", "cannot be quit !");
        return false;
    }
    if (!AskYesNo("Are you sure?", "")) return false;
    game.m_quit = 1;
    game.m_gameOver = 0;
    return true;
}

CPlayer* CManagerScreen::PlayerAtMouse() {
    CGame& game = *m_game;
    const int x = GetMouseX();
    const int y = GetMouseY();
    CTeam* batting = game.Team(game.m_battingSide);
    game.m_currentTeam = batting;
    for (int slot = 0; slot < 9; ++slot)
        if (HitArea{10, 410 + 20 * slot, 250, 430 + 20 * slot}.Holds(x, y))
            return batting->FindPlayer(batting->m_battingOrder[slot].m_playerId);

    CTeam* fielding = game.Team(game.m_fieldingSide);
    game.m_currentTeam = fielding;
    for (const HitArea& area : BATTER_AREAS)
        if (area.Holds(x, y)) return game.m_batter;
    for (const FielderTag& f : FIELDER_TAGS)
        if (HitArea{f.areaX - 60, f.y - 3, f.areaX + 60, f.y + 32}.Holds(x, y)) return fielding->m_fielders[f.position - 1];
    if (PITCHER_AREA.Holds(x, y)) return game.m_pitcher;
    if (game.m_runner1 && RUNNER1_AREA.Holds(x, y)) return game.m_runner1;
    if (game.m_runner3 && RUNNER3_AREA.Holds(x, y)) return game.m_runner3;
    if (game.m_runner2 && RUNNER2_AREA.Holds(x, y)) return game.m_runner2;
    return nullptr;
}

// A player's screen, opened without a team; the manager screen is drawn again after it.
void CManagerScreen::ShowPlayerScreen(CPlayer* player) {
    auto* screen = new CPlayerScreen(player, nullptr);
    screen->Run();
    delete screen;
    Draw();
}
