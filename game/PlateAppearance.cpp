// Playing out the outcome of a plate appearance: count, pitches, runners, runs and credits.
#include "core/Helpers.h"
#include "core/Prefetch.h"
#include "game/Game.h"
#include "game/PlayCredits.h"
#include "model/BatterRates.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

bool InPostseason() { return g_league->m_inPostseason != 0; }

constexpr int kHitEvents[5] = {0, 600001, 600002, 600003, 600004};

// Asks for the batter's lines of the situations his credit adds to (runners in scoring position,
// close and late) while the outcome is played out: few of his plate appearances add to them, and
// by the next they are far from the processor.
[[gnu::always_inline]] inline void PrefetchSituationLines(const CGame& game) {
    if (!game.m_batter) return;
    if (game.m_runnersInScoringPosition) PrefetchEnds(game.m_batter->m_batRisp);
    if (game.m_closeAndLate) PrefetchEnds(game.m_batter->m_batCloseLate);
}

}  // namespace

void CGame::Redraw() {
    if (!m_quickSim) DrawScreen();
}

void CGame::RestartPanel() {
    m_panelLine = 1;
    m_panelActive = 0;
}

void CGame::HandleInjury(int event, int promptSide, void (CGame::*replace)()) {
    ReportEvent(event);
    if (promptSide == PROMPT_ALWAYS || (promptSide >= 0 && m_humanSubstitutions[promptSide])) ReportEvent(99);
    (this->*replace)();
    m_injuryOnPlay = 0;
    Redraw();
    RestartPanel();
}

// The bunt call tries what the base state allows; with the runners where no bunt makes sense
// the batter swings away. The squeeze needs a runner on third: without one it is such a bunt
// call too, instead of playing a squeeze for a runner who is not there.
bool CGame::TryBuntCall(int& outcome) {
    if (m_outs < 2 && !m_runner3 && (m_runner1 || m_runner2)) return ResolveBunt(0);
    if (m_outs < 2 && m_runner1 && m_runner3 && !m_runner2) return ResolveBunt(0);
    if (BasesEmpty() || m_outs >= 2) return ResolveBunt(1);
    outcome = PitchOutcome();
    return false;
}

int CGame::ResolvePlateAppearance(int outcome) {
    m_outcome = outcome;
    PrefetchSituationLines(*this);
    if (m_offensiveCall == CALL_BUNT || (m_offensiveCall == CALL_SQUEEZE && !m_runner3)) {
        if (TryBuntCall(outcome)) return 0;
        m_outcome = outcome;
    }
    MakeCount(outcome);
    if (m_offensiveCall == CALL_SQUEEZE) {
        ResolveBunt(2);
        return 0;
    }
    if (m_pitchingCall == CALL_INTENTIONAL_WALK) {
        m_balls = 3;
        m_strikes = 0;
    }
    if (!m_quickSim) DrawLineScore();
    m_pitcher->m_gameStrikes += m_strikes;
    m_pitcher->m_gamePitches += m_balls + m_strikes;

    const auto dispatch = [this](int code) {
        switch (code) {
        case OUT_SINGLE: ResolveSingle(); break;
        case OUT_DOUBLE: ResolveDouble(); break;
        case OUT_TRIPLE: ResolveTriple(); break;
        case OUT_HOME_RUN: ResolveHomeRun(); break;
        case OUT_BALL_IN_PLAY: ResolveBallInPlay(); break;
        default: break;
        }
    };
    dispatch(outcome);
    if (m_repeatFlag) {
        outcome = m_repeatOutcome;
        m_outcome = outcome;
        dispatch(outcome);
    }
    m_prevOutcome = m_lastOutcome;
    m_lastOutcome = outcome;

    ++m_pitcher->m_gamePitches;
    if (outcome != OUT_WALK && outcome != OUT_HIT_BY_PITCH) ++m_pitcher->m_gameStrikes;

    if (outcome == OUT_WALK) {
        const bool intentional = m_pitchingCall == CALL_INTENTIONAL_WALK;
        ReportEvent(intentional ? 10001 : 10000);
        AdvanceRunnersFromFirst(1);
        m_runner1 = m_batter;
        CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, m_pitcher);
        if (intentional && !InPostseason()) {
            FreshenSeasonRates(*m_batter);
            ++m_batter->m_batSeason.m_intentionalWalks;
            ++m_pitcher->m_pitSeason.m_intentionalWalks;
        }
    } else if (outcome == OUT_HIT_BY_PITCH) {
        ReportEvent(10002);
        AdvanceRunnersFromFirst(1);
        m_runner1 = m_batter;
        CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        CreditPitching(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, m_pitcher);
        m_injuryOnPlay = CheckInjury(m_batter, 0);
        if (m_injuryOnPlay) HandleInjury(700000, m_battingSide, &CGame::ReplaceInjuredRunner);
        if (m_prevOutcome == OUT_HOME_RUN && RandomRange(3) == 1 && !m_batter->m_isPitcher) {
            ReportEvent(650000);
            m_pitcher->m_status = STATUS_EJECTED;
            m_batter->m_status = STATUS_EJECTED;
            ReplacePitcher();
            ReplaceRunnerOnFirst();
            Redraw();
            RestartPanel();
        }
    } else if (outcome == OUT_INTERFERENCE) {
        ReportEvent(10003);
        AdvanceRunnersFromFirst(1);
        m_runner1 = m_batter;
        m_batter->m_reachedOnError = 1;
        m_reachedOnInterference = 1;
        CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        if (!InPostseason()) {
            CreditFielding(POS_C, 0, 0, 1, 0);
            ++m_pitcher->m_pitSeason.m_catcherInterference;
            FreshenSeasonRates(*m_batter);
            ++m_batter->m_batSeason.m_catcherInterference;
        }
    }

    CreditScoringRunners(true);

    if (outcome == OUT_STRIKEOUT) ResolveStrikeout();

    const bool creditedHit = outcome >= OUT_SINGLE && outcome <= OUT_HOME_RUN &&
                             !(outcome == OUT_SINGLE && m_skipSingleCredit);
    if (creditedHit) {
        const int b1 = outcome == OUT_SINGLE, b2 = outcome == OUT_DOUBLE, b3 = outcome == OUT_TRIPLE,
                  hr = outcome == OUT_HOME_RUN;
        ++m_teamTotals[m_battingSide].m_hits;
        CreditBatting(1, 1, 1, b1, b2, b3, hr, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 1, 0, 1, b1, b2, b3, hr, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        ReportEvent(kHitEvents[outcome]);
        CPlayer* runner = outcome == OUT_DOUBLE ? m_runner2 : outcome == OUT_TRIPLE ? m_runner3 : nullptr;
        if (runner) {
            m_injuryOnPlay = CheckInjury(runner, 5);
            if (m_injuryOnPlay) HandleInjury(700015, m_battingSide, &CGame::ReplaceInjuredRunner);
        }
    }

    if (m_pitcher) {
        m_injuryOnPlay = CheckInjury(m_pitcher, 6);
        if (m_injuryOnPlay) HandleInjury(700006, PROMPT_ALWAYS, &CGame::ReplacePitcher);
    }
    m_skipSingleCredit = 0;
    return 0;
}

// The runs of the play, one scoring runner after the other: run, RBI (when the play allows one)
// and the run charged to the pitcher he reached against, earned unless an error made it.
void CGame::CreditScoringRunners(bool withRbi) {
    const int count = m_scoringRunners.GetSize();
    m_teamTotals[m_battingSide].m_runs += count;
    m_inningRuns[InningRow()][m_battingSide] += count;
    for (int i = 0; i < count; ++i) {
        CPlayer* runner = m_scoringRunners.GetItem<CPlayer>(i);
        ++m_runsThisPlay;
        CreditRunner(1, 0, 0, runner);
        // Only a run the batter is credited with reaches his RBI counts: a +1 taken back with a
        // -1 would have run the RBI record checks and career-high notes for an RBI he never got.
        if (withRbi && !m_noRbi && !(m_reachedOnInterference && !m_errorInInning))
            CreditBatting(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
        const bool earned = !m_errorInInning && !m_reachedOnInterference && !runner->m_reachedOnError;
        CPlayer* charged = runner->m_responsiblePitcher ? runner->m_responsiblePitcher : m_pitcher;
        CreditPitching(0, 0, 0, 0, 0, 0, 0, 0, 1, earned ? 1 : 0, 0, 0, 0, 0, 0, 0, charged);
    }
}

int CGame::ResolveStrikeout() {
    ++m_strikeoutsThisInning;
    if (RandomRange(600) == 1 && !m_runner1 && !m_runner3 && m_balls <= 2) {
        m_strikeoutWording = 0;
        ReportEvent(1);
        if (m_runner2) {
            m_runner3 = m_runner2;
            m_runner2 = nullptr;
        }
        m_runner1 = m_batter;
        CPlayer* catcher = FielderAt(POS_C);
        if (!InPostseason() && catcher) ++catcher->m_fielding[POS_C].m_passedBalls;
        return 0;
    }
    if (RandomRange(200) == 1 && m_outs <= 1 && !m_runner1 && !m_runner3 && m_balls <= 2) {
        m_strikeoutWording = 0;
        ReportEvent(2);
        CreditFielding(POS_C, 1, 0, 0, 0);
        CreditFielding(POS_1B, 0, 1, 0, 0);
        ++m_outs;
        CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        return 0;
    }
    m_batterEjected = RandomRange(300) == 1 && !m_batter->m_isPitcher;
    const bool wordingRoll = RandomRange(10) > 7;
    m_strikeoutWording = wordingRoll && !m_batterEjected;
    ReportEvent(0);
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
    // The batter faced, the at-bat, the strikeout and the out in one credit: they leave the
    // pitcher's lines as the two credits of the strikeout and of the out did, at half the cost.
    CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, m_pitcher);
    CreditFielding(POS_C, 0, 1, 0, 0);
    ++m_outs;
    if (m_batterEjected) {
        ReplaceBatter(m_battingOrderSlot[m_battingSide]);
        Redraw();
        RestartPanel();
    }
    return 0;
}
