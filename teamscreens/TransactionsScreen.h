#pragma once
#include "ui/Screen.h"

class CPlayer;
class CPlayerList;
class CTeam;

// "Transactions": a club's active roster, three minor-league levels and disabled list side by
// side, with the moves between them, releases, the free-agent pool, the trade screen, the
// fictional minor leaguers and the minor league report. It works on the team screen's club,
// whose working list holds the organisation, and saves the club after the pool, a trade, the
// fill and when it is left.
class CTransactionsScreen : public CScreen {
public:
    explicit CTransactionsScreen(CTeam* team);
    ~CTransactionsScreen() override;
    CTransactionsScreen(const CTransactionsScreen&) = delete;
    CTransactionsScreen& operator=(const CTransactionsScreen&) = delete;

    void Draw() override;
    void Click() override;
    void HandleCommand(int command) override;
    // Until "Back" or Esc, then the save step; g_command is 0 again on return.
    void Run();
    // The five lists anew from the club's slots.
    void RebuildLists();

    CTeam* m_team;
    CPlayerList* m_lists[5] = {};

private:
    void DrawLabels() const;
    // The id of the player under the mouse in the five lists, 0 for none.
    int PlayerUnderMouse();
    // After "Click on a player ...": the player of the next click, 0 for none or a closed window.
    int WaitForPlayerClick();
    void MovePlayer(int command, CPlayer& player);
    void Promote(CPlayer& player);
    void Demote(CPlayer& player);
    void ActivateFromList(CPlayer& player);
    void Release(CPlayer& player);
    void OpenTrade();
    void FillMinors();
    // The organisation list, the five lists and the club's record written as one save.
    void SaveStep();
};
