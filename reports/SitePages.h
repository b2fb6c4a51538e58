#pragma once
#include "platform/String.h"

class CPlayer;
class CTeam;

// The page writers of the league's site. Like the report writers (reports/Reports.h) each
// rewrites news\report.txt with one page and returns true when the whole page was written.

// When a page of the site is written: always, under the team history switch, or under one of
// the league's sixteen page switches (0 off, anything else on).
enum CSitePageSwitch : int {
    SITE_ALWAYS = -1,
    SITE_TEAM_HISTORY = -2,
    SITE_LEAGUE_LEADERS = 0,
    SITE_LEAGUE_NEWS = 1,
    SITE_RECORD_BOOK = 2,
    SITE_HISTORY = 3,
    SITE_LEAGUE_REPORTS = 4,
    SITE_TEAM_NEWS = 5,
    SITE_PLAYER_PAGES = 6,
    SITE_BATTING_REPORT = 12,
    SITE_PITCHING_REPORT = 13,
    SITE_FIELDING_REPORT = 14,
    SITE_TEAM_REPORTS = 15,
};
bool IsSitePageOn(int pageSwitch);

// The site folder of the league's options as a path: a folder starting with "\" (or "/") is
// absolute, any other lies inside the league folder. Ends in "/".
CString SiteFolderPath();
// A page of the site: the site folder + the page's name.
CString SitePagePath(const CString& page);

// "league.htm": the standings, the playoff series and the links to the league's pages.
bool WriteLeagueIndexPage();
// "box.htm": the games of the last days; each game's box score and log that exist are
// converted into "box" / "log" + game number + ".htm" on the way. On failure `unwritten`
// names the file that could not be written.
bool WriteBoxScoresPage(CString& unwritten);
// "next10.htm": the games still to play from the current day on.
bool WriteUpcomingSchedulePage();
// "team" + n + ".htm": the roster with statistics, the batting orders, the staff and the links
// to the club's other pages. Leaves the team's working list holding the active roster.
bool WriteTeamPage(CTeam& team);
// player id + ".htm".
bool WritePlayerPage(const CPlayer& player);
// "lead" + sub-league + ".htm": the top ten of the season in seventeen lists.
bool WriteLeagueLeadersPage(int subLeague);

// What a player needs to qualify on the leaders page, from his own club's games: at-bats for
// the batting average (at least this many), whole innings for the earned run average.
int QualifyingAtBats(const CTeam& team);
int QualifyingInnings(const CTeam& team);
