/*
 * Drives the league leaders screen with scripted clicks and keys and checks what it draws, stores
 * and writes. Constructing the screen already draws it and writes the leaders file, so some checks
 * need no run at all. Otherwise a test queues its input first, runs the screen until the script is
 * used up, and then looks at the drawn words, the settings, the page, single pixels or the file on
 * disk. Drawn words pile up over the whole test, which lets a test read the history of a button as
 * a sequence.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "leaders/screens/LeagueLeadersScreen.h"
#include "platform/Paths.h"
#include "reports/ReportFile.h"
#include "tests/season/screens/SeasonScreenFixture.h"

namespace {

// Centres of the screen's buttons.
constexpr int kPitching[] = {300, 585};
constexpr int kFielding[] = {450, 585};
constexpr int kBatting[] = {100, 585};
constexpr int kCareer[] = {600, 585};
constexpr int kDirection[] = {80, 500};
constexpr int kLeague[] = {80, 535};
constexpr int kQualify[] = {310, 500};
constexpr int kShowTop[] = {310, 535};
constexpr int kHtml[] = {760, 455};
// The same column stands for different positions in the two rows: at x 535 the fielding row has
// the catcher (2) and the batting row the shortstop (6).
constexpr int kFieldingCatcher[] = {535, 500};
constexpr int kBattingShortstop[] = {535, 535};

std::string FileText(const char* path) {
    FILE* file = OpenTextFile(path, "rb");
    // A marker instead of an empty text, so that a file that is absent can be told from one that
    // is empty.
    if (!file) return "<missing>";
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

class LeagueLeadersScreenTest : public SeasonScreenTest {
protected:
    void SetUp() override {
        SeasonScreenTest::SetUp();
        // The fielding test leaves 2 in this global, which would otherwise carry over into the
        // next test.
        g_sortPosition = 0;
    }
    // A click, and a move after it so that the release is taken before the script runs dry.
    static void Click(const int (&at)[2]) {
        Headless::QueueClick(at[0], at[1]);
        Headless::QueueMouseMove(at[0], at[1]);
    }
    // The words drawn at a place, in the order they were drawn.
    std::vector<std::string> WordsAt(int x, int y) const {
        // The place must match exactly. A word drawn again on each redraw appears again here, so
        // the index tells which redraw it belongs to.
        std::vector<std::string> words;
        for (const CDrawnText& text : m_texts)
            if (text.m_x == x && text.m_y == y) words.push_back(text.m_text.str());
        return words;
    }
    // Runs the screen until the script runs dry.
    static void Run(CLeagueLeadersScreen& screen) {
        screen.Run();
        // Catches a screen that returned for some other reason while input was still waiting.
        EXPECT_TRUE(Headless::RanDry());
    }
};

TEST_F(LeagueLeadersScreenTest, OpensOnTheBattingAverageOfBothSubLeagues) {
    CLeagueLeadersScreen screen;
    const std::string text = FileText(LeaderListPath());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the file begins with this text.
    EXPECT_EQ(text.rfind("6 Combined League Leaders Batting Average :\n\n"
                         "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K\n",
                         0),
              0u)
        << text;
    EXPECT_TRUE(Drew("LEAGUE LEADERS"));
    EXPECT_TRUE(Drew("Current date :  Wednesday, 5/10/2000"));
    for (const char* word : {"Decending", "Combined", "Yes", "15", " Batting Categories :", " Choose Leader Board :",
                             "Weekly/Monthly ", "AVG", "SB%", "All", "DH"})
        EXPECT_TRUE(Drew(word)) << word;
    EXPECT_EQ(screen.m_focusIndex, 0);
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(screen.m_page->LineText(0), std::string("6 Combined League Leaders Batting Average :\n"));
}

// Construction draws each setting once and each click draws it once more, so entry n of a list
// shows the state after click n. The five show-top clicks give entries 1 to 5, the league clicks 6
// to 8, the direction click 9 and the remaining clicks 10 to 18. The expected slices depend on
// this count: adding a click early in the script shifts every later index.
TEST_F(LeagueLeadersScreenTest, SettingButtonsCycleThroughTheirWords) {
    CLeagueLeadersScreen screen;
    for (int i = 0; i < 5; ++i) Click(kShowTop);
    for (int i = 0; i < 3; ++i) Click(kLeague);
    Click(kDirection);
    for (int i = 0; i < 2; ++i) Click(kQualify);
    Click(kPitching);
    // Pitching has three modes, 1 Starters, 2 Relievers and 0 ALL. Four clicks from mode 1 pass
    // through 2, 0 and 1 and end on 2, the mode that batting then inherits.
    for (int i = 0; i < 4; ++i) Click(kQualify);
    Click(kBatting);   // mode 2 kept from pitching shows "Yes"
    Click(kQualify);
    Run(screen);
    const std::vector<std::string> showTop = WordsAt(405, 525);
    EXPECT_EQ(std::vector<std::string>(showTop.begin(), showTop.begin() + 6),
              (std::vector<std::string>{"15", "30", "50", "100", "10", "15"}));
    const std::vector<std::string> league = WordsAt(180, 525);
    EXPECT_EQ(std::vector<std::string>(league.begin() + 5, league.begin() + 9),
              (std::vector<std::string>{"Combined", "FLG", "SLG", "Combined"}));
    const std::vector<std::string> direction = WordsAt(180, 490);
    EXPECT_EQ(direction[9], "Ascending");
    const std::vector<std::string> qualify = WordsAt(405, 490);
    EXPECT_EQ(std::vector<std::string>(qualify.begin() + 9, qualify.end()),
              (std::vector<std::string>{"Yes", "ALL", "Yes", "Starters", "Relievers", "ALL", "Starters", "Relievers",
                                        "Yes", "ALL"}));
    EXPECT_EQ(screen.m_settings.m_qualifyMode, 0);
    EXPECT_EQ(screen.m_settings.m_kind, 0);
}

TEST_F(LeagueLeadersScreenTest, TheLeagueCycleStaysWithinTheTwoSubLeaguesWhateverTheCountSays) {
    // A count beyond the two sub-leagues must not lengthen the cycle: the third click is back at
    // Combined, filter 0.
    g_league->m_subLeagueCount = 5;
    CLeagueLeadersScreen screen;
    for (int i = 0; i < 3; ++i) Click(kLeague);
    Run(screen);
    EXPECT_EQ(WordsAt(180, 525), (std::vector<std::string>{"Combined", "FLG", "SLG", "Combined"}));
    EXPECT_EQ(screen.m_settings.m_leagueFilter, 0);
}

TEST_F(LeagueLeadersScreenTest, FieldingStartsAtThePitcherAndOffersTheCatcherBoardsOnlyAtC) {
    CLeagueLeadersScreen screen;
    Click(kFielding);
    Run(screen);

    EXPECT_EQ(screen.m_settings.m_position, 1);
    EXPECT_EQ(g_sortPosition, 1);
    EXPECT_FALSE(Drew("RTO"));
    EXPECT_TRUE(Drew("Def.In."));
    EXPECT_EQ(FileText(LeaderListPath()).rfind("6 Combined League Leaders Games Started (Pitcher) :\n", 0), 0u);

    // The same screen runs a second time, so the old words and the used script are cleared to let
    // the checks below speak of the catcher click alone.
    m_texts.clear();
    Headless::Reset();
    Click(kFieldingCatcher);
    Run(screen);
    EXPECT_EQ(screen.m_settings.m_position, 2);
    EXPECT_EQ(g_sortPosition, 2);
    for (const char* word : {"RTO", "RTO%", "PB"}) EXPECT_TRUE(Drew(word)) << word;
    // The red frame stands around "C" of the fielding row.
    const CSurface& shown = Headless::LastPresented();
    // These points lie 16 pixels left of the button's centre and 11 above it, on the left and top
    // edges of the frame.
    EXPECT_EQ(shown.GetPixel(519, 500), GetPaletteColor(2));
    EXPECT_EQ(shown.GetPixel(530, 489), GetPaletteColor(2));
    EXPECT_EQ(screen.m_focusIndex, 0);
}

TEST_F(LeagueLeadersScreenTest, APositionFiltersTheBattingBoardAndKeepsTheBoard) {
    CLeagueLeadersScreen screen;
    Click({500, 120});   // "HR"
    Click(kBattingShortstop);
    Run(screen);
    // The position click comes after the board click and must leave board 5 chosen.
    EXPECT_EQ(screen.m_settings.m_board, 5);
    EXPECT_EQ(screen.m_settings.m_position, 6);
    EXPECT_EQ(Headless::LastPresented().GetPixel(519, 535), GetPaletteColor(2));
    const std::string text = FileText(LeaderListPath());
    EXPECT_EQ(text.rfind("6 Combined League Leaders Homeruns :\n", 0), 0u) << text;
}

TEST_F(LeagueLeadersScreenTest, UpAndDownScrollThePageAndLeaveTheFocusOnBatting) {
    CLeagueLeadersScreen screen;
    Click({300, 120});   // "AB": no minimum
    Click(kShowTop);     // 30 rows: more than a page
    // Right moves the focus off the first button, as the career test below shows by ending on 1.
    // The focus of 0 at the end is therefore the work of the Up and Down keys. Two lines down and
    // one up leave the top line at 1.
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_UP);
    Run(screen);
    EXPECT_EQ(screen.m_page->m_topLine, 1);
    EXPECT_EQ(screen.m_focusIndex, 0);
}

TEST_F(LeagueLeadersScreenTest, EscInTheHtmlPromptKeepsTheScreen) {
    CLeagueLeadersScreen screen;
    Click(kHtml);
    Headless::QueueKey(VK_ESCAPE);
    // This click shows that the screen is still running: had Escape closed it too, the setting
    // would have stayed at 15 instead of going to 30.
    Click(kShowTop);
    Run(screen);
    EXPECT_EQ(screen.m_settings.m_showTop, 30);
}

TEST_F(LeagueLeadersScreenTest, CareerLeadersShowsTheReportAndLeavesTheLeadersFile) {
    CLeagueLeadersScreen screen;
    // The file and line count are taken before the click, so that the checks can show the report
    // went to its own file and left the page alone.
    const std::string before = FileText(LeaderListPath());
    const int lines = screen.m_page->LineCount();
    Click(kCareer);
    Headless::QueueKey(VK_ESCAPE);   // leaves the viewer, not the screen
    Headless::QueueKey(VK_RIGHT);
    Run(screen);
    EXPECT_TRUE(Drew("Please wait..."));
    EXPECT_TRUE(Drew("League Standings"));
    EXPECT_NE(FileText(ReportFilePath()), "<missing>");
    EXPECT_EQ(FileText(LeaderListPath()), before);
    EXPECT_EQ(screen.m_page->LineCount(), lines);
    EXPECT_EQ(screen.m_settings.m_showTop, 15);
    EXPECT_EQ(screen.m_focusIndex, 1);
}

TEST_F(LeagueLeadersScreenTest, ALeadersFileThatCannotBeWrittenLeavesThePageEmpty) {
    CLeagueLeadersScreen screen;
    // The page must hold something first, or its being empty at the end would prove nothing.
    ASSERT_EQ(screen.m_page->LineCount(), 3);   // title, empty line, header
    // Without the news folder ll.txt cannot be opened.
    ASSERT_GT(std::filesystem::remove_all(std::string(g_programFolder.c_str()) + g_leagueName.c_str() + "/news"), 0u);
    // The click changes the setting and triggers a new write, which fails. The setting keeps its
    // new value, while the page drops the old board instead of showing it under the new setting.
    Click(kShowTop);
    Run(screen);
    EXPECT_EQ(screen.m_settings.m_showTop, 30);
    EXPECT_EQ(screen.m_page->LineCount(), 0);
}

}  // namespace
