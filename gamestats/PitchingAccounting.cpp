// Every pitching event of a game past the adds its inline part makes (game/PlayCredits.h): the
// postseason's lines, the innings with the fielders' defensive innings, the runs of an earlier
// pitcher, the starter's run support, career-high notes, record checks and the tallies, added at
// the game's end.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/Game.h"
#include "game/GameCounts.h"
#include "game/PlayCredits.h"
#include "gamestats/PitchingRecords.h"
#include "gamestats/RecordChecks.h"
#include "gamestats/StatLines.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// clang-format off
constexpr CCareerHighRow kPitchingCareerHighs[] = {
    {PIT_K, [](const CPlayer& p) { return int(p.m_pitGame.m_strikeouts); }, &CPlayerRecord::m_bestGameStrikeouts,
     &CPlayerGameState::m_notedStrikeoutsHigh, 5, " sets a career high for K's in a game !"},
    {PIT_BB, [](const CPlayer& p) { return int(p.m_pitGame.m_walks); }, &CPlayerRecord::m_bestGameWalksAllowed,
     &CPlayerGameState::m_notedWalksHigh, 4, " gives up a career high number of walks in this game."},
    {PIT_H, [](const CPlayer& p) { return int(p.m_pitGame.m_hits); }, &CPlayerRecord::m_bestGameHitsAllowed,
     &CPlayerGameState::m_notedHitsAllowedHigh, 10, " gives up a career high number of hits in this game."},
};
// clang-format on

static_assert(EntriesInBook(kPitchingRecordRows), "a check names an entry outside the book");
static_assert(kPitchingCareerHighGates == GatesOf(kPitchingCareerHighs), "the inline part notes these rows");
static_assert(kPitchingRecordGates == GatesOf(kPitchingRecordRows), "the inline part notes these rows");

// Whether a credit changes what the opponents' rates are made of.
bool OpponentsChanged(const int* c) {
    return c[PIT_BF] || c[PIT_AB] || c[PIT_H] || c[PIT_2B] || c[PIT_3B] || c[PIT_HR] || c[PIT_BB] || c[PIT_HBP];
}

// Within a game nothing but its credits changes the counts a pitcher's rates are made of. So
// his first credit of the game makes every line's rates agree with its counts (as they may not,
// read from the disk), and a later one recomputes only the lines it added to, and their
// opponents' rates only when it changed what those are made of: the same values, fewer divisions.
void RecomputeRates(CPlayer& p, bool home, unsigned changedLines, const int* c) {
    if (!p.m_pitchingRatesFresh) {
        p.m_pitchingRatesFresh = 1;
        p.ComputePitchingRates(home);
        return;
    }
    p.ComputePitchingRates(home, changedLines, OpponentsChanged(c));
}

// A credit's outs to the fielders' defensive innings in its turn, and the summing of the side's
// outs begun after it when it may be.
[[gnu::cold]] void CreditDefensiveOutsInTurn(CGame& game, int outs) {
    CPlayer* const* fielders = game.Team(game.m_fieldingSide)->m_fielders;
    bool belowAWholeInning = true;
    for (int position = POS_P; position <= POS_RF; ++position)
        if (CPlayer* fielder = fielders[position - 1]) {
            CFieldingLine& line = fielder->m_fielding[position];
            line.m_inningsThirds += outs;
            if (line.m_inningsThirds >= 3) {
                ++line.m_innings;
                line.m_inningsThirds -= 3;
            }
            belowAWholeInning = belowAWholeInning && line.m_inningsThirds < 3;
        }
    if (game.m_tallyCredits && unsigned(outs) <= 3u && belowAWholeInning) {
        CGame::CSummedDefensiveOuts& summed = game.m_summedDefensiveOuts[game.m_fieldingSide];
        std::copy(fielders, fielders + POS_RF, summed.m_fielders);
        summed.m_outs = 0;
        summed.m_open = true;
    }
}

[[gnu::cold]] void CreditPostseason(CPlayer& p, const int* c, bool home) {
    AddToPitchingLine(p.m_pitThisWeek, c);
    AddToPitchingLine(p.m_pitPostseason, c);
    RecomputeRates(p, home, PIT_RATES_WEEK | PIT_RATES_POSTSEASON, c);
}

// A credit to the week's, the hand's, the venue's and the month's lines at once, in a game
// someone watches (or to a player it cannot tally).
[[gnu::cold]] void CreditLinesInTurn(CPlayer& p, const int* c, bool home, bool batsRight) {
    AddToPitchingLine(p.m_pitThisWeek, c);
    AddPitchingCounts(batsRight ? p.m_pitVsRhb : p.m_pitVsLhb, c);
    AddToPitchingLine(home ? p.m_pitHome : p.m_pitAway, c);
    AddToPitchingLine(p.m_pitByMonth[MonthLineIndex(g_league->m_month)], c);
    RecomputeRates(p, home,
                   PIT_RATES_SEASON | (batsRight ? PIT_RATES_VS_RHB : PIT_RATES_VS_LHB) | PIT_RATES_VENUE |
                       PIT_RATES_MONTH | PIT_RATES_WEEK,
                   c);
}

// Whether the same fielders stand at the same positions.
template <size_t... I>
bool SameFielders(CPlayer* const* fielders, CPlayer* const* summed, std::index_sequence<I...>) {
    return ((reinterpret_cast<uintptr_t>(fielders[I]) ^ reinterpret_cast<uintptr_t>(summed[I])) | ...) == 0;
}

// A credit's outs added to its side's sum: false when they may not be, its fielders changed.
bool AddToSummedDefensiveOuts(CGame& game, int outs) {
    CGame::CSummedDefensiveOuts& summed = game.m_summedDefensiveOuts[game.m_fieldingSide];
    if (!summed.m_open || unsigned(outs) > 3u ||
        !SameFielders(game.Team(game.m_fieldingSide)->m_fielders, summed.m_fielders, std::make_index_sequence<POS_RF>{}))
        return false;
    summed.m_outs += outs;
    return true;
}

}  // namespace

// The rest of a pitching credit (game/PlayCredits.h), whose line of the game and counts of the
// season but the innings have their adds.
void CGame::FinishPitchingCredit(CPlayer& p, const int* c, unsigned notes) {
    const bool takesBack = (notes & CREDIT_TAKES_BACK) != 0;
    if (notes & CREDIT_OPENS_CAREER_HIGHS) NoteCareerHighs(kPitchingCareerHighs, c, p);
    const bool home = m_fieldingSide == 1;
    if (g_league->m_inPostseason) [[unlikely]] {
        CreditPostseason(p, c, home);
        return;
    }

    const int outs = c[PIT_OUTS];
    const int runs = c[PIT_R];
    CPitchingTotals& season = p.m_pitSeason;
    season.m_inningsThirds += outs;
    if (!AddToSummedDefensiveOuts(*this, outs)) [[unlikely]] CreditDefensiveOuts(outs);
    if (season.m_inningsThirds >= 3) {
        ++season.m_inningsPitched;
        if (m_pitchersUsed[m_fieldingSide].GetSize() == 1) ++season.m_starterInnings;
        season.m_inningsThirds -= 3;
    }

    // A run of a runner an earlier pitcher left on base: the scored shares are kept in percent,
    // as every screen and report shows them.
    if (&p != m_pitcher && m_pitcher && runs > 0) {
        CPitchingTotals& current = m_pitcher->m_pitSeason;
        season.m_runnersLeftScored += runs;
        ++current.m_inheritedRunnersScored;
        if (current.m_inheritedRunners != 0)
            current.m_inheritedScoredPct = 100.0 * current.m_inheritedRunnersScored / current.m_inheritedRunners;
        if (season.m_runnersLeft != 0)
            season.m_runnersLeftScoredPct = 100.0 * season.m_runnersLeftScored / season.m_runnersLeft;
    }
    // Run support: the other side's runs while its starter is still its only pitcher.
    if (m_pitchersUsed[m_battingSide].GetSize() == 1)
        if (CPlayer* starter = Team(m_battingSide)->m_fielders[POS_P - 1]) {
            CPitchingTotals& totals = starter->m_pitSeason;
            totals.m_runSupportRuns += runs;
            if (totals.m_starterInnings > 0) totals.m_runSupport = totals.m_runSupportRuns * 9.0 / totals.m_starterInnings;
        }

    if ((notes & CREDIT_OPENS_RECORDS) && GameCounts(*this))
        RunRecordChecks<kPitchingRecordRows>(*this, *m_recordBook, m_inning, c, p, *Team(m_fieldingSide));

    CCreditTally* const tally = CreditTallyOf(p, takesBack);
    if (!tally) [[unlikely]] {
        CreditLinesInTurn(p, c, home, m_batsRight);
        return;
    }
    AddToTallyRow(tally->m_pitching[m_batsRight ? 1 : 0], c);
    tally->m_pitched = true;
    tally->m_pitchingHome = home;
    // His season's rates are made when they are read; those of his other lines when the tally is
    // added, every one of them after his first credit of the game, as that credit would have.
    tally->m_pitchingSeasonStale = true;
    if (!p.m_pitchingRatesFresh) {
        p.m_pitchingRatesFresh = 1;
        tally->m_pitchingLinesStale = true;
    }
}

// While credits are tallied, a side's outs are summed from a credit after which each of its
// fielders' thirds of an inning stand below 3 for as long as the same fielders stand at the same
// positions and no credit brings more than three outs or takes one back (nothing else adds to
// those innings, and nothing reads them before the game's end but a screen or a save, which end
// the tallies first). Each credit in its turn carries its outs into a whole inning at three,
// once; from thirds below 3 that is carrying their sum once and for all.
void CGame::CreditDefensiveOuts(int outs) {
    if (AddToSummedDefensiveOuts(*this, outs)) return;
    AddSummedDefensiveOuts(m_fieldingSide);
    CreditDefensiveOutsInTurn(*this, outs);
}

void CGame::AddSummedDefensiveOuts(int side) {
    CSummedDefensiveOuts& summed = m_summedDefensiveOuts[side];
    if (!summed.m_open) return;
    summed.m_open = false;
    for (int position = POS_P; position <= POS_RF; ++position)
        if (CPlayer* fielder = summed.m_fielders[position - 1]) {
            CFieldingLine& line = fielder->m_fielding[position];
            const int thirds = line.m_inningsThirds + summed.m_outs;
            line.m_innings = uint16_t(line.m_innings + thirds / 3);
            line.m_inningsThirds = uint16_t(thirds % 3);
        }
}

void AddPitchingTally(CPlayer& pitcher, const int (&tally)[2][kCreditChanges], bool home, bool linesStale) {
    const unsigned hands = AddTallyRows<CPitchingLine>(
        tally, {&pitcher.m_pitThisWeek, home ? &pitcher.m_pitHome : &pitcher.m_pitAway,
                &pitcher.m_pitByMonth[MonthLineIndex(g_league->m_month)]},
        pitcher.m_pitVsLhb, pitcher.m_pitVsRhb, AddToPitchingLine, AddPitchingCounts);
    // Each line's opponents' rates stand as its counts make them since the game's first credit.
    const unsigned lines = linesStale ? PIT_RATES_ALL_LINES & ~unsigned(PIT_RATES_SEASON)
                                      : PIT_RATES_VENUE | PIT_RATES_MONTH | PIT_RATES_WEEK |
                                            (hands & 1 ? unsigned(PIT_RATES_VS_LHB) : 0u) |
                                            (hands & 2 ? unsigned(PIT_RATES_VS_RHB) : 0u);
    pitcher.ComputePitchingRates(home, lines, true);
}

