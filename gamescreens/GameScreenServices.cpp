// The in-game roster screen as the game makes it: until the user's screen is built, his side's
// starter and lineup are settled the way the computer manager settles them.
#include "game/Game.h"
#include "gamescreens/GameScreens.h"
#include "model/Team.h"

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
