/*
 * Searches the players by name and lists the matches as buttons in a box, from which a click opens
 * the player's screen. Draw runs the search itself and keeps no results, so HandleCommand finds
 * the player again by the id carried in the command number.
 */
#include "setup/screens/FoundMatchesScreen.h"

#include "core/Helpers.h"
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"
#include "model/ClubNames.h"
#include "setup/PlayerSearch.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int FIRST_PLAYER_COMMAND = 100;   // + the player's id

CString MatchCaption(const CFoundPlayer& found) {
    const CPlayer& p = *found.player;
    CString caption = p.FirstName().Left(1) + ". " + p.LastName();
    if (found.team != 0) caption += ", " + GetTeamAbbreviation(found.team);
    return caption;
}

}  // namespace

void CFoundMatchesScreen::Draw() {
    DrawDialogBox(200, 170, 210, 620, 470);
    SelectFontIndex(3);
    SetTextColorIndex(7);
    SetAlign(6);
    PutShadowText(410, 180, "Found Matches");
    ClearButtons();
    // Changes the member itself, so the search compares capitals and later draws find the text
    // already converted.
    m_searchText.MakeUpper();
    int x = 210;
    int y = 220;
    for (const CFoundPlayer& found : FindPlayersByName(m_searchText, FOUND_MATCHES_SHOWN)) {
        AddButton(x, y, x + 130, y + 20, FIRST_PLAYER_COMMAND + found.player->m_playerId, 0, MatchCaption(found));
        y += 25;
        // Nine buttons fit from y 220 to 420; the next would stand at 445, in the row of the OK
        // button, so it starts a new column.
        if (y > 420) {
            y = 220;
            x += 135;
        }
    }
    AddButton(325, 445, 500, 465, CMD_QUIT, 0, "OK");
    FocusFirst();
    FlipScreen();
}

void CFoundMatchesScreen::HandleCommand(int command) {
    if (command > FIRST_PLAYER_COMMAND && command < CMD_QUIT) {
        if (CPlayer* player = FindPlayer(command - FIRST_PLAYER_COMMAND)) {
            auto* screen = new CPlayerScreen(player, nullptr);
            screen->Run();
            delete screen;
            // Puts back what the player's screen covered around the box.
            m_under.Restore();
        }
    }
    g_command = 0;
    Draw();
}
