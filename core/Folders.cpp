#include "core/Folders.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Paths.h"

CString g_programFolder;
CString g_leagueName;

namespace {

// The paths LeagueFilePath gave by the name asked for, while their resolutions are kept (a save
// holds their files): a season asks for the clubs' file alone some 50,000 times.
struct CNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
struct CLeaguePaths {
    uint64_t m_epoch = 0;
    CString m_programFolder;
    CString m_leagueName;
    std::unordered_map<std::string, CString, CNameHash, std::equal_to<>> m_paths;
};

// Past this many the paths are forgotten at once rather than grow without end (every game names
// a box score and a log of its own).
constexpr size_t kLeaguePathsKept = 1024;

}  // namespace

CString LeagueFilePath(const char* fileName) {
    thread_local CLeaguePaths kept;
    const uint64_t epoch = KeptResolutionsEpoch();
    if (kept.m_epoch != epoch || kept.m_paths.size() >= kLeaguePathsKept || kept.m_programFolder.str() != g_programFolder.str() ||
        kept.m_leagueName.str() != g_leagueName.str()) {
        kept.m_paths.clear();
        kept.m_epoch = epoch;
        kept.m_programFolder = g_programFolder;
        kept.m_leagueName = g_leagueName;
    }
    const std::string_view name = fileName ? fileName : "";
    const auto found = kept.m_paths.find(name);
    if (found != kept.m_paths.end()) return found->second;
    bool isKept = false;
    CString path(ResolvePathKept(g_programFolder + g_leagueName + "/" + fileName, isKept));
    if (isKept) kept.m_paths.emplace(name, path);
    return path;
}

void MakeMissingLeagueSubfolders() {
    for (const char* sub : kLeagueSubfolders) {
        const CString folder = LeagueFilePath(sub);
        if (!IsFolder(folder)) MakeFolder(folder);
    }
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
