/*
 * Checks which comparator a list screen sorts by when a column is chosen. A screen is described by
 * a list of CColumnSort tables, and FindColumnComparator looks an id up in them, with a flag that
 * picks the season or the real statistics. The expected answers are kept apart from those tables,
 * in one map of shared ids and two maps of ids that belong to certain screens. ExpectColumns
 * merges the maps the way a screen should see them and compares every id in a range, so an id that
 * is wrongly known fails as well as one that is missing.
 */
#include "ui/ListScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "model/Comparators.h"

namespace {

using Pair = std::pair<CompareFunc, CompareFunc>;

// The column ids 20 to 108 of every team list screen, as the game defines them: the comparator,
// and its twin while the real statistics are shown (the same when the switch does not matter).
const std::map<int, Pair>& SharedColumns() {
    // Only 24 to 35 and 50 to 60 have a different twin; position, name, batting and throwing hand,
    // grades, abilities and ranges use one comparator for both settings. The gaps 36 to 49, 61 to
    // 69, 98 and 99 are left out on purpose of the check: an id without an entry is expected to
    // give null. The map is built on the first call and lives until the program ends, so the
    // returned reference stays valid.
    static const std::map<int, Pair> columns = {
        {20, {CmpPlayerPosition, CmpPlayerPosition}}, {21, {CmpPlayerLastName, CmpPlayerLastName}},
        {22, {CmpPlayerBats, CmpPlayerBats}}, {23, {CmpPlayerThrows, CmpPlayerThrows}},
        {24, {CmpPlayerSeasonAtBats, CmpPlayerRealAtBats}}, {25, {CmpPlayerSeasonHits, CmpPlayerRealHits}},
        {26, {CmpPlayerSeasonDoubles, CmpPlayerRealDoubles}}, {27, {CmpPlayerSeasonTriples, CmpPlayerRealTriples}},
        {28, {CmpPlayerSeasonHomeRuns, CmpPlayerRealHomeRuns}}, {29, {CmpPlayerSeasonRbi, CmpPlayerRealRbi}},
        {30, {CmpPlayerSeasonBattingAvg, CmpPlayerRealBattingAvg}}, {31, {CmpPlayerSeasonRuns, CmpPlayerRealRuns}},
        {32, {CmpPlayerSeasonStolenBases, CmpPlayerRealStolenBases}},
        {33, {CmpPlayerSeasonCaughtStealing, CmpPlayerRealCaughtStealing}},
        {34, {CmpPlayerSeasonWalks, CmpPlayerRealWalks}}, {35, {CmpPlayerSeasonStrikeouts, CmpPlayerRealStrikeouts}},
        {50, {CmpPlayerSeasonPitchingGames, CmpPlayerRealPitchingGames}}, {51, {CmpPlayerSeasonWins, CmpPlayerRealWins}},
        {52, {CmpPlayerSeasonLosses, CmpPlayerRealLosses}}, {53, {CmpPlayerSeasonSaves, CmpPlayerRealSaves}},
        {54, {CmpPlayerSeasonEra, CmpPlayerRealEra}}, {55, {CmpPlayerSeasonInningsPitched, CmpPlayerRealInningsPitched}},
        {56, {CmpPlayerSeasonHitsAllowed, CmpPlayerRealHitsAllowed}},
        {57, {CmpPlayerSeasonWalksAllowed, CmpPlayerRealWalksAllowed}},
        {58, {CmpPlayerSeasonPitchingStrikeouts, CmpPlayerRealPitchingStrikeouts}},
        {59, {CmpPlayerSeasonOppAvgVsLhb, CmpPlayerRealOppAvgVsLhb}},
        {60, {CmpPlayerSeasonOppAvgVsRhb, CmpPlayerRealOppAvgVsRhb}},
        {70, {CmpPlayerBatGradeHits, CmpPlayerBatGradeHits}}, {71, {CmpPlayerBatGradeDoubles, CmpPlayerBatGradeDoubles}},
        {72, {CmpPlayerBatGradeTriples, CmpPlayerBatGradeTriples}},
        {73, {CmpPlayerBatGradeHomeRuns, CmpPlayerBatGradeHomeRuns}},
        {74, {CmpPlayerBatGradeWalks, CmpPlayerBatGradeWalks}},
        {75, {CmpPlayerBatGradeStrikeouts, CmpPlayerBatGradeStrikeouts}},
        {76, {CmpPlayerBatGradeHitsVsLhp, CmpPlayerBatGradeHitsVsLhp}},
        {77, {CmpPlayerBatGradeHomeRunsVsLhp, CmpPlayerBatGradeHomeRunsVsLhp}},
        {78, {CmpPlayerBatGradeHitsVsRhp, CmpPlayerBatGradeHitsVsRhp}},
        {79, {CmpPlayerBatGradeHomeRunsVsRhp, CmpPlayerBatGradeHomeRunsVsRhp}},
        {80, {CmpPlayerPitEraGrade, CmpPlayerPitEraGrade}}, {81, {CmpPlayerPitGradeHits, CmpPlayerPitGradeHits}},
        {82, {CmpPlayerPitGradeDoubles, CmpPlayerPitGradeDoubles}},
        {83, {CmpPlayerPitGradeHomeRuns, CmpPlayerPitGradeHomeRuns}},
        {84, {CmpPlayerPitGradeWalks, CmpPlayerPitGradeWalks}},
        {85, {CmpPlayerPitGradeStrikeouts, CmpPlayerPitGradeStrikeouts}},
        {86, {CmpPlayerPitGradeHitsVsLhb, CmpPlayerPitGradeHitsVsLhb}},
        {87, {CmpPlayerPitGradeStrikeoutsVsLhb, CmpPlayerPitGradeStrikeoutsVsLhb}},
        {88, {CmpPlayerPitGradeHitsVsRhb, CmpPlayerPitGradeHitsVsRhb}},
        {89, {CmpPlayerPitGradeStrikeoutsVsRhb, CmpPlayerPitGradeStrikeoutsVsRhb}},
        {90, {CmpPlayerAge, CmpPlayerAge}}, {91, {CmpPlayerSpeed, CmpPlayerSpeed}},
        {92, {CmpPlayerStealing, CmpPlayerStealing}}, {93, {CmpPlayerSacrificeBunt, CmpPlayerSacrificeBunt}},
        {94, {CmpPlayerBuntForHit, CmpPlayerBuntForHit}}, {95, {CmpPlayerRole, CmpPlayerRole}},
        {96, {CmpPlayerRelieverDuration, CmpPlayerRelieverDuration}},
        {97, {CmpPlayerStarterDuration, CmpPlayerStarterDuration}},
        {100, {CmpPlayerRangeAtPitcher, CmpPlayerRangeAtPitcher}}, {101, {CmpPlayerRangeAtCatcher, CmpPlayerRangeAtCatcher}},
        {102, {CmpPlayerRangeAtFirstBase, CmpPlayerRangeAtFirstBase}},
        {103, {CmpPlayerRangeAtSecondBase, CmpPlayerRangeAtSecondBase}},
        {104, {CmpPlayerRangeAtThirdBase, CmpPlayerRangeAtThirdBase}},
        {105, {CmpPlayerRangeAtShortstop, CmpPlayerRangeAtShortstop}},
        {106, {CmpPlayerRangeAtLeftField, CmpPlayerRangeAtLeftField}},
        {107, {CmpPlayerRangeAtCenterField, CmpPlayerRangeAtCenterField}},
        {108, {CmpPlayerRangeAtRightField, CmpPlayerRangeAtRightField}},
    };
    return columns;
}

// Ids 110 to 115 for the screens that list batters. Each entry has a separate real twin, so a
// table that ignored the switch would fail on every one of them.
const std::map<int, Pair> BATTING_STATS2 = {
    {110, {CmpPlayerSeasonOnBasePct, CmpPlayerRealOnBasePct}},
    {111, {CmpPlayerSeasonSluggingPct, CmpPlayerRealSluggingPct}},
    {112, {CmpPlayerSeasonBattingAvgVsLhp, CmpPlayerRealBattingAvgVsLhp}},
    {113, {CmpPlayerSeasonSluggingPctVsLhp, CmpPlayerRealSluggingPctVsLhp}},
    {114, {CmpPlayerSeasonBattingAvgVsRhp, CmpPlayerRealBattingAvgVsRhp}},
    {115, {CmpPlayerSeasonSluggingPctVsRhp, CmpPlayerRealSluggingPctVsRhp}},
};

// The ids start at 110 again, so 110 to 115 mean other columns here than in BATTING_STATS2: 110 is
// batters faced here and on-base percentage there. An id above 108 therefore has a meaning only
// together with the tables of its screen, and no test passes both tables at once.
const std::map<int, Pair> PITCHING_STATS2 = {
    {110, {CmpPlayerSeasonBattersFaced, CmpPlayerRealBattersFaced}},
    {111, {CmpPlayerSeasonDoublesAllowed, CmpPlayerRealDoublesAllowed}},
    {112, {CmpPlayerSeasonTriplesAllowed, CmpPlayerRealTriplesAllowed}},
    {113, {CmpPlayerSeasonHomeRunsAllowed, CmpPlayerRealHomeRunsAllowed}},
    {114, {CmpPlayerSeasonWildPitches, CmpPlayerRealWildPitches}},
    {115, {CmpPlayerSeasonPitchingGamesStarted, CmpPlayerRealPitchingGamesStarted}},
    {116, {CmpPlayerSeasonCompleteGames, CmpPlayerRealCompleteGames}},
    {117, {CmpPlayerSeasonShutouts, CmpPlayerRealShutouts}},
    {118, {CmpPlayerSeasonRunnersPer9, CmpPlayerRealRunnersPer9}},
    {119, {CmpPlayerSeasonHitsPer9, CmpPlayerRealHitsPer9}},
    {120, {CmpPlayerSeasonWalksPer9, CmpPlayerRealWalksPer9}},
};

// Every id from 0 to 200 against what the screen's tables give, with the switch off and on.
void ExpectColumns(std::span<const std::span<const CColumnSort>> tables, bool withGrades, const std::map<int, Pair>& own) {
    // The range reaches past both ends of the known ids, 20 and 120, so the lookup is also tried
    // with ids below, between and above the entries.
    for (int id = 0; id <= 200; ++id) {
        // Null for both settings is the answer for an unknown id, and it stays in place unless one
        // of the maps below has the id.
        Pair expected{nullptr, nullptr};
        // Without batting grades just 70 to 79 drop out. For the pitching staff editor id 75 must
        // give null, while 85, a pitching grade from the common table, must still be found.
        if (auto it = SharedColumns().find(id); it != SharedColumns().end() && (withGrades || id < 70 || id > 79))
            expected = it->second;
        // The screen's own columns are applied last and would win over a shared id, though none of
        // the ids overlap today: the shared ones end at 108 and the own ones begin at 110.
        if (auto it = own.find(id); it != own.end()) expected = it->second;
        // The function pointers themselves are compared and no comparator is run, so this proves
        // the choice of the column's order and not the sorting.
        EXPECT_EQ(FindColumnComparator(tables, id, false), expected.first) << id;
        EXPECT_EQ(FindColumnComparator(tables, id, true), expected.second) << id << " real";
    }
}

TEST(ListScreenColumns, TeamScreenKnowsTheSharedIdsOnly) {
    const std::span<const CColumnSort> tables[] = {CommonColumnSorts(), BattingGradeSorts()};
    // With an empty map of its own, this screen must answer null for 110 and everything above it.
    ExpectColumns(tables, true, {});
}

TEST(ListScreenColumns, PitchingStaffEditorHasNoBattingGradesAndItsOwnPitchingColumns) {
    const std::span<const CColumnSort> tables[] = {CommonColumnSorts(), PitchingStats2Sorts()};
    // The false goes with the missing BattingGradeSorts in the list above; the two have to be
    // changed together.
    ExpectColumns(tables, false, PITCHING_STATS2);
}

TEST(ListScreenColumns, LineupAndDepthChartEditorsHaveTheirOwnBattingColumns) {
    const std::span<const CColumnSort> tables[] = {CommonColumnSorts(), BattingGradeSorts(), BattingStats2Sorts()};
    ExpectColumns(tables, true, BATTING_STATS2);
}

TEST(ListScreenColumns, HeaderRowsOfTheViews) {
    EXPECT_TRUE(TeamListHeaders(0).empty());
    EXPECT_TRUE(TeamListHeaders(8).empty());
    // Element 0 belongs to view 1, hence the view - 1 below: view 7 must have 19 headers. Views 0
    // and 8, just outside the range, give an empty row instead of failing. The counts equal the
    // first seven column counts in PlayerListTest.cpp, so a column added to a view has to be
    // entered in both tests.
    const int counts[] = {14, 10, 13, 13, 12, 12, 19};
    for (int view = 1; view <= 7; ++view) EXPECT_EQ(int(TeamListHeaders(view).size()), counts[view - 1]) << view;
}

}  // namespace
