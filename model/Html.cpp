#include "model/Html.h"

#include <cstdio>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/StyledText.h"
#include "model/League.h"
#include "platform/File.h"
#include "platform/Paths.h"

namespace {

constexpr const char* HTML_HEAD[] = {
    "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\n",
    "<html>\n",
    "<head>\n",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n",
    "<title>QUAV V2 REPORT</title>",
    "</head>\n",
};
constexpr const char* HTML_RULE = "<hr WIDTH=\"100%\">\n";
constexpr const char* HTML_FOOT[] = {"</pre>\n", "<br></br>\n", "<hr WIDTH=\"100%\">\n", "</body>\n", "</html>\n"};
constexpr const char* PAGE_BACKGROUND = "#EFEFDF";

// An HTML file being written; remembers whether every byte landed.
class CHtmlWriter {
public:
    explicit CHtmlWriter(const char* path) : m_file(OpenRewrittenFile(path)) {}
    ~CHtmlWriter() { Close(); }
    bool IsOpen() const { return m_file != nullptr; }
    void Write(const char* text) {
        if (m_file && std::fputs(text, m_file) < 0) m_ok = false;
    }
    void WriteHead(const CString& background) {
        for (const char* line : HTML_HEAD) Write(line);
        Write(CString("<body bgcolor=\"") + background + "\">\n");
        Write(HTML_RULE);
        Write("<pre>\n");
    }
    void WriteFoot() {
        for (const char* line : HTML_FOOT) Write(line);
    }
    bool Close() {
        if (!m_file) return false;
        if (!EndRewrittenFile(m_file)) m_ok = false;
        if (std::fclose(m_file) != 0) m_ok = false;
        m_file = nullptr;
        return m_ok;
    }

private:
    FILE* m_file;
    bool m_ok = true;
};

bool IsBoldStyle(char c) { return c == '5' || c == '6'; }

// A link line without its "$" would leave the anchor's target open over the rest of the
// page; both converters write such a line as plain text.
bool IsLinkLine(char c, const CString& rest) { return c == kLinkMark && rest.Find(kLinkLabelMark) >= 0; }

// The text and its line end, which the converters keep outside the markup they add.
void SplitLineEnd(const CString& line, CString& body, CString& end) {
    const bool ended = !line.IsEmpty() && line[line.GetLength() - 1] == '\n';
    body = ended ? line.Left(line.GetLength() - 1) : line;
    end = ended ? "\n" : "";
}

// A link line after its style character: the first "$" closes the target, every link mark
// closes the link. Further marks of a line with two links are replaced alike.
CString LinkMarkup(const CString& text, const CString& closeTarget, const char* closeLink) {
    CString html("<a href=\"");
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == kLinkLabelMark)
            html += closeTarget;
        else if (c == kLinkMark)
            html += closeLink;
        else
            html += EscapeHtml(CString(c));
    }
    return html;
}

// One piece of a page in the page export.
CString PageLineHtml(const CString& piece) {
    const char c = piece.IsEmpty() ? ' ' : piece[0];
    if (c == kRuleMark) return HTML_RULE;
    if (IsLinkLine(c, piece.Mid(1))) return LinkMarkup(piece.Mid(1), "\">", "</a>");
    if (IsBoldStyle(c)) {
        CString body, end;
        SplitLineEnd(piece.Mid(1), body, end);
        return "<b>" + EscapeHtml(body) + "</b>" + end;
    }
    const CString rest = c == ' ' ? piece : piece.Mid(1);
    return rest.IsEmpty() ? CString("<p>\n") : EscapeHtml(rest);
}

// One whole line of a report (without its line end) in the report conversion.
CString ReportLineHtml(CString line, const CString& linkColor) {
    if (line.IsEmpty()) line = " ";
    const char c = line[0];
    const CString rest = line.Mid(1);
    if (c == kRuleMark) return HTML_RULE;
    if (IsBoldStyle(c)) return "<b>" + EscapeHtml(rest) + "</b>\n";
    if (c == '2') return "<b><font size=\"5\">" + EscapeHtml(rest) + "</font></b>\n";
    if (IsLinkLine(c, rest)) {
        // The label's leading blanks stand in front of the link.
        CString text = rest + "\n";
        const int dollar = text.Find(kLinkLabelMark);
        int blanks = 0;
        while (text[dollar + 1 + blanks] == ' ') ++blanks;
        text.Delete(dollar + 1, blanks);
        return CString(' ', blanks) +
               LinkMarkup(text, "\"><font color=\"" + linkColor + "\">", "</a></font>");
    }
    return EscapeHtml(c == ' ' ? line : rest) + "\n";
}

CString LeagueColor(const char (&field)[10]) { return FieldToText(field, sizeof field); }

// A file the page export may write over: none yet, or an HTML page (an earlier export). A name
// typed as one of the program's or a league's own files would otherwise lose it.
bool MayHoldExportedPage(const char* path) {
    if (!FileExists(path)) return true;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    char start[16] = {};
    file.Read(start, sizeof start - 1);
    CString opening(start);
    opening.MakeLower();
    return opening.Find("<!doctype html") == 0 || opening.Find("<html") == 0;
}

}  // namespace

bool WritePageHtml(int lineCount, const std::function<const char*(int)>& lineText, const char* path) {
    if (!MayHoldExportedPage(path)) return false;
    CHtmlWriter html(path);
    if (!html.IsOpen()) return false;
    html.WriteHead(PAGE_BACKGROUND);
    for (int i = 0; i < lineCount; ++i) html.Write(PageLineHtml(lineText(i)));
    html.WriteFoot();
    return html.Close();
}

namespace {

// The page of a source that may be missing or unreadable: the header and footer only.
bool WriteReportPage(const char* sourcePath, const char* destinationPath) {
    CHtmlWriter html(destinationPath);
    if (!html.IsOpen()) return false;
    html.WriteHead(LeagueColor(g_league->m_htmlBackgroundColor));
    CStdioFile source;
    if (source.Open(sourcePath, CFile::modeRead)) {
        const CString linkColor = LeagueColor(g_league->m_htmlLinkColor);
        html.Write(CString("<font color=\"") + LeagueColor(g_league->m_htmlTextColor) + "\">\n");
        CString line;
        while (source.ReadString(line)) html.Write(ReportLineHtml(line, linkColor));
        html.Write("</font>\n");
    }
    html.WriteFoot();
    return html.Close();
}

}  // namespace

bool ExportReportHtml(const char* sourcePath, const char* destinationPath) {
    if (!destinationPath || !*destinationPath || !FileExists(sourcePath)) return false;
    return WriteReportPage(sourcePath, destinationPath);
}

bool ExportNewsHtml(const char* sourcePath, const char* destinationPath) {
    if (!destinationPath || !*destinationPath) return false;
    return WriteReportPage(sourcePath, destinationPath);
}
