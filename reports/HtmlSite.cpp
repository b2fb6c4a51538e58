// The site run: the folder, then every page the options select, each written by its writer
// into the report file and converted into the site folder, or converted straight from a news
// file of the league.
#include "reports/HtmlSite.h"

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Stopwatch.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "reports/LeagueTables.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"
#include "reports/SitePages.h"
#include "core/UserDialogs.h"
#include "model/Html.h"

CSiteTimes g_siteTimes;

namespace {

struct CLeaguePage {
    const char* m_page;
    bool (*m_writer)();
    int m_switch;
};

// The league's pages before the box scores, in the order they are written.
constexpr CLeaguePage kLeaguePages[] = {
    {"league.htm", WriteLeagueIndexPage, SITE_ALWAYS},
    {"lfin.htm", WriteLeagueFinancialReport, SITE_LEAGUE_REPORTS},
    {"leagueb.htm", WriteLeagueBattingReport, SITE_LEAGUE_REPORTS},
    {"leaguep.htm", WriteLeaguePitchingReport, SITE_LEAGUE_REPORTS},
    {"leaguef.htm", WriteLeagueFieldingReport, SITE_LEAGUE_REPORTS},
    {"standr.htm", WriteStandingsReport, SITE_LEAGUE_REPORTS},
    {"next10.htm", WriteUpcomingSchedulePage, SITE_LEAGUE_REPORTS},
    {"agents.htm", [] { return WriteFreeAgentRatingsReport(false); }, SITE_LEAGUE_REPORTS},
    {"rookies.htm", [] { return WriteFreeAgentRatingsReport(true); }, SITE_LEAGUE_REPORTS},
};

// A page converted from a news or history file: news\<name>.txt becomes <name>.htm.
struct CNewsPage {
    const char* m_name;
    int m_switch;
};

constexpr CNewsPage kLeagueNewsPages[] = {
    {"lnews", SITE_LEAGUE_NEWS},     {"linj", SITE_LEAGUE_NEWS}, {"ltrans", SITE_LEAGUE_NEWS}, {"lhistory", SITE_HISTORY},
    {"lnohit", SITE_HISTORY},        {"l3hr", SITE_HISTORY},     {"l6h", SITE_HISTORY},        {"l15k", SITE_HISTORY},
    {"l50hr", SITE_HISTORY},         {"l20w", SITE_HISTORY},
};

// A club's pages: "team" + n + suffix by its writer; then its news files, name + n.
struct CTeamPage {
    const char* m_suffix;
    bool (*m_writer)(CTeam& team);
    int m_switch;
};

constexpr CTeamPage kTeamPages[] = {
    {".htm", WriteTeamPage, SITE_ALWAYS},
    {"rr.htm", WriteTeamRatingsReport, SITE_ALWAYS},
    {"b.htm", WriteTeamBattingReport, SITE_BATTING_REPORT},
    {"f.htm", WriteTeamFieldingReport, SITE_FIELDING_REPORT},
    {"p.htm", WriteTeamPitchingReport, SITE_PITCHING_REPORT},
    {"m.htm", WriteMinorLeagueReport, SITE_TEAM_REPORTS},
    {"fi.htm", WriteTeamFinancialReport, SITE_TEAM_REPORTS},
    {"sa.htm", WriteSalaryReport, SITE_TEAM_REPORTS},
};

constexpr CNewsPage kTeamNewsPages[] = {
    {"tnews", SITE_TEAM_NEWS}, {"tdev", SITE_TEAM_NEWS}, {"this", SITE_TEAM_HISTORY}, {"tinj", SITE_TEAM_NEWS}, {"ttrans", SITE_TEAM_NEWS},
};

// One run's pages. The first file that cannot be written ends the run and is told.
class CSiteRun {
public:
    bool Report(bool written, const CString& page) {
        if (!written) return Failed(ReportFilePath());
        const CString path = SitePagePath(page);
        return ExportReportHtml(ReportFilePath(), path) || Failed(path);
    }
    bool News(const CString& name) {
        const CString path = SitePagePath(name + ".htm");
        return ExportNewsHtml(LeagueFilePath("news/" + name + ".txt"), path) || Failed(path);
    }
    bool Failed(const CString& path) {
        UserDialogs().ShowInfoBox("Could not write :", path);
        return false;
    }

    bool PlayerPages() {
        CStopwatch watch(g_siteTimes.m_playerPages);
        if (!IsSitePageOn(SITE_PLAYER_PAGES)) return true;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            const CPlayer& player = *g_players.GetItem<CPlayer>(i);
            if (player.m_slotFree != 0) continue;
            if (!Report(WritePlayerPage(player), PlayerPageTarget(player))) return false;
        }
        return true;
    }

    bool LeaguePages() {
        CStopwatch watch(g_siteTimes.m_leaguePages);
        for (const CLeaguePage& page : kLeaguePages)
            if (IsSitePageOn(page.m_switch) && !Report(page.m_writer(), page.m_page)) return false;
        if (!BoxScorePages()) return false;
        for (const CNewsPage& page : kLeagueNewsPages)
            if (IsSitePageOn(page.m_switch) && !News(page.m_name)) return false;
        if (IsSitePageOn(SITE_RECORD_BOOK) && !Report(WriteRecordBookReport(), "records.htm")) return false;
        if (IsSitePageOn(SITE_LEAGUE_LEADERS)) {
            for (int i = 0; i < ReportSubLeagueCount(); ++i)
                if (!Report(WriteLeagueLeadersPage(i), "lead" + IntToText(i) + ".htm")) return false;
        }
        return Report(WriteCareerLeadersReport(), "cleaders.htm");
    }

    bool BoxScorePages() {
        if (g_league->m_htmlBoxScoreDays <= 0) return true;
        double seconds = 0;
        bool written = false;
        {
            CStopwatch watch(seconds);
            CString unwritten;
            written = WriteBoxScoresPage(unwritten) ? Report(true, "box.htm") : Failed(unwritten);
        }
        g_siteTimes.m_boxScorePages += seconds;
        g_siteTimes.m_leaguePages -= seconds;
        return written;
    }

    // One team object per club, shared by the club's writers.
    bool TeamPages(int number) {
        CTeam team;
        team.ReadRecord(number);
        const CString n = IntToText(number);
        for (const CTeamPage& page : kTeamPages)
            if (IsSitePageOn(page.m_switch) && !Report(page.m_writer(team), "team" + n + page.m_suffix)) return false;
        for (const CNewsPage& page : kTeamNewsPages)
            if (IsSitePageOn(page.m_switch) && !News(page.m_name + n)) return false;
        return true;
    }
};

CString SiteFolderText() { return FieldToText(g_league->m_htmlSiteFolder, sizeof g_league->m_htmlSiteFolder); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAbsoluteFolder(const CString& folder) { return !folder.IsEmpty() && IsSeparator(folder[0]); }

// A folder inside the league folder is made with its parents when missing; an absolute one
// must exist.
bool ProvideSiteFolder(const CString& folder) {
    if (IsAbsoluteFolder(folder)) return IsFolder(folder);
    CString part;
    for (int i = 0; i < folder.GetLength(); ++i) {
        const bool end = IsSeparator(folder[i]);
        if (!end) part += folder[i];
        if ((end || i + 1 == folder.GetLength()) && !part.IsEmpty() && !IsFolder(LeagueFilePath(part)))
            MakeFolder(LeagueFilePath(part));
        if (end) part += '/';
    }
    return IsFolder(SiteFolderPath());
}

}  // namespace

bool IsSitePageOn(int pageSwitch) {
    if (pageSwitch == SITE_ALWAYS) return true;
    if (pageSwitch == SITE_TEAM_HISTORY) return g_league->m_htmlTeamHistory != 0;
    return g_league->m_htmlPageSwitches[pageSwitch] != 0;
}

CString SiteFolderPath() {
    CString folder = SiteFolderText();
    if (folder.IsEmpty() || !IsSeparator(folder[folder.GetLength() - 1])) folder += '/';
    return IsAbsoluteFolder(folder) ? folder : LeagueFilePath(folder);
}

CString SitePagePath(const CString& page) { return SiteFolderPath() + page; }

bool GenerateHtmlSite() {
    // The folder with its closing '/', stored before any page is written. An empty
    // folder is refused: it would name the root of the file system.
    CString folder = SiteFolderText();
    folder.Replace('\\', '/');
    if (!folder.IsEmpty() && !IsSeparator(folder[folder.GetLength() - 1])) folder += '/';
    TextToField(folder, g_league->m_htmlSiteFolder, sizeof g_league->m_htmlSiteFolder);
    if (folder.IsEmpty() || !ProvideSiteFolder(folder)) {
        UserDialogs().ShowInfoBox("Couldn't find folder !", "");
        return false;
    }
    UserDialogs().ShowWaitBox("GENERATING REPORTS");
    CSiteRun run;
    if (!run.PlayerPages() || !run.LeaguePages()) return false;
    CStopwatch watch(g_siteTimes.m_clubPages);
    for (int number = 1; number <= g_league->ClubCount(); ++number)
        if (!run.TeamPages(number)) return false;
    return true;
}
