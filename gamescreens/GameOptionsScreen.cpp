/*
 * Lets the user change a game's settings before it is watched, writing each change directly into
 * the CGame it was given. Draw lays out the buttons with the current values beside them;
 * HandleCommand turns a button's number back into the setting, changes it and draws everything
 * again. The call flags of both sides share one table of member pointers, so a command number
 * carries both the side and the row. No copy of the old settings is kept, so there is nothing to
 * cancel back to.
 */
#include "gamescreens/GameOptionsScreen.h"

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "ui/Choosers.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

using HumanFlags = uint8_t (CGame::*)[2];

// The four call buttons of a side, from the block's first row down.
struct FlagRow {
    const char* caption;
    HumanFlags flags;
};

// The order counts: a row's index is its place on the screen and its offset within the side's four
// commands.
constexpr FlagRow FLAG_ROWS[] = {
    {"Offense :", &CGame::m_humanOffense},
    {"Defense :", &CGame::m_humanDefense},
    {"Substitutions :", &CGame::m_humanSubstitutions},
    {"Base Running :", &CGame::m_humanBaseRunning},
};

constexpr int kButtonLeft = 260;
constexpr int kButtonRight = 400;
constexpr int kValueX = 410;
constexpr int kRowHeight = 20;
constexpr int kAwayFirstRow = 125;
constexpr int kHomeFirstRow = 245;

// These follow the flag buttons, which take 1 to 4 for the away side and 5 to 8 for the home side.
enum OptionCommand { OPT_PARK = 9, OPT_DH = 10, OPT_PBP_SPEED = 11, OPT_WARMUP = 12 };

// The first command of a side's four buttons: 1 away, 5 home.
int FirstFlagCommand(int side) { return 1 + 4 * side; }

void ToggleFlag(uint8_t& flag) { flag = flag ? 0 : 1; }

const char* YesNo(int flag) { return flag ? "Yes" : "No"; }

// Any value other than 0 and -1 reads "Slow"; NextSpeed itself gives only 0, 1 and -1.
const char* SpeedName(int speed) { return speed == 0 ? "Normal" : speed == -1 ? "Fast" : "Slow"; }

// Normal, then slow, then fast, then normal again.
int NextSpeed(int speed) { return speed == 0 ? 1 : speed == 1 ? -1 : 0; }

// Called again before each group of values, so that they don't depend on the text settings left by
// whatever was drawn before.
void SelectValueText() {
    SelectFontIndex(9);
    SetTextColorIndex(1);
    SetAlign(0);
}

}  // namespace

void CGameOptionsScreen::Draw() {
    CGame& game = *m_game;
    DrawScreenFrame("GAME OPTIONS");
    ClearButtons();

    DrawSideBlock(0, 100);
    DrawSideBlock(1, 220);

    BlitSurface(g_schedb1Surface, 250, 340, 300, 50, 0);
    AddButton(kButtonLeft, 345, kButtonRight, 365, OPT_PARK, 0, "Park :");
    SelectValueText();
    PutText(270, 365, FieldToText(game.m_park->m_name, sizeof game.m_park->m_name));

    BlitSurface(g_schedb1Surface, 250, 400, 300, 55, 0);
    AddButton(kButtonLeft, 405, kButtonRight, 425, OPT_DH, 0, "Use DH :");
    AddButton(kButtonLeft, 430, kButtonRight, 450, OPT_WARMUP, 0, "Warmup Rule :");
    SelectValueText();
    PutText(kValueX, 405, YesNo(game.m_useDH));
    PutText(kValueX, 430, YesNo(game.m_warmupRule));

    BlitSurface(g_schedb1Surface, 250, 465, 300, 30, 0);
    AddButton(kButtonLeft, 470, kButtonRight, 490, OPT_PBP_SPEED, 0, "PbP Speed :");
    SelectValueText();
    PutText(kValueX, 470, SpeedName(game.m_pbpSpeed));

    AddButton(320, 510, 480, 545, CMD_QUIT, 0, "CONTINUE");
    FocusFirst();
    FlipScreen();
}

// One side's block: the picture, "AWAY : " or "HOME : " and the club's name, the four call
// buttons and who makes each call.
void CGameOptionsScreen::DrawSideBlock(int side, int top) {
    const CTeamRecord& club = m_game->Team(side)->m_record;
    BlitSurface(g_schedb1Surface, 250, top, 300, 110, 0);
    SelectFontIndex(6);
    SetAlign(0);
    SetTextColorIndex(1);
    PutText(260, top, side == 0 ? "AWAY : " : "HOME : ");
    SetTextColorIndex(0);
    // A long name is cut at the panel's right edge (550).
    PutCutText(350, top, FieldToText(club.m_name, sizeof club.m_name), 195);

    // Both first rows lie 25 below the top that Draw passes (100 and 125, 220 and 245), so a moved
    // block needs both numbers changed.
    const int firstRow = side == 0 ? kAwayFirstRow : kHomeFirstRow;
    for (int k = 0; k < 4; ++k) {
        const int rowTop = firstRow + k * kRowHeight;
        AddButton(kButtonLeft, rowTop, kButtonRight, rowTop + kRowHeight, FirstFlagCommand(side) + k, 0,
                  FLAG_ROWS[k].caption);
    }
    CString manager = FieldToText(club.m_managerName, sizeof club.m_managerName);
    // The name stands for the user on every row whose flag is set; a club without a manager's name
    // shows "Human" instead.
    if (manager.IsEmpty()) manager = "Human";
    SelectValueText();
    for (int k = 0; k < 4; ++k)
        PutText(kValueX, firstRow + k * kRowHeight, (m_game->*FLAG_ROWS[k].flags)[side] ? manager : CString("Computer"));
}

bool CGameOptionsScreen::MaySwitchSide(int side) const {
    return !g_league->m_internetLeague || m_game->Team(side)->m_record.m_humanControlled;
}

void CGameOptionsScreen::HandleCommand(int command) {
    CGame& game = *m_game;
    // Other commands return with g_command untouched and without a redraw.
    if (command < 1 || command > OPT_WARMUP) return;
    if (command <= 8) {
        // Command 7, for example, gives side 6 / 4 = 1 (home) and row 6 % 4 = 2, the
        // substitutions. A side that may not be switched is redrawn unchanged, with no message.
        const int side = (command - 1) / 4;
        if (MaySwitchSide(side)) ToggleFlag((game.*FLAG_ROWS[(command - 1) % 4].flags)[side]);
    } else if (command == OPT_PARK) {
        // A closed window keeps the game's park.
        const int park = ChoosePark();
        // The chosen park is read into the game's existing park object, so m_park itself keeps
        // pointing to the same place.
        if (park != CHOSE_NOTHING) game.m_park->Read(park);
    } else if (command == OPT_DH) {
        ToggleFlag(game.m_useDH);
    } else if (command == OPT_WARMUP) {
        ToggleFlag(game.m_warmupRule);
    } else {
        game.m_pbpSpeed = NextSpeed(game.m_pbpSpeed);
    }
    g_command = 0;
    Draw();
}

void CGameOptionsScreen::Run() {
    CScreen::Run();
    g_command = 0;
}
