/*
 * Runs a small modal loop over a column of rows and answers with a row number counted from 1, or 0
 * for no choice. Choose marks row 1, then on each pass looks at the mouse before it takes a
 * message. MarkNext and MarkPrev put the old frame back in panel colours before they mark the
 * neighbour. m_marked carries the marked row through all of this and still holds it when the
 * answer is 0.
 */
#include "teamscreens/PanelRowChooser.h"

#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int kLeft = 605, kRight = 795, kRowHeight = 20;
constexpr int kMarkColor = 2, kLineColor = 1, kPanelColor = 4;

}  // namespace

void CPanelRowChooser::DrawMark(int row, int outerColor, int innerColor) const {
    const int top = m_rowTops[size_t(row - 1)];
    g_drawColor = outerColor;
    DrawFrame(kLeft, top, kRight, top + kRowHeight);
    g_drawColor = innerColor;
    DrawFrame(kLeft + 1, top + 1, kRight - 1, top + kRowHeight - 1);
}

int CPanelRowChooser::RowAtMouse() const {
    const int x = GetMouseX();
    const int y = GetMouseY();
    for (size_t i = 0; i < m_rowTops.size(); ++i)
        if (x > kLeft && x < kRight && y > m_rowTops[i] && y < m_rowTops[i] + kRowHeight) return int(i) + 1;
    return 0;
}

void CPanelRowChooser::MarkNext() {
    if (m_marked >= int(m_rowTops.size())) return;
    DrawMark(m_marked, kLineColor, kPanelColor);
    ++m_marked;
    DrawMark(m_marked, kMarkColor, kMarkColor);
    PresentScreen();
}

void CPanelRowChooser::MarkPrev() {
    if (m_marked <= 1) return;
    DrawMark(m_marked, kLineColor, kPanelColor);
    --m_marked;
    DrawMark(m_marked, kMarkColor, kMarkColor);
    PresentScreen();
}

// Needs at least one row, since row 1 is marked before anything is read.
int CPanelRowChooser::Choose() {
    m_marked = 1;
    DrawMark(m_marked, kMarkColor, kMarkColor);
    PresentScreen();
    for (;;) {
        // Cleared on each pass, so that a CMD_QUIT found below was raised during this pass.
        g_command = 0;
        IdleHook();
        if (PollClick()) {
            const int row = RowAtMouse();
            if (row != 0) {
                DrawMark(m_marked, kLineColor, kPanelColor);
                m_marked = row;
                DrawMark(m_marked, kMarkColor, kMarkColor);
            }
            PresentScreen();
            WaitMouseUp();
            return row;
        }
        PlatformEvent event;
        if (!PumpMessage(event)) continue;
        if (g_command == CMD_QUIT) return 0;
        if (event.type != PlatformEvent::KeyDown) continue;
        switch (event.key) {
            case VK_RETURN: return m_marked;
            case VK_ESCAPE: return 0;
            case VK_UP: MarkPrev(); break;
            case VK_DOWN: MarkNext(); break;
            default: break;
        }
    }
}
