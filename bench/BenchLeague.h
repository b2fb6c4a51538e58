#pragma once
// What the benchmarks share: a scratch copy of a league folder, and a digest of the files a run
// wrote, so that a speed-up is seen to change no result.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/InjuryType.h"
#include "model/League.h"
#include "model/Player.h"

namespace bench {

namespace fs = std::filesystem;

// FNV-1a over every file of the league folder, by name without regard to case: two runs that
// wrote the same bytes print the same digest.
inline uint64_t DigestFolder(const fs::path& root) {
    std::vector<std::pair<std::string, fs::path>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), root).generic_string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        files.emplace_back(name, entry.path());
    }
    std::sort(files.begin(), files.end());
    uint64_t hash = 1469598103934665603ull;
    auto add = [&hash](const char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) hash = (hash ^ uint8_t(bytes[i])) * 1099511628211ull;
    };
    std::vector<char> buffer(1 << 16);
    for (const auto& [name, path] : files) {
        add(name.c_str(), name.size() + 1);
        std::ifstream in(path, std::ios::binary);
        while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0) add(buffer.data(), size_t(in.gcount()));
    }
    return hash;
}

// Copies the league folder (and the injury list beside it) into a new scratch program folder;
// returns the league's folder name, empty on failure.
inline std::string CopyLeague(const std::string& source, std::string& scratchRoot) {
    char pattern[] = "/tmp/benchleagueXXXXXX";
    if (!::mkdtemp(pattern)) return std::string();
    scratchRoot = pattern;
    const fs::path from(source);
    const std::string name = from.filename().string();
    std::error_code error;
    fs::copy(from, fs::path(scratchRoot) / name, fs::copy_options::recursive, error);
    const fs::path programFolder = from.parent_path();
    fs::copy(programFolder / "injury.txt", fs::path(scratchRoot) / "injury.txt", error);
    return error ? std::string() : name;
}

// Copies the league folder into a scratch program folder and makes the copy the league in play:
// league.dat, the injury list and every player read. False (with a line on stderr) when the
// copy failed.
inline bool OpenLeagueCopy(const std::string& source, std::string& scratchRoot) {
    const std::string name = CopyLeague(source, scratchRoot);
    if (name.empty()) {
        std::fprintf(stderr, "Could not copy %s\n", source.c_str());
        return false;
    }
    g_programFolder = (scratchRoot + "/").c_str();
    g_leagueName = name.c_str();
    g_league = new CLeague;
    g_league->ReadFile();
    ReadInjuryTable();
    ReadAllPlayers();
    return true;
}

}  // namespace bench
