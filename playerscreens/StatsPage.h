#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

#include "model/PlayerRecord.h"
#include "reports/ReportColumns.h"
#include "ui/Graphics.h"

// The drawing pieces shared by the batting, pitching and fielding pages: panels, captions,
// right-aligned columns with their headings, and the labels of the two season rows.

// A column of a season table: heading and values right-aligned at x.
template <class Source>
struct CStatColumn {
    const char* m_heading;
    int m_x;
    CString (*m_text)(const Source& source);
};

// A column of the split lines, with its x in each column set (-1: not in that set).
template <class Line, std::size_t Sets>
struct CSplitColumn {
    const char* m_heading;
    std::array<int, Sets> m_x;
    CString (*m_text)(const Line& line);
};

// The panel picture stretched to (x, y, width, height), black transparent.
void DrawStatsPanel(int x, int y, int width, int height);
// The page title in black at (320, 30), font 1.
void DrawStatsTitle(const char* title);
// A caption or row label: yellow with shadow, left-aligned.
void DrawStatsCaption(int x, int y, const char* text);
// A heading (yellow) or value (white) with shadow, right-aligned at x.
void DrawStatsHeading(int x, int y, const char* text);
void DrawStatsValue(int x, int y, const char* text);
// The label of the first season row (the league year) and of the second ("Real" in a replay
// league, otherwise the year before).
CString SeasonRowLabel();
CString PreviousRowLabel();

template <class Source, std::size_t N>
void DrawStatsHeadings(const CStatColumn<Source> (&columns)[N], int y) {
    for (const CStatColumn<Source>& c : columns) DrawStatsHeading(c.m_x, y, c.m_heading);
}

template <class Source, std::size_t N>
void DrawStatsRow(const CStatColumn<Source> (&columns)[N], const Source& source, int y) {
    for (const CStatColumn<Source>& c : columns) DrawStatsValue(c.m_x, y, c.m_text(source));
}

// The columns of one set, left to right.
template <class Line, std::size_t Sets, std::size_t N>
std::array<const CSplitColumn<Line, Sets>*, N> ColumnsOfSet(const CSplitColumn<Line, Sets> (&columns)[N], int set,
                                                            std::size_t& count) {
    std::array<const CSplitColumn<Line, Sets>*, N> chosen{};
    count = 0;
    for (const auto& c : columns)
        if (c.m_x[set] >= 0) chosen[count++] = &c;
    std::stable_sort(chosen.begin(), chosen.begin() + count,
                     [set](const auto* a, const auto* b) { return a->m_x[set] < b->m_x[set]; });
    return chosen;
}

template <class Line, std::size_t Sets, std::size_t N>
void DrawSplitHeadings(const CSplitColumn<Line, Sets> (&columns)[N], int set, int y) {
    std::size_t count = 0;
    const auto chosen = ColumnsOfSet(columns, set, count);
    for (std::size_t i = 0; i < count; ++i) DrawStatsHeading(chosen[i]->m_x[set], y, chosen[i]->m_heading);
}

template <class Line, std::size_t Sets, std::size_t N>
void DrawSplitRow(const CSplitColumn<Line, Sets> (&columns)[N], int set, const Line& line, int y) {
    std::size_t count = 0;
    const auto chosen = ColumnsOfSet(columns, set, count);
    for (std::size_t i = 0; i < count; ++i) DrawStatsValue(chosen[i]->m_x[set], y, chosen[i]->m_text(line));
}

// A block of split lines: a panel, the headings of a column set and one captioned row per line.
template <class Line>
struct CSplitRow {
    const char* m_caption;
    int m_y;
    const Line& (*m_line)(const CPlayerRecord& record);
};

template <class Line>
struct CSplitBlock {
    int m_panelY, m_panelHeight;
    int m_set;
    int m_headingY;
    std::array<CSplitRow<Line>, 6> m_rows;   // up to the first without a caption
};

template <class Line, std::size_t Sets, std::size_t N, std::size_t B>
void DrawSplitBlocks(const CSplitColumn<Line, Sets> (&columns)[N], const CSplitBlock<Line> (&blocks)[B],
                     const CPlayerRecord& record) {
    for (const CSplitBlock<Line>& block : blocks) {
        DrawStatsPanel(10, block.m_panelY, 790, block.m_panelHeight);
        for (const CSplitRow<Line>& row : block.m_rows)
            if (row.m_caption) DrawStatsCaption(20, row.m_y, row.m_caption);
        DrawSplitHeadings(columns, block.m_set, block.m_headingY);
        for (const CSplitRow<Line>& row : block.m_rows)
            if (row.m_caption) DrawSplitRow(columns, block.m_set, row.m_line(record), row.m_y);
    }
}

// A left/right panel of the Overall sub-views (90 high from top): caption, the hand set's
// headings, this season's line and the one before.
template <class Line, std::size_t Sets, std::size_t N>
void DrawHandPanel(const CSplitColumn<Line, Sets> (&columns)[N], int set, int top, const char* caption,
                   const Line& season, const Line& previous) {
    DrawStatsPanel(10, top, 790, 90);
    SelectFontIndex(1);
    DrawStatsCaption(20, top + 5, caption);
    DrawSplitHeadings(columns, set, top + 25);
    DrawStatsCaption(20, top + 45, SeasonRowLabel());
    DrawStatsCaption(20, top + 60, PreviousRowLabel());
    DrawSplitRow(columns, set, season, top + 45);
    DrawSplitRow(columns, set, previous, top + 60);
}

// The Postseason sub-view: one row under the headings of a set.
template <class Line, std::size_t Sets, std::size_t N>
void DrawPostseasonView(const char* title, const CSplitColumn<Line, Sets> (&columns)[N], int set, const Line& line) {
    DrawStatsTitle(title);
    DrawStatsPanel(10, 70, 790, 50);
    SelectFontIndex(1);
    DrawSplitHeadings(columns, set, 75);
    DrawStatsCaption(20, 95, "Postseason");
    DrawSplitRow(columns, set, line, 95);
}

// The Minors sub-view: the AAA, AA and A lines under the headings of a set.
template <class Line, std::size_t Sets, std::size_t N>
void DrawMinorsView(const char* title, const CSplitColumn<Line, Sets> (&columns)[N], int set, const Line (&levels)[3]) {
    static const char* const LEVEL_NAMES[3] = {"AAA", "AA", "A"};
    DrawStatsTitle(title);
    DrawStatsPanel(10, 70, 790, 90);
    SelectFontIndex(1);
    DrawSplitHeadings(columns, set, 75);
    for (int level = 0; level < 3; ++level) {
        DrawStatsCaption(20, 95 + 20 * level, LEVEL_NAMES[level]);
        DrawSplitRow(columns, set, levels[level], 95 + 20 * level);
    }
}

// A line of the Records sub-views: caption at x 40, value at x 250, 20 pixels apart from y 90.
struct CRecordRow {
    const char* m_caption;
    CString m_value;
};

// The Records sub-view (font 5): its heading, the rows, the award's name and the award years.
void DrawRecordsView(int panelWidth, const char* heading, const CRecordRow* rows, int count, const CString& awardName,
                     const CString& awardYears);

// A row of the streak sub-views: the current count after the left caption, the longest after
// the right one (none on a row with one caption).
struct CStreakRow {
    const char* m_current;
    int m_currentValue;
    const char* m_longest;
    int m_longestValue;
    int m_currentX = 0;   // 0: the page's x for current counts
};

// Panels of 30 pixels from y 70, 40 apart; captions at x 20 and rightX, values at the given x.
void DrawStreakRows(const CStreakRow* rows, int count, int currentX, int rightX, int longestX);

// The seasons in which the award flag of a history row is set, each followed by a blank; all
// 25 rows are visited.
CString AwardYears(const CBattingHistoryRow (&rows)[kHistoryRows]);
CString AwardYears(const CPitchingHistoryRow (&rows)[kHistoryRows]);
