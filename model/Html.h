#pragma once

#include <functional>

// Converts a styled text file into an HTML page in the league's colours (report writers and
// the league's site). Nothing is written when the destination is "" or the source does not
// exist; a source that cannot be read gives the header and footer only. Text of the league
// (names, news) is escaped, so that a name cannot bring markup into the published pages.
// False when the destination could not be written completely.
bool ExportReportHtml(const char* sourcePath, const char* destinationPath);
// The same for a news or history file of the league, which exists only once something was
// written to it: while it does not, the page is written with an empty body.
bool ExportNewsHtml(const char* sourcePath, const char* destinationPath);

// Writes every line of a text page, first to last, as the page export's HTML file. An
// existing file is written over only when it is an HTML page. False when the file could not
// be created or written completely, or names another kind of file (which is left as it was).
bool WritePageHtml(int lineCount, const std::function<const char*(int)>& lineText, const char* path);
