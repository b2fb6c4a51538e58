// Times the player transactions on a copy of a league and reports what they produced.
//
//   bench_transactions [league folder] [seed]
//
// The league folder (default: car2000.lg of the built program folder) is copied to a scratch
// folder, so the original is never written. Club 1 is made user-managed (so that proposals are
// filed for it), the computer-trades switch is turned on and the trade-offer notice off. Then,
// each timed: "Release All" and the whole 40-round computer draft; the five free-agent rounds,
// each with the computer offers and the round's end (the fifth without its offseason trades);
// the 300 offseason calls of the trade round; one late-July day of the trade jobs (expiry and the
// 50-pass trade round). It prints the seconds and what each produced, and a digest of the league
// folder after each: two runs with the same seed print the same digests.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchLeague.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "transactions/ComputerTrades.h"
#include "transactions/DraftState.h"
#include "transactions/FreeAgentPool.h"
#include "transactions/FreeAgentRounds.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The processor time of the whole program so far: on a busy machine the wall clock also counts the
// time spent waiting for a core.
double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

int Unsigned() {
    int count = 0;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        count += player.m_unsigned && !player.m_slotFree;
    }
    return count;
}

void PrintDigest(const char* phase) {
    const fs::path folder = ResolvePath(g_programFolder + g_leagueName);
    std::printf("  %s digest %016llx\n", phase, static_cast<unsigned long long>(bench::DigestFolder(folder)));
}

// The trade round's figures since the last call, printed.
void PrintTrades(const char* phase, double seconds, double cpu) {
    std::printf("%s: %.2f s (processor %.2f s), %d calls, %d proposals filed, %d trades carried out\n", phase, seconds,
                cpu, g_computerTradeFigures.calls, g_computerTradeFigures.proposalsFiled, g_computerTradeFigures.tradesMade);
    g_computerTradeFigures = CComputerTradeFigures{};
}

}  // namespace

int main(int argc, char** argv) {
#ifdef BENCH_PROGRAM_FOLDER
    std::string source = BENCH_PROGRAM_FOLDER "car2000.lg";
#else
    std::string source = "build/program/car2000.lg";
#endif
    unsigned seed = 12345;
    if (argc > 1) source = argv[1];
    if (argc > 2) seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    while (!source.empty() && source.back() == '/') source.pop_back();
    if (!fs::is_directory(source)) {
        std::fprintf(stderr, "No league folder at %s\n", source.c_str());
        return 1;
    }
    std::string scratch;
    if (!bench::OpenLeagueCopy(source, scratch)) return 1;
    CLeague& league = *g_league;
    std::printf("League %s, %d clubs, %d players, seed %u\n", source.c_str(), league.ClubCount(), g_players.GetSize(),
                seed);
    {
        CTeam club;
        club.ReadRecord(1);
        club.m_record.m_humanControlled = 1;
        club.WriteRecord(1);
    }
    league.m_subLeagues[1].m_option = 1;
    league.m_simOptions[SIMOPT_NOTICE_TRADE_OFFERS] = 0;
    Srand(seed);

    // "Release All" and the whole draft.
    auto clock = Clock::now();
    {
        CLeagueSave save;
        league.ReleaseAllAndStartDraft();
    }
    bench::CheckSaves("Release All");
    const double releaseSeconds = SecondsSince(clock);
    clock = Clock::now();
    double cpu = CpuSeconds();
    CDraftState draft;
    draft.Load();
    BuildDraftPool();
    const int picks = draft.ComputerFinishDraft();
    draft.Save();
    const double draftSeconds = SecondsSince(clock);
    std::printf("Release All: %.2f s; draft: %.2f s (processor %.2f s), %d picks over %d rounds, %d players left unsigned\n",
                releaseSeconds, draftSeconds, CpuSeconds() - cpu, picks, draft.m_round - 1, Unsigned());
    PrintDigest("after the draft");

    // The five free-agent rounds, the offseason trades apart.
    league.m_freeAgentPeriod = 1;
    league.m_offseasonPhase = 1;
    BuildFreeAgentPool();
    CTeam screenTeam;
    for (int round = 1; round <= 5; ++round) {
        const int before = Unsigned();
        const int pool = g_freeAgentPool.GetSize();
        if (round == 5) league.m_subLeagues[1].m_option = 0;
        clock = Clock::now();
        cpu = CpuSeconds();
        MakeComputerOffers(screenTeam, 1);
        const double offerSeconds = SecondsSince(clock);
        int offers = 0;
        for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) offers += g_freeAgentPool.GetItem<CPlayer>(i)->m_offerTeam != 0;
        clock = Clock::now();
        FinishRound(screenTeam, 1, true);
        const double finishSeconds = SecondsSince(clock);
        std::printf("Free-agent round %d: %.2f s (offers %.2f s, round end %.2f s; processor %.2f s), pool %d, %d holding offers, %d signings\n",
                    round, offerSeconds + finishSeconds, offerSeconds, finishSeconds, CpuSeconds() - cpu, pool, offers,
                    before - Unsigned());
    }
    g_freeAgentPool.RemoveAll();
    PrintDigest("after free agency");

    league.m_subLeagues[1].m_option = 1;
    g_computerTradeFigures = CComputerTradeFigures{};
    clock = Clock::now();
    cpu = CpuSeconds();
    {
        CLeagueSave save;
        for (int call = 0; call < 300; ++call) GenerateComputerTrades();
    }
    bench::CheckSaves("the offseason trades");
    PrintTrades("300 offseason trade rounds", SecondsSince(clock), CpuSeconds() - cpu);
    PrintDigest("after the offseason trades");

    league.m_month = 7;
    league.m_dayOfMonth = 28;
    league.m_currentDay = static_cast<int16_t>(league.m_currentDay + 120);
    clock = Clock::now();
    cpu = CpuSeconds();
    {
        CLeagueSave save;
        ExpireTradeProposals();
        GenerateComputerTrades();
    }
    bench::CheckSaves("the late-July day");
    PrintTrades("Late-July day (50 passes)", SecondsSince(clock), CpuSeconds() - cpu);
    PrintDigest("after the late-July day");

    std::error_code ignored;
    g_players.DeleteAll();
    delete g_league;
    g_league = nullptr;
    fs::remove_all(scratch, ignored);
    return bench::ExitStatus();
}
