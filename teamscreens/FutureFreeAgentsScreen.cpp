/*
 * Lists the club's players who can leave after the season as a grid of buttons in a box. Each
 * drawing collects them anew, and a button carries its player's id inside its command.
 * HandleCommand takes the id out again, opens the player and then rebuilds the picture from the
 * background up.
 */
#include "teamscreens/FutureFreeAgentsScreen.h"

#include "model/Team.h"
#include "teamscreens/TeamLists.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Added to the player id to form a button's command: player 57 gets 157. Commands below 100 are
// not player buttons.
constexpr int kPlayerCommand = 100;
constexpr int kRows = 9, kColumns = 3;
constexpr int kFirstX = 210, kFirstY = 220, kColumnStep = 135, kRowStep = 25;

bool WillBeFreeAgent(const CPlayer& player) {
    // All three must hold: one year left, at least 4 years of experience and no extension salary.
    return player.m_contractYearsLeft == 1 && player.m_experienceYears > 3 && player.m_extensionSalary == 0;
}

}  // namespace

std::vector<const CPlayer*> FutureFreeAgents(CTeam& team) {
    // This refills the team's shared working list, so anyone who had it filled differently must
    // build it again.
    team.BuildOrganisationList();
    std::vector<const CPlayer*> players;
    for (int i = 0; i < team.m_players.GetSize() && int(players.size()) < kRows * kColumns; ++i) {
        const CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        if (WillBeFreeAgent(*player)) players.push_back(player);
    }
    return players;
}

void CFutureFreeAgentsScreen::Draw() {
    DrawDialogBox(200, 170, 210, 620, 470);
    SelectFontIndex(3);
    SetTextColorIndex(7);
    SetAlign(6);
    PutShadowText(410, 180, "Free Agents after this Season");

    ClearButtons();
    const std::vector<const CPlayer*> players = FutureFreeAgents(*m_team);
    for (int k = 0; k < int(players.size()); ++k) {
        const CPlayer& p = *players[k];
        // The grid fills column by column: k = 10 falls in column 1, row 1, at x = 345 and y =
        // 245.
        const int x = kFirstX + kColumnStep * (k / kRows);
        const int y = kFirstY + kRowStep * (k % kRows);
        const CString caption = p.FirstName().Left(1) + ". " + p.LastName();
        AddButton(x, y, x + 130, y + 20, kPlayerCommand + p.m_playerId, 0, caption);
    }
    AddButton(325, 445, 500, 465, CMD_QUIT, 0, "OK");
    FocusFirst();
    PresentScreen();
}

void CFutureFreeAgentsScreen::HandleCommand(int command) {
    if (command < kPlayerCommand) return;
    ShowClubPlayer(*m_team, command - kPlayerCommand);
    g_command = 0;
    // The background goes back first because the player screen has drawn over it; Draw paints only
    // the box.
    m_under.Restore();
    Draw();
}
