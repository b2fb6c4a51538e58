#include "model/RosterOperations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/Helpers.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

constexpr int kDisabledListDays = 15;
constexpr int kStaffSlots = 19;

// The levels a new player may start at, in the order they are tried.
constexpr int kMinorLevelsFromTop[] = {LEVEL_AAA, LEVEL_AA, LEVEL_A};
constexpr int kMinorLevelsFromBottom[] = {LEVEL_A, LEVEL_AA, LEVEL_AAA};

bool HasEmptySlot(const CTeamRecord& record, CRosterSection section) { return SectionHolds(record, section, 0); }

// The active slots a new player may take: the first limit slots, while fewer than the limit
// are taken.
CRosterSection OpenActiveSlots(const CTeamRecord& record) {
    int limit = std::clamp<int>(g_league->m_activeRosterLimit, 0, ACTIVE_SLOTS.m_count);
    if (CountSection(record, ACTIVE_SLOTS) >= limit) return {ACTIVE_SLOTS.m_first, 0};
    return {ACTIVE_SLOTS.m_first, limit};
}

// Where a new player starts: the first level with room, or no slots at all.
CRosterSection StartingSlots(const CTeamRecord& record) {
    if (g_league->m_rookieDraftPending) {
        for (int level : kMinorLevelsFromBottom)
            if (HasEmptySlot(record, LevelSlots(level))) return LevelSlots(level);
        return {0, 0};
    }
    CRosterSection active = OpenActiveSlots(record);
    if (HasEmptySlot(record, active)) return active;
    for (int level : kMinorLevelsFromTop)
        if (HasEmptySlot(record, LevelSlots(level))) return LevelSlots(level);
    return {0, 0};
}

// The season's history row names every club he played for, as far as 15 characters go.
void AddTeamToHistory(char* teams, int width, const CTeamRecord& record) {
    CString text = FieldToText(teams, width) + " " + FieldToText(record.m_abbreviation, sizeof record.m_abbreviation);
    TextToField(text, teams, width);
}

void ClearPlayerFromCharts(CTeamRecord& record, int playerId) {
    for (auto& lineup : record.m_lineups)
        for (CLineupEntry& entry : lineup)
            if (entry.m_playerId == playerId) entry.m_playerId = entry.m_position = 0;
    for (auto& chart : record.m_depthCharts)
        for (auto& row : chart)
            for (CDepthChartEntry& entry : row)
                if (entry.m_playerId == playerId) entry.m_playerId = entry.m_startPct = 0;
}

}  // namespace

CRosterSection LevelSlots(int level) {
    switch (level) {
        case LEVEL_ACTIVE: return ACTIVE_SLOTS;
        case LEVEL_AAA: return AAA_SLOTS;
        case LEVEL_AA: return AA_SLOTS;
        case LEVEL_A: return A_SLOTS;
        case LEVEL_DISABLED: return DISABLED_SLOTS;
        default: return {0, 0};
    }
}

bool SectionHolds(const CTeamRecord& record, CRosterSection section, int playerId) {
    // A player's level is asked for every player of an organisation at each pass over its roster,
    // a section at a time: the slots are compared eight at a time, without a branch for each.
    using CSlotLanes = uint16_t __attribute__((vector_size(16)));
    if (playerId < 0 || playerId > UINT16_MAX) return false;
    const uint16_t id = static_cast<uint16_t>(playerId);
    const char* slots = reinterpret_cast<const char*>(&record) + offsetof(CTeamRecord, m_rosterSlots);
    int slot = section.m_first;
    const int end = section.m_first + section.m_count;
    for (; end - slot >= 8; slot += 8) {
        CSlotLanes lanes;
        std::memcpy(&lanes, slots + sizeof(uint16_t) * slot, sizeof lanes);
        const auto equal = lanes == id;  // all ones in each lane that holds the id
        uint64_t halves[2];
        std::memcpy(halves, &equal, sizeof halves);
        if ((halves[0] | halves[1]) != 0) return true;
    }
    for (; slot < end; ++slot)
        if (record.m_rosterSlots[slot] == id) return true;
    return false;
}

bool PutInFirstEmptySlot(CTeamRecord& record, CRosterSection section, int playerId) {
    for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot) {
        if (record.m_rosterSlots[slot] == 0) {
            record.m_rosterSlots[slot] = static_cast<uint16_t>(playerId);
            return true;
        }
    }
    return false;
}

void ClearSection(CTeamRecord& record, CRosterSection section) {
    for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot) record.m_rosterSlots[slot] = 0;
}

int CountSection(const CTeamRecord& record, CRosterSection section) {
    int count = 0;
    for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot)
        count += record.m_rosterSlots[slot] != 0;
    return count;
}

void ClearIdFromSection(CTeamRecord& record, CRosterSection section, int playerId) {
    for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot)
        if (record.m_rosterSlots[slot] == playerId) record.m_rosterSlots[slot] = 0;
}

// A club with a full organisation, or with no level that has room, refuses the player instead
// of signing him to nowhere: nothing changes and the caller learns it. A player already in the
// organisation is refused too, so that no one stands in it twice.
bool PlaceInOrganisation(CTeamRecord& record, int playerId) {
    if (playerId == 0 || SectionHolds(record, ORGANISATION_SLOTS, playerId)) return false;
    CRosterSection level = StartingSlots(record);
    if (!HasEmptySlot(record, ORGANISATION_SLOTS) || level.m_count == 0) return false;
    PutInFirstEmptySlot(record, ORGANISATION_SLOTS, playerId);
    PutInFirstEmptySlot(record, level, playerId);
    return true;
}

bool CTeam::AddPlayer(int playerId) {
    CPlayer* player = ::FindPlayer(playerId);
    if (!player || !PlaceInOrganisation(m_record, playerId)) return false;

    if (int row = player->FirstUnusedBattingRow(); row >= 0)
        AddTeamToHistory(player->m_batHistory[row].m_teams, sizeof player->m_batHistory[row].m_teams, m_record);
    if (int row = player->FirstUnusedPitchingRow(); player->m_isPitcher && row >= 0)
        AddTeamToHistory(player->m_pitHistory[row].m_teams, sizeof player->m_pitHistory[row].m_teams, m_record);
    player->m_seasonsUnsigned = 0;
    player->m_unsigned = 0;
    // Signed, he holds no offer pending: released again in the free-agent period, one he had
    // would still count against the money of the club that made it.
    player->m_pendingOffer = CContractTerms{};
    player->WriteRecord(playerId);
    return true;
}

void CTeam::RemovePlayer(int playerId, bool clearContract) {
    if (playerId == 0) return;
    RemoveFromLevels(playerId, true);
    RemoveFromStaffAndLineups(playerId);
    ClearIdFromSection(m_record, ORGANISATION_SLOTS, playerId);
    CPlayer* player = ::FindPlayer(playerId);
    if (!player) return;
    if (clearContract) player->m_contract = CContractTerms{};
    player->m_unsigned = 1;
    player->WriteRecord(playerId);
}

void CTeam::RemoveFromStaffAndLineups(int playerId) {
    if (playerId == 0) return;
    for (int slot = 0; slot < kStaffSlots; ++slot)
        if (m_record.m_staff[slot] == playerId) m_record.m_staff[slot] = 0;
    ClearPlayerFromCharts(m_record, playerId);
}

void CTeam::RemoveFromLevels(int playerId, bool includeDisabledList) {
    if (playerId == 0) return;
    for (int level = LEVEL_ACTIVE; level <= (includeDisabledList ? LEVEL_DISABLED : LEVEL_A); ++level)
        ClearIdFromSection(m_record, LevelSlots(level), playerId);
}

bool CTeam::PutOnDisabledList(int playerId) {
    if (playerId == 0 || !PutInFirstEmptySlot(m_record, DISABLED_SLOTS, playerId)) return false;
    RemoveFromLevels(playerId, false);
    RemoveFromStaffAndLineups(playerId);
    if (CPlayer* player = ::FindPlayer(playerId)) {
        player->m_dlDaysLeft = kDisabledListDays;
        AppendTransactionNews("1    " + PlayerFullName(*player) + " was put on the DL.");
    }
    return true;
}

void CTeam::ActivateHealedPlayers() {
    if (m_record.m_humanControlled) return;
    BuildDisabledList();
    bool activated = false;
    for (int i = 0; i < m_players.GetSize(); ++i) {
        CPlayer* player = m_players.GetItem<CPlayer>(i);
        if (player->m_injuryDays != 0 || player->m_dlDaysLeft != 0) continue;
        RemoveFromDisabledList(player->m_playerId);
        AppendTransactionNews("1    " + PlayerFullName(*player) + " was activated from the DL.");
        activated = true;
    }
    if (activated) RunComputerManager();
}
