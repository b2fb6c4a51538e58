#pragma once
#include <span>

// The modal choice of a row of an editor's panel (x 605 to 795, rows 20 pixels high): the
// marked row framed twice in red, Up and Down moving the frame without wrapping around, Enter
// taking it, a click taking the row under the mouse, Esc, a click beside the rows or a closed
// window taking none. The frame left behind is drawn back in the panel's colours.
class CPanelRowChooser {
public:
    // The tops of rows 1..n.
    explicit CPanelRowChooser(std::span<const int> rowTops) : m_rowTops(rowTops) {}

    // A row 1..n, or 0. A closed window leaves g_command at CMD_QUIT, for the screen that asked
    // to end; otherwise it is 0 again afterwards.
    int Choose();
    void MarkNext();
    void MarkPrev();
    // The first row holding the mouse strictly inside its edges, or 0.
    int RowAtMouse() const;

    int m_marked = 1;

private:
    void DrawMark(int row, int outerColor, int innerColor) const;

    std::span<const int> m_rowTops;
};
