#pragma once
#include <cstdint>

#include "platform/String.h"

// News files are styled text files of the league's news folder that only ever grow, a line at a
// time: each call opens the file, appends and closes it again, so the file on disk is always
// complete. A dated news file starts every league day on which something is written to it with
// a heading of three lines: "~", an empty line, and the date line below.

// The league's current date as a news heading shows it; day is the league's running day number.
struct CNewsDate {
    int32_t day = 0;
    int weekday = 0;
    int month = 0;
    int dayOfMonth = 0;
    int year = 0;
};

// "6 " + weekday + " " + month/day/year + " :".
CString NewsHeadingLine(const CNewsDate& date);

// Appends the line (and a line end) to the league-folder file fileName (for example
// "news\\lnews.txt"), preceded by the dated heading when headingDay, the day of the file's last
// heading, is not date's day. Returns the file's heading day after the call: it becomes date's
// day only once the file is open, so a heading that could not be written is written with the
// next line that can. Without a date (no league in play) no heading is written.
int32_t AppendDatedNews(const char* fileName, int32_t headingDay, const CNewsDate* date, const char* line);

// Appends the line (and a line end) without any heading.
bool AppendNewsLine(const char* fileName, const char* line);

// News held back by whoever makes it, to be written later at once by the function given: it is
// written before the next line reaches any news file, when a batch ends, and at WriteHeldNews,
// which whoever else writes where that news goes (the game notes) calls first. So every file gets
// the lines it would have got had each been written in its turn, in the same order.
void HoldNews(void (*write)());
void WriteHeldNews();

// While one is held, each news file written is opened once and kept open until the outermost
// batch ends, its lines gathered in the stream's buffer: a quick game's news costs one opening
// of each file it writes instead of one for every line. Inside a league save the files stay open
// for the next batch of the same save, their lines handed to the save at each batch's end, so
// that a run of games opens each news file once, and closed as the save ends. The files end with
// the same bytes; only a reader during the batch would miss its lines.
class CNewsBatch {
public:
    CNewsBatch();
    ~CNewsBatch();
    CNewsBatch(const CNewsBatch&) = delete;
    CNewsBatch& operator=(const CNewsBatch&) = delete;
};
