// Minor-league runners: moves base by base with the late-inning cut-off, runs scored outside a
// plate appearance, errors, extra bases against an outfielder's throw, and a batter thrown out
// stretching a hit.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

namespace {

int ArmOf(const CPlayer* fielder) { return fielder ? fielder->m_outfieldArm : 0; }

}  // namespace

void CMinorLeagueGame::AdvanceRunnerFromFirst(int kind) {
    CPlayer* runner = m_runner1;
    if (!runner) return;
    if (kind == 1) {
        if (m_runner2) AdvanceRunnerFromSecond(1);
        m_runner2 = runner;
    } else if (kind == 2) {
        if (m_runner3) ScoreRunnerFromThird();
        if (m_runner2) AdvanceRunnerFromSecond(2);
        m_runner3 = runner;
    } else {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        m_scoringRunners.Add(runner);
        m_runner2 = m_runner3 = nullptr;
    }
    m_runner1 = nullptr;
}

void CMinorLeagueGame::AdvanceRunnerFromSecond(int kind) {
    CPlayer* runner = m_runner2;
    if (!runner) return;
    if (kind == 1) {
        ScoreRunnerFromThird();
        m_runner3 = runner;
    } else {
        if (m_runner3) ScoreRunnerFromThird();
        m_scoringRunners.Add(runner);
    }
    m_runner2 = nullptr;
}

// Once the home side's runs already in would win it in the 9th or later, a runner on third
// stays where he is.
void CMinorLeagueGame::ScoreRunnerFromThird() {
    if (!m_runner3) return;
    if (m_inning > 8 && m_battingSide == 1 &&
        m_teamTotals[0].m_runs < m_teamTotals[1].m_runs + m_scoringRunners.GetSize())
        return;
    m_scoringRunners.Add(m_runner3);
    m_runner3 = nullptr;
}

void CMinorLeagueGame::AdvanceAllRunners() {
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
}

// The runs of a stolen base, a catcher's throwing error, a squeeze, a wild pitch, a passed ball
// or a balk: none of them batted in.
void CMinorLeagueGame::ScorePlayRuns() { BookScoringRunners(false); }

// Each runner of the play scores; the pitcher he was charged to gives up the run, earned unless
// an error put him or the batter on base. The batter bats them in unless the play says not.
void CMinorLeagueGame::BookRuns(bool battedIn) {
    const int n = m_scoringRunners.GetSize();
    m_teamTotals[m_battingSide].m_runs += n;
    if (InningRow() >= 0) m_inningRuns[InningRow()][m_battingSide] += n;
    for (int i = 0; i < n; ++i) {
        CPlayer* runner = m_scoringRunners.GetItem<CPlayer>(i);
        CreditRunner(1, 0, 0, runner);
        if (battedIn) CreditBatting(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        const bool earned = !m_twoOutError && !m_batterReachedOnError && !runner->m_reachedOnError;
        if (CPlayer* charged = runner->m_responsiblePitcher)
            CreditPitching(0, 0, 0, 0, 0, 0, 0, 1, earned ? 1 : 0, 0, 0, 0, 0, 0, charged);
        if (battedIn && ((m_batterReachedOnError && !m_twoOutError) || m_noRbi))
            CreditBatting(0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0);
    }
}

// The batter reaches on an error of the fielding side, one or two bases.
void CMinorLeagueGame::ChargeError(int bases) {
    ++m_teamTotals[m_fieldingSide].m_errors;
    m_batterReachedOnError = 1;
    m_twoOutError = m_outs == 2;
    ScoreRunnerFromThird();
    if (bases == 2) {
        AdvanceRunnerFromSecond(2);
        AdvanceRunnerFromFirst(2);
        m_runner2 = m_batter;
    } else {
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        m_runner1 = m_batter;
    }
}

bool CMinorLeagueGame::CheckError(int position, bool onCatch, int base) {
    if (m_ballType != 0 || m_redoPending) return false;
    const CPlayer* fielder = FielderAt(position);
    if (!fielder) return false;
    const double fpct = fielder->m_fieldingPct[position];

    if (position <= POS_SS) {
        int e = 1029 - RoundHalfUp(1000 * fpct);
        if (position == POS_1B) e = RoundHalfUp(e * 1.6);
        if (position == POS_2B) e -= 5;
        if (RandomRange(1000) > e) return false;
        CreditFielding(1);
        // A first baseman's error is never a throw; a throwing error home, or to first on a
        // coin flip, lets the batter take two bases.
        const bool throwing = RandomRange(100) < 41 && position != POS_1B && !onCatch;
        ChargeError(throwing && (base == 4 || (base == 1 && CoinFlip())) ? 2 : 1);
    } else if (onCatch) {
        int e = 1000 - RoundHalfUp(1000 * fpct);
        if (e < 1 && CoinFlip()) e = 1;
        if (RandomRange(1000) > e) return false;
        CreditFielding(1);
        if (CoinFlip() && CoinFlip()) {
            ++m_teamTotals[m_fieldingSide].m_errors;
            m_batterReachedOnError = 1;
            m_twoOutError = m_outs == 2;
            ScoreRunnerFromThird();
            AdvanceRunnerFromSecond(2);
            AdvanceRunnerFromFirst(3);
            m_runner2 = m_batter;
        } else {
            const bool twoOuts = m_outs == 2;
            ChargeError(1);
            // With two outs everybody is running: the runners take a second base.
            if (twoOuts) {
                ScoreRunnerFromThird();
                AdvanceRunnerFromSecond(1);
            }
        }
    } else {
        int e = fpct != 0 ? RoundHalfUp(320 / fpct) : 150;
        if (position == POS_CF) e -= 60;
        if (RandomRange(1000) > e) return false;
        ++m_teamTotals[m_fieldingSide].m_errors;
        m_batterReachedOnError = 1;
        if (base == 3) {
            AdvanceRunnerFromSecond(2);
            AdvanceRunnerFromFirst(1);
        } else if (base == 4) {
            AdvanceAllRunners();
        }
        return true;
    }
    m_batter->m_reachedOnError = 1;
    CreditBatting(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitching(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    return true;
}

void CMinorLeagueGame::RunnerFromThirdTries(bool tagUp) {
    CPlayer* runner = m_runner3;
    if (!runner) return;
    int d = 35 * ArmOf(FielderAt(m_fielderPos)) + 55 - 20 * runner->m_speed;
    if (m_fielderPos == POS_CF) d -= 5;
    if (m_fielderPos == POS_RF) d -= 25;
    d = std::max(d, 0);
    const int roll = RandomRange(1000);
    int e = roll < d ? 2 : roll > 600 ? 1 : 0;
    if (tagUp && (m_flyDepth == 3 || (m_ballType != 0 && m_flyDepth != 1) || (CoinFlip() && m_flyDepth == 0))) e = 0;
    if (e == 1 && CheckError(m_fielderPos, false, 4)) return;

    if (e == 2) {
        CreditOuts(1);
        ++m_outs;
    } else {
        m_scoringRunners.Add(runner);
        if (tagUp) {
            CreditBatting(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
            CreditPitching(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        }
    }
    m_runner3 = nullptr;
    if (tagUp) {
        if (m_outs != 3 && e != 0) AdvanceRunnerFromSecond(1);
        return;
    }
    TrailingRunnerToSecond(e);
    if (m_outs != 3 && e != 0) AdvanceRunnerFromFirst(1);
}

void CMinorLeagueGame::RunnerFromSecondTries(bool tagUp) {
    CPlayer* runner = m_runner2;
    if (!runner || m_runner3) return;
    const bool leftField = m_fielderPos == POS_LF;
    if (leftField && CoinFlip()) return;
    int d = 23 * ArmOf(FielderAt(m_fielderPos)) + 60 - 10 * runner->m_speed;
    if (m_fielderPos == POS_CF) d -= 20;
    if (m_fielderPos == POS_RF) d -= 60;
    d = std::max(d, 0);
    const int roll = RandomRange(1000);
    int e = roll < d ? 2 : roll > 700 ? 1 : 0;
    if (tagUp && m_ballType != 0) e = 0;
    if (e == 1 && CheckError(m_fielderPos, false, 3)) return;

    // On a fly ball a slow runner may stay, and one who is not quick stays on a ball to left.
    const int speed = runner->m_speed;
    if (tagUp && !((speed > 2 || RandomRange(speed + 1) != 1) && (speed > 3 || !leftField))) return;
    if (e == 2) {
        CreditOuts(1);
        ++m_outs;
    } else {
        m_runner3 = runner;
    }
    m_runner2 = nullptr;
    // A quick runner from first follows him on a hit; any runner may on a fly ball.
    const bool follows = tagUp || (m_runner1 && m_runner1->m_speed > 3);
    if (m_outs != 3 && follows && e != 0 && CoinFlip() && CoinFlip()) AdvanceRunnerFromFirst(1);
}

bool CMinorLeagueGame::TrailingRunnerToSecond(int result) {
    if (RandomRange(4) != 1 || m_runner2 || result != 1 || !m_runner1) return false;
    if (CoinFlip()) {
        ++m_outs;
        CreditOuts(1);
    } else {
        m_runner2 = m_runner1;
    }
    m_runner1 = nullptr;
    return true;
}

void CMinorLeagueGame::ThrowOutStretchingBatter(int base) {
    ++m_outs;
    CreditOuts(1);
    if (base == 1) m_batterOutStretching = 1;
}
