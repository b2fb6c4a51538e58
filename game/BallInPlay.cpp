// A ball put in play that is not a clean hit: ground or air, which fielder, how deep, and the
// out (or the hit that the alignment or a poor fielder lets through) it becomes.
#include <algorithm>

#include "core/Helpers.h"
#include "game/DrawTable.h"
#include "game/PlayCredits.h"
#include "game/PlayTables.h"
#include "game/Game.h"
#include "model/Team.h"

namespace {

// Outfield direction by k = RandomRange(10): fly balls, then line drives and great catches.

// Ground-ball direction of each infielder.
constexpr int kInfieldDirection[7] = {0, 5, 5, 8, 6, 2, 4};

bool IsOutfielder(int position) { return position >= POS_LF && position <= POS_RF; }

// Threshold of a poor fielder's range at which a ball gets by him.
int PoorRangeThreshold(int range) { return range == 0 ? 350 : range == 1 ? 85 : range == 2 ? 42 : 0; }

// Scales a threshold by how much ground the outfielder is held to cover. A range of 1 gives 85,
// which becomes 68 in center, 102 in left and 119 in right.
int AdjustForOutfielder(int threshold, int fielder) {
    if (fielder == POS_CF) return RoundHalfUp(threshold - threshold * 0.2);
    if (fielder == POS_LF) return RoundHalfUp(threshold + threshold * 0.2);
    if (fielder == POS_RF) return RoundHalfUp(threshold + threshold * 0.4);
    return threshold;
}

}  // namespace

// Keeps the fielder and direction of a ball that turns into a hit, so that a second pass through
// ResolveBallInPlay shows the same ball. Nothing is credited and no out is counted here; the
// callers return straight after it. The direction fields must be final before the call, since they
// are copied now.
void CGame::StoreRepeat(int outcome, bool outfield) {
    m_repeatFlag = 1;
    m_repeatOutcome = outcome;
    m_repeatFielderPos = m_fielderPos;
    m_repeatDirection = outfield ? m_hitDirection : m_infieldDirection;
    m_repeatOutfield = outfield ? 1 : 0;
    m_repeatFromDouble = 0;
}

// An empty position counts as range 0, the worst, for which PoorRangeThreshold gives its highest
// value.
int CGame::RangeOfFielder(int position) const {
    const CPlayer* fielder = FielderAt(position);
    return fielder ? fielder->RangeAtPosition(position) : 0;
}

void CGame::ResolveBallInPlay() {
    const bool again = m_repeatFlag != 0;
    // A repeated ball draws nothing here: 1 lies under the lowest possible threshold of 27, so an
    // infield ball stays on the ground, and 100 stands for an outfield ball.
    const int v = again ? (m_repeatOutfield ? 100 : 1) : RandomRange(100) + 1;
    int threshold = std::max<int>(m_pitcher->m_groundballPct, 40) + 4;
    const bool pitcherBats = m_battingOrderSlot[m_battingSide] == m_pitcherSlot[m_battingSide];
    // A pitcher at 50 has a threshold of 54. With a run to be had from third, fewer than two out
    // and a strong enough batter, it drops to 37, so more balls go in the air.
    if (m_runner3 && m_outs < 2 && !pitcherBats && m_batter->m_batGrade[3] > 3) threshold -= 17;
    if (v <= threshold)
        ResolveGroundBall(again);
    else
        ResolveAirBall(again);
}

void CGame::ResolveAirBall(bool again) {
    const int f = RandomRange(20) - 1;
    // Of the 20 values, 0 is a great catch (2), 1 to 16 are flies (0) and 17 to 19 line drives
    // (1).
    m_hitKind = f == 0 ? 2 : f <= 16 ? 0 : 1;
    if (m_hitKind == 0) {
        const int g = RandomRange(8) - 1;
        m_ballDepth = g == 0 ? 3 : g <= 5 ? 0 : g == 6 ? 1 : 2;
    } else {
        const int g = RandomRange(7) - 1;
        // Line drives and great catches go deep (3) on four draws of seven, while a fly does so on
        // one of eight.
        m_ballDepth = g <= 3 ? 3 : g <= 5 ? 1 : 2;
    }
    const int h = RandomRange(100) - 1;
    m_fielderPos = LookupDraw(m_batsRight ? CDrawTable(kAirFielderRight) : CDrawTable(kAirFielderLeft), h);
    const bool fly = m_hitKind == 0;
    const int k = RandomRange(10);
    switch (m_fielderPos) {
    case POS_LF: m_hitDirection = LookupDraw(fly ? CDrawTable(kLeftFly) : CDrawTable(kLeftLine), k); break;
    case POS_CF: m_hitDirection = LookupDraw(fly ? CDrawTable(kCenterFly) : CDrawTable(kCenterLine), k); break;
    case POS_RF: m_hitDirection = LookupDraw(fly ? CDrawTable(kRightFly) : CDrawTable(kRightLine), k); break;
    default: m_hitDirection = 0; break;
    }
    if (fly) {
        m_hitQuality = RandomRange(3) + 3;
        // One fly in four has its quality of 4 to 6 replaced by 0 or 1.
        if (CoinFlip() && CoinFlip()) m_hitQuality = RandomRange(2) - 1;
    } else if (m_hitKind == 1) {
        if (m_ballDepth == 0 || m_ballDepth == 3)
            m_hitQuality = RandomRange(4) - 1;
        else
            m_hitQuality = CoinFlip() ? RandomRange(2) + 5 : 9;
    } else if (m_ballDepth == 3) {
        m_hitQuality = RandomRange(2) + 1;
    } else {
        const int j = RandomRange(12) - 1;
        m_hitQuality = j <= 2 ? 9 : j <= 4 ? (CoinFlip() ? 7 : 6) : RandomRange(2) + 2;
    }

    const int fielder = m_fielderPos;
    // A ball to the pitcher, catcher or an infielder drops the quality, kind and depth drawn
    // above. Only quality 9 can become a line drive, so an infielder gets one on 4 in 10 times 1
    // in 4, or one ball in ten, and the catcher, fixed at 8, never does.
    if (fielder <= POS_SS) {
        m_hitQuality = fielder == POS_P ? 9 : fielder == POS_C ? 8 : (RandomRange(10) < 5 ? 9 : 8);
        m_hitKind = RandomRange(4) == 1 && m_hitQuality == 9 && fielder != POS_P ? 1 : 0;
        m_hitDirection = 0;
        m_ballDepth = 0;
        if (m_hitKind == 1) {
            const bool first = CoinFlip();
            static constexpr int kLineDirections[7][2] = {{0, 0}, {0, 0}, {0, 0}, {9, 7}, {7, 5}, {1, 3}, {3, 5}};
            if (fielder >= POS_1B) m_hitDirection = kLineDirections[fielder][first ? 0 : 1];
        }
    }
    // The second pass still makes all the draws above, then puts back the stored fielder and
    // direction as a great catch. The depth is not stored and stays as newly drawn. StoreRepeat
    // clears m_repeatFromDouble, so a ball stored by it gets quality 9 or 7.
    if (again) {
        m_hitKind = 2;
        m_fielderPos = m_repeatFielderPos;
        m_hitDirection = m_repeatDirection;
        m_hitQuality = m_repeatFromDouble ? RandomRange(2) + 1 : (CoinFlip() ? 9 : 7);
    }
    const int pos = m_fielderPos;
    const bool outfielder = IsOutfielder(pos);

    if (!again && outfielder && m_hitKind != 0) {
        const int x = RandomRange(500) - 1;
        const int t = AdjustForOutfielder(PoorRangeThreshold(RangeOfFielder(pos)), pos);
        // x runs from 0 to 499. A left fielder of range 1 has t = 102 and is beaten on 103 draws
        // of 500; a threshold of 0 still lets one in 500 through. One of three such hits is a
        // double.
        if (x <= t) {
            StoreRepeat(RandomRange(3) == 1 ? OUT_DOUBLE : OUT_SINGLE, true);
            return;
        }
    }
    // A ball already resolved once (a hit the fielder got to) is not sent over the drawn-in
    // outfielder a second time: the plate appearance would end with nobody out and nobody on.
    if (!again && m_defensiveAlignment == ALIGN_OUTFIELD_IN && m_ballDepth == 3 && outfielder) {
        StoreRepeat(OUT_DOUBLE, true);
        return;
    }
    // When this call or the next returns true the play is over, so both must come before the
    // single putout and out are booked below.
    if (outfielder && ResolveError(pos, 1, 0)) return;
    if (ResolveAirDoublePlays()) return;

    ReportEvent(90000);
    CreditFielding(pos, 0, 1, 0, 0);
    // The out is counted before the tag-up test, so a catch for the third out moves no runner.
    ++m_outs;
    if (m_outs < 3 && outfielder) {
        // With nobody on third a deep fly lets the runner on second tag up instead.
        if (m_runner3 && (m_ballDepth == 0 || m_ballDepth == 3))
            AttemptScoreFromThird(1);
        else if (m_ballDepth == 3)
            AttemptThirdFromSecond(1);
    }
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    if (m_hitKind == 2 && pos != POS_P) {
        m_injuryOnPlay = CheckInjury(FielderAt(pos), 1);
        if (m_injuryOnPlay) HandleInjury(700001, m_fieldingSide, &CGame::ReplaceInjuredFielder);
    }
}

// Runners caught off their base by a line drive or a great catch.
bool CGame::ResolveAirDoublePlays() {
    const int pos = m_fielderPos;
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    const bool lineOrGreat = m_hitKind != 0;
    const bool tripleBases = !m_runner3 && m_runner1 && m_runner2 && m_outs == 0;
    // Kept as a lambda so that it draws only once the cheaper tests before it have held. The hit
    // and run gives one chance in three, and a line drive or great catch a further one in thirty.
    const auto tripleRoll = [&]() {
        return (hitAndRun && RandomRange(3) == 1) || (lineOrGreat && RandomRange(30) == 1);
    };
    if (tripleBases && m_hitQuality == 9 && pos <= POS_SS && tripleRoll()) {
        ResolveLineDriveTriplePlay();
        return true;
    }
    const bool middle = pos == POS_2B || pos == POS_SS;
    // The lead-off from second is tried first, then third, then first, and the first that holds
    // ends the play. The draws stand before the quality and runner tests, so they are made even
    // when those fail; moving them would change the sequence of random numbers. A ball to the
    // middle infielders passes on 3 draws of 10.
    if (((middle && RandomRange(10) <= 3) || (lineOrGreat && CoinFlip()) || (hitAndRun && m_outs < 2)) &&
        m_hitQuality == 9 && m_outs < 2 && m_runner2) {
        ResolveLineDriveDoublePlay(2);
        return true;
    }
    if (((m_outs < 2 && pos == POS_3B && RandomRange(10) <= 2) || (hitAndRun && m_outs < 2)) && m_hitQuality == 9 &&
        m_outs < 2 && m_runner3) {
        ResolveLineDriveDoublePlay(3);
        return true;
    }
    if (((pos == POS_1B && m_outs < 2 && RandomRange(10) <= 5) || (hitAndRun && m_outs < 2)) && m_hitQuality == 9 &&
        m_outs < 2 && m_runner1) {
        ResolveLineDriveDoublePlay(1);
        return true;
    }
    // In the outfield only depths 1 and 2 can catch a runner off base; at 0 and 3 the runner on
    // third may tag up instead. Quality no longer matters from here on.
    if (!IsOutfielder(pos) || (m_ballDepth != 1 && m_ballDepth != 2)) return false;
    if (tripleBases && tripleRoll()) {
        ResolveLineDriveTriplePlay();
        return true;
    }
    const auto doubledOff = [&]() {
        return m_outs < 2 && ((hitAndRun && CoinFlip()) || (lineOrGreat && RandomRange(15) == 1));
    };
    // The lead runner is tried first, and each occupied base gets its own draw until one succeeds.
    // A plain fly without the hit and run draws nothing and catches nobody.
    for (int base = 3; base >= 1; --base) {
        CPlayer* runner = base == 3 ? m_runner3 : base == 2 ? m_runner2 : m_runner1;
        if (runner && doubledOff()) {
            ResolveLineDriveDoublePlay(base);
            return true;
        }
    }
    return false;
}

void CGame::ResolveGroundBall(bool again) {
    const int f = RandomRange(100);
    m_fielderPos = LookupDraw(m_batsRight ? CDrawTable(kGroundFielderRight) : CDrawTable(kGroundFielderLeft), f);
    if (again) m_fielderPos = m_repeatFielderPos;
    m_infieldDirection = m_fielderPos >= 1 && m_fielderPos <= 6 ? kInfieldDirection[m_fielderPos] : 5;
    const int pos = m_fielderPos;

    // With the lines guarded, half the balls down a line become singles. The direction is moved
    // one step toward the middle, 2 to 3 or 8 to 7, before StoreRepeat copies it.
    if (!again && m_defensiveAlignment == ALIGN_GUARD_LINES && (m_infieldDirection == 2 || m_infieldDirection == 8) &&
        CoinFlip()) {
        m_infieldDirection = m_infieldDirection == 2 ? 3 : 7;
        StoreRepeat(OUT_SINGLE, false);
        return;
    }
    if (!again && m_offensiveCall == CALL_HIT_AND_RUN && pos == POS_2B &&
        (m_infieldDirection == 6 || m_infieldDirection == 7)) {
        StoreRepeat(OUT_SINGLE, false);
        return;
    }
    m_hitKind = RandomRange(100) < 20 ? 1 : 0;
    // One step to the left (toward third) on heads, else to the right.
    if (m_hitKind == 1 && pos >= POS_1B) m_infieldDirection += CoinFlip() ? -1 : 1;
    // Undoes the sideways step just drawn, so the ball goes where the first pass sent it.
    if (again) {
        m_hitKind = 1;
        m_infieldDirection = m_repeatDirection;
    }
    if (m_hitKind == 1)
        m_hitQuality = RandomRange(8) + 3;
    else
        m_hitQuality = CoinFlip() ? RandomRange(4) - 1 : RandomRange(8) - 1;

    // With the bases loaded the pitcher takes the catcher's ball; left with the catcher, it would
    // end below as a plain ground out with no try for a force or double play.
    if (BasesLoaded() && m_outs < 2 && m_fielderPos == POS_C) m_fielderPos = POS_P;
    const int fielder = m_fielderPos;
    const int difficulty = fielder == POS_3B ? 220 : fielder == POS_1B ? 300
                           : fielder == POS_P && BasesLoaded() ? 130 : 200;
    if (fielder == POS_C) {
        m_hitQuality = 11;
        ResolveGroundOut();
        return;
    }
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    if (m_runner1 && m_runner3 && !m_runner2 && m_outs == 0 && m_hitKind == 0 && !hitAndRun &&
        RandomRange(500) == 1) {
        ResolveGroundTriplePlay();
        return;
    }
    // Without a runner on first nobody is forced, so every choice below may count on one being
    // there.
    if (!m_runner1) {
        ResolveGroundOut();
        return;
    }
    if (BasesLoaded() && m_outs < 2 && m_defensiveAlignment == ALIGN_INFIELD_IN && fielder != POS_P) {
        ResolveForceAtHome(0);
    } else if (m_runner2 && m_infieldDirection < 3 && m_outs == 2) {
        ResolveForceAtThird(0);
    } else if (m_outs == 2 && (fielder == POS_2B || fielder == POS_SS || fielder == POS_3B)) {
        ResolveForceAtSecond(0);
    } else if (m_outs < 2) {
        const CPlayer* glove = FielderAt(fielder);
        const int range = glove ? glove->m_range[fielder] : 0;
        // A roll of 95 or less is a double play, so a larger range of draws means fewer of them.
        // For a shortstop of range 4 and a right-handed batter of speed 5 the limit is 200 + 50 -
        // 20 = 230, about 41 in 100. The hit and run rules it out whatever the roll.
        const int roll = RandomRange(difficulty + m_batter->m_speed * 10 + (m_batter->m_bats == 'L' ? 10 : 0) - range * 5);
        if (roll > 95 || hitAndRun) {
            if (m_runner2 && m_infieldDirection < 3 && fielder == POS_3B)
                ResolveForceAtThird(1);
            else if (BasesLoaded() && fielder == POS_P)
                ResolveForceAtHome(1);
            else
                ResolveForceAtSecond(1);
        } else {
            ResolveDoublePlay();
        }
    } else {
        // Left for two out with the ball at the pitcher or first baseman, where the out is made on
        // the batter.
        ResolveGroundOut();
    }
}
