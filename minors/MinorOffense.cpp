// Minor-league plays before the pitch is put in play: steals, the hit and run, wild pitches,
// passed balls and balks; and the bunts of the plate appearance.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/OutcomeChances.h"
#include "game/PlayTables.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

namespace {

double FieldingPctAtCatcher(const CPlayer* catcher) { return catcher ? catcher->m_fieldingPct[POS_C] : 0.0; }
int ArmOf(const CPlayer* catcher) { return catcher ? catcher->m_catcherArm : 0; }

}  // namespace

// The pitch thrown while the runner goes, a strike seven times in ten; it joins the count later.
void CMinorLeagueGame::DrawPriorPitch() {
    if (RandomRange(100) < 70)
        m_priorStrikes = 1;
    else
        m_priorBalls = 1;
}

void CMinorLeagueGame::AddPriorPitchToCount() {
    m_balls += m_priorBalls;
    m_strikes += m_priorStrikes;
}

bool CMinorLeagueGame::AttemptStealSecond() {
    if (m_runner2 || !m_runner1 || m_stealDecided) return false;
    CPlayer* runner = m_runner1;
    DrawPriorPitch();
    const int jump = m_offensiveCall == CALL_HIT_AND_RUN ? -100 : RandomRange(100) - 1;
    if (jump > 15 * runner->m_speed + 3 - 5 * m_pitcher->m_holdingRunners) {
        m_stealDecided = 1;
        AddPriorPitchToCount();
        return false;
    }
    const CPlayer* catcher = FielderAt(POS_C);
    const int a = RoundHalfUp(100 * FieldingPctAtCatcher(catcher));
    if (RandomRange(100) >= a - 4) {
        // The catcher throws it away: the runner goes on to third, and one already there scores.
        CreditRunner(0, 1, 0, runner);
        m_runner1 = nullptr;
        m_runner2 = runner;
        runner->m_reachedOnError = 1;
        CreditFielding(1);
        ++m_teamTotals[m_fieldingSide].m_errors;
        m_batterReachedOnError = 1;
        AdvanceRunnerFromSecond(1);
        ScorePlayRuns();
        m_batterReachedOnError = 0;
        m_stealDecided = 1;
        return true;
    }
    int t = 10 * runner->m_stealing + 47 - 5 * ArmOf(catcher);
    if (m_pitchingCall == CALL_HOLD_RUNNER) t -= 10;
    if (m_offensiveCall == CALL_HIT_AND_RUN) t -= 15;
    m_runner1 = nullptr;
    if (RandomRange(100) < t) {
        CreditRunner(0, 1, 0, runner);
        m_runner2 = runner;
    } else {
        CreditRunner(0, 0, 1, runner);
        ++m_outs;
        CreditOuts(1);
        if (m_outs == 3) m_callNextBatter = 1;
    }
    return true;
}

bool CMinorLeagueGame::AttemptStealThird(bool doubleSteal) {
    if (m_runner3 || !m_runner2 || m_stealDecided || (doubleSteal && !m_runner1)) return false;
    CPlayer* lead = m_runner2;
    CPlayer* trailer = doubleSteal ? m_runner1 : nullptr;
    DrawPriorPitch();
    const int jump = m_offensiveCall == CALL_HIT_AND_RUN ? -100 : RandomRange(150);
    if (jump > 5 * lead->m_speed) {
        m_stealDecided = 1;
        AddPriorPitchToCount();
        return false;
    }
    const auto trailerSteals = [this, trailer]() {
        if (!trailer) return;
        m_runner2 = trailer;
        m_runner1 = nullptr;
        CreditRunner(0, 1, 0, trailer);
    };
    if (RandomRange(100) <= 5) {
        // The catcher throws it away and the lead runner comes home on the error.
        CreditRunner(0, 1, 0, lead);
        lead->m_reachedOnError = 1;
        m_runner2 = nullptr;
        CreditFielding(1);
        ++m_teamTotals[m_fieldingSide].m_errors;
        m_batterReachedOnError = 1;
        trailerSteals();
        m_scoringRunners.Add(lead);
        ScorePlayRuns();
        m_batterReachedOnError = 0;
        m_stealDecided = 1;
        AddPriorPitchToCount();
        return true;
    }
    const CPlayer* catcher = FielderAt(POS_C);
    int t = 10 * lead->m_stealing + 50 - 5 * ArmOf(catcher);
    if (m_pitchingCall == CALL_HOLD_RUNNER) t -= 10;
    if (m_offensiveCall == CALL_HIT_AND_RUN) t -= 15;
    m_runner2 = nullptr;
    if (RandomRange(100) < t) {
        CreditRunner(0, 1, 0, lead);
        m_runner3 = lead;
        trailerSteals();
    } else {
        CreditRunner(0, 0, 1, lead);
        ++m_outs;
        CreditOuts(1);
        trailerSteals();
        if (m_outs == 3) m_callNextBatter = 1;
    }
    return true;
}

bool CMinorLeagueGame::ResolveHitAndRun() {
    m_stealDecided = 0;
    const uint8_t* grade = m_batter->m_batGrade;
    if (RandomRange(100) < 5 * grade[0] + 5 * grade[4] + 10) return false;
    if (m_runner3) {
        // The batter missed: the runner on third is caught off the base.
        m_runner3 = nullptr;
        ++m_outs;
        CreditOuts(1);
        if (m_outs == 3) m_callNextBatter = 1;
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        return true;
    }
    if (m_runner1 && !m_runner2)
        AttemptStealSecond();
    else if (m_runner2 && !m_runner1)
        AttemptStealThird(false);
    else if (m_runner1 && m_runner2)
        AttemptStealThird(true);
    else
        return false;
    return true;
}

// The count after a pitch got away, drawn afresh as for a ball put in play.
void CMinorLeagueGame::RedrawCountForBatteryPlay() {
    const bool threeOhStands = m_batter->m_batGrade[3] >= 9 && IsCloseGame();
    DrawFinalCount(OUT_BALL_IN_PLAY, threeOhStands, m_priorBalls, m_priorStrikes, m_balls, m_strikes);
}

namespace {

// A wild pitch (kind 0), passed ball (1) or balk (2) that happened: the count it leaves, the
// pitches, the credit and the runners' base each.
void MakeBatteryPlay(CMinorLeagueGame& g, int kind) {
    CPlayer& pitcher = *g.m_pitcher;
    g.RedrawCountForBatteryPlay();
    if (kind == 0 || kind == 1) {
        if (g.m_balls == 3) g.m_balls = 2;
        if (kind == 0) g.CreditPitching(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, g.m_pitcher);
        ++g.m_balls;
        pitcher.m_gameStrikes += g.m_strikes;
        // As the count has always been kept: the pitch that got away once more on top of the
        // count that already holds it.
        pitcher.m_gamePitches += g.m_balls + 1 + g.m_strikes;
    } else {
        pitcher.m_gameStrikes += g.m_strikes;
        pitcher.m_gamePitches += g.m_balls + g.m_strikes;
    }
    g.m_priorBalls = g.m_balls;
    g.m_priorStrikes = g.m_strikes;
    if (kind == 2) g.CreditPitching(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, g.m_pitcher);
    g.AdvanceAllRunners();
}

}  // namespace

bool CMinorLeagueGame::CheckWildPitchPassedBallBalk(int kind) {
    if (BasesEmpty()) return false;
    const CBatteryBars& bars = m_outcomeShares.BatteryOf(*m_pitcher, m_parkInPlay);
    const CPlayer* catcher = FielderAt(POS_C);
    const bool happened = kind == 0   ? RandomRange(500) <= bars.m_wildPitch
                          : kind == 1 ? RandomRange(450) <= (catcher ? catcher->m_passedBalls : 0)
                                      : RandomRange(bars.m_balkRange) <= bars.m_balks;
    if (happened) MakeBatteryPlay(*this, kind);
    ScorePlayRuns();
    return happened;
}

// The three checks of CheckWildPitchPassedBallBalk in their order, with the same draws, the
// pitcher's bars and the catcher looked up once. Before the pitch nobody has scored on the play
// yet, so a check that finds nothing has no runs to book.
bool CMinorLeagueGame::CheckBatteryPlays() {
    if (BasesEmpty()) return false;
    const CBatteryBars& bars = m_outcomeShares.BatteryOf(*m_pitcher, m_parkInPlay);
    int kind = 0;
    if (RandomRange(500) > bars.m_wildPitch) {
        const CPlayer* catcher = FielderAt(POS_C);
        kind = 1;
        if (RandomRange(450) > (catcher ? catcher->m_passedBalls : 0)) {
            kind = 2;
            if (RandomRange(bars.m_balkRange) > bars.m_balks) return false;
        }
    }
    MakeBatteryPlay(*this, kind);
    ScorePlayRuns();
    return true;
}

bool CMinorLeagueGame::ResolveBunt(int kind) {
    if (m_balls == 0 && m_strikes == 0) {
        m_balls = RandomRange(2) - 1;
        m_strikes = RandomRange(2) - 1;
    }
    m_pitcher->m_gameStrikes += m_strikes;
    m_pitcher->m_gamePitches += m_balls + m_strikes;
    if (kind == 0)
        ResolveSacrifice();
    else if (kind == 1)
        ResolveBuntForHit();
    else
        ResolveSqueeze();
    return true;
}

void CMinorLeagueGame::BuntFouledOff() {
    m_priorStrikes = 2;
    m_strikes = 2;
    m_playMade = 1;
}

void CMinorLeagueGame::ResolveSacrifice() {
    const int fielder = LookupDraw(kSacrificeFielder, RandomRange(100));
    const int p = RandomRange(100);
    const int bunter = m_batter->m_sacrificeBunt;
    int s = 5 * bunter + 75 - 3 * RangeOfFielder(fielder);
    if (m_runner1 && m_runner2) s -= 15;
    int q = 2 * m_batter->m_speed;
    if (m_defensiveAlignment != ALIGN_CORNERS_IN && m_defensiveAlignment != ALIGN_INFIELD_IN &&
        (fielder == POS_1B || fielder == POS_3B)) {
        s += 10;
        q += 5;
    }
    if (RandomRange(100) > 8 * bunter + 30) {
        BuntFouledOff();
        return;
    }
    if (s < p) {
        // The lead runner is forced out and the batter reaches first; a runner on third stays.
        if (m_runner1 && m_runner2) {
            m_runner2 = m_runner1;
        } else if (m_runner2) {
            m_runner2 = nullptr;
        }
        m_runner1 = m_batter;
        ++m_outs;
        CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        return;
    }
    if (m_runner2) {
        m_runner3 = m_runner2;
        m_runner2 = nullptr;
    }
    if (m_runner1) {
        m_runner2 = m_runner1;
        m_runner1 = nullptr;
    }
    if (q <= p) {
        ++m_outs;
        CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
        CreditPitching(1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    } else {
        m_runner1 = m_batter;
        CreditBatting(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        ++m_teamTotals[m_battingSide].m_hits;
    }
}

void CMinorLeagueGame::ResolveBuntForHit() {
    const int fielder = LookupDraw(kBuntHitFielder, RandomRange(100));
    const int p = RandomRange(100);
    int s = 5 * m_batter->m_buntForHit + 10 - 3 * RangeOfFielder(fielder);
    if (m_defensiveAlignment != ALIGN_CORNERS_IN && m_defensiveAlignment != ALIGN_INFIELD_IN &&
        (fielder == POS_1B || fielder == POS_3B))
        s += 20;
    if (RandomRange(100) > 7 * m_batter->m_sacrificeBunt + 30) {
        BuntFouledOff();
        return;
    }
    if (s < p) {
        CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        ++m_outs;
        if (m_outs != 3) AdvanceRunnerFromFirst(1);
        return;
    }
    CreditBatting(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    ++m_teamTotals[m_battingSide].m_hits;
    AdvanceRunnerFromFirst(1);
    BatterToFirst();
}

void CMinorLeagueGame::ResolveSqueeze() {
    const int fielder = LookupDraw(kSqueezeFielder, RandomRange(100));
    const int roll = RandomRange(100);
    const int bunter = m_batter->m_sacrificeBunt;
    const int m = 7 * bunter + 30;
    int s = 3 * (m_runner3 ? m_runner3->m_speed : 0) + 4 * bunter + 70 - 3 * RangeOfFielder(fielder);
    if (m_defensiveAlignment == ALIGN_CORNERS_IN ||
        (m_defensiveAlignment == ALIGN_INFIELD_IN && (fielder == POS_1B || fielder == POS_3B)) || fielder == POS_P)
        s -= 15;
    if (roll > m && roll <= s) {
        CreditBatting(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        BatterToFirst();
        if (m_runner3) m_scoringRunners.Add(m_runner3);
        m_runner3 = nullptr;
        ++m_teamTotals[m_battingSide].m_hits;
        ScorePlayRuns();
        return;
    }
    // The runner from third is tagged out at home, on a missed squeeze or the fielder's choice.
    ++m_outs;
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    m_runner3 = nullptr;
    if (m_outs != 3) {
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
    }
    BatterToFirst();
}
