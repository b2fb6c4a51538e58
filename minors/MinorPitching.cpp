// The minor-league pitching staff: who starts, how many pitches each pitcher has in him, when
// the computer takes a pitcher out and who comes in from the bullpen.
#include <algorithm>
#include <cmath>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/InGameManager.h"
#include "minors/MinorLeagueGame.h"
#include "model/Comparators.h"
#include "model/Team.h"

namespace {

// Pitch limits by duration rating 0..5: the base of A and of B for a rotation pitcher and for
// any other.
struct CPitchLimitRow {
    int m_rotationA;
    int m_rotationB;
    int m_otherA;
    int m_otherB;
};
// B exceeds A in each row, so a fresh pitcher is held by A, and B takes over only once recent work
// has used up the gap. At rating 3 in the rotation that gap is 195 - 105 = 90 pitches, before the
// random parts.
constexpr CPitchLimitRow kPitchLimits[6] = {
    {75, 115, 65, 155}, {85, 155, 30, 55}, {90, 175, 35, 65},
    {105, 195, 45, 75}, {115, 215, 55, 85}, {125, 235, 70, 105},
};

// Staff slots of the bullpen roles: mop-up, middle relief, setup, closers.
struct CStaffSlots {
    int m_first;
    int m_last;
};
// Indexed by bullpen role, with both slot bounds inclusive. The order matters, because
// PickReliever steps down through the indexes when a group has nobody to offer.
constexpr CStaffSlots kRoleSlots[4] = {{5, 7}, {8, 11}, {12, 15}, {16, 17}};

}  // namespace

// Entry 0 of the pitch counts is left out; a single pitch in any of entries 1 to 4 is enough to
// fail.
bool CMinorLeagueGame::IsRested(const CPlayer* pitcher) const {
    for (int day = 1; day < 5; ++day)
        if (pitcher->m_pitchCounts[day] != 0) return false;
    return true;
}

// Gives the lowest entry from 2 to 4 with more than 20 pitches, or 0 when there is none.
// SetPitchLimit multiplies the result by 20, so 0 means no deduction.
int CMinorLeagueGame::LastHeavyWorkDay(const CPlayer* pitcher) const {
    for (int day = 2; day < 5; ++day)
        if (pitcher->m_pitchCounts[day] > 20) return day;
    return 0;
}

void CMinorLeagueGame::ChooseStartingPitcher(int side) {
    CTeam* squad = m_teams[side];
    // PickStartingPitcherFallback reads the squad from m_currentTeam, so this has to be set before
    // it is called.
    m_currentTeam = squad;
    CPlayer* starter = nullptr;
    // A league starter, rested, first; then a rested filler starter; then the fallbacks.
    for (int pass = 0; pass < 2 && !starter; ++pass) {
        for (int i = 0; i < squad->m_players.GetSize() && !starter; ++i) {
            CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            if (p->m_isPitcher && p->m_role == 1 && IsRested(p) && (pass == 1 || !IsFiller(p))) starter = p;
        }
    }
    if (!starter) starter = PickStartingPitcherFallback();
    squad->m_fielders[POS_P - 1] = starter;
}

// Outside the rotation: an available player who can start, an available pitcher other than a
// closer, a pitcher who is not injured. Past those, which can leave a game without a pitcher,
// any pitcher who is not injured, and at last anybody.
CPlayer* CMinorLeagueGame::PickStartingPitcherFallback() {
    const CTeam* squad = m_currentTeam;
    // Squad order breaks ties: the earliest player to pass the test is taken, with no comparison
    // of quality.
    auto first = [squad](auto test) -> CPlayer* {
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            if (test(p)) return p;
        }
        return nullptr;
    };
    auto outside = [squad](const CPlayer* p) { return NotInRotation(squad, p->m_playerId); };
    // This test asks for a starter duration above zero and not for m_isPitcher, unlike the three
    // after it.
    if (CPlayer* p = first([&](const CPlayer* p) {
            return p->m_status == STATUS_AVAILABLE && p->m_starterDuration > 0 && outside(p);
        }))
        return p;
    if (CPlayer* p = first([&](const CPlayer* p) {
            return p->m_status == STATUS_AVAILABLE && p->m_isPitcher && p->m_role < 3 && outside(p);
        }))
        return p;
    if (CPlayer* p = first([&](const CPlayer* p) {
            return p->m_isPitcher && p->m_status != STATUS_INJURED && outside(p);
        }))
        return p;
    if (CPlayer* p = first([](const CPlayer* p) { return p->m_isPitcher && p->m_status != STATUS_INJURED; }))
        return p;
    return squad->m_players.GetItem<CPlayer>(0);
}

// The limit is the lower of A and B, and B shrinks with recent work. Leaving the random parts
// aside, a rotation pitcher of rating 3 with 60 pitches in entry 2 has A = 105 and B = 195 - 60 -
// 40 = 95, so he gets 95. m_currentTeam must already be his team, since it decides whether he
// counts as a rotation pitcher.
void CMinorLeagueGame::SetPitchLimit(CPlayer* pitcher) {
    const bool rotation = !NotInRotation(m_currentTeam, pitcher->m_playerId);
    const int duration = std::clamp<int>(rotation ? pitcher->m_starterDuration : pitcher->m_relieverDuration, 0, 5);
    const CPitchLimitRow& row = kPitchLimits[duration];
    int recent = 0;
    for (int day = 1; day < 5; ++day) recent += pitcher->m_pitchCounts[day];
    const int a = (rotation ? row.m_rotationA : row.m_otherA) + RandomRange(10);
    int b = (rotation ? row.m_rotationB : row.m_otherB) - recent + RandomRange(10);
    if (rotation) b -= 20 * LastHeavyWorkDay(pitcher);
    // B is read as an unsigned 16-bit number: a negative B leaves A.
    int limit = std::min(a, int(static_cast<uint16_t>(b)));
    // A zero must not be stored, because PitchOutcome takes a stamina of 0 to mean that the
    // pitcher never tires.
    if (limit == 0) limit = 15;
    pitcher->m_gameStamina = static_cast<uint16_t>(limit);
}

bool CMinorLeagueGame::WantsPitchingChange(int side) {
    if (side != m_fieldingSide || !m_pitcher) return false;
    // The list of pitchers used includes the starter, so a size of one or less means he is still
    // on the mound.
    return m_pitchersUsed[side].GetSize() <= 1 ? WantsStarterChanged(side) : WantsRelieverChanged(side);
}

// The tests run in order and the first that applies decides, so moving one changes the outcome of
// those below it. Some also set m_closerIn, which WantsRelieverChanged and ChooseBullpenRole read
// later.
bool CMinorLeagueGame::WantsStarterChanged(int side) {
    const CPitcherDay day(m_pitcher);
    const int hook = m_tendencies[TEND_HOOK][side];
    if (m_pitcherPinchHit[side]) return true;
    // A pitcher who has allowed no hit stays in whatever his pitch count; only having been
    // pinch-hit for comes before this.
    if (day.m_hits == 0) return false;
    const bool leadsByFew = IsLeadingByOneToThree(side);
    // The hook lowers the number of runs tolerated: at hook 2 the third run is enough. With two
    // outs and the bases empty he is left to finish the inning, and an ERA grade of 7 or more
    // earns him a coin flip.
    if (m_inning < 9 && day.m_runs >= 5 - hook && m_lastOutcome < 7 && (!IsLeading(side) || BasesLoaded()) &&
        (!BasesEmpty() || m_outs != 2) && (m_pitcher->m_pitEraGrade < 7 || CoinFlip()))
        return true;
    if (m_inning == 10) return true;
    // Keeps a scoreless starter with a lead beyond three runs while he has pitches left. With a
    // stamina of 100 and hook 2 he must be below 100 - 20 + 10 = 90 pitches.
    if (day.m_pitches < day.m_stamina - 10 * hook + 10 && IsLeading(side) && day.m_runs == 0 && !leadsByFew &&
        !m_pitcherPinchHit[side])
        return false;
    if (m_inning > 8 && leadsByFew && (day.m_stamina <= day.m_pitches - 5 * hook || day.m_runs > 1)) {
        m_closerIn[side] = 1;
        return true;
    }
    // Two or more runs with such a lead have already returned above, so this catches a pitcher who
    // has allowed exactly one.
    if (m_inning == 9 && day.m_runs != 0 && m_lastOutcome < 7 && leadsByFew) {
        m_closerIn[side] = 1;
        return true;
    }
    if (m_inning > 7 && leadsByFew && !BasesEmpty() && day.m_stamina <= day.m_pitches + 15 - 5 * hook) return true;
    return day.m_stamina < day.m_pitches && day.m_hits != 0;
}

bool CMinorLeagueGame::WantsRelieverChanged(int side) {
    const CPitcherDay day(m_pitcher);
    if (m_pitcherPinchHit[side]) return true;
    if (day.m_stamina < day.m_pitches || (day.m_runs > 2 && (!IsBlowout() || CoinFlip())) ||
        (day.m_runs > 1 && IsCloseGame() && m_lastOutcome < 7 && !m_closerIn[side]) ||
        (m_closerIn[side] && day.m_runs > 2 && !BasesEmpty()) || (m_closerIn[side] && day.m_innings > 1)) {
        // Cleared because ChooseBullpenRole looks at this flag first and would otherwise answer a
        // departing closer with another closer whatever the score.
        m_closerIn[side] = 0;
        return true;
    }
    // A closer who passed the tests above stays in; everything below concerns other relievers.
    if (m_closerIn[side]) return false;
    const bool leadsByFew = IsLeadingByOneToThree(side);
    if (m_inning > 7 && leadsByFew && !BasesEmpty() && m_outs >= 1 && RandomRange(5) == 1) {
        m_closerIn[side] = 1;
        return true;
    }
    if (m_inning > 8 && (leadsByFew || IsTied()) && (!BasesEmpty() || m_outs != 2)) {
        m_closerIn[side] = 1;
        return true;
    }
    // The same runs in a close game have already returned above when m_lastOutcome was below 7, so
    // this adds the remaining outcomes, from the sixth inning on.
    if (day.m_runs > 1 && IsCloseGame() && m_inning > 5) return true;
    // The search comes last in the condition because it has a side effect: on success it leaves
    // its man in m_pickedPlayer for ChangePitcher to bring in.
    if ((leadsByFew || IsTied()) && m_inning > 7 && !BasesEmpty() && FindMatchupReliever()) return true;
    return day.m_innings > 1 && m_lastOutcome < 7 && CoinFlip();
}

bool CMinorLeagueGame::BatterHitsRight() const {
    const CPlayer* batter = m_batter;
    return batter->m_bats == 'R' || (batter->m_bats == 'S' && batter->m_valueByRole[0] < batter->m_valueByRole[1]);
}

// A reliever clearly better against this batter than the man on the mound, from the setup men,
// else the middle relievers, else the whole squad.
bool CMinorLeagueGame::FindMatchupReliever() {
    // Any earlier pick is dropped first, so a failed search cannot leave a stale man for
    // ChangePitcher.
    m_playerPicked = 0;
    m_pickedPlayer = nullptr;
    CTeam* squad = m_teams[m_fieldingSide];
    CPlayerArray& list = squad->m_candidates;
    auto eligible = [squad](const CPlayer* p) {
        // The bound is strict, so a pitcher at the minimum of 15 that SetPitchLimit gives in place
        // of 0 does not qualify.
        return p->m_status == STATUS_AVAILABLE && p->m_gameStamina > 15 && NotInRotation(squad, p->m_playerId);
    };
    list.RemoveAll();
    for (const CStaffSlots& slots : {kRoleSlots[2], kRoleSlots[1]}) {
        for (int slot = slots.m_first; slot <= slots.m_last; ++slot) {
            CPlayer* p = squad->m_record.m_staff[slot] ? squad->FindPlayer(squad->m_record.m_staff[slot]) : nullptr;
            if (p && eligible(p)) list.Add(p);
        }
        if (list.GetSize() > 0) break;
    }
    if (list.GetSize() == 0)
        for (int i = 0; i < squad->m_players.GetSize(); ++i)
            if (eligible(squad->m_players.GetItem<CPlayer>(i))) list.Add(squad->m_players.GetAt(i));

    const CPlayer* batter = m_batter;
    const bool vsRight = batter->m_bats == 'R' ||
                         (batter->m_bats == 'S' && batter->m_valueByRole[1] < batter->m_valueByRole[0]);
    // The sort direction is a global, so it is set before each sort; the code after it relies on
    // the best man coming first.
    g_sortDescending = 1;
    (vsRight ? SortWithKnown<CmpPlayerValueVsRight> : SortWithKnown<CmpPlayerValueVsLeft>)(list);

    auto valueAgainstBatter = [batter](const CPlayer* p) -> double {
        if (batter->m_bats == 'S') return p->m_valueByRole[p->m_throws == 'L' ? 1 : 0];
        const int element = batter->m_bats == 'R' ? 1 : 0;
        const bool sameHand = p->m_throws == batter->m_bats;
        // A pitcher throwing from the batter's own side has his value raised by a fifth, so 50
        // counts as 60.
        return sameHand ? RoundHalfUp(p->m_valueByRole[element] * 1.2) : p->m_valueByRole[element];
    };
    const double current = valueAgainstBatter(m_pitcher);
    for (int i = 0; i < list.GetSize(); ++i) {
        CPlayer* candidate = list.GetItem<CPlayer>(i);
        // The bar is strict: against a current value of 60 a candidate needs more than 72. The
        // first in sorted order to clear it is taken, even if a later one would score higher here.
        if (valueAgainstBatter(candidate) > 1.2 * current) {
            m_playerPicked = 1;
            m_pickedPlayer = candidate;
            break;
        }
    }
    // m_candidates is working space shared with BuildBullpenList and PickAnyReliever, so it is
    // emptied once the pick is made.
    list.RemoveAll();
    return m_playerPicked != 0;
}

int CMinorLeagueGame::ChooseBullpenRole(int side) {
    const bool leadsByFew = IsLeadingByOneToThree(side);
    if (m_pitchersUsed[side].GetSize() <= 1) {
        if (IsBlowout()) return ROLE_MOP_UP;
        if (m_inning < 8) return ROLE_MIDDLE;
        if (m_inning == 8 && IsCloseGame()) return ROLE_SETUP;
        if (leadsByFew && (m_inning > 8 || (m_outs >= 1 && !BasesEmpty() && m_inning > 7 && RandomRange(5) == 1))) {
            m_closerIn[side] = 1;
            return ROLE_CLOSER;
        }
        return ROLE_MIDDLE;
    }
    if (m_closerIn[side]) return ROLE_CLOSER;
    if (m_inning > 8 && ((IsTrailingByOneToThree(side) && CoinFlip()) || IsTied() || leadsByFew)) {
        m_closerIn[side] = 1;
        return ROLE_CLOSER;
    }
    if (IsBlowout()) return ROLE_MOP_UP;
    m_closerIn[side] = 0;
    return m_inning > 6 && !IsCloseGame() ? ROLE_SETUP : ROLE_MIDDLE;
}

void CMinorLeagueGame::BuildBullpenList(int role) {
    CTeam* squad = m_currentTeam;
    CPlayerArray& list = squad->m_candidates;
    list.RemoveAll();
    CStaffSlots slots = kRoleSlots[role];
    // Middle relief borrows the setup slots only when all its own are vacant. If they are filled
    // by men who are unavailable, the list stays empty and PickReliever moves down to mop-up.
    if (role == ROLE_MIDDLE) {
        bool empty = true;
        for (int slot = slots.m_first; slot <= slots.m_last; ++slot) empty = empty && squad->m_record.m_staff[slot] == 0;
        if (empty) slots = kRoleSlots[ROLE_SETUP];
    }
    for (int slot = slots.m_first; slot <= slots.m_last; ++slot) {
        const int id = squad->m_record.m_staff[slot];
        CPlayer* p = id ? squad->FindPlayer(id) : nullptr;
        if (p && p->m_status == STATUS_AVAILABLE) list.Add(p);
    }
}

int CMinorLeagueGame::PickReliever(int role, int hand) {
    // The group asked for decides between a random member and the best one, also when an
    // empty group sends the search down to a lower one.
    const int asked = std::clamp(role, 0, 3);
    int group = asked;
    BuildBullpenList(group);
    while (m_currentTeam->m_candidates.GetSize() == 0 && group > 0) BuildBullpenList(--group);
    CPlayerArray& list = m_currentTeam->m_candidates;
    if (list.GetSize() == 0) return PickAnyReliever();
    g_sortDescending = 1;
    (hand == 2 ? SortWithKnown<CmpPlayerValueVsRight> : SortWithKnown<CmpPlayerValueVsLeft>)(list);
    const bool atRandom = asked == ROLE_MOP_UP || (asked == ROLE_MIDDLE && !IsCloseGame());
    const CPlayer* reliever = atRandom ? PlayerAtRandomPosition(list) : list.GetItem<CPlayer>(0);
    list.RemoveAll();
    return reliever->m_playerId;
}

int CMinorLeagueGame::PickAnyReliever() {
    CTeam* squad = m_currentTeam;
    CPlayerArray& list = squad->m_candidates;
    list.RemoveAll();
    const bool blowout = IsBlowout();
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (p->m_isPitcher && MayEnterGame(p) && NotInRotation(squad, p->m_playerId) && !(blowout && p->m_role == 3))
            list.Add(p);
    }
    // An id of 0 means nobody can come in, and ChangePitcher then leaves the present pitcher on
    // the mound.
    if (list.GetSize() == 0) return 0;
    g_sortDescending = 1;
    SortWithKnown<CmpPlayerValue>(list);
    const CPlayer* reliever = blowout ? PlayerAtRandomPosition(list) : list.GetItem<CPlayer>(0);
    list.RemoveAll();
    return reliever->m_playerId;
}

void CMinorLeagueGame::ChangePitcher(int side) {
    CTeam* squad = m_teams[side];
    m_currentTeam = squad;
    if (!HasAvailableSubstitute(POS_P)) return;
    CPlayer* reliever = m_pickedPlayer;
    // A man found by FindMatchupReliever goes in directly, bypassing the choice of role and the
    // bullpen search.
    if (!m_playerPicked) {
        const int role = ChooseBullpenRole(side);
        const int id = PickReliever(role, BatterHitsRight() ? 2 : 1);
        reliever = id ? squad->FindPlayer(id) : nullptr;
    }
    CPlayer* old = squad->m_fielders[POS_P - 1];
    // With no change made, m_pitcherPinchHit is left as it was, so a change forced by a pinch
    // hitter is still wanted at the next check.
    if (!reliever || reliever == old) {
        m_playerPicked = 0;
        return;
    }
    const int slot = m_pitcherLineupSlot[side];
    if (slot != NO_PITCHER_SLOT) {
        SubstitutePlayer(slot, reliever->m_playerId, POS_P, squad, side);
    } else {
        // A pitcher who does not bat is replaced on the mound alone.
        if (old && old->m_status != STATUS_INJURED) old->m_status = STATUS_REMOVED;
        reliever->m_status = STATUS_PLAYING;
        reliever->m_gamePosition = POS_P;
        squad->m_fielders[POS_P - 1] = reliever;
        if (side == m_fieldingSide) m_pitcher = reliever;
        // The order of entry matters: FinishGame takes the first man as the starter and the second
        // as the one who inherits his win.
        m_pitchersUsed[side].Add(reliever);
    }
    ++reliever->m_pitGame.m_games;
    ++reliever->m_pitMinors[m_level - 1].m_games;
    const int lead = LeadMargin(side);
    // The second test widens the lead by the runners on base: a lead of 5 with the bases loaded
    // qualifies, since 5 <= 3 + 2. ChangeLead clears the mark if the lead changes, and FinishGame
    // turns it into a save.
    if ((lead >= 1 && lead <= 3) || (lead >= 1 && lead <= RunnersOnBase() + 2)) reliever->m_saveSituation = 1;
    // Both WantsStarterChanged and WantsRelieverChanged return true on this flag, so leaving it
    // set would have the new pitcher taken out at once.
    m_pitcherPinchHit[side] = 0;
    m_playerPicked = 0;
}
