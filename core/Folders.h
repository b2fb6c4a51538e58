#pragma once
#include "platform/String.h"

// The program folder (ending in '\') and the active league's folder name (upper-cased).
// Every file of the game is addressed from these two.
extern CString g_programFolder;
extern CString g_leagueName;

// g_programFolder + g_leagueName + "\" + fileName.
CString LeagueFilePath(const char* fileName);
