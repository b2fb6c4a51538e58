#include "leaguecreate/LeagueFolder.h"

#include <cstring>
#include <filesystem>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "platform/Paths.h"

bool IsValidLeagueName(const char* name) {
    if (!name || !*name) return false;
    // The folder's name must fit in setup.dat, or the league would not be the active one at
    // the next start.
    if (std::strlen(name) + std::strlen(".lg") > size_t(SETUP_FILE_SIZE)) return false;
    if (std::strstr(name, "..")) return false;
    for (const char* p = name; *p; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        if (ch < 0x20 || ch == 0x7F || std::strchr("\\/:*?\"<>|", ch)) return false;
    }
    // A name of blanks, or one ending in a blank or a point, is not kept as typed by every system.
    const char last = name[std::strlen(name) - 1];
    return last != ' ' && last != '.';
}

CString TemplateFolder(const char* yearText) { return g_programFolder + "create/" + yearText + "/"; }

CString MissingTemplateFile(const char* yearText) {
    for (const char* file : kLeagueFiles) {
        const CString path = TemplateFolder(yearText) + file;
        if (!FileExists(path)) return path;
    }
    return CString();
}

void MakeLeagueSubfolders(const CString& leagueFolder) {
    for (const char* sub : kLeagueSubfolders) {
        const CString folder = leagueFolder + sub;
        MakeFolder(folder);
        if (FILE* file = OpenTextFile(folder + "/info.txt", "wt")) {
            fputs("INFO\n", file);
            fclose(file);
        }
    }
}

void RemoveLeagueFolder(const CString& leagueFolder) {
    FinishLeagueSaves();
    std::error_code ignored;
    std::filesystem::remove_all(ResolvePath(leagueFolder), ignored);
}
