#pragma once
#include "model/ObjectArray.h"
#include "platform/String.h"

// One line of a page: a piece of at most 99 characters of a line of the file, with its line
// end when the piece holds it, zero-terminated.
class CTextLine : public CObject {
public:
    CTextLine();
    char m_text[100];
};

// A styled text file shown in a box of L rows: row 0 and the last 15 pixels are margins, so
// the page shows L - 1 lines from m_topLine on.
class CTextPage : public CObject {
public:
    CTextPage(int linesPerPage, int left, int top);
    ~CTextPage() override;
    CTextPage(const CTextPage&) = delete;
    CTextPage& operator=(const CTextPage&) = delete;

    // Replaces the lines by the file's; a file that cannot be opened leaves the page empty.
    void LoadFile(const char* path);
    // Draws the box and the visible lines into the back buffer (the owner presents).
    void Draw();

    // LineDown, LineUp and PageDown draw only when they move; the others always draw.
    void LineDown();
    void LineUp();
    void PageDown();
    void PageUp();
    void ScrollToTop();
    void ScrollToBottom();

    // Lays every line out into a PDF in the league folder and hands it to the printer.
    void Print();
    // Asks for a file name and writes every line as an HTML page.
    void ExportHtml();

    int LineCount() const { return m_lines.GetSize(); }
    const char* LineText(int index) const { return m_lines.GetItem<CTextLine>(index)->m_text; }

    CTextLineArray m_lines;
    int m_topLine = 0;
    int m_left;
    int m_top;
    int m_linesPerPage;

private:
    void DrawRow(int index, int y);
};
