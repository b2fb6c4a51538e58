// The sacrifice, the bunt for a hit and the squeeze.
#include "core/Helpers.h"
#include "game/DrawTable.h"
#include "game/PlayCredits.h"
#include "game/PlayTables.h"
#include "game/Game.h"
#include "model/Team.h"

int CGame::RangeAtOwnPosition(int position) const {
    const CPlayer* fielder = FielderAt(position);
    return fielder ? fielder->m_range[position] : 0;
}

// With a bunt rating of 5 and a factor of 8 the limit is 70, so 30 bunts in 100 go foul; a rating
// of 9 passes 100 and never does. A foul sets two strikes and leaves the batter at the plate, with
// no out or credit. The callers test it before they book anything.
bool CGame::BuntGoesFoul(int timesRating) {
    if (RandomRange(100) <= m_batter->m_sacrificeBunt * timesRating + 30) return false;
    m_priorStrikes = 2;
    m_strikes = 2;
    ReportEvent(410000);
    m_playMade = 1;
    return true;
}

bool CGame::ResolveBunt(int kind) {
    // A bunt on a fresh count gets 0 or 1 balls and 0 or 1 strikes first, so that the pitcher is
    // charged for them below.
    if (m_balls == 0 && m_strikes == 0) {
        m_balls = RandomRange(2) - 1;
        m_strikes = RandomRange(2) - 1;
    }
    if (!m_quickSim) DrawLineScore();
    m_pitcher->m_gameStrikes += m_strikes;
    m_pitcher->m_gamePitches += m_balls + m_strikes;
    const bool cornersNotIn = m_defensiveAlignment != ALIGN_CORNERS_IN && m_defensiveAlignment != ALIGN_INFIELD_IN;
    const int bunter = m_batter->m_sacrificeBunt;

    if (kind == 0) {
        const int fielder = LookupDraw(kSacrificeFielder, RandomRange(100));
        m_fielderPos = fielder;
        const int e = RandomRange(100);
        // A bunter of 5 against a fielder of range 3 succeeds on 25 + 75 - 9 = 91 draws of 100, or
        // 76 with men on first and second.
        int g = bunter * 5 + 75 - RangeAtOwnPosition(fielder) * 3;
        if (m_runner1 && m_runner2) g -= 15;
        // The part of the good bunts that becomes a hit: a batter of speed 5 has h = 10, and e
        // from 1 to 9 puts him on first.
        int h = m_batter->m_speed * 2;
        if (cornersNotIn && (fielder == POS_3B || fielder == POS_1B)) {
            g += 10;
            h += 5;
        }
        if (BuntGoesFoul(8)) return true;
        // Picks the message for the runners on base: 2 for first and second, 1 for second alone, 0
        // otherwise.
        const int lead = m_runner1 && m_runner2 ? 2 : m_runner2 ? 1 : 0;
        if (e <= g) {
            // The first baseman cannot take the throw on a ball he fields himself, so the second
            // baseman covers.
            const int cover = fielder == POS_1B ? POS_2B : (CoinFlip() ? POS_1B : POS_2B);
            m_fielderPos2 = cover;  // the commentary tells who takes the throw
            // The play is told with the runners where they stood, then they move up.
            if (e < h) {
                ReportEvent(320010 + lead);
                AdvanceAllRunners();
                m_runner1 = m_batter;
                CreditBatting(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                CreditPitching(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
                ++m_teamTotals[m_battingSide].m_hits;
            } else {
                ReportEvent(320000 + lead);
                AdvanceAllRunners();
                CreditFielding(fielder, 1, 0, 0, 0);
                CreditFielding(cover, 0, 1, 0, 0);
                ++m_outs;
                CreditBatting(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
                CreditPitching(1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            }
        } else {
            // The failed sacrifice costs the lead runner. With two on, the man from second is out
            // and the one from first takes his place; a lone runner is simply removed. The batter
            // then stands on first.
            if (m_runner2 && m_runner1) {
                ReportEvent(330002);
                m_runner2 = m_runner1;
            } else if (m_runner2) {
                ReportEvent(330001);
                m_runner2 = nullptr;
            } else {
                ReportEvent(330000);
            }
            m_runner1 = m_batter;
            CreditFielding(fielder, 1, 0, 0, 0);
            CreditFielding(POS_SS, 0, 1, 0, 0);
            ++m_outs;
            CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        }
        // The runner from third who comes home on the sacrifice scores his run.
        CreditScoringRunners(true);
        return true;
    }

    if (kind == 1) {
        const int fielder = LookupDraw(kBuntHitFielder, RandomRange(100));
        m_fielderPos = fielder;
        m_fielderPos2 = POS_2B;  // the second baseman covers first
        // A rating of 5 against a range of 3 gives 25 - 9 + 10 = 26 hits in 100, or 46 when a
        // corner infielder who is not drawn in must field it.
        int f = m_batter->m_buntForHit * 5 - RangeAtOwnPosition(fielder) * 3 + 10;
        if (cornersNotIn && (fielder == POS_3B || fielder == POS_1B)) f += 20;
        if (BuntGoesFoul(7)) return true;
        if (RandomRange(100) > f) {
            CreditFielding(fielder, 1, 0, 0, 0);
            CreditFielding(POS_2B, 0, 1, 0, 0);
            ReportEvent(340001);
            CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_outs;
            // The out is already counted, so the third one leaves the runners where they are.
            if (m_outs < 3) AdvanceAllRunners();
        } else {
            ReportEvent(340000);
            CreditBatting(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitching(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_teamTotals[m_battingSide].m_hits;
            AdvanceAllRunners();
            // The batter takes first only after the runners have moved, or he would replace the
            // man there and be moved up himself.
            m_runner1 = m_batter;
        }
        // The runner from third who comes home on the bunt scores his run.
        CreditScoringRunners(true);
        return true;
    }

    // The squeeze (only called with a runner on third).
    const int fielder = LookupDraw(kSqueezeFielder, RandomRange(100));
    m_fielderPos = fielder;
    // One draw settles the whole squeeze: the lowest values are a missed bunt, those above f an
    // out at home, and what lies between scores the run. A bunter of 3 misses on 1 to 15.
    const int d = RandomRange(100);
    // A runner of speed 5, a bunter of 4 and a fielder of range 3 give 15 + 16 + 70 - 9 = 92, or
    // 77 when the corners are in or the pitcher fields it.
    int f = (m_runner3 ? m_runner3->m_speed : 0) * 3 + bunter * 4 + 70 - RangeAtOwnPosition(fielder) * 3;
    if (!cornersNotIn || fielder == POS_P) f -= 15;
    // The batter misses the bunt: less often the better he bunts (never from a rating of 6 up).
    if (d <= 30 - 5 * bunter) {
        CreditFielding(POS_C, 0, 1, 0, 0);
        m_fielderPos = POS_C;
        m_eventRunner = m_runner3;
        ReportEvent(350002);
        // Third must be cleared before the others advance, since AdvanceRunnersFromSecond would
        // otherwise score the man who was just put out.
        m_runner3 = nullptr;
        ++m_outs;
        // While the batter's turn goes on his plate appearance is charged when it ends, not here;
        // only the third out ends it with this play.
        if (m_outs >= 3)
            CreditBatterOut(1);
        else
            CreditPitching(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        if (m_outs < 3) {
            AdvanceRunnersFromSecond(1);
            AdvanceRunnersFromFirst(1);
            // Marks that something happened while the batter's turn goes on, as a foul bunt does;
            // after a third out it stays untouched.
            m_playMade = 1;
        }
        return true;
    }
    if (d > f) {
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(POS_C, 0, 1, 0, 0);
        m_eventRunner = m_runner3;
        ReportEvent(350001);
        CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitching(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        m_runner3 = nullptr;
        ++m_outs;
        if (m_outs < 3) {
            AdvanceRunnersFromSecond(1);
            AdvanceRunnersFromFirst(1);
            m_runner1 = m_batter;
        }
        return true;
    }
    ReportEvent(350000);
    CreditBatting(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    AdvanceRunnersFromSecond(1);
    AdvanceRunnersFromFirst(1);
    m_runner1 = m_batter;
    ScoreRunnerFromThird();
    ++m_teamTotals[m_battingSide].m_hits;
    CreditRunsWithoutRbi();
    return true;
}
