#include "ui/TextViewerScreen.h"

#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int kViewerLines = 30;
constexpr int kViewerLeft = 20;
constexpr int kViewerTop = 55;

using PageMove = void (CTextPage::*)();

struct ViewerButton {
    const char* caption;
    int left, top, right, bottom;
    int command;
    PageMove action;   // null for "OK"
};

constexpr ViewerButton VIEWER_BUTTONS[] = {
    {"Top", 725, 78, 795, 98, 1006, &CTextPage::ScrollToTop},
    {"Pg Up", 725, 100, 795, 120, 1001, &CTextPage::PageUp},
    {"Up", 725, 122, 795, 142, 1002, &CTextPage::LineUp},
    {"Down", 725, 150, 795, 170, 1003, &CTextPage::LineDown},
    {"Pg Down", 725, 172, 795, 192, 1004, &CTextPage::PageDown},
    {"Bottom", 725, 194, 795, 214, 1007, &CTextPage::ScrollToBottom},
    {"PRINT", 725, 445, 795, 465, 1008, &CTextPage::Print},
    {"HTML Ex.", 725, 470, 795, 490, 1005, &CTextPage::ExportHtml},
    {"OK", 320, 535, 480, 565, CMD_QUIT, nullptr},
};

struct ViewerKey {
    int vk;
    PageMove action;
};

constexpr ViewerKey VIEWER_KEYS[] = {
    {VK_PRIOR, &CTextPage::PageUp},     {VK_NEXT, &CTextPage::PageDown}, {VK_END, &CTextPage::ScrollToBottom},
    {VK_HOME, &CTextPage::ScrollToTop}, {VK_UP, &CTextPage::LineUp},     {VK_DOWN, &CTextPage::LineDown},
};

}  // namespace

CTextViewerScreen::CTextViewerScreen(const char* path, const char* title)
    : m_path(path), m_title(title), m_page(new CTextPage(kViewerLines, kViewerLeft, kViewerTop)) {
    m_page->LoadFile(m_path);
    Draw();
}

CTextViewerScreen::~CTextViewerScreen() { delete m_page; }

void CTextViewerScreen::Draw() {
    DrawScreenFrame(m_title);
    ClearButtons();
    m_page->Draw();
    for (const ViewerButton& b : VIEWER_BUTTONS) AddButton(b.left, b.top, b.right, b.bottom, b.command, 0, b.caption);
    FocusFirst();
    EndDrawHook();
    FlipScreen();
}

void CTextViewerScreen::HandleCommand(int command) {
    for (const ViewerButton& b : VIEWER_BUTTONS) {
        if (b.command != command || !b.action) continue;
        g_command = 0;
        (m_page->*b.action)();
        Draw();
        return;
    }
}

bool CTextViewerScreen::HandleKey(int vk) {
    for (const ViewerKey& key : VIEWER_KEYS) {
        if (key.vk != vk) continue;
        (m_page->*key.action)();
        Draw();
        return true;
    }
    return false;
}

void CTextViewerScreen::Run() {
    CScreen::Run();
    g_command = 0;
}

void ViewTextFile(const char* path, const char* title) {
    auto* viewer = new CTextViewerScreen(path, title);
    viewer->Run();
    delete viewer;
}
