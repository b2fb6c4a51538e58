// The computer's repair of a fielding lineup that lost positions to pinch hitters and pinch
// runners, and its late defensive replacements from the depth chart.
#include <bit>
#include <cstdint>

#include "game/Game.h"
#include "game/GameRanking.h"
#include "game/InGameManager.h"
#include "model/ComputerManager.h"
#include "model/Team.h"

namespace {

// From this visit on the walk over the slots puts a player at a position he is not rated for.
constexpr int kForcedVisit = 32;

bool IsEmptySlot(const CTeam* team, int slot) { return team->m_battingOrder[slot].m_position == 0; }

}  // namespace

int CGame::FirstUncoveredPosition() {
    // The positions the slots hold, one bit each, from one walk over the slots instead of one
    // for each position asked.
    uint32_t held = 0;
    for (const CLineupEntry& entry : m_currentTeam->m_battingOrder)
        held |= entry.m_position < 32 ? 1u << entry.m_position : 0u;
    const int last = m_useDH ? POS_DH : POS_RF;
    const uint32_t open = ~held & ((2u << last) - (1u << POS_C));
    return open != 0 ? std::countr_zero(open) : 0;
}

int CGame::SlotOfPosition(int position) {
    for (int slot = 0; slot < 9; ++slot)
        if (m_currentTeam->m_battingOrder[slot].m_position == position) return slot;
    return -1;
}

bool CGame::DhNotInLineup() { return m_useDH && SlotOfPosition(POS_DH) < 0; }

int CGame::FindBenchPlayer(int position) {
    CTeam* team = m_currentTeam;
    const int side = team == m_homeTeam ? 1 : 0;
    const CPlayer* opponent = m_sidePitcher[1 - side];
    const int chart = (m_useDH ? 1 : 0) + (opponent && opponent->m_throws == 'L' ? 2 : 0);
    if (position > POS_P && position <= POS_PR) {
        for (int entry = 2; entry <= 4; ++entry) {
            const int id = team->m_record.m_depthCharts[chart][position][entry].m_playerId;
            const CPlayer* backup = team->FindPlayer(id);
            if (backup && backup->m_status == STATUS_AVAILABLE) return id;
        }
    }
    team->m_candidates.RemoveAll();
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (HasRangeAt(*p, position) && p->m_status == STATUS_AVAILABLE && !p->m_isPitcher)
            team->m_candidates.Add(p);
    }
    if (team->m_candidates.GetSize() == 0) return 0;
    // While a real season is in play, the one it used most (RankForPlaying).
    RankForPlaying(team->m_candidates, RankComparator(RANK_VALUE));
    const int id = team->m_candidates.GetItem<CPlayer>(0)->m_playerId;
    team->m_candidates.RemoveAll();
    return id;
}

int CGame::DepthChartReplacement(int position) {
    if (position < POS_C || position > POS_RF) return 0;
    const CTeam* team = m_currentTeam;
    const int id = team->m_record.m_depthCharts[m_useDH ? 1 : 0][position][1].m_playerId;
    const CPlayer* player = team->FindPlayer(id);
    return player && player->m_status == STATUS_AVAILABLE ? id : 0;
}

int CGame::FindWeakerFielder(CPlayer* player) {
    if (!player || m_inning < 7) return 0;
    const CTeam* team = m_currentTeam;
    const int side = team == m_homeTeam ? 1 : 0;
    for (int slot = 0; slot < 9; ++slot) {
        const int position = team->m_battingOrder[slot].m_position;
        const CPlayer* fielder = PlayerInSlot(m_currentTeam, slot);
        if (!fielder || slot == m_pitcherSlot[side] || position < POS_P || position > POS_RF) continue;
        if (player->m_range[position] > 1 &&
            fielder->m_valueByRole[RANK_HITTING] < player->m_valueByRole[RANK_HITTING])
            return position;
    }
    return 0;
}

// A slot is marked for the announcement only when it really got a new fielder: a slot left
// without a position has nobody to announce.
void CGame::AutoFixLineup() {
    const int side = m_fieldingSide;
    CTeam* team = Team(side);
    m_currentTeam = team;
    const auto markIfFielding = [this, team](int slot) {
        if (!IsEmptySlot(team, slot) && PlayerInSlot(team, slot)) m_newFielders[slot] = 1;
    };
    FillSlotsWithoutPlayers();

    // The designated hitter's slot gets its code back first.
    if (DhNotInLineup()) {
        for (int slot = 0; slot < 9; ++slot) {
            const CObArray& players = m_slotPlayers[side][slot];
            if (!IsEmptySlot(team, slot) || players.GetSize() == 0) continue;
            if (static_cast<const CPlayer*>(players.GetAt(0))->m_gamePosition == POS_DH)
                SetLineupPosition(slot, POS_DH, team, side);
        }
    }

    // Late with a small lead, the depth chart's defensive replacements come in.
    if (FirstUncoveredPosition()) {
        for (int slot = 0; slot < 9; ++slot) {
            if (!IsEmptySlot(team, slot)) continue;
            const int position = FirstUncoveredPosition();
            if (position == 0 || position == POS_DH) break;
            if (m_inning < 9 || !IsLeadingByOneToThree(side) || slot == m_pitcherSlot[side]) continue;
            const int id = DepthChartReplacement(position);
            if (id == 0) continue;
            SubstitutePlayer(slot, id, position, team, side);
            markIfFielding(slot);
        }
    }

    // Players left without a position take an open one they can play.
    if (FirstUncoveredPosition()) {
        for (int slot = 0; slot < 9; ++slot) {
            if (!IsEmptySlot(team, slot) || slot == m_pitcherSlot[side]) continue;
            const int position = FirstUncoveredPosition();
            if (position == 0) break;
            const CPlayer* player = PlayerInSlot(team, slot);
            if (!player || !HasRangeAt(*player, position)) continue;
            SetLineupPosition(slot, position, team, side);
            markIfFielding(slot);
        }
    }

    // A better hitter takes the place of a weaker fielder, whose slot is left open; a pinch
    // hitter for the pitcher moves the pitcher's turn to that slot (the double switch).
    for (int slot = 0; slot < 9; ++slot) {
        if (!IsEmptySlot(team, slot)) continue;
        CPlayer* player = PlayerInSlot(team, slot);
        const int position = FindWeakerFielder(player);
        if (position > POS_P && slot == m_pitcherSlot[side] && SlotOfPosition(position) >= 0)
            m_pitcherSlot[side] = SlotOfPosition(position);
        SetLineupPosition(slot, position, team, side);
        markIfFielding(slot);
    }

    FillOpenPositions();
}

// A slot whose player is gone (emptied for a replacement that never came) would leave its
// position open for good, the repair working only with the players in the slots: the best bench
// player for the first open position (anybody available, else) steps in, without a position
// yet, like a pinch hitter whose code was cleared.
void CGame::FillSlotsWithoutPlayers() {
    const int side = m_fieldingSide;
    CTeam* team = m_currentTeam;
    for (int slot = 0; slot < 9; ++slot) {
        if (PlayerInSlot(team, slot) || slot == m_pitcherSlot[side]) continue;
        int id = FindBenchPlayer(FirstUncoveredPosition());
        if (id == 0) id = FindBenchPlayer(0);
        SubstitutePlayer(slot, id, POS_PH, team, side);
        team->m_battingOrder[slot].m_position = 0;
    }
}

// The walk over the slots, cyclically, skipping the pitcher's: an open slot takes the first
// open position when its player can play it (or, from the 32nd visit on, whether he can or
// not, when the bench has nobody for it); otherwise a bench player comes in for it.
// The walk used to go on for ever when no open slot could take the position (the only open
// slot being the pitcher's, say): it now ends once a whole round of forced visits changes
// nothing. It also used to stop as soon as only the designated hitter was open, though an
// open slot further on could take it (everybody can hit): it now goes on to that slot.
void CGame::FillOpenPositions() {
    const int side = m_fieldingSide;
    CTeam* team = m_currentTeam;
    int visits = 0;
    int quietVisits = 0;
    for (int slot = 0;; slot = (slot + 1) % 9) {
        if (slot == m_pitcherSlot[side]) continue;
        ++visits;
        const int position = FirstUncoveredPosition();
        if (position == 0 || quietVisits >= 9) return;
        if (visits >= kForcedVisit) ++quietVisits;
        const CPlayer* player = PlayerInSlot(team, slot);
        if (!IsEmptySlot(team, slot) || !player) continue;
        const bool rated = HasRangeAt(*player, position);
        if (rated || !HasAvailablePlayer(position)) {
            if (rated || visits >= kForcedVisit) SetLineupPosition(slot, position, team, side);
        } else {
            SubstitutePlayer(slot, FindBenchPlayer(position), position, team, side);
        }
        if (!IsEmptySlot(team, slot)) {
            m_newFielders[slot] = 1;
            quietVisits = 0;
        }
    }
}

void CGame::MakeDefensiveReplacements(int side) {
    CTeam* team = Team(m_fieldingSide);
    m_currentTeam = team;
    if (!IsLeadingByOneToThree(side) || m_inning < 9) return;
    for (int slot = 0; slot < 9; ++slot) {
        const int position = team->m_battingOrder[slot].m_position;
        const int id = DepthChartReplacement(position);
        if (id == 0 || FirstUncoveredPosition() == 0) continue;
        SubstitutePlayer(slot, id, position, team, m_fieldingSide);
        if (team->m_battingOrder[slot].m_playerId == id) m_newFielders[slot] = 1;
    }
}
