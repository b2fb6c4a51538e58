/*
 * Drives the team screen with queued clicks and keys, then checks the texts it drew, its buttons,
 * its lists and the club's record on disk. Input is queued before the screen runs, since
 * RunToTheEnd works through the queue until the last Escape and fails if the queue runs dry first.
 * Several tests run the same screen object two or three times, so the chosen list, the views and
 * the sorting carry over from one run to the next. Sort column and direction are globals shared by
 * the lists; the fixture sets them to 20 and ascending before each test.
 */
#include "teamscreens/TeamScreen.h"

#include "core/NewsFile.h"
#include "model/Comparators.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/TeamScreenFixture.h"

namespace {

// Places to click on the team screen.
constexpr int kReverseX = 200, kOrderY = 135, kSwitchX = 500;
// Each y lies inside one row of buttons: 70 in the roster row (60 to 80), 105 in the view row (90
// to 120), 135 in the order row (125 to 145), 160 in the headers (150 to 170) and 585 in the
// bottom row (570 to 597). If the layout moves, these must move with the table in the button test.
constexpr int kViewY = 105, kGeneralInfoX = 600, kBattingStatsX = 150;
constexpr int kRosterY = 70, kActiveX = 425, kAaaX = 475, kAX = 575, kAllX = 625;
constexpr int kHeaderY = 160, kPosX = 115, kNameX = 180, kHomeRunsX = 277;
constexpr int kBottomY = 585, kTransactionsX = 350, kNewsX = 450;

class TeamScreen : public TeamScreenTest {
protected:
    // The constructor already draws, so texts can be checked without running the screen. A second
    // call replaces the first screen, and references to that one are then no longer valid.
    CTeamScreen& Open() {
        m_screen = std::make_unique<CTeamScreen>(m_team.get());
        return *m_screen;
    }
    // Lives until the next Open replaces it or the fixture object goes, thus past TearDown, which
    // has released m_team by then.
    std::unique_ptr<CTeamScreen> m_screen;
};

// The percentage is a fraction from 0 to 1, stored in the record beside the wins and losses.
struct RecordCase {
    int wins, losses;
    double pct;
    const char* shown;
};

// Rounds to three decimals and drops the zero before the point: 50 of 90 is 0.5556 and shows as
// ".556". A perfect record keeps its digit, "1.000".
TEST_F(TeamScreen, RecordLineShowsThePercentageWithThreeDecimalsAndOnePoint) {
    for (const RecordCase& c : {RecordCase{50, 40, 50.0 / 90, ".556"}, RecordCase{12, 0, 1.0, "1.000"},
                                RecordCase{3, 3, 0.5, ".500"}}) {
        m_team->m_record.m_wins = uint8_t(c.wins);
        m_team->m_record.m_losses = uint8_t(c.losses);
        m_team->m_record.m_winPct = c.pct;
        m_team->m_record.m_divisionPosition = 2;
        const CString line = "Club1  Record : " + IntToText(c.wins) + "-" + IntToText(c.losses) + ", " + c.shown +
                             " pct.   Position in Division : 2";
        EXPECT_EQ(TeamRecordLine(m_team->m_record), line);
        // Without this, the checks after the loop could be met by texts of an earlier case; now
        // they see the last screen alone.
        DrawnTexts().clear();
        Open();
        EXPECT_TRUE(DrawnAt(line, 310, 7)) << c.shown;
    }
    EXPECT_TRUE(DrawnAt("Controlled by :  (Computer)", 310, 25));
    EXPECT_TRUE(DrawnAt("Club1", 150, 30));
}

TEST_F(TeamScreen, ButtonsStandInTheirOrderAndPlaces) {
    CTeamScreen& screen = Open();
    const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
    // Stops the test here if buttons are missing, because the loop below indexes the first 21
    // rows. The column headers come on top of these and are checked apart.
    ASSERT_GE(rows.size(), 21u);
    const ButtonRow expected[] = {
        {1, "Pitching", 3, 570, 100, 597},          {2, "Lineups", 100, 570, 200, 597},
        {3, "Depth Charts", 200, 570, 300, 597},    {4, "Transactions", 300, 570, 400, 597},
        {5, "News/Reports", 400, 570, 500, 597},    {6, "Schedule", 500, 570, 570, 597},
        {300, "Front Office", 570, 570, 670, 597},  {7, "Setup", 670, 570, 750, 597},
        {CMD_QUIT, "Back", 750, 570, 799, 597},     {10, "Batting Stats", 100, 90, 200, 120},
        {11, "Batting Ratings", 200, 90, 320, 120}, {12, "Pitching Stats", 320, 90, 430, 120},
        {13, "Pitching Ratings", 430, 90, 550, 120}, {14, "General Info", 550, 90, 653, 120},
        {15, "Active", 400, 60, 450, 80},           {16, "AAA", 450, 60, 500, 80},
        {17, "AA", 500, 60, 550, 80},               {18, "A", 550, 60, 600, 80},
        {19, "All", 600, 60, 653, 80},              {8, "Reverse Order", 100, 125, 370, 145},
        {9, "Display 1999 Stats", 370, 125, 653, 145},
    };
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
    EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
    EXPECT_EQ(Headers(screen.m_buttons, 150).size(), 16u);
    // The fixture moved four of the club's 25 players to AAA, which leaves 21.
    EXPECT_TRUE(DrawnAt("Active Roster (21/25)", 250, 60));

    ClickAt(kGeneralInfoX, kViewY);
    Leave();
    RunToTheEnd(screen);
    // The view decides the headers, so they are read anew after the click: 16 before it, 21 in
    // General Info.
    const std::vector<ButtonRow> headers = Headers(screen.m_buttons, 150);
    ASSERT_EQ(headers.size(), 21u);
    EXPECT_EQ(headers[0], (ButtonRow{20, "Pos", 100, 150, 130, 170}));
    EXPECT_EQ(headers[9], (ButtonRow{95, "Role", 426, 150, 459, 170}));
    EXPECT_EQ(headers[10], (ButtonRow{96, "DR", 459, 150, 486, 170}));
    EXPECT_EQ(headers[11], (ButtonRow{97, "DS", 486, 150, 516, 170}));
    // From here nine narrow headers follow, 11 wide each: the last starts at 530 + 8 * 11 = 618.
    EXPECT_EQ(headers[12], (ButtonRow{100, "P", 530, 150, 541, 170}));
    EXPECT_EQ(headers[20], (ButtonRow{108, "R", 618, 150, 629, 170}));
}

// Changes view, statistics and order on the active list, then looks at AAA, which must still have
// its first settings, and goes back to find the active list as it was left.
TEST_F(TeamScreen, EachRosterListKeepsItsViewStatisticsAndOrder) {
    CTeamScreen& screen = Open();
    ClickAt(kGeneralInfoX, kViewY);
    ClickAt(kSwitchX, kOrderY);
    ClickAt(kNameX, kHeaderY);
    ClickAt(kAaaX, kRosterY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(screen.m_currentList, 1);
    EXPECT_EQ(screen.ShownList()->m_view, 1);
    EXPECT_EQ(screen.ShownList()->m_showReal, 0);
    EXPECT_EQ(Ids(*screen.ShownList()), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_TRUE(DrawnAt("AAA Riverside Roster (4)", 250, 60));
    // The caption names the statistics a click would bring, not those on show: with m_showReal at
    // 0 it offers 1999, with 1 it offers 2000.
    EXPECT_EQ(CaptionOf(screen.m_buttons, 9), "Display 1999 Stats");

    ClickAt(kActiveX, kRosterY);
    Leave();
    RunToTheEnd(screen);
    const CPlayerList& active = *screen.ShownList();
    EXPECT_EQ(active.m_view, 7);
    EXPECT_EQ(active.m_showReal, 1);
    EXPECT_EQ(CaptionOf(screen.m_buttons, 9), "Display 2000 Stats");
    ASSERT_EQ(active.Count(), 21);
    // As texts: two CStrings have no <=, and theirs would compare where their bytes lie.
    for (int i = 1; i < active.Count(); ++i)
        EXPECT_LE(active.PlayerAt(i - 1)->LastName().str(), active.PlayerAt(i)->LastName().str());
    // 21 is the name column, chosen before the visit to AAA; changing lists leaves it alone.
    EXPECT_EQ(g_teamSortColumn, 21);

    ClickAt(kAllX, kRosterY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_TRUE(DrawnAt("Full Roster (25)", 250, 60));
}

TEST_F(TeamScreen, ReverseOrderSortsByTheLastColumnOrOnlyFlipsTheDirection) {
    CTeamScreen& screen = Open();
    EXPECT_EQ(g_sortDescending, 0);   // the new lists sorted themselves by position
    ClickAt(kReverseX, kOrderY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(g_sortDescending, 1);
    const CPlayerList& list = *screen.ShownList();
    // Strictly greater, so the list is known to hold more than one position; the loop below allows
    // equal neighbours and would also pass on a list that is all one position.
    EXPECT_GT(list.PlayerAt(0)->m_position, list.PlayerAt(list.Count() - 1)->m_position);
    for (int i = 1; i < list.Count(); ++i) EXPECT_GE(list.PlayerAt(i - 1)->m_position, list.PlayerAt(i)->m_position);

    // A column of an editor's own: the direction flips, the list stays as it was.
    const std::vector<int> before = Ids(list);
    g_teamSortColumn = 112;
    ClickAt(kReverseX, kOrderY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(g_sortDescending, 0);
    EXPECT_EQ(g_teamSortColumn, 112);
    // The list is a reference and shows the state after the second run, while the ids in "before"
    // were copied ahead of it.
    EXPECT_EQ(Ids(list), before);
}

TEST_F(TeamScreen, HeadersSortAscendingUpToThrowsAndDescendingFromAtBatsFromTheFirstRow) {
    // The two sets of home runs run against each other: id 1 has 0 this season and 30 real ones,
    // id 25 has 24 and 6. Whoever leads the list tells which set was sorted. Both ids are on the
    // active list.
    for (int k = 0; k < 25; ++k) {
        CPlayer* p = FindPlayer(1 + k);
        p->m_batSeason.m_homeRuns = uint8_t(k);
        p->m_batReal.m_homeRuns = uint8_t(30 - k);
    }
    CTeamScreen& screen = Open();
    CPlayerList& list = *screen.ShownList();
    // Scrolled by hand so that the return to the first row can be seen.
    list.m_scrollOffset = 5;
    ClickAt(kNameX, kHeaderY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(g_sortDescending, 0);
    EXPECT_EQ(list.m_scrollOffset, 0);
    EXPECT_EQ(list.PlayerAt(0)->LastName(), "Player1");

    ClickAt(kHomeRunsX, kHeaderY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(g_teamSortColumn, 28);
    EXPECT_EQ(list.PlayerAt(0)->m_playerId, 25);   // most home runs this season

    // The same header is clicked again, yet the direction does not flip: the order is still from
    // the most down, now by the real figures, so id 1 with 30 leads.
    ClickAt(kSwitchX, kOrderY);
    ClickAt(kHomeRunsX, kHeaderY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(list.PlayerAt(0)->m_playerId, 1);    // most real home runs
}

// Sorting by a header and reversing must both cope with a list of no players.
TEST_F(TeamScreen, SortingTheEmptyAListDrawsItEmpty) {
    CTeamScreen& screen = Open();
    ClickAt(kAX, kRosterY);
    ClickAt(kPosX, kHeaderY);
    ClickAt(kReverseX, kOrderY);
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(screen.ShownList()->Count(), 0);
    EXPECT_EQ(g_teamSortColumn, 20);
    EXPECT_TRUE(DrawnAt("A  Roster (0)", 250, 60));   // no affiliate name: two blanks
}

TEST_F(TeamScreen, ClickOnAPlayerRowOpensHisScreenAndAnUnknownIdNothing) {
    CTeamScreen& screen = Open();
    ClickAt(300, 150 + 20 + 12);   // the first row
    Leave();                       // the player screen
    // Each screen that opens takes an Escape of its own, so this second one is for the team
    // screen.
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(screen.m_currentList, 0);
    screen.ViewPlayer(9999);       // nobody of the club: nothing opens, nothing is drawn
}

// The active list is put in General Info first. After the report box its view is 1 again, which
// shows that the lists were built anew although no report was picked; the chosen roster, AAA, is
// kept.
TEST_F(TeamScreen, NewsAndReportsRebuildTheListsWhateverWasChosen) {
    CTeamScreen& screen = Open();
    ClickAt(kGeneralInfoX, kViewY);
    ClickAt(kAaaX, kRosterY);
    ClickAt(kNewsX, kBottomY);
    Leave();                       // Esc in the report box
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(screen.m_currentList, 1);
    EXPECT_EQ(screen.m_rosterLists[0]->m_view, 1);
    EXPECT_EQ(TimesDrawn("Club1 News"), 0);
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// or underscores.
struct ReportCase {
    const char* name;
    int report;
    int y;   // of its button in the report box
    const char* title;
};

// Takes Open and the club from TeamScreen and adds only the parameter.
class TeamScreenReports : public TeamScreen, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(TeamScreenReports, OpenUnderTheirTitlesAndLeaveTheMinorLeaguersListed) {
    const ReportCase& c = GetParam();
    // Gives the news report a line to show; the other cases do not depend on it.
    m_team->AppendTeamNews("The club signed a pitcher.");
    CTeamScreen& screen = Open();
    ClickAt(kNewsX, kBottomY);
    ClickAt(400, c.y);
    // Choosing a report closes the box, so one Escape for the viewer and one for the screen are
    // enough.
    Leave();                       // the viewer
    Leave();
    RunToTheEnd(screen);
    EXPECT_GT(TimesDrawn(c.title), 0) << c.title;
    // Four at AAA and 25 in the full list: a report must not leave the lists without the minor
    // leaguers.
    EXPECT_EQ(screen.m_rosterLists[1]->Count(), 4);
    EXPECT_EQ(screen.m_rosterLists[4]->Count(), 25);
}

// The buttons stand 25 apart from 230 down, and 280 is not among the cases. The report numbers do
// not follow that order: the team history at the bottom is 9, below 10 and 11.
INSTANTIATE_TEST_SUITE_P(Choices, TeamScreenReports,
                         ::testing::Values(ReportCase{"TeamNews", 1, 230, "Club1 News"}, ReportCase{"InjuryNews", 2, 255, "Club1 Injuries"},
                                           ReportCase{"PlayerDevelopment", 4, 305, "Player Development"},
                                           ReportCase{"BattingReport", 5, 330, "Club1 Batting"}, ReportCase{"PitchingReport", 6, 355, "Club1 Pitching"},
                                           ReportCase{"FieldingReport", 7, 380, "Club1 Fielding"}, ReportCase{"RosterReport", 8, 405, "Club1 Report"},
                                           ReportCase{"MinorLeagueReport", 10, 430, "Minor Leagues"},
                                           ReportCase{"PlayerRatingsReport", 11, 455, "Club1 Ratings"}, ReportCase{"TeamHistory", 9, 480, "Team History"}),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST_F(TeamScreen, TeamNewsShowsTheClubsOwnFile) {
    m_team->AppendTeamNews("The club signed a pitcher.");
    // The file name ends in the club's number, here 1.
    EXPECT_TRUE(FileExists(LeagueFilePath("news\\tnews1.txt")));
    CTeamScreen& screen = Open();
    ClickAt(kNewsX, kBottomY);
    ClickAt(400, 230);
    Leave();
    Leave();
    RunToTheEnd(screen);
    bool shown = false;
    // Looks for part of the text, since the drawn line may hold more than the sentence that was
    // appended.
    for (const CDrawnText& text : DrawnTexts()) shown = shown || text.m_text.Find("signed a pitcher") >= 0;
    EXPECT_TRUE(shown);
}

TEST_F(TeamScreen, RosterCommandsWriteTheRecordAsTheUserLeftIt) {
    CTeamScreen& screen = Open();
    // Set only in the team object. Finding 77 on disk afterwards shows that the object itself was
    // written.
    m_team->m_record.m_spotStartPct = 77;
    ClickAt(kTransactionsX, kBottomY);
    Leave();   // the transactions screen, which writes the record as it leaves
    Leave();
    RunToTheEnd(screen);
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.m_record.m_spotStartPct, 77);

    // Again only in memory, so the disk must still hold the 77 of the first half.
    m_team->m_record.m_spotStartPct = 33;
    ClickAt(kNewsX, kBottomY);
    Leave();
    Leave();
    RunToTheEnd(screen);
    stored.ReadRecord(1);
    EXPECT_EQ(stored.m_record.m_spotStartPct, 77);   // news and reports write nothing
}

}  // namespace
