/*
 * Shows one trade proposal in a box and turns the button pressed into an answer. Draw lists the
 * offered and then the wanted players as buttons whose command carries the player id, and places
 * what follows by the number of rows used. Run loops over those commands: a player button opens
 * his screen and comes back to the box, while the others end the loop. The proposal is only read
 * here; acting on the answer is left to the caller.
 */
#include "transactions/screens/TradeOfferScreen.h"

#include "core/Helpers.h"
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"
#include "model/ClubNames.h"
#include "transactions/TradeProposal.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Player buttons use 100 plus the player id, which keeps them clear of the small answer codes; Run
// subtracts it again.
constexpr int kPlayerCommand = 100;
constexpr int kRowStep = 21;

void PutBoxText(int y, int color, int font, const char* text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetAlign(6);
    PutText(400, y, text);
}

}  // namespace

void CTradeOfferScreen::Draw() {
    BeginDrawHook();
    DrawDialogBox(300, 170, 210, 500, 470);
    SelectFontIndex(3);
    SetTextColorIndex(7);
    SetAlign(6);
    PutShadowText(400, 180, "TRADE OFFER");
    PutBoxText(215, 6, 1, GetTeamName(m_proposal->m_offeringTeam) + " offers ...");

    ClearButtons();
    int y = 235;
    const auto addPlayers = [&](const int32_t (&ids)[kTradeSlots]) {
        int rows = 0;
        for (int id : ids) {
            // An empty slot (id 0) or a player who is not found takes no row, so the returned
            // count can be below kTradeSlots.
            const CPlayer* player = id != 0 ? FindPlayer(id) : nullptr;
            if (!player) continue;
            SetTextColorIndex(100);
            const CString caption = PositionAbbrev(player->m_position) + " " + player->FirstName() + " " + player->LastName();
            AddButton(320, y, 480, y + 20, kPlayerCommand + id, 0, caption);
            y += kRowStep;
            ++rows;
        }
        return rows;
    };
    const int offered = addPlayers(m_proposal->m_offeredIds);
    // With two players offered, "For ..." stands at 238 + 42 = 280 and the wanted players start at
    // 300.
    PutBoxText(238 + kRowStep * offered, 6, 1, "For ...");
    y = 258 + kRowStep * offered;
    addPlayers(m_proposal->m_wantedIds);
    AddButton(325, 395, 475, 415, ACCEPT, 0, "Accept Offer");
    AddButton(325, 420, 475, 440, DECLINE, 0, "Decline Offer");
    AddButton(325, 445, 475, 465, CMD_QUIT, 0, "Check Later Again");
    FocusFirst();
    PresentScreen();
    EndDrawHook();
}

int CTradeOfferScreen::Run() {
    for (;;) {
        const int command = RunUntilCommand(true);
        if (command == ACCEPT || command == DECLINE) return command;
        // Any other code below 100 also counts as "later", so only real player commands reach the
        // lookup below.
        if (command == CMD_QUIT || command < kPlayerCommand) return CHECK_LATER;
        // A player of the offer: his screen, then the box again over the screen it was opened from.
        if (CPlayer* player = FindPlayer(command - kPlayerCommand)) {
            CPlayerScreen screen(player, nullptr);
            screen.Run();
        }
        g_command = 0;
        m_under.Restore();
        Draw();
    }
}

void ShowTradeRefusal(const CTradeProposal& proposal, TradeRefusal refusal) {
    ShowInfoBox("The trade cannot be made !", proposal.RefusalText(refusal));
}
