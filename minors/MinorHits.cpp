// Minor-league hits and strikeouts: where the ball went, whether a fielder turned it into a
// ball in play after all, the runners' extra bases and the batter thrown out stretching.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/PlayTables.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

namespace {

// Catch chance of a fielder with range 5 or 4 at the position, out of 500 (or 400).
int CatchChance(int range, int five, int four) { return range == 5 ? five : range == 4 ? four : 0; }

}  // namespace

int CMinorLeagueGame::RangeOfFielder(int position) const {
    // An empty position counts as range 0, for which CatchChance gives 0, just as it does for a
    // fielder below range 4.
    const CPlayer* fielder = FielderAt(position);
    return fielder ? fielder->RangeAtPosition(position) : 0;
}

// The ball ends as another kind of play, resolved again with this fielder and direction.
void CMinorLeagueGame::ConvertPlay(int outcome, int fielderPos, int direction, bool inAir, bool fromDouble) {
    // Nothing is moved or booked here, so a caller must return at once, before touching runners.
    // While the redo is pending, the hit resolvers take the stored fielder and direction instead
    // of drawing them, and CheckError charges no error.
    m_redoOutcome = outcome;
    m_redoFielderPos = fielderPos;
    m_redoDirection = direction;
    m_redoInAir = inAir;
    m_redoFromDouble = fromDouble;
    m_redoPending = 1;
}

void CMinorLeagueGame::ResolveSingle() {
    m_flyDepth = 2;
    // A redo must land in the branch it came for, so the draw is replaced by a fixed number: 55
    // fails the test below and goes to the outfield, 1 passes it and stays on the ground.
    const int r = m_redoPending ? (m_redoInAir ? 55 : 1) : RandomRange(100);
    if (r < 55)
        ResolveGroundSingle();
    else
        ResolveOutfieldSingle();
}

void CMinorLeagueGame::ResolveGroundSingle() {
    int direction = m_redoDirection;
    int fielder = m_redoFielderPos;
    // A redone play skips both the draw and the fielder's chance, so it cannot be converted a
    // second time.
    if (!m_redoPending) {
        direction = LookupDraw(m_batterBatsRight ? CDrawTable(kGroundSingleRight) : CDrawTable(kGroundSingleLeft),
                               RandomRange(100));
        switch (direction) {
        case 1: fielder = POS_3B; break;
        case 3: fielder = RandomRange(100) < 60 ? POS_SS : POS_3B; break;
        case 5: fielder = CoinFlip() ? POS_SS : POS_2B; break;
        case 7: fielder = RandomRange(100) < 60 ? POS_2B : POS_1B; break;
        default: fielder = POS_1B; break;
        }
        // Range 5 gives 85 in 500, about 17 percent, and range 4 about half that. Guarding the
        // lines turns directions 1 and 9 into a ball in play whatever the range.
        const int k = CatchChance(RangeOfFielder(fielder), 85, 42);
        if (RandomRange(500) + 1 <= k ||
            (m_defensiveAlignment == ALIGN_GUARD_LINES && (direction == 1 || direction == 9))) {
            ConvertPlay(OUT_BALL_IN_PLAY, fielder, direction, false, false);
            return;
        }
    }
    m_fielderPos = fielder;
    m_groundDirection = direction;
    // With a ball type other than 0, CheckError returns false at once, so the extra-base tries
    // below cannot end in an error.
    m_ballType = 1;
    // Speed decides: a batter with speed 4 gets 7 * 4 + 5 = 33 as his limit out of 200. A ball to
    // the first baseman is never an infield hit.
    const bool infieldHit = RandomRange(200) <= 7 * m_batter->m_speed + 5 && fielder != POS_1B;
    if (infieldHit)
        m_ballStrength = CoinFlip() ? RandomRange(4) + 7 : RandomRange(4) + 3;
    else
        m_ballStrength = RandomRange(4) + 3;
    // The outfielder behind the infielder. The tries for an extra base read the arm at
    // m_fielderPos, so this position is copied there before each of them.
    m_fielderPos2 = direction == 5 ? POS_CF : direction < 5 ? POS_LF : POS_RF;
    // From here on m_runner3 is the man who began on second and m_runner2 the one who began on
    // first; the tests below are about their second base on the play.
    AdvanceAllRunners();
    BatterToFirst();
    if (infieldHit) return;

    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    if (hitAndRun) ScoreRunnerFromThird();
    if (m_outs == 2 && m_balls == 3 && m_strikes == 2) ScoreRunnerFromThird();
    if (m_outs == 2 && m_runner3 && m_runner3->m_speed > 3) ScoreRunnerFromThird();
    // Normally left here are a slower runner with two outs or a quick one with fewer; a quick one
    // with two outs has just scored.
    if (m_runner3 && (m_outs == 2 || m_runner3->m_speed > 3) && CoinFlip()) {
        m_fielderPos = m_fielderPos2;
        RunnerFromThirdTries(false);
        return;
    }
    if (hitAndRun) {
        AdvanceRunnerFromSecond(1);
        return;
    }
    if ((direction == 1 || direction == 9) && CoinFlip()) {
        m_fielderPos = m_fielderPos2;
        RunnerFromThirdTries(false);
        return;
    }
    // The try for third does nothing while third is occupied, so the runner ahead blocks this one.
    if (direction > 6 && m_runner2 && m_runner2->m_speed > 3) {
        m_fielderPos = m_fielderPos2;
        RunnerFromSecondTries(false);
    }
}

void CMinorLeagueGame::ResolveOutfieldSingle() {
    int fielder = m_redoFielderPos;
    int direction = m_redoDirection;
    if (!m_redoPending) {
        const int n = RandomRange(10) - 1;
        // Left and right field trade bands with the batter's side; center keeps the middle band
        // for both.
        const int band = n < 4 ? 0 : n < 8 ? 1 : 2;
        static constexpr int kRight[3] = {POS_LF, POS_CF, POS_RF};
        static constexpr int kLeft[3] = {POS_RF, POS_CF, POS_LF};
        fielder = m_batterBatsRight ? kRight[band] : kLeft[band];
        direction = LookupDraw(fielder == POS_LF   ? CDrawTable(kSingleDirectionLeft)
                               : fielder == POS_CF ? CDrawTable(kSingleDirectionCenter)
                                                   : CDrawTable(kSingleDirectionRight),
                               RandomRange(10) - 1);
    }
    m_fielderPos = fielder;
    m_airDirection = direction;
    if (!m_redoPending) {
        const int range = RangeOfFielder(fielder);
        const int k = direction == 8   ? CatchChance(range, 68, 34)
                      : direction == 7 ? CatchChance(range, 98, 48)
                      : direction == 9 ? CatchChance(range, 111, 55)
                                       : CatchChance(range, 85, 42);
        if (RandomRange(500) <= k) {
            ConvertPlay(OUT_BALL_IN_PLAY, fielder, direction, true, false);
            return;
        }
    }
    m_ballType = 2;
    // Replaces the depth of 2 that ResolveSingle set.
    m_flyDepth = RandomRange(2);
    const CPlayer* outfielder = FielderAt(fielder);
    const int arm = outfielder ? outfielder->m_outfieldArm : 0;
    // An arm of 5 gives 100 in 1000, but the throw at second also needs the right direction, a
    // strength of 9 and first base empty.
    const int t = 20 * arm;
    const int roll = RandomRange(1000);

    if (m_batter->m_speed < 3 && arm == 5 && (direction == 6 || direction == 7) && RandomRange(1000) == 1) {
        ThrowOutStretchingBatter(1);
        // This out is at first base, and when it is the third of the inning no run may count, so
        // the runners move only if the inning goes on.
        if (m_outs != 3) AdvanceAllRunners();
        return;
    }
    // A single to the outfield draws no strength of its own: the last play's stands.
    if (roll < t && (direction == 1 || direction >= 7) && m_ballStrength == 9 && !m_runner1) {
        ThrowOutStretchingBatter(2);
        AdvanceRunnerFromSecond(2);
        return;
    }
    AdvanceAllRunners();
    BatterToFirst();
    if (m_offensiveCall == CALL_HIT_AND_RUN) {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
        return;
    }
    // A runner with speed 3 or more always tries with two outs. A slower one with fewer outs and a
    // strength other than 9 needs both flips, one chance in four.
    if (m_runner3 && (CoinFlip() || m_runner3->m_speed >= 3) && (m_ballStrength == 9 || m_outs == 2 || CoinFlip())) {
        RunnerFromThirdTries(false);
        return;
    }
    // The two-out case needs no test for a runner: RunnerFromSecondTries returns by itself when
    // second is empty or third is taken.
    if ((m_runner2 && direction > 4 && direction != 8 && (m_outs == 2 || m_runner2->m_speed >= 3)) ||
        (m_outs == 2 && m_ballStrength != 9))
        RunnerFromSecondTries(false);
}

void CMinorLeagueGame::ResolveDouble() {
    // As in ResolveSingle, fixed numbers steer a redo: 1 to the outfield, 71 down the line.
    const int r = m_redoPending ? (m_redoInAir ? 1 : 71) : RandomRange(100);
    if (r < 70)
        ResolveDoubleToOutfield();
    else
        ResolveDoubleDownLine();
}

void CMinorLeagueGame::ResolveDoubleToOutfield() {
    int fielder = m_redoFielderPos;
    int direction = m_redoDirection;
    if (!m_redoPending) {
        direction = LookupDraw(m_batterBatsRight ? CDrawTable(kDoubleDirectionRight) : CDrawTable(kDoubleDirectionLeft),
                               RandomRange(100));
        switch (direction) {
        case 1:
        case 2: fielder = POS_LF; break;
        case 3:
        case 8: fielder = CoinFlip() ? POS_LF : POS_CF; break;
        case 4: fielder = POS_CF; break;
        case 5:
        case 9: fielder = CoinFlip() ? POS_RF : POS_CF; break;
        default: fielder = POS_RF; break;
        }
        const int range = RangeOfFielder(fielder);
        const int k = fielder == POS_LF   ? CatchChance(range, 66, 26)
                      : fielder == POS_CF ? CatchChance(range, 55, 22)
                                          : CatchChance(range, 77, 31);
        if (RandomRange(500) + 1 <= k) {
            ConvertPlay(OUT_BALL_IN_PLAY, fielder, direction, true, true);
            return;
        }
    }
    m_fielderPos = fielder;
    m_airDirection = direction;
    m_ballType = RandomRange(2) + 1;
    const CPlayer* outfielder = FielderAt(fielder);
    int t = 10 * (outfielder ? outfielder->m_outfieldArm : 0);
    // The corner fielders get 10 more: an arm of 4 makes 50 in 1000 in left or right, 40 in
    // center.
    if (fielder == POS_LF || fielder == POS_RF) t += 10;
    if (RandomRange(1000) < t) {
        ThrowOutStretchingBatter(3);
        // Lead runner first, and all three calls are needed: each returns at once when its own
        // base is empty, without moving the men ahead.
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        AdvanceRunnerFromFirst(3);
        return;
    }
    ScoreOnExtraBaseHit();
    // The man on third is now normally the one who began on first and was stopped there.
    if (m_runner3 && CoinFlip()) RunnerFromThirdTries(false);
}

void CMinorLeagueGame::ResolveDoubleDownLine() {
    bool thirdBaseLine = false;
    if (m_redoPending)
        thirdBaseLine = m_redoFielderPos == POS_3B;
    else
        thirdBaseLine = (RandomRange(10) >= 2) == (m_batterBatsRight != 0);
    const int infielder = thirdBaseLine ? POS_3B : POS_1B;
    const int outfielder = thirdBaseLine ? POS_LF : POS_RF;
    m_groundDirection = thirdBaseLine ? 1 : 9;
    m_fielderPos = outfielder;
    m_ballStrength = RandomRange(4) + 3;
    if (!m_redoPending) {
        const int k = CatchChance(RangeOfFielder(infielder), 85, 42);
        // Out of 400 here, so range 5 stops about 21 percent, against 17 on a ground single.
        // Guarding the lines stops every one.
        if (RandomRange(400) <= k || m_defensiveAlignment == ALIGN_GUARD_LINES) {
            ConvertPlay(OUT_BALL_IN_PLAY, infielder, m_groundDirection, false, false);
            return;
        }
    }
    const CPlayer* thrower = FielderAt(outfielder);
    const int arm = thrower ? thrower->m_outfieldArm : 0;
    // Right field is the harder throw to beat: an arm of 3 gives 45 + 10 = 55 in 1000 there and 45
    // - 10 = 35 in left.
    int t = 15 * arm;
    if (outfielder == POS_RF) t += 10;
    if (outfielder == POS_LF) t -= 10;
    if (RandomRange(1000) < t) {
        ThrowOutStretchingBatter(3);
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        AdvanceRunnerFromFirst(3);
        return;
    }
    ScoreOnExtraBaseHit();
    // The better the arm, the fewer draws let the runner go; a slow one also needs a coin flip.
    if (m_runner3 && RandomRange(5) >= arm && (m_runner3->m_speed >= 3 || CoinFlip())) RunnerFromThirdTries(false);
}

// A double the batter reaches second on: the runners from third and second score, the one
// from first scores with two outs or on a hit and run, else stops at third.
void CMinorLeagueGame::ScoreOnExtraBaseHit() {
    m_flyDepth = 3;
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(m_outs == 2 || m_offensiveCall == CALL_HIT_AND_RUN ? 3 : 2);
    m_runner2 = m_batter;
}

void CMinorLeagueGame::ResolveTriple() {
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    // The batter takes the base last; placed earlier, he would be moved along with the runners.
    m_runner3 = m_batter;
}

void CMinorLeagueGame::ResolveHomeRun() {
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    // No late-inning cut-off applies to the batter himself. With the bases loaded in an early
    // inning the list ends up with four men, and BookRuns adds its size to the score.
    m_scoringRunners.Add(m_batter);
}

void CMinorLeagueGame::ResolveStrikeout() {
    // First must be empty for the batter to run on a missed third strike; here third must be empty
    // too, so only a man on second can be moved up.
    if (RandomRange(900) == 1 && !m_runner1 && !m_runner3 && m_balls < 3) {
        // The third strike gets away and the batter reaches first.
        AdvanceRunnerFromSecond(1);
        BatterToFirst();
        return;
    }
    if (RandomRange(500) == 1 && m_outs < 2 && !m_runner1 && !m_runner3 && m_balls < 3) {
        // It gets away, but the catcher throws him out.
        ++m_outs;
        CreditOuts(1);
        return;
    }
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    CreditPitching(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, m_pitcher);
    // An out takes both steps, as elsewhere in these plays: CreditOuts for the books and m_outs
    // for the tests that decide whether the inning goes on.
    CreditOuts(1);
    ++m_outs;
}
