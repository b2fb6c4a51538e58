#pragma once
// The headless window of the benchmarks that run screens or show boxes, with the pictures and
// fonts of the program folder the league sits in.
#include <cstdio>
#include <filesystem>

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

}  // namespace bench
