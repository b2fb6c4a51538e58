// Minor-league substitutions: a player entering the batting order or changing position, the
// players chosen for a position, pinch hitters and pinch runners.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/InGameManager.h"
#include "minors/MinorLeagueGame.h"
#include "model/Comparators.h"
#include "model/Team.h"

namespace {

bool CanPlay(const CPlayer* player, int position) {
    return position >= 1 && position <= 9 && player->m_range[position] != 0;
}

bool FitToPlay(const CPlayer* player) {
    return player->m_status == STATUS_AVAILABLE || player->m_status == STATUS_DAY_TO_DAY;
}

}  // namespace

void CMinorLeagueGame::SubstitutePlayer(int entry, int playerId, int code, CTeam* squad, int side) {
    CPlayer* player = playerId ? squad->FindPlayer(playerId) : nullptr;
    if (!player || IsInBattingOrder(playerId, squad) || !MayEnterGame(player) || code == POS_DH) return;
    CPlayer* leaving = PlayerAtEntry(squad, entry);
    if (leaving && !m_setupPhase && leaving->m_status != STATUS_INJURED) leaving->m_status = STATUS_REMOVED;

    player->m_status = STATUS_PLAYING;
    squad->m_battingOrder[entry] = {static_cast<uint16_t>(playerId), static_cast<uint8_t>(code), 0};
    if (code != POS_PH && code != POS_PR)
        for (int other = 0; other < 9; ++other)
            if (other != entry && squad->m_battingOrder[other].m_position == code) squad->m_battingOrder[other].m_position = 0;
    player->m_gamePosition = static_cast<uint8_t>(code);
    ++player->m_batMinors[m_level - 1].m_games;
    m_batters.Add(player);
    if (code >= POS_P && code <= POS_DH) squad->m_fielders[code - 1] = player;

    if (code == POS_PR && !m_setupPhase && leaving) {
        for (CPlayer** base : {&m_runner1, &m_runner2, &m_runner3}) {
            if (*base != leaving) continue;
            *base = player;
            player->m_responsiblePitcher = leaving->m_responsiblePitcher;
        }
    }
    if (code == POS_P && side == m_fieldingSide && !m_setupPhase) {
        m_pitcher = player;
        m_pitchersUsed[side].Add(player);
    }
    if (code == POS_PH) m_batter = player;
}

void CMinorLeagueGame::SetLineupPosition(int entry, int code, CTeam* squad, int side) {
    CLineupEntry& target = squad->m_battingOrder[entry];
    if (target.m_position == code || code == POS_DH) return;
    target.m_position = static_cast<uint8_t>(code);
    for (int other = 0; other < 9; ++other)
        if (other != entry && squad->m_battingOrder[other].m_position == code) squad->m_battingOrder[other].m_position = 0;
    CPlayer* player = PlayerAtEntry(squad, entry);
    if (!player) return;
    if (code >= POS_P && code <= POS_DH) squad->m_fielders[code - 1] = player;
    if (code == POS_P && side == m_fieldingSide && !m_setupPhase) {
        m_pitcher = player;
        m_pitchersUsed[side].Add(player);
    }
    player->m_gamePosition = static_cast<uint8_t>(code);
}

namespace {

// Four entries of the batting order side by side, an entry to a lane: its player's id in the low
// half, its position in the byte above.
using CEntryLanes = uint32_t __attribute__((vector_size(16)));
static_assert(sizeof(CLineupEntry) == 4 && offsetof(CLineupEntry, m_playerId) == 0 &&
              offsetof(CLineupEntry, m_position) == 2);

// All ones in the lanes of an entry without a player or a position (strict: or with a pinch
// hitter's or runner's).
CEntryLanes IncompleteLanes(CEntryLanes entries, bool strict) {
    const CEntryLanes id = entries & 0xFFFF;
    const CEntryLanes position = entries >> 16 & 0xFF;
    const CEntryLanes incomplete = CEntryLanes(id == 0) | CEntryLanes(position == 0);
    if (!strict) return incomplete;
    return incomplete | CEntryLanes(position == unsigned(POS_PH)) | CEntryLanes(position == unsigned(POS_PR));
}

}  // namespace

// Every side change asks it: the nine entries are tested at once, the first eight four at a time
// and the ninth in every lane of a third group, without a branch an entry.
bool CMinorLeagueGame::IsLineupComplete(const CTeam* squad, bool strict) const {
    const CLineupEntry* order = squad->m_battingOrder;
    CEntryLanes first, second;
    uint32_t ninth;
    std::memcpy(&first, order, sizeof first);
    std::memcpy(&second, order + 4, sizeof second);
    std::memcpy(&ninth, order + 8, sizeof ninth);
    const CEntryLanes incomplete = IncompleteLanes(first, strict) | IncompleteLanes(second, strict) |
                                   IncompleteLanes(CEntryLanes{ninth, ninth, ninth, ninth}, strict);
    uint64_t halves[2];
    std::memcpy(halves, &incomplete, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

int CMinorLeagueGame::FirstMissingPosition() const {
    // The positions the entries hold, in one walk over them without a branch an entry.
    unsigned held = 0;
    for (const CLineupEntry& entry : m_currentTeam->m_battingOrder) {
        const unsigned position = entry.m_position;
        held |= position < 32 ? 1u << (position & 31) : 0u;
    }
    constexpr unsigned kFielding = ((2u << POS_RF) - 1) & ~((1u << POS_C) - 1);
    const unsigned missing = kFielding & ~held;
    return missing ? std::countr_zero(missing) : 0;
}

// The first entry of the current squad holding the position; -1 when none does.
int CMinorLeagueGame::SlotOfPosition(int position) const {
    for (int entry = 0; entry < 9; ++entry)
        if (m_currentTeam->m_battingOrder[entry].m_position == position) return entry;
    return -1;
}

// A walk of its own for a pitcher and for the others, the position's test settled before it.
// Whether anybody is found does not hang on the order of the walks: they start from the squad's
// end, some 7 steps from the first they find where its front is 12 to 16 steps from him.
bool CMinorLeagueGame::HasAvailableSubstitute(int code) const {
    const CTeam* squad = m_currentTeam;
    const int count = squad->m_players.GetSize();
    if (code == POS_P) {
        for (int i = count - 1; i >= 0; --i) {
            const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            if (p->m_isPitcher && (p->m_status == STATUS_AVAILABLE || p->m_status == STATUS_TIRED) &&
                NotInRotation(squad, p->m_playerId))
                return true;
        }
        return false;
    }
    const bool anyPosition = code > POS_RF || code < POS_C;
    for (int i = count - 1; i >= 0; --i) {
        const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (!p->m_isPitcher && p->m_status == STATUS_AVAILABLE && (anyPosition || CanPlay(p, code))) return true;
    }
    return false;
}

// The other side's pitcher decides the chart: against a left-hander chart 2, else chart 0.
int CMinorLeagueGame::PickPlayerForPosition(int position) {
    CTeam* squad = m_currentTeam;
    const CPlayer* opposing = m_teams[squad == m_teams[0] ? 1 : 0]->m_fielders[POS_P - 1];
    const int chart = opposing && opposing->m_throws == 'L' ? 2 : 0;
    for (int k = 2; k < 5; ++k) {
        const int id = squad->m_record.m_depthCharts[chart][position][k].m_playerId;
        const CPlayer* p = id ? squad->FindPlayer(id) : nullptr;
        // A backup already in the batting order is not put in a second time.
        if (p && p->m_status == STATUS_AVAILABLE && !IsInBattingOrder(id, squad)) return id;
    }
    CPlayerArray& list = squad->m_candidates;
    for (int rule = 0; rule < 3; ++rule) {
        list.RemoveAll();
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            if (!FitToPlay(p) || IsInBattingOrder(p->m_playerId, squad)) continue;
            if (rule < 2 && p->m_isPitcher) continue;
            if (rule == 0 && !CanPlay(p, position)) continue;
            list.Add(p);
        }
        if (list.GetSize() == 0) continue;
        g_sortDescending = 1;
        SortWithKnown<CmpPlayerValue>(list);
        const int id = list.GetItem<CPlayer>(0)->m_playerId;
        list.RemoveAll();
        return id;
    }
    return 0;
}

int CMinorLeagueGame::PickPositionReplacement(int position) {
    CTeam* squad = m_currentTeam;
    const CPlayer* batting = m_teams[m_battingSide]->m_fielders[POS_P - 1];
    const int chart = batting && batting->m_throws == 'L' ? 2 : 0;
    if (position > 1) {
        for (int k = 2; k < 5; ++k) {
            const int id = squad->m_record.m_depthCharts[chart][position][k].m_playerId;
            const CPlayer* p = id ? squad->FindPlayer(id) : nullptr;
            if (p && p->m_status == STATUS_AVAILABLE) return id;
        }
    }
    CPlayerArray& list = squad->m_candidates;
    list.RemoveAll();
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (!p->m_isPitcher && p->m_status == STATUS_AVAILABLE && CanPlay(p, position)) list.Add(p);
    }
    if (list.GetSize() == 0) return 0;
    g_sortDescending = 1;
    SortWithKnown<CmpPlayerValue>(list);
    const int id = list.GetItem<CPlayer>(0)->m_playerId;
    list.RemoveAll();
    return id;
}

// Whoever is not in the batting order, in squad order: the last resort that keeps a fielding
// position from staying empty.
int CMinorLeagueGame::PickAnyBenchPlayer() const {
    const CTeam* squad = m_currentTeam;
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (!IsInBattingOrder(p->m_playerId, squad) && p != squad->m_fielders[POS_P - 1]) return p->m_playerId;
    }
    return 0;
}

// An entry (other than skipEntry) whose position fills no fielding place of its own: none, the
// designated hitter, a pinch hitter or runner, or a fielding position another entry also holds.
int CMinorLeagueGame::EntryWithoutFielderPosition(int skipEntry) const {
    const CLineupEntry* order = m_currentTeam->m_battingOrder;
    for (int entry = 0; entry < 9; ++entry) {
        if (entry == skipEntry) continue;
        const int position = order[entry].m_position;
        if (position < POS_C || position > POS_RF || SlotOfPosition(position) != entry) return entry;
    }
    return -1;
}

// Injured players leave the lineup and every fielding position gets a player. The walk ends:
// an empty entry is filled with the best player for the position (anyone off the batting order
// when nobody fits), and without an empty entry an entry that holds no fielding place of its
// own takes the position.
void CMinorLeagueGame::FillLineupHoles() {
    CTeam* squad = m_currentTeam;
    for (CLineupEntry& entry : squad->m_battingOrder) {
        const CPlayer* p = entry.m_playerId ? squad->FindPlayer(entry.m_playerId) : nullptr;
        if (p && p->m_status == STATUS_INJURED) entry = CLineupEntry{};
    }
    for (int position = FirstMissingPosition(); position != 0; position = FirstMissingPosition()) {
        int entry = -1;
        for (int e = 0; e < 9 && entry < 0; ++e)
            if (squad->m_battingOrder[e].m_playerId == 0) entry = e;
        if (entry >= 0) {
            int id = PickPlayerForPosition(position);
            if (id == 0) id = PickAnyBenchPlayer();
            if (id == 0) return;
            squad->m_battingOrder[entry] = {static_cast<uint16_t>(id), static_cast<uint8_t>(position), 0};
            continue;
        }
        entry = EntryWithoutFielderPosition(-1);
        if (entry < 0) return;
        squad->m_battingOrder[entry].m_position = static_cast<uint8_t>(position);
    }
}

bool CMinorLeagueGame::WantsPinchHitter(int side) {
    m_playerPicked = 0;
    m_pickedPlayer = nullptr;
    const CTeam* squad = m_teams[side];
    const int entry = m_battingOrderSlot[side];
    const int code = squad->m_battingOrder[entry].m_position;
    if (code == POS_PH || code == POS_PR) return false;
    const bool pitcherEntry = entry == m_pitcherLineupSlot[side];

    if (IsBlowout() && BasesEmpty() && CoinFlip() && CoinFlip() && !pitcherEntry) return true;
    const bool closeLate = m_inning >= 7 && IsCloseGame() && !BasesEmpty() && !pitcherEntry;
    if (closeLate && FindBetterPinchHitter()) return true;
    // A search that found nobody finds nobody a second time: it draws nothing and nothing changed.
    if (!closeLate && m_inning >= 9 && (IsTrailingByOneToThree(side) || IsTied()) && FindBetterPinchHitter())
        return true;
    if (!pitcherEntry) return false;
    return PitcherDueUpWantsPinchHitter(side);
}

bool CMinorLeagueGame::PitcherDueUpWantsPinchHitter(int side) {
    const CPlayer* pitcher = m_teams[side]->m_fielders[POS_P - 1];
    if (!pitcher) return false;
    const CPitcherDay day(pitcher);
    const int hook = m_tendencies[TEND_HOOK][side];
    const bool leads = IsLeading(side);
    if (m_pitchersUsed[side].GetSize() <= 1) {
        if (m_inning >= 1 && m_inning <= 4 && day.m_runs >= 6 - hook) return true;
        if ((m_inning == 5 || m_inning == 6) && day.m_runs >= 5 - hook) return true;
        if (day.m_innings > 8) return true;
        if (day.m_hits == 0) return false;
        if (day.m_pitches < day.m_stamina - 10 * hook && leads && day.m_runs == 0 && BasesEmpty()) return false;
        if (!leads && !BasesEmpty() && m_inning > 7) return true;
        if (day.m_stamina - 10 * hook < day.m_pitches + 10 && day.m_hits != 0) return true;
        if (IsCloseGame() && day.m_stamina < day.m_pitches + 15 + 5 * hook && m_inning > 6 &&
            day.m_runs >= 4 - hook / 2)
            return true;
        return m_inning > 7 && IsCloseGame() && (hook < 0 || CoinFlip() || !leads);
    }
    if ((!m_closerIn[side] || day.m_innings != 0) && m_inning > 4 &&
        (IsCloseGame() || day.m_innings > 1 || (!BasesEmpty() && IsTrailingByOneToFive(side))))
        return true;
    return !m_closerIn[side] && (m_inning == 8 || m_inning == 9) && (IsCloseGame() || !leads);
}

namespace {

// A hitter's batting-only value against the pitcher's hand, a tenth more when he bats from the
// other side.
int PinchValue(const CPlayer* hitter, const CPlayer* pitcher) {
    const bool vsRight = pitcher->m_throws == 'R';
    const int value = hitter->m_valueByRole[vsRight ? 4 : 3];
    const bool otherHand = (hitter->m_bats == 'L' && vsRight) || (hitter->m_bats == 'R' && pitcher->m_throws == 'L');
    return otherHand ? RoundHalfUp(value * 1.1) : value;
}

// PinchValue tells a left-handed pitcher, a right-handed one and any other apart: the hands of
// the bounds of CMinorLeagueGame::m_bestPinchValue.
int PinchBoundHand(const CPlayer* pitcher) { return pitcher->m_throws == 'L' ? 0 : pitcher->m_throws == 'R' ? 1 : 2; }

// The hitters a pinch hitter is chosen from: the squad's fit non-pitchers.
bool MayPinchHit(const CPlayer* player) { return !player->m_isPitcher && FitToPlay(player); }

// Of the hitters that pass `wanted`, the first of the sorted list the choice was made from (the
// squad's fit non-pitchers by their batting value against the pitcher's hand, highest first), or
// null. A single pass finds him when one alone has the highest value; on a tie the order of the
// sort itself decides between them, so the list is made and sorted as it always was. The squad's
// scratch list is left empty either way. Where it finds nobody, every fit hitter was asked.
template <class Wanted>
CPlayer* FirstPinchHitter(CTeam* squad, const CPlayer* pitcher, Wanted wanted) {
    CPlayerArray& list = squad->m_candidates;
    list.RemoveAll();
    const bool vsRight = pitcher->m_throws == 'R';
    const int element = vsRight ? 4 : 3;
    CPlayer* best = nullptr;
    bool tied = false;
    // A hitter below the best so far is not asked whether he is wanted.
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (!MayPinchHit(p) || (best && p->m_valueByRole[element] < best->m_valueByRole[element]) || !wanted(p))
            continue;
        tied = best && p->m_valueByRole[element] == best->m_valueByRole[element];
        if (!tied) best = p;
    }
    if (!tied) return best;
    g_sortDescending = 1;
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (MayPinchHit(p)) list.Add(p);
    }
    (vsRight ? SortWithKnown<CmpPlayerOffenseValueVsRight> : SortWithKnown<CmpPlayerOffenseValueVsLeft>)(list);
    best = nullptr;
    for (int i = 0; i < list.GetSize() && !best; ++i)
        if (wanted(list.GetItem<CPlayer>(i))) best = list.GetItem<CPlayer>(i);
    list.RemoveAll();
    return best;
}

}  // namespace

// Most searches find nobody better: while the game is played, where no fit hitter's value clears
// the batter's, the squad is not searched. A search that finds nobody has asked every fit hitter
// his value, the highest of which is then the side's bound.
bool CMinorLeagueGame::FindBetterPinchHitter() {
    const CPlayer* pitcher = m_pitcher;
    CTeam* squad = m_teams[m_battingSide];
    const double batterValue = PinchValue(m_batter, pitcher);
    g_sortDescending = 1;
    std::optional<int>& best = m_bestPinchValue[m_battingSide][PinchBoundHand(pitcher)];
    const bool anyBetter = !m_pinchBoundsKept || !best || *best > 1.1 * batterValue;
    int highestAsked = std::numeric_limits<int>::min();
    const auto better = [pitcher, batterValue, &highestAsked](const CPlayer* p) {
        const int value = PinchValue(p, pitcher);
        highestAsked = std::max(highestAsked, value);
        return value > 1.1 * batterValue;
    };
    m_pickedPlayer = anyBetter ? FirstPinchHitter(squad, pitcher, better) : nullptr;
    if (m_pickedPlayer) m_playerPicked = 1;
    else if (anyBetter && m_pinchBoundsKept) best = highestAsked;
    return m_pickedPlayer != nullptr;
}

int CMinorLeagueGame::PickPinchHitter() {
    const CPlayer* hitter = FirstPinchHitter(m_currentTeam, m_pitcher, [](const CPlayer*) { return true; });
    if (!hitter) return 0;
    g_sortDescending = 1;
    return hitter->m_playerId;
}

void CMinorLeagueGame::MakePinchHitter(int side) {
    CTeam* squad = m_teams[side];
    m_currentTeam = squad;
    if (!HasAvailableSubstitute(m_batter->m_gamePosition)) return;
    const int id = m_playerPicked && m_pickedPlayer ? m_pickedPlayer->m_playerId : PickPinchHitter();
    const int entry = m_battingOrderSlot[side];
    if (entry == m_pitcherLineupSlot[side]) m_pitcherPinchHit[side] = 1;
    if (id) SubstitutePlayer(entry, id, POS_PH, squad, side);
    m_playerPicked = 0;
}

bool CMinorLeagueGame::WantsPinchRunner(int side) {
    if (!m_runner1 && !m_runner2) return false;
    if (m_inning < 8 || (m_inning == 8 && CoinFlip())) return false;
    m_currentTeam = m_teams[side];
    const bool tiedOrOneDown = IsTied() || TrailMargin(side) == 1;
    if (m_runner1 && !m_runner2) {
        const CPlayer* runner = m_runner1;
        if (!(tiedOrOneDown && (runner->m_speed <= 2 || (runner->m_speed == 3 && RandomRange(5) == 1)))) return false;
        return runner->m_gamePosition != POS_PR && HasAvailableSubstitute(runner->m_gamePosition) &&
               !runner->m_isPitcher;
    }
    const CPlayer* runner = m_runner2;
    if (!HasAvailableSubstitute(runner->m_gamePosition)) return false;
    return tiedOrOneDown && ((runner->m_speed < 4 && RandomRange(5) == 1) || runner->m_speed < 3) &&
           runner->m_gamePosition != POS_PR && !runner->m_isPitcher;
}

void CMinorLeagueGame::MakePinchRunner(int side) {
    CTeam* squad = m_teams[side];
    m_currentTeam = squad;
    CPlayerArray& list = squad->m_candidates;
    list.RemoveAll();
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (p->m_status == STATUS_AVAILABLE) list.Add(p);
    }
    g_sortDescending = 1;
    SortWithKnown<CmpPlayerRunningValue>(list);
    const CPlayer* runner = m_runner2 || !m_runner1 ? m_runner2 : m_runner1;
    const int entry = runner ? EntryOfPlayer(squad, runner->m_playerId) : -1;
    for (int i = 0; i < list.GetSize() && entry >= 0; ++i) {
        const CPlayer* candidate = list.GetItem<CPlayer>(i);
        if (candidate->m_speed > runner->m_speed) {
            SubstitutePlayer(entry, candidate->m_playerId, POS_PR, squad, side);
            break;
        }
    }
    list.RemoveAll();
}
