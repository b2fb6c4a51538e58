#pragma once
#include "ui/Screen.h"

// The league's static HTML site.

// "MASTER HTML EXPORT OPTIONS": the destination folder, the page switches, the days of box
// scores and the three colour tags of the pages, edited in the league object for this run of
// the program (never saved with the league).
class CHtmlExportOptionsScreen : public CScreen {
public:
    CHtmlExportOptionsScreen() { Draw(); }
    void Draw() override;
    void HandleCommand(int command) override;
    // 1000 on CONTINUE; 0 on Cancel, Esc or a close request, which leave CMD_QUIT in g_command.
    int Run();
};

// Writes every page the options select into the site folder. False after a refused folder
// or a page that could not be written, which the user has been told about; true when every
// page it meant to write was written.
bool GenerateHtmlSite();

// Where a site run's time goes, in seconds summed over the runs of the program: the site
// benchmark prints them.
struct CSiteTimes {
    double m_playerPages = 0;
    double m_clubPages = 0;
    double m_leaguePages = 0;   // the box score page and the games' pages apart
    double m_boxScorePages = 0;
};
extern CSiteTimes g_siteTimes;
