#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

// The largest file a text page shows: far beyond any report, box score or news file the game
// writes (a season's league leaders text is well under a megabyte).
constexpr size_t MAX_TEXT_PAGE_BYTES = 32u << 20;

// A styled text file shown in a box of L rows: row 0 and the last 15 pixels are margins, so
// the page shows L - 1 lines from m_topLine on.
class CTextPage : public CObject {
public:
    CTextPage(int linesPerPage, int left, int top);
    ~CTextPage() override;
    CTextPage(const CTextPage&) = delete;
    CTextPage& operator=(const CTextPage&) = delete;

    // Replaces the lines by the file's; a file that cannot be opened leaves the page empty. A
    // file beyond MAX_TEXT_PAGE_BYTES is refused with a message, and the page left empty.
    void LoadFile(const char* path);
    // Adds a line as the file would give it (at most 99 characters, with its line end).
    void AddLine(const char* text);
    // Empties the page and puts its top line at 0.
    void Clear();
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

    int LineCount() const { return static_cast<int>(m_lineStarts.size()); }
    const char* LineText(int index) const { return m_text.data() + m_lineStarts[static_cast<size_t>(index)]; }

    int m_topLine = 0;
    int m_left;
    int m_top;
    int m_linesPerPage;

private:
    // The lines' texts one after another, each with its terminating zero, and where each
    // begins: a page takes a few times its file's size, whatever the file (every empty line
    // shares the first text).
    std::string m_text;
    std::vector<uint32_t> m_lineStarts;

private:
    void DrawRow(int index, int y);
};

// The keys of a full-screen text page: Page Up, Page Down, End, Home, Up and Down move it. True
// when the key was one of them (the caller redraws).
bool ScrollTextPageByKey(CTextPage& page, int vk);
// The commands of the text screens' button column: 1001 Page Up, 1002 Up, 1003 Down, 1004 Page
// Down, 1005 the HTML export, 1006 Top, 1007 Bottom, 1008 print. True when the command was one
// of them; g_command is then 0 again before the move (the caller redraws).
bool MoveTextPageByCommand(CTextPage& page, int command);

// Writes every line of the page, first to last, as the page export's HTML file (model/Html.h).
bool WritePageHtml(const CTextPage& page, const char* path);
