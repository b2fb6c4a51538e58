#pragma once
// What the benchmarks share: a scratch copy of a league folder, and a digest of the files a run
// wrote, so that a speed-up is seen to change no result.
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Journal.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/Player.h"

namespace bench {

namespace fs = std::filesystem;

// What a run did not do of all it was asked. Each shortfall is told on stderr as it is found,
// and the run then exits with ExitStatus() (1), so that no script takes a run that fell short
// (fewer games than asked, a season stopped before its end, a failed save) for a result.
inline int g_shortfalls = 0;

[[gnu::format(printf, 1, 2)]] inline void Shortfall(const char* format, ...) {
    ++g_shortfalls;
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}

// A save of the step named that could not be made durable is a shortfall.
inline void CheckSaves(const char* step) {
    const CSaveFailure failure = TakeSaveFailure();
    if (failure.m_error != 0) Shortfall("A save of %s failed: %s", step, SaveFailureReason(failure.m_error));
}

inline int ExitStatus() { return g_shortfalls == 0 ? 0 : 1; }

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

// The program folder whose files a league needs besides its own (injury.txt): the one holding
// the league folder when it has them (a league of a program folder), else the build's.
inline fs::path ProgramFilesFor(const fs::path& league) {
    if (fs::exists(league.parent_path() / "injury.txt")) return league.parent_path();
#ifdef BENCH_PROGRAM_FOLDER
    return fs::path(BENCH_PROGRAM_FOLDER);
#else
    return league.parent_path();
#endif
}

// Copies the league folder and the program's injury list into a new scratch program folder;
// returns the league's folder name, or empty with the path and the system's reason on stderr.
inline std::string CopyLeague(const std::string& source, std::string& scratchRoot) {
    char pattern[] = "/tmp/benchleagueXXXXXX";
    if (!::mkdtemp(pattern)) {
        std::fprintf(stderr, "Could not make a scratch folder in /tmp\n");
        return std::string();
    }
    scratchRoot = pattern;
    const fs::path from(source);
    const std::string name = from.filename().string();
    std::error_code error;
    fs::copy(from, fs::path(scratchRoot) / name, fs::copy_options::recursive, error);
    if (error) {
        std::fprintf(stderr, "Could not copy %s: %s\n", source.c_str(), error.message().c_str());
        return std::string();
    }
    const fs::path injuries = ProgramFilesFor(from) / "injury.txt";
    fs::copy(injuries, fs::path(scratchRoot) / "injury.txt", error);
    if (error) {
        std::fprintf(stderr, "Could not copy %s: %s\n", injuries.c_str(), error.message().c_str());
        return std::string();
    }
    // The copy reaches the disk before anything is timed, as a league a player opens lies there:
    // otherwise the first flush of a run's saves writes the whole copy (tens of megabytes).
    if (!MakeFolderDurable(scratchRoot.c_str())) {
        std::fprintf(stderr, "Could not flush the copy of %s to the disk\n", source.c_str());
        return std::string();
    }
    return name;
}

// Copies the league folder into a scratch program folder and makes the copy the league in play:
// league.dat, the injury list and every player read. False (with the reason on stderr, and no
// scratch folder left behind) when the copy or the league could not be read.
inline bool OpenLeagueCopy(const std::string& source, std::string& scratchRoot) {
    const std::string name = CopyLeague(source, scratchRoot);
    std::error_code ignored;
    if (name.empty()) {
        if (!scratchRoot.empty()) fs::remove_all(scratchRoot, ignored);
        scratchRoot.clear();
        return false;
    }
    g_programFolder = (scratchRoot + "/").c_str();
    g_leagueName = name.c_str();
    g_league = new CLeague;
    const bool present = fs::exists(fs::path(scratchRoot) / name / "league.dat") ||
                         fs::exists(fs::path(scratchRoot) / name / "LEAGUE.DAT");
    if (present) g_league->ReadFile();
    if (!present || !g_league->IsLoaded()) {
        std::fprintf(stderr, "Could not read %s of %s: %s\n",
                     present ? static_cast<const char*>(g_league->m_damagedFile) : "league.dat", source.c_str(),
                     present ? "the file is damaged" : "no such file");
        delete g_league;
        g_league = nullptr;
        fs::remove_all(scratchRoot, ignored);
        scratchRoot.clear();
        return false;
    }
    ReadInjuryTable();
    ReadAllPlayers();
    return true;
}

// The league folder a benchmark was given (without a closing "/"), its copy in a scratch folder
// made the league in play (OpenLeagueCopy). False, with the reason on stderr, when the folder or
// the copy is not there.
inline bool OpenBenchLeague(std::string& source, std::string& scratch) {
    while (!source.empty() && source.back() == '/') source.pop_back();
    if (!fs::is_directory(source)) {
        std::fprintf(stderr, "No league folder at %s\n", source.c_str());
        return false;
    }
    return OpenLeagueCopy(source, scratch);
}

}  // namespace bench
