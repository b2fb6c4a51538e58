// The outs a ball in play becomes: ground outs, forces, double and triple plays.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/PlayCredits.h"
#include "model/BatterRates.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// Compared with a draw out of 180, so a range of 0, at 350, lets every ball that reaches the test
// through. A range of 1 does so up to 85 and a range of 2 up to 42.
int PoorRangeThreshold(int range) { return range == 0 ? 350 : range == 1 ? 85 : range == 2 ? 42 : 0; }

// The infielder who covers second on a double play.
int DoublePlayCover(int fielder) {
    // No fielder is ever named as his own cover: the second baseman gets the shortstop, and the
    // shortstop gets the second baseman.
    if (fielder == POS_2B || fielder == POS_1B) return POS_SS;
    if (fielder == POS_P) return CoinFlip() ? POS_2B : POS_SS;
    return POS_2B;
}

}  // namespace

// outs goes to the pitcher's line alone; the batter is charged the same for one out or two. m_outs
// is not touched, so each caller raises it itself.
void CGame::CreditBatterOut(int outs) {
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, outs, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}

// The ground-ball double and triple plays call this beside CreditBatterOut; the line-drive plays
// do not.
void CGame::CreditGroundedIntoDoublePlay() {
    FreshenSeasonRates(*m_batter);
    ++m_batter->m_batSeason.m_doublePlays;
    ++m_pitcher->m_pitSeason.m_doublePlays;
}

// Besides plain ground outs, this takes over when a force, double play or triple play method can't
// make its own play. Those methods hand over before they credit anything, so no out is counted
// twice.
void CGame::ResolveGroundOut() {
    const int fielder = m_fielderPos;
    const bool hard = m_hitKind == 1;
    if (fielder == POS_C) {
        m_hitQuality = 11;
        m_hitKind = 0;
        m_infieldDirection = 5;
    } else {
        m_hitQuality = hard ? RandomRange(8) + 3 : RandomRange(4) - 1;
    }
    // A hard grounder may get past a fielder of poor range. It then leaves as a stored single, or
    // at the corners sometimes a double, with no out or credit made here. A ball with m_repeatFlag
    // set skips the test.
    if (!m_repeatFlag && fielder != POS_C && m_hitKind == 1) {
        const int a = RandomRange(180);
        if (a <= PoorRangeThreshold(RangeOfFielder(fielder))) {
            const bool corner = fielder == POS_1B || fielder == POS_3B;
            StoreRepeat(corner && RandomRange(3) == 1 ? OUT_DOUBLE : OUT_SINGLE, false);
            return;
        }
    }
    // True means the error has taken over the play, so this must come before any out or credit.
    if (ResolveError(fielder, 0, 1)) return;

    // The batted ball can strike a runner: direction 7 endangers the one on first, direction 3 the
    // one on second. One direction can't be both, so at most one flag is set.
    const bool hitsRunnerOnFirst = m_infieldDirection == 7 && m_runner1;
    const bool hitsRunnerOnSecond = m_infieldDirection == 3 && m_runner2;
    if ((hitsRunnerOnFirst || hitsRunnerOnSecond) && RandomRange(500) == 1 && m_outs < 2) {
        ReportEvent(hitsRunnerOnFirst ? 190001 : 190000);
        m_hitQuality = RandomRange(4) + 4;
        ScoreRunnerFromThird();
        (hitsRunnerOnFirst ? m_runner1 : m_runner2) = nullptr;
        // The fielder nearest the ball takes the putout.
        CreditFielding(fielder, 0, 1, 0, 0);
        // Runs after the struck runner has left his base and before the batter takes first;
        // otherwise the batter would overwrite a runner still standing there.
        AdvanceRunnersFromFirst(1);
        m_runner1 = m_batter;
        ++m_outs;
        CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        return;
    }
    if (fielder == POS_1B) {
        const int k = RandomRange(10);
        // Only a hard ball can reach 8, as a soft one was drawn at 3 at most. When neither flag is
        // set, the credits below still give the first baseman the putout alone.
        if (m_hitQuality >= 8 && m_infieldDirection >= 8)
            m_firstBasemanAlone = 1;
        else if (k <= 3 || m_infieldDirection < 8 || hard)
            m_pitcherCoversFirst = 1;
    }
    // These targets are not base numbers: across the methods here 3 goes with a play at first, 2
    // with second, 5 with third and 4 with home.
    m_throwTarget = 3;
    // The catcher gets the force at home by himself: one putout and no assist. The runner from
    // third is out and the batter is safe at first if the inning goes on.
    if (fielder == POS_C && BasesLoaded()) {
        CreditFielding(POS_C, 0, 1, 0, 0);
        ReportEvent(80002);
        CreditBatterOut(1);
        m_runner3 = nullptr;
        if (m_outs < 2) {
            AdvanceRunnersFromSecond(1);
            AdvanceRunnersFromFirst(1);
            m_runner1 = m_batter;
        }
        ++m_outs;
        return;
    }

    ReportEvent(80000);
    // m_outs has not yet been raised for this out, so below 2 means the inning goes on and the
    // runners may move.
    if (m_outs < 2) {
        const bool infieldIn = m_defensiveAlignment == ALIGN_INFIELD_IN;
        const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
        // With the infield back, the runner on third scores on most balls, but not on one to the
        // pitcher, and on one to the third baseman only if it is hard with a quality under 8. A
        // hit and run sends him regardless.
        if ((fielder != POS_P && !infieldIn && (fielder != POS_3B || (hard && m_hitQuality < 8))) || hitAndRun)
            ScoreRunnerFromThird();
        const bool leftSide = fielder == POS_3B || fielder == POS_SS || fielder == POS_P || fielder == POS_C;
        // A ball to the right side moves the runner on second. On the left side it takes direction
        // 5, a fielder other than the pitcher and third base empty, or a hit and run. A grounder
        // to short in direction 4 with the infield back thus scores the man from third but holds
        // the one on second.
        if ((!leftSide && !infieldIn) || (m_infieldDirection == 5 && fielder != POS_P && !infieldIn && !m_runner3) ||
            hitAndRun)
            AdvanceRunnersFromSecond(1);
        AdvanceRunnersFromFirst(1);
    }
    CreditBatterOut(1);
    if (fielder == POS_1B && m_pitcherCoversFirst) {
        CreditFielding(POS_1B, 1, 0, 0, 0);
        CreditFielding(POS_P, 0, 1, 0, 0);
    } else if (fielder == POS_1B) {
        CreditFielding(POS_1B, 0, 1, 0, 0);
    } else {
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(POS_1B, 0, 1, 0, 0);
    }
    ++m_outs;
    // Left until last, when the credits, which are given by position, and the out are already
    // booked for the man who made the play.
    if (fielder != POS_1B && fielder != POS_P) {
        m_injuryOnPlay = CheckInjury(FielderAt(fielder), 2);
        if (m_injuryOnPlay) HandleInjury(700002, m_fieldingSide, &CGame::ReplaceInjuredFielder);
    }
}

// With afterDoublePlayRoll at 0, the out is booked and the runners stay where they are. Otherwise
// the runners ahead move up and the batter takes first.
void CGame::ResolveForceAtSecond(int afterDoublePlayRoll) {
    const int fielder = m_fielderPos;
    const int cover = fielder == POS_2B || fielder == POS_1B ? POS_SS : POS_2B;
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    if (!afterDoublePlayRoll) {
        // Balls that suit no force at second become ordinary ground outs: those to the catcher, to
        // the second baseman unless in direction 5, half of those to third and short on a coin
        // flip, high quality ones and those in direction 7.
        if (fielder == POS_C || hitAndRun || (fielder == POS_2B && m_infieldDirection != 5) ||
            ((fielder == POS_3B || fielder == POS_SS) && CoinFlip()) || m_hitQuality > 7 || m_infieldDirection == 7) {
            ResolveGroundOut();
            return;
        }
        if (ResolveError(fielder, 1, 0)) return;
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(cover, 0, 1, 0, 0);
        m_throwTarget = 2;
        m_fielderPos2 = cover;
        ReportEvent(RandomRange(3) == 1 ? 160010 : 160000);
        CreditBatterOut(1);
        ++m_outs;
        return;
    }
    if (fielder == POS_C || hitAndRun || m_hitQuality >= 8) {
        ResolveGroundOut();
        return;
    }
    if (ResolveError(fielder, 1, 0)) return;
    m_throwTarget = 2;
    m_fielderPos2 = cover;
    // The number is built from both fielders: a fielder of 6 and a cover of 4 give 170003 + 6000 +
    // 400 = 176403, or 176413 when the draw adds 10.
    ReportEvent(170003 + fielder * 1000 + cover * 100 + (RandomRange(10) <= 4 ? 10 : 0));
    CreditFielding(fielder, 1, 0, 0, 0);
    CreditFielding(cover, 0, 1, 0, 0);
    CreditBatterOut(1);
    ++m_outs;
    ScoreRunnerFromThird();
    AdvanceRunnersFromSecond(1);
    m_runner1 = m_batter;
}

void CGame::ResolveForceAtThird(int afterDoublePlayRoll) {
    if (!afterDoublePlayRoll) {
        // Only the draw out of 12 can exceed 7 and send the play to ResolveGroundOut, which draws
        // its own quality. The draw out of 8 ends at 7 at most and keeps the force.
        m_hitQuality = RandomRange(CoinFlip() ? 12 : 8) - 1;
        if (m_hitQuality > 7) {
            ResolveGroundOut();
            return;
        }
        if (ResolveError(m_fielderPos, 1, 0)) return;
        CreditFielding(POS_3B, 0, 1, 0, 0);
        m_throwTarget = 5;
        ReportEvent(RandomRange(3) == 1 ? 180010 : 180000);
        CreditBatterOut(1);
        m_runner2 = nullptr;
        ++m_outs;
        return;
    }
    if (m_hitQuality > 7) {
        ResolveGroundOut();
        return;
    }
    if (ResolveError(m_fielderPos, 0, 1)) return;
    CreditFielding(POS_3B, 0, 1, 0, 0);
    m_throwTarget = 5;
    ReportEvent(170040);
    CreditBatterOut(1);
    ++m_outs;
    // The runner from second is out and leaves first. The others then move from the lead runner
    // back, and the batter takes first last, when it is free.
    m_runner2 = nullptr;
    ScoreRunnerFromThird();
    AdvanceRunnersFromFirst(1);
    m_runner1 = m_batter;
}

// The argument only selects the event number; credits, outs and runner moves are the same either
// way.
void CGame::ResolveForceAtHome(int afterDoublePlayRoll) {
    m_hitQuality = RandomRange(12) - 1;
    if (ResolveError(m_fielderPos, 0, 4)) return;
    CreditFielding(m_fielderPos, 1, 0, 0, 0);
    CreditFielding(POS_C, 0, 1, 0, 0);
    m_throwTarget = 4;
    m_fielderPos2 = POS_C;
    ReportEvent(afterDoublePlayRoll ? 170050 : 220000);
    CreditBatterOut(1);
    ++m_outs;
    // Cleared before the others advance, so the man forced at home neither scores nor blocks
    // third.
    m_runner3 = nullptr;
    AdvanceRunnersFromSecond(1);
    AdvanceRunnersFromFirst(1);
    m_runner1 = m_batter;
}

// Three forms are tried in order: home to first with the bases loaded, third to first, and the
// play at second. They differ in which runner is out, and the batter is out in each.
void CGame::ResolveDoublePlay() {
    const int fielder = m_fielderPos;
    if (fielder == POS_C || (fielder == POS_2B && m_infieldDirection == 7)) {
        ResolveGroundOut();
        return;
    }
    const int cover = DoublePlayCover(fielder);
    m_noRbi = 1;
    m_hitKind = RandomRange(10) == 1 ? 1 : 0;
    const int outsBefore = m_outs;

    if (BasesLoaded() && (fielder == POS_P || m_defensiveAlignment == ALIGN_INFIELD_IN)) {
        m_hitKind = 0;
        CreditFielding(fielder, 1, 0, 0, 1);
        CreditFielding(POS_C, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
        m_hitQuality = RandomRange(3) + 3;
        m_throwTarget = 4;
        m_fielderPos2 = POS_C;
        ReportEvent(150023 + fielder * 1000);
        CreditBatterOut(2);
        CreditGroundedIntoDoublePlay();
        m_outs += 2;
        m_runner3 = nullptr;
        // With one out before the play the inning is over, so runners move only if there was none.
        if (outsBefore != 1) {
            AdvanceRunnersFromSecond(1);
            AdvanceRunnersFromFirst(1);
        }
        return;
    }
    if (ResolveError(fielder, 1, 0)) return;
    int event = 0;
    bool runnerFromFirstOut = true;
    // The third baseman steps on his own base for the runner from second, then throws to first.
    // The runner from first is not put out in this form.
    if (fielder == POS_3B && m_infieldDirection < 2 && m_runner2 && CoinFlip()) {
        CreditFielding(POS_3B, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
        event = 155022;
        runnerFromFirstOut = false;
    } else if (!((fielder == POS_2B || fielder == POS_SS) && RandomRange(20) == 1)) {
        CreditFielding(cover, 1, 1, 0, 1);
        CreditFielding(fielder, 1, 0, 0, 1);
        // A first baseman who started the play has his double play from the line above, so his
        // putout adds no second one.
        CreditFielding(POS_1B, 0, 1, 0, fielder != POS_1B ? 1 : 0);
        event = fielder * 1000 + 150020;
    } else {
        // The middle infielder makes the out at second himself, then throws to first, so he gets
        // both a putout and an assist and no cover man is credited.
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
        event = fielder * 1000 + 150021;
    }
    m_hitQuality = m_hitKind == 1 ? RandomRange(3) + 3 : RandomRange(8) - 1;
    m_throwTarget = runnerFromFirstOut ? 2 : 5;
    m_fielderPos2 = runnerFromFirstOut ? cover : POS_3B;
    ReportEvent(event);
    CreditBatterOut(2);
    CreditGroundedIntoDoublePlay();
    m_outs += 2;
    if (runnerFromFirstOut)
        m_runner1 = nullptr;
    else
        m_runner2 = nullptr;
    // Leaving here keeps a runner on third from scoring on a double play that ends the inning.
    if (m_outs >= 3) return;
    ScoreRunnerFromThird();
    if (runnerFromFirstOut) {
        AdvanceRunnersFromSecond(1);
    } else if (m_runner1) {
        // Forced along while the runner ahead of him was put out at third.
        m_runner2 = m_runner1;
        m_runner1 = nullptr;
    }
}

void CGame::ResolveGroundTriplePlay() {
    const int fielder = m_fielderPos;
    if (fielder == POS_C) {
        ResolveGroundOut();
        return;
    }
    m_hitQuality = RandomRange(4) + 3;
    const int cover = DoublePlayCover(fielder);
    m_throwTarget = 2;
    m_fielderPos2 = cover;
    ReportEvent(140001);
    CreditFielding(fielder, 1, 0, 0, 1);
    // The three putouts fall to the cover man, the first baseman and the catcher; the fielder who
    // started the play has only an assist.
    for (int position : {cover, int(POS_1B)}) CreditFielding(position, 1, 1, 0, 1);
    CreditFielding(POS_C, 0, 1, 0, 1);
    m_outs += 3;
    // Two outs here and one in the next call give the pitcher three, matching m_outs.
    CreditBatterOut(2);
    CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    CreditGroundedIntoDoublePlay();
    m_runner1 = m_runner3 = nullptr;
}

// base is the base of the runner doubled off, 1 to 3; entry 0 of the table is only a filler.
// Runners on other bases stay where they are.
void CGame::ResolveLineDriveDoublePlay(int base) {
    const int fielder = m_fielderPos;
    static constexpr int kBaseFielder[4] = {0, POS_1B, POS_2B, POS_3B};
    // An outfielder catches the ball and throws to the base's own fielder. base 3 gives event
    // 293003.
    if (fielder >= POS_LF) {
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(kBaseFielder[base], 0, 1, 0, 1);
        ReportEvent(base * 1000 + 290003);
    } else if (base != 2) {
        // Off first or third the infielder makes both outs himself, hence two putouts and no
        // assist.
        CreditFielding(fielder, 0, 2, 0, 1);
        ReportEvent(base * 1000 + 290000);
    } else if (CoinFlip() && CoinFlip() && CoinFlip()) {
        CreditFielding(fielder, 0, 2, 0, 1);
        ReportEvent(292002);
    } else {
        const int cover = fielder == POS_SS ? POS_2B : POS_SS;
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(cover, 0, 1, 0, 1);
        ReportEvent(292001);
    }
    (base == 1 ? m_runner1 : base == 2 ? m_runner2 : m_runner3) = nullptr;
    m_outs += 2;
    CreditBatterOut(2);
}

void CGame::ResolveLineDriveTriplePlay() {
    const int fielder = m_fielderPos;
    if (fielder >= POS_LF) {
        const int cover = CoinFlip() ? POS_2B : POS_SS;
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(cover, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
        m_fielderPos2 = cover;
        ReportEvent(140004);
    } else if (m_hitDirection == 5 && CoinFlip()) {
        // The fielder makes all three outs without a throw, so he gets three putouts but one
        // triple play.
        CreditFielding(fielder, 0, 3, 0, 1);
        ReportEvent(140002);
    } else {
        const int cover = fielder == POS_2B ? POS_SS : POS_2B;
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(cover, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
        m_fielderPos2 = cover;
        ReportEvent(140003);
    }
    // The runners from first and second are the two outs besides the batter; a runner on third is
    // left in place.
    m_runner1 = m_runner2 = nullptr;
    m_outs += 3;
    CreditBatterOut(2);
    CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}
