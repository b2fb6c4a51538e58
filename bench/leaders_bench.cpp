// Times the league leaders' writing pass on a full league and reports its speed.
//
//   bench_leaders [league folder]
//
// The league folder (default: car2000.lg of the built program folder) is copied to a scratch
// folder, so the original is never written. The copy is grown to 40 clubs in two sub-leagues of
// 20, each with a full organisation of 250 players (the league's own players, copied over and
// over, with season and split statistics drawn from a fixed seed so that the boards have
// something to sort), and dated in September, so that the monthly groups have eight sections.
// Then one pass is written for every kind, group and board in each qualification mode (fielding
// at the pitcher, as the screen starts it). It prints the slowest pass and, for every group, its
// passes and their mean and slowest times (wall clock and the thread's processor time), and a
// digest of the league folder with the last leaders file.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <string>
#include <vector>

#include "bench/BenchLeague.h"
#include "leaders/LeaderBoards.h"
#include "leaders/LeaderList.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kClubs = 40;
constexpr int kOrganisation = 250;

// A fixed sequence, so that every run sorts the same values.
unsigned g_seed = 20261213;
int Draw(int below) {
    g_seed = g_seed * 1103515245u + 12345u;
    return static_cast<int>((g_seed >> 8) % static_cast<unsigned>(below));
}

template <class Line>
void FillLine(Line& line) {
    line.m_atBats = static_cast<uint16_t>(Draw(600));
    line.m_hits = static_cast<uint16_t>(Draw(line.m_atBats + 1));
    line.m_strikeouts = static_cast<uint16_t>(Draw(150));
    line.m_doubles = static_cast<uint8_t>(Draw(40));
    line.m_homeRuns = static_cast<uint8_t>(Draw(40));
    line.m_walks = static_cast<uint8_t>(Draw(90));
    line.m_games = static_cast<uint8_t>(Draw(162));
}

void FillBatting(CBattingLine& line) {
    FillLine(line);
    line.m_plateAppearances = static_cast<uint16_t>(line.m_atBats + line.m_walks);
    line.m_rbi = static_cast<uint8_t>(Draw(120));
    line.m_runs = static_cast<uint8_t>(Draw(120));
    line.m_avg = line.m_atBats ? double(line.m_hits) / line.m_atBats : 0;
    line.m_obp = Draw(450) / 1000.0;
    line.m_slg = Draw(700) / 1000.0;
}

void FillPitching(CPitchingLine& line) {
    FillLine(line);
    line.m_inningsPitched = static_cast<uint16_t>(Draw(250));
    line.m_inningsThirds = static_cast<uint8_t>(Draw(3));
    line.m_earnedRuns = static_cast<uint8_t>(Draw(120));
    line.m_wins = static_cast<uint8_t>(Draw(22));
    line.m_era = Draw(900) / 100.0;
    line.m_oppAvg = Draw(350) / 1000.0;
}

// Season totals, every split line and the fielding lines of one copied player.
void FillStatistics(CPlayer& p) {
    CBattingTotals& b = p.m_batSeason;
    b.m_atBats = static_cast<uint16_t>(Draw(650));
    b.m_hits = static_cast<uint16_t>(Draw(b.m_atBats + 1));
    b.m_plateAppearances = static_cast<uint16_t>(b.m_atBats + Draw(90));
    b.m_homeRuns = static_cast<uint8_t>(Draw(50));
    b.m_stolenBases = static_cast<uint8_t>(Draw(60));
    b.m_avg = b.m_atBats ? double(b.m_hits) / b.m_atBats : 0;
    b.m_obp = Draw(450) / 1000.0;
    b.m_slg = Draw(700) / 1000.0;
    b.m_runsCreated = Draw(1300) / 10.0;
    b.m_stealPct = Draw(1000) / 10.0;
    for (CBattingLine* line : {&p.m_batVsLhp, &p.m_batVsRhp, &p.m_batThisWeek, &p.m_batLastWeek, &p.m_batHome,
                               &p.m_batAway, &p.m_batCloseLate, &p.m_batRisp, &p.m_batPinchHitting})
        FillBatting(*line);
    for (CBattingLine& line : p.m_batByMonth) FillBatting(line);
    CPitchingTotals& t = p.m_pitSeason;
    t.m_inningsPitched = static_cast<uint16_t>(Draw(250));
    t.m_starterInnings = static_cast<uint16_t>(Draw(t.m_inningsPitched + 1));
    t.m_strikeouts = static_cast<uint16_t>(Draw(250));
    t.m_wins = static_cast<uint8_t>(Draw(22));
    t.m_saves = static_cast<uint8_t>(Draw(45));
    t.m_era = Draw(900) / 100.0;
    t.m_componentEra = Draw(900) / 100.0 - 1;
    t.m_savePct = Draw(1000) / 1000.0;
    for (CPitchingLine* line : {&p.m_pitVsRhb, &p.m_pitVsLhb, &p.m_pitThisWeek, &p.m_pitLastWeek, &p.m_pitHome,
                                &p.m_pitAway})
        FillPitching(*line);
    for (CPitchingLine& line : p.m_pitByMonth) FillPitching(line);
    for (CFieldingLine& line : p.m_fielding) {
        line.m_games = static_cast<uint8_t>(Draw(162));
        line.m_putouts = static_cast<uint16_t>(Draw(1200));
        line.m_totalChances = static_cast<uint16_t>(line.m_putouts + Draw(400));
        line.m_fieldingPct = 0.9 + Draw(100) / 1000.0;
    }
    p.m_hitStreakBest = static_cast<uint8_t>(Draw(30));
    p.m_winStreakBest = static_cast<uint8_t>(Draw(12));
}

// 40 clubs of 250 players each: the league's players copied in turn, each copy a player of its own.
bool GrowLeague() {
    std::vector<const CPlayer*> models;
    for (int i = 0; i < g_players.GetSize(); ++i) models.push_back(g_players.GetItem<CPlayer>(i));
    const int clubs = g_league->ClubCount();
    if (models.empty() || clubs == 0) {
        std::fprintf(stderr, "The league has no players or no clubs\n");
        return false;
    }
    CPlayerArray players;
    for (int n = 0; n < kClubs * kOrganisation; ++n) {
        auto* player = new CPlayer();
        player->Record() = *models[static_cast<size_t>(n) % models.size()];
        player->m_playerId = static_cast<int16_t>(n + 1);
        FillStatistics(*player);
        players.Add(player);
    }
    g_players.DeleteAll();
    for (int i = 0; i < players.GetSize(); ++i) g_players.Add(players.GetAt(i));
    players.RemoveAll();
    for (int number = 1; number <= kClubs; ++number) {
        CTeam team;
        team.ReadRecord((number - 1) % clubs + 1);
        CTeamRecord& r = team.m_record;
        std::fill(std::begin(r.m_rosterSlots), std::end(r.m_rosterSlots), uint16_t{0});
        for (int slot = 0; slot < kOrganisation; ++slot)
            r.m_rosterSlots[slot] = static_cast<uint16_t>((number - 1) * kOrganisation + slot + 1);
        r.m_gamesPlayed = 140;
        r.m_homeWins = r.m_homeLosses = r.m_roadWins = r.m_roadLosses = 35;
        if (!team.WriteRecord(number)) {
            std::fprintf(stderr, "Could not write club %d\n", number);
            return false;
        }
    }
    g_league->m_teamCount = kClubs;
    g_league->m_subLeagueCount = 2;
    for (int s = 0; s < 2; ++s) {
        g_league->m_subLeagues[s].m_firstTeam = static_cast<uint8_t>(1 + s * kClubs / 2);
        g_league->m_subLeagues[s].m_lastTeam = static_cast<uint8_t>((s + 1) * kClubs / 2);
    }
    g_league->m_month = 9;
    g_league->m_dayOfMonth = 20;
    g_league->m_weekday = 4;
    return true;
}

// Processor time of this thread, in milliseconds: on a busy machine the wall clock also counts
// the time other programs had the core.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

struct CGroupFigures {
    int kind;
    int group;
    int passes = 0;
    double total = 0;
    double slowest = 0;
    double cpuTotal = 0;
    double cpuSlowest = 0;
};

constexpr const char* KIND_NAMES[] = {"batting", "pitching", "fielding"};

}  // namespace

int main(int argc, char** argv) {
    const std::string source = argc > 1 ? argv[1] : std::string(BENCH_PROGRAM_FOLDER) + "car2000.lg";
    std::string scratch;
    if (!bench::OpenLeagueCopy(source, scratch)) return 1;
    if (!GrowLeague()) return 1;

    std::vector<CGroupFigures> groups;
    double slowest = 0;
    double slowestCpu = 0;
    std::string slowestName;
    for (int kind = 0; kind <= 2; ++kind) {
        for (int group = 0; group <= (kind == 2 ? 0 : 7); ++group) {
            const CLeaderGroup* leaderGroup = FindLeaderGroup(kind, group);
            if (!leaderGroup) continue;
            CGroupFigures figures{kind, group};
            for (int mode = 0; mode <= (kind == 1 ? 2 : 1); ++mode) {
                for (const CLeaderBoard& board : leaderGroup->m_boards) {
                    CLeaderSettings settings;
                    settings.m_kind = kind;
                    settings.m_group = group;
                    settings.m_board = board.m_index;
                    settings.m_qualifyMode = mode;
                    settings.m_position = kind == 2 ? 1 : 0;
                    g_sortPosition = settings.m_position;
                    g_sortDescending = 1;
                    CLeaderList lists(settings);
                    const auto start = Clock::now();
                    const double cpuStart = ThreadMilliseconds();
                    const bool written = lists.WriteLeaderList();
                    const double cpu = ThreadMilliseconds() - cpuStart;
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    if (!written) {
                        std::fprintf(stderr, "Could not write the leaders file\n");
                        return 1;
                    }
                    ++figures.passes;
                    figures.total += ms;
                    figures.slowest = std::max(figures.slowest, ms);
                    figures.cpuTotal += cpu;
                    figures.cpuSlowest = std::max(figures.cpuSlowest, cpu);
                    slowestCpu = std::max(slowestCpu, cpu);
                    if (ms > slowest) {
                        slowest = ms;
                        slowestName = std::string(KIND_NAMES[kind]) + " group " + std::to_string(group) + " board " +
                                      std::to_string(board.m_index) + " mode " + std::to_string(mode);
                    }
                }
            }
            groups.push_back(figures);
        }
    }
    std::printf("leaders: %d clubs of %d players, month %d\n", kClubs, kOrganisation, int(g_league->m_month));
    std::printf("slowest pass: %.1f ms (%s); slowest in processor time %.1f ms\n", slowest, slowestName.c_str(),
                slowestCpu);
    std::printf("  (wall clock; processor time of the thread in brackets)\n");
    for (const CGroupFigures& g : groups)
        std::printf("  %-8s group %d: %3d passes, mean %6.1f ms (%6.1f), slowest %6.1f ms (%6.1f)\n",
                    KIND_NAMES[g.kind], g.group, g.passes, g.total / g.passes, g.cpuTotal / g.passes, g.slowest,
                    g.cpuSlowest);
    std::printf("digest of the league folder: %016llx\n",
                static_cast<unsigned long long>(bench::DigestFolder(fs::path(scratch) / g_leagueName.c_str())));
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return 0;
}
