#pragma once
// A batter's and a pitcher's credit of a play: its changes, and the adds every credit makes to
// his lines, inline where the play names its changes, so that those an out, a walk or a
// strikeout leaves at zero add nothing. The rest of a credit is out of line, in
// gamestats/BattingAccounting.cpp and gamestats/PitchingAccounting.cpp.
#include <cstdint>
#include <cstring>
#include <utility>

#include "game/Game.h"
#include "model/BatterRates.h"
#include "model/League.h"
#include "model/Player.h"

// The sixteen changes of one batting credit, in the order they are passed.
enum BattingChange {
    BAT_PA, BAT_AB, BAT_H, BAT_1B, BAT_2B, BAT_3B, BAT_HR, BAT_RBI, BAT_BB, BAT_K, BAT_HBP, BAT_IBB, BAT_CI, BAT_GDP,
    BAT_SH, BAT_SF, BATTING_CHANGES
};
static_assert(BATTING_CHANGES == kCreditChanges);

// The sixteen changes of one pitching credit, in the order they are passed.
enum PitchingChange {
    PIT_BF, PIT_AB, PIT_OUTS, PIT_H, PIT_1B, PIT_2B, PIT_3B, PIT_HR, PIT_R, PIT_ER, PIT_BB, PIT_K, PIT_HBP,
    PIT_RESERVED, PIT_WP, PIT_BK, PITCHING_CHANGES
};
static_assert(PITCHING_CHANGES == kCreditChanges);

// Adds outs to a line's thirds of an inning and carries every three into a whole inning.
template <class Line>
void AddOuts(Line& line, int outs) {
    int thirds = line.m_inningsThirds + outs;
    int innings = line.m_inningsPitched;
    for (; thirds >= 3; thirds -= 3) ++innings;
    for (; thirds < 0 && innings > 0; thirds += 3) --innings;
    line.m_inningsThirds = decltype(line.m_inningsThirds)(thirds < 0 ? 0 : thirds);
    line.m_inningsPitched = decltype(line.m_inningsPitched)(innings);
}

// A credit's changes as one row, stored four changes at a time. The row is read right after it
// is made, four changes at a time (TakesSomethingBack, AddToTallyRow) as well as one by one: a
// read of four changes that four stores of one change each wrote has to wait for them to reach
// the cache, where a store of four hands them on to every read within it at once.
using CFourChanges = int __attribute__((vector_size(16)));
struct alignas(16) CCreditChanges {
    CCreditChanges(CFourChanges first, CFourChanges second, CFourChanges third, CFourChanges fourth) {
        static_assert(4 * sizeof(CFourChanges) == sizeof m_changes);
        std::memcpy(m_changes, &first, sizeof first);
        std::memcpy(m_changes + 4, &second, sizeof second);
        std::memcpy(m_changes + 8, &third, sizeof third);
        std::memcpy(m_changes + 12, &fourth, sizeof fourth);
    }
    int m_changes[kCreditChanges];
};

// A credit that takes something back: one of its changes is negative.
inline bool TakesSomethingBack(const int* changes) {
    int signs = 0;
    for (int i = 0; i < kCreditChanges; ++i) signs |= changes[i];
    return signs < 0;
}

// Whether a credit opens a row of a table whose gates are these (a bit for each change that
// opens a row): one of them is positive. Most credits open none, and the tables' work is not
// even called for.
template <unsigned Gates>
bool OpensAny(const int* changes) {
    return [changes]<int... I>(std::integer_sequence<int, I...>) {
        return ((((Gates >> I) & 1u) != 0 && changes[I] > 0) || ...);
    }(std::make_integer_sequence<int, kCreditChanges>{});
}

// One credit's changes added to a row of a tally.
inline void AddToTallyRow(int32_t (&row)[kCreditChanges], const int* changes) {
    // Summed into a row of its own first: for all the compiler knows the changes could lie in
    // the row, which keeps it from adding several at a time.
    int32_t sum[kCreditChanges];
    for (int i = 0; i < kCreditChanges; ++i) sum[i] = row[i] + changes[i];
    std::memcpy(row, sum, sizeof sum);
}

// The gates of the batting and pitching tables (gamestats/): their career highs and their
// record checks.
constexpr unsigned kBattingCareerHighGates = 1u << BAT_H | 1u << BAT_RBI | 1u << BAT_HR;
constexpr unsigned kBattingRecordGates = 1u << BAT_AB | 1u << BAT_H | 1u << BAT_2B | 1u << BAT_3B | 1u << BAT_HR |
                                         1u << BAT_RBI | 1u << BAT_BB | 1u << BAT_K;
constexpr unsigned kPitchingCareerHighGates = 1u << PIT_K | 1u << PIT_BB | 1u << PIT_H;
constexpr unsigned kPitchingRecordGates = 1u << PIT_BB | 1u << PIT_K;

// The total bases of a batting credit's hits.
inline int TotalBasesOf(const int* c) { return c[BAT_1B] + 2 * c[BAT_2B] + 3 * c[BAT_3B] + 4 * c[BAT_HR]; }

// The thirteen counters of a batting line; each sum keeps its field's width.
inline void AddToBattingLine(CBattingLine& line, const int* c) {
    line.m_plateAppearances += c[BAT_PA];
    line.m_atBats += c[BAT_AB];
    line.m_hits += c[BAT_H];
    line.m_doubles += c[BAT_2B];
    line.m_triples += c[BAT_3B];
    line.m_homeRuns += c[BAT_HR];
    line.m_rbi += c[BAT_RBI];
    line.m_walks += c[BAT_BB];
    line.m_strikeouts += c[BAT_K];
    line.m_hitByPitch += c[BAT_HBP];
    line.m_sacrificeHits += c[BAT_SH];
    line.m_sacrificeFlies += c[BAT_SF];
    line.m_totalBases += TotalBasesOf(c);
}

inline void AddToBattingSeason(CBattingTotals& season, const int* c) {
    season.m_plateAppearances += c[BAT_PA];
    season.m_atBats += c[BAT_AB];
    season.m_hits += c[BAT_H];
    season.m_extraBaseHits += c[BAT_2B] + c[BAT_3B] + c[BAT_HR];
    season.m_singles += c[BAT_1B];
    season.m_doubles += c[BAT_2B];
    season.m_triples += c[BAT_3B];
    season.m_homeRuns += c[BAT_HR];
    season.m_rbi += c[BAT_RBI];
    season.m_walks += c[BAT_BB];
    season.m_strikeouts += c[BAT_K];
    season.m_hitByPitch += c[BAT_HBP];
    season.m_intentionalWalks += c[BAT_IBB];
    season.m_catcherInterference += c[BAT_CI];
    season.m_doublePlays += c[BAT_GDP];
    season.m_sacrificeHits += c[BAT_SH];
    season.m_sacrificeFlies += c[BAT_SF];
    season.m_totalBases += TotalBasesOf(c);
}

// Every counter of a pitching line but the innings; the hand lines take these alone.
inline void AddPitchingCounts(CPitchingLine& line, const int* c) {
    line.m_battersFaced += c[PIT_BF];
    line.m_atBats += c[PIT_AB];
    line.m_hits += c[PIT_H];
    line.m_doubles += c[PIT_2B];
    line.m_triples += c[PIT_3B];
    line.m_homeRuns += c[PIT_HR];
    line.m_runs += c[PIT_R];
    line.m_earnedRuns += c[PIT_ER];
    line.m_walks += c[PIT_BB];
    line.m_strikeouts += c[PIT_K];
    line.m_hitBatsmen += c[PIT_HBP];
    line.m_wildPitches += c[PIT_WP];
    line.m_balks += c[PIT_BK];
}

inline void AddToPitchingLine(CPitchingLine& line, const int* c) {
    AddPitchingCounts(line, c);
    AddOuts(line, c[PIT_OUTS]);
}

// What a credit's inline part tells the rest of it, as bits.
enum CreditNote : unsigned {
    CREDIT_TAKES_BACK = 1u << 0,         // a change is negative
    CREDIT_MAY_UNDO_A_DIVISOR = 1u << 1, // a batting credit after which a season rate could differ
    CREDIT_OPENS_CAREER_HIGHS = 1u << 2, // a change opens a row of the career highs
    CREDIT_OPENS_RECORDS = 1u << 3,      // a change opens a row of the record checks
};

// The notes of a credit's changes, against its career highs' and record checks' gates.
template <unsigned CareerHighGates, unsigned RecordGates>
unsigned CreditNotes(const int* c, bool takesBack) {
    return (takesBack ? CREDIT_TAKES_BACK : 0u) | (OpensAny<CareerHighGates>(c) ? CREDIT_OPENS_CAREER_HIGHS : 0u) |
           (OpensAny<RecordGates>(c) ? CREDIT_OPENS_RECORDS : 0u);
}

// A credit is made in two parts. Inline, the adds to the player's lines that every credit makes
// (the game's, and the season's and the situations' outside the postseason), where the changes
// a play leaves at zero add nothing; then, out of line (gamestats/), everything else in its turn:
// the career highs and record checks its changes open, the postseason's lines, the innings, the
// pitcher's share, the tallies. The rest reads the game's line and the season's counts (the
// career highs and record checks hold them against their marks) after their adds, as the credit
// in one piece did, and adds to none of the lines the inline part adds to but the season's
// innings.
inline void CGame::CreditBatting(int pa, int ab, int h, int b1, int b2, int b3, int hr, int rbi, int bb, int k,
                                 int hbp, int ibb, int ci, int gdp, int sh, int sf) {
    if (!m_batter) return;
    CPlayer& batter = *m_batter;
    const CCreditChanges changes(CFourChanges{pa, ab, h, b1}, CFourChanges{b2, b3, hr, rbi},
                                 CFourChanges{bb, k, hbp, ibb}, CFourChanges{ci, gdp, sh, sf});
    const int (&c)[BATTING_CHANGES] = changes.m_changes;
    const bool takesBack = TakesSomethingBack(c);
    // A credit after which a season rate left to the end could come out other than it would now:
    // one that takes something back, or adds more hits than at-bats, may make a divisor 0 again.
    const bool mayUndoADivisor = takesBack || c[BAT_H] > c[BAT_AB];
    if (mayUndoADivisor) [[unlikely]] FreshenSeasonRates(batter);
    AddToBattingLine(batter.m_batGame, c);
    if (!g_league->m_inPostseason) [[likely]] {
        AddToBattingSeason(batter.m_batSeason, c);
        if (m_runnersInScoringPosition) AddToBattingLine(batter.m_batRisp, c);
        if (m_closeAndLate) AddToBattingLine(batter.m_batCloseLate, c);
        if (batter.m_gamePosition == POS_PH) [[unlikely]] AddToBattingLine(batter.m_batPinchHitting, c);
    }
    FinishBattingCredit(c, CreditNotes<kBattingCareerHighGates, kBattingRecordGates>(c, takesBack) |
                               (mayUndoADivisor ? CREDIT_MAY_UNDO_A_DIVISOR : 0u));
}

inline void CGame::CreditPitching(int bf, int ab, int outs, int h, int b1, int b2, int b3, int hr, int r, int er,
                                  int bb, int k, int hbp, int reserved, int wp, int bk, CPlayer* pitcher) {
    if (!pitcher) return;
    CPlayer& p = *pitcher;
    const CCreditChanges changes(CFourChanges{bf, ab, outs, h}, CFourChanges{b1, b2, b3, hr},
                                 CFourChanges{r, er, bb, k}, CFourChanges{hbp, reserved, wp, bk});
    const int (&c)[PITCHING_CHANGES] = changes.m_changes;
    // One that takes something back may make a divisor of a season rate left to the end 0 again.
    const bool takesBack = TakesSomethingBack(c);
    if (takesBack) [[unlikely]] FreshenSeasonRates(p);
    AddToPitchingLine(p.m_pitGame, c);
    if (!g_league->m_inPostseason) [[likely]] {
        // Every count of the season but the innings, which the rest carries with the fielders'.
        CPitchingTotals& season = p.m_pitSeason;
        season.m_battersFaced += bf;
        season.m_atBats += ab;
        season.m_hits += h;
        season.m_singles += b1;
        season.m_doubles += b2;
        season.m_triples += b3;
        season.m_homeRuns += hr;
        season.m_totalBases += h + b2 + 2 * b3 + 3 * hr;
        season.m_runs += r;
        season.m_earnedRuns += er;
        season.m_walks += bb;
        season.m_strikeouts += k;
        season.m_hitBatsmen += hbp;
        season.m_wildPitches += wp;
        season.m_balks += bk;
    }
    FinishPitchingCredit(p, c, CreditNotes<kPitchingCareerHighGates, kPitchingRecordGates>(c, takesBack));
}
