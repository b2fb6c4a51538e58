// The site's pages that walk the schedule: the games of the last days with their box scores
// and logs, and the games still to play.
#include <algorithm>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/StyledText.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "reports/ReportFile.h"
#include "reports/SitePages.h"
#include "model/ClubNames.h"
#include "model/Html.h"

namespace {

// Days shown by the upcoming schedule after the current day.
constexpr int UPCOMING_DAYS = 10;

// A club's name as a line of the page may hold it: without the link mark.
CString ClubName(int teamNumber) { return StripLinkMark(GetTeamName(teamNumber)); }

CString DayHeading(const CScheduleDayRecord& day) {
    return "6  " + DayName(day.m_weekday) + ", " + IntToText(day.m_month) + "/" + IntToText(day.m_day) + "/" +
           IntToText(day.m_year);
}

// A game's box score or log ("box" or "log"): its link when the game's file exists and was
// converted into the site, else the label alone as plain text in the same columns.
bool WriteGameFileLink(CReportFile& file, const char* kind, int gameNumber, const CString& label,
                       CString& unwritten) {
    const CString number = IntToText(gameNumber);
    const CString source = LeagueFilePath(CString("box\\") + kind + number + ".txt");
    if (!FileExists(source)) {
        file.Line(label);
        return true;
    }
    const CString page = kind + number + ".htm";
    file.Line(LinkCell(page, 10, label, 0));
    if (ExportReportHtml(source, SitePagePath(page))) return true;
    unwritten = SitePagePath(page);
    return false;
}

}  // namespace

bool WriteBoxScoresPage(CString& unwritten) {
    CReportFile file;
    if (!file.Open()) {
        unwritten = ReportFilePath();
        return false;
    }
    const int days = g_league->m_htmlBoxScoreDays;
    file.Line("2  BOX SCORES, LAST " + IntToText(days) + " DAYS");
    file.EmptyLine();
    file.Line("~");
    file.EmptyLine();
    // The days before the current one, the most recent first: one more than asked for, and
    // none before day 0, the first day of schedule.dat.
    const int current = g_league->m_currentDay;
    const int last = std::max(current - days - 1, 0);
    for (int d = current - 1; d >= last; --d) {
        CScheduleDay day;
        day.Read(d);
        file.EmptyLine();
        file.Line(DayHeading(day.m_record));
        for (const CScheduleSlot& slot : day.m_record.m_slots) {
            if (!slot.m_played) continue;
            const CString label = "   " + ClubName(slot.m_awayTeam) + " " + IntToText(slot.m_awayRuns) + " @ " +
                                  ClubName(slot.m_homeTeam) + " " + IntToText(slot.m_homeRuns);
            if (!WriteGameFileLink(file, "box", slot.m_gameNumber, label, unwritten) ||
                !WriteGameFileLink(file, "log", slot.m_gameNumber, "    (Game Log)", unwritten))
                return false;
        }
    }
    if (file.Close()) return true;
    unwritten = ReportFilePath();
    return false;
}

bool WriteUpcomingSchedulePage() {
    CReportFile file;
    if (!file.Open()) return false;
    file.Line("2  UPCOMING SCHEDULE NEXT 10 DAYS");
    file.EmptyLine();
    file.Line("~");
    file.EmptyLine();
    const int current = g_league->m_currentDay;
    for (int d = std::max(current, 0); d <= current + UPCOMING_DAYS; ++d) {
        CScheduleDay day;
        day.Read(d);
        file.EmptyLine();
        file.Line(DayHeading(day.m_record));
        for (const CScheduleSlot& slot : day.m_record.m_slots) {
            if (slot.m_gameNumber == 0 || slot.m_played) continue;
            if (slot.m_gameNumber == ALL_STAR_GAME_NUMBER)
                file.Line("   QUAV ALLSTAR GAME");
            else
                file.Line("   " + ClubName(slot.m_awayTeam) + " @ " + ClubName(slot.m_homeTeam) + " ");
        }
    }
    return file.Close();
}
