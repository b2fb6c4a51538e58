#pragma once
#include "model/ObjectArray.h"
#include "platform/String.h"

// One button of a screen's fixed button table, in focus order: its caption, its edges and the
// command it gives. A null caption is one the screen fills in as it draws.
struct CButtonSpec {
    const char* caption;
    int left;
    int top;
    int right;
    int bottom;
    int command;
};

// A push button of a screen. Style 0 is the small button, style 1 the large one.
class CScreenButton : public CObject {
public:
    // Clamps the edges to the visible buffer and draws the button released (not presented).
    CScreenButton(int left, int top, int right, int bottom, int command, int style, const char* caption);

    void Draw();
    void DrawPressed();
    void Focus();
    void Unfocus();
    // Mouse activation: pressed until the button is released, then the command fires.
    void Click();
    // Keyboard activation of the focused button.
    void Press();
    bool HitTest(int x, int y) const;

    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    int m_command;
    int m_width;
    int m_height;
    CString m_caption;
    unsigned char m_focused;
    unsigned char m_style;

private:
    void DrawFace(bool pressed);
};
