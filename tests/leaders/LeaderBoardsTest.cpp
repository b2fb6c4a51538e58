#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leaders/LeaderBoards.h"
#include "tests/leaders/LeadersFixture.h"

namespace {

using LeaderBoards = LeadersFixture;

// One golden leaders file per variation of the board frame.
struct CGoldenBoard {
    const char* name;
    CLeaderSettings settings;
    int month;       // the league's month while the board is written
    int descending;  // g_sortDescending
};

constexpr CGoldenBoard GOLDEN_BOARDS[] = {
    // kind, group, board, league, mode, top, position
    {"batting_average", {0, 0, 0, 0, 1, 15, 0}, 6, 1},                  // name field 28
    {"batting_at_bats_ascending", {0, 0, 1, 0, 0, 10, 0}, 6, 0},        // 29, fewer rows than players
    {"batting_catcher_interference", {0, 1, 1, 0, 0, 5, 0}, 6, 1},
    {"batting_weekly_monthly_june", {0, 3, 0, 0, 0, 3, 0}, 6, 1},       // five sections
    {"batting_vs_hand_eastern", {0, 2, 13, 1, 0, 15, 0}, 6, 1},
    {"batting_pinch_hitting", {0, 6, 0, 0, 0, 3, 0}, 6, 1},
    {"batting_longest_hitting_streak", {0, 7, 0, 0, 1, 4, 7}, 6, 1},     // ignores mode and position
    {"pitching_era", {1, 0, 0, 2, 1, 15, 0}, 6, 1},                     // 210.2 and 1204.0
    {"pitching_save_percentage", {1, 1, 8, 0, 0, 5, 0}, 6, 1},
    {"pitching_blown_saves", {1, 1, 7, 2, 0, 5, 0}, 6, 1},
    {"pitching_run_support", {1, 2, 16, 2, 0, 5, 0}, 6, 1},
    {"pitching_component_era", {1, 2, 15, 2, 0, 5, 0}, 6, 1},           // a negative value keeps its sign
    {"pitching_vs_hand", {1, 3, 0, 2, 0, 5, 0}, 6, 1},
    {"pitching_weekly_monthly_april", {1, 4, 0, 2, 0, 5, 0}, 4, 1},
    {"pitching_home_road_innings", {1, 5, 6, 2, 0, 5, 0}, 6, 1},
    {"pitching_most_strikeouts", {1, 6, 13, 2, 0, 5, 0}, 6, 1},
    {"fielding_catcher_thrown_out", {2, 0, 9, 0, 1, 15, 2}, 6, 1},
    {"fielding_thrown_out_at_first_base", {2, 0, 9, 0, 0, 15, 3}, 6, 1},
    {"fielding_defensive_innings_all", {2, 0, 8, 0, 0, 15, 0}, 6, 1},
};

TEST_F(LeaderBoards, WriteTheChosenBoardAsTheGoldenFilesShow) {
    for (const CGoldenBoard& golden : GOLDEN_BOARDS) {
        SCOPED_TRACE(golden.name);
        m_league.m_month = static_cast<int16_t>(golden.month);
        g_sortDescending = golden.descending;
        g_sortPosition = golden.settings.m_position;
        ASSERT_TRUE(Write(golden.settings));
        ExpectLeadersGolden(golden.name);
    }
}

}  // namespace

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(LeaderBoards, RanksFillTheirFieldAndTheRowsStopAtTheChosenCount) {
    for (int n = 0; n < 120; ++n) SignHarbor(NewPlayer("Extra", "Player", 7));
    ASSERT_TRUE(m_teams[2].WriteRecord(2));
    const CLeaderSettings settings{0, 0, 1, 0, 0, 100, 0};   // "AB", every player, top 100
    ASSERT_TRUE(Write(settings));
    const std::vector<std::string> lines = Lines(LeadersText());
    ASSERT_EQ(lines.size(), 3u + 100u);
    EXPECT_EQ(lines[3].substr(0, 10), "3  1.   Y.");   // Berra's 50 at-bats lead
    EXPECT_EQ(lines[12].substr(0, 8), "3  10.  ");
    EXPECT_EQ(lines[102].substr(0, 9), "3  100. E");
    for (const std::string& row : std::vector<std::string>(lines.begin() + 3, lines.end())) EXPECT_EQ(row.back(), ' ');
}

TEST_F(LeaderBoards, ASubLeagueBeyondTheLeagueRecordNamesNoClub) {
    m_league.m_subLeagueCount = 1;
    const CLeaderSettings settings{0, 7, 0, 2, 1, 15, 0};   // the second sub-league, which the league lacks
    ASSERT_TRUE(Write(settings));
    EXPECT_EQ(LeadersText().rfind("6 Combined League Leaders Longest Hitting Streak :\n", 0), 0u);
}

TEST_F(LeaderBoards, AChoiceNoBoardAnswersLeavesTheHeadingAlone) {
    ASSERT_TRUE(Write(CLeaderSettings{1, 2, 9, 0, 1, 15, 0}));   // "Overall 3" has no board 9
    EXPECT_EQ(LeadersText(), "6 Combined League Leaders ");
    ASSERT_TRUE(Write(CLeaderSettings{0, 4, 10, 0, 1, 15, 0}));   // the batting splits have no board 10
    EXPECT_EQ(LeadersText(), "6 Combined League Leaders ~\n6 Combined League Leaders ");
    ASSERT_TRUE(Write(CLeaderSettings{1, 7, 0, 0, 1, 15, 0}));   // no such group: an empty file
    EXPECT_EQ(LeadersText(), "");
}

}  // namespace
