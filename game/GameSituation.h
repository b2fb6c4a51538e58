#pragma once
// The questions about the score and the bases that both game engines ask, written once for any
// game that keeps its runners in m_runner1..3 and its score in m_teamTotals[side].m_runs
// (side 0 away, 1 home).
#include <algorithm>
#include <cstdlib>

namespace situation {

template <class G> bool BasesLoaded(const G& g) { return g.m_runner1 && g.m_runner2 && g.m_runner3; }
template <class G> bool BasesEmpty(const G& g) { return !g.m_runner1 && !g.m_runner2 && !g.m_runner3; }
template <class G> bool IsTied(const G& g) { return g.m_teamTotals[0].m_runs == g.m_teamTotals[1].m_runs; }

template <class G> int LeadMargin(const G& g, int side) {
    return std::max(0, g.m_teamTotals[side].m_runs - g.m_teamTotals[1 - side].m_runs);
}
template <class G> int TrailMargin(const G& g, int side) {
    return std::max(0, g.m_teamTotals[1 - side].m_runs - g.m_teamTotals[side].m_runs);
}
template <class G> bool IsLeading(const G& g, int side) { return LeadMargin(g, side) > 0; }
// Who leads: 0 the away side, 1 the home side, 2 neither (tied).
template <class G> int LeadState(const G& g) {
    return IsTied(g) ? 2 : g.m_teamTotals[0].m_runs > g.m_teamTotals[1].m_runs ? 0 : 1;
}
// Ahead or behind by one to three runs: the runs more than the other side's one to three.
template <class G> bool IsLeadingByOneToThree(const G& g, int side) {
    const int ahead = g.m_teamTotals[side].m_runs - g.m_teamTotals[1 - side].m_runs;
    return ahead >= 1 && ahead <= 3;
}
template <class G> bool IsTrailingByOneToThree(const G& g, int side) { return IsLeadingByOneToThree(g, 1 - side); }
template <class G> bool IsBlowout(const G& g) {
    return std::abs(g.m_teamTotals[0].m_runs - g.m_teamTotals[1].m_runs) >= 8;
}
// Tied, or the home side ahead or behind by one to three runs: the sides at most three runs apart.
template <class G> bool IsCloseGame(const G& g) {
    return std::abs(g.m_teamTotals[0].m_runs - g.m_teamTotals[1].m_runs) <= 3;
}
template <class G> bool RunnerInScoringPositionOnly(const G& g) {
    return (g.m_runner2 || g.m_runner3) && !g.m_runner1;
}
template <class G> int RunnersOnBase(const G& g) {
    return (g.m_runner1 != nullptr) + (g.m_runner2 != nullptr) + (g.m_runner3 != nullptr);
}

}  // namespace situation
