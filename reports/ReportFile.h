#pragma once
#include <cstdio>

#include "platform/String.h"

class CPlayer;

// news\report.txt of the league folder. Every report writer rewrites it whole and returns
// whether the whole report was written; only then does its caller show, print or convert it.
CString ReportFilePath();

// The report file while a writer fills it. Open empties the file (or creates it); a writer
// that cannot open it writes nothing and leaves everything as it was. Close tells whether
// every line reached the file.
class CReportFile {
public:
    CReportFile() = default;
    ~CReportFile();
    CReportFile(const CReportFile&) = delete;
    CReportFile& operator=(const CReportFile&) = delete;

    bool Open();
    // The same for another report file of the league (a path of the game).
    bool Open(const CString& path);
    // The text and its line end.
    void Line(const CString& text);
    void EmptyLine() { Line(CString()); }
    bool Close();

private:
    FILE* m_file = nullptr;
    bool m_failed = false;
};

// A link at the start of a row: the link mark and the target padded to the table's target
// width, "$", the label, the closing mark, and the whole padded to the name column's width.
CString LinkCell(const CString& target, int targetWidth, const CString& label, int cellWidth);
// The targets of a player's page and of team n's page.
CString PlayerPageTarget(const CPlayer& player);
CString TeamPageTarget(int teamNumber);

// A name or club text of a record as a report may print it: read within its field, and
// without the link mark or control characters, which would open a link or break the line.
CString ReportText(const char* field, int width);
CString FirstNameText(const CPlayer& player);
CString LastNameText(const CPlayer& player);
// The first letter of the first name, or a blank in its place when the name is empty.
CString InitialText(const CPlayer& player);
// Initial, blank, last name.
CString InitialAndLastName(const CPlayer& player);
// The player's link as the statistics tables open their rows: his page, "   " + initial,
// blank and last name, the whole padded to the cell width.
CString PlayerStatsCell(const CPlayer& player, int cellWidth);

// Figures in the reports' own forms.
// A rate with its decimals, with "-" before a negative value.
CString RateText(double value, int decimals);
// Whole innings, "." and the outs beyond them (45.2).
CString InningsText(int innings, int outs);
// "--" for none, else one decimal without a trailing ".0" (4.5, 3, .5).
CString GamesBehindText(double gamesBehind);
// "-" for 1000 (no magic number), "*" for 0 (clinched), else the number.
CString MagicNumberText(int magicNumber);
// The league's date: weekday name, ", ", month/day/year.
CString LeagueDateText();
