#pragma once

// The league's static HTML site.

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
