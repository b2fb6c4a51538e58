// One draw decides a plate appearance: batter's rate x pitcher's rate / league rate, per
// 300000 plate appearances; the ball-strike count is drawn afterwards and only dresses it.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/OutcomeChances.h"
#include "model/League.h"

namespace {

// A pitcher who has not warmed up but is within his pitch limit pitches as if 10 pitches over it.
constexpr int kColdPitcherPenalty = 10;

}  // namespace

int CGame::PitchOutcome() {
    CPlayer& batter = *m_batter;
    CPlayer& pitcher = *m_pitcher;
    m_noRbi = 0;
    m_runnersInScoringPosition = m_runner2 || m_runner3;
    m_closeAndLate = m_inning >= 7 && (IsTied() || LeadMargin(1) == 1 || TrailMargin(1) == 1);
    batter.m_responsiblePitcher = &pitcher;

    const bool pitcherLeft = pitcher.m_throws == 'L';
    const CBattingLine& b = batter.MatchupBatting(pitcherLeft, m_park);
    const bool batsLeft = batter.m_bats == 'L' || (batter.m_bats == 'S' && !pitcherLeft);
    const CPitchingLine& p = pitcher.MatchupPitching(batsLeft, m_park);
    m_batsRight = batsLeft ? 0 : 1;

    double bAvg = b.m_avg;
    double pAvg = p.m_oppAvg;
    if (pitcher.m_injuryStatus) pAvg += pitcher.m_effectivenessPct * 0.0015;
    if (batter.m_injuryStatus) bAvg -= batter.m_effectivenessPct * 0.0015;

    COutcomeChances c = BaseOutcomeChances(b, p, bAvg, pAvg);

    if (RandomRange(58666) < 10) return OUT_INTERFERENCE;

    if (m_pitchingCall == CALL_PITCH_AROUND) {
        c.m_walk = RoundHalfUp(c.m_walk * 1.4);
        c.m_hit = RoundHalfUp(c.m_hit * 0.9);
    } else if (m_pitchingCall == CALL_HOLD_RUNNER) {
        c.m_walk = RoundHalfUp(c.m_walk * 1.2);
        c.m_hit = RoundHalfUp(c.m_hit * 0.9);
    }
    if (m_offensiveCall == CALL_HIT_AND_RUN) c.m_walk = 0;

    int k = kColdPitcherPenalty;
    if (pitcher.m_gameStamina != 0 && pitcher.m_gameStamina < pitcher.m_gamePitches) {
        pitcher.m_status = STATUS_TIRED;
        k = std::min(pitcher.m_gamePitches - pitcher.m_gameStamina, 20);
        RaiseForFatigue(c, k);
    }
    if (m_humanSubstitutions[m_fieldingSide] && m_warmupRule && !pitcher.m_warmedUp) RaiseForFatigue(c, k);

    int outcome = DrawOutcome(c, m_offensiveCall == CALL_HIT_AND_RUN, m_priorBalls);
    if (m_inning >= 9 && m_battingSide == 1 && IsTied() && (outcome == OUT_DOUBLE || outcome == OUT_TRIPLE) &&
        (m_runner2 || m_runner3))
        outcome = OUT_SINGLE;
    if (m_pitchingCall == CALL_INTENTIONAL_WALK) outcome = OUT_WALK;
    return outcome;
}

void CGame::MakeCount(int outcome) {
    const bool threeOhStands = m_batter->m_batGrade[3] >= 9 && IsCloseGame();
    DrawFinalCount(outcome, threeOhStands, m_priorBalls, m_priorStrikes, m_balls, m_strikes);
}
