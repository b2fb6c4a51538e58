// Release all and start the draft: the clubs are built from scratch by drafting every player.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "model/Contracts.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "transactions/DraftState.h"

namespace {

constexpr int DRAFT_ROUNDS = 40;
constexpr int MINIMUM_SALARY = 100000;
constexpr int VETERAN_YEARS = 5;
// The part of a free career row's club text that a release clears.
constexpr int CLUB_TEXT_CLEARED = 10;

void ReleaseOrganisation(int teamNumber) {
    CTeam team;
    team.ReadRecord(teamNumber);
    // The ids are taken first: each release empties its own organisation place.
    const CRosterSection org = ORGANISATION_SLOTS;
    const std::vector<int> ids(team.m_record.m_rosterSlots + org.m_first,
                               team.m_record.m_rosterSlots + org.m_first + org.m_count);
    for (int id : ids)
        if (id != 0) team.RemovePlayer(id, true);
    team.WriteRecord(teamNumber);
}

// The player's contract becomes what he asks for as a free agent.
void MakeFreeAgent(CPlayer& player) {
    player.m_unsigned = 1;
    player.m_contract = ContractDemand(player, false);
    if (RandomRange(4) == 1) player.m_contractYearsLeft = 1;
    if (player.m_experienceYears < VETERAN_YEARS) {
        player.m_salary = MINIMUM_SALARY;
        player.m_contractYearsLeft = 1;
    }
    for (CBattingHistoryRow& row : player.m_batHistory)
        if (row.m_year == 0) std::memset(row.m_teams, 0, CLUB_TEXT_CLEARED);
    for (CPitchingHistoryRow& row : player.m_pitHistory)
        if (row.m_year == 0) std::memset(row.m_teams, 0, CLUB_TEXT_CLEARED);
}

void PrepareDraft(const CLeague& league) {
    auto* state = new CDraftState;
    state->m_draftForCareer = league.m_leagueMode == 0 ? 1 : 0;
    state->m_round = 1;
    state->m_rounds = DRAFT_ROUNDS;
    state->m_rookieDraft = 0;
    state->m_pick = 1;
    state->RandomizeOrder();
    state->Save();
    if (FILE* log = OpenTextFile(LeagueFilePath("news\\draftlog.txt"), "w")) fclose(log);
    CDraftState::AppendLog("6  Round 1:");
    delete state;
}

}  // namespace

void CLeague::ReleaseAllAndStartDraft() {
    // A team count beyond the league's limit (a damaged league.dat) would write clubs that do
    // not exist.
    const int teams = std::clamp<int>(m_teamCount, 0, MAX_TEAMS);
    for (int n = 1; n <= teams; ++n) ReleaseOrganisation(n);
    ResetForNewSeason(false, false);

    m_freeAgentPeriod = 1;
    m_offseasonPhase = 1;
    for (int k = 0; k < g_players.GetSize(); ++k) {
        CPlayer* player = g_players.GetItem<CPlayer>(k);
        if (!player->m_slotFree) MakeFreeAgent(*player);
    }
    m_freeAgentPeriod = 0;

    PrepareDraft(*this);
    m_draftPending = 1;
}
