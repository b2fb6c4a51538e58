#pragma once
// The headless window of the benchmarks that run screens or show boxes, with the pictures and
// fonts of the program folder the league sits in.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchLeague.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

namespace bench {

// False, with the reason on stderr, when the window could not be opened.
inline bool OpenBenchWindow(const std::filesystem::path& league) {
    g_programFolder = (std::filesystem::absolute(league).parent_path().string() + "/").c_str();
    if (InitApp() != 0) {
        std::fprintf(stderr, "Could not open the headless window\n");
        return false;
    }
    AcquireBackDC();
    InitGraphicsObjects();
    LoadGraphics();
    return true;
}

// The league folder a benchmark was given (without a closing "/"), in the headless window, its
// copy in a scratch folder made the league in play (bench/BenchLeague.h). False, with the
// reason on stderr, when the folder, the window or the copy is not there.
inline bool OpenBenchLeague(std::string& source, std::string& scratch) {
    while (!source.empty() && source.back() == '/') source.pop_back();
    if (!std::filesystem::is_directory(source)) {
        std::fprintf(stderr, "No league folder at %s\n", source.c_str());
        return false;
    }
    return OpenBenchWindow(source) && OpenLeagueCopy(source, scratch);
}

}  // namespace bench
