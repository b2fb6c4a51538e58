// Times reading every player of a 10,000-player league at start-up and writing them all back
// at shut-down, beside a plain copy of the same players.dat and the one-opening-per-record
// way of reading it, and the shut-down write as a save through the journal. Run from any folder; the league is built under /tmp and removed again.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "bench/BenchLeague.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"

namespace {

constexpr int kPlayers = 10000;
constexpr int kRuns = 3;

// The first run (memory and caches as the program finds them) and the best of all runs.
struct CTiming {
    double m_first;
    double m_best;
};

CTiming Time(const std::function<void()>& run) {
    CTiming timing{0, 1e9};
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (i == 0) timing.m_first = took.count();
        timing.m_best = std::min(timing.m_best, took.count());
    }
    return timing;
}

void Print(const char* what, const CTiming& timing, const CTiming& copy) {
    std::printf("  %-28s %8.1f ms %8.1f ms  (%.2f x copy)\n", what, timing.m_first * 1000, timing.m_best * 1000,
                timing.m_best / copy.m_best);
}

// Written one record at a time through a single player, so that the first start-up read
// finds the program's memory as a fresh start would.
void BuildLeague() {
    CPlayer player;
    for (int id = 1; id <= kPlayers; ++id) {
        player.m_playerId = static_cast<int16_t>(id);
        std::snprintf(player.m_lastName, sizeof player.m_lastName, "Player%05d", id);
        player.m_position = static_cast<int16_t>(id % 10 + 1);
        player.m_batSeason.m_atBats = static_cast<uint16_t>(id % 600);
        player.m_salary = 300000 + id;
        player.WriteRecord(id);
    }
    WritePlayerCount(kPlayers);
}

}  // namespace

int main() {
    char pattern[] = "/tmp/playeriobenchXXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "Could not make a scratch folder in /tmp\n");
        return 1;
    }
    g_programFolder = CString(pattern) + "/";
    g_leagueName = "BENCH.LG";
    MakeFolder(g_programFolder + g_leagueName);
    BuildLeague();
    const CString players = LeagueFilePath("players.dat");
    const CString copy = LeagueFilePath("copy.dat");

    const CTiming copyTime = Time([&] { CopyFileTo(players, copy); });
    const CTiming readTime = Time([] {
        g_players.DeleteAll();
        ReadAllPlayers();
    });
    const CTiming writeTime = Time([] { WriteAllPlayers(); });
    // Through a save: the journal keeps only records that differ from the disk, so a shut-down
    // after a saved day writes little; the second figure has every player changed.
    const CTiming savedWriteTime = Time([] {
        CLeagueSave save;
        WriteAllPlayers();
    });
    int round = 0;
    const CTiming changedWriteTime = Time([&round] {
        ++round;
        for (int j = 0; j < g_players.GetSize(); ++j) g_players.GetItem<CPlayer>(j)->m_salary += round;
        CLeagueSave save;
        WriteAllPlayers();
    });
    const CTiming perRecordTime = Time([] {
        g_players.DeleteAll();
        for (int id = 1; id <= ReadPlayerCount(); ++id) {
            auto* player = new CPlayer;
            player->ReadRecord(id);
            g_players.Add(player);
        }
    });
    if (g_players.GetSize() != kPlayers)
        bench::Shortfall("%d players read back of the %d written", g_players.GetSize(), kPlayers);
    bench::CheckSaves("the players");
    g_players.DeleteAll();

    const double megabytes = (kPlayers + 1.0) * kPlayerRecordSize / 1e6;
    std::printf("players.dat: %d players, %.1f MB; first run and best of %d\n", kPlayers, megabytes, kRuns);
    Print("copy of the file", copyTime, copyTime);
    Print("start-up read of all", readTime, copyTime);
    Print("shut-down write of all", writeTime, copyTime);
    Print("  as a save, none changed", savedWriteTime, copyTime);
    Print("  as a save, all changed", changedWriteTime, copyTime);
    Print("read opening each record", perRecordTime, copyTime);

    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return bench::ExitStatus();
}
