#pragma once
#include "transactions/TradeProposal.h"
#include "ui/Dialogs.h"
#include "ui/Screen.h"

// "TRADE OFFER": a box over the current screen showing one computer proposal to the user's
// club, the players offered and those wanted as buttons that open their player screens, and
// "Accept Offer", "Decline Offer" and "Check Later Again". The proposal is the caller's.
class CTradeOfferScreen : public CScreen {
public:
    enum Answer { CHECK_LATER = 0, ACCEPT = 1, DECLINE = 2 };

    explicit CTradeOfferScreen(const CTradeProposal* proposal) : m_proposal(proposal) { Draw(); }

    void Draw() override;
    // The answer; Esc and a closed window leave the proposal for later.
    int Run();

    const CTradeProposal* m_proposal;
    CPictureUnderBox m_under;
};

// Tells the user in the information box why the offer's trade cannot be made.
void ShowTradeRefusal(const CTradeProposal& proposal, TradeRefusal refusal);
