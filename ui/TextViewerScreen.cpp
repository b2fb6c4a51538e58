/*
 * Shows a text file through a heap-allocated page object that the screen owns. Buttons and keys
 * move that page, and each move that reports a change triggers a full redraw ending in a flip.
 */
#include "ui/TextViewerScreen.h"

#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int kViewerLines = 30;
constexpr int kViewerLeft = 20;
constexpr int kViewerTop = 55;

// Each entry ends in its command; OK spans x 320 to 480, centring it at 400 on the 800-wide
// buffer.
constexpr CButtonSpec VIEWER_BUTTONS[] = {
    {"Top", 725, 78, 795, 98, 1006},        {"Pg Up", 725, 100, 795, 120, 1001},
    {"Up", 725, 122, 795, 142, 1002},       {"Down", 725, 150, 795, 170, 1003},
    {"Pg Down", 725, 172, 795, 192, 1004},  {"Bottom", 725, 194, 795, 214, 1007},
    {"PRINT", 725, 445, 795, 465, 1008},    {"HTML Ex.", 725, 470, 795, 490, 1005},
    {"OK", 320, 535, 480, 565, CMD_QUIT},
};

}  // namespace

CTextViewerScreen::CTextViewerScreen(const char* path, const char* title)
    : m_path(path), m_title(title), m_page(new CTextPage(kViewerLines, kViewerLeft, kViewerTop)) {
    // Must precede Draw, which paints from the page.
    m_page->LoadFile(m_path);
    Draw();
}

CTextViewerScreen::~CTextViewerScreen() { delete m_page; }

void CTextViewerScreen::Draw() {
    DrawScreenFrame(m_title);
    // Draw runs again after every scroll, so the old buttons go before the same set is added.
    ClearButtons();
    m_page->Draw();
    AddButtons(VIEWER_BUTTONS);
    FocusFirst();
    EndDrawHook();
    FlipScreen();
}

void CTextViewerScreen::HandleCommand(int command) {
    if (MoveTextPageByCommand(*m_page, command)) Draw();
}

bool CTextViewerScreen::HandleKey(int vk) {
    // False tells the caller the key did not scroll; nothing is redrawn then.
    if (!ScrollTextPageByKey(*m_page, vk)) return false;
    Draw();
    return true;
}

void CTextViewerScreen::Run() {
    CScreen::Run();
    // Keeps the command that ended this loop from lingering for the caller.
    g_command = 0;
}

void ViewTextFile(const char* path, const char* title) {
    auto* viewer = new CTextViewerScreen(path, title);
    viewer->Run();
    delete viewer;
}
