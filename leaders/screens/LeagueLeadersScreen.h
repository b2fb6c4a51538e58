#pragma once
#include "leaders/LeaderList.h"
#include "ui/Screen.h"
#include "ui/TextPage.h"

// LEAGUE LEADERS: the user picks the kind, group, board, league, qualification, row count,
// direction and position; every change rewrites news\ll.txt with the chosen board and shows it
// in the page, which scrolls, prints and exports to HTML. "Career Leaders" shows the career
// leaders report. The settings live only in the screen (and in g_sortDescending and
// g_sortPosition, which outlive it); nothing is saved.
class CLeagueLeadersScreen : public CScreen {
public:
    // Writes the first board (batting average, both sub-leagues, qualified players, top 15,
    // larger values first) and draws the screen.
    CLeagueLeadersScreen();
    ~CLeagueLeadersScreen() override;
    CLeagueLeadersScreen(const CLeagueLeadersScreen&) = delete;
    CLeagueLeadersScreen& operator=(const CLeagueLeadersScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    bool HandleKey(int vk) override;

    // One writing pass, then the page from its first line (empty when the file could not be written).
    void WriteLeaderList();

    CLeaderSettings m_settings;
    CLeaderList m_lists{m_settings};
    CTextPage* m_page;

private:
    void DrawControls();
    void DrawPositionButtons();
    void DrawKindArea();
    void DrawBoardButtons();
    void ShowCareerLeaders();
};
