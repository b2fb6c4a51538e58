/*
 * Lets the user put together a trade between his club and another and carries it out once the
 * other club accepts. The whole state is m_proposal, two arrays of player ids where 0 is an empty
 * slot, plus the partner club, which is read in when chosen. Each handled command changes that
 * state and redraws; Draw asks for the verdict anew, and only an accepted offer gets the button
 * that leads to MakeTrade. A made trade leaves CMD_QUIT in g_command to end the screen.
 */
#include "teamscreens/PlayerTradeScreen.h"

#include <algorithm>
#include <iterator>

#include "core/Helpers.h"
#include "model/Team.h"
#include "setup/screens/FindPlayersScreen.h"
#include "teamscreens/ChoosePlayerScreen.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The two clear commands are bases to which a slot's index is added, so 20 + 2 clears the third
// wanted slot. The gap of 10 between them must stay at least kTradeSlots wide, and no other
// command may fall into either range.
enum TradeCommand {
    CMD_ADD_OFFERED = 1, CMD_ADD_WANTED = 2, CMD_RECEIVING_TEAM = 3, CMD_MAKE_TRADE = 4, CMD_SEARCH = 5,
    CMD_CLEAR_OFFERED = 10, CMD_CLEAR_WANTED = 20
};

constexpr int kRowTop = 110;
constexpr int kRowStep = 22;
constexpr int kReasonStep = 17;

// The comments box's line of a slot's reason, by reason code 1..4.
constexpr const char* REASON_WORDS[] = {nullptr, "We don't need ", "We won't trade ", "We don't want ",
                                        "We cannot trade "};

CString TeamNameOf(const CTeam& team) { return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name); }

void PanelText(int x, int y, int color, const char* text) {
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(color);
    PutText(x, y, text);
}

// Empty when the id finds no player.
CString SlotPlayerText(int id) {
    const CPlayer* player = FindPlayer(id);
    if (!player) return CString();
    return PositionAbbrev(player->m_position) + " " + player->FirstName() + " " + player->LastName();
}

// The reason must be 1 to 4: entry 0 of REASON_WORDS is a null pointer.
CString ReasonLine(int reason, int id) {
    const CPlayer* player = FindPlayer(id);
    return CString(REASON_WORDS[reason]) + (player ? player->FirstName() + " " + player->LastName() : CString()) + ".";
}

}  // namespace

CPlayerTradeScreen::CPlayerTradeScreen(CTeam* team) : m_team(team) {
    m_proposal.m_offeringTeam = team->m_record.m_teamNumber;
    Draw();
}

CPlayerTradeScreen::~CPlayerTradeScreen() = default;

void CPlayerTradeScreen::Run() {
    CScreen::Run();
    // The CMD_QUIT that ended this screen must not be left for the screen that called it.
    g_command = 0;
}

void CPlayerTradeScreen::Draw() {
    DrawScreenFrame("Player Trade");
    ClearButtons();
    // Has to follow ClearButtons, because it may add the "Make Trade" button.
    EvaluateOffer();
    BlitSurface(g_schedb1Surface, 100, 80, 280, 180, 0);
    PanelText(105, 85, 0, "Offering Team :");
    PanelText(230, 85, 1, TeamNameOf(*m_team));
    DrawSide(100, m_proposal.m_offeredIds, CMD_CLEAR_OFFERED);
    AddButton(110, 230, 200, 250, CMD_ADD_OFFERED, 0, "Add Player");

    BlitSurface(g_schedb1Surface, 420, 80, 280, 180, 0);
    AddButton(427, 83, 540, 103, CMD_RECEIVING_TEAM, 0, "Receiving Team :");
    PanelText(550, 85, 1, m_partnerTeam ? TeamNameOf(*m_partnerTeam) : CString("None Selected !"));
    DrawSide(420, m_proposal.m_wantedIds, CMD_CLEAR_WANTED);
    AddButton(430, 230, 540, 250, CMD_ADD_WANTED, 0, "Add Player");

    AddButton(300, 540, 500, 560, CMD_SEARCH, 0, "Extended Player Search");
    AddButton(300, 570, 500, 590, CMD_QUIT, 0, "Cancel");
    FocusFirst();
    FlipScreen();
}

// The filled slots as rows closing up from the top, each keeping its slot's number.
void CPlayerTradeScreen::DrawSide(int panelX, const int32_t* slots, int clearCommand) {
    g_drawColor = 2;
    DrawLine(panelX + 2, 105, panelX + 278, 105);
    int y = kRowTop;
    for (int i = 0; i < kTradeSlots; ++i) {
        // With slots 1 and 3 filled, the rows stand at y 110 and 132 and read "Player 1" and
        // "Player 3". The number and the clear command both come from i, not from the row, so
        // "Clear" empties the right slot.
        if (slots[i] == 0) continue;
        PanelText(panelX + 10, y, 0, "Player " + IntToText(i + 1) + " :");
        PanelText(panelX + 78, y, 1, SlotPlayerText(slots[i]));
        AddButton(panelX + 230, y, panelX + 275, y + 20, clearCommand + i, 0, "Clear");
        y += kRowStep;
    }
}

// Only with a club chosen and both sides named; the verdict reads both clubs from Teams.dat.
void CPlayerTradeScreen::EvaluateOffer() {
    if (!m_partnerTeam || m_proposal.OfferedCount() == 0 || m_proposal.WantedCount() == 0) return;
    const CTradeEvaluation verdict = m_proposal.Evaluate();
    g_drawColor = 100;
    FillBox(200, 300, 600, 450);
    SelectFontIndex(5);
    SetAlign(6);
    SetTextColorIndex(1);
    PutText(400, 310, TeamNameOf(*m_partnerTeam) + " Comments :");
    SetTextColorIndex(0);
    int y = 330;
    // Writes one centred line and moves down, so lines stand at 330, 347, 364 with no gaps for
    // reasons that do not apply.
    const auto line = [&](const char* text) {
        PutText(400, y, text);
        y += kReasonStep;
    };
    if (verdict.m_accepted) {
        line("That's a good offer !");
        // The button exists only for the offer just judged: any handled change redraws the screen
        // and clears it before the next verdict.
        AddButton(300, 490, 500, 530, CMD_MAKE_TRADE, 0, "Make Trade");
    }
    if (verdict.m_overallReason == TRADE_REFUSED) line("This trade would hurt our team !");
    if (verdict.m_overallReason == TRADE_REFUSED_PAYROLL) line("We cannot afford the contracts of the offered players !");
    // Offered slots with reason 1, wanted with 2, offered with 3, wanted with 4.
    for (int reason = TRADE_REASON_NOT_NEEDED; reason <= TRADE_REASON_CANNOT_SPARE; ++reason) {
        const bool offered = reason % 2 == 1;
        const int32_t* ids = offered ? m_proposal.m_offeredIds : m_proposal.m_wantedIds;
        // m_playerReasons holds the offered slots first and the wanted ones from kTradeSlots on,
        // so index i of the wanted side is read at kTradeSlots + i. The outer loop groups the
        // lines by reason rather than by slot.
        for (int i = 0; i < kTradeSlots; ++i)
            if (verdict.m_playerReasons[(offered ? 0 : kTradeSlots) + i] == reason) line(ReasonLine(reason, ids[i]));
    }
    SelectFontIndex(5);
}

void CPlayerTradeScreen::HandleCommand(int command) {
    if (command >= CMD_CLEAR_OFFERED && command < CMD_CLEAR_OFFERED + kTradeSlots) {
        m_proposal.m_offeredIds[command - CMD_CLEAR_OFFERED] = 0;
    } else if (command >= CMD_CLEAR_WANTED && command < CMD_CLEAR_WANTED + kTradeSlots) {
        m_proposal.m_wantedIds[command - CMD_CLEAR_WANTED] = 0;
    } else {
        switch (command) {
            case CMD_ADD_OFFERED: AddPlayer(*m_team, m_proposal.m_offeredIds); break;
            case CMD_ADD_WANTED:
                if (m_partnerTeam)
                    AddPlayer(*m_partnerTeam, m_proposal.m_wantedIds);
                else
                    ShowInfoBox("Choose a Team first !", "");
                break;
            case CMD_RECEIVING_TEAM: ChoosePartner(); break;
            case CMD_MAKE_TRADE:
                // Returns past the reset and redraw below, so that the CMD_QUIT set by MakeTrade
                // survives and ends the screen.
                if (MakeTrade()) return;
                break;
            // The search only shows players; it enters nothing into the proposal.
            case CMD_SEARCH: {
                CFindPlayersScreen search;
                search.Run();
                break;
            }
            default: return;
        }
    }
    // Clears whatever a chooser or the search left behind, so that closing one of them does not
    // end this screen too.
    g_command = 0;
    Draw();
}

void CPlayerTradeScreen::AddPlayer(CTeam& team, int32_t* slots) {
    const int id = ChooseClubPlayer(team);
    if (id == 0) return;
    // A player may stand only once on a side. The check runs before the search for an empty slot,
    // so a duplicate is reported even when the side is full.
    if (std::find(slots, slots + kTradeSlots, id) != slots + kTradeSlots) {
        ShowInfoBox("Player is already in the list !", "");
        return;
    }
    // An id of 0 marks a free slot, and the first one is taken, so a cleared slot in the middle is
    // filled again before later ones. With none free the proposal stays as it is.
    int32_t* empty = std::find(slots, slots + kTradeSlots, 0);
    if (empty != slots + kTradeSlots) *empty = id;
}

// A club cannot trade with itself: its own number is refused at the choice. A chooser closed
// with the window changes nothing.
void CPlayerTradeScreen::ChoosePartner() {
    const int number = ChooseTeam("Choose Team");
    g_command = 0;
    if (number == CHOSE_NOTHING) return;
    if (number == m_team->m_record.m_teamNumber) {
        ShowInfoBox("This is your own team !", "");
        return;
    }
    // The club object is made at the first choice and reused afterwards; a later choice reads
    // another record into it.
    if (!m_partnerTeam) m_partnerTeam = std::make_unique<CTeam>();
    m_partnerTeam->ReadRecord(number);
    m_proposal.m_receivingTeam = number;
    // The wanted ids belong to the club chosen before, so they go with it. The offered side is
    // kept.
    std::fill(std::begin(m_proposal.m_wantedIds), std::end(m_proposal.m_wantedIds), 0);
}

// A trade that cannot be made (a club without room for what it gets) is told, and the screen
// stays with the proposal as it was.
bool CPlayerTradeScreen::MakeTrade() {
    // Asked apart from the verdict: an offer the other club accepts can still be refused here, and
    // Execute must run only after this check.
    const TradeRefusal refusal = m_proposal.Refusal();
    if (refusal != TRADE_CAN_BE_MADE) {
        ShowInfoBox("The trade cannot be made !", m_proposal.RefusalText(refusal));
        return false;
    }
    m_proposal.Execute();
    ReportFailedSave("The trade was not kept.");
    g_command = CMD_QUIT;
    return true;
}
