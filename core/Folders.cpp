#include "core/Folders.h"

#include <cstring>
#include <string>

#include "platform/Paths.h"

CString g_programFolder;
CString g_leagueName;

CString LeagueFilePath(const char* fileName) {
    return CString(ResolvePath(g_programFolder + g_leagueName + "/" + fileName));
}

bool IsLeagueFolderName(const char* name) {
    return name && *name && std::strcmp(name, ".") != 0 && !std::strstr(name, "..") && !std::strchr(name, '/') &&
           !std::strchr(name, '\\');
}

CString ShownPath(const char* path) {
    const std::string resolved = ResolvePath(path);
    std::string program = ResolvePath(g_programFolder);
    if (!program.empty() && program.back() != '/') program += '/';
    if (resolved.size() > program.size() && resolved.compare(0, program.size(), program) == 0)
        return CString(resolved.substr(program.size()));
    return CString(resolved);
}

CString ShownLine(const char* line) {
    const int program = g_programFolder.GetLength();
    if (program == 0 || std::strncmp(line, g_programFolder, size_t(program)) != 0) return CString(line);
    return ShownPath(line);
}
