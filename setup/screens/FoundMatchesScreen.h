#pragma once
#include "ui/Dialogs.h"
#include "ui/Screen.h"

// The name search's box "Found Matches": a button for each player whose name holds the text
// (unsigned players first, then club by club), each opening the player's screen. Every draw
// searches again, so a change made on a player screen shows when the box returns.
class CFoundMatchesScreen : public CScreen {
public:
    explicit CFoundMatchesScreen(const CString& searchText) : m_searchText(searchText) {}
    void Draw() override;
    void HandleCommand(int command) override;

    CString m_searchText;
    CPictureUnderBox m_under;
};

// The most names the box lists: three columns of nine.
constexpr int FOUND_MATCHES_SHOWN = 27;
