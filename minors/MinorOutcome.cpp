// One minor-league plate appearance: its outcome drawn from the matchup lines against the
// league's base rates, its count, and its resolution with the credits and runs.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/OutcomeChances.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

int CMinorLeagueGame::PitchOutcome() {
    CPlayer& batter = *m_batter;
    CPlayer& pitcher = *m_pitcher;
    m_noRbi = 0;
    batter.m_responsiblePitcher = &pitcher;

    const bool pitcherLeft = pitcher.m_throws == 'L';
    const bool batsLeft = batter.m_bats == 'L' || (batter.m_bats == 'S' && !pitcherLeft);
    m_batterBatsRight = batsLeft ? 0 : 1;
    COutcomeChances c = m_outcomeShares.Chances(batter, pitcher, pitcherLeft, batsLeft, m_parkInPlay);

    if (RandomRange(58666) < 10) return OUT_INTERFERENCE;

    if (m_pitchingCall == CALL_PITCH_AROUND) {
        c.m_walk = RoundHalfUp(c.m_walk * 1.3);
        c.m_hit = RoundHalfUp(c.m_hit * 0.95);
    }
    if (m_pitchingCall == CALL_HOLD_RUNNER) {
        c.m_walk = RoundHalfUp(c.m_walk * 1.2);
        c.m_hit = RoundHalfUp(c.m_hit * 0.9);
    }
    if (m_offensiveCall == CALL_HIT_AND_RUN) c.m_walk = 0;
    if (pitcher.m_gameStamina != 0 && pitcher.m_gameStamina < pitcher.m_gamePitches) {
        pitcher.m_status = STATUS_TIRED;
        RaiseForFatigue(c, std::min(pitcher.m_gamePitches - pitcher.m_gameStamina, 30));
    }

    int outcome = DrawOutcome(c, m_offensiveCall == CALL_HIT_AND_RUN, m_priorBalls);
    const int hitKind = outcome <= OUT_HOME_RUN ? outcome : 0;
    if (m_pitchingCall == CALL_INTENTIONAL_WALK) outcome = OUT_WALK;
    // The winning run on second or third: the hit that brings him home is a single, even over
    // an intentional walk.
    if (m_inning >= 9 && m_battingSide == 1 && IsTied() && (hitKind == OUT_DOUBLE || hitKind == OUT_TRIPLE) &&
        (m_runner2 || m_runner3))
        outcome = OUT_SINGLE;
    return outcome;
}

void CMinorLeagueGame::MakeCount(int outcome) {
    const bool threeOhStands = m_batter->m_batGrade[3] >= 9 && IsCloseGame();
    DrawFinalCount(outcome, threeOhStands, m_priorBalls, m_priorStrikes, m_balls, m_strikes);
}

// The bunt call tries what the bases allow; with runners on second and third, on third alone or
// the bases loaded and fewer than two outs the batter swings away after all.
bool CMinorLeagueGame::TryBunt() {
    if (!m_runner3 && (m_runner1 || m_runner2) && m_outs < 2) return ResolveBunt(0);
    if (m_runner1 && m_runner3 && !m_runner2 && m_outs < 2) return ResolveBunt(0);
    if (BasesEmpty() || m_outs >= 2) return ResolveBunt(1);
    return false;
}

void CMinorLeagueGame::ResolvePlateAppearance(int outcome) {
    m_outcome = outcome;
    if (m_offensiveCall == CALL_BUNT) {
        // A bunt single with two outs can push in the runner from third: his run counts.
        if (TryBunt()) {
            CreditPlateAppearanceRuns();
            return;
        }
        outcome = PitchOutcome();
        m_outcome = outcome;
    }
    MakeCount(outcome);
    if (m_offensiveCall == CALL_SQUEEZE) {
        // The managers never call a squeeze; one without a runner on third is a sacrifice.
        ResolveBunt(m_runner3 ? 2 : 0);
        return;
    }
    if (m_pitchingCall == CALL_INTENTIONAL_WALK) m_balls = 3;
    m_pitcher->m_gameStrikes += m_strikes;
    m_pitcher->m_gamePitches += m_balls + m_strikes;

    ResolveOutcome(outcome);
    if (m_redoPending) {
        ResolveOutcome(m_redoOutcome);
        m_outcome = m_redoOutcome;
    }
    m_prevOutcome = m_lastOutcome;
    m_lastOutcome = m_outcome;

    ++m_pitcher->m_gamePitches;
    if (m_outcome != OUT_WALK && m_outcome != OUT_HIT_BY_PITCH) ++m_pitcher->m_gameStrikes;

    switch (m_outcome) {
    case OUT_WALK:
        AdvanceRunnerFromFirst(1);
        BatterToFirst();
        CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
        CreditPitching(1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, m_pitcher);
        break;
    case OUT_HIT_BY_PITCH:
        AdvanceRunnerFromFirst(1);
        BatterToFirst();
        CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0);
        CreditPitching(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, m_pitcher);
        break;
    case OUT_INTERFERENCE:
        AdvanceRunnerFromFirst(1);
        BatterToFirst();
        m_batter->m_reachedOnError = 1;
        m_batterReachedOnError = 1;
        CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        CreditFielding(1);
        break;
    default: break;
    }
    CreditPlateAppearanceRuns();
    if (m_outcome == OUT_STRIKEOUT) ResolveStrikeout();
    if (m_outcome >= OUT_SINGLE && m_outcome <= OUT_HOME_RUN) CreditHit(m_outcome);
    m_batterOutStretching = 0;
}

void CMinorLeagueGame::ResolveOutcome(int outcome) {
    switch (outcome) {
    case OUT_SINGLE: ResolveSingle(); break;
    case OUT_DOUBLE: ResolveDouble(); break;
    case OUT_TRIPLE: ResolveTriple(); break;
    case OUT_HOME_RUN: ResolveHomeRun(); break;
    case OUT_BALL_IN_PLAY: ResolveBallInPlay(); break;
    default: break;
    }
}

// The runs of a plate appearance, each batted in unless an error or a double play says not.
void CMinorLeagueGame::CreditPlateAppearanceRuns() { BookScoringRunners(true); }

void CMinorLeagueGame::CreditHit(int kind) {
    if (kind == OUT_SINGLE && m_batterOutStretching) return;
    ++m_teamTotals[m_battingSide].m_hits;
    const int b1 = kind == OUT_SINGLE, b2 = kind == OUT_DOUBLE, b3 = kind == OUT_TRIPLE, hr = kind == OUT_HOME_RUN;
    CreditBatting(1, 1, 1, b1, b2, b3, hr, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, 0, 1, b2, b3, hr, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}
