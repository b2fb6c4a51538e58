// Simulates a whole season through the league's run of days and reports its speed.
//
//   bench_season [league folder] [--keep DIR] [--players FILE] [--seed N]
//
// The league folder (default: car2000.lg of the built program folder) is copied to a scratch
// folder, so the original is never written. In the headless window, from the league's current
// day, it runs "Sim Season" stopping before the playoffs and then through the postseason, with
// the delay between games off. It prints, for the regular season and the postseason, the games,
// days, seconds and games per second, with the time spent in games, in the daily advance (and
// in its main parts, with the time spent writing saves out) and in drawing; whether minor-league games and box scores were written; a digest of every file
// written (a speed-up that leaves it alone changed no result); and, last, the regular season's
// league batting totals in one machine-readable line, followed by the mean ratings those plate
// appearances met (batters', pitchers' and the league's average, walk rate and home runs a hit), and the same
// ratings weighted as the real-life season used the players. Then it carries the league into the next
// season and prints how long that took, with a digest of the files afterwards. --keep DIR leaves
// the league folder in DIR. A season that stopped before its end, or a rollover that did not
// happen, is said on stderr and the run exits with 1. --players FILE writes every player who played in the majors or has a
// real-life season as one CSV row: his regular season beside his real-life season, batting and
// pitching; and the line before the league line gives the share of the major-league plate
// appearances that players without a real-life season (made-up players) took, and how they hit;
// the rows give each player's rating lines beside his games, starts, steals and the rest, and the
// club whose organisation holds him.
// Beside the league line, its rates against the real season's, and the players' real rates at
// the plate appearances the season gave them, which part the use of the players from the part
// the ratings and the games moved; two lines tell how the season used the players against their
// real-life season: the regulars' shares of their real playing time and the part-timers who
// played much, and the pitchers' games, complete games and relief appearances. --seed N seeds the random
// numbers (12345 by default).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/BenchLeague.h"
#include "core/Journal.h"
#include "leaguecreate/LeagueTemplate.h"
#include "leaguecreate/RookieImport.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "season/AdvanceTimes.h"
#include "season/RunOfDays.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void PrintPhase(const char* phase, const CRunFigures& figures, double seconds) {
    std::printf("%s: %d games, %d days, %.2f s, %.0f games/s\n", phase, figures.games, figures.days, seconds,
                figures.games / std::max(seconds, 1e-9));
    std::printf("  in games %.2f s, in the daily advance %.2f s, drawing %.2f s\n", figures.secondsInGames,
                figures.secondsAdvancing, figures.secondsDrawing);
}

// The daily advance's main parts over a phase, and the time spent writing saves out.
struct CAdvanceParts {
    CAdvanceTimes m_times = g_advanceTimes;
    double m_saves = SecondsInSaves();
};

void PrintAdvanceParts(const CAdvanceParts& then) {
    const CAdvanceTimes& now = g_advanceTimes;
    const CAdvanceTimes& was = then.m_times;
    std::printf("  daily advance: clubs through the day %.2f s, all-star day %.2f s, development %.2f s,\n"
                "    computer managers and free agents %.2f s, standings %.2f s, trades %.2f s,\n"
                "    free agents and birthdays %.2f s, league file %.2f s; saves written out %.2f s\n",
                now.m_clubsThroughDay - was.m_clubsThroughDay, now.m_allStar - was.m_allStar,
                now.m_development - was.m_development, now.m_computerManagers - was.m_computerManagers,
                now.m_standings - was.m_standings, now.m_trades - was.m_trades,
                now.m_playersThroughDay - was.m_playersThroughDay, now.m_leagueFile - was.m_leagueFile,
                SecondsInSaves() - then.m_saves);
}

CRunFigures Since(const CRunFigures& now, const CRunFigures& then) {
    CRunFigures d;
    d.games = now.games - then.games;
    d.days = now.days - then.days;
    d.secondsInGames = now.secondsInGames - then.secondsInGames;
    d.secondsAdvancing = now.secondsAdvancing - then.secondsAdvancing;
    d.secondsDrawing = now.secondsDrawing - then.secondsDrawing;
    return d;
}

bool AnyFileLike(const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

bool AnyMinorLeagueGames() {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        for (const auto& row : player.m_batMinors)
            if (row.m_plateAppearances > 0) return true;
    }
    return false;
}

// Batting counts summed over players, each line counted `weight` times.
template <class Count>
struct CBattingSumsOf {
    Count pa = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, so = 0, hbp = 0, sf = 0, r = 0, sb = 0, cs = 0;
    void Add(const CBattingTotals& b, Count weight = 1) {
        pa += weight * b.m_plateAppearances;
        ab += weight * b.m_atBats;
        h += weight * b.m_hits;
        d += weight * b.m_doubles;
        t += weight * b.m_triples;
        hr += weight * b.m_homeRuns;
        bb += weight * b.m_walks;
        so += weight * b.m_strikeouts;
        hbp += weight * b.m_hitByPitch;
        sf += weight * b.m_sacrificeFlies;
        r += weight * b.m_runs;
        sb += weight * b.m_stolenBases;
        cs += weight * b.m_caughtStealing;
    }
};
using CBattingSums = CBattingSumsOf<long long>;

// The season batting lines of every player summed, and the clubs' games.
std::string LeagueLine() {
    CBattingSums sums;
    for (int i = 0; i < g_players.GetSize(); ++i) sums.Add(g_players.GetItem<CPlayer>(i)->m_batSeason);
    const auto [pa, ab, h, d, t, hr, bb, so, hbp, sf, r, sb, cs] = sums;
    long long g = 0;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.ReadRecord(number);
        g += team.m_record.m_gamesPlayed;
    }
    char line[512];
    std::snprintf(line, sizeof line,
                  "league line: PA %lld AB %lld H %lld 2B %lld 3B %lld HR %lld BB %lld SO %lld HBP %lld SF %lld R %lld SB %lld "
                  "CS %lld G %lld",
                  pa, ab, h, d, t, hr, bb, so, hbp, sf, r, sb, cs, g);
    return line;
}

// The ratings the season's plate appearances met: each player's overall batting rating weighted
// by his plate appearances, his pitching rating by the batters he faced, beside the league's
// base rates. A game's hit chance is the batter's average times the pitcher's over the league's
// (walks likewise, per plate appearance), so means below the league's draw fewer of that event.
// Weighted by the real-life season instead, the same ratings show how far the season's use of
// the players, rather than the ratings themselves, moves the rates.
struct CRatingsMet {
    double m_pa = 0, m_batAvg = 0, m_batWalks = 0, m_bf = 0, m_pitAvg = 0, m_pitWalks = 0;
    double m_batHomeRuns = 0, m_pitHomeRuns = 0;

    void Add(const CPlayer& player, double plate, double faced) {
        constexpr double kRatingAtBats = 550;
        const CBattingLine& b = player.m_batRating;
        m_pa += plate;
        m_batAvg += plate * b.m_avg;
        m_batWalks += plate * b.m_walks / (b.m_walks + kRatingAtBats + b.m_hitByPitch);
        const CPitchingLine& p = player.m_pitRating;
        m_bf += faced;
        m_pitAvg += faced * p.m_oppAvg;
        m_pitWalks += faced * p.m_walks / (p.m_walks + kRatingAtBats + p.m_hitBatsmen);
        m_batHomeRuns += plate * b.m_homeRuns / std::max(b.m_avg * kRatingAtBats, 1.0);
        m_pitHomeRuns += faced * p.m_homeRuns / std::max(p.m_oppAvg * kRatingAtBats, 1.0);
    }

    std::string Line(const char* weighting) const {
        const double pa = std::max(m_pa, 1.0), bf = std::max(m_bf, 1.0);
        const int32_t* t = g_league->m_leagueTotals;  // AB, PA, H, 2B, 3B, HR, BB, K, HBP
        const double leagueAvg = std::max(g_league->m_leagueAvg, 1e-9);
        const double leagueWalks = std::max(t[6] / std::max(1.0, double(t[1])), 1e-9);
        const double leagueHomeRuns = std::max(t[5] / std::max(1.0, double(t[2])), 1e-9);
        char line[640];
        std::snprintf(line, sizeof line,
                      "ratings met %s: batters AVG %.4f BB/PA %.4f HR/H %.4f, pitchers AVG %.4f BB/BF %.4f HR/H %.4f, "
                      "league AVG %.4f BB/PA %.4f HR/H %.4f, hit chance %.4f, walk chance %.4f, home run share %.4f",
                      weighting, m_batAvg / pa, m_batWalks / pa, m_batHomeRuns / pa, m_pitAvg / bf, m_pitWalks / bf,
                      m_pitHomeRuns / bf, leagueAvg, leagueWalks, leagueHomeRuns, m_batAvg / pa * m_pitAvg / bf / leagueAvg,
                      m_batWalks / pa * m_pitWalks / bf / leagueWalks, m_batHomeRuns / pa * m_pitHomeRuns / bf / leagueHomeRuns);
        return line;
    }
};

// A player of the real season has a real-life line; made-up players (the generated minor
// leaguers and rookies) have none.
bool IsMadeUp(const CPlayer& player) { return !player.HasRealSeason(); }

std::string MadeUpShareLine() {
    long long pa = 0, madeUpPa = 0, madeUpAb = 0, madeUpHits = 0, madeUpBf = 0, bf = 0;
    int madeUpBatters = 0;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        const CBattingTotals& b = player.m_batSeason;
        pa += b.m_plateAppearances;
        bf += player.m_pitSeason.m_battersFaced;
        if (!IsMadeUp(player)) continue;
        madeUpPa += b.m_plateAppearances;
        madeUpAb += b.m_atBats;
        madeUpHits += b.m_hits;
        madeUpBf += player.m_pitSeason.m_battersFaced;
        if (b.m_plateAppearances > 0 && !player.m_isPitcher) ++madeUpBatters;
    }
    char line[256];
    std::snprintf(line, sizeof line,
                  "made-up players: %d position players with %.1f %% of the plate appearances (AVG %.3f), "
                  "%.1f %% of the batters faced",
                  madeUpBatters, 100.0 * madeUpPa / std::max(pa, 1LL), double(madeUpHits) / std::max(madeUpAb, 1LL),
                  100.0 * madeUpBf / std::max(bf, 1LL));
    return line;
}

void WriteBattingColumns(FILE* file, const CBattingTotals& b) {
    std::fprintf(file, ",%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.3f,%.3f,%.3f", b.m_games, b.m_gamesStarted,
                 b.m_plateAppearances, b.m_atBats, b.m_hits, b.m_doubles, b.m_triples, b.m_homeRuns, b.m_walks, b.m_intentionalWalks, b.m_hitByPitch,
                 b.m_strikeouts, b.m_stolenBases, b.m_caughtStealing, b.m_avg, b.m_obp, b.m_slg);
}

void WritePitchingColumns(FILE* file, const CPitchingTotals& p) {
    std::fprintf(file, ",%d,%d,%d,%d.%d,%d,%d,%d,%d,%d,%.2f", p.m_games, p.m_gamesStarted, p.m_completeGames,
                 p.m_inningsPitched, p.m_inningsThirds, p.m_battersFaced, p.m_hits, p.m_homeRuns, p.m_walks,
                 p.m_strikeouts, p.m_era);
}

// The comma-separated columns, each with the prefix.
void WriteHeadings(FILE* file, const char* prefix, const std::string& columns) {
    for (size_t start = 0; start <= columns.size();) {
        const size_t end = std::min(columns.find(',', start), columns.size());
        std::fprintf(file, ",%s%s", prefix, columns.substr(start, end - start).c_str());
        start = end + 1;
    }
}

// One row a player who batted or pitched in the majors this season or has a real-life season, with
// the club whose organisation holds him at the end (0 for none).
bool WritePlayersFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::map<int, int> clubs;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.ReadRecord(number);
        for (int slot = 0; slot < ORGANISATION_SLOTS.m_count; ++slot)
            if (const int id = team.m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + slot]) clubs[id] = number;
    }
    constexpr const char* kBatting = "G,GS,PA,AB,H,2B,3B,HR,BB,IBB,HBP,SO,SB,CS,AVG,OBP,SLG";
    constexpr const char* kPitching = "G,GS,CG,IP,BF,H,HR,BB,SO,ERA";
    std::fprintf(file, "id,last,first,age,made_up,pitcher,position,range,speed,stealing,value,bat_rating_AVG,"
                       "bat_rating_2B,bat_rating_3B,bat_rating_HR,bat_rating_BB,bat_rating_SO,pit_rating_AVG,"
                       "pit_rating_2B,pit_rating_3B,pit_rating_HR,pit_rating_BB,pit_rating_SO");
    WriteHeadings(file, "bat_", kBatting);
    WriteHeadings(file, "bat_real_", kBatting);
    WriteHeadings(file, "pit_", kPitching);
    WriteHeadings(file, "pit_real_", kPitching);
    std::fprintf(file, ",club\n");
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        const bool played = player.m_batSeason.m_plateAppearances > 0 || player.m_pitSeason.m_battersFaced > 0;
        if (player.m_slotFree || (!played && IsMadeUp(player))) continue;
        const int position = std::clamp<int>(player.m_position, 0, 9);
        const CBattingLine& bat = player.m_batRating;
        const CPitchingLine& pit = player.m_pitRating;
        std::fprintf(file, "%d,%s,%s,%d,%d,%d,%d,%d,%d,%d,%d,%.3f,%d,%d,%d,%d,%d,%.3f,%d,%d,%d,%d,%d",
                     int(player.m_playerId), player.LastName().c_str(), player.FirstName().c_str(), int(player.m_age),
                     IsMadeUp(player) ? 1 : 0, int(player.m_isPitcher), int(player.m_position),
                     int(player.m_range[position]), int(player.m_speed), int(player.m_stealing), int(player.m_value),
                     bat.m_avg, bat.m_doubles, bat.m_triples, bat.m_homeRuns, bat.m_walks, bat.m_strikeouts, pit.m_oppAvg,
                     pit.m_doubles, pit.m_triples, pit.m_homeRuns, pit.m_walks, pit.m_strikeouts);
        WriteBattingColumns(file, player.m_batSeason);
        WriteBattingColumns(file, player.m_batReal);
        WritePitchingColumns(file, player.m_pitSeason);
        WritePitchingColumns(file, player.m_pitReal);
        const auto club = clubs.find(player.m_playerId);
        std::fprintf(file, ",%d\n", club == clubs.end() ? 0 : club->second);
    }
    return std::fclose(file) == 0;
}

// Rates of summed batting lines, with the runs per club game over `games`.
template <class Count>
struct CRates : CBattingSumsOf<Count> {
    double games = 0;
    double Of(Count count, Count whole) const { return double(count) / std::max<double>(double(whole), 1); }
    double Avg() const { return Of(this->h, this->ab); }
    double Obp() const { return Of(this->h + this->bb + this->hbp, this->ab + this->bb + this->hbp + this->sf); }
    double Slg() const { return Of(this->h + this->d + 2 * this->t + 3 * this->hr, this->ab); }
    double PerPa(Count count) const { return Of(count, this->pa); }
    double PerGame(Count count) const { return double(count) / std::max(games, 1.0); }
};

// One rates line: each rate with its ratio to the same rate of `base`.
template <class Count, class Base>
std::string RatesAgainst(const CRates<Count>& rates, const CRates<Base>& base, bool running) {
    // A rate the real season does not hold (caught stealing in years without it) has no ratio.
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : std::nan(""); };
    char line[512];
    int length = std::snprintf(
        line, sizeof line,
        "AVG %.3f (%.3f), OBP %.3f (%.3f), SLG %.3f (%.3f), HR/PA %.4f (%.3f), SO/PA %.4f (%.3f), BB/PA %.4f (%.3f), "
        "R/G %.2f (%.3f)",
        rates.Avg(), ratio(rates.Avg(), base.Avg()), rates.Obp(), ratio(rates.Obp(), base.Obp()), rates.Slg(),
        ratio(rates.Slg(), base.Slg()), rates.PerPa(rates.hr), ratio(rates.PerPa(rates.hr), base.PerPa(base.hr)),
        rates.PerPa(rates.so), ratio(rates.PerPa(rates.so), base.PerPa(base.so)), rates.PerPa(rates.bb),
        ratio(rates.PerPa(rates.bb), base.PerPa(base.bb)), rates.PerGame(rates.r),
        ratio(rates.PerGame(rates.r), base.PerGame(base.r)));
    if (running)
        std::snprintf(line + length, sizeof line - size_t(length), ", SB/G %.3f (%.3f), CS/G %.3f (%.3f)",
                      rates.PerGame(rates.sb), ratio(rates.PerGame(rates.sb), base.PerGame(base.sb)),
                      rates.PerGame(rates.cs), ratio(rates.PerGame(rates.cs), base.PerGame(base.cs)));
    return line;
}

// The season's rates beside the real-life season's of the same players (runs per club game over
// the starts of each): the figures a change that moves the use of the players is held to. Then
// the real-life rates of the players at the plate appearances this season gave them: their
// ratio to the real season's is what the season's use of the players alone moved (more plate
// appearances for the hitters of more home runs raise the home runs), and the season's own rates
// against them what the ratings and the games moved.
std::string RealLeagueLine() {
    CRates<long long> season, real;
    CRates<double> used;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        season.Add(player.m_batSeason);
        season.games += player.m_pitSeason.m_gamesStarted;
        real.Add(player.m_batReal);
        real.games += player.m_pitReal.m_gamesStarted;
        if (player.m_batReal.m_plateAppearances > 0)
            used.Add(player.m_batReal, double(player.m_batSeason.m_plateAppearances) / player.m_batReal.m_plateAppearances);
    }
    used.games = season.games;
    return "against the real season (ratio of real): " + RatesAgainst(season, real, true) +
           "\nthe players' real rates at the season's plate appearances (ratio of real): " +
           RatesAgainst(used, real, false) + "\nthe season against its players' real rates at its plate appearances: " +
           RatesAgainst(season, used, false);
}

// A pitcher's innings with their thirds.
double Innings(const CPitchingTotals& p) { return p.m_inningsPitched + p.m_inningsThirds / 3.0; }

// How the season used the players beside how their real-life season did, its counts scaled by
// the clubs' games over the real season's (the starts of each): the regulars (450 or more real
// plate appearances, 150 or more real innings) with their mean share of their real playing time
// and how many got under half of it, and the part-timers (under 200 real plate appearances) who
// got 400 or more with their share of all plate appearances; then the pitchers: the most games
// of one who started under half of his, how many passed 1.25 times their real games and five
// (and, apart, how many made-up pitchers passed five games), and the complete games and relief appearances per club game beside the real ones.
std::string UsageLines() {
    double clubGames = 0, realClubGames = 0;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        clubGames += player.m_pitSeason.m_gamesStarted;
        realClubGames += player.m_pitReal.m_gamesStarted;
    }
    const double scale = clubGames / std::max(realClubGames, 1.0);
    int hitters = 0, hittersUnder = 0, pitchers = 0, pitchersUnder = 0, partTimers = 0, mostRelief = 0, pastReal = 0;
    int madeUpPast = 0;
    double hitterShares = 0, pitcherShares = 0, partTimerPa = 0, pa = 0;
    double completeGames = 0, realCompleteGames = 0, relief = 0, realRelief = 0;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        const CBattingTotals& bat = player.m_batSeason;
        const CPitchingTotals& pit = player.m_pitSeason;
        const CPitchingTotals& real = player.m_pitReal;
        pa += bat.m_plateAppearances;
        if (!player.m_isPitcher && player.m_batReal.m_plateAppearances >= 450) {
            const double share = bat.m_plateAppearances / (player.m_batReal.m_plateAppearances * scale);
            ++hitters;
            hitterShares += share;
            hittersUnder += share < 0.5;
        }
        if (player.m_batReal.m_plateAppearances < 200 && bat.m_plateAppearances >= 400) {
            ++partTimers;
            partTimerPa += bat.m_plateAppearances;
        }
        if (Innings(real) >= 150) {
            const double share = Innings(pit) / (Innings(real) * scale);
            ++pitchers;
            pitcherShares += share;
            pitchersUnder += share < 0.5;
        }
        if (pit.m_gamesStarted * 2 < pit.m_games) mostRelief = std::max<int>(mostRelief, pit.m_games);
        // A made-up pitcher has no real season to bound: he is counted apart.
        const bool past = pit.m_games > 1.25 * real.m_games * scale + 5;
        (IsMadeUp(player) ? madeUpPast : pastReal) += past;
        completeGames += pit.m_completeGames;
        realCompleteGames += real.m_completeGames;
        relief += pit.m_games - pit.m_gamesStarted;
        realRelief += real.m_games - real.m_gamesStarted;
    }
    char line[768];
    std::snprintf(line, sizeof line,
                  "regulars: %d hitters of 450+ real PA, mean share %.2f, %d under half; %d pitchers of 150+ real "
                  "IP, mean share %.2f, %d under half; part-timers (under 200 real PA) with 400+ PA: %d, %.1f %% of "
                  "the PA\n"
                  "pitchers' usage: most games of a reliever %d, %d past 1.25 x real games + 5 (made-up pitchers "
                  "past five games apart: %d); complete games per "
                  "club game %.3f (real %.3f, ratio %.2f); relief appearances per club game %.2f (real %.2f, ratio "
                  "%.2f)",
                  hitters, hitterShares / std::max(hitters, 1), hittersUnder, pitchers,
                  pitcherShares / std::max(pitchers, 1), pitchersUnder, partTimers, 100 * partTimerPa / std::max(pa, 1.0),
                  mostRelief, pastReal, madeUpPast, completeGames / std::max(clubGames, 1.0),
                  realCompleteGames / std::max(realClubGames, 1.0),
                  completeGames / std::max(clubGames, 1.0) / std::max(realCompleteGames / std::max(realClubGames, 1.0), 1e-9),
                  relief / std::max(clubGames, 1.0), realRelief / std::max(realClubGames, 1.0),
                  relief / std::max(clubGames, 1.0) / std::max(realRelief / std::max(realClubGames, 1.0), 1e-9));
    return line;
}

std::string RatingsMetLines() {
    CRatingsMet played, real;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        played.Add(player, player.m_batSeason.m_plateAppearances, player.m_pitSeason.m_battersFaced);
        real.Add(player, player.m_batReal.m_plateAppearances, player.m_pitReal.m_battersFaced);
    }
    return played.Line("in play") + "\n" + real.Line("in real life");
}

}  // namespace

int main(int argc, char** argv) {
    std::string source = "build/program/car2000.lg";
    std::string keep;
    std::string playersFile;
    unsigned seed = 12345;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else if (arg == "--players" && i + 1 < argc)
            playersFile = argv[++i];
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else
            source = arg;
    }
    std::string scratch;
    if (!bench::OpenBenchLeague(source, scratch)) return 1;
    g_league->m_simOptions[SIMOPT_DELAY_BETWEEN_GAMES] = 0;
    std::printf("League %s, %d clubs, %d players, day %d\n", source.c_str(), int(g_league->m_teamCount),
                g_players.GetSize(), int(g_league->m_currentDay));
    Srand(seed);

    CRunOfDays run;
    const CRunFigures start = run.m_figures;
    CAdvanceParts parts;
    auto clock = Clock::now();
    run.SimulateSeason(true);
    const double regularSeconds = std::chrono::duration<double>(Clock::now() - clock).count();
    const CRunFigures regular = run.m_figures;
    PrintPhase("Regular season", Since(regular, start), regularSeconds);
    if (!g_league->m_inPostseason && !g_league->m_postseasonState)
        bench::Shortfall("The regular season stopped on day %d before its end", int(g_league->m_currentDay));
    PrintAdvanceParts(parts);
    parts = CAdvanceParts{};
    const bool minors = AnyMinorLeagueGames();
    const std::string leagueLine = LeagueLine();
    const std::string ratingsLines = RatingsMetLines();
    const std::string madeUpLine = MadeUpShareLine();
    const std::string usageLines = RealLeagueLine() + "\n" + UsageLines();
    if (!playersFile.empty() && !WritePlayersFile(playersFile))
        bench::Shortfall("The players file %s could not be written", playersFile.c_str());

    clock = Clock::now();
    run.SimulateSeason(false);
    const double postSeconds = std::chrono::duration<double>(Clock::now() - clock).count();
    PrintPhase("Postseason", Since(run.m_figures, regular), postSeconds);
    if (!g_league->m_postseasonState)
        bench::Shortfall("The postseason stopped on day %d before its end", int(g_league->m_currentDay));
    PrintAdvanceParts(parts);

    const fs::path leagueFolder = ResolvePath(g_programFolder + g_leagueName);
    std::printf("Minor-league games written: %s\n", minors ? "yes" : "no");
    // The league's box folder is found whatever the case of its name (car2000.lg has "BOX").
    const fs::path boxFolder = ResolvePath(g_programFolder + g_leagueName + "\\box");
    std::printf("Box scores written: %s\n", AnyFileLike(boxFolder, "box") ? "yes" : "no");
    std::printf("Champion: %d, season over: %d\n", int(g_league->m_championTeam), int(g_league->m_postseasonState));
    std::printf("Files written (digest): %016llx\n", static_cast<unsigned long long>(bench::DigestFolder(leagueFolder)));
    std::printf("%s\n%s\n%s\n%s\n", madeUpLine.c_str(), leagueLine.c_str(), usageLines.c_str(), ratingsLines.c_str());

    // "Proceed to Next Season" on the finished season.
    parts = CAdvanceParts{};
    clock = Clock::now();
    const int year = g_league->m_year;
    g_league->ProceedToNextSeason(ImportRealRookies);
    if (g_league->m_year != year + 1) bench::Shortfall("The league did not go on to the season after %d", year);
    bench::CheckSaves("the rollover");
    const double rolloverSeconds = std::chrono::duration<double>(Clock::now() - clock).count();
    std::printf("Rollover to %d: %.2f s, %d players, digest %016llx\n", int(g_league->m_year), rolloverSeconds,
                g_players.GetSize(), static_cast<unsigned long long>(bench::DigestFolder(leagueFolder)));
    std::printf("  saves written out %.2f s\n", SecondsInSaves() - parts.m_saves);

    std::error_code ignored;
    if (!keep.empty()) {
        fs::remove_all(keep, ignored);
        fs::rename(leagueFolder, keep, ignored);
        if (ignored) fs::copy(leagueFolder, keep, fs::copy_options::recursive, ignored);
    }
    g_players.DeleteAll();
    delete g_league;
    g_league = nullptr;
    fs::remove_all(scratch, ignored);
    return bench::ExitStatus();
}
