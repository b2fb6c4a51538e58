#pragma once
#include "ui/Screen.h"

class CTextPage;

// The league's history lists, one at a time on a page of 30 lines: the league history itself
// and the six lists of feats of the news folder. The screen only reads them; it opens on the
// league history at its first line.
class CLeagueHistoryScreen : public CScreen {
public:
    CLeagueHistoryScreen();
    ~CLeagueHistoryScreen() override;
    CLeagueHistoryScreen(const CLeagueHistoryScreen&) = delete;
    CLeagueHistoryScreen& operator=(const CLeagueHistoryScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // Page Up, Page Down, Home, End, Up and Down scroll the page and redraw the screen.
    bool HandleKey(int vk) override;

    CTextPage* m_textPage;
};
