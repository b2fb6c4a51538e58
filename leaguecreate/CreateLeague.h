#pragma once
#include "ui/Screen.h"

// "Create League" of the main menu.
void RunCreateLeague();

// The league creation screen. Its first page offers the standard leagues of the templates.
class CCreateLeagueScreen : public CScreen {
public:
    void Draw() override;
    void HandleCommand(int command) override;

    // Makes a new league from the template set "2000" (choice 1) or "1999" (any other) and
    // makes it the active league.
    void CreateStandardLeague(int templateChoice);

    int m_customPage = 0;
    int m_playersOption = 0;
    int m_divisionCount = 2;
    int m_leagueCount = 2;
    int m_teamsPerDivision[2][3] = {{4, 4, 4}, {4, 4, 4}};
    int m_startYear = 2000;
    unsigned char m_blankRecordBook = 0;
};
