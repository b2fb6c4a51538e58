#pragma once
#include "ui/ListScreen.h"

class CPlayer;
class CPlayerList;

// The column the free-agent editor last sorted by: 20 (position) when the program starts, kept
// from one visit of the editor to the next.
extern int g_editFreeAgentsSortColumn;

// The commissioner's editor of the free-agent pool: the pool in a player list with five views and
// sortable headers; signing a free agent to a club, deleting one or all free agents, creating or
// importing a player, the pool's ratings report, and each listed player's screen. After every
// change of the pool the list is made anew (view 1, season statistics, position order).
class CEditFreeAgentsScreen : public CListScreen {
public:
    CEditFreeAgentsScreen();
    ~CEditFreeAgentsScreen() override;
    CEditFreeAgentsScreen(const CEditFreeAgentsScreen&) = delete;
    CEditFreeAgentsScreen& operator=(const CEditFreeAgentsScreen&) = delete;

    void Draw() override;
    void Click() override;
    bool HandleKey(int vk) override;
    void HandleCommand(int command) override;
    CPlayerList* ShownList() const override { return m_list; }

    // The pool's list anew.
    void RebuildList() override;
    void ViewPlayer(int playerId);

    CPlayerList* m_list = nullptr;

private:
    // The player picked from the list after the hint, or none (Esc, a closed window).
    CPlayer* PickPlayer();
    void SignPlayer();
    void DeletePlayer();
    void DeleteAll();
    void CreateNewPlayer();
    void ImportPlayer();
    void ShowFreeAgentsReport();
};
