// Extra bases against an outfielder's throw, tag-ups, throw-outs of a stretching batter, errors.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/PlayCredits.h"
#include "model/Team.h"

namespace {

// A missing fielder or runner counts as 0, so the chance formulas below need no null checks of
// their own.
int ArmOf(const CPlayer* fielder) { return fielder ? fielder->m_outfieldArm : 0; }
int SpeedOf(const CPlayer* runner) { return runner ? runner->m_speed : 0; }

// Valid positions are 0 to 9. A missing fielder gives 0.0, which ResolveError turns into a certain
// infield error (1029 against a draw of 1000) but only 150 in 10,000 on an outfielder's throw.
double FieldingPctAt(const CPlayer* fielder, int position) {
    if (!fielder || position < 0 || position > 9) return 0.0;
    return fielder->m_fieldingPct[position];
}

// The infielder who takes a relay from an outfielder on a deep ball.
int RelayMan(int outfielder, bool leftFielderHasRelay) {
    // 0 means no relay. The center fielder's answer is a fresh coin flip on each call, so callers
    // keep the result for both the credit and the event.
    switch (outfielder) {
    case POS_LF: return leftFielderHasRelay ? POS_SS : 0;
    case POS_CF: return CoinFlip() ? POS_2B : POS_SS;
    case POS_RF: return POS_2B;
    default: return 0;
    }
}

}  // namespace

void CGame::AttemptScoreFromThird(int tagUp) {
    if (!m_runner3 || WalkOffReached() || !AskRunnerAdvance(3, tagUp)) return;
    const int outfielder = m_fielderPos;
    // Chance of an out at home, per thousand. Arm 3 against speed 2 gives 55 + 105 - 40 = 120, or
    // 95 for the right fielder.
    int d = 55 + ArmOf(FielderAt(outfielder)) * 35 - SpeedOf(m_runner3) * 20;
    if (outfielder == POS_CF) d -= 5;
    if (outfielder == POS_RF) d -= 25;
    d = std::max(d, 0);
    const int r = RandomRange(1000);
    // 2 is out, 1 is safe on a throw, 0 is safe without one. The value also becomes the thousands
    // digit of the event number: an out on a tag-up is 202010.
    int result = r < d ? 2 : r > 600 ? 1 : 0;
    // Done before the error and injury draws, so a tag-up forced to 0 has neither, and no runner
    // behind moves up on it.
    if (tagUp && (m_ballDepth == 3 || (m_hitKind && m_ballDepth != 1) || (CoinFlip() && m_ballDepth == 0))) result = 0;

    if (result == 1) {
        // True means ResolveError has already reported the play and moved the runners. Going on
        // would handle the runner from third twice.
        if (ResolveError(outfielder, 0, 4)) return;
        if (CPlayer* catcher = FielderAt(POS_C)) m_injuryOnPlay = CheckInjury(catcher, 4);
    }
    CPlayer* runner = m_runner3;
    m_eventRunner = runner;
    if (tagUp) {
        m_fielderPos2 = 0;  // no relay on a tag-up, whatever an earlier play of the turn left here
        ReportEvent(200010 + result * 1000);
        if (result == 2) {
            CreditFielding(outfielder, 1, 0, 0, 1);
            CreditFielding(POS_C, 0, 1, 0, 1);
            CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_outs;
        } else {
            m_scoringRunners.Add(runner);
            // Only a run on a tag-up takes one back from the second count of batter and pitcher,
            // the count ResolveError adds to when the batter reaches. A runner thrown out leaves
            // the batter's line alone.
            CreditBatting(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
            CreditPitching(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        }
        // Third is emptied before the runners behind move: AttemptThirdFromSecond, for one, gives
        // up while m_runner3 is set.
        m_runner3 = nullptr;
        if (m_outs < 3 && result != 0) {
            m_advanceOnThrow = 1;
            AdvanceRunnersFromSecond(1);
            m_advanceOnThrow = 0;
        }
    } else {
        m_fielderPos2 = result != 0 && m_ballDepth == 3 ? RelayMan(outfielder, true) : 0;
        if (result == 2) {
            if (m_fielderPos2) CreditFielding(m_fielderPos2, 1, 0, 0, 0);
            CreditFielding(outfielder, 1, 0, 0, 0);
            CreditFielding(POS_C, 0, 1, 0, 0);
            CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_outs;
        } else {
            m_scoringRunners.Add(runner);
        }
        m_runner3 = nullptr;
        // AttemptSecondOnThrow reports its own event in place of the plain one, and may add an
        // out, so m_outs is tested only after it.
        if (!AttemptSecondOnThrow(result)) ReportEvent(200000 + result * 1000);
        if (m_outs < 3 && result != 0) {
            m_advanceOnThrow = 1;
            AdvanceRunnersFromFirst(1);
            m_advanceOnThrow = 0;
        }
    }
    if (m_injuryOnPlay) HandleInjury(700004, tagUp ? m_fieldingSide : PROMPT_NEVER, &CGame::ReplaceInjuredFielder);
}

void CGame::AttemptThirdFromSecond(int tagUp) {
    if (!m_runner2 || m_runner3) return;
    const int outfielder = m_fielderPos;
    if (outfielder == POS_LF && CoinFlip()) return;
    if (!AskRunnerAdvance(2, tagUp)) return;
    CPlayer* runner = m_runner2;
    // Per thousand again: arm 3 against speed 2 gives 60 + 69 - 20 = 109, 89 for the center
    // fielder and 49 for the right fielder.
    int e = 60 + ArmOf(FielderAt(outfielder)) * 23 - SpeedOf(runner) * 10;
    if (outfielder == POS_CF) e -= 20;
    if (outfielder == POS_RF) e -= 60;
    e = std::max(e, 0);
    const int c = RandomRange(1000);
    int result = c < e ? 2 : c > 700 ? 1 : 0;
    if (tagUp && m_hitKind) result = 0;
    if (result == 1) {
        if (ResolveError(outfielder, 0, 3)) return;
        m_injuryOnPlay = CheckInjury(runner, 5);
    }
    m_eventRunner = runner;
    // Also counts the out, so it must run once per out and before m_outs is tested. A relay of 0
    // credits nobody.
    const auto creditOut = [&](int relay) {
        if (relay) CreditFielding(relay, 1, 0, 0, 0);
        CreditFielding(outfielder, 1, 0, 0, tagUp ? 1 : 0);
        CreditFielding(POS_3B, 0, 1, 0, tagUp ? 1 : 0);
        CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        ++m_outs;
    };
    if (tagUp) {
        m_fielderPos2 = 0;
        const bool computer = !m_humanBaseRunning[m_battingSide];
        const int speed = runner->m_speed;
        // A slow runner of a computer-run side may hold at second, and below speed 4 he always
        // holds against the left fielder. The result drawn above is then dropped without an event,
        // though an injury is still handled.
        const bool stays = computer && ((speed < 3 && RandomRange(speed + 1) == 1) || (speed < 4 && outfielder == POS_LF));
        if (!stays) {
            if (result == 2)
                creditOut(0);
            else
                m_runner3 = runner;
            ReportEvent(200011 + result * 1000);
            m_runner2 = nullptr;
            if (m_outs < 3 && result != 0 && CoinFlip() && CoinFlip()) AdvanceRunnersFromFirst(1);
        }
        if (m_injuryOnPlay) HandleInjury(700005, m_battingSide, &CGame::ReplaceInjuredRunner);
        return;
    }
    m_fielderPos2 = result != 0 && m_ballDepth == 3 ? RelayMan(outfielder, false) : 0;
    if (result == 2)
        creditOut(m_fielderPos2);
    else
        m_runner3 = runner;
    ReportEvent(200001 + result * 1000);
    m_runner2 = nullptr;
    if (m_outs < 3) {
        // An empty first base has speed 0 and fails this test, so no null check is needed. Two
        // heads let the runner go a quarter of the time.
        if (!m_injuryOnPlay && SpeedOf(m_runner1) > 3 && CoinFlip() && CoinFlip() && result != 0)
            AdvanceRunnersFromFirst(1);
        else if (m_injuryOnPlay)
            HandleInjury(700005, m_battingSide, &CGame::ReplaceInjuredRunner);
    }
}

// Lets the batter, standing on first, try for second while the throw goes home. True tells
// AttemptScoreFromThird that the event is already reported. The one-in-four draw comes first, so
// every call uses it up.
bool CGame::AttemptSecondOnThrow(int result) {
    if (RandomRange(4) != 1 || m_runner2 || m_injuryOnPlay || result != 1 || !m_runner1 || m_runner1 != m_batter)
        return false;
    const int outfielder = m_fielderPos;
    const int cutoff = outfielder == POS_LF ? POS_SS : outfielder == POS_CF ? (CoinFlip() ? POS_2B : POS_SS) : POS_2B;
    m_fielderPos2 = cutoff;  // the runner of the event stays the runner from third, who scores
    if (CoinFlip()) {
        ReportEvent(cutoff == POS_SS ? 240042 : 240062);
        ++m_outs;
        m_runner1 = nullptr;
        CreditFielding(outfielder, 1, 0, 0, 0);
        CreditFielding(cutoff, 1, 0, 0, 0);
        // The cutoff man made the throw, so the other middle infielder takes it at second.
        CreditFielding(cutoff == POS_SS ? POS_2B : POS_SS, 0, 1, 0, 0);
        CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    } else {
        ReportEvent(cutoff == POS_SS ? 240041 : 240061);
        m_runner2 = m_runner1;
        m_runner1 = nullptr;
    }
    return true;
}

void CGame::ThrowOutStretchingBatter(int base) {
    const int outfielder = m_fielderPos;
    CreditFielding(outfielder, 1, 0, 0, 0);
    m_eventRunner = m_batter;
    if (base == 1) {
        CreditFielding(POS_1B, 0, 1, 0, 0);
        m_fielderPos2 = POS_1B;
        ReportEvent(211000);
        m_skipSingleCredit = 1;
    } else if (base == 2) {
        // Direction 4 sends the second baseman to cover, 6 the shortstop, and 5 is a coin flip.
        const int cover = m_hitDirection < 5 ? POS_2B : m_hitDirection > 5 ? POS_SS : (CoinFlip() ? POS_2B : POS_SS);
        CreditFielding(cover, 0, 1, 0, 0);
        m_fielderPos2 = cover;
        ReportEvent(212000);
    } else {
        // The center fielder's relay to third goes through the shortstop on heads.
        const int relay = outfielder == POS_CF ? (CoinFlip() ? POS_SS : POS_2B) : RelayMan(outfielder, false);
        CreditFielding(POS_3B, 0, 1, 0, 0);
        if (relay) CreditFielding(relay, 1, 0, 0, 0);
        m_fielderPos2 = relay;
        ReportEvent(213000);
    }
    ++m_outs;
    CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}

// Returns false with nothing charged or moved, or true with the error fully played out.
// Infielders, outfield catches and outfield throws have separate odds; only the first two put the
// batter on base.
bool CGame::ResolveError(int position, int catchOnly, int base) {
    if (m_hitKind || m_repeatFlag) return false;
    const double pct = FieldingPctAt(FielderAt(position), position);
    const int outsBefore = m_outs;
    int basesTaken = 1;
    if (position <= POS_SS) {
        // Per thousand: .970 gives 59, which becomes 94 for a first baseman and 54 for a second
        // baseman. A draw equal to the chance is still an error.
        int e = 1029 - RoundHalfUp(pct * 1000);
        if (position == POS_1B) e = RoundHalfUp(e * 1.6);
        if (position == POS_2B) e -= 5;
        if (e < RandomRange(1000)) return false;
        CreditFielding(position, 0, 0, 1, 0);
        const bool fielding = RandomRange(100) > 40 || position == POS_1B || catchOnly;
        if (fielding) {
            ReportEvent(251000);
            AdvanceAllRunners();
        } else {
            // A wild throw home always gives two bases, one to first does so on heads. The event
            // shows it by adding 10: 252011 against 252001.
            if ((base == 1 && CoinFlip()) || base == 4) basesTaken = 2;
            m_fielderPos2 = base == 1 ? POS_1B : base == 2 ? (position == POS_2B ? POS_SS : POS_2B) : base == 3 ? POS_3B : 0;
            constexpr int kThrowTargets[5] = {0, 3, 2, 5, 4};  // by the base thrown to
            m_throwTarget = base >= 1 && base <= 4 ? kThrowTargets[base] : 0;
            ReportEvent(252000 + base + (basesTaken == 2 ? 10 : 0));
            if (basesTaken == 2) {
                // The lead runner goes first, so the bases ahead are clear for those behind.
                ScoreRunnerFromThird();
                AdvanceRunnersFromSecond(2);
                AdvanceRunnersFromFirst(2);
            } else {
                AdvanceAllRunners();
            }
        }
    } else if (catchOnly) {
        int d = 1000 - RoundHalfUp(pct * 1000);
        // A perfect 1.000 fielder would never drop a ball; on heads he gets a chance of 1.
        if (d <= 0 && CoinFlip()) d = 1;
        if (d < RandomRange(1000)) return false;
        if (CoinFlip() && CoinFlip()) basesTaken = 2;
        CreditFielding(position, 0, 0, 1, 0);
        ReportEvent(basesTaken == 2 ? 261000 : 260000);
        if (basesTaken == 2) {
            ScoreRunnerFromThird();
            AdvanceRunnersFromSecond(2);
            AdvanceRunnersFromFirst(3);
        } else {
            AdvanceAllRunners();
            // With two outs before the play, the runners then on third and second take one more
            // base. The count saved at the start is used.
            if (outsBefore == 2) {
                ScoreRunnerFromThird();
                AdvanceRunnersFromSecond(1);
            }
        }
    } else {
        // A throw that lets the runners move up. Read as written the chance, 320 / p against a
        // draw of 1000, throws away about a third of all such throws; it is taken per 10,000
        // throws, which keeps the shape of the rule (and the center fielder's better arm).
        int e = pct != 0 ? RoundHalfUp(320 / pct) : 150;
        // A .980 fielder has 320 / .98 = 327, or 267 in center.
        if (position == POS_CF) e -= 60;
        if (e < RandomRange(10000)) return false;
        CreditFielding(position, 0, 0, 1, 0);
        ReportEvent(270000 + base);
        if (base == 3) {
            AdvanceRunnersFromSecond(2);
            AdvanceRunnersFromFirst(1);
        } else {
            AdvanceAllRunners();
        }
        // This branch keeps its own error count and returns early, because the batter's place and
        // the batting and pitching lines must stay untouched.
        ++m_teamTotals[m_fieldingSide].m_errors;
        m_reachedOnInterference = 1;
        return true;
    }
    ++m_teamTotals[m_fieldingSide].m_errors;
    m_reachedOnInterference = 1;
    if (outsBefore == 2) m_errorInInning = 1;
    // m_batter must be set here. He takes his base only after the runners have moved, or he would
    // be advanced with them.
    m_batter->m_reachedOnError = 1;
    (basesTaken == 2 ? m_runner2 : m_runner1) = m_batter;
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    return true;
}
