#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/Surface.h"
#include "ui/Screen.h"

// The information box ("OK") and the yes/no question, drawn over the current picture.
class CMessageBox : public CScreen {
public:
    CMessageBox(const char* line1, const char* line2, int kind);
    void Draw() override;
    // 1 for "OK"/"Yes", 2 for "No"; 0 after Esc or a closed window (g_command stays CMD_QUIT).
    int Run();

    CString m_line1;
    CString m_line2;
    unsigned char m_kind;   // 0 information, 1 question
};

// The one-line edit field of the text prompt.
class CTextPrompt : public CObject {
public:
    // A masked prompt shows one "*" for each typed character (passwords).
    CTextPrompt(int x, int y, bool masked = false) : m_x(x), m_y(y), m_masked(masked) {}
    void DrawField();
    // The typed text on Enter; empty after Esc or a closed window, which set *cancelled when
    // asked for.
    CString Run(bool* cancelled = nullptr);

    int m_x;
    int m_y;
    bool m_masked;
    CString m_text;
};

// The picture a box is drawn over, kept from the moment the box is made. A box that opens a
// screen of its own (a player's) puts the picture back before it draws itself again, so that it
// stands over the screen it was opened from and not over what the other screen left.
class CPictureUnderBox {
public:
    CPictureUnderBox();
    void Restore() const;

private:
    CSurface m_picture;
};

// The shape of every pop-up box: a dark blue title area from top to titleBottom, a grey body
// below it and a white frame around both.
void DrawDialogBox(int left, int top, int titleBottom, int right, int bottom);

int ShowInfoBox(const char* line1, const char* line2);
bool AskYesNo(const char* line1, const char* line2);
// The typed text; empty after Esc or a closed window. When cancelled is given it tells the two
// apart from an empty Enter: true after Esc or a closed window, false after Enter.
CString PromptText(const char* line1, const char* line2, bool* cancelled = nullptr);
// The same prompt for a password: one "*" shown for each typed character.
CString PromptPassword(const char* line1, const char* line2, bool* cancelled);
void ShowWaitBox(const char* text);
// The one prompt for a whole number: typed into the prompt, read with ReadNumber (no trailing
// text, no overflow) and taken within [low, high]. False, with value untouched, after Esc, a
// closed window or an answer that is no such number. With a refusal line, such an answer is
// told in the message box: the refusal, then "from <low> to <high> !"; a cancel never is.
bool PromptWholeNumber(const char* line1, const char* line2, int64_t low, int64_t high, int64_t& value,
                       const char* refusal = nullptr);
// The same into a narrower whole-number field; the range must lie within the field's type.
template <typename Number>
    requires std::is_integral_v<Number>
bool PromptWholeNumber(const char* line1, const char* line2, int64_t low, int64_t high, Number& value,
                       const char* refusal = nullptr) {
    int64_t number = 0;
    if (!PromptWholeNumber(line1, line2, low, high, number, refusal)) return false;
    value = static_cast<Number>(number);
    return true;
}

// Puts the window's boxes in for the dialogs of the league's rules (core/UserDialogs.h).
void UseWindowDialogs();
