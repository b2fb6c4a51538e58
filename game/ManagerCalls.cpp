// The computer manager's calls before every pitch: the pitching call and the defensive
// alignment of the fielding side, the offensive call of the batting side (their rules are in
// ComputerCalls.h, shared with the minor-league games).
#include "core/Helpers.h"
#include "game/ComputerCalls.h"
#include "game/Game.h"
#include "game/InGameManager.h"
#include "model/Team.h"

void CGame::LoadManagerTendencies() {
    for (int side = 0; side < 2; ++side) {
        m_currentTeam = Team(side);
        const CTeamRecord& record = m_currentTeam->m_record;
        m_tendencies[TEND_STEAL][side] = record.m_tendencySteal;
        // A byte outside -2..2 is not copied: the row keeps what it held.
        if (record.m_tendencyHitAndRun >= -2 && record.m_tendencyHitAndRun <= 2)
            m_tendencies[TEND_HIT_AND_RUN][side] = kHitAndRunChance[record.m_tendencyHitAndRun + 2];
        m_tendencies[TEND_SAC_BUNT][side] = record.m_tendencySacBunt;
        m_tendencies[TEND_HOOK][side] = record.m_tendencyHook;
        m_tendencies[TEND_PITCH_AROUND][side] = record.m_tendencyPitchAround;
        // No screen writes the intentional-walk byte; it is used as the record holds it.
        m_tendencies[TEND_WALK][side] = record.m_tendencyIntentionalWalk;
    }
}

void CGame::MakeComputerCall(int kind) {
    if (kind == 1 || kind == 2) {
        if (m_humanDefense[m_fieldingSide]) return;
        if (kind == 1)
            ChoosePitchingCall();
        else
            ChooseDefensiveAlignment();
    } else if (kind == 3 && !m_humanOffense[m_battingSide]) {
        ChooseOffensiveCall();
    }
}

void CGame::ChoosePitchingCall() { m_pitchingCall = ComputerPitchingCall(*this); }

void CGame::ChooseOffensiveCall() { m_offensiveCall = ComputerOffensiveCall(*this, m_stealAttempted, true); }

void CGame::ChooseDefensiveAlignment() { m_defensiveAlignment = ComputerDefensiveAlignment(*this); }
