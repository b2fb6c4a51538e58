/*
 * Shows one game's box score or game log as scrolling text, the file being picked by the game
 * number and the kind shown. The constructor loads the file and draws, so the page is up before
 * Run enters the base loop. Buttons and keys are tables that pair a command or key code with a
 * CTextPage method; the handlers find the row, call its method and redraw. Switching loads the
 * other file into the same page object, which the screen owns and deletes.
 */
#include "gamescreens/BoxScoreScreen.h"

#include "core/Folders.h"
#include "core/Helpers.h"
#include "platform/File.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

using PageMove = void (CTextPage::*)();

enum BoxScoreCommand { CMD_SHOW_BOX_SCORE = 1, CMD_SHOW_GAME_LOG = 2 };

struct ViewerButton {
    const char* caption;
    int left, top, right, bottom;
    int command;
    PageMove action;   // null for the switches and "CONTINUE"
};

constexpr ViewerButton BOX_SCORE_BUTTONS[] = {
    {"Pg Up", 725, 100, 795, 120, 1001, &CTextPage::PageUp},
    {"Up", 725, 122, 795, 142, 1002, &CTextPage::LineUp},
    {"Down", 725, 150, 795, 170, 1003, &CTextPage::LineDown},
    {"Pg Down", 725, 172, 795, 192, 1004, &CTextPage::PageDown},
    {"PRINT", 725, 445, 795, 465, 1006, &CTextPage::Print},
    {"HTML Ex.", 725, 470, 795, 490, 1005, &CTextPage::ExportHtml},
    {"Show Box Scores", 200, 535, 350, 555, CMD_SHOW_BOX_SCORE, nullptr},
    {"Show Game Log", 450, 535, 600, 555, CMD_SHOW_GAME_LOG, nullptr},
    {"CONTINUE", 320, 565, 480, 585, CMD_QUIT, nullptr},
};

// Up and Down scroll the text; Left and Right are left to the focus.
struct PageKey {
    int vk;
    PageMove action;
};

constexpr PageKey BOX_SCORE_KEYS[] = {
    {VK_PRIOR, &CTextPage::PageUp},
    {VK_NEXT, &CTextPage::PageDown},
    {VK_UP, &CTextPage::LineUp},
    {VK_DOWN, &CTextPage::LineDown},
};

}  // namespace

CString GameFilePath(int gameNumber, int boxScore) {
    return LeagueFilePath((boxScore ? "box/box" : "box/log") + IntToText(gameNumber) + ".txt");
}

bool HasGameFile(int gameNumber, int boxScore) {
    CFileStatus status;
    return CFile::GetStatus(GameFilePath(gameNumber, boxScore), status) && status.m_size > 0;
}

CBoxScoreScreen::CBoxScoreScreen(int gameNumber, int boxScore, CString title)
    : m_title(title), m_showBoxScore(boxScore ? 1 : 0), m_gameNumber(gameNumber), m_page(new CTextPage(30, 20, 55)) {
    m_page->LoadFile(GameFilePath(m_gameNumber, m_showBoxScore));
    Draw();
}

CBoxScoreScreen::~CBoxScoreScreen() { delete m_page; }

void CBoxScoreScreen::Draw() {
    DrawScreenFrame(m_showBoxScore ? "Box Scores" : "Game Log");
    // Every redraw adds the whole table again, so the buttons of the previous drawing have to go
    // first.
    ClearButtons();
    m_page->Draw();
    for (const ViewerButton& b : BOX_SCORE_BUTTONS) AddButton(b.left, b.top, b.right, b.bottom, b.command, 0, b.caption);
    FocusFirst();
    FlipScreen();
}

// Only loads; HandleCommand draws afterwards. The flag is set first because the path here and the
// heading in Draw both follow it.
void CBoxScoreScreen::Show(int boxScore) {
    m_showBoxScore = uint8_t(boxScore);
    m_page->LoadFile(GameFilePath(m_gameNumber, m_showBoxScore));
}

void CBoxScoreScreen::HandleCommand(int command) {
    if (command == CMD_SHOW_BOX_SCORE || command == CMD_SHOW_GAME_LOG) {
        g_command = 0;
        Show(command == CMD_SHOW_BOX_SCORE ? 1 : 0);
        Draw();
        return;
    }
    // A row without an action is passed over, so CMD_QUIT leaves this loop with g_command still
    // set.
    for (const ViewerButton& b : BOX_SCORE_BUTTONS) {
        if (b.command != command || !b.action) continue;
        g_command = 0;
        (m_page->*b.action)();
        Draw();
        return;
    }
}

// False means the key has no row here, as with Left and Right, and nothing was scrolled or
// redrawn.
bool CBoxScoreScreen::HandleKey(int vk) {
    for (const PageKey& key : BOX_SCORE_KEYS) {
        if (key.vk != vk) continue;
        (m_page->*key.action)();
        Draw();
        return true;
    }
    return false;
}

void CBoxScoreScreen::Run() {
    CScreen::Run();
    g_command = 0;
}
