/*
 * Opens, fills and closes the league's report files and builds the pieces of text their rows are
 * made of. A writer calls Open, then Line for each row, then Close; a failed write is only
 * remembered in m_failed, so the writer need not test each row and learns the outcome from Close.
 * The text functions are stateless except LeagueDateText, which reads the current league. Names
 * pass through ReportText before they enter a row, so the link marks LinkCell adds stay the only
 * ones there.
 */
#include "reports/ReportFile.h"

#include "core/Helpers.h"
#include "core/StyledText.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"

CString ReportFilePath() { return LeagueFilePath("news\\report.txt"); }

CReportFile::~CReportFile() {
    // Closes a file left open by a writer that returned early. After Close the pointer is null and
    // nothing happens here.
    if (m_file) std::fclose(m_file);
}

bool CReportFile::Open() { return Open(ReportFilePath()); }

bool CReportFile::Open(const CString& path) {
    m_file = OpenRewrittenFile(path);
    m_failed = m_file == nullptr;
    return m_file != nullptr;
}

void CReportFile::Line(const CString& text) {
    if (!m_file) return;
    if (std::fputs(text, m_file) < 0 || std::fputc('\n', m_file) == EOF) m_failed = true;
}

bool CReportFile::Close() {
    if (!m_file) return false;
    const bool ended = EndRewrittenFile(m_file);
    // fclose stands first in the condition so that it runs even when EndRewrittenFile failed;
    // otherwise the handle would stay open.
    const bool closed = std::fclose(m_file) == 0 && ended;
    m_file = nullptr;
    return closed && !m_failed;
}

CString LinkCell(const CString& target, int targetWidth, const CString& label, int cellWidth) {
    CString cell = kLinkMark + target;
    // The padding counts the opening mark as well as the target. With a target width of 10 and a
    // cell of 29, 19 columns remain for the label and the two marks around it.
    PadRight(cell, targetWidth);
    cell += kLinkLabelMark;
    cell += label;
    cell += kLinkMark;
    PadRight(cell, cellWidth);
    return cell;
}

CString PlayerPageTarget(const CPlayer& player) { return IntToText(player.m_playerId) + ".htm"; }

CString TeamPageTarget(int teamNumber) { return "team" + IntToText(teamNumber) + ".htm"; }

CString ReportText(const char* field, int width) { return StripLinkMark(FieldToText(field, width)); }

CString FirstNameText(const CPlayer& player) { return ReportText(player.m_firstName, sizeof player.m_firstName); }

CString LastNameText(const CPlayer& player) { return ReportText(player.m_lastName, sizeof player.m_lastName); }

CString InitialText(const CPlayer& player) {
    const CString first = FirstNameText(player);
    return first.IsEmpty() ? CString(" ") : first.Left(1);
}

CString InitialAndLastName(const CPlayer& player) { return InitialText(player) + " " + LastNameText(player); }

CString PlayerStatsCell(const CPlayer& player, int cellWidth) {
    return LinkCell(PlayerPageTarget(player), 10, "   " + InitialAndLastName(player), cellWidth);
}

CString RateText(double value, int decimals) {
    // FloatToText drops the sign; a negative rate (a component ERA below zero) keeps it here
    // unless it rounds to nothing.
    const CString text = FloatToText(value, decimals);
    if (value < 0 && text.str().find_first_of("123456789") != std::string::npos) return "-" + text;
    return text;
}

CString InningsText(int innings, int outs) { return IntToText(innings) + "." + IntToText(outs); }

CString GamesBehindText(double gamesBehind) {
    // An exact test is enough: ComputeGamesBehind yields whole and half games, which floating
    // point holds without rounding.
    return gamesBehind == 0 ? CString("--") : GamesBehindNumber(gamesBehind);
}

CString MagicNumberText(int magicNumber) {
    if (magicNumber == 1000) return "-";
    if (magicNumber == 0) return "*";
    return IntToText(magicNumber);
}

CString LeagueDateText() {
    return DayName(g_league->m_weekday) + ", " + IntToText(g_league->m_month) + "/" +
           IntToText(g_league->m_dayOfMonth) + "/" + IntToText(g_league->m_year);
}
