/*
 * Checks the statistics and ratings pages by giving a few fields distinctive values and looking
 * for the formatted text at its exact position. Each record gets its own number, so a value found
 * in the right place shows that the right record feeds that row. Show selects a page and a
 * sub-view on an open screen and leaves the texts of a single drawing behind, which the checks for
 * absent texts depend on. The screen reads the player and the league again on each drawing, so a
 * test can change them and call Show without opening it anew.
 */
#include "PlayerScreenFixture.h"
#include "ui/Input.h"

namespace {

using StatsPages = PlayerScreenTest;

// Keeps the order of the button array, so comparing the result checks positions as well as
// commands.
std::vector<int> Commands(const CScreenButtonArray& buttons) {
    std::vector<int> commands;
    for (const ButtonRow& row : ButtonRows(buttons)) commands.push_back(row.command);
    return commands;
}

// Sub-view 1 is taken as the one a page opens with, so it gets no command; the others are 20 plus
// their number, such as 27 for sub-view 7. The texts are cleared after the commands because those
// draw too.
void Show(CPlayerScreen& screen, int page, int subView) {
    screen.HandleCommand(page);
    if (subView != 1) screen.HandleCommand(20 + subView);
    DrawnTexts().clear();
    screen.Draw();
}

TEST_F(StatsPages, BattingOverallLabelsTheSecondRowByTheLeagueKind) {
    CPlayer* p = FindPlayer(1);
    p->m_batSeason.m_atBats = 412;
    p->m_batSeason.m_avg = 0.3;
    p->m_batSeason.m_runsCreated27 = 0.5;
    // Already a percentage, shown as 75.0, whereas the average above is a fraction.
    p->m_batSeason.m_stealPct = 75;
    p->m_batReal.m_hits = 140;
    p->m_batVsLhp.m_plateAppearances = 120;
    p->m_batRealVsRhp.m_sacrificeFlies = 4;
    CPlayerScreen& screen = Open(p);
    Show(screen, CPlayerScreen::BATTING, 1);
    EXPECT_TRUE(DrawnAt("Overall Batting Stats and L/R Splits", 320, 30));
    EXPECT_TRUE(DrawnAt("1999", 20, 130));
    EXPECT_TRUE(DrawnAt("2000", 20, 115));
    // The season record fills the upper row, y 115, and the real record the row below it, y 130.
    EXPECT_TRUE(DrawnAt("412", 220, 115));
    EXPECT_TRUE(DrawnAt(".300", 670, 115));
    EXPECT_TRUE(DrawnAt("140", 260, 130));
    EXPECT_TRUE(DrawnAt("0.50", 150, 170));
    EXPECT_TRUE(DrawnAt("75.0", 545, 170));
    EXPECT_TRUE(DrawnAt("120", 100, 265));    // PA in the hand set
    EXPECT_TRUE(DrawnAt("4", 490, 385));      // SF against right-handers, the second row
    EXPECT_TRUE(DrawnAt("PA", 100, 245));
    EXPECT_EQ(LastDrawn("Editor :"), nullptr);
    // The eight sub-view buttons follow the page buttons; the focus stays on "Batting stats".
    EXPECT_EQ(Commands(screen.m_buttons),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, CMD_QUIT, 21, 22, 23, 24, 28, 25, 26, 27}));
    // The page button keeps the focus although the sub-view buttons were added behind it.
    EXPECT_EQ(FocusedButton(screen.m_buttons), 1);

    // The league mode changes the label of the second row from a year to "Real", here and in the
    // hand set.
    g_league->m_leagueMode = 1;
    Show(screen, CPlayerScreen::BATTING, 1);
    EXPECT_TRUE(DrawnAt("Real", 20, 130));
    EXPECT_TRUE(DrawnAt("Real", 20, 385));
}

TEST_F(StatsPages, SituationalSetsLeaveOutTheirColumns) {
    CPlayer* p = FindPlayer(1);
    // No other field is set to 7, so finding no "7" at all proves that runs are left out of this
    // set.
    p->m_batRisp.m_runs = 7;
    p->m_batRisp.m_sacrificeFlies = 3;
    // Slot 5 is the last month row, where September and October share one line.
    p->m_batByMonth[5].m_games = 12;
    CPlayerScreen& screen = Open(p);
    Show(screen, CPlayerScreen::BATTING, 2);
    EXPECT_TRUE(DrawnAt("Sep/Oct", 20, 240));
    EXPECT_TRUE(DrawnAt("12", 130, 240));
    EXPECT_TRUE(DrawnAt("3", 520, 425));     // SF of the scoring set
    EXPECT_EQ(LastDrawn("7"), nullptr);       // no R column with runners in scoring position
    EXPECT_TRUE(DrawnAt("SH", 495, 350));
    EXPECT_FALSE(DrawnAt("SB", 495, 350));
}

TEST_F(StatsPages, BattingRecordsListTheAwardYears) {
    CPlayer* p = FindPlayer(1);
    p->m_longestHomeRunFeet[0] = 455;
    p->m_longestHomeRunFeet[1] = 430;
    // A zero length is still printed, as "0 feet", so the line has three entries.
    p->m_longestHomeRunFeet[2] = 0;
    p->m_batHistory[0].m_year = 1997;
    p->m_batHistory[0].m_award = 1;
    p->m_batHistory[1].m_year = 1998;
    p->m_batHistory[2].m_award = 1;   // the season being played, not yet closed
    p->m_batHistory[24].m_year = 1960;
    p->m_batHistory[24].m_award = 1;
    TextToField("Golden Bat", g_league->m_batterAwardName, sizeof g_league->m_batterAwardName);
    CPlayerScreen& screen = Open(p);
    Show(screen, CPlayerScreen::BATTING, 7);
    EXPECT_TRUE(DrawnAt("455 feet,430 feet,0 feet.", 250, 110));
    EXPECT_TRUE(DrawnAt("Golden Bat :", 40, 250));
    // The years follow the slots, not the calendar: 1960 in slot 24 comes last. 1998 is missing
    // because slot 1 has no award, and slot 2, which was given no year, prints as 2000.
    EXPECT_TRUE(DrawnAt("1997 2000 1960 ", 50, 270));
}

TEST_F(StatsPages, PitchingOverallAndStreaks) {
    CPlayer* p = FindPlayer(14);
    p->m_pitSeason.m_inningsPitched = 45;
    // Thirds of an inning go behind the point as a count, not as a decimal: 45 innings and 2
    // thirds read "45.2".
    p->m_pitSeason.m_inningsThirds = 2;
    p->m_pitSeason.m_savePct = 0.75;
    // This one is stored as a percentage, the save percentage above as a fraction: 62.5 stays
    // 62.5, while 0.75 is shown as 75.0.
    p->m_pitSeason.m_qualityStartPct = 62.5;
    p->m_pitSeason.m_era = 3.5;
    p->m_pitVsLhb.m_strikeouts = 33;
    p->m_savesConverted = 9;
    CPlayerScreen& screen = Open(p);
    Show(screen, CPlayerScreen::PITCHING, 1);
    EXPECT_TRUE(DrawnAt("45.2", 250, 115));
    EXPECT_TRUE(DrawnAt("0.0", 250, 130));
    EXPECT_TRUE(DrawnAt("3.50", 420, 115));
    EXPECT_TRUE(DrawnAt("75.0", 425, 225));
    EXPECT_TRUE(DrawnAt("62.5", 680, 225));
    EXPECT_TRUE(DrawnAt("33", 335, 325));
    Show(screen, CPlayerScreen::PITCHING, 6);
    EXPECT_TRUE(DrawnAt("Consecutive save opportunities converted:", 20, 315));
    EXPECT_TRUE(DrawnAt("9", 320, 315));
    Show(screen, CPlayerScreen::PITCHING, 8);
    EXPECT_TRUE(DrawnAt("AA", 20, 115));
    EXPECT_TRUE(DrawnAt("0.0", 290, 135));
}

TEST_F(StatsPages, FieldingShowsPassedBallsAndTheThrowsOnlyForACatcher) {
    CPlayer* p = FindPlayer(1);
    p->m_fielding[2].m_passedBalls = 6;
    p->m_fielding[2].m_thrownOut = 12;
    p->m_fielding[2].m_stolenBasesAgainst = 40;
    p->m_fielding[2].m_caughtStealingPct = 0.3;
    p->m_fielding[2].m_innings = 812;
    p->m_fielding[2].m_inningsThirds = 1;
    // Slot 1 of this array is drawn at y 155, right below slot 2 of m_fielding at y 140, so the
    // two arrays are not indexed alike.
    p->m_fieldingReal[1].m_passedBalls = 4;
    CPlayerScreen& screen = Open(p);
    Show(screen, CPlayerScreen::FIELDING, 1);
    EXPECT_TRUE(DrawnAt("Fielding Statistics", 320, 30));
    EXPECT_TRUE(DrawnAt("C ", 250, 140));
    EXPECT_TRUE(DrawnAt("812.1", 630, 140));
    EXPECT_TRUE(DrawnAt("6", 670, 140));
    EXPECT_TRUE(DrawnAt("4", 670, 155));
    // Not even a zero appears in the passed balls column of another position's row.
    EXPECT_FALSE(DrawnAt("0", 670, 100));
    // Stored as the fraction 0.3, which agrees with 12 / 40, and shown as 30.0.
    EXPECT_TRUE(DrawnAt("12 of 40, 30.0 pct.", 500, 465));

    // The catching figures stay in the record, so it is the player's position that decides whether
    // the line is drawn.
    p->m_position = 3;
    Show(screen, CPlayerScreen::FIELDING, 1);
    EXPECT_EQ(LastDrawn("Runners thrown out as catcher :"), nullptr);
}

TEST_F(StatsPages, RatingsPagesDrawGradesAndEditorButtons) {
    CPlayer* p = FindPlayer(14);
    p->m_batGrade[0] = 12;
    p->m_batGradeVsLhp[0] = 7;
    p->m_batTalent[0] = 9;
    p->m_pitEraGrade = 6;
    CPlayerScreen& screen = Open(p);
    Show(screen, CPlayerScreen::BATTING_RATINGS, 1);
    EXPECT_TRUE(DrawnAt("Batting ratings", 320, 30));
    EXPECT_TRUE(DrawnAt("12", 320, 80));
    EXPECT_TRUE(DrawnAt("7", 530, 80));
    EXPECT_TRUE(DrawnAt(" ", 150, 108));   // a talent outside 1..5 is a blank word
    EXPECT_TRUE(DrawnAt("Avoiding K`s :", 10, 430));
    EXPECT_EQ(Commands(screen.m_buttons), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, CMD_QUIT, 8}));

    // Set directly, which skips the switch and its prompt. The mode also holds for the pitching
    // ratings further down.
    screen.m_editMode = 1;
    Show(screen, CPlayerScreen::BATTING_RATINGS, 1);
    std::vector<int> ids = Commands(screen.m_buttons);
    // Drops the seven page buttons, "Back" and the editor switch, which were checked above, and
    // leaves the editor's own buttons.
    ids.erase(ids.begin(), ids.begin() + 9);
    std::vector<int> expected;
    for (int id = 140; id <= 158; ++id) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    // The grade against left-handers is now the caption of a button at the same place where it was
    // drawn as text before.
    EXPECT_EQ(ButtonRows(screen.m_buttons)[9], (ButtonRow{140, "7", 530, 80, 560, 110}));

    Show(screen, CPlayerScreen::PITCHING_RATINGS, 1);
    EXPECT_TRUE(DrawnAt("6", 320, 80));
    EXPECT_TRUE(DrawnAt("Balks :", 350, 510));
    ids = Commands(screen.m_buttons);
    ids.erase(ids.begin(), ids.begin() + 9);
    expected.clear();
    for (int id = 160; id <= 177; ++id) expected.push_back(id);
    EXPECT_EQ(ids, expected);
}

}  // namespace
