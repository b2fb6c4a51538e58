/*
 * Turns a text page into a PDF file and hands it to a print command when one is found. Print joins
 * the lines into one text, PaginateText splits that into runs of characters that fill a page, and
 * WrapText breaks each run into the lines that are drawn. Measuring and drawing use the same
 * WrapText with the same column count, so the lines counted are the lines printed. The PDF is kept
 * whether or not the command takes it.
 */
#include "ui/Print.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/Folders.h"
#include "core/StyledText.h"
#include "model/League.h"
#include "platform/Cp1252.h"
#include "platform/Paths.h"
#include "ui/Dialogs.h"
#include "ui/TextPage.h"

namespace {

constexpr int kRuleDashes = 74;
constexpr int kTabStop = 8;
constexpr const char* DOCUMENT_NAME = "QUAV Report";

// A4 in points. A PDF page has no unprintable border of its own, so the printout keeps the
// half inch a printer would.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
// Taken off on all four sides, which leaves 523.276 by 769.89 points for text.
constexpr double kMargin = 36.0;
// One ninth of an inch, the height of the original's printer font.
constexpr double kFontSize = 72.0 / 9.0;
constexpr const char* PRINT_FONT = "Liberation Mono";

// Looked up anew at each printout, so a change takes effect with the next one.
std::string g_printerCommand = "lp";

// Word wrap of fixed-pitch text, measured in lines.
class CFixedPitchMeasurer : public CTextMeasurer {
public:
    CFixedPitchMeasurer(int columns, double lineHeight) : m_columns(columns), m_lineHeight(lineHeight) {}
    double WrappedHeight(const char* text, int length) override {
        return static_cast<double>(WrapText(text, length, m_columns).size()) * m_lineHeight;
    }
    int m_columns;
    double m_lineHeight;
};

// Steps of 100, then 10, then 1 character, as long as the measured run fits.
int PageRun(const char* text, int remaining, CTextMeasurer& measurer, double pageHeight) {
    // Suppose 234 of 1000 characters fit: 100 and 200 fit, 300 does not, so n goes back to 210;
    // 220 and 230 fit, 240 does not, so n becomes 231; single steps then stop at 235, and one is
    // taken off.
    int n = 0;
    bool fits = true;
    bool stepsOf100 = true;
    bool stepsOf10 = true;
    // A run exactly as high as the page counts as too long.
    auto measure = [&] { fits = measurer.WrappedHeight(text, n) < pageHeight; };
    while (fits && n < remaining) {
        // The strict test keeps large steps short of the end; the last characters are added
        // singly, and n cannot pass remaining.
        if (stepsOf100 && n + 100 < remaining) {
            n += 100;
            measure();
            if (!fits) {
                n = n - 100 + 10;
                measure();
                stepsOf100 = false;
                if (!fits) {
                    n = n - 10 + 1;
                    measure();
                    stepsOf10 = false;
                }
            }
        } else if (stepsOf10 && n + 10 < remaining) {
            n += 10;
            measure();
            if (!fits) {
                n = n - 10 + 1;
                measure();
                stepsOf10 = false;
            }
        } else {
            n += 1;
            measure();
        }
    }
    // The loop ends on a failure only after a step of one, so n - 1 is the last length that
    // fitted.
    if (!fits) n -= 1;
    // The original drew nothing and printed the same empty page for ever when not one
    // character fitted; the page takes that character and the printout moves on.
    return n < 1 ? 1 : n;
}

std::string FindExecutable(const std::string& command) {
    // A name with a slash is a path already and is not searched for in PATH.
    if (command.find('/') != std::string::npos) return access(command.c_str(), X_OK) == 0 ? command : std::string();
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start);
        // Empty entries of PATH are skipped and do not stand for the current folder.
        if (!candidate.empty()) {
            candidate += "/" + command;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

// Started without a shell and with fixed arguments; true when the command took the file.
bool SendToPrinter(const std::string& program, const std::string& file) {
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        const char* argv[] = {program.c_str(), "-t", DOCUMENT_NAME, file.c_str(), nullptr};
        execv(program.c_str(), const_cast<char* const*>(argv));
        // Reached only if execv fails. _exit leaves the parent's exit handlers and buffered output
        // alone, and 127 makes the result below false.
        _exit(127);
    }
    int status = 0;
    // Blocks until the command ends, and also collects the child so that no zombie remains.
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

CString BuildPrintText(const CTextPage& page) {
    CString text;
    for (int i = 0; i < page.LineCount(); ++i) {
        const CShownLine line = ShowLine(page.LineText(i));
        // Every line gets a "\n", the last one too; WrapText makes no extra empty line of it.
        text += line.m_rule ? CString('-', kRuleDashes) : line.m_text;
        text += '\n';
    }
    return text;
}

// The results add up to the length of the text. PageRun gives at least 1, so the loop ends, and an
// empty text has no pages.
std::vector<int> PaginateText(const CString& text, CTextMeasurer& measurer, double pageHeight) {
    std::vector<int> pages;
    const int length = text.GetLength();
    for (int pos = 0; pos < length;) {
        const int n = PageRun(text.c_str() + pos, length - pos, measurer, pageHeight);
        pages.push_back(n);
        pos += n;
    }
    return pages;
}

std::vector<CString> WrapText(const char* text, int length, int columns) {
    if (columns < 1) columns = 1;
    std::vector<CString> lines;
    CString line;
    bool open = false;      // a line has begun since the last "\n"
    bool wrapped = false;   // the open line began at a wrap: its leading blanks are dropped
    auto put = [&](char c) {
        // Only blanks after a wrap are dropped; an indent after a "\n" stays.
        if (wrapped && c == ' ' && line.IsEmpty()) return;
        if (line.GetLength() < columns) {
            line += c;
            return;
        }
        wrapped = true;
        // With 10 columns, "hello brave world" is full at "hello brav"; the "e" breaks it at blank
        // 5, giving "hello" and a new line "brave".
        const int blank = line.ReverseFind(' ');
        if (c == ' ') {
            lines.push_back(line);
            line.Empty();
        } else if (blank > 0) {
            CString head = line.Left(blank);
            head.TrimRight();
            lines.push_back(head);
            line = line.Mid(blank + 1) + c;
        } else {
            // A word longer than the line has no blank to break at, so it is cut at the edge.
            lines.push_back(line);
            line = CString(c);
        }
    };
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '\n') {
            lines.push_back(line);
            line.Empty();
            open = wrapped = false;
            continue;
        }
        open = true;
        if (c == '\t') {
            // Fills up to the next multiple of 8: 3 blanks at length 5, and a full 8 at length 8.
            const int spaces = kTabStop - line.GetLength() % kTabStop;
            for (int s = 0; s < spaces; ++s) put(' ');
        } else {
            put(c);
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

// Must not be null, since a std::string is assigned from it.
void SetPrinterCommand(const char* command) { g_printerCommand = command; }

bool WritePrintPdf(const CString& text, const char* path) {
    const std::string file = ResolvePath(path);
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), kPageWidth, kPageHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, PRINT_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t cell;
    cairo_text_extents(cr, "M", &cell);
    const double lineHeight = font.ascent + font.descent;
    const double textWidth = kPageWidth - 2 * kMargin;
    const double textHeight = kPageHeight - 2 * kMargin;
    // One character's advance stands for all in a fixed-pitch font. A cell of 4.8 points would
    // give 109 columns, the fraction being cut off.
    CFixedPitchMeasurer measurer(static_cast<int>(textWidth / cell.x_advance), lineHeight);

    int pos = 0;
    for (int n : PaginateText(text, measurer, textHeight)) {
        const std::vector<CString> lines = WrapText(text.c_str() + pos, n, measurer.m_columns);
        for (size_t k = 0; k < lines.size(); ++k) {
            // Cairo places text by its baseline, so the ascent is added to bring the top of the
            // first line to the margin.
            cairo_move_to(cr, kMargin, kMargin + font.ascent + lineHeight * static_cast<double>(k));
            cairo_show_text(cr, Cp1252ToUtf8(lines[k]).c_str());
        }
        cairo_show_page(cr);
        pos += n;
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    // Cairo keeps the first error in the surface, so one test is enough. It comes after the
    // finish, which writes the rest of the file, and before the surface is released.
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// An empty page ends at once without a message. A missing print command is no failure: the user is
// told where the report was saved.
void CTextPage::Print() {
    if (LineCount() == 0) return;
    ShowWaitBox("PRINTING");
    const CString path = LeagueFilePath(PRINT_FILE_NAME);
    const CString shownPath = ShownPath(path);
    if (!WritePrintPdf(BuildPrintText(*this), path)) {
        ShowInfoBox("Printing failed !", shownPath);
        return;
    }
    const std::string printer = FindExecutable(g_printerCommand);
    if (printer.empty())
        ShowInfoBox("Report saved as", shownPath);
    else if (SendToPrinter(printer, ResolvePath(path)))
        ShowInfoBox("Report sent to the printer", shownPath);
    else
        ShowInfoBox("The printer refused the report", shownPath);
}
