#pragma once
#include <vector>

#include "platform/String.h"

class CTextPage;

// The text of a printout: every line of the page, first to last, in the one printer font.
// Font digits are dropped, a rule becomes 74 dashes, a link line shows its label and rest,
// and every line ends with "\n".
CString BuildPrintText(const CTextPage& page);

// The height of the first `length` characters of a text drawn word-wrapped in the page width.
class CTextMeasurer {
public:
    virtual ~CTextMeasurer() = default;
    virtual double WrappedHeight(const char* text, int length) = 0;
};

// Cuts the text into pages and returns the number of characters of each page. Every page
// takes the longest run whose wrapped height stays below the page height, found in steps of
// 100, 10 and 1 characters; the cut is counted in characters, so a line may continue on the
// next page mid-word. A page takes at least one character, so that the cutting always ends
// even when not one character fits on a page.
std::vector<int> PaginateText(const CString& text, CTextMeasurer& measurer, double pageHeight);

// Fixed-pitch text wrapped at word boundaries into lines of at most `columns` characters:
// "\n" ends a line, tabs stand to the next multiple of 8, blanks at a wrap are dropped and a
// word longer than a line is cut.
std::vector<CString> WrapText(const char* text, int length, int columns);

// The printer command ("lp"), looked up on PATH unless it names a path. Tests point it at a
// stand-in.
void SetPrinterCommand(const char* command);
// The file the printout is saved to, in the league folder.
constexpr const char* PRINT_FILE_NAME = "print.pdf";
// Lays the text out into a PDF file of A4 pages; false when the file could not be written.
bool WritePrintPdf(const CString& text, const char* path);
