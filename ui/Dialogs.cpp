#include "ui/Dialogs.h"

#include <algorithm>
#include <string>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/UserDialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PositionChooser.h"
#include "ui/Window.h"

void DrawDialogBox(int left, int top, int titleBottom, int right, int bottom) {
    g_drawColor = 1;
    FillBox(left, top, right, titleBottom);
    g_drawColor = 5;
    FillBox(left, titleBottom, right, bottom);
    g_drawColor = 100;
    DrawFrame(left, top, right, bottom);
}

namespace {

// The back buffer with everything drawn on it so far painted.
CSurface PaintedBackBuffer() {
    PaintHeldDrawing();
    return g_backBuffer;
}

}  // namespace

CPictureUnderBox::CPictureUnderBox() : m_picture(PaintedBackBuffer()) {}

void CPictureUnderBox::Restore() const {
    PaintHeldDrawing();
    g_backBuffer = m_picture;
}

// A line that names a file of the program folder names it as the disk spells it.
CMessageBox::CMessageBox(const char* line1, const char* line2, int kind)
    : m_line1(ShownLine(line1)), m_line2(ShownLine(line2)), m_kind(static_cast<unsigned char>(kind)) {
    Draw();
}

void CMessageBox::Draw() {
    // 300 pixels wide, or as wide as a longer line needs (a path, a reason), centred as before.
    const int half = std::min(395, std::max({150, TextWidth(1, m_line1) / 2 + 10, TextWidth(1, m_line2) / 2 + 10}));
    DrawDialogBox(400 - half, 270, 290, 400 + half, 380);
    SelectFontIndex(1);
    SetAlign(6);
    SetTextColorIndex(6);
    PutShadowText(400, 270, "Information");
    SetTextColorIndex(100);
    PutShadowText(400, 300, m_line1);
    PutShadowText(400, 320, m_line2);

    ClearButtons();
    if (m_kind == 1) {
        AddButton(320, 345, 380, 375, 1, 0, "Yes");
        AddButton(420, 345, 480, 375, 2, 0, "No");
    } else {
        AddButton(350, 345, 450, 375, 1, 0, "OK");
    }
    FocusFirst();
    PresentScreen();
}

int CMessageBox::Run() {
    int command = RunUntilCommand(true);
    return command == CMD_QUIT ? 0 : command;
}

int ShowInfoBox(const char* line1, const char* line2) {
    CMessageBox box(line1, line2, 0);
    return box.Run();
}

bool AskYesNo(const char* line1, const char* line2) {
    CMessageBox box(line1, line2, 1);
    return box.Run() == 1;
}

void CTextPrompt::DrawField() {
    g_drawColor = 100;
    FillBox(m_x, m_y, m_x + 245, m_y + 20);
    SetTextColorIndex(0);
    // A text longer than the field shows its end, where the typing goes on.
    constexpr int kFieldRoom = 235;
    CString shown = (m_masked ? CString('*', m_text.GetLength()) : m_text) + "_";
    while (TextWidth(GetSelectedFont(), shown) > kFieldRoom) shown = shown.Mid(1);
    PutText(m_x + 5, m_y + 2, shown);
    PresentScreen();
}

// Edits at the end of the text only. Every character a key produces is accepted; the caller
// checks and converts what was typed.
CString CTextPrompt::Run(bool* cancelled) {
    if (cancelled) *cancelled = true;
    PlatformEvent event;
    while (g_command != CMD_QUIT) {
        if (!PumpMessage(event) || event.type != PlatformEvent::KeyDown) continue;
        switch (event.key) {
            case VK_RETURN:
                if (cancelled) *cancelled = false;
                return m_text;
            case VK_ESCAPE: return CString();
            case VK_BACK:
                if (!m_text.IsEmpty()) {
                    m_text = m_text.Left(m_text.GetLength() - 1);
                    DrawField();
                }
                break;
            default:
                // The character the key produced follows its key event.
                if (PumpMessage(event) && event.type == PlatformEvent::Char) {
                    m_text += event.ch;
                    DrawField();
                }
                break;
        }
    }
    return CString();
}

namespace {

constexpr int kPromptBoxWidth = 400;   // 200..600, the lines 10 in from its left edge
constexpr int kPromptMargin = 10;

// The picture under the prompt box is put back when the prompt ends, so that a message that
// follows (smaller than the prompt) does not stand on the prompt's remains.
CString RunPrompt(const char* line1, const char* line2, bool* cancelled, bool masked) {
    const CSurface under = PaintedBackBuffer();
    // A line longer than the box (a league structure's two names) widens it on both sides, as
    // far as the screen goes; past that it is fitted inside.
    const int widest = std::max(TextWidth(3, line1), TextWidth(3, line2)) + 2 * kPromptMargin;
    const int half = std::clamp(widest, kPromptBoxWidth, 800 - 2 * kPromptMargin) / 2;
    const int left = 400 - half;
    DrawDialogBox(left, 270, 310, 400 + half, 360);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(100);
    PutFittedShadowText(left + kPromptMargin, 275, line1, 2 * half - 2 * kPromptMargin);
    PutFittedShadowText(left + kPromptMargin, 290, line2, 2 * half - 2 * kPromptMargin);

    CTextPrompt prompt(260, 330, masked);
    prompt.DrawField();
    PresentScreen();
    const CString typed = prompt.Run(cancelled);
    PaintHeldDrawing();
    g_backBuffer = under;
    return typed;
}

}  // namespace

CString PromptText(const char* line1, const char* line2, bool* cancelled) {
    return RunPrompt(line1, line2, cancelled, false);
}

CString PromptPassword(const char* line1, const char* line2, bool* cancelled) {
    return RunPrompt(line1, line2, cancelled, true);
}

void ShowWaitBox(const char* text) {
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    DrawDialogBox(300, 270, 300, 550, 340);
    SelectFontIndex(6);
    SetAlign(6);
    SetTextColorIndex(6);
    PutShadowText(425, 275, "Please Wait ...");
    SetTextColorIndex(100);
    PutShadowText(425, 310, text);
    PresentScreen();
    PresentScreen();
}

bool PromptWholeNumber(const char* line1, const char* line2, int64_t low, int64_t high, int64_t& value,
                       const char* refusal) {
    bool cancelled = false;
    const CString answer = PromptText(line1, line2, &cancelled);
    if (cancelled) return false;
    int64_t number = 0;
    if (!ReadNumber(answer, number) || number < low || number > high) {
        if (refusal) ShowInfoBox(refusal, "from " + CString(std::to_string(low)) + " to " + CString(std::to_string(high)) + " !");
        return false;
    }
    value = number;
    return true;
}

namespace {

class CWindowDialogs : public CUserDialogs {
public:
    void ShowInfoBox(const char* line1, const char* line2) override { ::ShowInfoBox(line1, line2); }
    void ShowNotice(const char* line1, const char* line2) override {
        ::ShowInfoBox(line1, line2);
        g_command = 0;
    }
    bool AskYesNo(const char* line1, const char* line2) override { return ::AskYesNo(line1, line2); }
    CString PromptText(const char* line1, const char* line2) override { return ::PromptText(line1, line2); }
    void ShowWaitBox(const char* text) override { ::ShowWaitBox(text); }
    int ChoosePosition() override { return ::ChoosePosition(); }
};

CWindowDialogs g_windowDialogs;

}  // namespace

void UseWindowDialogs() { SetUserDialogs(&g_windowDialogs); }
