/*
 * Holds a text as a list of lines, shows a scrollable part of it and exports the whole as HTML.
 * LoadFile cuts a file into pieces and AddLine appends each to one shared buffer, noting the
 * offset where it begins; drawing and export read them back through LineText. The scrolling
 * methods move m_topLine, keep it in range and redraw. The functions near the end map keys and
 * button commands to these methods through tables.
 */
#include "ui/TextPage.h"

#include <cstring>
#include <iterator>

#include "core/Folders.h"
#include "core/StyledText.h"
#include "model/Html.h"
#include "platform/Paths.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"

namespace {

constexpr int kRowHeight = 15;
constexpr int kPageWidth = 700;
constexpr int kTextInset = 10;
constexpr int kPageFont = 3;
constexpr int kPageColor = 15;   // cream
constexpr int kRuleColor = 2;    // red
constexpr char kEmptyLine[] = "\n";

// Reads the next piece as fgets with a 100-byte buffer would in text mode: at most 99
// characters, up to and including the line end. "\r\n" is taken as one line end, so files
// written on either system read alike. False at the end of the file.
bool ReadPiece(FILE* file, char (&piece)[100]) {
    int length = 0;
    // Leaves room for the closing zero. A line of 150 characters and its line end comes back as a
    // piece of 99 and one of 52, and each becomes a line of the page.
    while (length < 99) {
        int c = std::fgetc(file);
        if (c == EOF) break;
        if (c == '\r') {
            // Reading one character ahead tells "\r\n" from a lone '\r'; in the second case the
            // character is put back and the '\r' stays in the text.
            int next = std::fgetc(file);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                std::ungetc(next, file);
        }
        piece[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    piece[length] = '\0';
    // A last line without a line end still counts as a piece; only a read that got nothing reports
    // the end.
    return length > 0;
}

}  // namespace

CTextPage::CTextPage(int linesPerPage, int left, int top) : m_left(left), m_top(top), m_linesPerPage(linesPerPage) {
    Clear();
}

CTextPage::~CTextPage() = default;

void CTextPage::Clear() {
    m_topLine = 0;
    m_lineStarts.clear();
    // The explicit size stores the closing zero too, so offset 0 holds a complete empty line of 2
    // bytes and the first other text begins at offset 2.
    m_text.assign(kEmptyLine, sizeof kEmptyLine);
}

void CTextPage::AddLine(const char* text) {
    if (std::strcmp(text, kEmptyLine) == 0) {
        m_lineStarts.push_back(0);
        return;
    }
    // Taken before the append, while the size is still the new text's start. Offsets are kept
    // because the buffer may move as it grows, so a pointer from LineText must not be held across
    // AddLine.
    m_lineStarts.push_back(static_cast<uint32_t>(m_text.size()));
    m_text.append(text, std::strlen(text) + 1);
}

void CTextPage::LoadFile(const char* path) {
    Clear();
    if (!IsRegularFileWithin(path, MAX_TEXT_PAGE_BYTES)) {
        // Tells a file that is too large, which gets a message, from a path that is no regular
        // file, which just leaves the page empty.
        if (IsRegularFile(path)) ShowInfoBox("File too large to show :", path);
        return;
    }
    FILE* file = OpenTextFile(path, "rb");
    if (!file) return;
    char piece[100];
    // Never more than the cap, should the file grow while it is read.
    for (size_t taken = 0; taken <= MAX_TEXT_PAGE_BYTES && ReadPiece(file, piece); taken += std::strlen(piece))
        AddLine(piece);
    std::fclose(file);
    m_text.shrink_to_fit();
    m_lineStarts.shrink_to_fit();
}

void CTextPage::Draw() {
    g_drawColor = kPageColor;
    SetTextColorIndex(0);
    SetAlign(0);
    SelectFontIndex(kPageFont);
    FillBox(m_left, m_top, m_left + kPageWidth, m_top + kRowHeight * m_linesPerPage + kRowHeight);
    // With 30 lines per page, rows 1 to 29 show the lines m_topLine to m_topLine + 28, or fewer
    // when the text ends sooner.
    for (int row = 1; row < m_linesPerPage && m_topLine + row <= LineCount(); ++row)
        DrawRow(m_topLine + row - 1, m_top + kRowHeight * row);
}

void CTextPage::DrawRow(int index, int y) {
    const CShownLine line = ShowLine(LineText(index));
    if (line.m_rule) {
        g_drawColor = kRuleColor;
        DrawLine(m_left + kTextInset, y + 6, m_left + kPageWidth - kTextInset, y + 6);
        DrawLine(m_left + kTextInset, y + 7, m_left + kPageWidth - kTextInset, y + 7);
        return;
    }
    // Font 0 stands for the page font. The font is selected for each row because the row before
    // may have left another one.
    SelectFontIndex(line.m_font != 0 ? line.m_font : kPageFont);
    SetTextColorIndex(0);
    PutText(m_left + kTextInset, y, line.m_text);
}

void CTextPage::LineDown() {
    // Stops once the last line is visible: 100 lines at 30 per page scroll to a top line of 71 at
    // most.
    if (m_topLine + m_linesPerPage - 1 >= LineCount()) return;
    ++m_topLine;
    Draw();
}

void CTextPage::LineUp() {
    if (m_topLine <= 0) return;
    --m_topLine;
    Draw();
}

void CTextPage::PageDown() {
    const int count = LineCount();
    if (m_topLine + m_linesPerPage - 1 >= count) return;
    m_topLine += m_linesPerPage - 1;
    if (m_topLine + m_linesPerPage - 1 > count) m_topLine = count - m_linesPerPage + 1;
    Draw();
}

void CTextPage::PageUp() {
    m_topLine -= m_linesPerPage - 1;
    if (m_topLine < 0) m_topLine = 0;
    Draw();
}

void CTextPage::ScrollToTop() {
    m_topLine = 0;
    Draw();
}

void CTextPage::ScrollToBottom() {
    m_topLine = LineCount() - m_linesPerPage + 1;
    // A text shorter than the page gives a negative top line, such as -19 for 10 lines at 30 per
    // page.
    if (m_topLine < 0) m_topLine = 0;
    Draw();
}

namespace {

using PageMove = void (CTextPage::*)();

struct PageKey {
    int vk;
    PageMove action;
};

constexpr PageKey PAGE_KEYS[] = {
    {VK_PRIOR, &CTextPage::PageUp},     {VK_NEXT, &CTextPage::PageDown}, {VK_END, &CTextPage::ScrollToBottom},
    {VK_HOME, &CTextPage::ScrollToTop}, {VK_UP, &CTextPage::LineUp},     {VK_DOWN, &CTextPage::LineDown},
};

// Command 1001 + index.
constexpr PageMove PAGE_COMMANDS[] = {&CTextPage::PageUp,   &CTextPage::LineUp,      &CTextPage::LineDown,
                                      &CTextPage::PageDown, &CTextPage::ExportHtml,  &CTextPage::ScrollToTop,
                                      &CTextPage::ScrollToBottom, &CTextPage::Print};

}  // namespace

bool ScrollTextPageByKey(CTextPage& page, int vk) {
    for (const PageKey& key : PAGE_KEYS) {
        if (key.vk != vk) continue;
        (page.*key.action)();
        return true;
    }
    return false;
}

bool MoveTextPageByCommand(CTextPage& page, int command) {
    const int index = command - 1001;
    // Command 1005 gives index 4, the HTML export; 1000 gives -1 and 1009 gives 8, and both are
    // refused with g_command untouched.
    if (index < 0 || index >= int(std::size(PAGE_COMMANDS))) return false;
    // Cleared before the call, so that a command raised while the action runs is not lost.
    g_command = 0;
    (page.*PAGE_COMMANDS[index])();
    return true;
}

bool WritePageHtml(const CTextPage& page, const char* path) {
    // Hands over a line count and a line reader, so the export covers the whole text wherever the
    // page is scrolled.
    return WritePageHtml(page.LineCount(), [&page](int line) { return page.LineText(line); }, path);
}

void CTextPage::ExportHtml() {
    const CString name = PromptText("Enter file name :", "");
    // An empty answer ends the export with no file and no message.
    if (name.IsEmpty()) return;
    // The original ended silently when the file could not be written; the user is told.
    if (WritePageHtml(*this, name))
        ShowInfoBox("HTML export complete !", ShownPath(name));
    else
        ShowInfoBox("HTML export failed !", name);
}
