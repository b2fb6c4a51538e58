// Writes the league's whole HTML site and reports its speed.
//
//   bench_site [league folder] [--games N] [--keep DIR]
//
// The league folder (default: car2000.lg of the built program folder) is copied to a scratch
// folder, so the original is never written. With --games N the run of days first
// quick-simulates whole days of the copy until N games have been played, so that box scores
// and game logs exist. Then, in the headless window, the site is written with every page
// switch on, the team history on and seven days of box scores, into "site" of the league
// folder. It prints the pages written and their bytes, the seconds in total and for each
// family of pages (player pages, club pages, league pages, box score pages), and a digest of
// every file of the site: a faster generator that leaves the digest alone wrote the same site.
// The times are wall clock and the process's processor time. --keep DIR leaves the site in DIR.
// Fewer games than asked, or a site not written whole, is said on stderr and the run exits with 1.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "bench/BenchLeague.h"
#include "core/Journal.h"
#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "reports/HtmlSite.h"
#include "season/RunOfDays.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The bytes this process has had written to the disk so far (each page it dirtied once).
long long BytesWrittenToDisk() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "write_bytes:") return value;
    return 0;
}

// Every file of the league folder by its path, and what the folder changed since: the bytes that
// differ (a file's new length past its old one counts whole), and the same counted by the
// file system's 4,096-byte blocks that hold a changed byte.
struct CFolderBytes {
    std::map<std::string, std::string> m_files;

    void Take(const fs::path& folder, long long& changedBytes, long long& changedBlocks) {
        constexpr size_t kBlock = 4096;
        std::map<std::string, std::string> now;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string& old = m_files[entry.path().string()];
            const size_t common = std::min(old.size(), bytes.size());
            for (size_t block = 0; block * kBlock < bytes.size(); ++block) {
                const size_t start = block * kBlock, end = std::min(bytes.size(), start + kBlock);
                size_t differing = end > common ? end - std::max(start, common) : 0;
                for (size_t i = start; i < std::min(end, common); ++i) differing += old[i] != bytes[i];
                changedBytes += static_cast<long long>(differing);
                if (differing) changedBlocks += static_cast<long long>(end - start);
            }
            now.emplace(entry.path().string(), std::move(bytes));
        }
        m_files = std::move(now);
    }
};

// Whole days until the games are played (or the schedule has none left to play), each day its own
// save; false when the days stopped before (a game that could not be set up, a failed save). It
// prints the bytes the saves had written to the disk beside the bytes the days changed.
bool PlayGames(int games, int& played) {
    CRunOfDays run;
    const fs::path folder = ResolvePath(g_programFolder + g_leagueName);
    CFolderBytes files;
    long long written = 0, changedBytes = 0, changedBlocks = 0;
    files.Take(folder, changedBytes, changedBlocks);
    changedBytes = changedBlocks = 0;
    int lastDay = -1, days = 0;
    bool stopped = false;
    while (!stopped && run.m_figures.games < games && g_league->m_currentDay != lastDay) {
        lastDay = g_league->m_currentDay;
        const long long before = BytesWrittenToDisk();
        run.SimulateDay();
        FinishLeagueSaves();
        written += BytesWrittenToDisk() - before;
        files.Take(folder, changedBytes, changedBlocks);
        ++days;
        stopped = run.m_stopRequested;
    }
    played = run.m_figures.games;
    std::printf("One-day saves: %d days, %.1f MB written to the disk, %.2f MB a day; the days changed %.1f MB of "
                "the league's files (%.1f MB of their 4 KB blocks): %.1f times the bytes changed, %.1f times the "
                "blocks\n",
                days, written / 1e6, written / 1e6 / std::max(days, 1), changedBytes / 1e6, changedBlocks / 1e6,
                double(written) / std::max(changedBytes, 1LL), double(written) / std::max(changedBlocks, 1LL));
    return !stopped && played >= games;
}

}  // namespace

int main(int argc, char** argv) {
    std::string source = "build/program/car2000.lg";
    int games = 0;
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--games" && i + 1 < argc)
            games = std::atoi(argv[++i]);
        else if (arg == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else
            source = arg;
    }
    std::string scratch;
    if (!bench::OpenBenchLeague(source, scratch)) return 1;
    g_league->m_simOptions[SIMOPT_DELAY_BETWEEN_GAMES] = 0;
    Srand(12345);
    if (games > 0) {
        auto clock = Clock::now();
        int played = 0;
        const bool whole = PlayGames(games, played);
        std::printf("Played %d games in %.2f s, now day %d\n", played,
                    std::chrono::duration<double>(Clock::now() - clock).count(), int(g_league->m_currentDay));
        if (!whole) bench::Shortfall("The days stopped after %d of the %d games asked", played, games);
    }
    std::printf("League %s, %d clubs, %d players, day %d\n", source.c_str(), int(g_league->m_teamCount),
                g_players.GetSize(), int(g_league->m_currentDay));

    std::memset(g_league->m_htmlPageSwitches, 1, sizeof g_league->m_htmlPageSwitches);
    g_league->m_htmlTeamHistory = 1;
    g_league->m_htmlBoxScoreDays = 7;
    const std::clock_t processor = std::clock();
    const auto clock = Clock::now();
    const bool written = GenerateHtmlSite();
    const double seconds = std::chrono::duration<double>(Clock::now() - clock).count();
    const double processorSeconds = double(std::clock() - processor) / CLOCKS_PER_SEC;

    const fs::path site = ResolvePath(g_programFolder + g_leagueName + "\\site");
    int pages = 0;
    uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(site, error)) {
        if (!entry.is_regular_file()) continue;
        ++pages;
        bytes += entry.file_size();
    }
    std::printf("Site %s: %d pages, %ju bytes\n", written ? "written" : "NOT written", pages, bytes);
    if (!written) bench::Shortfall("The site was not written whole");
    std::printf("Seconds: %.3f in total (processor %.3f)\n", seconds, processorSeconds);
    std::printf("  player pages    %.3f\n", g_siteTimes.m_playerPages);
    std::printf("  club pages      %.3f\n", g_siteTimes.m_clubPages);
    std::printf("  league pages    %.3f\n", g_siteTimes.m_leaguePages);
    std::printf("  box score pages %.3f\n", g_siteTimes.m_boxScorePages);
    std::printf("Files written (digest): %016llx\n", static_cast<unsigned long long>(bench::DigestFolder(site)));

    if (!keep.empty()) {
        fs::remove_all(keep, error);
        fs::copy(site, keep, fs::copy_options::recursive, error);
    }
    fs::remove_all(scratch, error);
    return bench::ExitStatus();
}
