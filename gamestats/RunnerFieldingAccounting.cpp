// Runs, stolen bases and caught stealing of a runner; putouts, assists, errors and double plays
// of a fielder.
#include "game/Game.h"
#include "game/GameCounts.h"
#include "gamestats/BattingRecords.h"
#include "gamestats/RecordChecks.h"
#include "gamestats/StatLines.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

template <class Line>
void AddRunning(Line& line, const int* c) {
    line.m_runs += c[RUN_R];
    line.m_stolenBases += c[RUN_SB];
    line.m_caughtStealing += c[RUN_CS];
}

// A player's line at a position, or his club's season fielding.
template <class Line>
void AddChances(Line& line, int assists, int putouts, int errors, int doublePlays) {
    line.m_assists += assists;
    line.m_putouts += putouts;
    line.m_errors += errors;
    line.m_doublePlays += doublePlays;
    line.m_totalChances += assists + putouts + errors;
    if (line.m_totalChances != 0) line.m_fieldingPct = double(line.m_assists + line.m_putouts) / line.m_totalChances;
}

// clang-format off
constexpr CCareerHighRow kRunnerCareerHighs[] = {
    {RUN_R, [](const CPlayer& p) { return int(p.m_batGame.m_runs); }, &CPlayerRecord::m_bestGameRuns,
     &CPlayerGameState::m_notedRunsHigh, 2, " set a career high for runs in a game !"},
};
// clang-format on

static_assert(EntriesInBook(kRunnerRecordRows), "a check names an entry outside the book");
// Only a run opens the career highs: the other credits do not even call for them.
static_assert(GatesOf(kRunnerCareerHighs) == 1u << RUN_R);

}  // namespace

void CGame::CreditRunner(int runs, int stolenBases, int caughtStealing, CPlayer* runner) {
    if (!runner) return;
    CPlayer& r = *runner;
    if (stolenBases || caughtStealing) FreshenSeasonRates(r);
    const int c[RUNNER_CHANGES] = {runs, stolenBases, caughtStealing};
    AddRunning(r.m_batThisWeek, c);
    AddRunning(r.m_batGame, c);
    if (runs > 0) NoteCareerHighs(kRunnerCareerHighs, c, r);
    if (g_league->m_inPostseason) {
        AddRunning(r.m_batPostseason, c);
        return;
    }
    AddRunning(r.m_batSeason, c);
    if (m_pitcher) {
        m_pitcher->m_pitSeason.m_stolenBases += stolenBases;
        m_pitcher->m_pitSeason.m_caughtStealing += caughtStealing;
    }
    if (GameCounts(*this))
        RunRecordChecks<kRunnerRecordRows>(*this, *m_recordBook, m_inning, c, r, *Team(m_battingSide));
    AddRunning(r.m_batByMonth[MonthLineIndex(g_league->m_month)], c);
    if (m_closeAndLate) AddRunning(r.m_batCloseLate, c);
    AddRunning(m_pitcher && m_pitcher->m_throws == 'R' ? r.m_batVsRhp : r.m_batVsLhp, c);
    if (r.m_gamePosition == POS_PH) AddRunning(r.m_batPinchHitting, c);
    AddRunning(m_battingSide == 0 ? r.m_batAway : r.m_batHome, c);
}

void CGame::CreditFielding(int position, int assists, int putouts, int errors, int doublePlays) {
    m_inningErrors[InningRow()][m_fieldingSide] += errors;
    // A position nobody holds (a lineup still being repaired) has nobody to credit.
    CPlayer* fielder = FielderAt(position);
    if (!fielder) return;
    fielder->m_gameErrors += errors;
    if (g_league->m_inPostseason) return;
    AddChances(fielder->m_fielding[position], assists, putouts, errors, doublePlays);
    AddChances(Team(m_fieldingSide)->m_record.m_teamFielding, assists, putouts, errors, doublePlays);
}
