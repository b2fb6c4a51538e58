/*
 * Keeps record entries in memory in league and team blocks and updates an entry when somebody
 * takes the record. The caller decides whether a record is beaten; TakeValue and TakeAverage store
 * the new figure without comparing it, then pass the entry to TakeHolder, which fills in the
 * holder and reports whether he is new. RenumberTeamBlocks rebuilds the book from another one when
 * team numbers change. kRecordEntries describes the entries by index, and its unused rows hold
 * their places so that later entries keep theirs.
 */
#include "records/RecordBook.h"

#include <cstring>

#include "core/Helpers.h"

// The braces value-initialise the image, so a new book does not start with indeterminate bytes.
CRecordBook::CRecordBook() : CRecordBookImage{} {}

// Shares the lookup of the non-const overload, so the two cannot disagree. That overload must
// change nothing, because it may run here on a const book.
const CRecordEntry* CRecordBook::LeagueEntry(int subLeague, int k) const {
    return const_cast<CRecordBook*>(this)->LeagueEntry(subLeague, k);
}

const CRecordEntry* CRecordBook::TeamEntry(int teamNumber, int k) const {
    return const_cast<CRecordBook*>(this)->TeamEntry(teamNumber, k);
}

// A hint to the processor to load the entries ahead of their use; it changes no value. Entry 0
// serves as the start of the block, so the entries of a block must lie next to each other. A null
// block is skipped, and the team and league blocks are tested separately.
void CRecordBook::PrefetchCounts(int teamNumber, int subLeague) const {
    // The count opens each entry.
    if (const CRecordEntry* block = TeamEntry(teamNumber, 0))
        for (int k = 0; k < RECORD_TEAM_ENTRIES; ++k) __builtin_prefetch(&block[k]);
    if (const CRecordEntry* block = LeagueEntry(subLeague, 0))
        for (int k = 0; k < RECORD_LEAGUE_ENTRIES; ++k) __builtin_prefetch(&block[k]);
}

namespace {

// Holder, club and year of every take; the holder id last, after the caller saw who held it.
bool TakeHolder(CRecordEntry& entry, const CRecordTaker& taker) {
    // The copies below take their length from the entry's fields, so a smaller field in the taker
    // would be read past its end. These checks stop the build if the sizes part.
    static_assert(sizeof taker.m_holderName == sizeof entry.m_holderName);
    static_assert(sizeof taker.m_teamName == sizeof entry.m_teamName);
    // The whole field is copied, not just the text, so nothing of a longer earlier name stays
    // behind a shorter one.
    std::memcpy(entry.m_holderName, taker.m_holderName.m_bytes, sizeof entry.m_holderName);
    std::memcpy(entry.m_teamName, taker.m_teamName.m_bytes, sizeof entry.m_teamName);
    entry.m_year = taker.m_year;
    // Must be compared before the id is overwritten, or the result would be false each time. If
    // player 12 betters his own record, the year and names are refreshed and the result is false;
    // if player 15 takes it from him, it is true.
    const bool newHolder = entry.m_playerId != taker.m_playerId;
    entry.m_playerId = taker.m_playerId;
    return newHolder;
}

}  // namespace

// With dated false, the month and day keep what they held before, so they need not belong to the
// new value. The result is that of TakeHolder: true when the holder changed.
bool CRecordBook::TakeValue(CRecordEntry& entry, int value, const CRecordTaker& taker, bool dated) {
    entry.m_value = value;
    if (dated) {
        entry.m_month = taker.m_month;
        entry.m_day = taker.m_day;
    }
    return TakeHolder(entry, taker);
}

// Stores the figure in m_average instead of m_value and leaves the month and day alone.
bool CRecordBook::TakeAverage(CRecordEntry& entry, double average, const CRecordTaker& taker) {
    entry.m_average = average;
    return TakeHolder(entry, taker);
}

// Element i of oldNumbers is the former number, counted from 1, of the team that now has number i
// + 1. With {3, 0, 1}, the first block receives the old third, the second stays zero and the third
// receives the old first. The old book must be a different object, since this one's team blocks
// are cleared before the copying starts.
void CRecordBook::RenumberTeamBlocks(const CRecordBook& old, const std::vector<int>& oldNumbers) {
    std::memcpy(m_leagueBlocks, old.m_leagueBlocks, sizeof m_leagueBlocks);
    std::memset(m_teamBlocks, 0, sizeof m_teamBlocks);
    m_readWhole = old.m_readWhole;
    // Stops at the shorter of the list and the block array; blocks beyond a short list stay zero.
    for (size_t i = 0; i < oldNumbers.size() && i < size_t(RECORD_TEAM_BLOCKS); ++i) {
        const int from = oldNumbers[i];
        // A number outside the range, such as 0, names no old block, so that team starts with
        // zeroed records. The test also keeps from - 1 inside the array.
        if (from >= 1 && from <= RECORD_TEAM_BLOCKS)
            std::memcpy(m_teamBlocks[i], old.m_teamBlocks[from - 1], sizeof m_teamBlocks[i]);
    }
}

// sizeof gives the full field length here because m_holderName is an array inside the entry;
// through a pointer it would give the pointer's size.
CString CRecordBook::HolderName(const CRecordEntry& entry) {
    return FieldToText(entry.m_holderName, sizeof entry.m_holderName);
}

CString CRecordBook::TeamName(const CRecordEntry& entry) {
    return FieldToText(entry.m_teamName, sizeof entry.m_teamName);
}

// clang-format off
const CRecordEntryInfo kRecordEntries[RECORD_LEAGUE_ENTRIES] = {
    {"batting average",                      RECORD_SEASON,        true,  SET_AT_SEASON_END, 0,  true},
    {"batting average",                      RECORD_ROOKIE_SEASON, true,  SET_AT_SEASON_END, 0,  true},
    {"at-bats",                              RECORD_SEASON,        false, SET_BY_PLAYS,      30, true},
    {"runs",                                 RECORD_SEASON,        false, SET_BY_PLAYS,      3,  true},
    {"hits",                                 RECORD_SEASON,        false, SET_BY_PLAYS,      10, true},
    {"hits",                                 RECORD_ROOKIE_SEASON, false, SET_BY_PLAYS,      10, false},
    {"hitting streak",                       RECORD_SEASON,        false, SET_AT_GAME_END,   6,  true},
    {"",                                     RECORD_UNUSED,        false, SET_NEVER,         0,  false},
    {"doubles",                              RECORD_SEASON,        false, SET_BY_PLAYS,      5,  true},
    {"",                                     RECORD_UNUSED,        false, SET_NEVER,         0,  false},
    {"triples",                              RECORD_SEASON,        false, SET_BY_PLAYS,      3,  true},
    {"",                                     RECORD_UNUSED,        false, SET_NEVER,         0,  false},
    {"home runs",                            RECORD_SEASON,        false, SET_BY_PLAYS,      5,  true},
    {"home runs",                            RECORD_ROOKIE_SEASON, false, SET_BY_PLAYS,      5,  true},
    {"",                                     RECORD_UNUSED,        false, SET_NEVER,         0,  false},
    {"",                                     RECORD_UNUSED,        false, SET_NEVER,         0,  false},
    {"runs batted in",                       RECORD_SEASON,        false, SET_BY_PLAYS,      10, true},
    {"runs batted in",                       RECORD_ROOKIE_SEASON, false, SET_BY_PLAYS,      10, false},
    {"walks",                                RECORD_SEASON,        false, SET_BY_PLAYS,      10, true},
    {"strikeouts",                           RECORD_SEASON,        false, SET_BY_PLAYS,      10, true},
    {"stolen bases",                         RECORD_SEASON,        false, SET_BY_PLAYS,      5,  true},
    {"games started",                        RECORD_SEASON,        false, SET_AT_GAME_END,   11, false},
    {"games pitched",                        RECORD_SEASON,        false, SET_AT_GAME_END,   11, true},
    {"wins",                                 RECORD_SEASON,        false, SET_AT_GAME_END,   6,  true},
    {"wins",                                 RECORD_ROOKIE_SEASON, false, SET_AT_GAME_END,   11, false},
    {"saves",                                RECORD_SEASON,        false, SET_AT_GAME_END,   11, true},
    {"saves",                                RECORD_ROOKIE_SEASON, false, SET_AT_GAME_END,   11, false},
    {"losses",                               RECORD_SEASON,        false, SET_AT_GAME_END,   11, true},
    {"",                                     RECORD_UNUSED,        false, SET_NEVER,         0,  false},
    {"earned run average",                   RECORD_SEASON,        true,  SET_AT_SEASON_END, 0,  true},
    {"walks allowed",                        RECORD_SEASON,        false, SET_BY_PLAYS,      20, true},
    {"strikeouts (pitcher)",                 RECORD_SEASON,        false, SET_BY_PLAYS,      10, true},
    {"strikeouts (pitcher)",                 RECORD_ROOKIE_SEASON, false, SET_BY_PLAYS,      30, true},
    {"strikeouts (pitcher)",                 RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      10, true},
    {"walks allowed",                        RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      5,  false},
    {"at-bats, extra innings",               RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      6,  false},
    {"at-bats, nine innings",                RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      6,  false},
    {"runs",                                 RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      3,  false},
    {"hits, extra innings",                  RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      4,  false},
    {"hits, nine innings",                   RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      4,  false},
    {"doubles",                              RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      2,  false},
    {"triples",                              RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      2,  false},
    {"home runs",                            RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      2,  false},
    {"walks",                                RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      2,  false},
    {"strikeouts",                           RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      2,  false},
    {"runs batted in",                       RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      3,  false},
    {"stolen bases",                         RECORD_SINGLE_GAME,   false, SET_BY_PLAYS,      2,  false},
};
// clang-format on
