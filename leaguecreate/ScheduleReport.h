#pragma once
#include "platform/String.h"

// news\schedule.txt of the league folder.
CString ScheduleReportPath();

// Counts the games of schedule.dat (every slot of days 1..365, played or not) by team, home and
// away and by opponent, and writes the report; false when the file could not be written whole.
bool WriteScheduleReportFile();
