#pragma once
// The arithmetic of a plate appearance that both game engines share: each event's chance is the
// batter's rate times the pitcher's rate over the league's rate, per 300000 plate appearances;
// the kind of hit and the final ball-strike count are drawn from fixed tables.
#include <algorithm>

#include "core/Helpers.h"
#include "model/OutcomeShares.h"

constexpr int OUTCOME_SCALE = 300000;

struct COutcomeChances {
    int m_hit;
    int m_single;
    int m_double;
    int m_triple;
    int m_homeRun;
    int m_strikeout;
    int m_walk;
    int m_hitByPitch;
};

// The chances of a batter's shares against a pitcher's over the league's, their averages given
// (a hurt player's already moved): each event's is the batter's share times the pitcher's over
// the league's (the hit's: the averages), a share of 0 in the league giving 0.
// leagueHasZero: whether any of the league's shares is 0 (AnyShareZero), known beforehand where
// many plate appearances are weighed over the same league.
COutcomeChances CombineShares(const COutcomeShares& batter, const COutcomeShares& pitcher,
                              const COutcomeShares& league, double batterAvg, double pitcherAvg, bool leagueHasZero);
bool AnyShareZero(const COutcomeShares& league);
inline COutcomeChances CombineShares(const COutcomeShares& batter, const COutcomeShares& pitcher,
                                     const COutcomeShares& league, double batterAvg, double pitcherAvg) {
    return CombineShares(batter, pitcher, league, batterAvg, pitcherAvg, AnyShareZero(league));
}

// Batter line b against pitcher line p, their averages given, over the base rates of g_league.
COutcomeChances BaseOutcomeChances(const CBattingLine& b, const CPitchingLine& p, double batterAvg,
                                   double pitcherAvg);

// A tired pitcher: the walk and hit chances each grow by k/40 of themselves.
void RaiseForFatigue(COutcomeChances& chances, int k);

// On a hit and run the batter only tries to make contact: half the doubles and home runs become
// singles, and he does not strike out.
void ShiftForHitAndRun(COutcomeChances& chances);

// One draw over the weights of the four kinds of hit: 1 single .. 4 home run. A hit whose four
// kinds all weigh 0 is a single.
int DrawHitKind(const COutcomeChances& chances);

// The outcome past catcher's interference: 6 hit by pitch or 5 walk by one draw; else by a
// second draw a hit (1..4, its kind by a third), 7 strikeout or 10 ball in play. On a hit and
// run the hits shift; after two balls thrown on earlier plays of the plate appearance the
// batter hits less often.
// Inline: it runs at every plate appearance of both engines, where the chances were just made.
inline int DrawOutcome(COutcomeChances c, bool hitAndRun, int priorBalls) {
    const int r = RandomRange(OUTCOME_SCALE);
    if (r <= c.m_hitByPitch) return 6;
    if (r <= c.m_walk + c.m_hitByPitch) return 5;
    if (hitAndRun) ShiftForHitAndRun(c);
    if (priorBalls == 2) c.m_hit = RoundHalfUp(c.m_hit * 0.6);
    const int s = RandomRange(OUTCOME_SCALE);
    if (s <= c.m_hit) return DrawHitKind(c);
    return s <= c.m_hit + c.m_strikeout ? 7 : 10;
}

// The count a plate appearance ends on, for outcome 5 (walk), 7 (strikeout) or any other, with
// the pitches thrown by earlier plays added and the whole capped at three balls and two strikes.
// Of the other outcomes a drawn 3-0 stands only when threeOhStands, else it is 2-0.
//
// The count only dresses the outcome, so nothing here branches on a draw: each draw picks values
// (a draw of 1..100 against its bounds how many, the first of the other outcomes' draws the
// ranges of the next two), and the processor has no random branch to guess. Inline, as
// DrawOutcome: it runs at every plate appearance of both engines, and its count goes straight
// into the game's; flattened, so that its draws stay inline wherever it is put.
[[gnu::flatten]] inline void DrawFinalCount(int outcome, bool threeOhStands, int priorBalls, int priorStrikes, int& balls, int& strikes) {
    if (outcome == 5) {
        balls = 3;
        const int a = RandomRange(100);
        strikes = int(a >= 10) + int(a >= 60);
    } else if (outcome == 7) {
        strikes = 2;
        const int a = RandomRange(100);
        balls = int(a >= 25) + int(a >= 60) + int(a >= 85);
    } else {
        // Below 60 the balls are drawn of 0..3 and the strikes of 0..2, else of 0..2 and 0..1.
        const int wider = int(RandomRange(100) < 60);
        balls = RandomRange(3 + wider) - 1;
        strikes = RandomRange(2 + wider) - 1;
        balls -= int(balls == 3) & int(strikes == 0) & int(!threeOhStands);
    }
    balls = std::min(balls + priorBalls, 3);
    strikes = std::min(strikes + priorStrikes, 2);
}
