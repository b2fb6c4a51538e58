#pragma once
#include "model/Player.h"

// Adds outs to a line's thirds of an inning and carries every three into a whole inning.
template <class Line>
void AddOuts(Line& line, int outs) {
    int thirds = line.m_inningsThirds + outs;
    int innings = line.m_inningsPitched;
    for (; thirds >= 3; thirds -= 3) ++innings;
    for (; thirds < 0 && innings > 0; thirds += 3) --innings;
    line.m_inningsThirds = decltype(line.m_inningsThirds)(thirds < 0 ? 0 : thirds);
    line.m_inningsPitched = decltype(line.m_inningsPitched)(innings);
}

// The batter's season rates, those of his hand lines, and those of the split lines a game adds
// to (home when home is set, else away; the current month; the week; the postseason). A rate
// whose divisor is 0 keeps its old value.
void RecomputeBatterRates(CPlayer& batter, bool home);
