/*
 * Ties each kind and group that can be chosen to its boards, its writer and, for the split groups,
 * the functions that supply the sections. CLeaderList finds a row with FindLeaderGroup, asks it
 * for the number of sections, and for each section has the copy function put one split into the
 * player's scratch line. The qualification rules for splits read that scratch line and need not
 * know which split it holds. Section numbers link the counts, the copy functions and the name
 * tables, so all three must keep the same order.
 */
#include <algorithm>

#include "leaders/LeaderBoards.h"
#include "model/League.h"

// The category groups of the three kinds: which boards each offers, which writer of the pass
// holds it, and for the split groups their sections.

namespace {

int TwoSections() { return 2; }
int OneSection() { return 1; }
// This week, last week and every month of the season reached so far: March/April from April on,
// September/October the last from September on.
int WeekAndMonthSections() {
    const int month = g_league->m_month;
    // In May, month 5, this gives 4: the two weeks, April and May. October would give 9; the cap
    // of 8 matches the length of the week and month name tables, which are indexed by section.
    return month <= 3 ? 2 : std::min(month - 1, 8);
}

// Section k of the weekly and monthly groups: this week, last week, then month entry k - 2.
template <class Line>
const Line& WeekOrMonth(const Line& thisWeek, const Line& lastWeek, const Line (&byMonth)[6], int k) {
    if (k == 0) return thisWeek;
    if (k == 1) return lastWeek;
    // Sections 2 to 7 give entries 0 to 5, so section 4 reads entry 2; the clamp keeps any other k
    // inside the array of six.
    return byMonth[std::clamp(k - 2, 0, 5)];
}

// Each copy overwrites what the previous section left in the scratch line, so one section must be
// finished before the next is copied.
void CopyBattingVsHand(CPlayer& p, int k) { p.m_batScratch = k == 0 ? p.m_batVsLhp : p.m_batVsRhp; }
void CopyBattingWeekOrMonth(CPlayer& p, int k) {
    p.m_batScratch = WeekOrMonth(p.m_batThisWeek, p.m_batLastWeek, p.m_batByMonth, k);
}
void CopyBattingHomeRoad(CPlayer& p, int k) { p.m_batScratch = k == 0 ? p.m_batHome : p.m_batAway; }
void CopyBattingSituation(CPlayer& p, int k) { p.m_batScratch = k == 0 ? p.m_batCloseLate : p.m_batRisp; }
void CopyBattingPinchHitting(CPlayer& p, int) { p.m_batScratch = p.m_batPinchHitting; }

// Section 0 is RHB here but LHP in CopyBattingVsHand; each agrees with its own name table.
void CopyPitchingVsHand(CPlayer& p, int k) { p.m_pitScratch = k == 0 ? p.m_pitVsRhb : p.m_pitVsLhb; }
void CopyPitchingWeekOrMonth(CPlayer& p, int k) {
    p.m_pitScratch = WeekOrMonth(p.m_pitThisWeek, p.m_pitLastWeek, p.m_pitByMonth, k);
}
void CopyPitchingHomeRoad(CPlayer& p, int k) { p.m_pitScratch = k == 0 ? p.m_pitHome : p.m_pitAway; }

constexpr const char* BATTING_HAND_NAMES[] = {"vs. LHP", "vs. RHP"};
constexpr const char* BATTING_WEEK_MONTH_NAMES[] = {"Current Week", "Last Week", "in April", "in May",
                                                    "in June", "in July", "in August", "in September/October"};
constexpr const char* BATTING_HOME_ROAD_NAMES[] = {"at Home", "on the Road"};
constexpr const char* BATTING_SITUATION_NAMES[] = {"in Close/Late Situation", "with Runners in Sco/Pos"};
constexpr const char* BATTING_PINCH_NAMES[] = {"as Pinch Hitter"};

constexpr const char* PITCHING_HAND_NAMES[] = {" against RHB ", " against LHB "};
constexpr const char* PITCHING_WEEK_MONTH_NAMES[] = {" This Week ", " Last Week ", " March/April ", " May ",
                                                     " June ", " July ", " August ", " September/October "};
constexpr const char* PITCHING_HOME_ROAD_NAMES[] = {" at Home ", " on the Road "};

// A lookup returns the first row whose kind and group match, so a pair must not appear twice, and
// the writer number must stay below kWriterCount or no writer takes the group. Pitching home/road
// has qualification measured against the club's home or road games, while the batting home/road
// rule halves the club's full games instead.
const CLeaderGroup LEADER_GROUPS[] = {
    {0, 0, 0, BATTING_OVERALL_BOARDS, LeaderTitle::Plain, nullptr, nullptr, nullptr},
    {0, 1, 0, BATTING_OVERALL2_BOARDS, LeaderTitle::Plain, nullptr, nullptr, nullptr},
    {0, 2, 0, BATTING_SPLIT_BOARDS, LeaderTitle::BattingSplit, TwoSections, CopyBattingVsHand, BATTING_HAND_NAMES},
    {0, 3, 0, BATTING_SPLIT_BOARDS, LeaderTitle::BattingSplit, WeekAndMonthSections, CopyBattingWeekOrMonth,
     BATTING_WEEK_MONTH_NAMES},
    {0, 4, 0, BATTING_SPLIT_BOARDS, LeaderTitle::BattingSplit, TwoSections, CopyBattingHomeRoad,
     BATTING_HOME_ROAD_NAMES},
    {0, 5, 0, BATTING_SPLIT_BOARDS, LeaderTitle::BattingSplit, TwoSections, CopyBattingSituation,
     BATTING_SITUATION_NAMES},
    {0, 6, 0, BATTING_SPLIT_BOARDS, LeaderTitle::BattingSplit, OneSection, CopyBattingPinchHitting,
     BATTING_PINCH_NAMES},
    {0, 7, 1, BATTING_STREAK_BOARDS, LeaderTitle::Plain, nullptr, nullptr, nullptr, false},
    {1, 0, 1, PITCHING_OVERALL_BOARDS, LeaderTitle::Plain, nullptr, nullptr, nullptr},
    {1, 1, 1, PITCHING_OVERALL2_BOARDS, LeaderTitle::Plain, nullptr, nullptr, nullptr},
    {1, 2, 2, PITCHING_OVERALL3_BOARDS, LeaderTitle::Plain, nullptr, nullptr, nullptr},
    {1, 3, 2, PITCHING_HAND_BOARDS, LeaderTitle::PitchingSplit, TwoSections, CopyPitchingVsHand, PITCHING_HAND_NAMES},
    {1, 4, 2, PITCHING_SPLIT_BOARDS, LeaderTitle::PitchingSplit, WeekAndMonthSections, CopyPitchingWeekOrMonth,
     PITCHING_WEEK_MONTH_NAMES},
    {1, 5, 2, PITCHING_SPLIT_BOARDS, LeaderTitle::PitchingSplit, TwoSections, CopyPitchingHomeRoad,
     PITCHING_HOME_ROAD_NAMES, true, true},
    {1, 6, 3, PITCHING_STREAK_BOARDS, LeaderTitle::Plain, nullptr, nullptr, nullptr},
    {2, 0, 3, FIELDING_BOARDS, LeaderTitle::Fielding, nullptr, nullptr, nullptr},
};

}  // namespace

const CLeaderGroup* FindLeaderGroup(int kind, int group) {
    // Fielding has a single row, numbered 0, so whatever group is passed in is ignored.
    if (kind == 2) group = 0;
    for (const CLeaderGroup& g : LEADER_GROUPS)
        if (g.m_kind == kind && g.m_group == group) return &g;
    return nullptr;
}

// Matches the board's own index, not its place in the group's list; null when the group has no
// such board.
const CLeaderBoard* FindLeaderBoard(const CLeaderGroup& group, int index) {
    for (const CLeaderBoard& board : group.m_boards)
        if (board.m_index == index) return &board;
    return nullptr;
}
