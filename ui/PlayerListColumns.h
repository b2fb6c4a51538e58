#pragma once
#include <span>

#include "model/Player.h"
#include "platform/String.h"

// How a column of a player list view is drawn.
enum class ColumnStyle {
    Plain,     // white, right-aligned
    Hand,      // the "B" or "T" letter: yellow with drop shadow, right-aligned
    Rating,    // DrawRatingNumber, right-aligned
    Word,      // white, centred
    Green,     // range letters of P, 1B, 3B, LF, RF: colour 9
    Yellow,    // range letters of C, 2B, SS, CF: colour 6
};

// One column: its offset from the list's left edge, its look and its text (the real-life
// blocks when `real` is set) or, for ratings, its value.
struct CListColumn {
    int m_offset;
    ColumnStyle m_style;
    CString (*m_text)(const CPlayer& player, bool real);
    int (*m_value)(const CPlayer& player);
};

// The columns of view 1..11; an empty span for any other view. The grade and talent arrays
// hold hits, doubles, triples, home runs, strikeouts and walks in that order.
std::span<const CListColumn> ViewColumns(int view);
