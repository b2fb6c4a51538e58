#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/screens/LeagueMenuScreen.h"
#include "season/screens/ReportMenuScreen.h"
#include "season/screens/SimulationOptionsScreen.h"
#include "season/Standings.h"
#include "season/screens/StandingsPanels.h"
#include "platform/Paths.h"
#include "tests/core/FileSizeLimit.h"
#include "tests/season/screens/SeasonScreenFixture.h"

namespace {

std::vector<std::string> Captions(const CScreen& screen) {
    std::vector<std::string> captions;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
        captions.push_back(screen.m_buttons.GetItem<CScreenButton>(i)->m_caption.c_str());
    return captions;
}

const CScreenButton* ButtonOf(const CScreen& screen, int command) {
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
        if (screen.m_buttons.GetItem<CScreenButton>(i)->m_command == command)
            return screen.m_buttons.GetItem<CScreenButton>(i);
    return nullptr;
}

class LeagueMenu : public SeasonScreenTest {
protected:
    static int ReadClubPlace(int number) {
        CTeam team;
        team.ReadRecord(number);
        return team.m_record.m_divisionPosition;
    }
};
class LeagueMenuOneSubLeague : public SeasonScreenTest {
protected:
    LeagueMenuOneSubLeague() : SeasonScreenTest(2, 1) {}
};

}  // namespace

TEST_F(LeagueMenu, ButtonsFollowTheLeaguesPhase) {
    const std::vector<std::string> views = {"Standard", "Expanded FLG", "Expanded SLG", "Wildcard"};
    const std::vector<std::string> tail = {"League Leaders", "News / Reports", "History", "Hall of Fame",
                                           "Record Book", "Back"};
    struct {
        const char* phase;
        uint8_t rookieDraft, freeAgents, seasonOver, replay;
        std::vector<std::string> first;   // what stands in the schedule's place
        bool nextSeason;
    } cases[] = {
        {"regular season", 0, 0, 0, 0, {"Schedule"}, false},
        {"season over, career", 0, 0, 1, 0, {"Schedule"}, true},
        {"season over, replay", 0, 0, 1, 1, {"Schedule"}, false},
        {"rookie draft pending", 1, 0, 0, 0, {"Rookie Draft"}, false},
        {"free-agent period", 0, 1, 0, 0, {"Free Agents Draft"}, false},
        {"both", 1, 1, 0, 0, {"Free Agents Draft"}, false},
    };
    for (const auto& c : cases) {
        g_league->m_rookieDraftPending = c.rookieDraft;
        g_league->m_freeAgentPeriod = c.freeAgents;
        g_league->m_postseasonState = c.seasonOver;
        g_league->m_leagueMode = c.replay;
        CLeagueMenuScreen menu;
        std::vector<std::string> expected = c.first;
        expected.insert(expected.end(), tail.begin(), tail.end());
        if (c.nextSeason) expected.push_back("Proceed to Next Season");
        expected.insert(expected.end(), views.begin(), views.end());
        EXPECT_EQ(Captions(menu), expected) << c.phase;
    }
}

// After the turn of the season both drafts are pending and the free-agent rounds run first: the
// one button in the schedule's place says what its click opens, the free agents' while their
// rounds run and the rookie draft's once they are over.
TEST_F(LeagueMenu, TheDraftButtonInTheSchedulesPlaceOpensWhatItSays) {
    struct {
        uint8_t freeAgentPeriod;
        int command, hidden;
        const char* caption;
    } cases[] = {{1, 9, 8, "Free Agents Draft"}, {0, 8, 9, "Rookie Draft"}};
    for (const auto& c : cases) {
        g_league->m_rookieDraftPending = 1;
        g_league->m_freeAgentPeriod = c.freeAgentPeriod;
        CLeagueMenuScreen menu;
        EXPECT_EQ(Captions(menu).front(), c.caption);
        ASSERT_TRUE(ButtonOf(menu, c.command)) << c.caption;
        EXPECT_EQ(ButtonOf(menu, c.hidden), nullptr) << c.caption;
        Headless::QueueClick(60, 585);
        Headless::QueueMouseMove(60, 585);
        g_command = 0;
        EXPECT_EQ(menu.RunUntilCommand(true), c.command) << c.caption;
    }
}

TEST_F(LeagueMenu, TitleAndHintAreDrawn) {
    CLeagueMenuScreen menu;
    const CDrawnText* title = Text("Fixture League, Wednesday, 5/10/2000");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_x, 150);
    EXPECT_EQ(title->m_y, 30);
    EXPECT_EQ(title->m_align, 6);
    EXPECT_EQ(title->m_color, 6);
    EXPECT_TRUE(Drew("(Click on a team to view the roster)"));
}

TEST_F(LeagueMenuOneSubLeague, OneSubLeagueHasNoSecondExpandedView) {
    CLeagueMenuScreen menu;
    EXPECT_EQ(ButtonOf(menu, 12), nullptr);
    EXPECT_NE(ButtonOf(menu, 11), nullptr);
}

TEST_F(LeagueMenu, TheViewButtonsChangeTheViewAndItIsKept) {
    CLeagueMenuScreen menu;
    EXPECT_EQ(menu.m_standingsView, 0);
    Headless::QueueKey(VK_ESCAPE);
    menu.HandleCommand(13);
    EXPECT_EQ(menu.m_standingsView, VIEW_WILDCARD);
    EXPECT_TRUE(Drew("First League Wildcard"));
    menu.HandleCommand(12);
    EXPECT_EQ(menu.m_standingsView, VIEW_EXPANDED_SECOND);
    menu.HandleCommand(3);   // the reports box, left with Esc
    EXPECT_EQ(menu.m_standingsView, VIEW_EXPANDED_SECOND);
    EXPECT_EQ(g_command, 0);
}

TEST_F(LeagueMenu, TeamAtFindsTheClubRowsWithStrictEdges) {
    // Standard: one division per sub-league, rows from y = 141, 21 apart, hit up to x + 250.
    struct {
        int view, x, y, team;
    } cases[] = {
        {VIEW_STANDARD, 26, 142, 1},  {VIEW_STANDARD, 25, 142, 0},  {VIEW_STANDARD, 274, 160, 1},
        {VIEW_STANDARD, 275, 150, 0}, {VIEW_STANDARD, 26, 141, 0},  {VIEW_STANDARD, 26, 161, 0},
        {VIEW_STANDARD, 26, 163, 2},  {VIEW_STANDARD, 426, 142, 3}, {VIEW_STANDARD, 426, 163, 4},
        {VIEW_STANDARD, 300, 142, 0},
        // Expanded: rows from y = 136 (the header takes 15), 750 wide.
        {VIEW_EXPANDED_FIRST, 26, 137, 1}, {VIEW_EXPANDED_FIRST, 774, 137, 1}, {VIEW_EXPANDED_FIRST, 775, 137, 0},
        {VIEW_EXPANDED_FIRST, 26, 156, 0}, {VIEW_EXPANDED_SECOND, 400, 158, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StandingsTeamAt(c.view, c.x, c.y), c.team) << c.view << " at " << c.x << "," << c.y;
        // The clubs read for the walk are freed, a hit or not: none is left to leak at the end.
        EXPECT_EQ(g_standingsTeams.GetSize(), 0) << c.view << " at " << c.x << "," << c.y;
    }
}

TEST_F(LeagueMenu, WildcardShowsOnlyClubsPlacedBelowFirst) {
    for (int number : {2, 4}) {
        CTeam team;
        team.ReadRecord(number);
        team.m_record.m_divisionPosition = 2;
        team.WriteRecord(number);
    }
    EXPECT_EQ(StandingsTeamAt(VIEW_WILDCARD, 26, 132), 2);
    EXPECT_EQ(StandingsTeamAt(VIEW_WILDCARD, 426, 132), 4);
    EXPECT_EQ(StandingsTeamAt(VIEW_WILDCARD, 26, 153), 0);
}

// The ranking that the league menu's standings write to Teams.dat (places and magic numbers) is
// one save: when it cannot be made durable (no file may grow past 16 bytes, as on a full disk)
// the user is told once and Teams.dat keeps what it held; once the disk takes writes again the
// ranking lands, and a menu drawn over a ranking already held writes nothing.
TEST_F(LeagueMenu, TheStandingsRankingIsOneSaveAndAFailedOneIsTold) {
    const auto teamsFile = [] {
        std::string bytes;
        ReadWholeFile(LeagueFilePath("Teams.dat"), 1 << 20, bytes);
        return bytes;
    };
    const auto boxes = [this] {
        int n = 0;
        for (const CDrawnText& text : m_texts) n += text.m_text == "SEASON.LG could not be saved (a file grew beyond the size allowed).";
        return n / 2;   // each with its shadow
    };
    const std::string before = teamsFile();
    ASSERT_NE(ReadClubPlace(1), 1);
    {
        CFileSizeLimit limit(16);
        Headless::QueueKey(VK_RETURN);
        CLeagueMenuScreen menu;
    }
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(Drew("The standings were not saved."));
    EXPECT_EQ(teamsFile(), before);
    size_t box = 0, row = 0;
    for (size_t i = 0; i < m_texts.size(); ++i) {
        if (m_texts[i].m_text == "The standings were not saved.") box = i;
        if (m_texts[i].m_text == "City1") row = i;
    }
    EXPECT_GT(row, box) << "the menu is drawn again after the message";

    m_texts.clear();
    { CLeagueMenuScreen menu; }
    EXPECT_EQ(boxes(), 0);
    for (int club = 1; club <= 4; ++club) EXPECT_EQ(ReadClubPlace(club), 1) << club;
    const std::string ranked = teamsFile();
    EXPECT_NE(ranked, before);
    {
        CFileSizeLimit limit(16);
        CLeagueMenuScreen menu;
    }
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(teamsFile(), ranked);
}

TEST(StandingsFormats, NumbersAreWrittenAsTheStandingsShowThem) {
    EXPECT_STREQ(PanelWinPctText(0.5), ".500");
    EXPECT_STREQ(PanelWinPctText(1.0), "1.000");
    struct {
        double gamesBehind;
        const char* text;
    } behind[] = {{0, "-"}, {3, "3"}, {2.5, "2.5"}, {10, "10"}, {0.5, ".5"}, {12.5, "12.5"}};
    for (const auto& c : behind) EXPECT_STREQ(PanelGamesBehindText(c.gamesBehind), c.text) << c.gamesBehind;
    EXPECT_STREQ(PanelStreakText(0), " ");
    EXPECT_STREQ(PanelStreakText(4), "W4");
    EXPECT_STREQ(PanelStreakText(-2), "L2");
    EXPECT_STREQ(PanelMagicNumberText(1000), "-");
    EXPECT_STREQ(PanelMagicNumberText(0), "*");
    EXPECT_STREQ(PanelMagicNumberText(-3), "*");
    EXPECT_STREQ(PanelMagicNumberText(8), "8");
}

TEST_F(LeagueMenu, SimulationOptionsFlipTheirByteAndPressingTwiceRestoresIt) {
    auto* options = new CSimulationOptionsScreen();
    EXPECT_TRUE(Drew("Simulation Options"));
    EXPECT_TRUE(Drew("Jump into Games if ..."));
    const CScreenButton* logs = ButtonOf(*options, 11);
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->m_top, 170);
    EXPECT_STREQ(logs->m_caption, "Generate Game Logs :");
    EXPECT_EQ(ButtonOf(*options, 10)->m_top, 490);
    // Enter on the focused first button, then a click on "Delay between Games :" twice, then OK.
    Headless::QueueKey(VK_RETURN);
    Headless::QueueClick(300, 210);
    Headless::QueueMouseMove(300, 210);
    Headless::QueueClick(300, 210);
    Headless::QueueMouseMove(300, 210);
    Headless::QueueClick(380, 530);
    Headless::QueueMouseMove(380, 530);
    options->Run();
    delete options;
    EXPECT_EQ(g_league->m_simOptions[SIMOPT_GAME_LOGS], 1);
    EXPECT_EQ(g_league->m_simOptions[SIMOPT_DELAY_BETWEEN_GAMES], 0);
    EXPECT_EQ(Headless::PendingEvents(), 0);
}

TEST_F(LeagueMenu, ReportBoxReturnsItsChoiceAndEscChoosesNothing) {
    Headless::QueueKey(VK_ESCAPE);
    EXPECT_EQ(ChooseLeagueReport(), 0);
    EXPECT_TRUE(Drew("Choose a Report:"));
    // Right from the last button wraps to "League News": Left once, Right once, Enter.
    Headless::QueueKey(VK_LEFT);
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(ChooseLeagueReport(), 1);
    Headless::QueueClick(400, 435);
    Headless::QueueMouseMove(400, 435);
    EXPECT_EQ(ChooseLeagueReport(), 9);
}

TEST_F(LeagueMenu, ANewsChoiceOpensItsFileInTheViewer) {
    Headless::QueueKey(VK_ESCAPE);
    ShowLeagueNewsOrReport(2);
    EXPECT_TRUE(Drew("League Injuries"));
    m_texts.clear();
    ShowLeagueNewsOrReport(0);
    ShowLeagueNewsOrReport(10);
    EXPECT_TRUE(m_texts.empty());
}

namespace {

// Six clubs; the first sub-league sends four to the postseason and the second two.
class BracketPanel : public SeasonScreenTest {
protected:
    BracketPanel() : SeasonScreenTest(6, 2) {}
    void SetUp() override {
        SeasonScreenTest::SetUp();
        CLeague& league = *g_league;
        league.m_inPostseason = 1;
        league.m_playoffRounds = 3;
        const uint8_t rounds[3][4][2] = {
            {{4, 1}, {3, 2}, {6, 5}, {0, 0}},   // round 1: two series and one
            {{1, 3}, {0, 0}, {6, 0}, {0, 0}},   // round 2: the first's winners, the second's bye
            {{1, 6}, {0, 0}, {0, 0}, {0, 0}},   // the final
        };
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 4; ++s) {
                league.m_bracket[s][r] = rounds[r][s][0];
                league.m_bracket[s][4 + r] = rounds[r][s][1];
            }
        league.m_seriesWins[0][0] = 1;
        league.m_seriesWins[0][4] = 3;
    }
};

}  // namespace

TEST_F(BracketPanel, AnUnevenFieldIsDrawnRoundByRoundWithTheByeAlone) {
    struct {
        int round, x, y, team;
    } cases[] = {
        {1, 21, 151, 4},  {1, 21, 186, 1},  {1, 21, 221, 3},  {1, 21, 256, 2},  {1, 21, 291, 6},
        {1, 21, 326, 5},  {1, 20, 151, 0},  {1, 200, 151, 0},
        {2, 211, 169, 1}, {2, 211, 274, 3}, {2, 211, 344, 6}, {2, 211, 449, 0},
        {3, 401, 204, 1}, {3, 401, 344, 6},
    };
    for (const auto& c : cases) {
        g_league->m_playoffRound = uint8_t(c.round);
        EXPECT_EQ(StandingsTeamAt(VIEW_STANDARD, c.x, c.y), c.team) << "round " << c.round << " at " << c.x << "," << c.y;
    }
    // The bye shows its club without a win count.
    g_league->m_playoffRound = 2;
    m_texts.clear();
    DrawStandingsPanel(VIEW_STANDARD, false);
    int byeTexts = 0;
    for (const CDrawnText& text : m_texts)
        if (text.m_y == 343 && text.m_x >= 210 && text.m_x < 390) ++byeTexts;
    EXPECT_EQ(byeTexts, 1);
    // Each club keeps its own wins in round 1.
    const CDrawnText* three = nullptr;
    for (const CDrawnText& text : m_texts)
        if (text.m_x == 170 && text.m_y == 185) three = &text;
    ASSERT_NE(three, nullptr);
    EXPECT_STREQ(three->m_text, "3");
}

TEST_F(BracketPanel, TheChampionFollowsTheLastRound) {
    g_league->m_playoffRound = 3;
    g_league->m_postseasonState = 1;
    g_league->m_championTeam = 6;
    EXPECT_EQ(StandingsTeamAt(VIEW_STANDARD, 591, 276), 6);
    EXPECT_EQ(StandingsTeamAt(VIEW_STANDARD, 591, 274), 0);
    m_texts.clear();
    DrawStandingsPanel(VIEW_STANDARD, false);
    EXPECT_TRUE(Drew("Nick6"));
}

TEST_F(BracketPanel, AClubFromTheOtherRowIsDrawnOnTheRowItCameFrom) {
    g_league->m_playoffRound = 2;
    g_league->m_bracket[0][1] = 3;
    g_league->m_bracket[0][5] = 1;
    EXPECT_EQ(StandingsTeamAt(VIEW_STANDARD, 211, 169), 1);
    EXPECT_EQ(StandingsTeamAt(VIEW_STANDARD, 211, 274), 3);
}

TEST_F(BracketPanel, BestOfBytesShowTheLengthThatIsPlayed) {
    g_league->m_playoffRound = 3;
    g_league->m_bestOf[0] = 0;
    g_league->m_bestOf[1] = 9;
    g_league->m_bestOf[2] = 7;
    DrawStandingsPanel(VIEW_STANDARD, false);
    std::vector<std::string> lengths;
    for (const CDrawnText& text : m_texts)
        if (text.m_y == 100 && text.m_color == 12) lengths.push_back(text.m_text.c_str());
    EXPECT_EQ(lengths, (std::vector<std::string>{"(Best of 5)", "(Best of 7)", "(Best of 7)"}));
}

// Each heading stands over its column: its right edge is that of the numbers below it (the
// last column of a pair), and no heading runs into the next one ("ERAMagic" read as one word).
TEST_F(LeagueMenu, ExpandedHeadingsStandOverTheirColumns) {
    CTeam club;
    club.ReadRecord(1);
    club.m_record.m_wins = 12;
    club.m_record.m_losses = 10;
    club.m_record.m_winPct = 12.0 / 22;
    club.WriteRecord(1);
    m_texts.clear();
    DrawStandingsPanel(VIEW_EXPANDED_FIRST, false);
    const struct {
        const char* heading;
        int column;   // the x of the heading's last column, from the panel's left edge (25)
    } cases[] = {
        {"Total", 222}, {"Pct.", 272},  {"Home", 321}, {"Away", 370}, {"X-Inn", 419}, {"1-Run", 468},
        {"vsRHP", 517}, {"vsLHP", 566}, {"Last10", 615}, {"AVG", 655}, {"ERA", 695},  {"Magic", 732},
    };
    const CDrawnText* previous = Text("Team");
    ASSERT_NE(previous, nullptr);
    for (const auto& c : cases) {
        const CDrawnText* heading = Text(c.heading);
        ASSERT_NE(heading, nullptr) << c.heading;
        // A value of the first club's row ends where its heading ends.
        bool valueBelow = false;
        for (const CDrawnText& text : m_texts)
            valueBelow |= text.m_y > heading->m_y && text.m_y < heading->m_y + 40 && text.m_right == heading->m_right &&
                          text.m_right == 25 + c.column;
        EXPECT_TRUE(valueBelow) << c.heading;
        EXPECT_LE(previous->m_right + 3, heading->m_left) << c.heading;
        previous = heading;
    }
}
