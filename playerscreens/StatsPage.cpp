/*
 * Draws the common parts of the statistics pages at fixed screen positions. Font, alignment and
 * text colour are shared drawing state: the caption, heading and value helpers set alignment and
 * colour but leave the font to the caller, who must select it first. The streak and records views
 * are composed from these helpers, and AwardYears turns history rows into a text of years.
 */
#include "playerscreens/StatsPage.h"

#include "model/League.h"
#include "playerscreens/PlayerScreen.h"
#include "ui/Graphics.h"

void DrawStatsPanel(int x, int y, int width, int height) { BlitSurface(g_sback2Surface, x, y, width, height, 0); }

void DrawStatsTitle(const char* title) {
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(0);
    PutText(320, 30, title);
}

void DrawStatsCaption(int x, int y, const char* text) {
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(x, y, text);
}

void DrawStatsHeading(int x, int y, const char* text) {
    SetAlign(2);
    SetTextColorIndex(6);
    PutShadowText(x, y, text);
}

void DrawStatsValue(int x, int y, const char* text) {
    SetAlign(2);
    SetTextColorIndex(100);
    PutShadowText(x, y, text);
}

CString SeasonRowLabel() { return IntToText(g_league->m_year); }

CString PreviousRowLabel() { return g_league->m_leagueMode ? CString("Real") : IntToText(g_league->m_year - 1); }

void DrawStreakRows(const CStreakRow* rows, int count, int currentX, int rightX, int longestX) {
    for (int i = 0; i < count; ++i) {
        const CStreakRow& row = rows[i];
        // Row 2 has its panel at y 150 and its text at 155; a 30-pixel panel every 40 leaves a gap
        // of 10.
        const int y = 70 + 40 * i;
        DrawStatsPanel(10, y, 790, 30);
        SelectFontIndex(1);
        DrawStatsCaption(20, y + 5, row.m_current);
        // Changes the colour alone, so the count keeps the left alignment set by DrawStatsCaption.
        SetTextColorIndex(100);
        PutShadowText(row.m_currentX ? row.m_currentX : currentX, y + 5, IntToText(row.m_currentValue));
        if (!row.m_longest) continue;
        DrawStatsCaption(rightX, y + 5, row.m_longest);
        SetTextColorIndex(100);
        PutShadowText(longestX, y + 5, IntToText(row.m_longestValue));
    }
}

void DrawRecordsView(int panelWidth, const char* heading, const CRecordRow* rows, int count, const CString& awardName,
                     const CString& awardYears) {
    DrawStatsTitle("Awards and personal records");
    DrawStatsPanel(20, 70, panelWidth, 240);
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(9);
    PutShadowText(40, 70, heading);
    for (int i = 0; i < count; ++i) {
        // Eight rows fit: the eighth is at y 230, and a ninth would land on the award caption at
        // 250.
        DrawStatsCaption(40, 90 + 20 * i, rows[i].m_caption);
        SetTextColorIndex(100);
        PutShadowText(250, 90 + 20 * i, rows[i].m_value);
    }
    DrawStatsCaption(40, 250, awardName + " :");
    SetTextColorIndex(100);
    PutShadowText(50, 270, awardYears);
}

namespace {

constexpr CButtonSpec SUB_VIEW_BUTTONS[] = {
    {"Overall", 125, 510, 225, 530, 21}, {"Situational", 275, 510, 375, 530, 22},
    {"Game by Game", 425, 510, 530, 530, 23}, {"Postseason", 575, 510, 675, 530, 24},
    {"Minors", 125, 535, 225, 555, 28}, {"Career", 275, 535, 375, 555, 25},
    {"Streaks", 425, 535, 530, 555, 26}, {"Records", 575, 535, 675, 555, 27},
};

}  // namespace

void CPlayerScreen::DrawSubViewBar() {
    g_drawColor = 2;
    DrawLine(1, 505, 800, 505);
    AddButtons(SUB_VIEW_BUTTONS);
    // Set again so that the lower rule does not depend on the colour AddButtons leaves behind.
    g_drawColor = 2;
    DrawLine(1, 560, 800, 560);
}

namespace {

// A season whose award is given but whose row the rollover has not closed yet is the one being
// played.
template <class Row>
CString AwardYearsOf(const Row (&rows)[kHistoryRows]) {
    // Years follow row order. Awards in rows dated 1996 and 0, with the league in 1998, give "1996
    // 1998 "; without awards the text is empty.
    CString years;
    for (const Row& row : rows)
        if (row.m_award) years += IntToText(row.m_year ? row.m_year : g_league->m_year) + " ";
    return years;
}

}  // namespace

CString AwardYears(const CBattingHistoryRow (&rows)[kHistoryRows]) { return AwardYearsOf(rows); }
CString AwardYears(const CPitchingHistoryRow (&rows)[kHistoryRows]) { return AwardYearsOf(rows); }
