// The site's index: the league's date, the standings of every division, the playoff series
// while the postseason runs, and the links to the league's pages.
#include <span>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/LeagueTables.h"
#include "reports/ReportFile.h"
#include "reports/SitePages.h"
#include "season/Postseason.h"

namespace {

// One link of the index. The page name has to match the name under which CSiteRun saves that page,
// since nothing else ties the two together.
struct CIndexLink {
    const char* m_page;
    const char* m_label;
};

// Shown under SITE_LEAGUE_REPORTS, the switch that also governs these pages in the site run's
// kLeaguePages.
constexpr CIndexLink kLeagueReportLinks[] = {
    {"leagueb.htm", "   League Batting"},    {"leaguep.htm", "   League Pitching"},
    {"leaguef.htm", "   League Fielding"},   {"lfin.htm", "   League Financial Report"},
    {"standr.htm", "   League Standings Report"}, {"agents.htm", "   Free Agents"},
};
// Kept apart from the other report links because it depends on m_rookieDraftPending as well as on
// the league report switch.
constexpr CIndexLink kRookiesLink = {"rookies.htm", "   Avialable Rookies"};
constexpr CIndexLink kBoxScoresLink = {"box.htm", "   BOX SCORES"};
constexpr CIndexLink kScheduleLink = {"next10.htm", "   UPCOMING SCHEDULE"};
constexpr CIndexLink kLeagueNewsLinks[] = {
    {"lnews.htm", "   General News"}, {"linj.htm", "   Injury News"}, {"ltrans.htm", "   Transactions News"},
};
constexpr CIndexLink kHistoryLinks[] = {
    {"lhistory.htm", "   General History"},    {"l3hr.htm", "   3+ HR's in a Game"},
    {"l6h.htm", "   6+ Hits in a Game"},       {"l15k.htm", "   15+ K's in a Game"},
    {"lnohit.htm", "   No-Hitters"},           {"l50hr.htm", "   50+ HR's in a Season"},
    {"l20w.htm", "   20+ Wins in a Season"},   {"cleaders.htm", "   Career Leaders"},
};
constexpr CIndexLink kRecordBookLink = {"records.htm", "   Record Book"};

void WriteLink(CReportFile& file, const CString& page, const CString& label) {
    file.Line(LinkCell(page, 10, label, 0));
}

// Taking a span lets a whole table and a single link, passed as {&link, 1}, share this loop.
void WriteLinks(CReportFile& file, std::span<const CIndexLink> links) {
    for (const CIndexLink& link : links) WriteLink(file, link.m_page, link.m_label);
}

// The club's columns for CLeagueTable, which calls this through its TeamRowText pointer. The
// widths and blanks follow the heading given in WriteLeagueIndexPage, so a change to either needs
// the same change in the other. Wins, for example, take 3 columns and a blank, the percentage 5
// and two blanks.
CString StandingsColumns(const CTeam& team) {
    const CTeamRecord& r = team.m_record;
    return PadLeft(IntToText(r.m_wins), 3) + " " + PadLeft(IntToText(r.m_losses), 3) + " " +
           PadLeft(RateText(r.m_winPct, 3), 5) + "  " + PadLeft(GamesBehindText(r.m_gamesBehind), 4) + "  " +
           PadLeft(RateText(r.m_teamBatting.m_avg, 3), 4) + " " + PadLeft(RateText(r.m_teamPitching.m_era, 2), 5) +
           " ";
}

// Writes each group of links under the option that also selects its pages. The order of the blocks
// matters, because a link belongs to whichever heading was written last.
void WriteLinkSections(CReportFile& file) {
    const CLeague& league = *g_league;
    if (IsSitePageOn(SITE_LEAGUE_REPORTS)) {
        file.Line("~");
        file.Line("6 AVAILABLE REPORTS :");
        WriteLinks(file, kLeagueReportLinks);
        if (league.m_rookieDraftPending) WriteLinks(file, {&kRookiesLink, 1});
    }
    // Linked only when written: the box scores with days to show, the schedule with the
    // league reports.
    if (league.m_htmlBoxScoreDays > 0) WriteLinks(file, {&kBoxScoresLink, 1});
    if (IsSitePageOn(SITE_LEAGUE_REPORTS)) WriteLinks(file, {&kScheduleLink, 1});
    // The heading is written here and its own links further down, so that the league leaders stand
    // between them, first under LEAGUE NEWS.
    if (IsSitePageOn(SITE_LEAGUE_NEWS)) {
        file.Line("~");
        file.Line("6 LEAGUE NEWS :");
    }
    if (IsSitePageOn(SITE_LEAGUE_LEADERS)) {
        // Uses the same count and numbering as the site run's loop: two sub-leagues give lead0.htm
        // and lead1.htm.
        for (int i = 0; i < ReportSubLeagueCount(); ++i)
            WriteLink(file, "lead" + IntToText(i) + ".htm",
                      "   " + SubLeagueNameText(league.m_subLeagues[i]) + " League Leaders");
    }
    if (IsSitePageOn(SITE_LEAGUE_NEWS)) WriteLinks(file, kLeagueNewsLinks);
    if (IsSitePageOn(SITE_HISTORY)) {
        file.Line("~");
        file.Line("6 LEAGUE HISTORY :");
        WriteLinks(file, kHistoryLinks);
    }
    if (IsSitePageOn(SITE_RECORD_BOOK)) WriteLinks(file, {&kRecordBookLink, 1});
}

}  // namespace

// Fills the report file that CSiteRun::Report then converts to league.htm. A failed Open or Close
// returns false, which makes the site run report the file and stop.
bool WriteLeagueIndexPage() {
    CReportFile file;
    if (!file.Open()) return false;
    const CLeague& league = *g_league;
    file.Line("2  LEAGUE " + ReportText(league.m_name, sizeof league.m_name));
    file.EmptyLine();
    file.Line("6  Current Date : " + LeagueDateText());
    file.Line("~");
    // The club link: its target in 13 columns, the name's in the rest of 38.
    WriteDivisionTables(file, " Standings :",
                        CLeagueTable("3  (Name                  W   L   PCT    GB   AVG  ERA)", 13, 38, StandingsColumns));
    if (league.m_inPostseason) {
        file.EmptyLine();
        for (const CString& line : PlayoffSeriesLines()) file.Line(line);
    }
    WriteLinkSections(file);
    return file.Close();
}
