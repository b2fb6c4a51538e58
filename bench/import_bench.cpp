// Builds a historic league (1998 unless --year says otherwise) from the historical database,
// without prompts, and reports how long the import takes.
//
//   bench_import [program folder] [--year YEAR] [--keep DIR]
//
// The program folder (default: the built one) gives the 2000 template and the STATS database.
// The league is built in a scratch program folder, which is removed afterwards. Prints the
// seconds for loading the database, listing the season's players, building them, and the whole
// import (with the totals, markets and the computer managers' rosters), and a digest of every
// file written: a faster import that prints the same digests built the same league.
// --keep DIR gives the league the schedule League Setup's generator makes (of the year's length:
// 154 games before 1961, 162 after) and leaves it in DIR, ready for bench_season.
#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/HistoricLeague.h"
#include "leaguecreate/LeagueFolder.h"
#include "leaguecreate/NewLeague.h"
#include "leaguecreate/ScheduleGenerator.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// FNV-1a of a file's bytes.
uint64_t FileDigest(const fs::path& path) {
    uint64_t hash = 1469598103934665603ull;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0)
        for (std::streamsize i = 0; i < in.gcount(); ++i) hash = (hash ^ uint8_t(buffer[size_t(i)])) * 1099511628211ull;
    return hash;
}

// Each file with bytes by name; the files the import only empties (news files, trade offers)
// are counted.
void PrintDigests(const fs::path& league) {
    std::vector<fs::path> files;
    int empty = 0;
    for (const auto& entry : fs::recursive_directory_iterator(league)) {
        if (!entry.is_regular_file()) continue;
        if (entry.file_size() == 0)
            ++empty;
        else
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        std::printf("  %-24s %016llx\n", fs::relative(file, league).generic_string().c_str(),
                    static_cast<unsigned long long>(FileDigest(file)));
    std::printf("  and %d empty files\n", empty);
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = BENCH_PROGRAM_FOLDER;
    std::string keep;
    int year = 1998;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--year" && i + 1 < argc)
            year = std::atoi(argv[++i]);
        else if (arg == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else
            program = arg + "/";
    }
    if (year < 1900 || year > 2000) {
        std::fprintf(stderr, "bench_import: a historic league is of a year from 1900 to 2000, not %d\n", year);
        return 1;
    }
    char pattern[] = "/tmp/importbenchXXXXXX";
    if (!::mkdtemp(pattern)) {
        std::fprintf(stderr, "bench_import: could not make a scratch folder in /tmp\n");
        return 1;
    }
    const std::string scratch = pattern;
    std::error_code error;
    fs::create_directories(scratch + "/create", error);
    fs::copy(program + "create/2000", scratch + "/create/2000", error);
    if (error) {
        std::fprintf(stderr, "bench_import: no 2000 template in %s\n", program.c_str());
        return 1;
    }

    g_programFolder = CString(scratch.c_str()) + "/";
    g_leagueName = "BENCH.LG";
    fs::create_directories(scratch + "/BENCH.LG", error);
    for (const char* file : NewLeagueFiles(false, false))
        fs::copy_file(scratch + "/create/2000/" + file, scratch + "/BENCH.LG/" + file, error);
    MakeLeagueSubfolders(g_programFolder + "BENCH.LG/");
    CLeague league;
    g_league = &league;
    league.ReadFile();
    SetUpNewLeague("Bench", year, HistoricStructure(year), HistoricNames(year));
    Srand(year);

    std::vector<Clock::time_point> marks;
    const Clock::time_point start = Clock::now();
    const bool imported = ImportHistoricLeagueFrom(CString((program + "STATS/").c_str()), year,
                                                   [&marks](const CString&) { marks.push_back(Clock::now()); });
    const Clock::time_point end = Clock::now();
    const bool written = league.WriteFile() && WriteAllPlayers();
    if (!imported || marks.size() < 3) {
        std::fprintf(stderr, "bench_import: the database in %sSTATS could not be read\n", program.c_str());
        return 1;
    }
    if (!written) {
        std::fprintf(stderr, "bench_import: the imported league could not be written\n");
        return 1;
    }

    std::printf("%d historic league: %d players, %d clubs\n", year, g_players.GetSize(), league.m_teamCount);
    std::printf("Loading the database:   %7.3f s\n", Seconds(marks[0], marks[1]));
    std::printf("Listing the players:    %7.3f s\n", Seconds(marks[1], marks[2]));
    std::printf("Building the players:   %7.3f s\n", Seconds(marks[2], marks.back()));
    std::printf("Whole import:           %7.3f s\n", Seconds(start, end));
    std::printf("Files written (digest):\n");
    PrintDigests(scratch + "/BENCH.LG");

    if (!keep.empty()) {
        CScheduleGeneration schedule;
        schedule.m_gameCount = year < 1961 ? 154 : 162;
        if (schedule.GenerateSeason() != ScheduleRefusal::None) {
            std::fprintf(stderr, "bench_import: no schedule could be generated for %d\n", year);
            return 1;
        }
        league.WriteFile();
        fs::remove_all(keep, error);
        fs::copy(scratch + "/BENCH.LG", keep, fs::copy_options::recursive, error);
        // bench_season finds the injury list beside the league.
        const fs::path injuries = fs::absolute(keep).parent_path() / "injury.txt";
        if (!error && !fs::exists(injuries)) fs::copy_file(program + "injury.txt", injuries, error);
        if (error) std::fprintf(stderr, "bench_import: the league could not be kept in %s\n", keep.c_str());
    }

    g_players.DeleteAll();
    g_league = nullptr;
    fs::remove_all(scratch, error);
    return 0;
}
