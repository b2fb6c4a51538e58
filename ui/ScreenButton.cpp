#include "ui/ScreenButton.h"

#include <algorithm>

#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

struct ButtonStyle {
    const CSurface* released;
    const CSurface* pressed;
    int font;
    int captionRise;   // the caption's top is this far above the button's middle
};

const ButtonStyle& StyleOf(int style) {
    static const ButtonStyle styles[2] = {
        {&g_buback3Surface, &g_buback4Surface, 1, 10},
        {&g_buback1Surface, &g_buback2Surface, 2, 15},
    };
    return styles[style == 1 ? 1 : 0];
}

// The face pictures keep a rim of about a sixteenth of their width on each side, and the
// shadow falls two pixels to the right of the caption.
constexpr int kCaptionShadow = 2;
int CaptionRoom(int width) { return width - 2 * (width / 16) - kCaptionShadow; }

// A large button lower than its font's cell shows its caption as a small button does.
const ButtonStyle& CaptionStyleOf(int style, int height) {
    const ButtonStyle& own = StyleOf(style);
    return height < FontCellHeight(own.font) ? StyleOf(0) : own;
}

}  // namespace

CScreenButton::CScreenButton(int left, int top, int right, int bottom, int command, int style, const char* caption)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_command(command), m_caption(caption),
      m_focused(0), m_style(static_cast<unsigned char>(style)) {
    if (m_bottom > 597) m_bottom = 597;
    if (m_left < 3) m_left = 3;
    if (m_right > 799) m_right = 799;
    m_height = m_bottom - m_top;
    m_width = m_right - m_left;
    Draw();
}

void CScreenButton::DrawFace(bool pressed) {
    const ButtonStyle& style = StyleOf(m_style);
    BlitSurface(pressed ? *style.pressed : *style.released, m_left, m_top, m_width - 1, m_height, 1000);
    // The caption fits the face: in a narrower cut of its font when it is wider.
    const ButtonStyle& caption = CaptionStyleOf(m_style, m_height);
    SelectFontIndex(caption.font);
    SetAlign(6);
    SetTextColorIndex(pressed ? 5 : 100);
    // In a button lower than twice the rise the caption's cell starts at the top, not above it.
    const int top = std::max(m_top, m_top + m_height / 2 - caption.captionRise);
    PutFittedShadowText(m_left + m_width / 2, top, m_caption, CaptionRoom(m_width));
    g_drawColor = 4;
}

void CScreenButton::Draw() { DrawFace(false); }

void CScreenButton::DrawPressed() {
    DrawFace(true);
    PresentScreen();
}

void CScreenButton::Focus() {
    m_focused = 1;
    g_drawColor = 2;
    DrawFrame(m_left, m_top, m_right - 2, m_bottom - 1);
    DrawFrame(m_left + 1, m_top + 1, m_right - 3, m_bottom - 2);
    PresentScreen();
}

void CScreenButton::Unfocus() {
    m_focused = 0;
    Draw();
}

void CScreenButton::Click() {
    DrawPressed();
    WaitMouseUp();
    Draw();
    // A close request that arrived while the button was held still ends the loop.
    if (g_command != CMD_QUIT) g_command = m_command;
}

void CScreenButton::Press() {
    DrawPressed();
    Focus();
    WaitKeyUp();
    Draw();
    Focus();
    if (g_command != CMD_QUIT) g_command = m_command;
}

bool CScreenButton::HitTest(int x, int y) const {
    return m_left <= x && x <= m_right && m_top <= y && y <= m_bottom;
}
