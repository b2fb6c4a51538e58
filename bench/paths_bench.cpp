// Times the lookups of paths in a league's box folder, in a folder of 50 files and in one of
// 5,000 (a league's second season finds the first one's box scores there):
//
//   bench_paths
//
// A path is given as the game spells it ("LEAGUE.LG\box\box12.txt") while the folder on disk
// is "BOX", so every lookup goes through the search without regard to case. It prints the time
// of one lookup of a file that is there, of one that is not, and of making a new file and
// removing it again, for each folder (the best of five rounds), and the ratio of the large folder's to the small one's.
// Run from any folder; the folders are made under /tmp and removed again.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Paths.h"

namespace {

using Clock = std::chrono::steady_clock;

struct CLookupTimes {
    double m_found = 0, m_missing = 0, m_made = 0;  // microseconds each
};

template <class Step>
double MicrosecondsEach(int count, Step step) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) step(i);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

// A league folder whose box folder holds files box1.txt ... box<files>.txt; the path of its box
// scores as the game spells them.
std::string MakeBoxFolder(const std::string& root, int files) {
    const std::string league = root + "/L" + std::to_string(files) + ".LG";
    std::filesystem::create_directories(league + "/BOX");
    for (int n = 1; n <= files; ++n) std::fclose(std::fopen((league + "/BOX/box" + std::to_string(n) + ".txt").c_str(), "w"));
    return league + "\\box\\box";
}

CLookupTimes TimeLookups(const std::string& given, int files) {
    volatile size_t sink = 0;
    CLookupTimes times;
    constexpr int kLookups = 20000;
    constexpr int kMade = 500;
    times.m_found = MicrosecondsEach(kLookups, [&](int i) {
        sink = sink + ResolvePath((given + std::to_string(1 + i % files) + ".txt").c_str()).size();
    });
    times.m_missing = MicrosecondsEach(kLookups, [&](int i) {
        sink = sink + ResolvePath((given + std::to_string(files + 1 + i) + ".txt").c_str()).size();
    });
    times.m_made = MicrosecondsEach(kMade, [&](int i) {
        const std::string path = given + "new" + std::to_string(i) + ".txt";
        if (FILE* file = OpenTextFile(path.c_str(), "w")) std::fclose(file);
        DeleteFileAt(path.c_str());
    });
    return times;
}

// The best of several rounds, the two folders by turns (the machine may be shared).
void KeepBest(CLookupTimes& best, const CLookupTimes& round) {
    best.m_found = std::min(best.m_found, round.m_found);
    best.m_missing = std::min(best.m_missing, round.m_missing);
    best.m_made = std::min(best.m_made, round.m_made);
}

}  // namespace

int main() {
    char pattern[] = "/tmp/pathsbenchXXXXXX";
    if (!::mkdtemp(pattern)) {
        std::fprintf(stderr, "Could not make a scratch folder in /tmp\n");
        return 1;
    }
    const std::string smallFolder = MakeBoxFolder(pattern, 50), largeFolder = MakeBoxFolder(pattern, 5000);
    CLookupTimes small{1e9, 1e9, 1e9}, large{1e9, 1e9, 1e9};
    for (int round = 0; round < 5; ++round) {
        KeepBest(small, TimeLookups(smallFolder, 50));
        KeepBest(large, TimeLookups(largeFolder, 5000));
    }
    std::printf("Box folder of 50 files and of 5,000 (microseconds each, ratio):\n");
    std::printf("  a file there:            %8.2f us %8.2f us %6.2f\n", small.m_found, large.m_found,
                large.m_found / small.m_found);
    std::printf("  a file not there:        %8.2f us %8.2f us %6.2f\n", small.m_missing, large.m_missing,
                large.m_missing / small.m_missing);
    std::printf("  a new file made, removed:%8.2f us %8.2f us %6.2f\n", small.m_made, large.m_made,
                large.m_made / small.m_made);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return 0;
}
