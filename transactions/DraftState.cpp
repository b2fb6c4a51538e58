#include "transactions/DraftState.h"

#include <algorithm>
#include <cstring>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "model/League.h"
#include "model/RecordFile.h"

namespace {

constexpr const char* DRAFT_FILE = "draft.dat";

}  // namespace

CDraftState::CDraftState() { std::memset(static_cast<CDraftStateRecord*>(this), 0, sizeof(CDraftStateRecord)); }

void CDraftState::Save() const {
    WriteRecordAt(LeagueFilePath(DRAFT_FILE), 0, static_cast<const CDraftStateRecord*>(this), sizeof(CDraftStateRecord));
}

void CDraftState::Load() {
    ReadRecordAt(LeagueFilePath(DRAFT_FILE), 0, static_cast<CDraftStateRecord*>(this), sizeof(CDraftStateRecord));
}

void CDraftState::RandomizeOrder() {
    std::fill(std::begin(m_order), std::end(m_order), 0);
    // A team count beyond the order's entries (a damaged league.dat) would never be placed.
    const int teams = std::clamp<int>(g_league->m_teamCount, 0, kDraftOrderEntries);
    for (int k = 0; k < teams;) {
        const int team = RandomRange(teams);
        if (IsTeamNotInDraftOrder(*this, team)) m_order[k++] = team;
    }
}

void CDraftState::AppendLog(const char* line) { AppendNewsLine("news\\draftlog.txt", line); }

bool IsTeamNotInDraftOrder(const CDraftState& state, int teamNumber) {
    return std::find(std::begin(state.m_order), std::end(state.m_order), teamNumber) == std::end(state.m_order);
}
