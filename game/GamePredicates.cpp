// Small questions about the state of the game, asked by the plays, the managers and the screens.
#include <algorithm>
#include <cstdlib>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameSituation.h"
#include "model/Team.h"

bool CGame::BasesLoaded() const { return situation::BasesLoaded(*this); }

bool CGame::BasesEmpty() const { return situation::BasesEmpty(*this); }

bool CGame::IsTied() const { return situation::IsTied(*this); }

bool CGame::IsLeading(int side) const { return situation::IsLeading(*this, side); }

bool CGame::IsLeadingByOneToThree(int side) const { return situation::IsLeadingByOneToThree(*this, side); }

bool CGame::IsTrailingByOneToThree(int side) const { return situation::IsTrailingByOneToThree(*this, side); }

bool CGame::IsBlowout() const { return situation::IsBlowout(*this); }

bool CGame::IsCloseGame() const { return situation::IsCloseGame(*this); }

bool CGame::RunnerInScoringPositionOnly() const { return situation::RunnerInScoringPositionOnly(*this); }

int CGame::RunnersOnBase() const { return situation::RunnersOnBase(*this); }

// The margin never goes negative: at 5 to 3 the leading side gets 2 and the other side 0, as does
// either side of a tie.
int CGame::LeadMargin(int side) const { return situation::LeadMargin(*this, side); }

int CGame::TrailMargin(int side) const { return situation::TrailMargin(*this, side); }

// Compares the next man in the order with the current batter by their values against the pitcher's
// throwing hand. Equal values answer false, and so does a missing batter, next man or pitcher.
bool CGame::OnDeckBatterIsWeaker() const {
    CTeam* team = Team(m_battingSide);
    const int slot = m_battingOrderSlot[m_battingSide];
    const CPlayer* current = PlayerInSlot(team, slot);
    // Slots run from 0 to 8, so after slot 8 the order wraps to 0.
    const CPlayer* next = PlayerInSlot(team, slot + 1 > 8 ? 0 : slot + 1);
    if (!current || !next || !m_pitcher) return false;
    const int element = m_pitcher->m_throws == 'R' ? 1 : 0;
    return next->m_valueByRole[element] < current->m_valueByRole[element];
}

// One minute a hit, plus one minute and pitches / 1.7 for each pitcher used. With 17 hits and
// pitchers of 136 and 119 pitches: 17 + 81 + 71 = 169.
void CGame::ComputeGameTime() {
    double minutes = m_teamTotals[0].m_hits + m_teamTotals[1].m_hits;
    for (const CObArray& pitchers : m_pitchersUsed)
        for (int i = 0; i < pitchers.GetSize(); ++i)
            minutes += static_cast<const CPlayer*>(pitchers.GetAt(i))->m_gamePitches / 1.7 + 1;
    m_gameMinutes = RoundHalfUp(minutes);
}

// Positions 1 to 9 sit at indexes 0 to 8. The result can be null for a valid position too, when
// nobody is assigned there.
CPlayer* CGame::FielderAt(int position) const {
    if (position < 1 || position > 9) return nullptr;
    return Team(m_fieldingSide)->m_fielders[position - 1];
}

// Innings beyond the last row share that row.
int CGame::InningRow() const { return std::clamp(int(m_inning), 0, GAME_INNINGS - 1); }
