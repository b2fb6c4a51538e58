#pragma once
#include "game/PlayCredits.h"  // the changes of a credit
#include "gamestats/RecordChecks.h"

// The batting and baserunning records kept as the plays count: one table of each, checked by the
// game at every batter's or runner's credit that adds to a row's statistic and by an imported
// game for every box line whose game added to it.

// The changes of one runner's credit.
enum RunnerChange { RUN_R, RUN_SB, RUN_CS, RUNNER_CHANGES };

namespace batting_records {

// Counts of the season totals and of this game's line.
inline int SeasonAtBats(const CPlayer& p) { return p.m_batSeason.m_atBats; }
inline int SeasonHits(const CPlayer& p) { return p.m_batSeason.m_hits; }
inline int SeasonDoubles(const CPlayer& p) { return p.m_batSeason.m_doubles; }
inline int SeasonTriples(const CPlayer& p) { return p.m_batSeason.m_triples; }
inline int SeasonHomeRuns(const CPlayer& p) { return p.m_batSeason.m_homeRuns; }
inline int SeasonWalks(const CPlayer& p) { return p.m_batSeason.m_walks; }
inline int SeasonStrikeouts(const CPlayer& p) { return p.m_batSeason.m_strikeouts; }
inline int SeasonRbi(const CPlayer& p) { return p.m_batSeason.m_rbi; }
inline int GameAtBats(const CPlayer& p) { return p.m_batGame.m_atBats; }
inline int GameHits(const CPlayer& p) { return p.m_batGame.m_hits; }
inline int GameDoubles(const CPlayer& p) { return p.m_batGame.m_doubles; }
inline int GameTriples(const CPlayer& p) { return p.m_batGame.m_triples; }
inline int GameHomeRuns(const CPlayer& p) { return p.m_batGame.m_homeRuns; }
inline int GameWalks(const CPlayer& p) { return p.m_batGame.m_walks; }
inline int GameStrikeouts(const CPlayer& p) { return p.m_batGame.m_strikeouts; }
inline int GameRbi(const CPlayer& p) { return p.m_batGame.m_rbi; }
inline int SeasonStolenBases(const CPlayer& p) { return p.m_batSeason.m_stolenBases; }
inline int SeasonRuns(const CPlayer& p) { return p.m_batSeason.m_runs; }
inline int GameStolenBases(const CPlayer& p) { return p.m_batGame.m_stolenBases; }
inline int GameRuns(const CPlayer& p) { return p.m_batGame.m_runs; }

constexpr const char* kSeason = " sets a new season ";
constexpr const char* kSingleGame = " sets a new single game ";
constexpr const char* kExtraInningGame = " sets a new single Extra-Inning Game ";

// The season records, then the single-game records: their announcements come in this order.
// A row's gate is the change that adds to its statistic.
// clang-format off
inline constexpr CRecordCheckRow kRows[] = {
    {BAT_AB, SeasonAtBats, ANY_INNING, {2, 2, false, ROOKIE_NOT_NEEDED, 30, kSeason, "-Record for At-Bats with ",
     " sets a new season Team-Record for At-Bats with ", false}},
    {BAT_H, SeasonHits, ANY_INNING, {4, 4, false, ROOKIE_NOT_NEEDED, 10, kSeason, "-Record for Hits with ",
     " sets a new season Team-Record for Hits with ", true}},
    {BAT_H, SeasonHits, ANY_INNING, {NO_RECORD_ENTRY, 5, false, ROOKIE_BATTER, 10, kSeason,
     " Rookie-Record for Hits with ", nullptr, true}},
    {BAT_2B, SeasonDoubles, ANY_INNING, {8, 8, false, ROOKIE_NOT_NEEDED, 5, kSeason, "-Record for Doubles with ",
     " sets a new season Team-Record for Doubles with ", true}},
    {BAT_3B, SeasonTriples, ANY_INNING, {10, 10, false, ROOKIE_NOT_NEEDED, 3, kSeason, "-Record for Triples with ",
     " sets a new season Team-Record for Triples with ", true}},
    {BAT_HR, SeasonHomeRuns, ANY_INNING, {12, 12, false, ROOKIE_NOT_NEEDED, 5, kSeason, "-Record for Homeruns with ",
     " sets a new season Team-Record for Homeruns with ", true}},
    // The league's rookie mark is compared only from the fifth home run on.
    {BAT_HR, SeasonHomeRuns, ANY_INNING, {13, 13, false, ROOKIE_BATTER, 5, kSeason,
     " Rookie-Record for Homeruns with ", " sets a new season Team Rookie-Record for Homeruns with ", true, 5}},
    {BAT_BB, SeasonWalks, ANY_INNING, {18, 18, false, ROOKIE_NOT_NEEDED, 10, kSeason,
     "-Record for Bases on Balls with ", " sets a new season Team-Record for Bases on Balls with ", true}},
    {BAT_K, SeasonStrikeouts, ANY_INNING, {19, 19, false, ROOKIE_NOT_NEEDED, 10, kSeason,
     "-Record for Strikeouts with ", " sets a new season Team-Record for Strikeouts with ", true}},
    {BAT_RBI, SeasonRbi, ANY_INNING, {16, 16, false, ROOKIE_NOT_NEEDED, 10, kSeason, "-Record for RBI with ",
     " sets a new season Team-Record for RBI with ", true}},
    {BAT_RBI, SeasonRbi, ANY_INNING, {NO_RECORD_ENTRY, 17, false, ROOKIE_BATTER, 10, kSeason,
     " Rookie-Record for RBI with ", nullptr, true}},
    // The single-game records.
    {BAT_AB, GameAtBats, NINE_INNINGS, {NO_RECORD_ENTRY, 36, true, ROOKIE_NOT_NEEDED, 6, kSingleGame,
     "-Record for At-Bats with ", nullptr, false}},
    {BAT_AB, GameAtBats, EXTRA_INNINGS, {NO_RECORD_ENTRY, 35, true, ROOKIE_NOT_NEEDED, 6, kExtraInningGame,
     "-Record for At-Bats with ", nullptr, false}},
    {BAT_H, GameHits, NINE_INNINGS, {NO_RECORD_ENTRY, 39, true, ROOKIE_NOT_NEEDED, 4, kSingleGame,
     "-Record for Hits with ", nullptr, true}},
    {BAT_H, GameHits, EXTRA_INNINGS, {NO_RECORD_ENTRY, 38, true, ROOKIE_NOT_NEEDED, 4, kExtraInningGame,
     "-Record for Hits with ", nullptr, true}},
    {BAT_2B, GameDoubles, ANY_INNING, {NO_RECORD_ENTRY, 40, true, ROOKIE_NOT_NEEDED, 2, kSingleGame,
     "-Record for Doubles with ", nullptr, true}},
    {BAT_3B, GameTriples, ANY_INNING, {NO_RECORD_ENTRY, 41, true, ROOKIE_NOT_NEEDED, 2, kSingleGame,
     "-Record for Triples with ", nullptr, true}},
    {BAT_HR, GameHomeRuns, ANY_INNING, {NO_RECORD_ENTRY, 42, true, ROOKIE_NOT_NEEDED, 2, kSingleGame,
     "-Record for Homeruns with ", nullptr, true}},
    {BAT_BB, GameWalks, ANY_INNING, {NO_RECORD_ENTRY, 43, true, ROOKIE_NOT_NEEDED, 2, kSingleGame,
     "-Record for Bases on Balls with ", nullptr, true}},
    {BAT_K, GameStrikeouts, ANY_INNING, {NO_RECORD_ENTRY, 44, true, ROOKIE_NOT_NEEDED, 2, kSingleGame,
     "-Record for Strikeouts with ", nullptr, true}},
    {BAT_RBI, GameRbi, ANY_INNING, {NO_RECORD_ENTRY, 45, true, ROOKIE_NOT_NEEDED, 3, kSingleGame,
     "-Record for RBI with ", nullptr, true}},
};


// Baserunning records are news, but not for the commentary after a hit.
inline constexpr CRecordCheckRow kRunnerRows[] = {
    {RUN_SB, SeasonStolenBases, ANY_INNING, {20, 20, false, ROOKIE_NOT_NEEDED, 5, kSeason,
     "-Record for Stolen Bases with ", " sets a new season Team-Record for Stolen Bases with ", false}},
    {RUN_R, SeasonRuns, ANY_INNING, {3, 3, false, ROOKIE_NOT_NEEDED, 3, kSeason,
     "-Record for Runs with ", " sets a new season Team-Record for Runs with ", false}},
    {RUN_SB, GameStolenBases, ANY_INNING, {NO_RECORD_ENTRY, 46, true, ROOKIE_NOT_NEEDED, 2, kSingleGame,
     "-Record for Stolen Bases with ", nullptr, false}},
    {RUN_R, GameRuns, ANY_INNING, {NO_RECORD_ENTRY, 37, true, ROOKIE_NOT_NEEDED, 3, kSingleGame,
     "-Record for Runs with ", nullptr, false}},
};
// clang-format on

// This game's count of the statistic a change adds to, for the changes that open a row above.
inline constexpr int (*kBattingGameCounts[BATTING_CHANGES])(const CPlayer&) = {
    nullptr, GameAtBats, GameHits, nullptr, GameDoubles, GameTriples, GameHomeRuns, GameRbi, GameWalks, GameStrikeouts,
};
inline constexpr int (*kRunnerGameCounts[RUNNER_CHANGES])(const CPlayer&) = {GameRuns, GameStolenBases, nullptr};

template <size_t N, size_t M>
consteval bool EveryRowHasAGameCount(const CRecordCheckRow (&rows)[N], int (*const (&counts)[M])(const CPlayer&)) {
    for (const CRecordCheckRow& row : rows)
        if (row.m_gate < 0 || size_t(row.m_gate) >= M || !counts[row.m_gate]) return false;
    return true;
}
// GCC with the undefined-behaviour sanitizer cannot compare a function's address with null at
// compile time: the sanitizer build leaves these checks to the ordinary one.
#ifndef __SANITIZE_ADDRESS__
static_assert(EveryRowHasAGameCount(kRows, kBattingGameCounts));
static_assert(EveryRowHasAGameCount(kRunnerRows, kRunnerGameCounts));
#endif

}  // namespace batting_records

inline constexpr const auto& kBattingRecordRows = batting_records::kRows;
inline constexpr const auto& kRunnerRecordRows = batting_records::kRunnerRows;
using batting_records::kBattingGameCounts;
using batting_records::kRunnerGameCounts;
