// The computer manager's three calls before every minor-league pitch. The pitching call and the
// alignment are the major-league rules; the offensive call is this level's own.
#include "core/Helpers.h"
#include "game/ComputerCalls.h"
#include "game/Game.h"
#include "game/InGameManager.h"
#include "minors/MinorLeagueGame.h"

void CMinorLeagueGame::MakeComputerCall(int kind) {
    if (kind == 1) ChoosePitchingCall();
    if (kind == 2) ChooseDefensiveAlignment();
    if (kind == 3) ChooseOffensiveCall();
}

void CMinorLeagueGame::ChoosePitchingCall() { m_pitchingCall = ComputerPitchingCall(*this); }

void CMinorLeagueGame::ChooseDefensiveAlignment() { m_defensiveAlignment = ComputerDefensiveAlignment(*this); }

// A home-run hitter of these levels may still be asked for the hit and run.
void CMinorLeagueGame::ChooseOffensiveCall() { m_offensiveCall = ComputerOffensiveCall(*this, m_stealDecided, false); }
