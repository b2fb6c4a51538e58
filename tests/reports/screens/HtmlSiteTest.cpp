/*
 * Tests the export of a league as a folder of HTML pages, from the whole run down to single pages.
 * Tests of the whole run set the league's switches, call GenerateHtmlSite and compare the files in
 * the site folder with the expected names, contents and links. Tests of one page call its writer
 * directly and check the marked-up report text it leaves, before any conversion to HTML. The last
 * test opens generated pages in Chromium. The page switches, the team history flag and the number
 * of box score days decide which pages and links appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/reports/screens/SiteFixture.h"
#include "tests/ui/ChromiumDom.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(std::initializer_list<std::string> names) { return std::set<std::string>(names); }

// Adds the pages of club n. Without all there are two, such as team3.htm and team3rr.htm; with it
// there are 13, the other eleven being those that depend on the options.
void AddTeamPages(std::set<std::string>& pages, int n, bool all) {
    const std::string t = std::to_string(n);
    pages.insert({"team" + t + ".htm", "team" + t + "rr.htm"});
    if (!all) return;
    for (const char* suffix : {"b", "f", "p", "m", "fi", "sa"}) pages.insert("team" + t + suffix + ".htm");
    for (const char* prefix : {"tnews", "tdev", "this", "tinj", "ttrans"}) pages.insert(prefix + t + ".htm");
}

// Every page the fixture's site holds with every option on.
std::set<std::string> EveryPage() {
    // There is no log12.htm here, because game 12 keeps no log. With the 27 names of this list, 19
    // player pages and 5 times 13 club pages the site has 111 pages.
    std::set<std::string> pages = Names({"league.htm", "lfin.htm", "leagueb.htm", "leaguep.htm", "leaguef.htm",
                                         "standr.htm", "next10.htm", "agents.htm", "rookies.htm", "box.htm",
                                         "box11.htm", "log11.htm", "box12.htm", "lnews.htm", "linj.htm", "ltrans.htm",
                                         "lhistory.htm", "lnohit.htm", "l3hr.htm", "l6h.htm", "l15k.htm", "l50hr.htm",
                                         "l20w.htm", "records.htm", "lead0.htm", "lead1.htm", "cleaders.htm"});
    for (int id = 1; id <= 19; ++id) pages.insert(std::to_string(id) + ".htm");
    for (int n = 1; n <= 5; ++n) AddTeamPages(pages, n, true);
    return pages;
}

// Three settings have to be cleared, because the team history and the box score days are kept
// apart from the array of switches.
void SwitchEverythingOff(CLeague& league) {
    std::memset(league.m_htmlPageSwitches, 0, sizeof league.m_htmlPageSwitches);
    league.m_htmlTeamHistory = 0;
    league.m_htmlBoxScoreDays = 0;
}

// The targets of every anchor of a page, without the blanks the converter keeps in them.
std::vector<std::string> LinkTargets(const std::string& html) {
    // Static, so the expression is compiled once and not again for each page.
    static const std::regex kHref("href=\"([^\"]*)\"");
    std::vector<std::string> targets;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kHref); it != std::sregex_iterator(); ++it) {
        // An anchor holds its target padded, such as "team2.htm   ", which would not match a file
        // name until the blanks are cut.
        std::string target = (*it)[1].str();
        while (!target.empty() && target.back() == ' ') target.pop_back();
        targets.push_back(target);
    }
    return targets;
}

// The day headings of the report file, in order.
std::vector<std::string> DayHeadings(const std::string& report) {
    // Captures month and day and drops the weekday and the year, so a heading dated 6/12 of some
    // year gives "6/12". The weekday may be empty. A match takes the line breaks on both sides, so
    // a heading directly below another one would not be found.
    static const std::regex kHeading("\n6  [A-Za-z]*, ([0-9]+/[0-9]+)/[0-9]+\n");
    std::vector<std::string> days;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), kHeading); it != std::sregex_iterator(); ++it)
        days.push_back((*it)[1].str());
    return days;
}

using HtmlSite = SiteFixture;

}  // namespace

TEST_F(HtmlSite, EveryOptionOnWritesEveryPageOfTheLeague) {
    ASSERT_TRUE(GenerateHtmlSite());
    EXPECT_TRUE(Drew("GENERATING REPORTS"));
    EXPECT_EQ(SitePages(), EveryPage());
    // The folder is kept with its closing '/', and the site lies in the league folder.
    EXPECT_STREQ(m_league.m_htmlSiteFolder, "site/");
    EXPECT_TRUE(fs::is_regular_file(ResolvePath(LeagueFilePath("site\\league.htm"))));
}

TEST_F(HtmlSite, EveryOptionOffStillWritesTheIndexTheCareerLeadersAndTheClubs) {
    // With everything off 12 pages remain: the index, the career leaders and two for each of the
    // five clubs.
    SwitchEverythingOff(m_league);
    ASSERT_TRUE(GenerateHtmlSite());
    std::set<std::string> expected = Names({"league.htm", "cleaders.htm"});
    for (int n = 1; n <= 5; ++n) AddTeamPages(expected, n, false);
    EXPECT_EQ(SitePages(), expected);
}

TEST_F(HtmlSite, OneSubLeagueWritesOneLeadersPage) {
    m_league.m_subLeagueCount = 1;
    ASSERT_TRUE(GenerateHtmlSite());
    // The leaders pages are numbered from 0, so a single subleague has lead0.htm alone.
    EXPECT_TRUE(SitePages().count("lead0.htm"));
    EXPECT_FALSE(SitePages().count("lead1.htm"));
}

TEST_F(HtmlSite, APageSwitchedOffKeepsWhatAnEarlierRunWrote) {
    ASSERT_TRUE(GenerateHtmlSite());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the second run starts.
    std::ofstream(SitePage("records.htm"), std::ios::binary) << "earlier";
    std::ofstream(SitePage("league.htm"), std::ios::binary) << "earlier";
    m_league.m_htmlPageSwitches[SITE_RECORD_BOOK] = 0;
    ASSERT_TRUE(GenerateHtmlSite());
    // The set of names is unchanged because a run does not delete the pages it skips.
    EXPECT_EQ(SitePages(), EveryPage());
    // The marker text tells a page that was left alone from one that was written again: the record
    // book keeps it, the index loses it.
    EXPECT_EQ(FileText(SitePage("records.htm")), "earlier");
    EXPECT_NE(FileText(SitePage("league.htm")), "earlier");
    // The index no longer links the record book.
    EXPECT_EQ(FileText(SitePage("league.htm")).find("records.htm"), std::string::npos);
}

TEST_F(HtmlSite, FoldersAreRefusedUnlessTheyCanHoldTheSite) {
    // The stored folder uses '/' and gets one closing '/' unless it is empty. This happens even
    // when the folder is refused, as in the second case.
    struct {
        const char* folder;
        bool written;
        const char* stored;
        const char* page;   // where league.htm lands, inside the league folder
    } cases[] = {
        {"", false, "", nullptr},
        {"\\no\\such\\folder", false, "/no/such/folder/", nullptr},
        {"pages\\2000", true, "pages/2000/", "pages\\2000\\league.htm"},
        {"web\\", true, "web/", "web\\league.htm"},
    };
    for (const auto& c : cases) {
        // Without this the messages of an earlier case would still be found.
        m_texts.clear();
        SwitchEverythingOff(m_league);
        TextToField(c.folder, m_league.m_htmlSiteFolder, sizeof m_league.m_htmlSiteFolder);
        EXPECT_EQ(GenerateHtmlSite(), c.written) << c.folder;
        EXPECT_STREQ(m_league.m_htmlSiteFolder, c.stored) << c.folder;
        EXPECT_EQ(Drew("Couldn't find folder !"), !c.written) << c.folder;
        // The progress text appears only for a folder that was accepted, so a refusal comes before
        // any page is started.
        EXPECT_EQ(Drew("GENERATING REPORTS"), c.written) << c.folder;
        if (c.page) {
            EXPECT_TRUE(fs::is_regular_file(ResolvePath(LeagueFilePath(c.page)))) << c.folder;
        }
    }
    // An absolute folder that exists takes the site.
    const std::string absolute = m_root + "/outside";
    // The folder lies outside the league folder and has to exist before the export.
    fs::create_directory(absolute);
    CString folder(absolute.c_str());
    // Turned into backslashes, the form the other cases use for folders.
    folder.Replace('/', '\\');
    TextToField(folder, m_league.m_htmlSiteFolder, sizeof m_league.m_htmlSiteFolder);
    EXPECT_TRUE(GenerateHtmlSite());
    EXPECT_TRUE(fs::is_regular_file(absolute + "/league.htm"));
}

TEST_F(HtmlSite, APageThatCannotBeWrittenEndsTheRunAndIsTold) {
    SwitchEverythingOff(m_league);
    // A directory with the name of the page makes opening it for writing fail, while the site
    // folder itself stays usable.
    fs::create_directories(SitePage("cleaders.htm"));   // a folder where the page should go
    EXPECT_FALSE(GenerateHtmlSite());
    EXPECT_TRUE(Drew("Could not write :"));
    bool named = false;
    // Searches inside each text, because the message may show the name as part of a longer path.
    for (const std::string& text : m_texts) named |= text.find("cleaders.htm") != std::string::npos;
    EXPECT_TRUE(named);
    // The run ended there: no club page was written.
    EXPECT_FALSE(SitePages().count("team1.htm"));
}

TEST_F(HtmlSite, EveryLinkOfTheSiteReachesAPageOfTheSameRun) {
    ASSERT_TRUE(GenerateHtmlSite());
    int links = 0;
    for (const std::string& page : SitePages()) {
        for (const std::string& target : LinkTargets(FileText(SitePage(page)))) {
            ++links;
            // Each target is taken as a file name inside the site folder, so a link to anywhere
            // else would fail here too.
            EXPECT_TRUE(fs::is_regular_file(SitePage(target))) << page << " links " << target;
        }
    }
    // Keeps the test from passing when the pattern finds no links at all.
    EXPECT_GT(links, 100);
}

TEST_F(HtmlSite, BoxScoresLinkOnlyTheGamesFilesThatExist) {
    CString unwritten;
    ASSERT_TRUE(WriteBoxScoresPage(unwritten));
    const std::string report = ReportText();
    // The literal is split after \xA7 because the b of "box" is a hexadecimal digit and would be
    // read as part of the escape. The l of "log" is not one, so that literal needs no split.
    EXPECT_NE(report.find("\xA7" "box11.htm$   Harbor City 3 @ Bayside 5\xA7\n\xA7log11.htm$    (Game Log)\xA7\n"),
              std::string::npos);
    // Game 12 keeps no log; game 9's files are gone: their lines stay in the same columns.
    EXPECT_NE(report.find("\xA7" "box12.htm$   Riverton 2 @ Northfield 1\xA7\n    (Game Log)\n"), std::string::npos);
    // A missing file costs the line only its link marks and target; the blanks that follow the '$'
    // in a linked line stay.
    EXPECT_NE(report.find("\n   Lakeshore Mountaineers 0 @ Bayside 2\n    (Game Log)\n"), std::string::npos);
    // The game played on the current day waits for its day to be over.
    EXPECT_EQ(report.find("Northfield 6"), std::string::npos);
}

TEST_F(HtmlSite, BoxScoreDaysRunFromTheDayBeforeDownToDayZero) {
    // The list starts at the day before the current one and goes back by the number of days, both
    // ends included. With day 100 and 7 days it runs from day 99, which is 6/12, to day 92, which
    // is 6/5: eight headings.
    struct {
        int days;
        int current;
        std::vector<std::string> expected;
    } cases[] = {
        {7, 100, {"6/12", "6/11", "6/10", "6/9", "6/8", "6/7", "6/6", "6/5"}},
        {1, 100, {"6/12", "6/11"}},
    };
    for (const auto& c : cases) {
        m_league.m_htmlBoxScoreDays = c.days;
        m_league.m_currentDay = static_cast<int16_t>(c.current);
        CString unwritten;
        ASSERT_TRUE(WriteBoxScoresPage(unwritten));
        EXPECT_EQ(DayHeadings(ReportText()), c.expected) << c.days;
        // Searching backwards from position 0 can only match at the start, so this tests that the
        // report begins with the title.
        EXPECT_EQ(ReportText().rfind("2  BOX SCORES, LAST " + std::to_string(c.days) + " DAYS\n", 0), 0u);
    }
    // More days than the season has had: the page ends with day 0 and keeps the number asked.
    m_league.m_htmlBoxScoreDays = 500;
    m_league.m_currentDay = 3;
    CString unwritten;
    ASSERT_TRUE(WriteBoxScoresPage(unwritten));
    const std::string report = ReportText();
    EXPECT_EQ(report.rfind("2  BOX SCORES, LAST 500 DAYS\n", 0), 0u);
    size_t headings = 0;
    // Day numbers without a date in the calendar print as 0/0/0 with no weekday. The search
    // resumes one character further on, so it can reuse the line break that closes one heading as
    // the start of the next.
    for (size_t at = report.find("\n6  , 0/0/0\n"); at != std::string::npos; at = report.find("\n6  , 0/0/0\n", at + 1))
        ++headings;
    EXPECT_EQ(headings, 3u);   // days 2, 1 and 0
}

TEST_F(HtmlSite, UpcomingScheduleListsElevenDaysFromTheCurrentOne) {
    ASSERT_TRUE(WriteUpcomingSchedulePage());
    const std::vector<std::string> days = DayHeadings(ReportText());
    // A fatal check, because front and back need a list that is not empty. The current day 6/13
    // counts as the first of the eleven.
    ASSERT_EQ(days.size(), 11u);
    EXPECT_EQ(days.front(), "6/13");
    EXPECT_EQ(days.back(), "6/23");
    ExpectGolden("site_next10");
}

TEST_F(HtmlSite, IndexPageMatchesTheGoldenFile) {
    // In the postseason of five rounds (three have names), with a bye and rookies to draft.
    m_league.m_inPostseason = 1;
    m_league.m_rookieDraftPending = 1;
    m_league.m_playoffRounds = 5;
    std::strcpy(m_league.m_roundNames[0], "Division Series");
    std::strcpy(m_league.m_roundNames[1], "Championship");
    // Club 2 beats club 1 by 3 to 1 in round 1 while club 3 has no opponent. The two then meet in
    // round 2, where club 2 leads 1 to 0.
    m_league.SeriesTeam(0, 1, 0) = 2;
    m_league.SeriesTeam(0, 1, 1) = 1;
    m_league.SeriesWins(0, 1, 0) = 3;
    m_league.SeriesWins(0, 1, 1) = 1;
    m_league.SeriesTeam(1, 1, 0) = 3;   // a bye: no second club
    m_league.SeriesTeam(0, 2, 0) = 2;
    m_league.SeriesTeam(0, 2, 1) = 3;
    m_league.SeriesWins(0, 2, 0) = 1;
    ASSERT_TRUE(WriteLeagueIndexPage());
    ExpectGolden("site_index");
}

TEST_F(HtmlSite, IndexLinksOnlyPagesTheRunWrites) {
    // Only the index is written in this test, so the links must follow from the settings and not
    // from files found in the folder.
    SwitchEverythingOff(m_league);
    ASSERT_TRUE(WriteLeagueIndexPage());
    const std::string report = ReportText();
    EXPECT_EQ(report.find("box.htm"), std::string::npos);
    EXPECT_EQ(report.find("next10.htm"), std::string::npos);
    // One setting for each link: the days bring the box scores, the league reports bring the
    // schedule.
    m_league.m_htmlBoxScoreDays = 1;
    m_league.m_htmlPageSwitches[SITE_LEAGUE_REPORTS] = 1;
    ASSERT_TRUE(WriteLeagueIndexPage());
    EXPECT_NE(ReportText().find("\xA7" "box.htm  $   BOX SCORES\xA7\n\xA7next10.htm$   UPCOMING SCHEDULE\xA7\n"),
              std::string::npos);
}

TEST_F(HtmlSite, BoxScorePageMatchesTheGoldenFile) {
    CString unwritten;
    ASSERT_TRUE(WriteBoxScoresPage(unwritten));
    ExpectGolden("site_box");
}

TEST_F(HtmlSite, TeamPageMatchesTheGoldenFile) {
    ASSERT_TRUE(WriteTeamPage(m_teams[1]));
    ExpectGolden("site_team");
    // The working list holds the active roster afterwards.
    EXPECT_EQ(m_teams[1].m_players.GetSize(), 9);
}

TEST_F(HtmlSite, TeamPageLinksFollowTheSwitches) {
    SwitchEverythingOff(m_league);
    ASSERT_TRUE(WriteTeamPage(m_teams[1]));
    std::string report = ReportText();
    // The expected ending is 56 characters long, so the ratings report must be the last link of
    // the page. A report shorter than that would make substr throw.
    EXPECT_EQ(report.substr(report.size() - 56), "~\n6 AVAILABLE REPORTS :\n\xA7team1rr.htm$   Ratings Report\xA7\n");
    // The history link depends on its own flag and appears while all the page switches are still
    // off.
    m_league.m_htmlTeamHistory = 1;
    ASSERT_TRUE(WriteTeamPage(m_teams[1]));
    report = ReportText();
    EXPECT_NE(report.find("Ratings Report\xA7\n\xA7this1.htm$   Team History\xA7\n"), std::string::npos);
}

TEST_F(HtmlSite, PlayerPagesMatchTheGoldenFilesThroughTheSeason) {
    struct {
        int month;
        int player;   // element of g_players
        const char* golden;
    } cases[] = {
        {1, 5, "site_pitcher_january"},  {6, 5, "site_pitcher_june"},  {10, 5, "site_pitcher_october"},
        {1, 0, "site_batter_january"},   {6, 0, "site_batter_june"},   {10, 0, "site_batter_october"},
    };
    for (const auto& c : cases) {
        // Only the month changes between the three pages of a player, so the differences between
        // the golden texts come from the calendar.
        m_league.m_month = static_cast<int16_t>(c.month);
        ASSERT_TRUE(WritePlayerPage(*g_players.GetItem<CPlayer>(c.player)));
        ExpectGolden(c.golden);
    }
}

TEST_F(HtmlSite, LeadersPageMatchesTheGoldenFile) {
    ASSERT_TRUE(WriteLeagueLeadersPage(0));
    ExpectGolden("site_leaders");
    // Writing the page leaves the global sort direction at 1, which whatever sorts next will find.
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(HtmlSite, QualifyingFiguresComeFromTheClubsGames) {
    // Each row holds games, at bats and innings. The at bats fit 3.1 per game, rounded to the
    // nearest number with halves going up: 5 games give 15.5 and so 16, 162 give 502.2 and so 502.
    // The innings equal the games.
    const int cases[][3] = {{0, 0, 0}, {1, 3, 1}, {5, 16, 5}, {15, 47, 15}, {154, 477, 154}, {162, 502, 162}};
    for (const auto& c : cases) {
        CTeam team;
        team.m_record.m_gamesPlayed = static_cast<uint8_t>(c[0]);
        EXPECT_EQ(QualifyingAtBats(team), c[1]) << c[0];
        EXPECT_EQ(QualifyingInnings(team), c[2]) << c[0];
    }
}

TEST_F(HtmlSite, ChromiumOpensThePagesWithTheirLinksAndTexts) {
    // A machine without the browser skips this test instead of failing it.
    if (!HasChromium()) GTEST_SKIP() << "chromium is not installed";
    ASSERT_TRUE(GenerateHtmlSite());
    struct {
        const char* page;
        std::vector<std::string> texts;
    } cases[] = {
        {"league.htm",
         {"<a href=\"team2.htm   \"><font color=\"#0000FF\">Harbor City</font></a>", "LEAGUE Test League",
          "<a href=\"box.htm  \"><font color=\"#0000FF\">BOX SCORES</font></a>"}},
        {"team1.htm",
         {"Bayside Gulls Pages :", "<a href=\"6.htm    \"><font color=\"#0000FF\">1)  R Carl Mays</font></a>",
          "<a href=\"tnews1.htm\"><font color=\"#0000FF\">General News</font></a>"}},
        {"6.htm", {"NAME     : Carl Mays", "CONTRACT : $500.000 through 2001"}},
        {"box.htm",
         {"<a href=\"box11.htm\"><font color=\"#0000FF\">Harbor City 3 @ Bayside 5</font></a>",
          "<a href=\"log11.htm\"><font color=\"#0000FF\">(Game Log)</font></a>"}},
    };
    // Filled in the order of the cases, because the documents are matched to them by index below.
    std::vector<std::string> pages;
    for (const auto& c : cases) pages.push_back(SitePage(c.page));
    // The pages are loaded from the finished site on disk, so the expected anchors still contain
    // the padding blanks of their targets.
    const std::vector<std::string> doms = ChromiumDoms(pages, m_root);
    for (size_t i = 0; i < std::size(cases); ++i)
        for (const std::string& text : cases[i].texts)
            EXPECT_NE(doms[i].find(text), std::string::npos) << cases[i].page << ": " << text << "\n" << doms[i];
}
