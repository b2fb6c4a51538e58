#pragma once
// The computer manager's calls that both game engines make by the same rules: the fielding
// side's pitching call and defensive alignment, and the draws of a steal decision. Each call
// starts at its default and tries its rules in order; the last rule that holds wins. The
// conditions of a rule are tested left to right and stop at the first that fails, so a draw is
// made only when everything before it held.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameSituation.h"
#include "game/InGameManager.h"

template <class G>
int ComputerPitchingCall(const G& g) {
    const int fs = g.m_fieldingSide;
    const int bs = g.m_battingSide;
    const int pitchAround = g.m_tendencies[TEND_PITCH_AROUND][fs];
    const int walk = g.m_tendencies[TEND_WALK][fs];
    const int slot = g.m_battingOrderSlot[bs];
    // Both rules need a runner in scoring position only, and ask for the batters' values (two
    // lineup searches) last: those tests draw nothing, so their order changes no draw.
    if (!situation::RunnerInScoringPositionOnly(g)) return CALL_PITCH;
    int call = CALL_PITCH;
    const bool pitchAroundHolds = g.m_outs != 2 && g.m_inning >= 6 - pitchAround &&
                                  (situation::IsLeadingByOneToThree(g, bs) || situation::IsTied(g));
    const bool walkHolds = g.IntentionalWalksAllowed(fs) && g.m_inning >= 7 - walk && situation::IsCloseGame(g);
    const bool onDeckWeaker = (pitchAroundHolds || walkHolds) && g.OnDeckBatterIsWeaker();
    if (pitchAroundHolds && onDeckWeaker && (CoinFlip() || pitchAround > 0)) call = CALL_PITCH_AROUND;
    if (walkHolds && onDeckWeaker && (CoinFlip() || g.m_outs != 2 || walk > 0) && slot >= 2 && slot <= 5)
        call = CALL_INTENTIONAL_WALK;
    return call;
}

// No rule draws, so the rules are tried from the last: the first that holds is the call.
template <class G>
int ComputerDefensiveAlignment(const G& g) {
    const int fs = g.m_fieldingSide;
    const CPlayer* batter = g.m_batter;
    if (g.m_inning >= 8) {
        const bool aheadOrTied = situation::IsLeadingByOneToThree(g, fs) || situation::IsTied(g);
        if (g.m_outs != 2 && g.m_runner3 && (aheadOrTied || situation::IsTrailingByOneToThree(g, fs)))
            return ALIGN_INFIELD_IN;
        if (g.m_inning >= 9 && g.m_runner3 && g.m_outs != 2 && situation::IsTied(g)) return ALIGN_OUTFIELD_IN;
        if (g.m_runner2 && aheadOrTied) return ALIGN_GUARD_LINES;
    }
    if (!batter || g.m_balls >= 2) return ALIGN_NORMAL;
    if (batter->m_isPitcher && (g.m_runner1 || g.m_runner2) && !situation::BasesLoaded(g) && g.m_outs != 2)
        return ALIGN_CORNERS_IN;
    if (((situation::BasesEmpty(g) && g.m_inning >= 4) ||
         (g.m_outs == 2 && !situation::BasesLoaded(g) && g.m_inning >= 6)) &&
        batter->m_buntForHit > 3)
        return ALIGN_CORNERS_IN;
    return ALIGN_NORMAL;
}

// Draws 1..1000 against the runner's chance to go, the catcher's arm (a missing catcher throws
// like an arm of 0) and the manager's stealing tendency.
inline bool StealDrawSucceeds(const CPlayer* runner, int base, int tendencyWeight, int tendency,
                              const CPlayer* catcher) {
    const int arm = catcher ? catcher->m_catcherArm : 0;
    return RandomRange(1000) <= 15 * runner->m_stealing + base - 10 * arm + tendencyWeight * tendency;
}

// A steal of third needs a runner who is quick or a good thief.
inline bool RunnerCanSteal(const CPlayer* runner) { return runner->m_speed > 3 || runner->m_stealing > 4; }

// The batting side's call. No bunt, hit and run or steal on a two-strike count. Where
// powerHitterSwingsAway, a home-run hitter is never asked for the hit and run.
template <class G>
int ComputerOffensiveCall(const G& g, bool stealDecided, bool powerHitterSwingsAway) {
    const int bs = g.m_battingSide;
    const int steal = g.m_tendencies[TEND_STEAL][bs];
    const int hitAndRun = g.m_tendencies[TEND_HIT_AND_RUN][bs];
    const int bunt = g.m_tendencies[TEND_SAC_BUNT][bs];
    const int slot = g.m_battingOrderSlot[bs];
    const CPlayer* batter = g.m_batter;
    int call = CALL_SWING_AWAY;
    if (g.m_strikes == 2 || !batter) return call;
    // With the bases empty only the bunt for a hit can be called: every other rule needs a
    // runner before it draws.
    if (situation::BasesEmpty(g))
        return (g.m_defensiveAlignment != ALIGN_CORNERS_IN || RandomRange(10) == 1) && RandomRange(5 - bunt) == 1 &&
                       batter->m_buntForHit > 3
                   ? CALL_BUNT
                   : call;

    const int contact = batter->m_batGrade[0] + batter->m_batGrade[4];
    const bool middleOfOrder = slot == 3 || slot == 4;
    const bool runnerOnFirstOrSecond = g.m_runner1 || g.m_runner2;
    if (contact > 10 - hitAndRun / 5 && g.m_runner1 && !g.m_runner2 && !g.m_runner3 &&
        (!situation::IsCloseGame(g) || (hitAndRun == 10 && CoinFlip())) && g.m_outs != 2 && !middleOfOrder &&
        RandomRange(25) - 1 < hitAndRun)
        call = CALL_HIT_AND_RUN;
    if (contact > 10 && g.m_runner2 && !g.m_runner1 && !g.m_runner3 && g.m_outs != 2 && !middleOfOrder &&
        RandomRange(25) - 1 < hitAndRun - 1 && !situation::IsCloseGame(g))
        call = CALL_HIT_AND_RUN;
    if (powerHitterSwingsAway && batter->m_batGrade[3] > 5) call = CALL_SWING_AWAY;

    if (batter->m_isPitcher && runnerOnFirstOrSecond && !situation::BasesLoaded(g) && g.m_outs != 2 &&
        RandomRange(11 - bunt) - 1 <= 10)
        call = CALL_BUNT;
    // This rule draws nothing: the batters' values (two lineup searches) are asked for last.
    if (g.m_outs != 2 && runnerOnFirstOrSecond && !g.m_runner3 && g.m_inning >= bunt + 6 && (slot < 3 || slot > 6) &&
        batter->m_sacrificeBunt > 2 && situation::IsCloseGame(g) &&
        (g.m_inning < 8 || situation::TrailMargin(g, bs) <= 1) && !g.OnDeckBatterIsWeaker())
        call = CALL_BUNT;

    const CPlayer* catcher = g.FielderAt(POS_C);
    if (!g.m_runner2 && g.m_runner1 && !stealDecided && StealDrawSucceeds(g.m_runner1, 400, 150, steal, catcher))
        call = CALL_STEAL_SECOND;
    if (!g.m_runner3 && g.m_runner2 && !stealDecided && StealDrawSucceeds(g.m_runner2, 130, 30, steal, catcher) &&
        RunnerCanSteal(g.m_runner2))
        call = CALL_STEAL_THIRD;
    if (!g.m_runner3 && g.m_runner2 && g.m_runner1 && !stealDecided &&
        StealDrawSucceeds(g.m_runner2, 130, 30, steal, catcher) && RunnerCanSteal(g.m_runner2))
        call = CALL_DOUBLE_STEAL;
    return call;
}
