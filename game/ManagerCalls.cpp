// The computer manager's calls before every pitch: the pitching call and the defensive
// alignment of the fielding side, the offensive call of the batting side.
//
// Each call writes its default and then tries its rules in order; the last rule that holds
// wins. The conditions of a rule are tested left to right and stop at the first that fails,
// so a draw is made only when everything before it held: that fixes how many random numbers
// a call consumes.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/InGameManager.h"
#include "model/Team.h"

namespace {

// The hit-and-run byte (-2..2) becomes the chance out of 25 that the call is made.
constexpr int kHitAndRunChance[5] = {1, 3, 4, 6, 10};

bool RunnerOnFirstOrSecond(const CGame& game) { return game.m_runner1 || game.m_runner2; }

// A steal needs a runner who is quick or a good thief.
bool RunnerCanSteal(const CPlayer* runner) { return runner->m_speed > 3 || runner->m_stealing > 4; }

// Draws 1..1000 and compares it with the runner's chances against the catcher's arm.
// A missing catcher throws like an arm of 0.
bool StealDrawSucceeds(const CPlayer* runner, int base, int tendencyWeight, int tendency, const CPlayer* catcher) {
    const int arm = catcher ? catcher->m_catcherArm : 0;
    const int x = RandomRange(1000);
    return x <= 15 * runner->m_stealing + base - 10 * arm + tendencyWeight * tendency;
}

}  // namespace

void CGame::LoadManagerTendencies() {
    for (int side = 0; side < 2; ++side) {
        m_currentTeam = Team(side);
        const CTeamRecord& record = m_currentTeam->m_record;
        m_tendencies[TEND_STEAL][side] = record.m_tendencySteal;
        // A byte outside -2..2 is not copied: the row keeps what it held.
        if (record.m_tendencyHitAndRun >= -2 && record.m_tendencyHitAndRun <= 2)
            m_tendencies[TEND_HIT_AND_RUN][side] = kHitAndRunChance[record.m_tendencyHitAndRun + 2];
        m_tendencies[TEND_SAC_BUNT][side] = record.m_tendencySacBunt;
        m_tendencies[TEND_HOOK][side] = record.m_tendencyHook;
        m_tendencies[TEND_PITCH_AROUND][side] = record.m_tendencyPitchAround;
        // No screen writes the intentional-walk byte; it is used as the record holds it.
        m_tendencies[TEND_WALK][side] = record.m_tendencyIntentionalWalk;
    }
}

void CGame::MakeComputerCall(int kind) {
    if (kind == 1 || kind == 2) {
        if (m_humanDefense[m_fieldingSide]) return;
        if (kind == 1)
            ChoosePitchingCall();
        else
            ChooseDefensiveAlignment();
    } else if (kind == 3 && !m_humanOffense[m_battingSide]) {
        ChooseOffensiveCall();
    }
}

void CGame::ChoosePitchingCall() {
    const int fs = m_fieldingSide;
    const int bs = m_battingSide;
    const int pitchAround = m_tendencies[TEND_PITCH_AROUND][fs];
    const int walk = m_tendencies[TEND_WALK][fs];
    const int slot = m_battingOrderSlot[bs];
    m_pitchingCall = CALL_PITCH;

    if ((IsLeadingByOneToThree(bs) || IsTied()) && OnDeckBatterIsWeaker() && m_inning >= 6 - pitchAround &&
        m_outs != 2 && RunnerInScoringPositionOnly() && (CoinFlip() || pitchAround > 0))
        m_pitchingCall = CALL_PITCH_AROUND;

    if (IsCloseGame() && OnDeckBatterIsWeaker() && m_inning >= 7 - walk && RunnerInScoringPositionOnly() &&
        (CoinFlip() || m_outs != 2 || walk > 0) && slot >= 2 && slot <= 5)
        m_pitchingCall = CALL_INTENTIONAL_WALK;
}

void CGame::ChooseOffensiveCall() {
    const int bs = m_battingSide;
    const int steal = m_tendencies[TEND_STEAL][bs];
    const int hitAndRun = m_tendencies[TEND_HIT_AND_RUN][bs];
    const int bunt = m_tendencies[TEND_SAC_BUNT][bs];
    const int slot = m_battingOrderSlot[bs];
    const CPlayer* batter = m_batter;
    m_offensiveCall = CALL_SWING_AWAY;
    // No bunt, hit and run or steal on a two-strike count.
    if (m_strikes == 2 || !batter) return;

    const int contact = batter->m_batGrade[0] + batter->m_batGrade[4];
    const bool middleOfOrder = slot == 3 || slot == 4;
    if (contact > 10 - hitAndRun / 5 && m_runner1 && !m_runner2 && !m_runner3 &&
        (!IsCloseGame() || (hitAndRun == 10 && CoinFlip())) && m_outs != 2 && !middleOfOrder &&
        RandomRange(25) - 1 < hitAndRun)
        m_offensiveCall = CALL_HIT_AND_RUN;

    if (contact > 10 && m_runner2 && !m_runner1 && !m_runner3 && m_outs != 2 && !middleOfOrder &&
        RandomRange(25) - 1 < hitAndRun - 1 && !IsCloseGame())
        m_offensiveCall = CALL_HIT_AND_RUN;

    // A home-run hitter swings away.
    if (batter->m_batGrade[3] > 5) m_offensiveCall = CALL_SWING_AWAY;

    if (batter->m_isPitcher && RunnerOnFirstOrSecond(*this) && !BasesLoaded() && m_outs != 2 &&
        RandomRange(11 - bunt) - 1 <= 10)
        m_offensiveCall = CALL_BUNT;

    if (IsCloseGame() && m_inning >= bunt + 6 && (slot < 3 || slot > 6) && RunnerOnFirstOrSecond(*this) &&
        !BasesLoaded() && !OnDeckBatterIsWeaker() && batter->m_sacrificeBunt > 2 && m_outs != 2 && !m_runner3 &&
        (m_inning < 8 || TrailMargin(bs) <= 1))
        m_offensiveCall = CALL_BUNT;

    if (BasesEmpty() && (m_defensiveAlignment != ALIGN_CORNERS_IN || RandomRange(10) == 1) &&
        RandomRange(5 - bunt) == 1 && batter->m_buntForHit > 3)
        m_offensiveCall = CALL_BUNT;

    const CPlayer* catcher = FielderAt(POS_C);
    if (!m_runner2 && m_runner1 && !m_stealAttempted && StealDrawSucceeds(m_runner1, 400, 150, steal, catcher))
        m_offensiveCall = CALL_STEAL_SECOND;

    if (!m_runner3 && m_runner2 && !m_stealAttempted && StealDrawSucceeds(m_runner2, 130, 30, steal, catcher) &&
        RunnerCanSteal(m_runner2))
        m_offensiveCall = CALL_STEAL_THIRD;

    if (!m_runner3 && m_runner2 && m_runner1 && !m_stealAttempted &&
        StealDrawSucceeds(m_runner2, 130, 30, steal, catcher) && RunnerCanSteal(m_runner2))
        m_offensiveCall = CALL_DOUBLE_STEAL;
}

void CGame::ChooseDefensiveAlignment() {
    const int fs = m_fieldingSide;
    const CPlayer* batter = m_batter;
    m_defensiveAlignment = ALIGN_NORMAL;
    const bool closeForDefence = IsLeadingByOneToThree(fs) || IsTied();

    if (batter && ((BasesEmpty() && m_inning >= 4) || (m_outs == 2 && !BasesLoaded() && m_inning >= 6)) &&
        batter->m_buntForHit > 3 && m_balls < 2)
        m_defensiveAlignment = ALIGN_CORNERS_IN;

    if (batter && batter->m_isPitcher && RunnerOnFirstOrSecond(*this) && !BasesLoaded() && m_outs != 2 &&
        m_balls < 2)
        m_defensiveAlignment = ALIGN_CORNERS_IN;

    if (m_runner2 && m_inning >= 8 && closeForDefence) m_defensiveAlignment = ALIGN_GUARD_LINES;

    if (m_inning >= 9 && m_runner3 && m_outs != 2 && IsTied()) m_defensiveAlignment = ALIGN_OUTFIELD_IN;

    if ((IsTrailingByOneToThree(fs) || closeForDefence) && m_inning >= 8 && m_outs != 2 && m_runner3)
        m_defensiveAlignment = ALIGN_INFIELD_IN;
}
