#include "core/Folders.h"

CString g_programFolder;
CString g_leagueName;

CString LeagueFilePath(const char* fileName) { return g_programFolder + g_leagueName + "\\" + fileName; }
