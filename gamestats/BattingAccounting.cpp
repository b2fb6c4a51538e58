// Every batting event of a game: the batter's lines of the game, the week, the season or the
// postseason and his splits, the pitcher's share, the career-high notes and the record checks.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "gamestats/BattingRecords.h"
#include "gamestats/RecordChecks.h"
#include "gamestats/StatLines.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

int TotalBasesOf(const int* c) { return c[BAT_1B] + 2 * c[BAT_2B] + 3 * c[BAT_3B] + 4 * c[BAT_HR]; }

// The thirteen counters of a line; each sum keeps its field's width.
void AddToLine(CBattingLine& line, const int* c) {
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

void AddToSeason(CBattingTotals& season, const int* c) {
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

constexpr unsigned kCareerHighGates = GatesOf(kBattingCareerHighs);
constexpr unsigned kRecordGates = GatesOf(kBattingRecordRows);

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

// A credit after which a season rate left to the end could come out other than it would now:
// one that takes something back, or adds more hits than at-bats, may make a divisor 0 again.
bool MayUndoADivisor(bool takesBack, const int* c) { return takesBack || c[BAT_H] > c[BAT_AB]; }

[[gnu::cold]] void CreditPostseason(CPlayer& batter, const int* c, bool home) {
    AddToLine(batter.m_batThisWeek, c);
    AddToLine(batter.m_batPostseason, c);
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
    AddToLine(batter.m_batThisWeek, c);
    AddToLine(home ? batter.m_batHome : batter.m_batAway, c);
    AddToLine(batter.m_batByMonth[MonthLineIndex(g_league->m_month)], c);
    AddToLine(againstRight ? batter.m_batVsRhp : batter.m_batVsLhp, c);
    RecomputeRates(batter, home,
                   situationLines | BAT_RATES_WEEK | BAT_RATES_VENUE | BAT_RATES_MONTH |
                       (againstRight ? BAT_RATES_VS_RHP : BAT_RATES_VS_LHP));
}

}  // namespace

void CGame::CreditBatting(int pa, int ab, int h, int b1, int b2, int b3, int hr, int rbi, int bb, int k, int hbp,
                          int ibb, int ci, int gdp, int sh, int sf) {
    if (!m_batter) return;
    CPlayer& batter = *m_batter;
    const CCreditChanges changes(CFourChanges{pa, ab, h, b1}, CFourChanges{b2, b3, hr, rbi},
                                 CFourChanges{bb, k, hbp, ibb}, CFourChanges{ci, gdp, sh, sf});
    const int (&c)[BATTING_CHANGES] = changes.m_changes;
    const bool takesBack = TakesSomethingBack(c);
    const bool mayUndoADivisor = MayUndoADivisor(takesBack, c);
    if (mayUndoADivisor) [[unlikely]] FreshenSeasonRates(batter);

    m_inningHits[InningRow()][m_battingSide] += h;
    AddToLine(batter.m_batGame, c);
    if (OpensAny<kCareerHighGates>(c)) NoteCareerHighs(kBattingCareerHighs, c, batter);
    const bool home = m_battingSide == 1;
    if (g_league->m_inPostseason) [[unlikely]] {
        CreditPostseason(batter, c, home);
        return;
    }

    if ((sh | sf | rbi) != 0 && m_pitcher) CreditPitcher(batter, *m_pitcher, c);
    AddToSeason(batter.m_batSeason, c);
    if (OpensAny<kRecordGates>(c) && GameCounts(*this))
        RunRecordChecks(*this, *m_recordBook, m_inning, kBattingRecordRows, c, batter, *Team(m_battingSide));

    unsigned lines = 0;
    if (m_runnersInScoringPosition) {
        AddToLine(batter.m_batRisp, c);
        lines |= BAT_RATES_RISP;
    }
    if (m_closeAndLate) {
        AddToLine(batter.m_batCloseLate, c);
        lines |= BAT_RATES_CLOSE_LATE;
    }
    if (batter.m_gamePosition == POS_PH) [[unlikely]] {
        AddToLine(batter.m_batPinchHitting, c);
        lines |= BAT_RATES_PINCH_HITTING;
    }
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
    if (mayUndoADivisor) [[unlikely]] {
        ComputeSeasonBattingRates(batter.m_batSeason);
        return;
    }
    tally->m_battingSeasonStale = true;
}

void AddBattingTally(CPlayer& batter, const int (&tally)[2][kCreditChanges], bool home, bool linesStale) {
    const unsigned hands = AddTallyRows<CBattingLine>(
        tally, {&batter.m_batThisWeek, home ? &batter.m_batHome : &batter.m_batAway,
                &batter.m_batByMonth[MonthLineIndex(g_league->m_month)]},
        batter.m_batVsLhp, batter.m_batVsRhp, AddToLine, AddToLine);
    // A situation's line the tally did not add to keeps the rates its counts make: they are
    // made again alike.
    const unsigned lines = linesStale ? BAT_RATES_ALL_LINES
                                      : kSituationLines | BAT_RATES_WEEK | BAT_RATES_VENUE | BAT_RATES_MONTH |
                                            (hands & 1 ? unsigned(BAT_RATES_VS_LHP) : 0u) |
                                            (hands & 2 ? unsigned(BAT_RATES_VS_RHP) : 0u);
    RecomputeBatterLineRates(batter, home, lines);
}
