#pragma once
#include <cstdint>

#include "platform/String.h"

// News files are styled text files of the league's news folder that only ever grow, a line at a
// time: each call opens the file, appends and closes it again, so the file on disk is always
// complete. A dated news file starts every league day on which something is written to it with
// a heading of three lines: "~", an empty line, and the date line below.

// "6 " + weekday + " " + month/day/year + " :" of the league's current date.
CString NewsHeadingLine();

// Appends the line (and a line end) to the league-folder file fileName (for example
// "news\\lnews.txt"), preceded by the dated heading when headingDay, the day of the file's last
// heading, is not the league's current day. Returns the file's heading day after the call: it
// becomes today only once the file is open, so a heading that could not be written is written
// with the next line that can.
int32_t AppendDatedNews(const char* fileName, int32_t headingDay, const char* line);

// Appends the line (and a line end) without any heading.
bool AppendNewsLine(const char* fileName, const char* line);
