// The manager screen's calls as the game makes them. A watched game hands itself to quick
// simulation at the first turn ("Simulate" to the end), so every call after that is the
// computer manager's.
#include "game/Game.h"
#include "gamescreens/GameScreens.h"
#include "model/Team.h"

void CGame::DrawScreen() {}

void CGame::DrawLineScore() {}

int CGame::RunScreen() {
    m_savedHumanFlags[0] = m_humanOffense[0];
    m_savedHumanFlags[1] = m_humanOffense[1];
    m_savedHumanFlags[2] = m_humanDefense[0];
    m_savedHumanFlags[3] = m_humanDefense[1];
    m_savedHumanFlags[4] = m_humanSubstitutions[0];
    m_savedHumanFlags[5] = m_humanSubstitutions[1];
    m_savedHumanFlags[6] = m_humanBaseRunning[0];
    m_savedHumanFlags[7] = m_humanBaseRunning[1];
    m_simUntilInning = 0;
    m_simUntil = 1;
    return CALL_PITCH;
}

void CGameRosterScreen::Run() {
    CGame& game = *m_game;
    CTeam* previous = game.m_currentTeam;
    game.m_currentTeam = m_team;
    if (m_pitcherList) {
        if (!m_team->m_fielders[0]) m_team->m_fielders[0] = m_team->FindPlayer(game.PickPlayerForPosition(POS_P));
    } else {
        game.FillComputerLineup();
        if (!game.IsLineupComplete(m_team, 1)) game.AutoFixLineup();
    }
    game.m_currentTeam = previous;
}
