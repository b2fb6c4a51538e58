#pragma once
#include "setup/LeagueStructure.h"
#include "ui/Screen.h"

// The structure editor of the league setup: the division tables of every sub-league and the
// buttons that delete, add and exchange clubs and add and delete divisions.
class CEditLeagueStructureScreen : public CScreen {
public:
    void Draw() override;
    void HandleCommand(int command) override;
    void DrawDivisionTables();

    CLeagueStructure m_structure;

private:
    void DeleteTeam();
    void AddTeam();
    void ExchangeTeams();
    void AddDivision();
    void DeleteDivision();
};
