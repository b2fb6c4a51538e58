#include "core/NewsFile.h"

#include <cstdio>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "platform/Paths.h"

CString NewsHeadingLine(const CNewsDate& date) {
    return "6 " + DayName(date.weekday) + " " + IntToText(date.month) + "/" + IntToText(date.dayOfMonth) + "/" +
           IntToText(date.year) + " :";
}

namespace {

bool AppendLines(const char* fileName, int32_t* headingDay, const CNewsDate* date, const char* line) {
    FILE* file = OpenTextFile(LeagueFilePath(fileName), "a");
    if (!file) return false;
    bool written = true;
    if (headingDay && date && *headingDay != date->day) {
        *headingDay = date->day;
        written = std::fputs("~\n\n", file) >= 0 && std::fputs(NewsHeadingLine(*date) + "\n", file) >= 0;
    }
    written = std::fputs(line ? line : "", file) >= 0 && std::fputc('\n', file) != EOF && written;
    return std::fclose(file) == 0 && written;
}

}  // namespace

int32_t AppendDatedNews(const char* fileName, int32_t headingDay, const CNewsDate* date, const char* line) {
    AppendLines(fileName, &headingDay, date, line);
    return headingDay;
}

bool AppendNewsLine(const char* fileName, const char* line) { return AppendLines(fileName, nullptr, nullptr, line); }
