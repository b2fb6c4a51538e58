// Simulates the regular season as the user does, through the schedule screen's "Sim Season" in
// the game's own window, and the same season with no window beside it:
//
//   bench_window_season [league folder]
//
// The league folder (default: car2000.lg of the built program folder) is copied to a scratch
// folder for each run, so the original is never written. The first run draws its progress in
// the real window (SDL; with no display it runs itself again under a virtual X display of its
// own, xvfb-run), the second after the window is closed, drawing the same progress into the
// back buffer alone, as bench_season does. It prints each run's games, days and seconds with the
// time spent drawing, the window's time over the windowless one, and a digest of the files
// each run wrote: equal digests, the same season. A run that stops before the season's end is
// said on stderr and the benchmark exits with 1.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchLeague.h"
#include "model/League.h"
#include "platform/Backend.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "season/screens/ScheduleScreen.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct CSeasonRun {
    CRunFigures m_figures;
    double m_seconds = 0;
    uint64_t m_digest = 0;
};

// The regular season of a fresh copy of the league, simulated by the schedule screen.
bool RunSeason(const std::string& source, CSeasonRun& run) {
    std::string scratch;
    if (!bench::OpenLeagueCopy(source, scratch)) return false;
    g_league->m_simOptions[SIMOPT_DELAY_BETWEEN_GAMES] = 0;
    Srand(12345);
    auto* screen = new CScheduleScreen();
    const auto start = Clock::now();
    screen->SimulateSeason(true);
    run.m_seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.m_figures = screen->m_run.m_figures;
    delete screen;
    const bool whole = g_league->m_inPostseason || g_league->m_postseasonState;
    if (!whole) bench::Shortfall("The regular season stopped on day %d before its end", int(g_league->m_currentDay));
    run.m_digest = bench::DigestFolder(ResolvePath(g_programFolder + g_leagueName));
    g_players.DeleteAll();
    delete g_league;
    g_league = nullptr;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return whole;
}

void PrintRun(const char* how, const CSeasonRun& run) {
    const CRunFigures& figures = run.m_figures;
    std::printf("%s: %d games, %d days, %.2f s, %.0f games/s, drawing %.2f s, digest %016llx\n", how, figures.games,
                figures.days, run.m_seconds, figures.games / std::max(run.m_seconds, 1e-9), figures.secondsDrawing,
                static_cast<unsigned long long>(run.m_digest));
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("BENCH_NO_XVFB")) {
        // A virtual display of its own; the variable keeps a failing xvfb-run from starting it again.
        setenv("BENCH_NO_XVFB", "1", 1);
        std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                const_cast<char*>("-s"), const_cast<char*>("-screen 0 1024x768x24")};
        for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::fprintf(stderr, "No display, and xvfb-run could not be started\n");
        return 1;
    }
    std::string source = argc > 1 ? argv[1] : "build/program/car2000.lg";
    while (!source.empty() && source.back() == '/') source.pop_back();
    if (!fs::is_directory(source)) {
        std::fprintf(stderr, "No league folder at %s\n", source.c_str());
        return 1;
    }
    g_programFolder = (fs::absolute(source).parent_path().string() + "/").c_str();
    if (InitApp() != 0) {
        std::fprintf(stderr, "Could not open the window\n");
        return 1;
    }
    AcquireBackDC();
    InitGraphicsObjects();
    LoadGraphics();

    CSeasonRun inWindow, withoutWindow;
    if (!RunSeason(source, inWindow)) return bench::ExitStatus();
    PlatformCloseWindow();
    if (!RunSeason(source, withoutWindow)) return bench::ExitStatus();
    std::printf("League %s, regular season by \"Sim Season\"\n", source.c_str());
    PrintRun("In the window", inWindow);
    PrintRun("Without a window", withoutWindow);
    std::printf("The window's time over the windowless: %.2f\n", inWindow.m_seconds / std::max(withoutWindow.m_seconds, 1e-9));
    if (inWindow.m_digest != withoutWindow.m_digest) bench::Shortfall("The two runs wrote different files");
    return bench::ExitStatus();
}
