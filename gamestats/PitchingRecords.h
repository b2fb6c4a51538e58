#pragma once
#include "game/PlayCredits.h"  // the changes of a credit
#include "gamestats/RecordChecks.h"

// The pitching records kept as the plays count: one table, checked by the game at every
// pitching credit that adds to a row's statistic and by an imported game for every box line
// whose game added to it.

namespace pitching_records {

inline int SeasonWalks(const CPlayer& p) { return p.m_pitSeason.m_walks; }
inline int SeasonStrikeouts(const CPlayer& p) { return p.m_pitSeason.m_strikeouts; }
inline int GameWalks(const CPlayer& p) { return p.m_pitGame.m_walks; }
inline int GameStrikeouts(const CPlayer& p) { return p.m_pitGame.m_strikeouts; }

// clang-format off
inline constexpr CRecordCheckRow kRows[] = {
    {PIT_BB, SeasonWalks, ANY_INNING, {30, 30, false, ROOKIE_NOT_NEEDED, 20, " sets a new season ",
     "-Record for Bases on Balls with ", " sets a new season Team-Record for Bases on Balls with ", true}},
    {PIT_BB, GameWalks, ANY_INNING, {NO_RECORD_ENTRY, 34, true, ROOKIE_NOT_NEEDED, 5, " sets a new single game ",
     "-Record for Bases on Balls with ", nullptr, true}},
    {PIT_K, SeasonStrikeouts, ANY_INNING, {31, 31, false, ROOKIE_NOT_NEEDED, 10, " sets a new season ",
     "-Record for Strikeouts with ", " sets a new season Team-Record for Strikeouts with ", true}},
    // The club's rookie mark is compared first and never written: while it is 0 the league's decides.
    {PIT_K, SeasonStrikeouts, ANY_INNING, {NO_RECORD_ENTRY, 32, false, ROOKIE_PITCHER, 30, " sets a new season ",
     " Rookie Record for Strikeouts with ", nullptr, true, 0, 32}},
    {PIT_K, GameStrikeouts, ANY_INNING, {33, 33, true, ROOKIE_NOT_NEEDED, 10, " sets a new single game ",
     "-Record for Strikeouts with ", " sets a new single game Team-Record for Strikeouts with ", true}},
};
// clang-format on

// This game's count of the statistic a change adds to, for the changes that open a row above.
inline constexpr int (*kGameCounts[PITCHING_CHANGES])(const CPlayer&) = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, GameWalks, GameStrikeouts,
};

consteval bool EveryRowHasAGameCount() {
    for (const CRecordCheckRow& row : kRows)
        if (!kGameCounts[row.m_gate]) return false;
    return true;
}
// Left to the ordinary build, as in BattingRecords.h: GCC with the undefined-behaviour sanitizer
// cannot compare a function's address with null at compile time.
#ifndef __SANITIZE_ADDRESS__
static_assert(EveryRowHasAGameCount());
#endif

}  // namespace pitching_records

inline constexpr const auto& kPitchingRecordRows = pitching_records::kRows;
inline constexpr const auto& kPitchingGameCounts = pitching_records::kGameCounts;
