/*
 * Draws the pitching page of a player: DrawPitchingPage picks one view from m_subView, passes it
 * what it needs from the player's record, and finishes with the sub-view bar. Most views are
 * driven by tables that pair a heading and an x position with a function that turns one member
 * into text, so a column is changed in its table and not in drawing code. Split lines (weeks,
 * months, home and away, handedness) share one table with several sets of positions, while the
 * overall view has three tables of its own for season totals. The views here see the record
 * through a const reference and write nothing to it.
 */
#include "model/League.h"
#include "model/Player.h"
#include "playerscreens/CareerTables.h"
#include "playerscreens/PlayerScreen.h"
#include "playerscreens/StatsPage.h"
#include "ui/Graphics.h"

namespace {

using namespace columns;

// The column sets of the pitching split lines.
enum { WEEK, POST, HAND, SETS };
using CPitchingColumn = CSplitColumn<CPitchingLine, SETS>;

// Stands in the place of an x position. The real positions in the table are all positive, so -1
// cannot be mistaken for one.
constexpr int NO = -1;   // not in the set

// The three numbers are x positions in the order WEEK, POST, HAND, so they must follow the enum.
// POST is WEEK moved right by 10 throughout: ERA is at 420 and 430. Hits have two entries because
// the heading differs by set: "HA" in WEEK and POST, "H" in HAND. The entries need not run from
// left to right: K comes before BB here, yet WEEK places K at 500 and BB at 460.
const CPitchingColumn LINE_COLUMNS[] = {
    {"G", {130, 140, NO}, &Count<&CPitchingLine::m_games>},
    {"GS", {155, 165, NO}, &Count<&CPitchingLine::m_gamesStarted>},
    {"W", {180, 190, NO}, &Count<&CPitchingLine::m_wins>},
    {"L", {205, 215, NO}, &Count<&CPitchingLine::m_losses>},
    {"S", {230, 240, NO}, &Count<&CPitchingLine::m_saves>},
    {"BF", {NO, NO, 100}, &Count<&CPitchingLine::m_battersFaced>},
    {"AB", {NO, NO, 140}, &Count<&CPitchingLine::m_atBats>},
    {"IP", {280, 290, NO}, &InningsOf<&CPitchingLine::m_inningsPitched, &CPitchingLine::m_inningsThirds>},
    {"HA", {320, 330, NO}, &Count<&CPitchingLine::m_hits>},
    {"H", {NO, NO, 180}, &Count<&CPitchingLine::m_hits>},
    {"2B", {NO, NO, 205}, &Count<&CPitchingLine::m_doubles>},
    {"3B", {NO, NO, 230}, &Count<&CPitchingLine::m_triples>},
    {"HR", {NO, NO, 255}, &Count<&CPitchingLine::m_homeRuns>},
    {"R", {345, 355, NO}, &Count<&CPitchingLine::m_runs>},
    {"RBI", {NO, NO, 295}, &Count<&CPitchingLine::m_rbiAllowed>},
    {"ER", {370, 380, NO}, &Count<&CPitchingLine::m_earnedRuns>},
    {"ERA", {420, 430, NO}, &Rate<&CPitchingLine::m_era, 2>},
    {"K", {500, 510, 335}, &Count<&CPitchingLine::m_strikeouts>},
    {"BB", {460, 470, 375}, &Count<&CPitchingLine::m_walks>},
    {"HP", {NO, NO, 400}, &Count<&CPitchingLine::m_hitBatsmen>},
    {"SH", {NO, NO, 425}, &Count<&CPitchingLine::m_sacrificeHits>},
    {"SF", {NO, NO, 450}, &Count<&CPitchingLine::m_sacrificeFlies>},
    {"AVG", {550, 560, 500}, &Rate<&CPitchingLine::m_oppAvg, 3>},
    {"OBP", {NO, NO, 550}, &Rate<&CPitchingLine::m_oppObp, 3>},
    {"SLG", {NO, NO, 600}, &Rate<&CPitchingLine::m_oppSlg, 3>},
    {"CG", {590, 600, NO}, &Count<&CPitchingLine::m_completeGames>},
    {"SHO", {630, 640, NO}, &Count<&CPitchingLine::m_shutouts>},
};

// First of the three bands of the overall view. These columns read CPitchingTotals and not
// CPitchingLine, so they cannot be shared with the split table even where the members have the
// same names.
const CStatColumn<CPitchingTotals> FIRST_COLUMNS[] = {
    {"G", 100, &Count<&CPitchingTotals::m_games>},
    {"GS", 125, &Count<&CPitchingTotals::m_gamesStarted>},
    {"W", 150, &Count<&CPitchingTotals::m_wins>},
    {"L", 175, &Count<&CPitchingTotals::m_losses>},
    {"S", 200, &Count<&CPitchingTotals::m_saves>},
    {"IP", 250, &InningsOf<&CPitchingTotals::m_inningsPitched, &CPitchingTotals::m_inningsThirds>},
    {"HA", 290, &Count<&CPitchingTotals::m_hits>},
    {"R", 330, &Count<&CPitchingTotals::m_runs>},
    {"ER", 370, &Count<&CPitchingTotals::m_earnedRuns>},
    {"ERA", 420, &Rate<&CPitchingTotals::m_era, 2>},
    {"BB", 460, &Count<&CPitchingTotals::m_walks>},
    {"K", 500, &Count<&CPitchingTotals::m_strikeouts>},
    {"2B", 525, &Count<&CPitchingTotals::m_doubles>},
    {"3B", 550, &Count<&CPitchingTotals::m_triples>},
    {"HR", 575, &Count<&CPitchingTotals::m_homeRuns>},
    {"AVG", 625, &Rate<&CPitchingTotals::m_oppAvg, 3>},
    {"OBP", 675, &Rate<&CPitchingTotals::m_oppObp, 3>},
    {"SLG", 725, &Rate<&CPitchingTotals::m_oppSlg, 3>},
};

// Second band, drawn under its own headings. Its x positions are independent of the first band:
// nothing lines up between them, so a column can move here without touching the others.
const CStatColumn<CPitchingTotals> SECOND_COLUMNS[] = {
    {"BF", 110, &Count<&CPitchingTotals::m_battersFaced>},
    {"HP", 135, &Count<&CPitchingTotals::m_hitBatsmen>},
    {"CI", 160, &Count<&CPitchingTotals::m_catcherInterference>},
    {"SF", 185, &Count<&CPitchingTotals::m_sacrificeFlies>},
    {"SH", 210, &Count<&CPitchingTotals::m_sacrificeHits>},
    {"WP", 235, &Count<&CPitchingTotals::m_wildPitches>},
    {"BK", 260, &Count<&CPitchingTotals::m_balks>},
    {"SB", 310, &Count<&CPitchingTotals::m_stolenBases>},
    {"CS", 335, &Count<&CPitchingTotals::m_caughtStealing>},
    {"GDP", 375, &Count<&CPitchingTotals::m_doublePlays>},
    {"R/9", 435, &Rate<&CPitchingTotals::m_runnersPer9, 1>},
    {"H/9", 485, &Rate<&CPitchingTotals::m_hitsPer9, 1>},
    {"BB/9", 535, &Rate<&CPitchingTotals::m_walksPer9, 1>},
    {"K/9", 585, &Rate<&CPitchingTotals::m_strikeoutsPer9, 1>},
    {"HR/9", 635, &Rate<&CPitchingTotals::m_homeRunsPer9, 1>},
    {"CERA", 685, &Rate<&CPitchingTotals::m_componentEra, 2>},
    {"RS/G", 735, &Rate<&CPitchingTotals::m_runSupport, 1>},
};

// Third band. Four of its five percentages (RLS%, IRS%, CG%, QS%) go through Rate and only SV%
// through Percent, so a percentage added here needs the one that fits how its member is stored.
const CStatColumn<CPitchingTotals> THIRD_COLUMNS[] = {
    {"RL", 110, &Count<&CPitchingTotals::m_runnersLeft>},
    {"RLS", 150, &Count<&CPitchingTotals::m_runnersLeftScored>},
    {"RLS%", 195, &Rate<&CPitchingTotals::m_runnersLeftScoredPct, 1>},
    {"IR", 235, &Count<&CPitchingTotals::m_inheritedRunners>},
    {"IRS", 275, &Count<&CPitchingTotals::m_inheritedRunnersScored>},
    {"IRS%", 320, &Rate<&CPitchingTotals::m_inheritedScoredPct, 1>},
    {"SVO", 360, &Count<&CPitchingTotals::m_saveOpportunities>},
    {"BS", 385, &Count<&CPitchingTotals::m_blownSaves>},
    // The save percentage is kept as a fraction.
    {"SV%", 425, &Percent<&CPitchingTotals::m_savePct, 1>},
    {"HLD", 460, &Count<&CPitchingTotals::m_holds>},
    {"RA", 485, &Count<&CPitchingTotals::m_reliefAppearances>},
    {"GF", 510, &Count<&CPitchingTotals::m_gamesFinished>},
    {"CG", 535, &Count<&CPitchingTotals::m_completeGames>},
    {"CG%", 575, &Rate<&CPitchingTotals::m_completeGamePct, 1>},
    {"SHO", 615, &Count<&CPitchingTotals::m_shutouts>},
    {"QS", 640, &Count<&CPitchingTotals::m_qualityStarts>},
    {"QS%", 680, &Rate<&CPitchingTotals::m_qualityStartPct, 1>},
};

using Row = CSplitRow<CPitchingLine>;

// Each row holds a label, its y and a function that picks the line out of a record. The functions
// capture nothing, so the table can be constant and serve whichever player is shown. They return
// references, so no line is copied. Months are indexed by season part and not by calendar: index 0
// is March and April together, 1 is May, and 5 is September and October. Rows inside a block are
// 15 apart.
const CSplitBlock<CPitchingLine> SITUATIONAL_BLOCKS[] = {
    {70, 60, WEEK, 75,
     {Row{"This Week", 90, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitThisWeek; }},
      Row{"Last Week", 105, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitLastWeek; }}}},
    {140, 125, WEEK, 145,
     {Row{"Mar/Apr", 165, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitByMonth[0]; }},
      Row{"May", 180, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitByMonth[1]; }},
      Row{"June", 195, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitByMonth[2]; }},
      Row{"July", 210, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitByMonth[3]; }},
      Row{"August", 225, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitByMonth[4]; }},
      Row{"Sep/Oct", 240, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitByMonth[5]; }}}},
    {275, 60, WEEK, 280,
     {Row{"At home", 295, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitHome; }},
      Row{"Away", 310, [](const CPlayerRecord& r) -> const CPitchingLine& { return r.m_pitAway; }}}},
};

// Each of the three bands is a heading line followed by two rows, first m_pitSeason and then
// m_pitReal, both read through the same columns so that the figures stand under each other for
// comparison.
void DrawOverall(const CPlayerRecord& p) {
    DrawStatsTitle("Overall Pitching Stats and L/R Splits");
    DrawStatsPanel(10, 70, 790, 200);
    SelectFontIndex(1);
    DrawStatsCaption(20, 75, "Overall pitching stats :");
    // The row labels are drawn apart from the figures, so these heights must equal those passed to
    // DrawStatsRow below: 115, 170 and 225 for m_pitSeason, and 15 lower, at 130, 185 and 240, for
    // m_pitReal. Moving a band means changing both places.
    for (int y : {115, 170, 225}) DrawStatsCaption(20, y, SeasonRowLabel());
    for (int y : {130, 185, 240}) DrawStatsCaption(20, y, PreviousRowLabel());
    DrawStatsHeadings(FIRST_COLUMNS, 95);
    DrawStatsRow(FIRST_COLUMNS, p.m_pitSeason, 115);
    DrawStatsRow(FIRST_COLUMNS, p.m_pitReal, 130);
    DrawStatsHeadings(SECOND_COLUMNS, 150);
    DrawStatsRow(SECOND_COLUMNS, p.m_pitSeason, 170);
    DrawStatsRow(SECOND_COLUMNS, p.m_pitReal, 185);
    DrawStatsHeadings(THIRD_COLUMNS, 205);
    DrawStatsRow(THIRD_COLUMNS, p.m_pitSeason, 225);
    DrawStatsRow(THIRD_COLUMNS, p.m_pitReal, 240);

    // The handedness panels go back to the split table with its HAND set, which leaves out wins,
    // innings and ERA and shows what the batters did instead.
    DrawHandPanel(LINE_COLUMNS, HAND, 280, "Versus LHB:", p.m_pitVsLhb, p.m_pitRealVsLhb);
    DrawHandPanel(LINE_COLUMNS, HAND, 380, "Versus RHB:", p.m_pitVsRhb, p.m_pitRealVsRhb);
}

void DrawStreaks(const CPlayerRecord& p) {
    DrawStatsTitle("Pitching Streaks");
    // Each row gives a current streak and the longest one beside it. The last row has no longest
    // value, so it passes a null label and 0, and it alone sets the fifth member.
    const CStreakRow rows[] = {
        {"Current winning streak:", p.m_winStreak, "Longest winning streak :", p.m_winStreakBest},
        {"Current losing streak:", p.m_lossStreak, "Longest losing streak :", p.m_lossStreakBest},
        {"Current home winning streak:", p.m_homeWinStreak, "Longest home winning streak :", p.m_homeWinStreakBest},
        {"Current home losing streak:", p.m_homeLossStreak, "Longest home losing streak :", p.m_homeLossStreakBest},
        {"Current away winning streak:", p.m_awayWinStreak, "Longest away winning streak :", p.m_awayWinStreakBest},
        {"Current away losing streak:", p.m_awayLossStreak, "Longest away losing streak :", p.m_awayLossStreakBest},
        {"Consecutive save opportunities converted:", p.m_savesConverted, nullptr, 0, 320},
    };
    // The 7 is the number of rows above and is not derived from the array, so it must change when
    // a row is added or removed.
    DrawStreakRows(rows, 7, 250, 300, 550);
}

void DrawRecords(const CPlayerRecord& p) {
    // The values are turned into text here because the rows mix units: some carry a suffix, such
    // as " HA", and the award counts stand alone.
    const CRecordRow rows[] = {
        {"Longest winning streak :", IntToText(p.m_winStreakCareerBest) + " consecutive decisions"},
        {"Longest losing streak :", IntToText(p.m_lossStreakCareerBest) + " consecutive decisions"},
        {"K/Game :", IntToText(p.m_bestGameStrikeouts) + " K`s"},
        {"BB/Game :", IntToText(p.m_bestGameWalksAllowed) + " BB`s"},
        {"HA/Game :", IntToText(p.m_bestGameHitsAllowed) + " HA"},
        {"Player Of The Game :", IntToText(p.m_playerOfGameAwards)},
        {"Player Of The Week :", IntToText(p.m_playerOfWeekPitching)},
        {"Pitcher Of The Month :", IntToText(p.m_pitcherOfMonthAwards)},
    };
    // The award's name comes from the league, so the view follows whatever name is stored there.
    // It sits in a character array, and sizeof gives the array's full width; it would give the
    // size of a pointer if the member became one. The 8 must match the number of rows.
    DrawRecordsView(430, "Pitching : ", rows, 8,
                    FieldToText(g_league->m_pitcherAwardName, sizeof g_league->m_pitcherAwardName),
                    AwardYears(p.m_pitHistory));
}

}  // namespace

void CPlayerScreen::DrawPitchingPage() {
    const CPlayerRecord& p = m_player->Record();
    switch (m_subView) {
        case OVERALL: DrawOverall(p); break;
        case SITUATIONAL:
            DrawStatsTitle("Situational Pitching Stats");
            DrawSplitBlocks(LINE_COLUMNS, SITUATIONAL_BLOCKS, p);
            break;
        case GAME_BY_GAME: DrawTextView(); break;
        // Postseason and minor league views share the POST set and differ only in title and in the
        // lines they pass.
        case POSTSEASON: DrawPostseasonView("Postseason Pitching Stats", LINE_COLUMNS, POST, p.m_pitPostseason); break;
        case CAREER: DrawCareerPitchingStats(*m_player); break;
        case STREAKS: DrawStreaks(p); break;
        case RECORDS: DrawRecords(p); break;
        case MINORS: DrawMinorsView("Minor League Pitching Stats", LINE_COLUMNS, POST, p.m_pitMinors); break;
        default: break;
    }
    // Drawn after the switch for each view, and also when m_subView matches no case, so the bar is
    // there even when the page has no content.
    DrawSubViewBar();
}
