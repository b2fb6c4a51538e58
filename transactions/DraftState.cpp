/*
 * Keeps a draft's clock: the order of the clubs, the current round and pick, and the pool still to
 * be drafted from. IsRunning checks the order and pick, TeamOnClock relies on that check, and
 * AdvancePick moves the clock and closes the draft in the league. The end test scans g_players
 * itself, so it does not depend on g_draftPool being up to date.
 */
#include "transactions/DraftState.h"

#include <algorithm>
#include <cstring>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "model/League.h"
#include "model/RecordFile.h"

CPlayerArray g_draftPool;

namespace {

constexpr const char* DRAFT_FILE = "draft.dat";

}  // namespace

// Only the record base is cleared; wiping the whole object would also overwrite what CObject
// holds.
CDraftState::CDraftState() { std::memset(static_cast<CDraftStateRecord*>(this), 0, sizeof(CDraftStateRecord)); }

void CDraftState::Save() const {
    WriteRecordAt(LeagueFilePath(DRAFT_FILE), 0, static_cast<const CDraftStateRecord*>(this), sizeof(CDraftStateRecord));
}

void CDraftState::Load() {
    ReadRecordAt(LeagueFilePath(DRAFT_FILE), 0, static_cast<CDraftStateRecord*>(this), sizeof(CDraftStateRecord));
}

void CDraftState::RandomizeOrder() {
    // The old order must go first, since the search for a placed team covers all entries and the
    // draw would otherwise repeat for ever.
    std::fill(std::begin(m_order), std::end(m_order), 0);
    // A team count beyond the order's entries (a damaged league.dat) would never be placed.
    const int teams = std::clamp<int>(g_league->m_teamCount, 0, kDraftOrderEntries);
    for (int k = 0; k < teams;) {
        const int team = RandomRange(teams);
        if (IsTeamNotInDraftOrder(*this, team)) m_order[k++] = team;
    }
}

void CDraftState::AppendLog(const char* line) { AppendNewsLine("news\\draftlog.txt", line); }

// The club on the clock is entry m_pick - 1: without draft.dat (pick 0), from a damaged file or
// an order still being entered that would be entry -1 or club 0, so nothing picks then.
bool CDraftState::IsRunning() const {
    const int clubs = std::min(g_league->ClubCount(), kDraftOrderEntries);
    if (m_over || clubs < 1 || m_pick < 1 || m_pick > clubs) return false;
    bool seen[kDraftOrderEntries + 1] = {};
    for (int k = 0; k < clubs; ++k) {
        const int team = m_order[k];
        // Distinct numbers within 1 to N, N of them, can only be every club once.
        if (team < 1 || team > clubs || seen[team]) return false;
        seen[team] = true;
    }
    return true;
}

int CDraftState::TeamOnClock() const { return IsRunning() ? m_order[m_pick - 1] : 0; }

void CDraftState::AdvancePick() {
    const int clubs = g_league->ClubCount();
    m_started = 1;
    m_pick += m_reversed ? -1 : 1;
    if (m_pick > clubs || m_pick == 0) {
        ++m_round;
        if (m_round <= m_rounds) {
            AppendLog("");
            AppendLog("6 Round " + IntToText(m_round) + " :");
        }
        m_pick = 1;
        // With three clubs the entries run 1, 2, 3, then 3, 2, 1, then 1 again: the club at the
        // turn picks twice running.
        if (m_serpentine) {
            if (m_reversed) {
                m_reversed = 0;
            } else {
                m_reversed = 1;
                m_pick = clubs;
            }
        }
    }
    if (m_round > m_rounds || IsDraftPoolEmpty()) {
        m_over = 1;
        g_league->m_rookieDraftPending = 0;
        g_league->m_draftPending = 0;
        // The flag is raised only around the managers' run and lowered before the league is
        // written, so the file never stores it as set here.
        g_league->m_quietRosterMoves = 1;
        g_league->RunComputerManagers();
        g_league->m_quietRosterMoves = 0;
        g_league->WriteFile();
    }
}

bool IsTeamNotInDraftOrder(const CDraftState& state, int teamNumber) {
    return std::find(std::begin(state.m_order), std::end(state.m_order), teamNumber) == std::end(state.m_order);
}

void BuildDraftPool() {
    g_draftPool.RemoveAll();
    for (int i = 0; i < g_players.GetSize(); ++i)
        if (CPlayer* player = g_players.GetItem<CPlayer>(i); IsDraftable(*player)) g_draftPool.Add(player);
}

bool IsDraftPoolEmpty() {
    for (int i = 0; i < g_players.GetSize(); ++i)
        if (IsDraftable(*g_players.GetItem<CPlayer>(i))) return false;
    return true;
}
