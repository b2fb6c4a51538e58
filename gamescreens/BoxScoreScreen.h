#pragma once
#include "ui/Screen.h"
#include "ui/TextPage.h"

// box\box<N>.txt (boxScore 1) or box\log<N>.txt (0) of the league folder, and whether it holds
// anything: a game entered from another copy's exchange file has neither.
CString GameFilePath(int gameNumber, int boxScore);
bool HasGameFile(int gameNumber, int boxScore);

// The box score or the game log of one game in a scrolling page, with buttons to switch
// between the two files, to scroll, to print and to convert the page to HTML. The creator
// constructs it (which loads the file and draws), runs it and deletes it.
class CBoxScoreScreen : public CScreen {
public:
    // boxScore 1: box\box<N>.txt; 0: box\log<N>.txt. The title is kept but not drawn: the
    // heading follows what is shown.
    CBoxScoreScreen(int gameNumber, int boxScore, CString title);
    ~CBoxScoreScreen() override;
    CBoxScoreScreen(const CBoxScoreScreen&) = delete;
    CBoxScoreScreen& operator=(const CBoxScoreScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    bool HandleKey(int vk) override;
    // Until "CONTINUE" or Esc; g_command is 0 again when it returns.
    void Run();

    CString m_title;
    unsigned char m_showBoxScore;
    int m_gameNumber;
    CTextPage* m_page;

private:
    // Shows the other file from its first line.
    void Show(int boxScore);
};
