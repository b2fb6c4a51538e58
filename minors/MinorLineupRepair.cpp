// Completing a minor-league defence when a side takes the field after a pinch hitter or runner,
// and the late-inning defensive replacements.
#include "game/Game.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

namespace {

bool CanPlay(const CPlayer* player, int position) {
    return player && position >= 1 && position <= 9 && player->m_range[position] != 0;
}

// A full walk round the batting order is nine visits; after this many the walk stops.
constexpr int kMaxRepairVisits = 200;

}  // namespace

// The current squad is the fielding side's, as ChangeSides sets it.
void CMinorLeagueGame::RepairDefence() {
    CTeam* squad = m_currentTeam;
    const int side = m_fieldingSide;
    CLineupEntry* order = squad->m_battingOrder;
    int pitcherEntry = m_pitcherLineupSlot[side];

    if (m_inning >= 9 && IsLeadingByOneToThree(side)) {
        for (int entry = 0; entry < 9; ++entry) {
            if (order[entry].m_position != 0 || entry == pitcherEntry) continue;
            const int missing = FirstMissingPosition();
            if (missing == 0) break;
            if (const int id = DefensiveReplacementFor(missing)) SubstitutePlayer(entry, id, missing, squad, side);
        }
    }
    for (int entry = 0; entry < 9; ++entry) {
        if (order[entry].m_position != 0 || entry == pitcherEntry) continue;
        const int missing = FirstMissingPosition();
        if (missing == 0) break;
        if (CanPlay(BatterAtEntry(side, entry), missing)) SetLineupPosition(entry, missing, squad, side);
    }
    // Double switch: a newcomer who fields better than a regular takes his place; when the
    // newcomer batted for the pitcher, the next pitcher bats where the regular did.
    for (int entry = 0; entry < 9; ++entry) {
        if (order[entry].m_position != 0) continue;
        const int weaker = WeakerFielderPosition(BatterAtEntry(side, entry));
        if (weaker <= 1) continue;
        if (entry == pitcherEntry) {
            m_pitcherLineupSlot[side] = SlotOfPosition(weaker);
            pitcherEntry = m_pitcherLineupSlot[side];
        }
        SetLineupPosition(entry, weaker, squad, side);
    }
    // Every missing position is filled going round the other entries. The walk ends: with no
    // entry left without a position, one that holds no fielding place of its own takes it.
    // The missing position is found again only after a step that may have changed the positions.
    int entry = 0;
    int visits = 0;
    int sinceCandidate = 0;
    int missing = 0;
    bool changed = true;
    for (int step = 0; step < kMaxRepairVisits; ++step, entry = entry == 8 ? 0 : entry + 1) {
        if (changed) missing = FirstMissingPosition();
        changed = false;
        if (missing == 0) return;
        if (entry == pitcherEntry) continue;
        ++visits;
        if (order[entry].m_position != 0) {
            if (++sinceCandidate < 9) continue;
            const int spare = EntryWithoutFielderPosition(pitcherEntry);
            if (spare < 0) return;
            order[spare].m_position = 0;
            entry = spare;
        }
        sinceCandidate = 0;
        changed = true;
        const CPlayer* player = BatterAtEntry(side, entry);
        if (!CanPlay(player, missing) && HasAvailableSubstitute(missing))
            SubstitutePlayer(entry, PickPositionReplacement(missing), missing, squad, side);
        else if (CanPlay(player, missing) || visits > 30)
            SetLineupPosition(entry, missing, squad, side);
    }
}

void CMinorLeagueGame::MakeDefensiveReplacements(int side) {
    if (!IsLeadingByOneToThree(side) || m_inning <= 8) return;
    CTeam* squad = m_teams[side];
    for (int entry = 0; entry < 9; ++entry) {
        const int position = squad->m_battingOrder[entry].m_position;
        const int id = DefensiveReplacementFor(position);
        if (id && FirstMissingPosition()) SubstitutePlayer(entry, id, position, squad, side);
    }
}

int CMinorLeagueGame::DefensiveReplacementFor(int position) const {
    if (position < POS_C || position > POS_RF) return 0;
    const CTeam* squad = m_currentTeam;
    const int id = squad->m_record.m_depthCharts[0][position][1].m_playerId;
    const CPlayer* player = id ? squad->FindPlayer(id) : nullptr;
    return player && player->m_status == STATUS_AVAILABLE ? id : 0;
}

int CMinorLeagueGame::WeakerFielderPosition(const CPlayer* player) const {
    if (!player || m_inning < 7) return 0;
    const CTeam* squad = m_currentTeam;
    const int pitcherEntry = m_pitcherLineupSlot[m_fieldingSide];
    // The regular is looked up only where the newcomer fields the position well enough.
    for (int entry = 0; entry < 9; ++entry) {
        const int position = squad->m_battingOrder[entry].m_position;
        if (entry == pitcherEntry || position < 1 || position > 9 || player->m_range[position] <= 1) continue;
        const CPlayer* regular = BatterAtEntry(m_fieldingSide, entry);
        if (regular && regular->m_valueByRole[2] < player->m_valueByRole[2]) return position;
    }
    return 0;
}
