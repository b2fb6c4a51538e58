#pragma once
// The scratch program folder every fuzz target reads its input from: made once under $TMPDIR
// (/tmp when unset; a memory file system makes the saves' flushes cheap) with an empty league
// folder "FUZZ.LG" (with NEWS, BOX and EXPIMP), removed when the process ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Folders.h"
#include "platform/Paths.h"

namespace fuzz {

inline const std::string& ProgramFolder() {
    static const std::string folder = [] {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/quavfuzzXXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        const std::string root = pattern + "/";
        static const std::string removed = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        g_programFolder = root.c_str();
        g_leagueName = "FUZZ.LG";
        MakeFolder(g_programFolder + g_leagueName);
        for (const char* sub : {"NEWS", "BOX", "EXPIMP", "Graphics"}) MakeFolder(LeagueFilePath(sub));
        MakeFolder(g_programFolder + "Graphics");
        return root;
    }();
    g_programFolder = folder.c_str();
    g_leagueName = "FUZZ.LG";
    return folder;
}

// Writes the input as a file of the league folder (or, with inLeague false, of the program folder).
inline void PutFile(const char* name, const uint8_t* data, size_t size, bool inLeague = true) {
    const std::string path = ProgramFolder() + (inLeague ? "FUZZ.LG/" : "") + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace fuzz
