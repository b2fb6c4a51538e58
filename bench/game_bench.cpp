// Plays quick games through the real CGame and reports their speed and outcome rates.
//
//   bench_game [league folder] [games] [season] [--logs on|off]
//
// "--logs on" or "--logs off" switches the league's game logs for the run; without it the
// league's own option holds (the default league keeps them).
// With "season" the games are played as in a multi-day simulation, which writes the players
// back once at its end instead of after every game, the whole run being one save; it prints
// the run's time with that save.
//
// The league folder (default: car2000.lg of the built program folder, else a small league of
// average players made on the spot) is copied to a scratch folder first, so the original is
// never written. Prints games per second for the engine alone (Play) and for whole games (set-up,
// play and the end with everything it writes), runs per game, and the rate per plate appearance
// of each outcome beside the rates implied by the league's totals, complete games, shutouts,
// saves, quality starts, no-hitters and perfect games per 1,000 games, the mean ratings of the
// active players (which the outcome model multiplies), and a digest of every file the games
// wrote: a speed-up that leaves the digest alone changed no result. A run that played fewer
// games than asked, or whose saves failed, says so on stderr and exits with 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchLeague.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/SimulationState.h"
#include "game/Game.h"
#include "gamestats/NoHitters.h"
#include "minors/MinorLeagueGame.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "tests/game/GameFixture.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct CTally {
    double m_pa = 0, m_singles = 0, m_doubles = 0, m_triples = 0, m_homeRuns = 0, m_walks = 0, m_hitByPitch = 0,
           m_strikeouts = 0, m_errors = 0, m_runs = 0;
};

const CTeam* SideTeam(const CGame& game, int side) { return game.Team(side); }
const CTeam* SideTeam(const CMinorLeagueGame& game, int side) { return game.Squad(side); }

// What a game added to a player's batting: his game line; a minor-league game keeps none, so
// there it is his line of the level less the line before the game (none for a filler).
struct CGameLines {
    int m_level = 0;   // 0: the game lines
    std::map<const CPlayer*, CBattingLine> m_before;

    CBattingLine Of(const CPlayer& player) const {
        if (m_level == 0) return player.m_batGame;
        CBattingLine line = player.m_batMinors[m_level - 1];
        const auto before = m_before.find(&player);
        if (before == m_before.end()) return line;
        const CBattingLine& b = before->second;
        line.m_plateAppearances -= b.m_plateAppearances;
        line.m_hits -= b.m_hits;
        line.m_doubles -= b.m_doubles;
        line.m_triples -= b.m_triples;
        line.m_homeRuns -= b.m_homeRuns;
        line.m_walks -= b.m_walks;
        line.m_hitByPitch -= b.m_hitByPitch;
        line.m_strikeouts -= b.m_strikeouts;
        return line;
    }
};

CGameLines MinorLinesBefore(const CMinorLeagueGame& game, int level) {
    CGameLines lines;
    lines.m_level = level;
    for (int side = 0; side < 2; ++side) {
        const CTeam* squad = game.Squad(side);
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            const CPlayer* player = squad->m_players.GetItem<CPlayer>(i);
            lines.m_before[player] = player->m_batMinors[level - 1];
        }
    }
    return lines;
}

template <class Game>
void AddGame(CTally& tally, CTally& pitchersAtBat, const Game& game, const CGameLines& lines = {}) {
    for (int side = 0; side < 2; ++side) {
        const CTeam* team = SideTeam(game, side);
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            const CPlayer* player = team->m_players.GetItem<CPlayer>(i);
            const CBattingLine b = lines.Of(*player);
            if (player->m_isPitcher) {
                pitchersAtBat.m_pa += b.m_plateAppearances;
                pitchersAtBat.m_walks += b.m_walks;
                pitchersAtBat.m_strikeouts += b.m_strikeouts;
            }
            tally.m_pa += b.m_plateAppearances;
            tally.m_singles += b.m_hits - b.m_doubles - b.m_triples - b.m_homeRuns;
            tally.m_doubles += b.m_doubles;
            tally.m_triples += b.m_triples;
            tally.m_homeRuns += b.m_homeRuns;
            tally.m_walks += b.m_walks;
            tally.m_hitByPitch += b.m_hitByPitch;
            tally.m_strikeouts += b.m_strikeouts;
        }
        tally.m_errors += game.m_teamTotals[side].m_errors;
        tally.m_runs += game.m_teamTotals[side].m_runs;
    }
}

// --- How the computer manages: its starters' innings, pitchers and pinch hitters a game ---
struct CManagerTally {
    double m_starts = 0, m_starterOuts = 0, m_pitchers = 0, m_pinchHitters = 0, m_sides = 0;
};

void AddManagerGame(CManagerTally& tally, const CGame& game) {
    for (int side = 0; side < 2; ++side) {
        const CObArray& pitchers = game.m_pitchersUsed[side];
        if (pitchers.GetSize() == 0) continue;
        const CPitchingLine& starter = static_cast<const CPlayer*>(pitchers.GetAt(0))->m_pitGame;
        tally.m_starts += 1;
        tally.m_starterOuts += 3 * starter.m_inningsPitched + starter.m_inningsThirds;
        tally.m_pitchers += pitchers.GetSize();
        tally.m_pinchHitters += game.m_pinchHitters[side];
        tally.m_sides += 1;
    }
}

void PrintManagerTally(const CManagerTally& tally) {
    const double sides = std::max(tally.m_sides, 1.0);
    std::printf("Starter's innings per start:  %10.2f\n", tally.m_starterOuts / 3 / std::max(tally.m_starts, 1.0));
    std::printf("Pitchers per team and game:   %10.2f\n", tally.m_pitchers / sides);
    std::printf("Pinch hitters per team-game:  %10.2f\n", tally.m_pinchHitters / sides);
}
// --- end of the manager's figures ---

// --- The pitchers' feats, per 1,000 games, as the end of each game credited them ---
struct CFeatTally {
    double m_games = 0, m_completeGames = 0, m_shutouts = 0, m_saves = 0, m_qualityStarts = 0, m_noHitters = 0,
           m_perfectGames = 0;
};

void AddFeats(CFeatTally& tally, const CGame& game) {
    tally.m_games += 1;
    if (game.m_savePitcher) tally.m_saves += 1;
    for (int side = 0; side < 2; ++side) {
        const CObArray& pitchers = game.m_pitchersUsed[side];
        if (pitchers.GetSize() == 0) continue;
        const CPlayer& starter = *static_cast<const CPlayer*>(pitchers.GetAt(0));
        const CPitchingLine& line = starter.m_pitGame;
        if (line.m_inningsPitched >= 6 && line.m_earnedRuns <= 3) tally.m_qualityStarts += 1;
        if (pitchers.GetSize() != 1) continue;
        const int errors = game.m_teamTotals[side].m_errors;
        tally.m_completeGames += 1;
        if (line.m_runs == 0) tally.m_shutouts += 1;
        if (IsNoHitter(starter, errors)) tally.m_noHitters += 1;
        if (IsPerfectGame(starter, errors)) tally.m_perfectGames += 1;
    }
}

void PrintFeats(const CFeatTally& tally) {
    const double per = 1000 / std::max(tally.m_games, 1.0);
    std::printf("Per 1,000 games: complete games %.1f, shutouts %.1f, saves %.1f, quality starts %.1f,\n",
                tally.m_completeGames * per, tally.m_shutouts * per, tally.m_saves * per, tally.m_qualityStarts * per);
    std::printf("                 no-hitters %.2f, perfect games %.2f\n", tally.m_noHitters * per,
                tally.m_perfectGames * per);
}
// --- end of the feats ---

// --- Why the rates differ from the league's: the ratings the outcome model multiplies ---
// Each event's chance is the batter's rate times the pitcher's over the league's, so average
// ratings below (above) the league's rates draw fewer (more) of that event.
struct CRatingMeans {
    double m_players = 0, m_walk = 0, m_hitByPitch = 0, m_strikeout = 0, m_average = 0, m_double = 0, m_triple = 0,
           m_homeRun = 0;
    void Add(double walks, double hbp, double strikeouts, double average, double doubles, double triples,
             double homeRuns) {
        const double pa = walks + 550 + hbp;
        const double hits = std::max(1.0, average * 550);
        m_players += 1;
        m_walk += walks / pa;
        m_hitByPitch += hbp / pa;
        m_strikeout += strikeouts / 550;
        m_average += average;
        m_double += doubles / hits;
        m_triple += triples / hits;
        m_homeRun += homeRuns / hits;
    }
    void Print(const char* name) const {
        const double n = std::max(m_players, 1.0);
        std::printf("  %-16s %6.4f %6.4f %6.4f %6.4f %6.4f %6.4f %6.4f\n", name, m_walk / n, m_hitByPitch / n,
                    m_strikeout / n, m_average / n, m_double / n, m_triple / n, m_homeRun / n);
    }
};

void PrintRatingMeans(const CLeague& league, int clubs) {
    CRatingMeans batters, pitchers, pitchersBatting;
    for (int number = 1; number <= clubs; ++number) {
        CTeam team;
        team.ReadRecord(number);
        team.BuildActiveList();
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            CPlayer* p = team.m_players.GetItem<CPlayer>(i);
            p->DeriveRatings(false, true, nullptr);
            const CBattingLine& b = p->m_batRating;
            const CPitchingLine& q = p->m_pitRating;
            (p->m_isPitcher ? pitchersBatting : batters)
                .Add(b.m_walks, b.m_hitByPitch, b.m_strikeouts, b.m_avg, b.m_doubles, b.m_triples, b.m_homeRuns);
            if (p->m_isPitcher)
                pitchers.Add(q.m_walks, q.m_hitBatsmen, q.m_strikeouts, q.m_oppAvg, q.m_doubles, q.m_triples,
                             q.m_homeRuns);
        }
    }
    const int32_t* t = league.m_leagueTotals;  // AB, PA, H, 2B, 3B, HR, BB, K, HBP
    const double hits = std::max(1, t[2]);
    std::printf("Active players' overall ratings before the games:\n");
    std::printf("                   BB/PA  HBP/PA K/AB   AVG    2B/H   3B/H   HR/H\n");
    batters.Print("batters");
    pitchers.Print("pitchers");
    pitchersBatting.Print("pitchers at bat");
    std::printf("  %-16s %6.4f %6.4f %6.4f %6.4f %6.4f %6.4f %6.4f\n", "league", t[6] / std::max(1.0, double(t[1])),
                t[8] / std::max(1.0, double(t[1])), t[7] / std::max(1.0, double(t[0])), league.m_leagueAvg,
                t[3] / hits, t[4] / hits, t[5] / hits);
}
// --- end of the ratings ---

void PrintRate(const char* name, double measured, double league) {
    std::printf("  %-14s %7.4f   %7.4f\n", name, measured, league);
}

// Each outcome per plate appearance of the games beside the rate of the league's totals.
void PrintRates(const CTally& tally, const CTally& pitchersAtBat, const CLeague& league) {
    const int32_t* t = league.m_leagueTotals;  // AB, PA, H, 2B, 3B, HR, BB, K, HBP
    const double pa = std::max(1.0, double(t[1]));
    const double singles = t[2] - t[3] - t[4] - t[5];
    const double pas = std::max(tally.m_pa, 1.0);
    const double outInPlay = tally.m_pa - tally.m_singles - tally.m_doubles - tally.m_triples - tally.m_homeRuns -
                             tally.m_walks - tally.m_hitByPitch - tally.m_strikeouts - tally.m_errors;
    const double leagueOutInPlay = t[1] - t[2] - t[6] - t[7] - t[8];
    std::printf("Per plate appearance (%0.f PA):  games    league\n", tally.m_pa);
    PrintRate("walk", tally.m_walks / pas, t[6] / pa);
    PrintRate("hit by pitch", tally.m_hitByPitch / pas, t[8] / pa);
    PrintRate("strikeout", tally.m_strikeouts / pas, t[7] / pa);
    PrintRate("single", tally.m_singles / pas, singles / pa);
    PrintRate("double", tally.m_doubles / pas, t[3] / pa);
    PrintRate("triple", tally.m_triples / pas, t[4] / pa);
    PrintRate("home run", tally.m_homeRuns / pas, t[5] / pa);
    PrintRate("out in play", outInPlay / pas, leagueOutInPlay / pa);
    PrintRate("error", tally.m_errors / pas, 0.0);
    std::printf("Pitchers at bat: %.1f%% of PA, walk %.4f, strikeout %.4f\n", 100 * pitchersAtBat.m_pa / pas,
                pitchersAtBat.m_walks / std::max(pitchersAtBat.m_pa, 1.0),
                pitchersAtBat.m_strikeouts / std::max(pitchersAtBat.m_pa, 1.0));

}

// The fixture league's AAA, AA and A squads: copies of its clubs' average players, so that the
// minor-league games it plays come out at the league's rates; park 31 is its neutral park.
void GiveLevelsAveragePlayers() {
    for (int club = 1; club <= 2; ++club) {
        CTeam team;
        team.ReadRecord(club);
        for (int level = 1; level <= 3; ++level) {
            const int firstSlot = level == 1 ? 400 : level == 2 ? 350 : 300;
            for (int k = 0; k < game_fixture::kPlayersPerTeam; ++k) {
                const int id = g_players.GetSize() + 1;
                g_players.Add(game_fixture::MakePlayer(id, club, k));
                team.m_record.m_rosterSlots[firstSlot + k] = uint16_t(id);
                team.m_record.m_rosterSlots[game_fixture::kPlayersPerTeam * level + k] = uint16_t(id);
            }
        }
        team.WriteRecord(club);
    }
    WriteAllPlayers();
    CParkRecord park{};
    park.Read(1);
    park.Write(31);
    g_league->m_simMinors = 1;
    g_league->WriteFile();
}

// Minor-league games on their own, the same pairings and each level, with their set-up and
// teardown: their speed and their outcome rates.
void BenchMinorGames(const CLeague& league, int games, int clubs) {
    CTally tally, pitchersAtBat;
    int played = 0;
    // The lines taken before each game, to count what it added, are no part of its time.
    Clock::duration counting{};
    const auto start = Clock::now();
    for (int n = 0; n < games; ++n) {
        const int home = 1 + n % clubs;
        const int away = 1 + (n + 1 + n / clubs % (clubs - 1)) % clubs;
        for (int level = 1; level <= 3; ++level) {
            CMinorLeagueGame minors(home, away == home ? 1 + home % clubs : away, level);
            const auto snapshot = Clock::now();
            const CGameLines lines = MinorLinesBefore(minors, level);
            counting += Clock::now() - snapshot;
            minors.Play();
            AddGame(tally, pitchersAtBat, minors, lines);
            ++played;
        }
        // As after a major-league game: the day's pitches into the clubs' five-day windows.
        for (int club : {home, away == home ? 1 + home % clubs : away}) {
            CTeam team;
            team.ReadRecord(club);
            team.BuildOrganisationList();
            team.DailyUpdate(true);
            team.ResetPlayersGameState();
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start - counting).count();
    std::printf("Minor-league games on their own: %d\n", played);
    std::printf("With set-up and teardown:     %10.0f games/s\n", played / std::max(seconds, 1e-9));
    std::printf("Runs per game (both sides):   %10.2f\n", tally.m_runs / std::max(played, 1));
    PrintRates(tally, pitchersAtBat, league);
}

}  // namespace

int main(int argc, char** argv) {
    // The switch comes after the positional arguments.
    int logs = -1;
    if (argc > 2 && std::string(argv[argc - 2]) == "--logs") {
        const std::string value = argv[argc - 1];
        if (value != "on" && value != "off") {
            std::fprintf(stderr, "--logs takes on or off\n");
            return 1;
        }
        logs = value == "on";
        argc -= 2;
    }
    std::string source = argc > 1 ? argv[1] : "build/program/car2000.lg";
    const int games = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    while (!source.empty() && source.back() == '/') source.pop_back();

    std::string scratch;
    const bool haveLeague = fs::is_directory(source);
    if (haveLeague) {
        if (!bench::OpenLeagueCopy(source, scratch)) return 1;
        std::printf("League %s, %d clubs, %d players\n", source.c_str(), int(g_league->m_teamCount),
                    g_players.GetSize());
    } else {
        scratch = game_fixture::CreateLeague(true);
        GiveLevelsAveragePlayers();
        std::printf("No league at %s: two clubs of average players in a neutral park, at every level\n",
                    source.c_str());
    }
    CLeague& league = *g_league;
    if (logs >= 0) league.m_simOptions[SIMOPT_GAME_LOGS] = uint8_t(logs);
    std::printf("Game logs %s\n", league.m_simOptions[SIMOPT_GAME_LOGS] ? "on" : "off");
    g_simulating = argc > 3 && std::string(argv[3]) == "season";
    const int clubs = std::max<int>(2, league.m_teamCount);
    Srand(12345);

    PrintRatingMeans(league, clubs);
    CTally tally, pitchersAtBat;
    CManagerTally managerTally;
    CFeatTally featTally;
    double engineSeconds = 0, engineCpuSeconds = 0, saveSeconds = 0, setUpSeconds = 0, endSeconds = 0;
    int played = 0;
    const auto start = Clock::now();
    // A season's run is one save, ended with the players written back; single games are a save each.
    std::optional<CLeagueSave> run;
    if (g_simulating) run.emplace();
    // As in the game: each save's files are flushed beside the next game.
    FinishSavesInBackground(true);
    for (int n = 0; n < games; ++n) {
        const int home = 1 + n % clubs;
        const int away = 1 + (n + 1 + n / clubs % (clubs - 1)) % clubs;
        // A single game's own save, held here so that its commit is timed apart from the rest of
        // the game's end.
        std::optional<CLeagueSave> gameSave;
        if (!g_simulating) gameSave.emplace();
        const auto setUpStart = Clock::now();
        CGame* game = new CGame(home, away == home ? 1 + home % clubs : away, 1, 0, 1 + n % 2000);
        setUpSeconds += std::chrono::duration<double>(Clock::now() - setUpStart).count();
        if (game->m_setupComplete) {
            // The engine's own CPU time too: on a shared machine it leaves out the time the
            // benchmark waited for a core. Its clock is a system call here, so it is read outside
            // the wall clock's window, which times Play alone.
            timespec cpuStart{}, cpuEnd{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
            const auto playStart = Clock::now();
            game->Play();
            engineSeconds += std::chrono::duration<double>(Clock::now() - playStart).count();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
            engineCpuSeconds += (cpuEnd.tv_sec - cpuStart.tv_sec) + 1e-9 * (cpuEnd.tv_nsec - cpuStart.tv_nsec);
            AddGame(tally, pitchersAtBat, *game);
            AddManagerGame(managerTally, *game);
            AddFeats(featTally, *game);
            ++played;
        }
        const auto endStart = Clock::now();
        delete game;
        endSeconds += std::chrono::duration<double>(Clock::now() - endStart).count();
        if (gameSave) {
            const auto saveStart = Clock::now();
            if (!gameSave->Commit()) bench::CheckSaves("a single game");
            gameSave.reset();
            saveSeconds += std::chrono::duration<double>(Clock::now() - saveStart).count();
        }
    }
    {
        // The last game's save finished on disk.
        const auto saveStart = Clock::now();
        FinishLeagueSaves();
        saveSeconds += std::chrono::duration<double>(Clock::now() - saveStart).count();
    }
    const double totalSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (g_simulating) {
        if (!WriteAllPlayers()) bench::Shortfall("The players could not be written back at the run's end");
        if (!run->Commit()) bench::CheckSaves("the run");
        run.reset();
        FinishLeagueSaves();  // the run's save whole on disk before its files are read back
        std::printf("Whole run with its save:      %10.3f s\n",
                    std::chrono::duration<double>(Clock::now() - start).count());
    }

    std::printf("%d games played of %d\n", played, games);
    if (played < games)
        bench::Shortfall("%d games played of the %d asked: the set-up of the others did not complete (a club's "
                         "roster or lineup did not fit the league's rules)",
                         played, games);
    // Every counted regular-season game is followed by its three minor-league games.
    const int minorGames = league.m_simMinors && !league.m_inPostseason ? 3 * played : 0;
    std::printf("Minor-league games played:    %10d\n", minorGames);
    std::printf("Games without the save:       %10.2f s\n", totalSeconds);
    std::printf("Engine alone (Play):          %10.0f games/s\n", played / std::max(engineSeconds, 1e-9));
    std::printf("Engine alone, its CPU time:   %10.0f games/s\n", played / std::max(engineCpuSeconds, 1e-9));
    std::printf("With set-up and the end:      %10.0f games/s\n", played / std::max(totalSeconds, 1e-9));
    if (!g_simulating)
        std::printf("  of which each game's save:  %10.2f ms a game (the rest %.2f ms)\n",
                    1000 * saveSeconds / std::max(played, 1), 1000 * (totalSeconds - saveSeconds) / std::max(played, 1));
    std::printf("  a game's set-up, its end:    %10.2f ms, %.2f ms a game\n", 1000 * setUpSeconds / std::max(played, 1),
                1000 * endSeconds / std::max(played, 1));
    std::printf("Runs per game (both sides):   %10.2f\n", tally.m_runs / std::max(played, 1));
    PrintManagerTally(managerTally);
    PrintFeats(featTally);

    PrintRates(tally, pitchersAtBat, league);

    std::printf("Files written (digest):       %016llx\n",
                static_cast<unsigned long long>(bench::DigestFolder(ResolvePath(g_programFolder + g_leagueName))));

    if (league.m_simMinors) BenchMinorGames(league, std::min(games, 1000), clubs);

    g_players.DeleteAll();
    delete g_league;
    g_league = nullptr;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    bench::CheckSaves("the run");
    return bench::ExitStatus();
}
