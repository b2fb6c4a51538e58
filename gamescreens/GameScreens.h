#pragma once
#include "platform/Object.h"

class CGame;
class CTeam;

// The screens a game opens while it is set up and played by the user. Until the full in-game
// screens are built these settle what the user would settle the way the computer manager
// does, so that a watched game still runs to its end.

// GAME OPTIONS: the human flags, park, designated hitter, warm-up rule and speed.
class CGameOptionsScreen : public CObject {
public:
    explicit CGameOptionsScreen(CGame* game) : m_game(game) {}
    void Draw() {}
    void Run() {}
    CGame* m_game;
};

// PREGAME SHOW: the starters' form before the first pitch.
class CPregameShowScreen : public CObject {
public:
    explicit CPregameShowScreen(CGame* game) : m_game(game) {}
    void Draw() {}
    void Run() {}
    CGame* m_game;
};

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
