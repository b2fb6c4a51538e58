/*
 * Draws the batting page of the player screen: the chosen sub-view picks one drawing routine,
 * which reads the player's record and puts its numbers at fixed positions. The tables say what is
 * shown where, pairing a heading and x position with a function for one statistic, and are handed
 * to shared helpers for headings and rows. One table serves all split lines by giving each column
 * a position per column set. The sub-view bar is drawn last, whatever the view.
 */
#include "model/League.h"
#include "model/Player.h"
#include "playerscreens/CareerTables.h"
#include "playerscreens/PlayerScreen.h"
#include "playerscreens/StatsPage.h"
#include "ui/Graphics.h"

namespace {

using namespace columns;

// The column sets of the batting split lines.
enum { WEEK, LATE, SCORING, POST, HAND, SETS };
using CBattingColumn = CSplitColumn<CBattingLine, SETS>;

constexpr int NO = -1;   // not in the set

// The five positions follow the order WEEK, LATE, SCORING, POST, HAND. WEEK shows G, SB and CS;
// LATE puts PA, SH and SF in the same places, 130, 495 and 520; SCORING is LATE without R, whose
// place at 365 stays blank. POST is WEEK moved 10 to the right and HAND is LATE moved 30 to the
// left, so AB stands at 170, 180 and 140.
const CBattingColumn LINE_COLUMNS[] = {
    {"G", {130, NO, NO, 140, NO}, &Count<&CBattingLine::m_games>},
    {"PA", {NO, 130, 130, NO, 100}, &Count<&CBattingLine::m_plateAppearances>},
    {"AB", {170, 170, 170, 180, 140}, &Count<&CBattingLine::m_atBats>},
    {"H", {210, 210, 210, 220, 180}, &Count<&CBattingLine::m_hits>},
    {"2B", {235, 235, 235, 245, 205}, &Count<&CBattingLine::m_doubles>},
    {"3B", {260, 260, 260, 270, 230}, &Count<&CBattingLine::m_triples>},
    {"HR", {285, 285, 285, 295, 255}, &Count<&CBattingLine::m_homeRuns>},
    {"RBI", {325, 325, 325, 335, 295}, &Count<&CBattingLine::m_rbi>},
    {"R", {365, 365, NO, 375, 335}, &Count<&CBattingLine::m_runs>},
    {"K", {405, 405, 405, 415, 375}, &Count<&CBattingLine::m_strikeouts>},
    {"BB", {445, 445, 445, 455, 415}, &Count<&CBattingLine::m_walks>},
    {"HP", {470, 470, 470, 480, 440}, &Count<&CBattingLine::m_hitByPitch>},
    {"SB", {495, NO, NO, 505, NO}, &Count<&CBattingLine::m_stolenBases>},
    {"CS", {520, NO, NO, 530, NO}, &Count<&CBattingLine::m_caughtStealing>},
    {"SH", {NO, 495, 495, NO, 465}, &Count<&CBattingLine::m_sacrificeHits>},
    {"SF", {NO, 520, 520, NO, 490}, &Count<&CBattingLine::m_sacrificeFlies>},
    {"AVG", {570, 570, 570, 580, 540}, &Rate<&CBattingLine::m_avg, 3>},
    {"OBP", {620, 620, 620, 630, 590}, &Rate<&CBattingLine::m_obp, 3>},
    {"SLG", {670, 670, 670, 680, 640}, &Rate<&CBattingLine::m_slg, 3>},
};

// The first of two column groups for the overall totals, with x growing from 100 to 770. Count and
// Rate take the member as a template argument, so a column is bound to its field when compiled,
// and adding one needs a line here and room beside its neighbours.
const CStatColumn<CBattingTotals> UPPER_COLUMNS[] = {
    {"G", 100, &Count<&CBattingTotals::m_games>},
    {"GS", 140, &Count<&CBattingTotals::m_gamesStarted>},
    {"PA", 180, &Count<&CBattingTotals::m_plateAppearances>},
    {"AB", 220, &Count<&CBattingTotals::m_atBats>},
    {"H", 260, &Count<&CBattingTotals::m_hits>},
    {"2B", 285, &Count<&CBattingTotals::m_doubles>},
    {"3B", 310, &Count<&CBattingTotals::m_triples>},
    {"HR", 335, &Count<&CBattingTotals::m_homeRuns>},
    {"RBI", 375, &Count<&CBattingTotals::m_rbi>},
    {"R", 415, &Count<&CBattingTotals::m_runs>},
    {"K", 455, &Count<&CBattingTotals::m_strikeouts>},
    {"BB", 495, &Count<&CBattingTotals::m_walks>},
    {"IW", 520, &Count<&CBattingTotals::m_intentionalWalks>},
    {"HP", 545, &Count<&CBattingTotals::m_hitByPitch>},
    {"SH", 570, &Count<&CBattingTotals::m_sacrificeHits>},
    {"SF", 595, &Count<&CBattingTotals::m_sacrificeFlies>},
    {"CI", 620, &Count<&CBattingTotals::m_catcherInterference>},
    {"AVG", 670, &Rate<&CBattingTotals::m_avg, 3>},
    {"OBP", 720, &Rate<&CBattingTotals::m_obp, 3>},
    {"SLG", 770, &Rate<&CBattingTotals::m_slg, 3>},
};

// The second group, drawn below the first from the same CBattingTotals. It starts again at x 100,
// so the row labels at x 20 fit both.
const CStatColumn<CBattingTotals> LOWER_COLUMNS[] = {
    {"RC", 100, &Rate<&CBattingTotals::m_runsCreated, 1>},
    {"RC/27", 150, &Rate<&CBattingTotals::m_runsCreated27, 2>},
    {"ISO", 200, &Rate<&CBattingTotals::m_isolatedPower, 3>},
    {"TAVG", 250, &Rate<&CBattingTotals::m_totalAverage, 3>},
    {"OPS", 300, &Rate<&CBattingTotals::m_ops, 3>},
    {"GW", 330, &Count<&CBattingTotals::m_gameWinningHits>},
    {"GDP", 365, &Count<&CBattingTotals::m_doublePlays>},
    {"TB", 405, &Count<&CBattingTotals::m_totalBases>},
    {"EBH", 445, &Count<&CBattingTotals::m_extraBaseHits>},
    {"SB", 470, &Count<&CBattingTotals::m_stolenBases>},
    {"CS", 495, &Count<&CBattingTotals::m_caughtStealing>},
    {"SB%", 545, &Rate<&CBattingTotals::m_stealPct, 1>},
};

using Row = CSplitRow<CBattingLine>;

// A block names its column set and its rows, which lie 15 apart. The first two numbers of a block
// add up to 10 less than the start of the next, as 70 + 60 = 130 before 140, so a new row pushes
// down every block after it. The written return type of the row functions matters: without it they
// would hand back a copy instead of a reference into the record.
const CSplitBlock<CBattingLine> SITUATIONAL_BLOCKS[] = {
    {70, 60, WEEK, 75,
     {Row{"This Week", 90, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batThisWeek; }},
      Row{"Last Week", 105, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batLastWeek; }}}},
    {140, 125, WEEK, 145,
     {Row{"Mar/Apr", 165, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batByMonth[0]; }},
      Row{"May", 180, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batByMonth[1]; }},
      Row{"June", 195, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batByMonth[2]; }},
      Row{"July", 210, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batByMonth[3]; }},
      Row{"August", 225, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batByMonth[4]; }},
      Row{"Sep/Oct", 240, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batByMonth[5]; }}}},
    {275, 60, WEEK, 280,
     {Row{"At home", 295, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batHome; }},
      Row{"Away", 310, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batAway; }}}},
    {345, 45, LATE, 350,
     {Row{"Close/Late", 370, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batCloseLate; }}}},
    {400, 45, SCORING, 405,
     {Row{"Run. i.s.p.", 425, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batRisp; }}}},
    {455, 45, SCORING, 460,
     {Row{"Pinch hitting", 480, [](const CPlayerRecord& r) -> const CBattingLine& { return r.m_batPinchHitting; }}}},
};

void DrawOverall(const CPlayerRecord& p) {
    DrawStatsTitle("Overall Batting Stats and L/R Splits");
    DrawStatsPanel(10, 70, 790, 135);
    SelectFontIndex(1);
    DrawStatsCaption(20, 75, "Overall batting stats :");
    // Labels and figures are placed separately, so these heights must match the rows below: 115
    // and 170 for m_batSeason, 130 and 185 for m_batReal.
    for (int y : {115, 170}) DrawStatsCaption(20, y, SeasonRowLabel());
    for (int y : {130, 185}) DrawStatsCaption(20, y, PreviousRowLabel());
    DrawStatsHeadings(UPPER_COLUMNS, 95);
    DrawStatsRow(UPPER_COLUMNS, p.m_batSeason, 115);
    DrawStatsRow(UPPER_COLUMNS, p.m_batReal, 130);
    DrawStatsHeadings(LOWER_COLUMNS, 150);
    DrawStatsRow(LOWER_COLUMNS, p.m_batSeason, 170);
    DrawStatsRow(LOWER_COLUMNS, p.m_batReal, 185);

    // The same HAND columns serve both panels, 105 apart, so the two splits line up.
    DrawHandPanel(LINE_COLUMNS, HAND, 220, "Versus LHP:", p.m_batVsLhp, p.m_batRealVsLhp);
    DrawHandPanel(LINE_COLUMNS, HAND, 325, "Versus RHP:", p.m_batVsRhp, p.m_batRealVsRhp);
}

void DrawStreaks(const CPlayerRecord& p) {
    DrawStatsTitle("Batting Streaks");
    const CStreakRow rows[] = {
        {"Current hitting streak:", p.m_hitStreak, "Longest hitting streak :", p.m_hitStreakBest},
        {"Current HR streak:", p.m_homeRunStreak, "Longest HR streak :", p.m_homeRunStreakBest},
        {"Current RBI streak:", p.m_rbiStreak, "Longest RBI streak :", p.m_rbiStreakBest},
        {"Current R streak:", p.m_runStreak, "Longest R streak :", p.m_runStreakBest},
    };
    // The 4 is the number of entries in rows and has to change with it.
    DrawStreakRows(rows, 4, 190, 220, 400);
}

void DrawRecords(const CPlayerRecord& p) {
    // For 450, 440 and 430 this gives "450 feet,440 feet,430 feet."; all three entries are
    // printed, whatever they hold.
    const CString longest = IntToText(p.m_longestHomeRunFeet[0]) + " feet," + IntToText(p.m_longestHomeRunFeet[1]) +
                            " feet," + IntToText(p.m_longestHomeRunFeet[2]) + " feet.";
    const CRecordRow rows[] = {
        {"Longest hitting streak :", IntToText(p.m_hitStreakCareerBest) + " Games"},
        {"3 longest homeruns :", longest},
        {"R/Game :", IntToText(p.m_bestGameRuns) + " Runs"},
        {"H/Game :", IntToText(p.m_bestGameHits) + " Hits"},
        {"RBI/Game :", IntToText(p.m_bestGameRbi) + " RBI"},
        {"Player Of The Game :", IntToText(p.m_playerOfGameAwards)},
        {"Player Of The Week :", IntToText(p.m_playerOfWeekBatting)},
        {"Batter Of The Month :", IntToText(p.m_batterOfMonthAwards)},
    };
    // The 8 must equal the number of rows. The award name is passed with the size of its field,
    // since it comes from the league's data and not from a fixed text here.
    DrawRecordsView(440, "Batting : ", rows, 8, FieldToText(g_league->m_batterAwardName, sizeof g_league->m_batterAwardName),
                    AwardYears(p.m_batHistory));
}

}  // namespace

void CPlayerScreen::DrawBattingPage() {
    // m_player must be set by now; the views below share this one reference to its record, except
    // the text view and the career table, which are not given it.
    const CPlayerRecord& p = m_player->Record();
    switch (m_subView) {
        case OVERALL: DrawOverall(p); break;
        case SITUATIONAL:
            DrawStatsTitle("Situational Batting Stats");
            DrawSplitBlocks(LINE_COLUMNS, SITUATIONAL_BLOCKS, p);
            break;
        case GAME_BY_GAME: DrawTextView(); break;
        case POSTSEASON: DrawPostseasonView("Postseason Batting Stats", LINE_COLUMNS, POST, p.m_batPostseason); break;
        case CAREER: DrawCareerBattingStats(*m_player); break;
        case STREAKS: DrawStreaks(p); break;
        case RECORDS: DrawRecords(p); break;
        case MINORS: DrawMinorsView("Minor League Batting Stats", LINE_COLUMNS, POST, p.m_batMinors); break;
        default: break;
    }
    DrawSubViewBar();
}
