#pragma once
#include "ui/ListScreen.h"

class CPlayerList;

// The column the retired players' list was last sorted by (20, position, at program start); it
// outlives the screen, so "Reverse Order" sorts by it again when the screen is next opened.
extern int g_retiredSortColumn;

// Every retired player with his career batting or pitching totals, sortable by any column,
// narrowed to one position or pitcher role; a click on a row shows the player, and "Induct
// Player to HoF" marks the player picked in the list. The players are those the hall of fame
// screen holds in g_retiredPlayers; this screen writes only a player it inducts.
class CRetiredPlayersScreen : public CListScreen {
public:
    CRetiredPlayersScreen();
    ~CRetiredPlayersScreen() override;
    CRetiredPlayersScreen(const CRetiredPlayersScreen&) = delete;
    CRetiredPlayersScreen& operator=(const CRetiredPlayersScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    void Click() override;
    // Up and Down scroll the list one row.
    bool HandleKey(int vk) override;
    // The standard loop; g_command is 0 again when it returns.
    void Run();
    CPlayerList* ShownList() const override { return m_list; }

    // A new list of the players who pass the filter, in position order, career batting view.
    void RebuildList() override;
    // Retired player n (record n, element n - 1); other numbers show nothing.
    void ViewPlayer(int playerId);

    CPlayerList* m_list = nullptr;
    int m_positionFilter = 0;   // 0 all, 2..10 a position, 11..13 starters, relievers, closers

private:
    void Induct();
};
