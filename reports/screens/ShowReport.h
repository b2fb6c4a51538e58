#pragma once

// What the caller of a report writer does with its result: the report file in the text viewer
// under the title when the writer wrote the whole report, otherwise the information box
// "Could not write the report :" with the file's path, so that an old report is never shown
// under a new title. True when the report was shown.
bool ShowReport(bool written, const char* title);
