#pragma once
#include "ui/Screen.h"
#include "ui/TextPage.h"

// A styled text file full-screen in a page of 30 lines, with buttons to scroll, print and
// convert it, and "OK" to leave. The caller constructs it (which loads and draws), runs it
// and deletes it.
class CTextViewerScreen : public CScreen {
public:
    CTextViewerScreen(const char* path, const char* title);
    ~CTextViewerScreen() override;

    void Draw() override;
    void HandleCommand(int command) override;
    bool HandleKey(int vk) override;
    // The standard loop; g_command is 0 again when it returns.
    void Run();

    CString m_path;
    CString m_title;
    CTextPage* m_page;
};

// Views a file with the given title until the user leaves.
void ViewTextFile(const char* path, const char* title);
