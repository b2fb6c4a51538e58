#pragma once
#include "ui/Screen.h"

// "Choose a Report:", the league menu's box of news files, league reports and the HTML site.
class CReportMenuScreen : public CScreen {
public:
    CReportMenuScreen() { Draw(); }
    void Draw() override;
};

// Runs the box; returns the code chosen (1..9), or 0 when it was left with Esc or closed.
int ChooseLeagueReport();
// Shows the news file or report of a code of ChooseLeagueReport, or runs the HTML site export;
// any other value does nothing.
void ShowLeagueNewsOrReport(int choice);
