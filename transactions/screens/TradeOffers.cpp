#include "transactions/screens/TradeOffers.h"

#include "core/Journal.h"
#include "transactions/screens/TradeOfferScreen.h"
#include "transactions/TradeProposal.h"
#include "model/FailedSave.h"
#include "ui/Input.h"

namespace {

// Closes proposal i of Trade.dat as one save, after carrying it out when it was accepted.
void CloseProposal(CTradeProposal& proposal, int recordNumber, bool execute) {
    {
        CLeagueSave save;
        if (execute) proposal.Execute();
        proposal.m_closed = 1;
        proposal.Write(recordNumber);
    }
    ReportFailedSave(execute ? "The trade was not made." : "The offer stays open.");
    g_command = 0;
}

}  // namespace

int ReviewTradeOffers(int teamNumber) {
    int count = 0;
    for (int i = 1; i <= (count = ReadTradeCount()); ++i) {
        CTradeProposal proposal;
        proposal.Read(i);
        if (proposal.m_closed || proposal.m_receivingTeam != teamNumber) continue;
        // A player of the offer has left his club since: it can never be carried out.
        if (proposal.NamesPlayerWhoLeft()) {
            CloseProposal(proposal, i, false);
            continue;
        }
        int answer;
        {
            CTradeOfferScreen screen(&proposal);
            answer = screen.Run();
        }
        g_command = 0;
        if (answer == CTradeOfferScreen::DECLINE) CloseProposal(proposal, i, false);
        if (answer != CTradeOfferScreen::ACCEPT) continue;
        // An offer that cannot be carried out is told; one that waits only for room in a club
        // stays pending, one that can never be made is closed.
        const TradeRefusal refusal = proposal.Refusal();
        if (refusal == TRADE_CAN_BE_MADE) {
            CloseProposal(proposal, i, true);
            continue;
        }
        ShowTradeRefusal(proposal, refusal);
        g_command = 0;
        if (refusal == TRADE_PLAYER_LEFT || refusal == TRADE_NOT_A_TRADE) CloseProposal(proposal, i, false);
    }
    return count;
}
