#pragma once
#include "model/Team.h"
#include "ui/Screen.h"

// The team screen of one club (the team object is the caller's). Until it exists, leaving it
// at once.
class CTeamScreen : public CScreen {
public:
    explicit CTeamScreen(CTeam* team) : m_team(team) {}
    void Draw() override {}
    void Run() {}

    CTeam* m_team;
};
