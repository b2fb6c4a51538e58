#include <gtest/gtest.h>

#include <string>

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
