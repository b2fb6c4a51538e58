/*
 * Holds the column layouts and sort tables of the player list screens and turns commands into
 * changes of the shown list. A button press leaves its id in g_command; HandleListCommand matches
 * that id against filters, headers, order commands and views in turn, changes the list, and clears
 * g_command. Sorting looks the id up in the screen's own tables, so the header rows and sort
 * tables are tied together by nothing but equal command ids. The sort direction lives in the
 * global g_sortDescending, and the sorted column in the variable the setup points to.
 */
#include "ui/ListScreen.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"

namespace {

// Default ids; UseOrderCommands replaces them for a screen that needs others.
constexpr int kReverseOrder = 8;
constexpr int kStatisticsSwitch = 9;
constexpr int kFirstHeader = 20;
// Headers below this id (position, name, bats, throws) start ascending; those from here up start
// with the largest value.
constexpr int kFirstDescendingHeader = 24;
constexpr int kPitcherListKind = 7;
constexpr int kHeaderHeight = 20;

struct FilterButton {
    const char* caption;
    int filter;
};

// The numbers are added to the screen's filter base to form the command. They skip 1, and
// HandleListCommand refuses 1 as well, so the two must change together.
constexpr FilterButton FILTER_BUTTONS[] = {
    {"All", 0}, {"C", 2},   {"1B", 3},  {"2B", 4},  {"3B", 5},  {"SS", 6},  {"LF", 7},
    {"CF", 8},  {"RF", 9},  {"DH", 10}, {"SP", 11}, {"MR", 12}, {"CL", 13},
};
constexpr CViewCommand TEAM_VIEW_COMMANDS[] = {{10, 1}, {11, 5}, {12, 3}, {13, 6}, {14, 7}};
constexpr CButtonSpec TEAM_VIEW_BUTTONS[] = {
    {"Batting Stats", 100, 90, 200, 120, 10},    {"Batting Ratings", 200, 90, 320, 120, 11},
    {"Pitching Stats", 320, 90, 430, 120, 12},   {"Pitching Ratings", 430, 90, 550, 120, 13},
    {"General Info", 550, 90, 653, 120, 14},
};

constexpr int kFilterLeft = 100;
constexpr int kFilterStep = 43;
constexpr int kFilterTop = 60;
constexpr int kFilterFrameColor = 9;

// Each row gives caption, command, width, advance and inset. A command must have an entry in the
// sort tables of the screen that shows the row, or its button sorts nothing.
constexpr CColumnHeader VIEW1[] = {
    {"Avg", 30, 32, 0, 0}, {"HR", 28, 30, 0, 0}, {"Rbi", 29, 30, 0, 0}, {"H", 25, 30, 0, 0},  {"2B", 26, 30, 0, 0},
    {"3B", 27, 30, 0, 0},  {"AB", 24, 30, 0, 0}, {"R", 31, 30, 0, 0},   {"SB", 32, 30, 0, 0}, {"CS", 33, 30, 0, 0},
    {"BB", 34, 30, 0, 0},  {"K", 35, 40, 0, 0},  {"B", 22, 23, 0, 0},   {"T", 23, 23, 0, 0}};
constexpr CColumnHeader VIEW2[] = {
    {"B", 22, 23, 0, 0},      {"T", 23, 23, 0, 0},      {"AB", 24, 30, 0, 0},     {"Avg", 30, 40, 0, 0},
    {"Obp", 110, 40, 0, 0},   {"Slg", 111, 40, 0, 0},   {"L Avg", 112, 45, 0, 0}, {"L Slg", 113, 45, 0, 0},
    {"R Avg", 114, 45, 0, 0}, {"R Slg", 115, 45, 0, 0}};
constexpr CColumnHeader VIEW3[] = {
    {"Era", 54, 30, 0, 0}, {"W", 51, 30, 0, 0},  {"L", 52, 30, 0, 0},  {"S", 53, 30, 0, 0},
    {"G", 50, 30, 0, 0},   {"IP", 55, 40, 0, 0}, {"HA", 56, 30, 0, 0}, {"BB", 57, 30, 0, 0},
    {"K", 58, 30, 0, 0},   {"L Avg", 59, 45, 0, 0}, {"R Avg", 60, 45, 0, 0}, {"B", 22, 23, 0, 0},
    {"T", 23, 23, 0, 0}};
// Ids 110 to 115 also occur in VIEW2 with other meanings: 110 is "BF" here and "Obp" there. Which
// comparator runs depends on the tables in the screen's setup, not on the view.
constexpr CColumnHeader VIEW4[] = {
    {"B", 22, 23, 0, 0},   {"T", 23, 23, 0, 0},   {"BF", 110, 40, 0, 0},  {"2B", 111, 30, 0, 0},  {"3B", 112, 30, 0, 0},
    {"HR", 113, 30, 0, 0}, {"WP", 114, 30, 0, 0}, {"GS", 115, 30, 0, 0},  {"CG", 116, 30, 0, 0},  {"Sho", 117, 30, 0, 0},
    {"R/9", 118, 40, 0, 0}, {"H/9", 119, 40, 0, 0}, {"BB/9", 120, 43, 0, 0}};
constexpr CColumnHeader VIEW5[] = {
    {"B", 22, 23, 0, 0},  {"T", 23, 23, 0, 0},  {"Avg", 70, 30, 0, 0},    {"2B", 71, 30, 0, 0},
    {"3B", 72, 30, 0, 0}, {"HR", 73, 30, 0, 0}, {"BB", 74, 30, 0, 0},     {"K", 75, 30, 0, 0},
    {"L Avg", 76, 45, 0, 0}, {"L HR", 77, 45, 0, 0}, {"R Avg", 78, 45, 0, 0}, {"R HR", 79, 55, 0, 0}};
constexpr CColumnHeader VIEW6[] = {
    {"B", 22, 23, 0, 0},  {"T", 23, 23, 0, 0},  {"Era", 80, 30, 0, 0},    {"Avg", 81, 30, 0, 0},
    {"2B", 82, 30, 0, 0}, {"HR", 83, 30, 0, 0}, {"BB", 84, 30, 0, 0},     {"K", 85, 30, 0, 0},
    {"L Avg", 86, 45, 0, 0}, {"L K", 87, 45, 0, 0}, {"R Avg", 88, 45, 0, 0}, {"R K", 89, 55, 0, 0}};
// "Role" is 33 wide with the next header 30 on; "DR" starts 3 pixels into its place; "DS" is
// followed 44 on.
constexpr CColumnHeader VIEW7[] = {
    {"B", 22, 23, 0, 0},     {"T", 23, 23, 0, 0},   {"Age", 90, 30, 0, 0},  {"Sp", 91, 30, 0, 0},
    {"Sta", 92, 30, 0, 0},   {"BS", 93, 30, 0, 0},  {"BH", 94, 30, 0, 0},   {"Role", 95, 33, 30, 0},
    {"DR", 96, 30, 0, 3},    {"DS", 97, 30, 44, 0}, {"P", 100, 11, 0, 0},   {"C", 101, 11, 0, 0},
    {"1", 102, 11, 0, 0},    {"2", 103, 11, 0, 0},  {"3", 104, 11, 0, 0},   {"S", 105, 11, 0, 0},
    {"L", 106, 11, 0, 0},    {"C", 107, 11, 0, 0},  {"R", 108, 11, 0, 0}};

// In view order, since TeamListHeaders indexes it with view - 1.
constexpr std::span<const CColumnHeader> VIEW_HEADERS[] = {VIEW1, VIEW2, VIEW3, VIEW4, VIEW5, VIEW6, VIEW7};

// Ratings and personal data have no second comparator, because the statistics switch doesn't
// affect them. The order of rows matters only if an id occurs twice, when the first one wins.
constexpr CColumnSort COMMON_SORTS[] = {
    {20, CmpPlayerPosition, nullptr}, {21, CmpPlayerLastName, nullptr}, {22, CmpPlayerBats, nullptr},
    {23, CmpPlayerThrows, nullptr},
    {24, CmpPlayerSeasonAtBats, CmpPlayerRealAtBats}, {25, CmpPlayerSeasonHits, CmpPlayerRealHits},
    {26, CmpPlayerSeasonDoubles, CmpPlayerRealDoubles}, {27, CmpPlayerSeasonTriples, CmpPlayerRealTriples},
    {28, CmpPlayerSeasonHomeRuns, CmpPlayerRealHomeRuns}, {29, CmpPlayerSeasonRbi, CmpPlayerRealRbi},
    {30, CmpPlayerSeasonBattingAvg, CmpPlayerRealBattingAvg}, {31, CmpPlayerSeasonRuns, CmpPlayerRealRuns},
    {32, CmpPlayerSeasonStolenBases, CmpPlayerRealStolenBases},
    {33, CmpPlayerSeasonCaughtStealing, CmpPlayerRealCaughtStealing},
    {34, CmpPlayerSeasonWalks, CmpPlayerRealWalks}, {35, CmpPlayerSeasonStrikeouts, CmpPlayerRealStrikeouts},
    {50, CmpPlayerSeasonPitchingGames, CmpPlayerRealPitchingGames}, {51, CmpPlayerSeasonWins, CmpPlayerRealWins},
    {52, CmpPlayerSeasonLosses, CmpPlayerRealLosses}, {53, CmpPlayerSeasonSaves, CmpPlayerRealSaves},
    {54, CmpPlayerSeasonEra, CmpPlayerRealEra}, {55, CmpPlayerSeasonInningsPitched, CmpPlayerRealInningsPitched},
    {56, CmpPlayerSeasonHitsAllowed, CmpPlayerRealHitsAllowed},
    {57, CmpPlayerSeasonWalksAllowed, CmpPlayerRealWalksAllowed},
    {58, CmpPlayerSeasonPitchingStrikeouts, CmpPlayerRealPitchingStrikeouts},
    {59, CmpPlayerSeasonOppAvgVsLhb, CmpPlayerRealOppAvgVsLhb}, {60, CmpPlayerSeasonOppAvgVsRhb, CmpPlayerRealOppAvgVsRhb},
    {80, CmpPlayerPitEraGrade, nullptr}, {81, CmpPlayerPitGradeHits, nullptr}, {82, CmpPlayerPitGradeDoubles, nullptr},
    {83, CmpPlayerPitGradeHomeRuns, nullptr}, {84, CmpPlayerPitGradeWalks, nullptr},
    {85, CmpPlayerPitGradeStrikeouts, nullptr}, {86, CmpPlayerPitGradeHitsVsLhb, nullptr},
    {87, CmpPlayerPitGradeStrikeoutsVsLhb, nullptr}, {88, CmpPlayerPitGradeHitsVsRhb, nullptr},
    {89, CmpPlayerPitGradeStrikeoutsVsRhb, nullptr},
    {90, CmpPlayerAge, nullptr}, {91, CmpPlayerSpeed, nullptr}, {92, CmpPlayerStealing, nullptr},
    {93, CmpPlayerSacrificeBunt, nullptr}, {94, CmpPlayerBuntForHit, nullptr}, {95, CmpPlayerRole, nullptr},
    {96, CmpPlayerRelieverDuration, nullptr}, {97, CmpPlayerStarterDuration, nullptr},
    {100, CmpPlayerRangeAtPitcher, nullptr}, {101, CmpPlayerRangeAtCatcher, nullptr},
    {102, CmpPlayerRangeAtFirstBase, nullptr}, {103, CmpPlayerRangeAtSecondBase, nullptr},
    {104, CmpPlayerRangeAtThirdBase, nullptr}, {105, CmpPlayerRangeAtShortstop, nullptr},
    {106, CmpPlayerRangeAtLeftField, nullptr}, {107, CmpPlayerRangeAtCenterField, nullptr},
    {108, CmpPlayerRangeAtRightField, nullptr},
};

constexpr CColumnSort BATTING_GRADE_SORTS[] = {
    {70, CmpPlayerBatGradeHits, nullptr},          {71, CmpPlayerBatGradeDoubles, nullptr},
    {72, CmpPlayerBatGradeTriples, nullptr},       {73, CmpPlayerBatGradeHomeRuns, nullptr},
    {74, CmpPlayerBatGradeWalks, nullptr},         {75, CmpPlayerBatGradeStrikeouts, nullptr},
    {76, CmpPlayerBatGradeHitsVsLhp, nullptr},     {77, CmpPlayerBatGradeHomeRunsVsLhp, nullptr},
    {78, CmpPlayerBatGradeHitsVsRhp, nullptr},     {79, CmpPlayerBatGradeHomeRunsVsRhp, nullptr},
};

// Shares ids 110 to 115 with PITCHING_STATS2_SORTS. A setup that listed both would find only the
// earlier table's comparators for them.
constexpr CColumnSort BATTING_STATS2_SORTS[] = {
    {110, CmpPlayerSeasonOnBasePct, CmpPlayerRealOnBasePct},
    {111, CmpPlayerSeasonSluggingPct, CmpPlayerRealSluggingPct},
    {112, CmpPlayerSeasonBattingAvgVsLhp, CmpPlayerRealBattingAvgVsLhp},
    {113, CmpPlayerSeasonSluggingPctVsLhp, CmpPlayerRealSluggingPctVsLhp},
    {114, CmpPlayerSeasonBattingAvgVsRhp, CmpPlayerRealBattingAvgVsRhp},
    {115, CmpPlayerSeasonSluggingPctVsRhp, CmpPlayerRealSluggingPctVsRhp},
};

constexpr CColumnSort PITCHING_STATS2_SORTS[] = {
    {110, CmpPlayerSeasonBattersFaced, CmpPlayerRealBattersFaced},
    {111, CmpPlayerSeasonDoublesAllowed, CmpPlayerRealDoublesAllowed},
    {112, CmpPlayerSeasonTriplesAllowed, CmpPlayerRealTriplesAllowed},
    {113, CmpPlayerSeasonHomeRunsAllowed, CmpPlayerRealHomeRunsAllowed},
    {114, CmpPlayerSeasonWildPitches, CmpPlayerRealWildPitches},
    {115, CmpPlayerSeasonPitchingGamesStarted, CmpPlayerRealPitchingGamesStarted},
    {116, CmpPlayerSeasonCompleteGames, CmpPlayerRealCompleteGames},
    {117, CmpPlayerSeasonShutouts, CmpPlayerRealShutouts},
    {118, CmpPlayerSeasonRunnersPer9, CmpPlayerRealRunnersPer9},
    {119, CmpPlayerSeasonHitsPer9, CmpPlayerRealHitsPer9},
    {120, CmpPlayerSeasonWalksPer9, CmpPlayerRealWalksPer9},
};

}  // namespace

// The range check comes before the subtraction is used as an index: view 7 reads entry 6, while 0
// or 8 gives an empty span and so a header row with just its two fixed columns.
std::span<const CColumnHeader> TeamListHeaders(int view) {
    if (view < 1 || view > int(std::size(VIEW_HEADERS))) return {};
    return VIEW_HEADERS[view - 1];
}

std::span<const CColumnSort> CommonColumnSorts() { return COMMON_SORTS; }
std::span<const CColumnSort> BattingGradeSorts() { return BATTING_GRADE_SORTS; }
std::span<const CColumnSort> BattingStats2Sorts() { return BATTING_STATS2_SORTS; }
std::span<const CColumnSort> PitchingStats2Sorts() { return PITCHING_STATS2_SORTS; }

std::span<const CViewCommand> TeamViewCommands() { return TEAM_VIEW_COMMANDS; }

// Tables are searched in the order given and the first match wins. With real set, 54 yields
// CmpPlayerRealEra, while 90 has no twin and falls back to CmpPlayerAge.
CompareFunc FindColumnComparator(std::span<const std::span<const CColumnSort>> tables, int command, bool real) {
    for (std::span<const CColumnSort> table : tables)
        for (const CColumnSort& sort : table)
            if (sort.command == command) return real && sort.real ? sort.real : sort.season;
    return nullptr;
}

// The caption names what a press would switch to, not what is on display. In a career league whose
// m_year is 2001, it reads "Display 2000 Stats" while the season's numbers are shown. g_league
// must be set before this is called.
CString StatisticsSwitchCaption(bool showingReal) {
    const CLeague& league = *g_league;
    if (showingReal) return "Display " + IntToText(league.m_year) + " Stats";
    if (league.m_leagueMode) return "Display Real Life Stats";
    return "Display " + IntToText(league.m_year - 1) + " Stats";
}

// The setup is copied, but its spans and sortColumn still point at the caller's data, which must
// outlive the screen.
CListScreen::CListScreen(const CListScreenSetup& setup)
    : m_setup(setup), m_reverseCommand(kReverseOrder), m_switchCommand(kStatisticsSwitch) {}

void CListScreen::Click() {
    CScreen::Click();
    // A nonzero command means a button took the click, so the list under it must not react too.
    if (g_command != 0) return;
    // The list answers 0 when the click opens no player.
    if (const int playerId = ShownList()->Click()) ViewListPlayer(playerId);
}

bool CListScreen::HandleKey(int vk) {
    if (vk == VK_UP) {
        ShownList()->ScrollUp(true);
        return true;
    }
    if (vk == VK_DOWN) {
        ShownList()->ScrollDown(true);
        return true;
    }
    return false;
}

// The id is stored before the lookup, so "Reverse Order" later repeats the last requested column
// even if that one had no comparator. Callers set g_sortDescending first, as this method leaves
// the direction alone.
bool CListScreen::SortByColumn(int command) {
    *m_setup.sortColumn = command;
    CPlayerList* list = ShownList();
    // The choice between season and real-life comparator is made at the moment of sorting, from
    // the list's current switch.
    const CompareFunc compare = FindColumnComparator(m_setup.sorts, command, list->m_showReal != 0);
    if (!compare) return false;
    list->m_players.SortBy(compare);
    // After a new order the old offset would point at unrelated players, so the list goes back to
    // its first row.
    list->m_scrollOffset = 0;
    list->Draw();
    return true;
}

// Returning false leaves g_command untouched, so the calling screen can still try the command as
// one of its own.
bool CListScreen::HandleListCommand(int command) {
    const int filter = command - m_filterBase;
    // A base of 0 has to be ruled out first; without that test, commands such as 8 or 10 would be
    // taken for filters on screens with no filter row. With a base of 200, command 211 gives
    // filter 11 (SP), and 201 gives the unused filter 1 and falls through to the tests below.
    if (m_filterBase != 0 && filter >= 0 && filter <= 13 && filter != 1) {
        m_positionFilter = filter;
        // Rebuilding comes after the new filter is stored, because RebuildList works from
        // m_positionFilter, and before Draw, which has to show the new list.
        RebuildList();
        g_command = 0;
        Draw();
        return true;
    }
    CPlayerList* list = ShownList();
    if (command >= kFirstHeader && command <= m_setup.lastHeader) {
        // A header press always sets the direction afresh, so an earlier reversal doesn't carry
        // over: 23 sorts ascending, 24 descending.
        g_sortDescending = command < kFirstDescendingHeader ? 0 : 1;
        // The result is ignored on purpose of the return value here: a header without a comparator
        // still counts as handled.
        SortByColumn(command);
        g_command = 0;
        return true;
    }
    if (command == m_reverseCommand) {
        // Flips the direction and sorts the remembered column again. After a press on "Era" (54,
        // descending), the first reversal puts the lowest value on top and the second restores the
        // highest.
        g_sortDescending = g_sortDescending == 0 ? 1 : 0;
        SortByColumn(*m_setup.sortColumn);
        g_command = 0;
        return true;
    }
    if (command == m_switchCommand) {
        list->m_showReal = list->m_showReal ? 0 : 1;
        g_command = 0;
        // The whole screen is drawn rather than the list alone, because the switch button's
        // caption depends on m_showReal too.
        Draw();
        return true;
    }
    for (const CViewCommand& view : m_setup.views) {
        if (view.command != command) continue;
        // The view also decides the header row that AddColumnHeaders builds, so this needs a full
        // Draw as well.
        list->m_view = view.view;
        g_command = 0;
        Draw();
        return true;
    }
    return false;
}

// Needs the base from UsePositionFilter, since each button's command is that base plus its filter.
// Places are 43 pixels apart and buttons 40 wide, leaving gaps of 3: "SP" is entry 10 and runs
// from x 530 to 570.
void CListScreen::AddPositionFilterRow() {
    for (int k = 0; k < int(std::size(FILTER_BUTTONS)); ++k) {
        const int x = kFilterLeft + kFilterStep * k;
        AddButton(x, kFilterTop, x + 40, kFilterTop + 20, m_filterBase + FILTER_BUTTONS[k].filter, 0,
                  FILTER_BUTTONS[k].caption);
        if (FILTER_BUTTONS[k].filter != m_positionFilter) continue;
        // Two nested frames, one pixel apart, make a thicker border. The leading :: selects the
        // free function from Graphics.h.
        g_drawColor = kFilterFrameColor;
        ::DrawFrame(x - 1, kFilterTop, x + 39, kFilterTop + 20);
        ::DrawFrame(x - 2, kFilterTop - 1, x + 40, kFilterTop + 21);
    }
}

void CListScreen::AddTeamViewButtons() { AddButtons(TEAM_VIEW_BUTTONS); }

// The buttons carry the same members that HandleListCommand compares with, so UseOrderCommands has
// to run before the buttons are made.
void CListScreen::AddOrderButtons(int top, int bottom, int reverseLeft, int reverseRight, int switchLeft, int switchRight) {
    AddButton(reverseLeft, top, reverseRight, bottom, m_reverseCommand, 0, "Reverse Order");
    AddButton(switchLeft, top, switchRight, bottom, m_switchCommand, 0, StatisticsSwitchCaption(ShownList()->m_showReal != 0));
}

bool CListScreen::FirstHeaderIsRole() const { return ShownList()->m_listKind == kPitcherListKind; }

// Lays the headers out from left to right, with x as the start of the next header's place.
void CListScreen::AddColumnHeaders() {
    const CPlayerList& list = *ShownList();
    const int top = list.m_top;
    int x = list.m_left;
    const auto add = [&](const CColumnHeader& h) {
        // The inset moves only the left edge; the right edge stays at x + width. In view 7, if
        // "Role" starts at 426 its button ends at 459, but its advance of 30 puts the next place
        // at 456. The inset of 3 then starts "DR" at 459, so the two don't overlap.
        AddButton(x + h.inset, top, x + h.width, top + kHeaderHeight, h.command, 0, h.caption);
        x += h.advance ? h.advance : h.width;
    };
    // The two choices differ in more than the caption: 95 sorts by role and starts descending, 20
    // sorts by position and starts ascending. A screen showing "Role" needs a lastHeader of at
    // least 95 for the press to be recognised.
    add(FirstHeaderIsRole() ? CColumnHeader{"Role", 95, 30, 0, 0} : CColumnHeader{"Pos", 20, 30, 0, 0});
    add(CColumnHeader{"Name", 21, 100, 0, 0});
    // The setup's headers function is called without a null check, so every setup must supply one;
    // an empty span simply adds nothing more.
    for (const CColumnHeader& h : m_setup.headers(list.m_view)) add(h);
}
