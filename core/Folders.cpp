#include "core/Folders.h"

#include <cstring>

CString g_programFolder;
CString g_leagueName;

CString LeagueFilePath(const char* fileName) { return g_programFolder + g_leagueName + "\\" + fileName; }

bool IsLeagueFolderName(const char* name) {
    return name && *name && std::strcmp(name, ".") != 0 && !std::strstr(name, "..") && !std::strchr(name, '/') &&
           !std::strchr(name, '\\');
}
