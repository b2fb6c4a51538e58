#pragma once
#include <memory>

#include "transactions/TradeProposal.h"
#include "ui/Screen.h"

class CTeam;

// "Player Trade": up to five players of the user's club offered for up to five of another
// club's, with that club's answer shown as soon as both sides hold a player and "Make Trade"
// when it accepts. The transactions screen saves its club before and reads it back after.
class CPlayerTradeScreen : public CScreen {
public:
    explicit CPlayerTradeScreen(CTeam* team);
    ~CPlayerTradeScreen() override;
    CPlayerTradeScreen(const CPlayerTradeScreen&) = delete;
    CPlayerTradeScreen& operator=(const CPlayerTradeScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // Until "Cancel", Esc or a trade made; g_command is 0 again on return.
    void Run();

    CTeam* m_team;
    std::unique_ptr<CTeam> m_partnerTeam;   // null until a club is chosen
    CTradeProposal m_proposal;

private:
    void EvaluateOffer();
    void DrawSide(int panelX, const int32_t* slots, int clearCommand);
    void AddPlayer(CTeam& team, int32_t* slots);
    void ChoosePartner();
    // True when the trade was made (the screen then ends).
    bool MakeTrade();
};
