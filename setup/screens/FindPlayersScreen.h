#pragma once
#include <vector>

#include "setup/PlayerSearch.h"
#include "ui/Dialogs.h"
#include "ui/Screen.h"

// The extended player search: a box over the screen that opened it with the criteria page
// ("Enter Search Criteria") and the results page ("Results"), each result opening the player's
// screen. The league setup's "Find Player" and the trade screen's "Extended Player Search" open
// it: construct (it draws itself), Run, delete, then g_command = 0 and draw their own screen.
class CFindPlayersScreen : public CScreen {
public:
    CFindPlayersScreen() { Draw(); }
    void Draw() override;
    void HandleCommand(int command) override;
    // Fills the results from the criteria.
    void Search();

    CPlayerSearchCriteria m_criteria;
    int m_showResults = 0;
    std::vector<CFoundPlayer> m_results;
    CPictureUnderBox m_under;

private:
    void DrawCriteriaPage();
    void DrawResultsPage();
};

// The most results the page lists: three columns of 13.
constexpr int FIND_PLAYERS_SHOWN = 39;
