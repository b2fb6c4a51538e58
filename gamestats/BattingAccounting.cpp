// Every batting event of a game past the adds its inline part makes (game/PlayCredits.h): the
// postseason's lines, the pitcher's share, the career-high notes, the record checks and the
// tallies, added at the game's end.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "game/PlayCredits.h"
#include "gamestats/BattingRecords.h"
#include "gamestats/RecordChecks.h"
#include "gamestats/StatLines.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// clang-format off
constexpr CCareerHighRow kBattingCareerHighs[] = {
    {BAT_H, [](const CPlayer& p) { return int(p.m_batGame.m_hits); }, &CPlayerRecord::m_bestGameHits,
     &CPlayerGameState::m_notedCareerHighHits, 2, " set a career high for hits in a game !"},
    {BAT_RBI, [](const CPlayer& p) { return int(p.m_batGame.m_rbi); }, &CPlayerRecord::m_bestGameRbi,
     &CPlayerGameState::m_notedCareerHighRbi, 2, " set a career high for RBI in a game !"},
    {BAT_HR, [](const CPlayer& p) { return int(p.m_batGame.m_homeRuns); }, &CPlayerRecord::m_bestGameHomeRuns,
     &CPlayerGameState::m_notedCareerHighHomeRuns, 2, " set a career high for homeruns in a game !"},
};
// clang-format on

static_assert(EntriesInBook(kBattingRecordRows), "a check names an entry outside the book");
static_assert(kBattingCareerHighGates == GatesOf(kBattingCareerHighs), "the inline part notes these rows");
static_assert(kBattingRecordGates == GatesOf(kBattingRecordRows), "the inline part notes these rows");

// The situations' lines, whose rates the batter's introduction tells of in a game someone
// watches.
constexpr unsigned kSituationLines = BAT_RATES_RISP | BAT_RATES_CLOSE_LATE | BAT_RATES_PINCH_HITTING;

// Within a game nothing but its batting credits changes the counts of a batter's split lines
// (his runs and steals are no part of their rates). So his first credit of the game makes every
// line's rates agree with its counts (as they may not, read from the disk), and a later one
// recomputes the season's, which other plays add to, and only the split lines it added to.
void RecomputeRates(CPlayer& batter, bool home, unsigned changedLines) {
    if (!batter.m_battingRatesFresh) {
        batter.m_battingRatesFresh = 1;
        changedLines = BAT_RATES_ALL_LINES;
    }
    RecomputeBatterRates(batter, home, changedLines);
}

[[gnu::cold]] void CreditPostseason(CPlayer& batter, const int* c, bool home) {
    AddToBattingLine(batter.m_batThisWeek, c);
    AddToBattingLine(batter.m_batPostseason, c);
    RecomputeRates(batter, home, BAT_RATES_WEEK | BAT_RATES_POSTSEASON);
}

// The pitcher's share of a credit: the sacrifices and runs batted in he allowed.
[[gnu::cold]] void CreditPitcher(const CPlayer& batter, CPlayer& pitcher, const int* c) {
    CPitchingTotals& season = pitcher.m_pitSeason;
    season.m_sacrificeHits += c[BAT_SH];
    season.m_sacrificeFlies += c[BAT_SF];
    // A switch hitter bats right against a left-hander.
    const bool againstRight = batter.m_bats == 'R' || (batter.m_bats == 'S' && pitcher.m_throws == 'L');
    (againstRight ? pitcher.m_pitVsRhb : pitcher.m_pitVsLhb).m_rbiAllowed += c[BAT_RBI];
    season.m_rbiAllowed += c[BAT_RBI];
}

// A credit to the week's, the venue's, the month's and the hand's lines at once, in a game
// someone watches (or to a batter it cannot tally), with the situations' lines it added to.
[[gnu::cold]] void CreditLinesInTurn(CPlayer& batter, const int* c, bool home, bool againstRight,
                                     unsigned situationLines) {
    AddToBattingLine(batter.m_batThisWeek, c);
    AddToBattingLine(home ? batter.m_batHome : batter.m_batAway, c);
    AddToBattingLine(batter.m_batByMonth[MonthLineIndex(g_league->m_month)], c);
    AddToBattingLine(againstRight ? batter.m_batVsRhp : batter.m_batVsLhp, c);
    RecomputeRates(batter, home,
                   situationLines | BAT_RATES_WEEK | BAT_RATES_VENUE | BAT_RATES_MONTH |
                       (againstRight ? BAT_RATES_VS_RHP : BAT_RATES_VS_LHP));
}

}  // namespace

// The rest of a batting credit (game/PlayCredits.h), whose lines of the game, the season and the
// situations have their adds.
void CGame::FinishBattingCredit(const int* c, unsigned notes) {
    CPlayer& batter = *m_batter;
    const bool takesBack = (notes & CREDIT_TAKES_BACK) != 0;
    m_inningHits[InningRow()][m_battingSide] += c[BAT_H];
    if (notes & CREDIT_OPENS_CAREER_HIGHS) NoteCareerHighs(kBattingCareerHighs, c, batter);
    const bool home = m_battingSide == 1;
    if (g_league->m_inPostseason) [[unlikely]] {
        CreditPostseason(batter, c, home);
        return;
    }

    if ((c[BAT_SH] | c[BAT_SF] | c[BAT_RBI]) != 0 && m_pitcher) CreditPitcher(batter, *m_pitcher, c);
    if ((notes & CREDIT_OPENS_RECORDS) && GameCounts(*this))
        RunRecordChecks<kBattingRecordRows>(*this, *m_recordBook, m_inning, c, batter, *Team(m_battingSide));

    const unsigned lines = (m_runnersInScoringPosition ? unsigned(BAT_RATES_RISP) : 0u) |
                           (m_closeAndLate ? unsigned(BAT_RATES_CLOSE_LATE) : 0u) |
                           (batter.m_gamePosition == POS_PH ? unsigned(BAT_RATES_PINCH_HITTING) : 0u);
    const bool againstRight = m_pitcher && m_pitcher->m_throws == 'R';
    CCreditTally* const tally = CreditTallyOf(batter, takesBack);
    if (!tally) [[unlikely]] {
        CreditLinesInTurn(batter, c, home, againstRight, lines);
        return;
    }
    AddToTallyRow(tally->m_batting[againstRight], c);
    tally->m_batted = true;
    tally->m_battingHome = home;
    // From his first credit of the game on, the rates of his lines are made when the tally is
    // added, as that credit would have made them: those of the situations too, which only the
    // introductions of a game someone watches read.
    if (!batter.m_battingRatesFresh) {
        batter.m_battingRatesFresh = 1;
        tally->m_battingLinesStale = true;
    }
    // The season's rates are made when they are read, unless this credit could make them come
    // out otherwise.
    if (notes & CREDIT_MAY_UNDO_A_DIVISOR) [[unlikely]] {
        ComputeSeasonBattingRates(batter.m_batSeason);
        return;
    }
    tally->m_battingSeasonStale = true;
}

void AddBattingTally(CPlayer& batter, const int (&tally)[2][kCreditChanges], bool home, bool linesStale) {
    const unsigned hands = AddTallyRows<CBattingLine>(
        tally, {&batter.m_batThisWeek, home ? &batter.m_batHome : &batter.m_batAway,
                &batter.m_batByMonth[MonthLineIndex(g_league->m_month)]},
        batter.m_batVsLhp, batter.m_batVsRhp, AddToBattingLine, AddToBattingLine);
    // A situation's line the tally did not add to keeps the rates its counts make: they are
    // made again alike.
    const unsigned lines = linesStale ? BAT_RATES_ALL_LINES
                                      : kSituationLines | BAT_RATES_WEEK | BAT_RATES_VENUE | BAT_RATES_MONTH |
                                            (hands & 1 ? unsigned(BAT_RATES_VS_LHP) : 0u) |
                                            (hands & 2 ? unsigned(BAT_RATES_VS_RHP) : 0u);
    RecomputeBatterLineRates(batter, home, lines);
}
