// One draw decides a plate appearance: batter's rate x pitcher's rate / league rate, per
// 300000 plate appearances; the ball-strike count is drawn afterwards and only dresses it.
#include "game/OutcomeModel.h"

#include <algorithm>
#include <cstdint>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameSituation.h"
#include "game/OutcomeChances.h"
#include "model/League.h"

namespace {

// A pitcher who has not warmed up but is within his pitch limit pitches as if 10 pitches over it.
constexpr int kColdPitcherPenalty = 10;

// The wild-pitch bar is the line's count over 0.7, so 7 wild pitches give a bar of 10, met by 10
// of 500 draws. A pitcher who has faced nobody still gets a balk range of 1, so that the draw has
// a range.
CBatteryBars MakeBatteryBars(CPlayer& pitcher, const CParkRecord* park) {
    const CPitchingLine& line = pitcher.MatchupPitching(true, park);
    return {RoundHalfUp(line.m_wildPitches / 0.7), std::max<int>(line.m_battersFaced, 1), line.m_balks};
}

// The number the last keeping took (0: none yet, which no slot holds for a keeping).
uint32_t g_lastKeepingNumber = 0;

}  // namespace

COutcomeSharesKept::CMatchup COutcomeSharesKept::s_matchups[kMatchupSlots]{};

// Older pairs stay in the shared table: a new number is enough to make them miss, so only the wrap
// has to clear it. The two battery entries carry no number and are emptied each time.
void COutcomeSharesKept::Begin() {
    m_keeping = true;
    // Past the last number the count starts over on an empty table.
    if (++g_lastKeepingNumber == 0) {
        std::fill(std::begin(s_matchups), std::end(s_matchups), CMatchup{});
        g_lastKeepingNumber = 1;
    }
    m_keepingNumber = g_lastKeepingNumber;
    std::fill(std::begin(m_batteryPitchers), std::end(m_batteryPitchers), nullptr);
    SetLeague();
}

void COutcomeSharesKept::SetLeague() {
    m_league = LeagueShares();
    m_leagueHasZero = AnyShareZero(m_league);
}

COutcomeChances COutcomeSharesKept::MakeChances(CPlayer& batter, CPlayer& pitcher, bool pitcherLeft, bool batsLeft,
                                                const CParkRecord* park, CMatchup* slot) {
    const COutcomeShares& b = Of(batter, false, pitcherLeft, park);
    const COutcomeShares& p = Of(pitcher, true, batsLeft, park);
    double bAvg = b.m_share[SHARE_AVG];
    double pAvg = p.m_share[SHARE_AVG];
    // The pitcher's average allowed rises and the batter's falls: an effectiveness figure of 20
    // moves either by 0.030.
    if (pitcher.m_injuryStatus) pAvg += pitcher.m_effectivenessPct * 0.0015;
    if (batter.m_injuryStatus) bAvg -= batter.m_effectivenessPct * 0.0015;
    // This call must come before m_leagueHasZero is read: while nothing is kept, it makes both the
    // league's shares and that flag anew.
    const COutcomeShares& league = League();
    const COutcomeChances chances = CombineShares(b, p, league, bAvg, pAvg, m_leagueHasZero);
    // A later pair in the same slot takes it: the one before comes up again only now and then.
    if (slot) *slot = {&batter, &pitcher, m_keepingNumber, chances};
    return chances;
}

const COutcomeShares& COutcomeSharesKept::League() {
    if (!m_keeping) SetLeague();
    return m_league;
}

const COutcomeShares& COutcomeSharesKept::Of(CPlayer& player, bool pitching, bool opponentLeft,
                                             const CParkRecord* park) {
    return player.MatchupShares(pitching, opponentLeft, park);
}

// The park is not part of the match, so one keeping must stay with one park. While nothing is
// kept, each call overwrites entry 0, and a reference from an earlier call then shows the new
// pitcher's bars.
const CBatteryBars& COutcomeSharesKept::BatteryOf(CPlayer& pitcher, const CParkRecord* park) {
    if (!m_keeping) return m_battery[0] = MakeBatteryBars(pitcher, park);
    for (int i = 0; i < 2; ++i)
        if (m_batteryPitchers[i] == &pitcher) return m_battery[i];
    const int i = m_batteryNext;
    // The entries are filled in turn, so a third pitcher replaces the first.
    m_batteryNext ^= 1;
    m_batteryPitchers[i] = &pitcher;
    return m_battery[i] = MakeBatteryBars(pitcher, park);
}

int CGame::PitchOutcome() {
    CPlayer& batter = *m_batter;
    CPlayer& pitcher = *m_pitcher;
    m_noRbi = 0;
    m_runnersInScoringPosition = m_runner2 || m_runner3;
    m_closeAndLate = m_inning >= 7 && (situation::IsTied(*this) || situation::LeadMargin(*this, 1) == 1 ||
                                       situation::TrailMargin(*this, 1) == 1);
    batter.m_responsiblePitcher = &pitcher;

    const bool pitcherLeft = pitcher.m_throws == 'L';
    const bool batsLeft = batter.m_bats == 'L' || (batter.m_bats == 'S' && !pitcherLeft);
    m_batsRight = batsLeft ? 0 : 1;
    // A copy, so the changes below never reach the kept chances.
    COutcomeChances c = MatchupChances(batter, pitcher, pitcherLeft, batsLeft);

    // Draws start at 1, so 9 of 58666 give interference. It returns before the calls and the
    // fatigue, even on an intentional walk.
    if (RandomRange(58666) < 10) return OUT_INTERFERENCE;

    if (m_pitchingCall == CALL_PITCH_AROUND) {
        c.m_walk = RoundHalfUp(c.m_walk * 1.4);
        c.m_hit = RoundHalfUp(c.m_hit * 0.9);
    } else if (m_pitchingCall == CALL_HOLD_RUNNER) {
        c.m_walk = RoundHalfUp(c.m_walk * 1.2);
        c.m_hit = RoundHalfUp(c.m_hit * 0.9);
    }
    // Set after the pitching call, whose raised walk chance it overrides; fatigue, which
    // multiplies, leaves it at 0.
    if (m_offensiveCall == CALL_HIT_AND_RUN) c.m_walk = 0;

    int k = kColdPitcherPenalty;
    // A stamina of 0 means no limit. Twelve pitches over give k = 12, or 30% more walks and hits;
    // from 20 over it stays at half more.
    if (pitcher.m_gameStamina != 0 && pitcher.m_gameStamina < pitcher.m_gamePitches) {
        pitcher.m_status = STATUS_TIRED;
        k = std::min(pitcher.m_gamePitches - pitcher.m_gameStamina, 20);
        RaiseForFatigue(c, k);
    }
    // A pitcher both tired and cold is raised twice by the same k: at 20, 1.5 x 1.5 = 2.25 times.
    if (m_humanSubstitutions[m_fieldingSide] && m_warmupRule && !pitcher.m_warmedUp) RaiseForFatigue(c, k);

    int outcome = DrawOutcome(c, m_offensiveCall == CALL_HIT_AND_RUN, m_priorBalls);
    // With the home side batting in a tied ninth or later, a runner on second or third cuts a
    // double or triple to a single; a home run stands.
    if (m_inning >= 9 && m_battingSide == 1 && situation::IsTied(*this) &&
        (outcome == OUT_DOUBLE || outcome == OUT_TRIPLE) && (m_runner2 || m_runner3))
        outcome = OUT_SINGLE;
    if (m_pitchingCall == CALL_INTENTIONAL_WALK) outcome = OUT_WALK;
    return outcome;
}

COutcomeChances CGame::MatchupChances(CPlayer& batter, CPlayer& pitcher, bool pitcherLeft, bool batsLeft) {
    return m_outcomeShares.Chances(batter, pitcher, pitcherLeft, batsLeft, m_park);
}

void CGame::MakeCount(int outcome) {
    // Earlier balls are added after this rule, so a 3-0 cut to 2-0 still ends as 3-0 when one ball
    // was thrown before.
    const bool threeOhStands = m_batter->m_batGrade[3] >= 9 && situation::IsCloseGame(*this);
    DrawFinalCount(outcome, threeOhStands, m_priorBalls, m_priorStrikes, m_balls, m_strikes);
}
