// Every movement of a runner: forces, advances, runs, and the walk-off rule that stops further
// runs once the home team has won.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"

// The runners in m_scoringRunners are not yet in the team's total, so they are added here. Tied
// 3-3 in the home ninth, the first runner listed makes it 4 to 3, and the next is held.
bool CGame::WalkOffReached() const {
    return m_inning >= 9 && m_battingSide == 1 &&
           m_teamTotals[1].m_runs + m_scoringRunners.GetSize() > m_teamTotals[0].m_runs;
}

void CGame::ScoreRunnerFromThird() {
    if (!m_runner3 || WalkOffReached()) return;
    m_scoringRunners.Add(m_runner3);
    m_eventRunner = m_runner3;
    if (m_outcome != OUT_HOME_RUN) ReportEvent(133000);
    m_runner3 = nullptr;
}

// Mode 1 moves the runner to third; any other mode sends him home, unless the winning run is
// already in, when he stops at third.
void CGame::AdvanceRunnersFromSecond(int mode) {
    if (!m_runner2) return;
    CPlayer* runner = m_runner2;
    m_eventRunner = runner;
    if (mode == 1) {
        ScoreRunnerFromThird();
        m_runner3 = runner;
        // ScoreRunnerFromThird may have made the man from third the event runner, so this one is
        // set again before he is reported.
        m_eventRunner = runner;
        ReportEvent(132000);
    } else {
        if (m_runner3) ScoreRunnerFromThird();
        m_eventRunner = runner;
        if (WalkOffReached()) {
            m_runner3 = runner;
            ReportEvent(132000);
        } else {
            m_scoringRunners.Add(runner);
            if (m_outcome != OUT_HOME_RUN) ReportEvent(133000);
        }
    }
    m_runner2 = nullptr;
}

// Mode 1 moves the runner one base, 2 takes him to third and any other mode scores him. The
// runners ahead go first, so that no base is overwritten while its man still has to move.
void CGame::AdvanceRunnersFromFirst(int mode) {
    if (!m_runner1) return;
    CPlayer* runner = m_runner1;
    if (mode == 1) {
        AdvanceRunnersFromSecond(1);
        m_runner2 = runner;
        m_eventRunner = runner;
        ReportEvent(131000);
        m_runner1 = nullptr;
        return;
    }
    ScoreRunnerFromThird();
    AdvanceRunnersFromSecond(2);
    m_eventRunner = runner;
    if (mode == 2) {
        m_runner3 = runner;
        ReportEvent(132000);
        m_runner1 = nullptr;
        return;
    }
    // A runner from first who scores on the hit is not held by the walk-off rule.
    m_scoringRunners.Add(runner);
    if (m_outcome != OUT_HOME_RUN) ReportEvent(133000);
    m_runner1 = m_runner2 = m_runner3 = nullptr;
}

void CGame::AdvanceAllRunners() {
    ScoreRunnerFromThird();
    AdvanceRunnersFromSecond(1);
    // Second is empty by now, so the call to AdvanceRunnersFromSecond inside does nothing and the
    // man just moved to third is not sent on home.
    AdvanceRunnersFromFirst(1);
}

// Only a human manager is asked; the computer always sends the runner, and a deep fly brings the
// man on third home without a question.
bool CGame::AskRunnerAdvance(int base, int tagUp) {
    if (tagUp && base == 3 && m_ballDepth == 3) return true;
    if (!m_humanBaseRunning[m_battingSide]) return true;
    CPlayer* runner = base == 2 ? m_runner2 : m_runner3;
    CString question;
    if (tagUp)
        question = base == 2 ? "Tag up at 2nd base ? (Y/N)" : "Tag up at 3rd base ? (Y/N)";
    else if (runner)
        question = "Send " + runner->FirstName() + " " + runner->LastName() +
                   (base == 2 ? " to third base ? (Y/N)" : " home ? (Y/N)");
    m_view->SetPbpColor(7);
    ShowPbpLine(question);
    m_view->SetPbpColor(100);
    return m_view->AnswerYesByKey();
}
