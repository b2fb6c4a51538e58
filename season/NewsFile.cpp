/*
 * Appends lines to the league's text news files, opening and closing the file on each call; both
 * appenders share one helper, where a null heading day means no heading.
 */
#include "season/NewsFile.h"

#include <cstdio>

#include "app/Helpers.h"
#include "model/League.h"
#include "platform/Paths.h"

CString NewsHeadingLine() {
    return "6 " + DayName(g_league->m_weekday) + " " + IntToText(g_league->m_month) + "/" +
           IntToText(g_league->m_dayOfMonth) + "/" + IntToText(g_league->m_year) + " :";
}

namespace {

bool AppendLines(const char* fileName, int32_t* headingDay, const char* line) {
    FILE* file = OpenTextFile(LeagueFilePath(fileName), "a");
    if (!file) return false;
    bool written = true;
    if (headingDay && g_league && *headingDay != g_league->m_currentDay) {
        *headingDay = g_league->m_currentDay;
        written = std::fputs("~\n\n", file) >= 0 && std::fputs(NewsHeadingLine() + "\n", file) >= 0;
    }
    // The line is tried even after a failed heading, because written is tested last; a null line
    // leaves just a line end.
    written = std::fputs(line ? line : "", file) >= 0 && std::fputc('\n', file) != EOF && written;
    // Closing flushes buffered text, so a failed write may show up only here.
    return std::fclose(file) == 0 && written;
}

}  // namespace

int32_t AppendDatedNews(const char* fileName, int32_t headingDay, const char* line) {
    AppendLines(fileName, &headingDay, line);
    return headingDay;
}

bool AppendNewsLine(const char* fileName, const char* line) { return AppendLines(fileName, nullptr, line); }
