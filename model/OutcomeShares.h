#pragma once
// What a batting or pitching line gives to each event of a plate appearance, the shares both
// game engines draw from and a player keeps beside his matchup lines.
#include "model/PlayerStats.h"

// What one line (or the league) gives to each event, in the order of COutcomeChances: its
// average (a pitcher's: his opponents'), singles, doubles, triples and home runs as shares of its
// hits, strikeouts of its at-bats, walks and hit by pitch of its plate appearances (a pitcher's:
// batters faced). A share whose divisor is 0 (a line or a league without hits, at-bats or
// batters) is 0.
enum OutcomeShare {
    SHARE_AVG, SHARE_SINGLE, SHARE_DOUBLE, SHARE_TRIPLE, SHARE_HOME_RUN, SHARE_STRIKEOUT, SHARE_WALK,
    SHARE_HIT_BY_PITCH, SHARE_COUNT
};
struct COutcomeShares {
    double m_share[SHARE_COUNT];
};

COutcomeShares BattingShares(const CBattingLine& b);
COutcomeShares PitchingShares(const CPitchingLine& p);
// The base rates of g_league.
COutcomeShares LeagueShares();
