#pragma once
#include "model/Team.h"
#include "ui/ListScreen.h"

class CPlayerList;

// The column last sorted on the signing screen (20, position, at program start); separate from
// the team screens' column.
extern int g_freeAgentSortColumn;

// "Sign Free Agents": the five free-agent rounds of the offseason. The user makes offers for
// any club through the contract negotiation, lets the computer clubs make theirs, finishes one
// round or all of them, and reads the signing log, the pending offers and the free agents'
// report. The league menu constructs it (it draws itself), runs it and deletes it.
class CSignFreeAgentsScreen : public CListScreen {
public:
    CSignFreeAgentsScreen();
    ~CSignFreeAgentsScreen() override;
    CSignFreeAgentsScreen(const CSignFreeAgentsScreen&) = delete;
    CSignFreeAgentsScreen& operator=(const CSignFreeAgentsScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // Builds the pool (clearing every pending offer), runs until "Back" or Esc and empties the
    // pool; g_command is 0 again on return.
    void Run();
    CPlayerList* ShownList() const override { return m_list; }
    // The list anew for the filter, keeping its view, on the real-life statistics.
    void RebuildList() override;
    void ViewListPlayer(int playerId) override;
    bool FirstHeaderIsRole() const override;

    CTeam m_team;
    CPlayerList* m_list = nullptr;
    int m_teamNumber = 1;
    unsigned char m_computerOffersMade = 0;

private:
    void MakeOffer();
    void ComputerOffers();
    void FinishOneRound();
    void FinishAllRounds();
    void ChooseOfferingTeam();
    void DisplayOfferings();
};
