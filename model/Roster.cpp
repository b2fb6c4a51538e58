#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/Prefetch.h"
#include "model/Team.h"

// Ids come from files that other copies of the game may have written: an id that names no
// player of g_players is passed over instead of reaching outside the array.
void CTeam::BuildList(CRosterSection section) {
    m_players.RemoveAll();
    for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot) {
        if (CPlayer* player = ::FindPlayer(m_record.m_rosterSlots[slot])) m_players.Add(player);
    }
}

int CTeam::CountSlots(CRosterSection section) const {
    int count = 0;
    for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot)
        count += m_record.m_rosterSlots[slot] != 0;
    return count;
}

void CTeam::BuildOrganisationList() { BuildList(ORGANISATION_SLOTS); }
void CTeam::BuildActiveList() { BuildList(ACTIVE_SLOTS); }
void CTeam::BuildAList() { BuildList(A_SLOTS); }
void CTeam::BuildAaList() { BuildList(AA_SLOTS); }
void CTeam::BuildAaaList() { BuildList(AAA_SLOTS); }
void CTeam::BuildDisabledList() { BuildList(DISABLED_SLOTS); }

int CTeam::CountActive() const { return CountSlots(ACTIVE_SLOTS); }
int CTeam::CountA() const { return CountSlots(A_SLOTS); }
int CTeam::CountAa() const { return CountSlots(AA_SLOTS); }
int CTeam::CountAaa() const { return CountSlots(AAA_SLOTS); }
int CTeam::CountDisabled() const { return CountSlots(DISABLED_SLOTS); }

void CTeam::RemoveFromDisabledList(int playerId) {
    for (int slot = DISABLED_SLOTS.m_first; slot < DISABLED_SLOTS.m_first + DISABLED_SLOTS.m_count; ++slot) {
        if (m_record.m_rosterSlots[slot] == playerId) {
            m_record.m_rosterSlots[slot] = 0;
            return;
        }
    }
}

// A game asks for the same few players thousands of times, so the place an id was last found
// at is tried first. The list holds pointers into g_players, where one id is one player, so the
// player found there is the first of the list with that id; only his place may differ when the
// list holds him twice, so a caller asking for the place gets it from the search.
CPlayer* CTeam::FindPlayer(int playerId, int* index) const {
    int& hint = m_foundAt[unsigned(playerId) % std::size(m_foundAt)];
    if (!index && hint < m_players.GetSize()) {
        CPlayer* player = m_players.GetItem<CPlayer>(hint);
        if (player->m_playerId == playerId) return player;
    }
    int i = 0;
    CPlayer* found = nullptr;
    for (; i < m_players.GetSize(); ++i) {
        CPlayer* player = m_players.GetItem<CPlayer>(i);
        if (player->m_playerId == playerId) {
            found = player;
            hint = i;
            break;
        }
    }
    if (index) *index = i;
    return found;
}

// From the last place to the first, so that of two ids with one hint the earlier place stays.
void CTeam::NoteFoundPlaces() const {
    for (int i = m_players.GetSize() - 1; i >= 0; --i)
        m_foundAt[unsigned(m_players.GetItem<CPlayer>(i)->m_playerId) % std::size(m_foundAt)] = i;
}

void CTeam::SavePlayers() const { WritePlayers(m_players); }

namespace {

// Asks for the lines a reset of his state of a game writes (CPlayer::ResetGameState).
[[gnu::always_inline]] inline void PrefetchGameStateLines(const CPlayer& player) {
    PrefetchWhole<true>(static_cast<const CPlayerGameState&>(player));
    PrefetchWhole<true>(player.m_batGame);
    PrefetchWhole<true>(player.m_pitGame);
}

}  // namespace

// Most of an organisation had no part in the game and its states of a game are far from the
// processor: they are asked for some players ahead rather than waited for a player at a time.
void CTeam::ResetPlayersGameState() {
    WalkPrefetchingAhead(
        m_players.GetSize(), 4, [this](int i) { PrefetchGameStateLines(*m_players.GetItem<CPlayer>(i)); },
        [this](int i) { m_players.GetItem<CPlayer>(i)->ResetGameState(); });
}

namespace {

bool StaffHolds(const CTeam* team, int playerId, int first, int last) {
    for (int slot = first; slot <= last; ++slot)
        if (team->m_record.m_staff[slot] == playerId) return true;
    return false;
}

}  // namespace

bool NotInRotation(const CTeam* team, int playerId) { return !StaffHolds(team, playerId, 0, 4); }
bool NotMiddleReliever(const CTeam* team, int playerId) { return !StaffHolds(team, playerId, 8, 11); }
bool NotSetupReliever(const CTeam* team, int playerId) { return !StaffHolds(team, playerId, 12, 15); }
bool NotCloser(const CTeam* team, int playerId) { return !StaffHolds(team, playerId, 16, 17); }
