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

// The split lines whose rates RecomputeBatterRates keeps, as bits.
enum BatterRateLine : unsigned {
    BAT_RATES_VS_LHP = 1u << 0,
    BAT_RATES_VS_RHP = 1u << 1,
    BAT_RATES_PINCH_HITTING = 1u << 2,
    BAT_RATES_CLOSE_LATE = 1u << 3,
    BAT_RATES_VENUE = 1u << 4,  // home or away, as the call says
    BAT_RATES_RISP = 1u << 5,
    BAT_RATES_MONTH = 1u << 6,
    BAT_RATES_WEEK = 1u << 7,
    BAT_RATES_POSTSEASON = 1u << 8,
    BAT_RATES_ALL_LINES = (1u << 9) - 1
};

// The batter's season rates, those of his hand lines, and those of the split lines a game adds
// to (home when home is set, else away; the current month; the week; the postseason); or the
// season's and only those of the lines named. A rate whose divisor is 0 keeps its old value.
void RecomputeBatterRates(CPlayer& batter, bool home, unsigned lines = BAT_RATES_ALL_LINES);
