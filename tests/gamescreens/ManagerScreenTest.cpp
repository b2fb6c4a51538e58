/*
 * Drives the screen a manager uses during a watched game, without a real window: input is queued,
 * the screen is drawn or run, and the recorded texts, button rows and game fields are compared
 * with exact values. Drawing tests set fields of the game, call Show for one mode and read what
 * was drawn. Tests that call RunScreen queue their keys and clicks beforehand, because the call
 * consumes them until some command ends the screen. Positions are absolute pixels, so moving
 * anything in the layout means changing numbers here. The last two tests exercise the small box
 * that asks up to which inning to simulate.
 */
#include "gamescreens/ManagerScreen.h"

#include <algorithm>
#include <map>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "gamescreens/GameScreenFixture.h"
#include "gamescreens/GameScreenView.h"
#include "gamescreens/SimUntilScreen.h"
#include "model/League.h"
#include "pbp/PbpText.h"
#include "ui/Input.h"

namespace {

// Each test starts in the top of the first inning, with the away side's leadoff man batting
// against the home pitcher. Tests change only the fields they care about, so a new default in
// SetUp shifts the expected values of many of them.
class ManagerScreen : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        SetClub(1, true);
        SetClub(2, true);
        MakeWatchedGame();
        // Reset follows the making of the game, so that a test starts from the headless state it
        // sets up itself and not from one left by that work.
        Headless::Reset();
        CGame& g = *m_game;
        g.m_inning = 1;
        // Side 0 is the away team and side 1 the home team. The two fields must stay opposite,
        // which is why tests that put the home side at bat set both of them.
        g.m_battingSide = 0;
        g.m_fieldingSide = 1;
        g.m_battingOrderSlot[0] = 0;
        g.m_batter = g.PlayerInSlot(g.m_awayTeam, 0);
        g.m_pitcher = g.m_homeTeam->m_fielders[0];
    }
    CGame& G() { return *m_game; }
    // Draws the screen in one mode: 0 holds the pitching calls, 1 the alignments, 2 the offensive
    // calls, 3 just "Continue", and 4 no calls at all. The recorded texts are cleared first, so
    // counts and checks that something is absent concern this drawing alone.
    void Show(int mode) {
        G().m_screenMode = mode;
        DrawnTexts().clear();
        G().DrawScreen();
    }
    // Gives the buttons that belong to the current mode by dropping the first six, which stand in
    // each mode. The screen must have been drawn before, since the erase needs at least six rows
    // to exist.
    std::vector<ButtonRow> CallButtons() {
        std::vector<ButtonRow> rows = ButtonRows(ManagerScreenOf(G()).m_buttons);
        rows.erase(rows.begin(), rows.begin() + 6);
        return rows;
    }
    // Looks a player up by batting order. The slot counts from 0, so slot 4 is the fifth hitter.
    CPlayer* Someone(int side, int slot) { return G().PlayerInSlot(G().Team(side), slot); }
};

// A button's left edge of 1 is kept at 3, where its focus frame fits in the buffer.
TEST_F(ManagerScreen, StandingButtonsComeFirstAndTheFirstCallHasTheFocus) {
    Show(0);
    // A row reads command, label, left, top, right, bottom. The order matters as much as the
    // contents, because the focus index and CallButtons both count from the front of this list.
    const std::vector<ButtonRow> expected = {
        {11, "Quit", 720, 25, 799, 49},          {7, "Simulate", 720, 50, 799, 74},
        {5, "Box Score", 640, 25, 719, 49},      {6, "Replay PbP", 640, 50, 719, 74},
        {1, "Offensive Roster", 3, 25, 120, 49}, {2, "Defensive Roster", 3, 50, 120, 74},
        {17, "Pitch", 3, 200, 120, 224},         {18, "Pitch Around", 3, 225, 120, 249},
        {19, "Intentional BB", 3, 250, 120, 274},
    };
    EXPECT_EQ(ButtonRows(ManagerScreenOf(G()).m_buttons), expected);
    // Index 6 is the seventh button, "Pitch", so Return right after drawing makes the plain call
    // and does not quit the game.
    EXPECT_EQ(ManagerScreenOf(G()).m_focusIndex, 6);
    EXPECT_EQ(FocusedButton(ManagerScreenOf(G()).m_buttons), 6);

    // A runner on second adds one more call at the end of the stack, 25 pixels below the last one:
    // 250 + 25 = 275.
    G().m_runner2 = Someone(0, 5);
    Show(0);
    EXPECT_EQ(CallButtons().back(), (ButtonRow{34, "Hold Runner", 3, 275, 120, 299}));

    // With no calls to focus, the focus falls back to index 0, the "Quit" button.
    Show(4);
    EXPECT_EQ(ManagerScreenOf(G()).m_buttons.GetSize(), 6);
    EXPECT_EQ(FocusedButton(ManagerScreenOf(G()).m_buttons), 0);
}

TEST_F(ManagerScreen, AlignmentAndWatchButtons) {
    Show(1);
    // "Back to Pitch" stands apart from the alignments: the sixth place would be 325, and 5 more
    // pixels put it at 330. It is also 25 pixels high where the others are 24.
    EXPECT_EQ(CallButtons(), (std::vector<ButtonRow>{{36, "Normal", 3, 200, 120, 224},
                                                     {33, "Guard Lines", 3, 225, 120, 249},
                                                     {35, "Corners In", 3, 250, 120, 274},
                                                     {30, "Infield In", 3, 275, 120, 299},
                                                     {31, "Outfield In", 3, 300, 120, 324},
                                                     {38, "Back to Pitch", 3, 330, 120, 355}}));
    Show(3);
    // Command 17 is shared: the same code is labelled "Pitch" in mode 0 and "Continue" here, so a
    // caller cannot tell the two apart by the returned value.
    EXPECT_EQ(CallButtons(), (std::vector<ButtonRow>{{17, "Continue", 3, 200, 120, 224}}));
}

// The offensive calls stack 25 pixels apart as far as the situation allows them.
struct OffenceCase {
    // Becomes the suffix of the test's name, so it has to be unique among the cases and made of
    // letters and digits.
    const char* name;
    int strikes, outs;
    bool first, second, third;
    // The last flag is stored for side 1, the side in the field here. When it is set, the list
    // must end with command 38, the way back to the pitching calls.
    bool stealTried, hitAndRunMissed, humanDefence;
    std::vector<int> commands;
};

class ManagerScreenOffence : public ManagerScreen, public ::testing::WithParamInterface<OffenceCase> {};

// Sets the situation from the case, draws mode 2, then checks two separate things: which commands
// are offered and in what order, and that they are stacked without holes when some calls are
// missing.
TEST_P(ManagerScreenOffence, ShowsThePossibleCallsStacked) {
    const OffenceCase& c = GetParam();
    CGame& g = G();
    g.m_strikes = c.strikes;
    g.m_outs = c.outs;
    g.m_runner1 = c.first ? Someone(0, 4) : nullptr;
    g.m_runner2 = c.second ? Someone(0, 5) : nullptr;
    g.m_runner3 = c.third ? Someone(0, 6) : nullptr;
    g.m_stealAttempted = c.stealTried;
    g.m_hitAndRunMissed = c.hitAndRunMissed;
    g.m_humanDefense[1] = c.humanDefence;
    Show(2);
    const std::vector<ButtonRow> rows = CallButtons();
    std::vector<int> commands;
    for (const ButtonRow& row : rows) commands.push_back(row.command);
    EXPECT_EQ(commands, c.commands);
    // The expected top moves on by 25 for each button shown, not for each possible call. With
    // first and second occupied, commands 21, 22, 23, 26 and 28 stand at 200 to 300, and 38 gets
    // its extra 5 pixels and stands at 330.
    int y = 200;
    for (const ButtonRow& row : rows) {
        if (row.command == 38) y += 5;
        EXPECT_EQ(row.top, y) << row;
        EXPECT_EQ(row.bottom, y + 24) << row;
        EXPECT_EQ(row.left, 3);
        EXPECT_EQ(row.right, 120);
        y += 25;
    }
}

// After the name, a case reads strikes, outs, runners on first, second and third, steal tried,
// hit-and-run missed, human defence. Comparing cases shows the rules: two strikes leave only 21;
// 27 needs a runner on third and fewer than two outs; a steal try takes away 26 and 28; a missed
// hit-and-run takes away 23; loaded bases take away 22.
INSTANTIATE_TEST_SUITE_P(
    Situations, ManagerScreenOffence,
    ::testing::Values(
        OffenceCase{"BasesEmpty", 0, 0, false, false, false, false, false, false, {21, 22}},
        OffenceCase{"TwoStrikesOnlySwingAway", 2, 0, true, true, false, false, false, true, {21, 38}},
        OffenceCase{"RunnerOnThirdFewerThanTwoOuts", 1, 1, false, false, true, false, false, false, {21, 22, 23, 27}},
        OffenceCase{"RunnerOnThirdTwoOuts", 1, 2, false, false, true, false, false, false, {21, 22, 23}},
        OffenceCase{"RunnerOnFirst", 0, 0, true, false, false, false, false, false, {21, 22, 23, 25}},
        OffenceCase{"FirstAndSecond", 0, 0, true, true, false, false, false, true, {21, 22, 23, 26, 28, 38}},
        OffenceCase{"AfterAStealTry", 0, 0, true, true, false, true, false, false, {21, 22, 23}},
        OffenceCase{"AfterAMissedHitAndRun", 0, 0, true, false, false, false, true, false, {21, 22, 25}},
        OffenceCase{"BasesLoadedNoBunt", 0, 0, true, true, true, false, false, false, {21, 23, 27}}),
    [](const ::testing::TestParamInfo<OffenceCase>& info) { return std::string(info.param.name); });

TEST_F(ManagerScreen, DefenceLabelAndLineupPanel) {
    G().m_defensiveAlignment = ALIGN_CORNERS_IN;
    // The highlighted line follows the batting order slot, which counts from 0: slot 2 is the
    // third line, at 412 + 2 * 20 = 452.
    G().m_battingOrderSlot[0] = 2;
    Show(2);
    ASSERT_TRUE(DrawnAt("Defense : CORNERS IN", 10, 345));
    EXPECT_EQ(LastDrawn("Defense : CORNERS IN")->m_color, 7);
    EXPECT_TRUE(DrawnAt("Club1 Lineup :", 10, 365));
    EXPECT_TRUE(DrawnAt("Name                 Pos B   Avg  HR  Rbi", 20, 392));
    for (int slot = 0; slot < 9; ++slot) {
        const CPlayer* p = Someone(0, slot);
        const CString name = p->FirstName().Left(1) + ". " + p->LastName();
        ASSERT_TRUE(DrawnAt(name, 27, 412 + 20 * slot)) << slot;
        const int color = slot == 2 ? 2 : 0;
        // The colour is read from the text at this exact place and not through LastDrawn, because
        // the batter's name can also be drawn on the field in the same form.
        for (const CDrawnText& t : DrawnTexts()) {
            if (t.m_x == 27 && t.m_y == 412 + 20 * slot) {
                EXPECT_EQ(t.m_color, color) << slot;
            }
        }
    }
    // In the alignment mode the label is absent altogether, even though the alignment is still
    // set.
    Show(1);
    EXPECT_EQ(TimesDrawn("Defense : CORNERS IN"), 0);
}

TEST_F(ManagerScreen, EmptyLineupEntryAndEmptyFieldAreLeftOut) {
    CTeam* home = G().m_homeTeam;
    // A player id of 0 marks an empty place in the batting order. The line keeps its number, so
    // "5)" must still appear at 412 + 4 * 20 = 492, with nothing beside it.
    G().m_awayTeam->m_battingOrder[4].m_playerId = 0;
    home->m_fielders[POS_SS - 1] = nullptr;
    home->m_fielders[POS_P - 1] = nullptr;
    // The drawing must also cope with no batter at the plate, along with the two vacant fielding
    // positions above.
    G().m_batter = nullptr;
    Show(0);
    EXPECT_TRUE(DrawnAt("5)", 12, 492));
    // The places are checked by coordinates because the text that would be wrong there is not
    // known in advance: the fifth lineup name, the shortstop's tag and the pitcher's line.
    for (const CDrawnText& t : DrawnTexts()) {
        EXPECT_FALSE(t.m_x == 27 && t.m_y == 492) << t.m_text;
        EXPECT_FALSE(t.m_x == 280 && t.m_y == 190) << t.m_text;
        EXPECT_FALSE(t.m_x == 450 && t.m_y == 340) << t.m_text;
    }
}

TEST_F(ManagerScreen, BatterPanelNamesThePreviousYearOrReal) {
    Show(0);
    EXPECT_TRUE(DrawnAt("2000", 651, 425));
    EXPECT_TRUE(DrawnAt("1999", 682, 425));
    // The mode is changed on the shared league, and the same column heading at x 682 must switch
    // from the year to "Real".
    g_league->m_leagueMode = 1;
    Show(0);
    EXPECT_TRUE(DrawnAt("Real", 682, 425));
    for (const char* label : {"AVG", "AB", "H", "2B", "3B", "HR", "RBI", "SB", "OBP", "SLG"}) EXPECT_TRUE(LastDrawn(label));
}

// Rates of 1.000 and more stand clear of their labels and of the season's column, in the batter
// panel and in the lineup's average column, where the layout's room was made for ".333".
TEST_F(ManagerScreen, RatesOfOneAndMoreStayInTheirColumns) {
    // The batter is also the leadoff man, so the season average set here shows up twice: in his
    // panel and in the first line of the lineup.
    CPlayer& batter = *G().m_batter;
    batter.m_batSeason.m_avg = 1.0;
    batter.m_batSeason.m_obp = 1.0;
    batter.m_batSeason.m_slg = 4.0;
    batter.m_batReal.m_avg = 0.285;
    batter.m_batReal.m_obp = 1.0;
    batter.m_batReal.m_slg = 2.5;
    Show(0);
    const struct {
        const char* label;
        const char* season;
        const char* real;
    } rows[] = {{"AVG", "1.000", ".285"}, {"OBP", "1.000", "1.000"}, {"SLG", "4.000", "2.500"}};
    for (const auto& row : rows) {
        const CDrawnText* label = nullptr;
        const CDrawnText* season = nullptr;
        const CDrawnText* real = nullptr;
        // The numbers are matched by the row of their label, so this pass relies on the label
        // being drawn before them. A number drawn earlier than its label would not be found, and
        // the assertion below would fail.
        for (const CDrawnText& t : DrawnTexts()) {
            if (t.m_x == 622 && t.m_text == row.label) label = &t;
            if (label && t.m_y == label->m_y && t.m_x == 680 && t.m_text == row.season) season = &t;
            if (label && t.m_y == label->m_y && t.m_x == 710 && t.m_text == row.real) real = &t;
        }
        ASSERT_TRUE(label && season && real) << row.label;
        EXPECT_GT(season->m_left, label->m_right) << row.label;
        // The right edge equals the drawing position, so the numbers are right-aligned and a wider
        // one grows to the left. That is why the gaps to check are the ones on the left side.
        EXPECT_EQ(season->m_right, 680) << row.label;
        EXPECT_GT(real->m_left, 680) << row.label;
        EXPECT_EQ(real->m_right, 710) << row.label;
    }
    const CDrawnText* bats = nullptr;
    const CDrawnText* average = nullptr;
    for (const CDrawnText& t : DrawnTexts()) {
        // In the first lineup line, x 146 is the batting hand and x 190 the right-hand end of the
        // average. The growing average comes towards the hand, and at least 6 pixels must stay
        // between them.
        if (t.m_x == 146 && t.m_y == 412) bats = &t;
        if (t.m_x == 190 && t.m_y == 412) average = &t;
    }
    ASSERT_TRUE(bats && average);
    EXPECT_EQ(average->m_text, "1.000");
    EXPECT_GE(average->m_left, bats->m_right + 6) << "\"R1.000\" read as one word";
}

// A fielder's tag holds its two lines, a perfect fielding percentage and a long name included
// (the catcher has no tag).
TEST_F(ManagerScreen, FieldersTagsHoldTheirLines) {
    for (int pos = POS_1B; pos <= POS_RF; ++pos) {
        CPlayer* fielder = G().m_homeTeam->m_fielders[pos - 1];
        ASSERT_NE(fielder, nullptr) << pos;
        // The percentages are indexed by the position itself, while the fielders' array starts at
        // 0 and needs pos - 1.
        fielder->m_fieldingPct[pos] = 1.0;
        TextToField("Hollandsworthxx", fielder->m_lastName, kNameWidth);
    }
    Show(0);
    for (int pos = POS_1B; pos <= POS_RF; ++pos) {
        // Outfield tags are 145 pixels wide and the infield's 120. Less the 8 pixels kept free, a
        // line may take 137 or 112.
        const int width = pos >= POS_LF ? 145 : 120;
        const CDrawnText* name = nullptr;
        // A tag is found by its position and the beginning of the name only, so a name cut short
        // to fit still matches. The limit of 400 leaves out the panels in the lower part of the
        // screen.
        for (const CDrawnText& t : DrawnTexts())
            if (t.m_y < 400 && t.m_text.Left(PositionAbbrev(pos).GetLength() + 1) == PositionAbbrev(pos) + " " &&
                t.m_text.Find("Hollands") >= 0)
                name = &t;
        ASSERT_NE(name, nullptr) << pos;
        const CDrawnText* detail = nullptr;
        // The second line of the tag has no fixed words to look for, so it is found by its place,
        // 15 pixels straight below the name.
        for (const CDrawnText& t : DrawnTexts())
            if (t.m_x == name->m_x && t.m_y == name->m_y + 15) detail = &t;
        ASSERT_NE(detail, nullptr) << pos;
        EXPECT_LE(name->m_right - name->m_left, width - 8) << name->m_text.c_str();
        EXPECT_LE(detail->m_right - detail->m_left, width - 8) << detail->m_text.c_str();
    }
}

TEST_F(ManagerScreen, BatterStandsOnTheSideHisHandAndThePitchersDecide) {
    CPlayer* batter = G().m_batter;
    CPlayer* pitcher = G().m_pitcher;
    const CString name = batter->FirstName().Left(1) + ". " + batter->LastName();
    // A switch hitter takes the side opposite to the pitcher's arm: against a left-hander he is
    // drawn at 370 like a right-handed batter, against a right-hander at 540. For the others the
    // pitcher's hand changes nothing.
    const struct {
        char bats, throws;
        int x;
    } cases[] = {{'R', 'R', 370}, {'R', 'L', 370}, {'L', 'L', 540}, {'L', 'R', 540}, {'S', 'L', 370}, {'S', 'R', 540}};
    for (const auto& c : cases) {
        batter->m_bats = c.bats;
        pitcher->m_throws = c.throws;
        Show(0);
        EXPECT_TRUE(DrawnAt(name, c.x, 482)) << c.bats << c.throws;
    }
}

TEST_F(ManagerScreen, PitcherPastHisLimitIsRedAndRunnersShowOnlyOnBase) {
    CPlayer* pitcher = G().m_pitcher;
    // The limit itself is still allowed. With a limit of 90, 91 pitches turn the line to colour 2,
    // and exactly 90, tried at the end, leave it at 0.
    pitcher->m_gameStamina = 90;
    pitcher->m_gamePitches = 91;
    G().m_runner3 = Someone(0, 7);
    Show(0);
    const CString line = CString(pitcher->m_throws) + "   " + pitcher->FirstName() + " " + pitcher->LastName();
    ASSERT_TRUE(DrawnAt(line, 450, 340));
    EXPECT_EQ(LastDrawn(line)->m_color, 2);
    const CPlayer* runner = G().m_runner3;
    EXPECT_TRUE(DrawnAt(runner->FirstName().Left(1) + ". " + runner->LastName(), 255, 330));
    // This place lies within the area where the mouse finds a runner on first, so a man on third
    // must not be drawn there as well.
    EXPECT_FALSE(DrawnAt(runner->FirstName().Left(1) + ". " + runner->LastName(), 655, 325));
    pitcher->m_gamePitches = 90;
    Show(0);
    EXPECT_EQ(LastDrawn(line)->m_color, 0);
}

// The runs drawn in each column of the line score, by row (42 away, 58 home).
std::vector<std::pair<int, std::string>> LineScoreRow(int y) {
    // Nine columns stand 20 pixels apart, from 350 to 510. An inning whose runs are not drawn
    // yields no cell, so the size of the result tells how many columns are filled in that row.
    std::vector<std::pair<int, std::string>> cells;
    for (const CDrawnText& t : DrawnTexts())
        if (t.m_y == y && t.m_x >= 350 && t.m_x <= 510) cells.push_back({t.m_x, std::string(t.m_text)});
    return cells;
}

TEST_F(ManagerScreen, LineScoreOfTheTwelfthShowsInningsFourToTwelve) {
    CGame& g = G();
    // The two sides get different patterns, so swapped rows would show: inning 4 gives the away
    // side 4 % 3 = 1 and the home side 4 % 2 = 0.
    for (int inning = 1; inning <= 11; ++inning) {
        g.m_inningRuns[inning][0] = inning % 3;
        g.m_inningRuns[inning][1] = inning % 2;
    }
    // Nine columns ending with the current inning start at 12 - 8 = 4, so the first cell must
    // belong to inning 4 and the last to inning 12.
    g.m_inning = 12;
    g.m_battingSide = 0;
    Show(0);
    std::vector<std::string> heads;
    for (const CDrawnText& t : DrawnTexts())
        if (t.m_y == 26 && t.m_x >= 350 && t.m_x <= 510) heads.push_back(std::string(t.m_text));
    EXPECT_EQ(heads, (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    // Top of the 12th, nothing scored yet: its column is empty on both rows.
    EXPECT_EQ(LineScoreRow(42).size(), 8u);
    EXPECT_EQ(LineScoreRow(58).size(), 8u);
    EXPECT_EQ(LineScoreRow(42).front(), (std::pair<int, std::string>{350, "1"}));   // inning 4

    // A run scored fills the cell while the half inning is still going on, and the home row stays
    // at eight cells.
    g.m_inningRuns[12][0] = 2;
    Show(0);
    EXPECT_EQ(LineScoreRow(42).back(), (std::pair<int, std::string>{510, "2"}));
    EXPECT_EQ(LineScoreRow(58).size(), 8u);

    // Bottom half before the home side scores: only the away runs.
    g.m_battingSide = 1;
    g.m_fieldingSide = 0;
    Show(0);
    EXPECT_EQ(LineScoreRow(42).size(), 9u);
    // A scoreless half is left blank until it is over, so that a 0 does not look like a finished
    // inning.
    EXPECT_EQ(LineScoreRow(58).size(), 8u);
    // The side at bat carries the asterisk, which has moved to the home club with the change of
    // halves.
    EXPECT_EQ(LastDrawn("*Club2")->m_color, 6);
}

TEST_F(ManagerScreen, LineScorePastTheInningTablesReadsTheLastRow) {
    G().m_inning = 95;
    G().m_battingSide = 1;
    G().m_fieldingSide = 0;
    // Inning 95 lies past the table. Only its last row holds runs here, so a 1 in the last column
    // shows that the index was held at GAME_INNINGS - 1.
    G().m_inningRuns[GAME_INNINGS - 1][0] = 1;
    G().m_inningRuns[GAME_INNINGS - 1][1] = 1;
    Show(0);
    EXPECT_EQ(LineScoreRow(58).back(), (std::pair<int, std::string>{510, "1"}));
}

// The cells of a line score's line from its first inning column on, each as where its last
// character ends: a pixel column through `endOf`, and the cell's text.
template <class EndOf>
std::vector<std::pair<int, std::string>> LineScoreCells(const std::string& line, size_t first, EndOf endOf) {
    std::vector<std::pair<int, std::string>> cells;
    for (size_t start = line.find_first_not_of(' ', first); start != std::string::npos;) {
        // The last cell has no space after it, so find gives npos and the line's length is taken
        // instead. From "  1  11" with first at 0 come a cell ending at 3 with "1" and one ending
        // at 7 with "11".
        const size_t end = std::min(line.find(' ', start), line.size());
        cells.push_back({endOf(end), line.substr(start, end - start)});
        start = line.find_first_not_of(' ', end);
    }
    return cells;
}

// Each side's runs of an inning stand under the last digit of the inning's number, in games
// of 9, 10, 12 and 15 innings and with an inning of ten runs or more: on the scoreboard strip,
// in the box score file (R H E under their headings too) and as its viewer draws it.
TEST_F(ManagerScreen, EveryInningsRunsStandUnderItsNumberOnTheStripAndInTheBoxScore) {
    const struct {
        int innings;
        int bigInning;   // the away side's inning of eleven runs, or 0
    } cases[] = {{9, 0}, {10, 0}, {12, 0}, {15, 0}, {12, 4}, {10, 10}};
    CGame& g = G();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.innings) + " innings, a big " + std::to_string(c.bigInning));
        // All cases run on the same game, so runs and totals of the previous one are wiped first.
        // Otherwise innings of a longer game would stay behind in a shorter one.
        for (auto& inning : g.m_inningRuns) inning[0] = inning[1] = 0;
        g.m_teamTotals[0] = g.m_teamTotals[1] = {};
        for (int i = 1; i <= c.innings; ++i) {
            // The big inning is tried in the middle of a game and as its last inning, since a
            // two-digit number of runs is wider than the one-digit number heading it.
            g.m_inningRuns[i][0] = i == c.bigInning ? 11 : i % 3;
            g.m_inningRuns[i][1] = 1 - i % 2;
            for (int side = 0; side < 2; ++side) g.m_teamTotals[side].m_runs += g.m_inningRuns[i][side];
        }
        // Without this run an odd number of innings would end on a home 0, and the cell of the
        // half still being played would stay blank: eight cells where nine are counted below.
        g.m_inningRuns[c.innings][1] = 1;   // the home side has scored in its half
        g.m_halfInningsBegun = c.innings;
        g.m_inning = c.innings;
        g.m_battingSide = 1;
        g.m_fieldingSide = 0;

        Show(0);
        // Both headings and runs are compared by right edge, which brings the last digits together
        // whatever the number of digits. An 11 under a 4 passes only if both end at the same
        // pixel.
        std::map<int, std::string> heads;   // by the right edge of each inning number
        for (const CDrawnText& t : DrawnTexts())
            if (t.m_y == 26 && t.m_x >= 350 && t.m_x <= 510) heads[t.m_right] = std::string(t.m_text);
        ASSERT_EQ(heads.size(), 9u);
        for (const int y : {42, 58}) {
            int cells = 0;
            for (const CDrawnText& t : DrawnTexts())
                if (t.m_y == y && t.m_x >= 350 && t.m_x <= 510) {
                    ++cells;
                    EXPECT_TRUE(heads.contains(t.m_right)) << "the strip's run " << t.m_text.c_str() << " at " << t.m_x;
                }
            EXPECT_EQ(cells, 9) << "row " << y;
        }

        // The key must be waiting before WriteBoxScore is called, because that call opens the
        // viewer and returns only when it is left. Clearing the texts makes sure the search
        // further down finds the viewer's lines and not the strip's.
        Headless::QueueKey(VK_ESCAPE);   // leaves the viewer
        DrawnTexts().clear();
        g.WriteBoxScore(0);
        // Read through the game's files: the game's save holds what it wrote until the game ends.
        CStdioFile file;
        ASSERT_TRUE(file.Open(LeagueFilePath("box\\box0.txt"), unsigned(CFile::modeRead) | CStdioFile::typeText));
        std::vector<std::string> lines;
        for (CString line; file.ReadString(line);) lines.push_back(std::string(line));
        ASSERT_GT(lines.size(), 8u);
        // In the file the position is the character column itself, so the same splitting function
        // serves the file here and the drawn pixels below.
        const auto column = [](size_t end) { return int(end); };
        const auto header = LineScoreCells(lines[6], 19, column);
        // Three more headings, R, H and E, follow the innings: a 12-inning game has 15 cells.
        ASSERT_EQ(header.size(), size_t(c.innings + 3)) << lines[6];
        EXPECT_EQ(header[size_t(c.innings) - 1].second, std::to_string(c.innings));
        for (const size_t row : {7u, 8u}) {
            const auto cells = LineScoreCells(lines[row], 19, column);
            ASSERT_EQ(cells.size(), header.size()) << lines[row];
            for (size_t k = 0; k < cells.size(); ++k)
                EXPECT_EQ(cells[k].first, header[k].first) << "\"" << cells[k].second << "\" under \"" << header[k].second
                                                           << "\"\n" << lines[6] << "\n" << lines[row];
        }
        // The viewer draws each line without its style character, in the style's font.
        std::vector<std::vector<std::pair<int, std::string>>> shown;
        for (const size_t row : {6u, 7u, 8u})
            for (const CDrawnText& t : DrawnTexts())
                if (std::string(t.m_text) == lines[row].substr(1) + " ") {
                    // Measures the text up to the end of the cell in the font it was drawn with.
                    // Columns that agree in characters can still differ in pixels, and this is
                    // where that would show.
                    const auto pixel = [&](size_t end) { return t.m_left + TextWidth(t.m_font, lines[row].substr(1, end).c_str()); };
                    // The split starts at 18 and not 19, because the leading style character has
                    // been removed.
                    shown.push_back(LineScoreCells(lines[row].substr(1), 18, pixel));
                    break;
                }
        // Entry 0 is the heading and entries 1 and 2 are the teams. A line the viewer did not draw
        // exactly as expected leaves fewer than three entries and stops the test here.
        ASSERT_EQ(shown.size(), 3u);
        for (const size_t row : {1u, 2u})
            for (size_t k = 0; k < header.size(); ++k)
                EXPECT_EQ(shown[row][k].first, shown[0][k].first) << "shown \"" << shown[row][k].second << "\" under \""
                                                                  << shown[0][k].second << "\"";
    }
}

// Hit areas are open rectangles tested in order.
TEST_F(ManagerScreen, PlayerAtMouseHitsInsideTheAreasAndNotOnTheirEdges) {
    CGame& g = G();
    g.m_runner1 = Someone(0, 3);
    CTeam* home = g.m_homeTeam;
    // Pairs of points stand on both sides of an edge: x 160 misses the left fielder and 161 hits
    // him. The batter is found on both sides of the plate, at (311, 480) and (541, 498), with
    // nothing at (430, 490) between them.
    const struct {
        int x, y;
        const CPlayer* expected;
    } cases[] = {
        {11, 411, Someone(0, 0)},     {10, 420, nullptr},           {249, 429, Someone(0, 0)},
        {100, 430, nullptr},          {100, 431, Someone(0, 1)},    {311, 480, g.m_batter},       {430, 490, nullptr},
        {541, 498, g.m_batter},       {161, 118, home->m_fielders[POS_LF - 1]},
        {160, 118, nullptr},          {279, 118, home->m_fielders[POS_LF - 1]},
        {281, 118, nullptr},          {391, 338, home->m_fielders[POS_P - 1]},
        {596, 323, g.m_runner1},      {714, 356, g.m_runner1},      {715, 340, nullptr},
        {400, 240, nullptr},
    };
    for (const auto& c : cases) {
        Headless::QueueMouseMove(c.x, c.y);
        PlatformEvent event;
        // The mouse position is known to the screen only after the move has been pumped, so this
        // has to come before the question.
        PumpMessage(event);
        EXPECT_EQ(ManagerScreenOf(g).PlayerAtMouse(), c.expected) << c.x << "," << c.y;
    }
    Headless::QueueMouseMove(100, 420);
    PlatformEvent event;
    PumpMessage(event);
    // The result is ignored on purpose; what counts is that the call also sets the current team,
    // to the away team over its lineup and to the home team elsewhere.
    ManagerScreenOf(g).PlayerAtMouse();
    EXPECT_EQ(g.m_currentTeam, g.m_awayTeam);
    Headless::QueueMouseMove(700, 300);
    PumpMessage(event);
    ManagerScreenOf(g).PlayerAtMouse();
    EXPECT_EQ(g.m_currentTeam, g.m_homeTeam);
}

TEST_F(ManagerScreen, CallsReturnTheirCodesAndSideFunctionsKeepTheScreen) {
    CGame& g = G();
    Show(0);
    // The focus starts on "Pitch", so one step down reaches the second call.
    Headless::QueueKey(VK_DOWN);     // "Pitch Around"
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(g.RunScreen(), 18);

    Show(1);
    ClickAt(60, 340);                // "Back to Pitch"
    // This button does not return its own command 38. It gives 0 and leaves its message in
    // m_backToPitch.
    EXPECT_EQ(g.RunScreen(), 0);
    EXPECT_EQ(g.m_backToPitch, 1);

    Show(2);
    // Neither the replay nor the roster ends RunScreen. Each takes its own key from the same
    // queue, so the events must stand in exactly the order in which the screens open.
    ClickAt(680, 62);                // "Replay PbP" with nothing to replay, then a key
    Headless::QueueKey(' ');
    ClickAt(60, 60);                 // "Defensive Roster"
    Headless::QueueKey(VK_ESCAPE);   // back from the roster screen
    ClickAt(60, 212);                // "Swing Away"
    EXPECT_EQ(g.RunScreen(), 21);
    // Shows that the queued events were enough: the screen ended through the click and not because
    // the input gave out.
    EXPECT_FALSE(Headless::RanDry());

    Show(2);
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(g.RunScreen(), CMD_QUIT);
    Show(2);
    Headless::QueueClose();
    EXPECT_EQ(g.RunScreen(), CMD_QUIT);
}

// A pitcher brought in from the roster screen between the calls is announced on the field, not
// over the roster screen that was left.
TEST_F(ManagerScreen, APitcherBroughtInBetweenTheCallsIsAnnouncedOnTheField) {
    CGame& g = G();
    Show(2);
    ClickAt(60, 60);                 // "Defensive Roster"
    Headless::QueueKey(VK_ESCAPE);   // back from the roster screen
    // The announcement waits for a key of its own. Were this one missing, the Esc meant for the
    // manager screen would be spent on it.
    Headless::QueueKey(' ');         // the announcement read
    Headless::QueueKey(VK_ESCAPE);
    g.m_pitchingChangePending = 1;
    DrawnTexts().clear();
    EXPECT_EQ(g.RunScreen(), CMD_QUIT);
    const std::vector<CDrawnText>& texts = DrawnTexts();
    // Gives the index of the last drawing of exactly these words before a limit, or the number of
    // texts when there is none. That value is never below the limit passed in, so the ASSERT_LT
    // lines also catch words that were not found.
    auto last = [&](const char* words, size_t before) {
        size_t found = texts.size();
        for (size_t i = 0; i < before; ++i)
            if (texts[i].m_text == words) found = i;
        return found;
    };
    const size_t announced = last(("There is a pitching change for " + TeamName(g.m_homeTeam) + " :").c_str(), texts.size());
    ASSERT_LT(announced, texts.size());
    const size_t roster = last("Pitching Stats", announced);
    ASSERT_LT(roster, announced);
    const size_t field = last("Batter Stats & Ratings :", announced);
    ASSERT_LT(field, announced);
    // The order wanted is roster, then field, then announcement. Looking only at drawings before
    // the announcement proves that the field was drawn again in time for it.
    EXPECT_GT(field, roster);
}

// A click on the batter opens his player screen; the manager screen is drawn again after it.
TEST_F(ManagerScreen, ClickOnThePlayerAtBatOpensHisPlayerScreen) {
    CGame& g = G();
    Show(2);
    DrawnTexts().clear();
    // The point lies inside the batter's area and on no button, so the click goes to the player.
    ClickAt(311, 480);
    Headless::QueueKey(VK_ESCAPE);   // the player screen
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(g.RunScreen(), CMD_QUIT);
    EXPECT_TRUE(DrawnAt(g.m_batter->FirstName() + " " + g.m_batter->LastName(), 150, 30));
    EXPECT_TRUE(DrawnAt("General Info And Ratings", 320, 30));
}

TEST_F(ManagerScreen, QuitAsksAndIsRefusedInAnInternetLeague) {
    CGame& g = G();
    Show(0);
    ClickAt(760, 37);                // "Quit"
    Headless::QueueKey(VK_ESCAPE);   // the question left with Esc: the game goes on
    ClickAt(760, 37);
    // "Yes" has the focus at first, so one step to the right is needed to refuse.
    Headless::QueueKey(VK_RIGHT);    // "No"
    Headless::QueueKey(VK_RETURN);
    // After the refusal the focus is still on the call, so Return pitches, and the returned 17
    // shows that the game goes on.
    Headless::QueueKey(VK_RETURN);   // "Pitch"
    EXPECT_EQ(g.RunScreen(), 17);
    EXPECT_EQ(g.m_quit, 0);

    g_league->m_internetLeague = 1;
    Show(0);
    ClickAt(760, 37);
    Headless::QueueKey(VK_RETURN);   // "OK" of "An online league game" / "cannot be quit !"
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(g.RunScreen(), 17);
    EXPECT_EQ(g.m_quit, 0);
    EXPECT_TRUE(LastDrawn("cannot be quit !"));

    g_league->m_internetLeague = 0;
    // Set beforehand so that the check at the end means something: a confirmed quit must clear
    // m_gameOver as well as set m_quit.
    g.m_gameOver = 1;
    Show(0);
    ClickAt(760, 37);
    Headless::QueueKey(VK_RETURN);   // "Yes"
    EXPECT_EQ(g.RunScreen(), 11);
    EXPECT_EQ(g.m_quit, 1);
    EXPECT_EQ(g.m_gameOver, 0);
}

TEST_F(ManagerScreen, SimulateBeforeTheNinthAsksTheInningAndKeepsTheHumanFlags) {
    CGame& g = G();
    g.m_inning = 8;
    // A single flag is turned off so that its place can be recognised among the saved ones: it
    // comes back as the second of the eight.
    g.m_humanOffense[1] = 0;
    Show(0);
    ClickAt(760, 62);
    Headless::QueueKey(VK_ESCAPE);   // nothing in the Sim until box
    Headless::QueueKey(VK_RETURN);   // its first button: the 9th
    // Simulating returns the code of "Pitch", so play simply continues; the wish to simulate
    // travels in m_simUntil and m_simUntilInning.
    EXPECT_EQ(g.RunScreen(), 17);
    EXPECT_EQ(g.m_simUntil, 1);
    EXPECT_EQ(g.m_simUntilInning, 9);
    EXPECT_EQ(std::vector<int>(g.m_savedHumanFlags, g.m_savedHumanFlags + 8),
              (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 1}));

    // From the 9th on: to the end, without the box, flags untouched.
    std::fill(std::begin(g.m_savedHumanFlags), std::end(g.m_savedHumanFlags), 0);
    // From here on, inning 0 stands for the end of the game. The saved flags were zeroed just
    // before, so a second saving of them would be noticed.
    g.m_inning = 9;
    g.m_simUntil = 0;
    Show(0);
    ClickAt(760, 62);
    EXPECT_EQ(g.RunScreen(), 17);
    EXPECT_EQ(g.m_simUntil, 1);
    EXPECT_EQ(g.m_simUntilInning, 0);
    EXPECT_EQ(std::vector<int>(g.m_savedHumanFlags, g.m_savedHumanFlags + 8), std::vector<int>(8, 0));
}

TEST_F(ManagerScreen, BoxScoreIsWrittenShownAndTheLogGoesOnAtItsEnd) {
    CGame& g = G();
    // The leading 1 is the line's style character. It is kept in the file, as the last check
    // shows, but the viewer does not draw it.
    g.WriteLogLine("1 first line");
    g.WriteLogLine("1 last line so far");
    Show(0);
    ClickAt(680, 37);                // "Box Score"
    ClickAt(525, 545);               // "Show Game Log": the log up to its last line
    Headless::QueueKey(VK_ESCAPE);   // leaves the viewer
    Headless::QueueKey(VK_RETURN);   // "Pitch"
    EXPECT_EQ(g.RunScreen(), 17);
    EXPECT_TRUE(LastDrawn("Box Scores"));
    EXPECT_TRUE(LastDrawn("Game Log"));
    // Searches for a part of the text, because the viewer draws a line with more around it than
    // the words given here.
    const auto drawn = [](const char* text) {
        return std::any_of(DrawnTexts().begin(), DrawnTexts().end(),
                           [&](const CDrawnText& d) { return std::string(d.m_text).find(text) != std::string::npos; });
    };
    EXPECT_TRUE(drawn("first line"));
    EXPECT_TRUE(drawn("last line so far"));
    EXPECT_TRUE(FileExists(LeagueFilePath("box\\box0.txt")));
    // Written after the log has been viewed while still open for writing. It must be added behind
    // the earlier lines, neither overwriting them nor getting lost.
    g.WriteLogLine("1 second line");
    // Closed first, so that all lines have reached the file before it is read back.
    g.m_logFile.Close();
    CStdioFile log;
    ASSERT_TRUE(log.Open(LeagueFilePath("box\\log0.txt"), unsigned(CFile::modeRead) | CStdioFile::typeText));
    CString line;
    std::vector<std::string> lines;
    while (log.ReadString(line)) lines.push_back(std::string(line));
    EXPECT_EQ(lines, (std::vector<std::string>{"1 first line", "1 last line so far", "1 second line"}));
}

TEST_F(ManagerScreen, ReplayShowsTheStoredLinesAndScrollsFromTheEleventh) {
    CGame& g = G();
    // Fourteen lines are more than the eleven rows of the panel, so the replay has to scroll.
    for (int i = 1; i <= 14; ++i) g.m_pbpLines.Add(new CPbpLine(("line " + std::to_string(i)).c_str()));
    Show(2);
    DrawnTexts().clear();
    ClickAt(680, 62);                // "Replay PbP"
    Headless::QueueKey(' ');         // the key the prompt waits for
    Headless::QueueKey(VK_RETURN);   // "Swing Away"
    EXPECT_EQ(g.RunScreen(), 21);
    EXPECT_EQ(g.m_panelLine, 1);
    EXPECT_TRUE(DrawnAt("line 1", 260, 395));
    EXPECT_TRUE(DrawnAt("line 10", 260, 530));
    // The 14th step shows lines 4 to 14 on rows 1 to 11.
    EXPECT_TRUE(DrawnAt("line 4", 260, 395));
    EXPECT_TRUE(DrawnAt("line 14", 260, 545));
    EXPECT_TRUE(DrawnAt("Press a key or mouse button to continue ....", 260, 570));
    // One key was enough for the whole replay, so the steps in between do not wait for input.
    EXPECT_EQ(Headless::PendingEvents(), 0);
}

TEST(SimUntilBox, OffersTheInningsLeftThenEnd) {
    for (const int inning : {1, 8}) {
        CSimUntilScreen box(inning);
        box.Draw();
        std::vector<ButtonRow> expected;
        int x = 260;
        // Indexed by inning number. The two empty entries are not used, since the first inning
        // offered is 2 at the earliest.
        const char* names[] = {"", "", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
        for (int i = inning + 1; i <= 9; ++i, x += 32) expected.push_back({i, names[i], x, 325, x + 30, 345});
        // "End" follows directly after the innings and is 5 pixels wider. For inning 8 the 9th
        // takes 260 to 290 and "End" 292 to 327.
        expected.push_back({10, "End", x, 325, x + 35, 345});
        EXPECT_EQ(ButtonRows(box.m_buttons), expected) << inning;
    }
}

using SimUntilRun = HeadlessScreen;

TEST_F(SimUntilRun, EscDoesNothingAndEndOrAClosedWindowGiveZero) {
    CSimUntilScreen box(3);
    box.Draw();
    Headless::QueueKey(VK_ESCAPE);
    // In inning 3 the first button is the 4th, so one step to the right chooses 5. Had Esc closed
    // the box, this result could not come out.
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(box.Run(), 5);
    box.Draw();
    // The new drawing puts the focus back on the first button, and a step to the left wraps round
    // to "End". Its command is 10, but Run gives 0.
    Headless::QueueKey(VK_LEFT);
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(box.Run(), 0);
    box.Draw();
    Headless::QueueClose();
    EXPECT_EQ(box.Run(), 0);
}

}  // namespace
