// A minor-league ball put in play that is not a clean hit: in the air or on the ground, who
// fields it, how hard it was hit, and the out, double play or hit after all that it becomes.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/PlayTables.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

namespace {

// Relies on the three outfield positions being consecutive, as does the column index pos - POS_LF
// into kFallsIn.
bool IsOutfielder(int position) { return position >= POS_LF && position <= POS_RF; }

// The ground-ball direction of each fielder: catcher and pitcher up the middle.
constexpr int kGroundDirection[7] = {0, 5, 5, 8, 6, 2, 4};

// A line drive or pop-up falls in front of an outfielder of poor range, out of 500: by his
// range 0, 1, 2 in left, centre and right field.
constexpr int kFallsIn[3][3] = {{420, 280, 490}, {102, 68, 119}, {50, 34, 59}};

}  // namespace

// Books the batter's out with him and the pitcher; outs is what the pitcher is credited with, 2 on
// a double play. It does not touch m_outs, which each caller raises itself.
void CMinorLeagueGame::CreditBatterOut(int outs) {
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, outs, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}

// Decides between air and ground by one draw against a limit t, made from the pitcher's
// ground-ball percentage with a floor of 40. At 50 percent t is 54, so a u of 55 or more goes into
// the air. With a runner on third, fewer than two outs and a suitable batter t falls to 37, which
// means more balls in the air.
void CMinorLeagueGame::ResolveBallInPlay() {
    // A redone play does not draw: 1 lies below the lowest possible t of 27 and stays on the
    // ground, and 100 stands for the air.
    const int u = m_redoPending ? (m_redoInAir ? 100 : 1) : RandomRange(100) + 1;
    const int g = std::max<int>(m_pitcher->m_groundballPct, 40);
    int t = g + 4;
    const bool pitcherBats = m_battingOrderSlot[m_battingSide] == m_pitcherLineupSlot[m_battingSide];
    if (m_runner3 && m_outs < 2 && !pitcherBats && m_batter->m_batGrade[3] > 3) t = g - 13;
    if (t < u)
        ResolveAirBall();
    else
        ResolveGroundBall();
}

// Settles type, depth, fielder, direction and strength in turn, then lets the ball fall in, be
// misplayed or become a multiple play, and only then books the plain out. Each earlier outcome
// returns, so the order of the tests sets their precedence.
void CMinorLeagueGame::ResolveAirBall() {
    const int kind = RandomRange(20);
    // A draw of 1 gives type 2, 2 to 17 type 0 (a fly), and the rest type 1. Later code mostly
    // asks only whether the type is 0.
    m_ballType = kind == 1 ? 2 : kind <= 17 ? 0 : 1;
    if (m_ballType == 0) {
        const int d = RandomRange(8);
        m_flyDepth = d == 1 ? 3 : d <= 6 ? 0 : d == 7 ? 1 : 2;
    } else {
        const int d = RandomRange(7);
        m_flyDepth = d <= 4 ? 3 : d <= 6 ? 1 : 2;
    }
    m_fielderPos = LookupDraw(m_batterBatsRight ? CDrawTable(kAirFielderRight) : CDrawTable(kAirFielderLeft),
                              RandomRange(100) - 1);
    const bool fly = m_ballType == 0;
    // Only outfielders get a direction here; for an infielder m_airDirection keeps its former
    // value.
    switch (m_fielderPos) {
    case POS_LF: m_airDirection = LookupDraw(fly ? CDrawTable(kLeftFly) : CDrawTable(kLeftLine), RandomRange(10)); break;
    case POS_CF: m_airDirection = LookupDraw(fly ? CDrawTable(kCenterFly) : CDrawTable(kCenterLine), RandomRange(10)); break;
    case POS_RF: m_airDirection = LookupDraw(fly ? CDrawTable(kRightFly) : CDrawTable(kRightLine), RandomRange(10)); break;
    default: break;
    }
    if (m_ballType == 0) {
        m_ballStrength = RandomRange(3) + 3;
        // Two coin flips in a row, one case in four, replace the strength just drawn with a lower
        // one.
        if (CoinFlip() && CoinFlip()) m_ballStrength = RandomRange(2) - 1;
    } else if (m_ballType == 1) {
        if (m_flyDepth == 3 || m_flyDepth == 0)
            m_ballStrength = RandomRange(4) - 1;
        else
            m_ballStrength = CoinFlip() ? RandomRange(2) + 5 : 9;
    } else if (m_flyDepth == 3) {
        m_ballStrength = RandomRange(2) + 1;
    } else {
        const int m = RandomRange(12) - 1;
        m_ballStrength = m < 3 ? 9 : m < 5 ? (CoinFlip() ? 7 : 6) : RandomRange(2) + 2;
    }
    // For an infielder the type, depth and strength drawn above are replaced. Depth becomes 0, so
    // the tests for depths 1, 2 and 3 below concern outfielders only. Type 1 needs strength 9 and
    // a fielder other than the pitcher.
    if (!IsOutfielder(m_fielderPos)) {
        const int pos = m_fielderPos;
        m_ballStrength = pos == POS_P ? 9 : pos == POS_C ? 8 : RandomRange(10) <= 4 ? 9 : 8;
        m_ballType = RandomRange(4) == 1 && m_ballStrength != 8 && pos != POS_P ? 1 : 0;
        m_flyDepth = 0;
    }
    // A redone play takes its fielder and direction from the stored values. This stands after all
    // the draws so that none of them can overwrite it.
    if (m_redoPending) {
        m_ballType = 2;
        m_fielderPos = m_redoFielderPos;
        m_airDirection = m_redoDirection;
        m_ballStrength = m_redoFromDouble ? RandomRange(2) + 1 : (CoinFlip() ? 9 : 7);
    }
    // Read again because the redo may just have changed the fielder.
    const int pos = m_fielderPos;
    const bool outfielder = IsOutfielder(pos);

    // Balls that are not flies may drop in for a hit. With range 1 in centre field k is 68, so
    // draws up to 69 of 500 fall in, about 14 percent; one in three of those is a double. A range
    // above 2 leaves k at 0. A redone play skips this and the next test, so it is not turned into
    // a hit here.
    if (!m_redoPending && outfielder && m_ballType != 0) {
        const int roll = RandomRange(500);
        const int range = RangeOfFielder(pos);
        const int k = range <= 2 ? kFallsIn[range][pos - POS_LF] : 0;
        if (roll - 1 <= k) {
            ConvertPlay(RandomRange(3) == 1 ? OUT_DOUBLE : OUT_SINGLE, pos, m_airDirection, true, false);
            return;
        }
    }
    if (!m_redoPending && m_defensiveAlignment == ALIGN_OUTFIELD_IN && m_flyDepth == 3) {
        ConvertPlay(OUT_DOUBLE, pos, m_airDirection, true, false);
        return;
    }
    // An error is checked before the out is counted, and true means the play is over.
    if (outfielder && CheckError(pos, true, 0)) return;
    if (ResolveAirDoublePlays()) return;

    // The out is counted before the runners are considered, so on the third out nobody tries to
    // advance. The runner on second tries only at depth 3, and only if the runner on third did
    // not.
    ++m_outs;
    if (outfielder && m_outs < 3) {
        if ((m_flyDepth == 3 || m_flyDepth == 0) && m_runner3)
            RunnerFromThirdTries(true);
        else if (m_flyDepth == 3 && m_runner2)
            RunnerFromSecondTries(true);
    }
    CreditBatterOut(1);
}

// Runners caught off their base by a ball caught in the air.
bool CMinorLeagueGame::ResolveAirDoublePlays() {
    // Returns true when a multiple play was booked in full, outs and credits included, so the
    // caller must add nothing. The triple play is tested first, as it needs the rarest situation,
    // and at most one play results.
    const int pos = m_fielderPos;
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    const bool lineOrPop = m_ballType != 0;
    const bool tripleBases = m_runner1 && m_runner2 && !m_runner3 && m_outs == 0;
    // A function rather than a value, so the numbers are drawn only once the bases and the fielder
    // fit. On a hit and run that misses its one in three, a line drive or pop-up still has its one
    // in thirty.
    const auto tripleRoll = [&]() { return (hitAndRun && RandomRange(3) == 1) || (lineOrPop && RandomRange(30) == 1); };
    // With two outs the catch already ends the inning, so no double play is looked for.
    const bool strong = m_ballStrength == 9 && m_outs < 2;

    if (tripleBases && m_ballStrength == 9 && !IsOutfielder(pos) && tripleRoll()) {
        ResolveLineDriveTriplePlay();
        return true;
    }
    if (strong && m_runner2 &&
        (((pos == POS_2B || pos == POS_SS) && RandomRange(10) <= 3) || (lineOrPop && CoinFlip()) || hitAndRun)) {
        ResolveLineDriveDoublePlay(2);
        return true;
    }
    if (strong && m_runner3 && ((pos == POS_3B && RandomRange(10) <= 2) || hitAndRun)) {
        ResolveLineDriveDoublePlay(3);
        return true;
    }
    if (strong && m_runner1 && ((pos == POS_1B && RandomRange(10) <= 5) || hitAndRun)) {
        ResolveLineDriveDoublePlay(1);
        return true;
    }
    // What remains are outfield balls of depth 1 or 2, whose strength no longer matters.
    if (!IsOutfielder(pos) || (m_flyDepth != 1 && m_flyDepth != 2)) return false;
    if (tripleBases && tripleRoll()) {
        ResolveLineDriveTriplePlay();
        return true;
    }
    // Goes from the lead runner back and stops at the first one caught. Each occupied base has its
    // own draw, so more runners mean a higher total chance.
    for (int base = 3; base >= 1; --base) {
        const CPlayer* runner = base == 3 ? m_runner3 : base == 2 ? m_runner2 : m_runner1;
        if (runner && m_outs < 2 && ((hitAndRun && CoinFlip()) || (lineOrPop && RandomRange(15) == 1))) {
            ResolveLineDriveDoublePlay(base);
            return true;
        }
    }
    return false;
}

// Picks the fielder, direction, type and strength, then chooses which out to try. The methods it
// calls may still decline and fall back to ResolveGroundOut, so the choice here is an attempt and
// not the final result.
void CMinorLeagueGame::ResolveGroundBall() {
    m_fielderPos = LookupDraw(m_batterBatsRight ? CDrawTable(kGroundFielderRight) : CDrawTable(kGroundFielderLeft),
                              RandomRange(100));
    if (m_redoPending) m_fielderPos = m_redoFielderPos;
    // The table is read only for positions 1 to 6; anything else counts as up the middle, 5.
    m_groundDirection = m_fielderPos >= 1 && m_fielderPos <= 6 ? kGroundDirection[m_fielderPos] : 5;
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;

    if (!m_redoPending) {
        // Guarding the lines opens the gaps: half of the balls in direction 2 or 8 become singles,
        // moved one step inward to 3 or 7.
        if (m_defensiveAlignment == ALIGN_GUARD_LINES && (m_groundDirection == 2 || m_groundDirection == 8) &&
            CoinFlip()) {
            ConvertPlay(OUT_SINGLE, m_fielderPos, m_groundDirection == 2 ? 3 : 7, false, false);
            return;
        }
        if (hitAndRun && m_fielderPos == POS_2B) {
            ConvertPlay(OUT_SINGLE, m_fielderPos, m_groundDirection, false, false);
            return;
        }
    }
    m_ballType = RandomRange(100) < 20 ? 1 : 0;
    // The shift by one creates directions the table does not hold. A ball of direction 2 becomes
    // 1, which ResolveDoublePlay needs for the force at third, or 3, with which ResolveGroundOut
    // may hit the runner from second.
    if (m_ballType == 1 && m_fielderPos != POS_P && m_fielderPos != POS_C) m_groundDirection += CoinFlip() ? 1 : -1;
    if (m_redoPending) {
        m_ballType = 1;
        m_groundDirection = m_redoDirection;
    }
    if (m_ballType == 1)
        m_ballStrength = RandomRange(8) + 3;
    else
        m_ballStrength = CoinFlip() ? RandomRange(4) - 1 : RandomRange(8) - 1;

    // With the bases loaded and fewer than two outs the pitcher takes the catcher's ball. The
    // table gives both direction 5, so that needs no change.
    if (BasesLoaded() && m_outs < 2 && m_fielderPos == POS_C) m_fielderPos = POS_P;
    const int pos = m_fielderPos;
    // v is the size of the double-play draw, so a larger v makes one less likely. Most infielders
    // start at 200; a left-handed batter of speed 5 brings it to 260, and a fielder of range 4
    // takes off 20. A draw below 96 out of 240 then succeeds, about 40 percent.
    int v = pos == POS_1B ? 300 : pos == POS_3B ? 220 : pos == POS_P && BasesLoaded() ? 130 : 200;
    v += 10 * m_batter->m_speed + (m_batter->m_bats == 'L' ? 10 : 0);
    const CPlayer* glove = FielderAt(pos);
    const int range = glove ? glove->m_range[pos] : 0;

    if (pos == POS_C) {
        m_ballStrength = 11;
        ResolveGroundOut();
        return;
    }
    if (RandomRange(500) == 1 && m_outs == 0 && m_runner1 && m_runner3 && !m_runner2 && m_ballType == 0 &&
        !hitAndRun) {
        ResolveGroundTriplePlay();
        return;
    }
    // Without a runner on first there is no force, and everything below relies on that runner
    // being there.
    if (!m_runner1) {
        ResolveGroundOut();
        return;
    }
    // The order of this chain matters: home with the infield in, then the two-out forces, then the
    // double play, and last the single forces with fewer than two outs. The argument true or false
    // passes on which of the two cases it is.
    if (BasesLoaded() && pos != POS_P && m_outs < 2 && m_defensiveAlignment == ALIGN_INFIELD_IN) {
        ResolveForceAtHome(false);
    } else if (m_runner2 && m_groundDirection < 3 && m_outs == 2) {
        ResolveForceAtThird(false);
    } else if (m_outs == 2) {
        if (pos == POS_2B || pos == POS_SS || pos == POS_3B)
            ResolveForceAtSecond(false);
        else
            ResolveGroundOut();
    } else if (RandomRange(v - 5 * range) < 96 && !hitAndRun) {
        ResolveDoublePlay();
    } else if (m_runner2 && m_groundDirection < 3 && pos == POS_3B) {
        ResolveForceAtThird(true);
    } else if (BasesLoaded() && pos == POS_P) {
        ResolveForceAtHome(true);
    } else {
        ResolveForceAtSecond(true);
    }
}

// The plain out at first, also used when a force or double play is declined. It draws the strength
// again, so the value that led to the decline is not kept.
void CMinorLeagueGame::ResolveGroundOut() {
    const int pos = m_fielderPos;
    if (pos == POS_C) {
        m_ballStrength = 11;
        m_ballType = 0;
        m_groundDirection = 5;
    } else {
        m_ballStrength = m_ballType == 1 ? RandomRange(8) + 3 : RandomRange(4) - 1;
    }
    // A type 1 ball may get through. Range 0 gives k = 350, above the whole draw of 180, so it is
    // always a hit; range 1 gives 85, about 47 percent, and range 2 gives 42, about 23 percent.
    // Balls at first or third base are doubles one time in three.
    if (m_ballType == 1 && !m_redoPending && pos != POS_C) {
        const int roll = RandomRange(180);
        const int range = RangeOfFielder(pos);
        const int k = range == 0 ? 350 : range == 1 ? 85 : range == 2 ? 42 : 0;
        if (roll <= k) {
            const bool corner = pos == POS_1B || pos == POS_3B;
            ConvertPlay(corner && RandomRange(3) == 1 ? OUT_DOUBLE : OUT_SINGLE, pos, m_groundDirection, false, false);
            return;
        }
    }
    if (CheckError(pos, false, 1)) return;

    const bool hitsFirst = m_groundDirection == 7 && m_runner1;
    const bool hitsSecond = m_groundDirection == 3 && m_runner2;
    if ((hitsFirst || hitsSecond) && RandomRange(500) == 1 && m_outs < 2) {
        // The ball hits a runner: he is out, the batter is on first, nobody is credited a hit.
        (hitsFirst ? m_runner1 : m_runner2) = nullptr;
        // The runners move from the lead base backwards, so each base is cleared before the next
        // man needs it, and the batter comes last.
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        BatterToFirst();
        ++m_outs;
        CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        return;
    }
    if (pos == POS_C && BasesLoaded()) {
        // The catcher steps on home.
        const bool twoOuts = m_outs == 2;
        m_runner3 = nullptr;
        if (!twoOuts) {
            AdvanceRunnerFromFirst(1);
            BatterToFirst();
        }
        ++m_outs;
        CreditBatterOut(1);
        return;
    }
    // With two outs the batter's out ends the inning, so no runner moves.
    if (m_outs != 2) {
        const bool infieldIn = m_defensiveAlignment == ALIGN_INFIELD_IN;
        const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
        // The runner on third scores on a hit and run, or when neither the pitcher nor a drawn-in
        // infield has the ball. For the third baseman it must also be a type 1 ball of strength
        // below 8.
        if ((pos != POS_P && !infieldIn && (pos != POS_3B || (m_ballType == 1 && m_ballStrength < 8))) || hitAndRun)
            ScoreRunnerFromThird();
        const bool holdsRunners = pos == POS_3B || pos == POS_SS || pos == POS_P || pos == POS_C || infieldIn;
        // When the fielder can look the runners back, only the runner on first is sent; otherwise
        // the one on second goes first to make room.
        if (holdsRunners && (m_groundDirection != 5 || pos == POS_P || infieldIn || m_runner3) && !hitAndRun) {
            AdvanceRunnerFromFirst(1);
        } else {
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
        }
    }
    CreditBatterOut(1);
    ++m_outs;
}

// Takes the runner from first while the batter is charged with the out. Strength 8 or more goes to
// first base instead, and with two outs several further cases do too, since either out ends the
// inning.
void CMinorLeagueGame::ResolveForceAtSecond(bool fewerThanTwoOuts) {
    const int pos = m_fielderPos;
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    bool outAtFirst = false;
    if (!fewerThanTwoOuts)
        outAtFirst = pos == POS_C || hitAndRun || (pos == POS_2B && m_groundDirection != 5) ||
                     ((pos == POS_3B || pos == POS_SS) && CoinFlip()) || m_ballStrength >= 8 || m_groundDirection == 7;
    else
        outAtFirst = pos == POS_C || hitAndRun || m_ballStrength >= 8;
    if (outAtFirst) {
        ResolveGroundOut();
        return;
    }
    if (CheckError(pos, true, 2)) return;
    // The runner leaves first before BatterToFirst below puts the batter there.
    m_runner1 = nullptr;
    CreditBatterOut(1);
    ++m_outs;
    if (fewerThanTwoOuts) {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
        BatterToFirst();
    }
}

void CMinorLeagueGame::ResolveForceAtThird(bool fewerThanTwoOuts) {
    // With two outs the strength is drawn afresh; otherwise the one from ResolveGroundBall counts.
    // Above 7 the throw goes to first.
    if (!fewerThanTwoOuts) m_ballStrength = CoinFlip() ? RandomRange(12) - 1 : RandomRange(8) - 1;
    if (m_ballStrength > 7) {
        ResolveGroundOut();
        return;
    }
    if (CheckError(m_fielderPos, !fewerThanTwoOuts, fewerThanTwoOuts ? 1 : 0)) return;
    m_runner2 = nullptr;
    if (fewerThanTwoOuts) {
        ScoreRunnerFromThird();
        AdvanceRunnerFromFirst(1);
        BatterToFirst();
    }
    CreditBatterOut(1);
    ++m_outs;
}

// Both calls come with the bases loaded and fewer than two outs, so the argument makes no
// difference and has no name. The strength is drawn for the error check, which comes before any
// runner is moved.
void CMinorLeagueGame::ResolveForceAtHome(bool) {
    m_ballStrength = RandomRange(12) - 1;
    if (CheckError(m_fielderPos, false, 4)) return;
    m_runner3 = nullptr;
    AdvanceRunnerFromFirst(1);
    BatterToFirst();
    CreditBatterOut(1);
    ++m_outs;
}

void CMinorLeagueGame::ResolveGroundTriplePlay() {
    if (m_fielderPos == POS_C) {
        ResolveGroundOut();
        return;
    }
    m_ballStrength = RandomRange(4) + 3;
    m_outs += 3;
    m_runner1 = m_runner3 = nullptr;
    // CreditBatterOut books two outs and CreditOuts the third, matching the three added to m_outs.
    CreditBatterOut(2);
    CreditOuts(1);
}

void CMinorLeagueGame::ResolveDoublePlay() {
    const int pos = m_fielderPos;
    // These two cases offer no double play and become a plain ground out. The test stands before
    // m_noRbi is set, so runs on that ground out are not affected.
    if (pos == POS_C || (pos == POS_2B && m_groundDirection == 7)) {
        ResolveGroundOut();
        return;
    }
    // No run that scores on a double play is batted in.
    m_noRbi = 1;
    if ((pos == POS_P || m_defensiveAlignment == ALIGN_INFIELD_IN) && BasesLoaded()) {
        // Home to first.
        m_ballType = 0;
        m_ballStrength = RandomRange(3) + 3;
        CreditBatterOut(2);
        m_outs += 2;
        m_runner3 = nullptr;
        // If there was already one out, these two end the inning and the runners stay where they
        // are.
        if (m_outs < 3) AdvanceRunnerFromFirst(1);
        return;
    }
    // Direction 1 arises only from the shift of a type 1 ball or from a redo, so the third baseman
    // seldom starts the play at his own base.
    const bool forceAtThird = pos == POS_3B && m_groundDirection == 1 && m_runner2 && CoinFlip();
    m_ballStrength = m_ballType == 0 ? RandomRange(8) - 1 : RandomRange(3) + 3;
    if (CheckError(pos, true, 0)) return;
    CreditBatterOut(2);
    m_outs += 2;
    (forceAtThird ? m_runner2 : m_runner1) = nullptr;
    // Keeps a run from scoring when the double play ends the inning.
    if (m_outs >= 3) return;
    ScoreRunnerFromThird();
    // Moves the runner who was not put out: from first if third was the force, otherwise from
    // second.
    if (forceAtThird)
        AdvanceRunnerFromFirst(1);
    else
        AdvanceRunnerFromSecond(1);
}

// The runner on the given base and the batter are out; the others stay put. Callers make sure that
// the base is occupied and that there are fewer than two outs.
void CMinorLeagueGame::ResolveLineDriveDoublePlay(int base) {
    (base == 1 ? m_runner1 : base == 2 ? m_runner2 : m_runner3) = nullptr;
    m_outs += 2;
    CreditBatterOut(2);
}

// Batter and the runners on first and second are out. It is called only with exactly those two
// bases occupied and nobody out, so the count goes from 0 to 3, credited as 2 + 1.
void CMinorLeagueGame::ResolveLineDriveTriplePlay() {
    m_outs += 3;
    m_runner1 = m_runner2 = nullptr;
    CreditBatterOut(2);
    CreditOuts(1);
}
