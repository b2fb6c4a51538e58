/*
 * Tests the screens that choose a team, division, park or league, first their layout arithmetic
 * and then the screens themselves. The layout tests call the placing functions directly and hold
 * every button within the screen. The screen tests fill the sub-leagues of g_league and write team
 * or park records, and only then build a chooser, because its buttons are laid out in the
 * constructor. Queued input then drives Run, whose answer is compared with the expected number.
 */
#include <vector>

#include "ShellFolder.h"
#include "core/Helpers.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "ui/Choosers.h"

namespace {

// Fills sub-league s with the given divisions, named after it: "East" gets "East D0", "East D1"
// and so on. Only the slots listed are written, without a bounds check, so the lists must fit the
// arrays. A team number of 0 stands for an empty slot.
void SetSubLeague(int s, const char* name, std::vector<std::vector<uint8_t>> divisions) {
    CSubLeague& sub = g_league->m_subLeagues[s];
    TextToField(name, sub.m_name, sizeof sub.m_name);
    sub.m_divisionCount = static_cast<uint8_t>(divisions.size());
    for (size_t d = 0; d < divisions.size(); ++d) {
        TextToField((CString(name) + " D" + IntToText(static_cast<int>(d))), sub.m_divisionNames[d],
                    sizeof sub.m_divisionNames[d]);
        for (size_t k = 0; k < divisions[d].size(); ++k) sub.m_teams[d][k] = divisions[d][k];
    }
}

// Stores the names on disk under the team's number, where a chooser built later finds them. A
// failed ASSERT leaves only this helper, not the test that called it.
void WriteTeam(int number, const char* name, const char* nickname) {
    CTeam team;
    TextToField(name, team.m_record.m_name, sizeof team.m_record.m_name);
    TextToField(nickname, team.m_record.m_nickname, sizeof team.m_record.m_nickname);
    team.m_record.m_teamNumber = static_cast<uint8_t>(number);
    ASSERT_TRUE(team.WriteRecord(number));
}

// The commands in button order, which is the order of layout, so a comparison checks the sequence
// as well as the values.
std::vector<int> Commands(const CScreen& screen) {
    std::vector<int> commands;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
        commands.push_back(screen.m_buttons.GetItem<CScreenButton>(i)->m_command);
    return commands;
}

std::vector<int> Tops(const CScreen& screen) {
    std::vector<int> tops;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i) tops.push_back(screen.m_buttons.GetItem<CScreenButton>(i)->m_top);
    return tops;
}

}  // namespace

TEST(ChooserLayout, ParksStandInThreeColumnsOfFifteen) {
    struct Case {
        int park, left, top;
    };
    // Rows are 27 pixels apart and columns 240: park 15 stands at 100 + 14 x 27 = 478, park 16
    // opens the second column, and park 35 is the fifth of the third, at 100 + 4 x 27 = 208.
    for (const Case& c : {Case{1, 20, 100}, Case{15, 20, 478}, Case{16, 260, 100}, Case{31, 500, 100}, Case{35, 500, 208}}) {
        const CButtonPlace p = ParkButtonPlace(c.park);
        EXPECT_EQ(p.m_left, c.left) << c.park;
        EXPECT_EQ(p.m_top, c.top) << c.park;
        EXPECT_EQ(p.m_right - p.m_left, 230);
        EXPECT_EQ(p.m_bottom - p.m_top, 25);
    }
}

TEST(ChooserLayout, LeaguesStandThirteenToAColumn) {
    // 39 is three full columns of 13. Rows are 35 apart and buttons 30 high, so the last row
    // starts at 80 + 12 x 35 = 500 and ends at 530.
    const std::vector<CButtonPlace> places = LeagueButtonPlaces(39);
    EXPECT_EQ(places[12].m_top, 500);
    EXPECT_EQ(places[13].m_left, 335);   // the 14th at (335, 80)
    EXPECT_EQ(places[13].m_top, 80);
    EXPECT_EQ(places[38].m_left, 645);
    EXPECT_EQ(places[38].m_bottom, 530);
}

TEST(ChooserLayout, LongLeagueListsStayOnTheScreen) {
    // 40 is the first count that three columns of 13 cannot hold; the larger ones need closer rows
    // as well.
    for (int count : {40, 60, 100, 300}) {
        const std::vector<CButtonPlace> places = LeagueButtonPlaces(count);
        ASSERT_EQ(static_cast<int>(places.size()), count);
        for (const CButtonPlace& p : places) {
            EXPECT_LE(p.m_left, 645) << count;
            EXPECT_LE(p.m_bottom, 597) << count;
            EXPECT_GT(p.m_bottom, p.m_top) << count;
        }
        // No two buttons overlap.
        for (size_t k = 1; k < places.size(); ++k)
            if (places[k].m_left == places[k - 1].m_left) {
                // Only neighbours in one column are compared, which suffices as long as the places
                // come column by column from the top.
                EXPECT_GT(places[k].m_top, places[k - 1].m_bottom);
            }
    }
    // The 14th league now stays in the first column, at 535, instead of opening the second as it
    // does with 39.
    EXPECT_EQ(LeagueButtonPlaces(40)[13].m_top, 80 + 13 * 35);   // 14 rows still fit at full size
}

TEST(ChooserLayout, TeamColumnsCloseUpOnlyWhenTheyWouldRunOffTheScreen) {
    // 21 is the widest step: 22 would still end at 80 + 40 + 60 + 22 x 19 - 1 = 597, yet is not
    // used.
    EXPECT_EQ(TeamButtonStep(3, 18), 21);
    EXPECT_EQ(TeamButtonStep(1, 20), 21);   // 80 + 40 + 21 x 21 - 1 = 560
    // Three divisions with 20 teams would end at 599 with a step of 20, past the limit of 597; 19
    // ends at 578.
    EXPECT_EQ(TeamButtonStep(3, 20), 19);
    EXPECT_EQ(TeamButtonStep(3, 30), 13);
    for (int divisions = 1; divisions <= 3; ++divisions)
        for (int teams = 1; teams <= 30; ++teams) {
            // The bound adds up the top margin, 30 pixels for each further division, and one step
            // more than there are teams.
            const int step = TeamButtonStep(divisions, teams);
            EXPECT_LE(80 + 40 + 30 * (divisions - 1) + step * (teams + 1) - 1, 597) << divisions << " " << teams;
        }
}

using Chooser = ShellFolder;

TEST_F(Chooser, TeamsStandUnderTheirDivisionsFromTheLastDivision) {
    g_league->m_subLeagueCount = 1;
    // The 0 between 3 and 5 is an empty slot: it gets no button and leaves no gap.
    SetSubLeague(0, "Only", {{3, 0, 5}, {1}});
    WriteTeam(1, "Aston", "Aces");
    WriteTeam(3, "Carver", "Cats");
    WriteTeam(5, "Eton", "Eagles");
    CChooseTeamScreen screen("CHOOSE HOME TEAM");
    EXPECT_EQ(Commands(screen), (std::vector<int>{1, 3, 5}));
    // The first button stands at 80 + 40 + 21 = 141. The next division starts a step and 30 pixels
    // further down, at 192, and its second team 21 below that.
    EXPECT_EQ(Tops(screen), (std::vector<int>{141, 192, 213}));
    EXPECT_STREQ(screen.m_buttons.GetItem<CScreenButton>(2)->m_caption, "Eton Eagles");
    EXPECT_EQ(screen.m_teams.GetSize(), 0);   // the teams live only while their division is laid out

    Headless::QueueKey(VK_ESCAPE);   // does nothing in a chooser
    QueueChoice(100, 220);
    EXPECT_EQ(screen.Run(), 5);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(Chooser, TwentyTeamsOfOneSubLeagueStayReachable) {
    g_league->m_subLeagueCount = 1;
    std::vector<std::vector<uint8_t>> divisions(3);
    // Deals the teams round in turn, which gives divisions of 7, 7 and 6.
    for (int team = 1; team <= 20; ++team) divisions[(team - 1) % 3].push_back(static_cast<uint8_t>(team));
    SetSubLeague(0, "Big", divisions);
    for (int team = 1; team <= 20; ++team) WriteTeam(team, "Club", IntToText(team));
    CChooseTeamScreen screen("CHOOSE TEAM");
    ASSERT_EQ(screen.m_buttons.GetSize(), 20);
    const CScreenButton* last = screen.m_buttons.GetItem<CScreenButton>(19);
    EXPECT_LE(last->m_bottom, 597);
    EXPECT_GT(last->m_bottom, last->m_top);
    QueueChoice(100, (last->m_top + last->m_bottom) / 2);
    // The last division comes first, so the twentieth button is not team 20; the answer is
    // compared with the button's own command.
    EXPECT_EQ(screen.Run(), last->m_command);
}

TEST_F(Chooser, ClosingTheWindowChoosesNothing) {
    g_league->m_subLeagueCount = 2;
    SetSubLeague(0, "East", {{1}});
    SetSubLeague(1, "West", {{2}, {4}});
    Headless::QueueKey(VK_ESCAPE);
    // Each chooser takes one close. The Esc queued before the first must not end it, or the close
    // would be left for the next.
    Headless::QueueClose();
    EXPECT_EQ(ChooseTeam("CHOOSE AWAY TEAM"), CHOSE_NOTHING);
    Headless::QueueClose();
    EXPECT_EQ(ChoosePark(), CHOSE_NOTHING);
    Headless::QueueClose();
    EXPECT_EQ(ChooseDivision("CHOOSE DIVISION"), CHOSE_NO_DIVISION);
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(Chooser, DivisionAnswersTenTimesSubLeaguePlusDivision) {
    g_league->m_subLeagueCount = 2;
    SetSubLeague(0, "East", {{1}, {2}, {3}});
    SetSubLeague(1, "West", {{4}, {5}});
    CChooseDivisionScreen screen("CHOOSE DIVISION");
    // A button carries ten more than its answer: 21 is division 1 of sub-league 1, which Run
    // returns as 11. Both count from 0, and within a sub-league the last division comes first.
    EXPECT_EQ(Commands(screen), (std::vector<int>{12, 11, 10, 21, 20}));
    EXPECT_EQ(Tops(screen), (std::vector<int>{120, 175, 230, 120, 175}));
    QueueChoice(500, 130);   // the second division of the second sub-league
    EXPECT_EQ(screen.Run(), 11);
}

TEST_F(Chooser, ParkButtonsCarryTheParkNumbers) {
    CParkRecord park{};
    TextToField("Riverside Field", park.m_name, sizeof park.m_name);
    // Park numbers start at 1, so park 31 is the button with index 30.
    park.Write(31);
    CChooseParkScreen screen;
    ASSERT_EQ(screen.m_buttons.GetSize(), 35);
    EXPECT_STREQ(screen.m_buttons.GetItem<CScreenButton>(30)->m_caption, "Riverside Field");
    EXPECT_STREQ(screen.m_buttons.GetItem<CScreenButton>(0)->m_caption, "");
    // The wrap below depends on this: Up from the first button goes to the last.
    EXPECT_EQ(screen.m_buttons.GetItem<CScreenButton>(0)->m_focused, 1);
    Headless::QueueKey(VK_UP);       // wraps to park 35
    Headless::QueueKey(VK_RETURN);
    EXPECT_EQ(screen.Run(), 35);
}
