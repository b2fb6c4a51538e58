#pragma once
#include "ui/ListScreen.h"

class CPlayer;
class CPlayerList;
class CTeam;

// "Sign Free Agent": the league's unsigned players, from which a club signs one (directly, or
// through the contract negotiation with the financial system on for a player of more than four
// years), deletes one or all, creates one and reads the free agents' report. The transactions
// screen constructs it (it draws itself), runs it, deletes it and saves the club.
class CFreeAgentPoolScreen : public CListScreen {
public:
    explicit CFreeAgentPoolScreen(CTeam* team);
    ~CFreeAgentPoolScreen() override;
    CFreeAgentPoolScreen(const CFreeAgentPoolScreen&) = delete;
    CFreeAgentPoolScreen& operator=(const CFreeAgentPoolScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // Until "Back" or Esc; g_command is 0 again on return.
    void Run();
    CPlayerList* ShownList() const override { return m_list; }
    // The whole pool anew: batting statistics of the season, position order, first row.
    void RebuildList() override;
    void ViewListPlayer(int playerId) override;

    CTeam* m_team;
    CPlayerList* m_list = nullptr;

private:
    // The player picked after the hint, or null.
    CPlayer* PickPlayer();
    void SignPlayer();
    void DeletePlayer();
    void DeleteAll();
    void CreateNewPlayer();
};
