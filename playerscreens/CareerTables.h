#pragma once
#include <vector>

#include "platform/String.h"

class CPlayer;

// One line of a career table as it is drawn: its y, the label, the text of every column in
// heading order (an empty text draws nothing) and the team text.
struct CCareerRow {
    int m_y;
    CString m_label;
    std::vector<CString> m_cells;
    CString m_teams;
};

// The past seasons up to the first row not in use, the season being played (left out for a
// retiring player, whose line stays empty) and the career total with rates computed from the
// sums (left out when their divisor is 0).
std::vector<CCareerRow> CareerBattingRows(const CPlayer& player);
std::vector<CCareerRow> CareerPitchingRows(const CPlayer& player);

// The Career sub-views of the batting and pitching pages: title, panel, headings and rows.
void DrawCareerBattingStats(const CPlayer& player);
void DrawCareerPitchingStats(const CPlayer& player);
