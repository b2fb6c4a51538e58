#pragma once
#include <span>

// One row of a table that maps a random draw to a value: every draw up to m_upTo gives m_value.
struct CDrawTo {
    int m_upTo;
    int m_value;
};

using CDrawTable = std::span<const CDrawTo>;

// The value of the first row that holds the draw; the last row's value beyond the table.
inline int LookupDraw(CDrawTable table, int draw) {
    for (const CDrawTo& row : table)
        if (draw <= row.m_upTo) return row.m_value;
    return table.back().m_value;
}
