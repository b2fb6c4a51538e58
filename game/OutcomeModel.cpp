// One draw decides a plate appearance: batter's rate x pitcher's rate / league rate, per
// 300000 plate appearances; the ball-strike count is drawn afterwards and only dresses it.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/League.h"

namespace {

constexpr double kScale = 300000.0;
// A pitcher who has not warmed up but is within his pitch limit pitches as if 10 pitches over it.
constexpr int kColdPitcherPenalty = 10;

// A share whose divisor is zero (a line or league without hits, at-bats or batters) counts as 0
// rather than dividing by zero.
double Share(double part, double whole) { return whole != 0 ? part / whole : 0.0; }

int Weight(double batterShare, double pitcherShare, double leagueShare) {
    return leagueShare != 0 ? RoundHalfUp(batterShare * pitcherShare / leagueShare * kScale) : 0;
}

void RaiseForFatigue(int& walk, int& hit, int k) {
    walk += RoundHalfUp(walk * k / 40.0);
    hit += RoundHalfUp(hit * k / 40.0);
}

}  // namespace

int CGame::PitchOutcome() {
    CPlayer& batter = *m_batter;
    CPlayer& pitcher = *m_pitcher;
    m_noRbi = 0;
    m_runnersInScoringPosition = m_runner2 || m_runner3;
    m_closeAndLate = m_inning >= 7 && (IsTied() || LeadMargin(1) == 1 || TrailMargin(1) == 1);
    batter.m_responsiblePitcher = &pitcher;

    const bool pitcherLeft = pitcher.m_throws == 'L';
    batter.DeriveRatings(pitcherLeft, false, m_park);
    const bool batsLeft = batter.m_bats == 'L' || (batter.m_bats == 'S' && !pitcherLeft);
    pitcher.DeriveRatings(batsLeft, false, m_park);
    m_batsRight = batsLeft ? 0 : 1;

    const CBattingLine& b = batter.m_batScratch;
    const CPitchingLine& p = pitcher.m_pitScratch;
    double bAvg = b.m_avg;
    double pAvg = p.m_oppAvg;
    if (pitcher.m_injuryStatus) pAvg += pitcher.m_effectivenessPct * 0.0015;
    if (batter.m_injuryStatus) bAvg -= batter.m_effectivenessPct * 0.0015;

    const int32_t* t = g_league->m_leagueTotals;  // AB, PA, H, 2B, 3B, HR, BB, K, HBP
    const double l2 = Share(t[3], t[2]);
    const double l3 = Share(t[4], t[2]);
    const double lHr = Share(t[5], t[2]);
    const double lBb = Share(t[6], t[1]);
    const double lK = Share(t[7], t[0]);
    const double lHbp = Share(t[8], t[1]);
    const double lAvg = g_league->m_leagueAvg;

    const int b1 = b.m_hits - b.m_doubles - b.m_triples - b.m_homeRuns;
    const int p1 = p.m_hits - p.m_doubles - p.m_triples - p.m_homeRuns;
    int hit = lAvg != 0 ? RoundHalfUp(bAvg * pAvg / lAvg * kScale) : 0;
    int single = Weight(Share(p1, p.m_hits), Share(b1, b.m_hits), 1 - l2 - l3 - lHr);
    int dbl = Weight(Share(p.m_doubles, p.m_hits), Share(b.m_doubles, b.m_hits), l2);
    const int triple = Weight(Share(p.m_triples, p.m_hits), Share(b.m_triples, b.m_hits), l3);
    int homer = Weight(Share(p.m_homeRuns, p.m_hits), Share(b.m_homeRuns, b.m_hits), lHr);
    int strikeout = Weight(Share(p.m_strikeouts, p.m_atBats), Share(b.m_strikeouts, b.m_atBats), lK);
    int walk = Weight(Share(p.m_walks, p.m_battersFaced), Share(b.m_walks, b.m_plateAppearances), lBb);
    const int hbp = Weight(Share(p.m_hitBatsmen, p.m_battersFaced), Share(b.m_hitByPitch, b.m_plateAppearances), lHbp);

    if (RandomRange(58666) < 10) return OUT_INTERFERENCE;

    if (m_pitchingCall == CALL_PITCH_AROUND) {
        walk = RoundHalfUp(walk * 1.4);
        hit = RoundHalfUp(hit * 0.9);
    } else if (m_pitchingCall == CALL_HOLD_RUNNER) {
        walk = RoundHalfUp(walk * 1.2);
        hit = RoundHalfUp(hit * 0.9);
    }
    if (m_offensiveCall == CALL_HIT_AND_RUN) walk = 0;

    int k = kColdPitcherPenalty;
    if (pitcher.m_gameStamina != 0 && pitcher.m_gameStamina < pitcher.m_gamePitches) {
        pitcher.m_status = STATUS_TIRED;
        k = std::min(pitcher.m_gamePitches - pitcher.m_gameStamina, 20);
        RaiseForFatigue(walk, hit, k);
    }
    if (m_humanSubstitutions[m_fieldingSide] && m_warmupRule && !pitcher.m_warmedUp) RaiseForFatigue(walk, hit, k);

    int outcome = 0;
    const int r = RandomRange(300000);
    if (r <= hbp) {
        outcome = OUT_HIT_BY_PITCH;
    } else if (r <= walk + hbp) {
        outcome = OUT_WALK;
    } else {
        if (m_offensiveCall == CALL_HIT_AND_RUN) {
            single += RoundHalfUp(dbl / 2.0);
            single += RoundHalfUp(homer / 2.0);
            homer = RoundHalfUp(homer / 2.0);
            dbl = RoundHalfUp(dbl / 2.0);
            strikeout = 0;
        }
        if (m_priorBalls == 2) hit = RoundHalfUp(hit * 0.6);
        const int s = RandomRange(300000);
        if (s <= hit) {
            const int kind = RandomRange(std::max(1, single + dbl + triple + homer));
            outcome = kind <= single ? OUT_SINGLE
                      : kind <= single + dbl ? OUT_DOUBLE
                      : kind <= single + dbl + triple ? OUT_TRIPLE
                                                      : OUT_HOME_RUN;
        } else {
            outcome = s <= hit + strikeout ? OUT_STRIKEOUT : OUT_BALL_IN_PLAY;
        }
    }
    if (m_inning >= 9 && m_battingSide == 1 && IsTied() && (outcome == OUT_DOUBLE || outcome == OUT_TRIPLE) &&
        (m_runner2 || m_runner3))
        outcome = OUT_SINGLE;
    if (m_pitchingCall == CALL_INTENTIONAL_WALK) outcome = OUT_WALK;
    return outcome;
}

void CGame::MakeCount(int outcome) {
    if (outcome == OUT_WALK) {
        m_balls = 3;
        const int a = RandomRange(100);
        m_strikes = a < 10 ? 0 : a < 60 ? 1 : 2;
    } else if (outcome == OUT_STRIKEOUT) {
        m_strikes = 2;
        const int a = RandomRange(100);
        m_balls = a < 25 ? 0 : a < 60 ? 1 : a < 85 ? 2 : 3;
    } else {
        const int a = RandomRange(100);
        if (a < 60) {
            m_balls = RandomRange(4) - 1;
            m_strikes = RandomRange(3) - 1;
        } else {
            m_balls = RandomRange(3) - 1;
            m_strikes = RandomRange(2) - 1;
        }
        if (m_balls == 3 && m_strikes == 0 && !(m_batter->m_batGrade[3] >= 9 && IsCloseGame())) m_balls = 2;
    }
    m_balls = std::min(m_balls + m_priorBalls, 3);
    m_strikes = std::min(m_strikes + m_priorStrikes, 2);
}
