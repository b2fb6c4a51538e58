#pragma once
#include "leaguecreate/NewLeague.h"
#include "ui/Screen.h"

// The custom page's "Players :" choices, in the order the button cycles them.
enum PlayersOption { REAL_PLAYERS = 0, FICTIONAL_PLAYERS = 1, NO_PLAYERS = 2 };

// "Create League" of the main menu.
void RunCreateLeague();

// The league creation screen. Its first page offers the standard leagues of the templates, a
// custom league (the second page sets its structure and options) and a historic league.
class CCreateLeagueScreen : public CScreen {
public:
    void Draw() override;
    void HandleCommand(int command) override;

    // Makes a new league from the template set "2000" (choice 1) or "1999" (any other) and
    // makes it the active league.
    void CreateStandardLeague(int templateChoice);
    // The box of a league that could not be finished: the file not written, or the folder.
    static void ReportUnfinishedLeague(const CString& failedPath, const CString& folder, const char* folderMessage);
    // A league of the custom page's structure from the 2000 templates, with the template's
    // players, generated players or none.
    void CreateCustomLeague();
    // A league of the major leagues of the starting year (1900..2000) with that season's real
    // players from the historical database.
    void CreateHistoricLeague();
    // The structure fields from the starting year's major leagues.
    void SetHistoricStructure();
    // The structure the fields describe.
    CNewLeagueStructure Structure() const;

    int m_customPage = 0;
    int m_playersOption = 0;
    int m_divisionCount = 2;
    int m_leagueCount = 2;
    int m_teamsPerDivision[2][3] = {{4, 4, 4}, {4, 4, 4}};
    int m_startYear = 2000;
    unsigned char m_blankRecordBook = 0;

private:
    void DrawFirstPage();
    void DrawCustomPage();
    void HandleCustomCommand(int command);
    // The checks of "CONTINUE": true when the structure may be built; each failed check has
    // shown its box.
    bool CheckCustomStructure();
    // The typed league name, or empty after a refusal (shown) or an empty answer.
    CString AskLeagueName();
};
