// Plays before the pitch is put in play: steals, the hit and run, wild pitches, passed balls, balks.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameSituation.h"
#include "game/PlayCredits.h"
#include "model/BatterRates.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// Decides which record a play counts in: the catcher's counts stand still in the postseason, while
// a runner's steals go to a separate postseason line. g_league is read without a test, so it must
// be set.
bool InPostseason() { return g_league->m_inPostseason != 0; }

CFieldingLine* CatcherLine(CPlayer* catcher) { return catcher ? &catcher->m_fielding[POS_C] : nullptr; }

// CountStealAgainstCatcher raises m_stolenBasesAgainst before the throw is decided, so here it
// counts attempts, caught runners included. 3 thrown out in 10 attempts give 0.3. While either
// count is 0 the stored share stays as it is.
void RecomputeCaughtStealingPct(CPlayer* catcher) {
    CFieldingLine* line = CatcherLine(catcher);
    if (line && line->m_thrownOut != 0 && line->m_stolenBasesAgainst != 0)
        line->m_caughtStealingPct = double(line->m_thrownOut) / line->m_stolenBasesAgainst;
}

double FieldingPctAtCatcher(const CPlayer* catcher) { return catcher ? catcher->m_fieldingPct[POS_C] : 0.0; }

}  // namespace

// The pitch thrown while the runner goes: a ball or a strike, joining the count later.
void CGame::DrawStealPitch() {
    if (RandomRange(100) > 69)
        m_priorBalls = 1;
    else
        m_priorStrikes = 1;
}

// Setting m_stealAttempted makes both steal methods refuse a further try. The steal methods return
// this result as their own: false for a computer offense, with nothing reported, and true for a
// human one, after the event is told.
bool CGame::RunnerStaysPut(int turnEndEvent) {
    m_stealAttempted = 1;
    m_balls += m_priorBalls;
    m_strikes += m_priorStrikes;
    if (!m_humanOffense[m_battingSide]) return false;
    ReportEvent(turnEndEvent);
    return true;
}

void CGame::CountStealAgainstCatcher(CPlayer* catcher) {
    if (!InPostseason() && catcher) ++catcher->m_fielding[POS_C].m_stolenBasesAgainst;
}

void CGame::CreditRunsWithoutRbi() { CreditScoringRunners(false); }

// Needs a runner on first, second base empty and no earlier attempt. Up to three draws follow:
// whether the runner goes, whether the catcher's throw is good, and whether the runner beats it.
bool CGame::AttemptStealSecond() {
    if (!m_runner1 || m_runner2 || m_stealAttempted) return false;
    CPlayer* runner = m_runner1;
    m_eventRunner = runner;
    int cover = POS_2B;
    // A switch hitter facing a right-hander brings the shortstop over, a left-handed batter leaves
    // it to a coin flip, and for others the second baseman covers. The letters differ, so at most
    // one of the two tests applies.
    if (m_batter->m_bats == 'S' && m_pitcher->m_throws == 'R') cover = POS_SS;
    if (m_batter->m_bats == 'L') cover = CoinFlip() ? POS_2B : POS_SS;
    m_fielderPos2 = cover;  // the commentary names the fielder who takes the throw
    DrawStealPitch();
    // Speed 5 against a pitcher's hold of 3 gives 75 + 3 - 15 = 63, and a draw above 63 keeps the
    // runner on first. On a hit and run the draw is replaced by -100, so he goes unless jump is
    // lower still.
    const int jump = runner->m_speed * 15 + 3 - m_pitcher->m_holdingRunners * 5;
    const int r = m_offensiveCall == CALL_HIT_AND_RUN ? -100 : RandomRange(100) - 1;
    if (r > jump) return RunnerStaysPut(280000);

    CPlayer* catcher = FielderAt(POS_C);
    CountStealAgainstCatcher(catcher);
    // A fielding average of 0.98 gives f = 98, and a draw under 94 means a good throw. Any other
    // draw falls through to the throwing error below. Without a catcher the threshold is -4.
    const int f = RoundHalfUp(FieldingPctAtCatcher(catcher) * 100);
    if (RandomRange(100) < f - 4) {
        // Stealing 7 against an arm of 5 gives 70 - 25 + 47 = 92. Holding the runner lowers it to
        // 82, and a hit and run on top of that to 67. A missing catcher counts as an arm of 0.
        int o = runner->m_stealing * 10 - (catcher ? catcher->m_catcherArm : 0) * 5 + 47;
        if (m_pitchingCall == CALL_HOLD_RUNNER) o -= 10;
        if (m_offensiveCall == CALL_HIT_AND_RUN) o -= 15;
        if (RandomRange(100) < o) {
            CreditRunner(0, 1, 0, runner);
            RecomputeCaughtStealingPct(catcher);
            ReportEvent(281000);
            m_runner2 = runner;
        } else {
            // Raised before RecomputeCaughtStealingPct, which would otherwise leave this out from
            // the share.
            if (!InPostseason() && catcher) ++catcher->m_fielding[POS_C].m_thrownOut;
            CreditRunner(0, 0, 1, runner);
            CreditFielding(POS_C, 1, 0, 0, 0);
            CreditFielding(cover, 0, 1, 0, 0);
            RecomputeCaughtStealingPct(catcher);
            ReportEvent(282000);
            ++m_outs;
            // The third number is the outs. The two before it, which CreditBatterOut sets to 1,
            // stay 0 because the batter's turn has not ended.
            CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            if (m_outs >= 3) m_keepBatter = 1;
        }
        m_runner1 = nullptr;
        return true;
    }
    CreditRunner(0, 1, 0, runner);
    CreditFielding(POS_C, 0, 0, 1, 0);
    RecomputeCaughtStealingPct(catcher);
    ReportEvent(281001);
    // The runner is put on second first, because AdvanceRunnersFromSecond then takes him the extra
    // base the error gives. The interference flag is up only while the runners move and the runs
    // are credited.
    m_runner1 = nullptr;
    m_runner2 = runner;
    runner->m_reachedOnError = 1;
    ++m_teamTotals[m_fieldingSide].m_errors;
    m_reachedOnInterference = 1;
    AdvanceRunnersFromSecond(1);
    CreditRunsWithoutRbi();
    m_reachedOnInterference = 0;
    m_stealAttempted = 1;
    return true;
}

// With doubleSteal set, a runner on first is required and follows to second. Only the lead
// runner's speed, steal rating and draws decide the play.
bool CGame::AttemptStealThird(int doubleSteal) {
    if (!m_runner2 || m_runner3 || m_stealAttempted || (doubleSteal && !m_runner1)) return false;
    CPlayer* runner = m_runner2;
    m_eventRunner = runner;
    DrawStealPitch();
    const int draw = m_offensiveCall == CALL_HIT_AND_RUN ? -100 : RandomRange(150);
    if (draw > runner->m_speed * 5) return RunnerStaysPut(300000);

    CPlayer* catcher = FielderAt(POS_C);
    CountStealAgainstCatcher(catcher);
    CPlayer* trailer = doubleSteal ? m_runner1 : nullptr;
    // Puts the trailing runner on second, so it must run after m_runner2 has been cleared of the
    // lead runner; clearing it later would wipe out the trailer. countDirectly raises his counters
    // here instead of going through CreditRunner.
    const auto trailerSteals = [&](bool countDirectly) {
        if (!trailer) return;
        m_runner2 = trailer;
        m_runner1 = nullptr;
        if (!countDirectly) {
            CreditRunner(0, 1, 0, trailer);
            return;
        }
        FreshenSeasonRates(*trailer);
        ++(InPostseason() ? trailer->m_batPostseason.m_stolenBases : trailer->m_batSeason.m_stolenBases);
        ++trailer->m_batGame.m_stolenBases;
    };
    if (RandomRange(100) <= 5) {
        CreditRunner(0, 1, 0, runner);
        CreditFielding(POS_C, 0, 0, 1, 0);
        RecomputeCaughtStealingPct(catcher);
        ReportEvent(301001);
        ++m_teamTotals[m_fieldingSide].m_errors;
        m_reachedOnInterference = 1;
        runner->m_reachedOnError = 1;
        m_runner2 = nullptr;
        // On the throwing error the lead runner scores instead of stopping at third, so he joins
        // the scoring runners before CreditRunsWithoutRbi deals with them.
        m_scoringRunners.Add(runner);
        trailerSteals(false);
        CreditRunsWithoutRbi();
        m_reachedOnInterference = 0;
        m_stealAttempted = 1;
        m_balls += m_priorBalls;
        m_strikes += m_priorStrikes;
        return true;
    }
    // Stealing 6 against an arm of 4 gives 60 - 20 + 50 = 90, or 80 when the runner is held.
    int h = runner->m_stealing * 10 - (catcher ? catcher->m_catcherArm : 0) * 5 + 50;
    if (m_pitchingCall == CALL_HOLD_RUNNER) h -= 10;
    if (m_offensiveCall == CALL_HIT_AND_RUN) h -= 15;
    if (RandomRange(100) < h) {
        RecomputeCaughtStealingPct(catcher);
        // Counted before it is told, so that the commentary quotes the steal with the others.
        FreshenSeasonRates(*runner);
        ++(InPostseason() ? runner->m_batPostseason.m_stolenBases : runner->m_batSeason.m_stolenBases);
        ++runner->m_batGame.m_stolenBases;
        ReportEvent(doubleSteal ? 301010 : 301000);
        m_runner3 = runner;
        m_runner2 = nullptr;
        trailerSteals(true);
        return true;
    }
    CreditRunner(0, 0, 1, runner);
    if (!InPostseason() && catcher) ++catcher->m_fielding[POS_C].m_thrownOut;
    RecomputeCaughtStealingPct(catcher);
    ReportEvent(doubleSteal ? 302010 : 302000);
    CreditFielding(POS_C, 1, 0, 0, 0);
    CreditFielding(POS_3B, 0, 1, 0, 0);
    ++m_outs;
    CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    m_runner2 = nullptr;
    // The trailer is credited with second base even though the lead runner is out, and also when
    // that is the third out.
    trailerSteals(true);
    if (m_outs >= 3) m_keepBatter = 1;
    return true;
}

// Returns false when the bat meets the ball or no runner is on, and true once a miss has been
// played out on the bases. Clearing m_stealAttempted lets the steal methods called below accept
// the attempt.
bool CGame::ResolveHitAndRun() {
    m_stealAttempted = 0;
    const uint8_t* grade = m_batter->m_batGrade;
    // Grades of 6 and 5 give 30 + 25 + 10 = 65, and a draw under 65 is no miss.
    if (RandomRange(100) < grade[0] * 5 + grade[4] * 5 + 10) return false;
    m_hitAndRunMissed = 1;
    if (m_runner3) {
        m_eventRunner = m_runner3;
        CreditFielding(POS_C, 0, 1, 0, 0);
        CreditFielding(POS_P, 1, 0, 0, 0);
        ReportEvent(360000);
        m_runner3 = nullptr;
        ++m_outs;
        CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        if (m_outs >= 3) {
            m_keepBatter = 1;
        } else {
            AdvanceRunnersFromSecond(1);
            AdvanceRunnersFromFirst(1);
        }
        return true;
    }
    // Third base is empty here, since a runner there was dealt with above. Runners on first and
    // second therefore go together as a double steal.
    if (m_runner1 && !m_runner2)
        AttemptStealSecond();
    else if (m_runner2 && !m_runner1)
        AttemptStealThird(0);
    else if (m_runner1 && m_runner2)
        AttemptStealThird(1);
    else
        return false;
    return true;
}

namespace {

// The wild pitch (kind 0), passed ball (1) or balk (2) that happened: the count it came on, the
// pitches and the credits, and every runner one base on. Rare, so kept apart from the pass.
[[gnu::cold, gnu::noinline]] void ResolveBatteryPlay(CGame& game, int kind, CPlayer* catcher) {
    CPlayer& pitcher = *game.m_pitcher;
    game.MakeCount(OUT_BATTERY_PLAY);
    pitcher.m_gameStrikes += game.m_strikes;
    if (kind != 2) {
        // Three balls are first lowered to 2, so the pitch that got away leaves the count at 3 and
        // never makes a fourth ball.
        if (game.m_balls == 3) game.m_balls = 2;
        ++game.m_balls;
        // As the game has always counted it: the pitch that got away once more on top of the
        // count that already holds it.
        pitcher.m_gamePitches += game.m_balls + 1 + game.m_strikes;
    } else {
        pitcher.m_gamePitches += game.m_balls + game.m_strikes;
    }
    if (kind == 0) game.CreditPitching(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, game.m_pitcher);
    if (kind == 1 && catcher) {
        if (!InPostseason()) ++catcher->m_fielding[POS_C].m_passedBalls;
        ++catcher->m_gamePassedBalls;
    }
    if (kind == 2) game.CreditPitching(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, game.m_pitcher);
    static constexpr int kEvents[3] = {370000, 380000, 390000};
    // kind indexes the table directly and must be 0, 1 or 2.
    game.ReportEvent(kEvents[kind]);
    if (!game.m_quickSim) game.DrawLineScore();
    game.m_priorBalls = game.m_balls;
    game.m_priorStrikes = game.m_strikes;
    // The runners move first, so that those who score are known when the runs are credited.
    game.AdvanceAllRunners();
    game.CreditRunsWithoutRbi();
}

}  // namespace

// Makes one draw for one kind, and none with the bases empty. For a passed ball, a catcher rated 4
// lets the pitch by on a draw of 4 or less out of 450. A kind other than 0 or 1 is tested as a
// balk.
bool CGame::CheckWildPitchPassedBallBalk(int kind) {
    if (situation::BasesEmpty(*this)) return false;
    CPlayer* catcher = nullptr;
    bool happens = false;
    if (kind == 1) {
        catcher = FielderAt(POS_C);
        happens = RandomRange(450) <= (catcher ? catcher->m_passedBalls : 0);
    } else {
        const CBatteryBars& bars = m_outcomeShares.BatteryOf(*m_pitcher, m_park);
        happens = kind == 0 ? RandomRange(500) <= bars.m_wildPitch : RandomRange(bars.m_balkRange) <= bars.m_balks;
    }
    if (!happens) [[likely]]
        return false;
    ResolveBatteryPlay(*this, kind, catcher);
    return true;
}

bool CGame::CheckPickoff() { return false; }
