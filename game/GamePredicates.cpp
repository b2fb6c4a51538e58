// Small questions about the state of the game, asked by the plays, the managers and the screens.
#include <algorithm>
#include <cstdlib>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"

bool CGame::BasesLoaded() const { return m_runner1 && m_runner2 && m_runner3; }

bool CGame::BasesEmpty() const { return !m_runner1 && !m_runner2 && !m_runner3; }

bool CGame::IsTied() const { return m_teamTotals[0].m_runs == m_teamTotals[1].m_runs; }

bool CGame::IsLeading(int side) const { return LeadMargin(side) > 0; }

bool CGame::IsLeadingByOneToThree(int side) const { return LeadMargin(side) >= 1 && LeadMargin(side) <= 3; }

bool CGame::IsTrailingByOneToThree(int side) const { return TrailMargin(side) >= 1 && TrailMargin(side) <= 3; }

bool CGame::IsBlowout() const { return std::abs(m_teamTotals[0].m_runs - m_teamTotals[1].m_runs) >= 8; }

bool CGame::IsCloseGame() const {
    return IsTied() || IsLeadingByOneToThree(1) || IsTrailingByOneToThree(1);
}

bool CGame::RunnerInScoringPositionOnly() const { return (m_runner2 || m_runner3) && !m_runner1; }

int CGame::RunnersOnBase() const { return (m_runner1 != nullptr) + (m_runner2 != nullptr) + (m_runner3 != nullptr); }

int CGame::LeadMargin(int side) const {
    return std::max(0, m_teamTotals[side].m_runs - m_teamTotals[1 - side].m_runs);
}

int CGame::TrailMargin(int side) const {
    return std::max(0, m_teamTotals[1 - side].m_runs - m_teamTotals[side].m_runs);
}

bool CGame::OnDeckBatterIsWeaker() const {
    CTeam* team = Team(m_battingSide);
    const int slot = m_battingOrderSlot[m_battingSide];
    const CPlayer* current = PlayerInSlot(team, slot);
    const CPlayer* next = PlayerInSlot(team, slot + 1 > 8 ? 0 : slot + 1);
    if (!current || !next || !m_pitcher) return false;
    const int element = m_pitcher->m_throws == 'R' ? 1 : 0;
    return next->m_valueByRole[element] < current->m_valueByRole[element];
}

void CGame::ComputeGameTime() {
    double minutes = m_teamTotals[0].m_hits + m_teamTotals[1].m_hits;
    for (const CObArray& pitchers : m_pitchersUsed)
        for (int i = 0; i < pitchers.GetSize(); ++i)
            minutes += static_cast<const CPlayer*>(pitchers.GetAt(i))->m_gamePitches / 1.7 + 1;
    m_gameMinutes = RoundHalfUp(minutes);
}

CPlayer* CGame::FielderAt(int position) const {
    if (position < 1 || position > 9) return nullptr;
    return Team(m_fieldingSide)->m_fielders[position - 1];
}

int CGame::InningRow() const { return std::clamp(int(m_inning), 0, GAME_INNINGS - 1); }
