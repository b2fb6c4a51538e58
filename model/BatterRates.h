#pragma once

class CPlayer;
struct CBattingLine;
struct CBattingTotals;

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
// The rates of the split lines named alone, without the season's.
void RecomputeBatterLineRates(CPlayer& batter, bool home, unsigned lines);
// Total bases, average, slugging and on-base percentage of a split line that has plate
// appearances.
void ComputeBattingLineRates(CBattingLine& line);
// The season's rates alone (and its total bases and extra-base hits, made from their counts).
void ComputeSeasonBattingRates(CBattingTotals& season);

// In a game nobody watches, a player's credits after his first leave his season's rates to be
// made when they are read (or at the game's end, with his tally): this makes them now, as his
// last credit would have made them. Called before anything reads those rates during the game and
// before a count they are made of changes outside a credit (a steal, an intentional walk); a
// player whose rates stand as they are is left alone.
void FreshenSeasonRates(CPlayer& player);
