#pragma once
#include "platform/Object.h"

class CGame;
class CTeam;

// The screens a game opens while it is set up and played by the user.
#include "gamescreens/GameOptionsScreen.h"
#include "gamescreens/PregameShowScreen.h"

// The in-game roster screen: leaves it only with nine players in nine positions and a pitcher.
class CGameRosterScreen : public CObject {
public:
    CGameRosterScreen(CGame* game, CTeam* team, int side, int pitcherList)
        : m_game(game), m_team(team), m_side(side), m_pitcherList(pitcherList) {}
    void Draw() {}
    void Run();
    CGame* m_game;
    CTeam* m_team;
    int m_side;
    int m_pitcherList;
};
