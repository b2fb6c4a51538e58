#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/Contracts.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

constexpr int kCareerEnding = 254;
constexpr int kLongInjury = 60;

// The part of a yearly salary still to be paid once the team has played gamesPlayed games.
// A league without a season length pays the whole salary.
int RestOfSalary(int salary, int gamesPlayed) {
    const int season = g_league->m_gamesPerSeason;
    if (season <= 0) return salary;
    const int64_t paid = int64_t{salary} * std::clamp(gamesPlayed, 0, season);
    return RoundHalfUp(salary - paid / static_cast<double>(season));
}

// What releasing a player costs: the rest of his salary for the games still to come.
int ReleaseCost(int salary, int gamesPlayed) {
    const int season = g_league->m_gamesPerSeason;
    if (season <= 0) return salary;
    const int64_t owed = int64_t{salary} * (season - std::clamp(gamesPlayed, 0, season));
    return RoundHalfUp(owed / static_cast<double>(season));
}

// Every unsigned player without a career-ending injury, best first.
void GatherFreeAgents(CTeam& team) {
    team.m_candidates.RemoveAll();
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (player->m_unsigned && !player->m_slotFree && player->m_injuryDays != kCareerEnding)
            team.m_candidates.Add(player);
    }
    g_sortDescending = 1;
    team.m_candidates.Sort(CmpPlayerValue);
}

CString PlayerTag(const CPlayer& player) { return PositionAbbrev(player.m_position) + " " + PlayerFullName(player); }

CString TeamName(const CTeam& team) { return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name); }

// The club takes the player on his demand; false when it has no room for him.
bool SignFreeAgent(CTeam& team, CPlayer& player, const CContractTerms& demand) {
    if (!team.AddPlayer(player.m_playerId)) return false;
    player.m_unsigned = 0;
    player.m_contract = demand;
    const CString money =
        "1     $" + IntToGroupedText(demand.m_salary) + " per year, for " + IntToText(demand.m_years) + " year.";
    g_league->AppendTransactionNews("1   " + TeamName(team) + ": Free agent " + PlayerTag(player) +
                                    " has been signed to a contract of");
    g_league->AppendTransactionNews(money);
    team.AppendTransactionNews("1     Free agent " + PlayerTag(player) + " has been signed to a contract of");
    team.AppendTransactionNews(money);
    team.AppendTransactionNews("");
    g_league->AppendTransactionNews("");
    return true;
}

// Tries the candidates from the first one the test lets through; true when one was signed.
// A club without room for a new player signs no one.
template <class Test>
bool SignFirstAffordable(CTeam& team, Test mayTake, bool checkMarket) {
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        CPlayer* player = team.m_candidates.GetItem<CPlayer>(i);
        if (!mayTake(*player)) continue;
        CContractTerms demand = ContractDemand(*player, false);
        if (!team.CanAfford(RestOfSalary(demand.m_salary, team.m_record.m_gamesPlayed), false)) continue;
        if (checkMarket && !SalaryFitsMarket(team, demand.m_salary)) continue;
        return SignFreeAgent(team, *player, demand);
    }
    return false;
}

// Counts the organisation's players by position code; the list is left empty.
template <class Test>
int CountOrganisation(CTeam& team, int code, Test counts) {
    team.BuildOrganisationList();
    int n = 0;
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        n += PlayerPositionCode(*player) == code && counts(*player);
    }
    team.m_players.RemoveAll();
    return n;
}

void FinishPass(CTeam& team, bool changed) {
    team.m_players.RemoveAll();
    team.m_candidates.RemoveAll();
    if (changed) team.RunComputerManager();
}

bool IsReleaseCandidate(CTeam& team, const CPlayer& player) {
    if (player.m_age < 30 || player.m_status >= 5) return false;
    int level = team.PlayerLevel(player.m_playerId);
    if (level != LEVEL_AAA && level != LEVEL_AA && level != LEVEL_A) return false;
    if (RandomRange(4) != 1 && !TeamHasSurplusAtPosition(team, PlayerPositionCode(player))) return false;
    if (player.m_batSeason.m_games != 0 || player.m_pitSeason.m_games != 0) return false;
    if (player.m_bigLeagueContract && player.m_contractYearsLeft != 1) return false;
    return player.m_extensionSalary == 0;
}

}  // namespace

int TeamNeediestPosition(CTeam& team) {
    // The healthy players of every position code, counted in one pass.
    team.BuildOrganisationList();
    int healthy[14] = {};
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
        const int code = PlayerPositionCode(player);
        if (code >= 0 && code < 14 && player.m_injuryDays < kLongInjury) ++healthy[code];
    }
    team.m_players.RemoveAll();
    if (healthy[11] < 5) return 11;
    for (int position = 2; position <= 9; ++position)
        if (healthy[position] < 2) return position;
    if (healthy[12] < 5) return 12;
    if (healthy[13] < 1) return 13;
    return 0;
}

bool TeamHasSurplusAtPosition(CTeam& team, int code) {
    int enough = code == 11 || code == 12 ? 19 : code == 13 ? 4 : code == 2 ? 11 : code >= 3 && code <= 9 ? 9 : 0;
    if (enough == 0) return false;
    return CountOrganisation(team, code, [](const CPlayer&) { return true; }) >= enough;
}

void CTeam::SignNeededFreeAgents() {
    if (m_record.m_humanControlled) return;
    bool signedOne = false;
    // The free agents are gathered again only after a round signed one of them: a round that
    // signs no one changes neither who they are nor their order (a gathering of the whole
    // league's players, sorted, for each of up to five rounds a club every week).
    bool gathered = false;
    for (int round = 1; round <= RandomRange(5); ++round) {
        if (gathered)
            g_sortDescending = 1;  // as a gathering leaves it
        else
            GatherFreeAgents(*this);
        gathered = true;
        int need = TeamNeediestPosition(*this);
        if (need == 0) continue;
        if (SignFirstAffordable(*this, [&](const CPlayer& p) { return PlayerPositionCode(p) == need; }, false)) {
            signedOne = true;
            gathered = false;
        }
    }
    FinishPass(*this, signedOne);
}

void CTeam::SignBestFreeAgent() {
    if (m_record.m_humanControlled) return;
    GatherFreeAgents(*this);
    const bool anyone = RandomRange(3) <= 2;
    bool signedOne = SignFirstAffordable(
        *this,
        [&](const CPlayer& p) {
            int code = PlayerPositionCode(p);
            if (!anyone && p.m_role <= 1) return false;
            if (anyone && TeamHasSurplusAtPosition(*this, code)) return false;
            return !TeamHasStarAtPosition(code, *this);
        },
        true);
    FinishPass(*this, signedOne);
}

void CTeam::ReleaseSurplusPlayer() {
    if (m_record.m_humanControlled || m_record.m_gamesPlayed < 50 || CoinFlip()) return;
    BuildOrganisationList();
    if (m_players.GetSize() <= 40) {
        m_players.RemoveAll();
        return;
    }
    // The surplus test refills the working list, so the walk goes over its own copy.
    CPlayerArray organisation;
    for (int i = 0; i < m_players.GetSize(); ++i) organisation.Add(m_players.GetAt(i));
    m_candidates.RemoveAll();
    for (int i = 0; i < organisation.GetSize(); ++i) {
        CPlayer* player = organisation.GetItem<CPlayer>(i);
        if (IsReleaseCandidate(*this, *player)) m_candidates.Add(player);
    }
    if (m_candidates.GetSize() == 0) {
        FinishPass(*this, false);
        return;
    }
    g_sortDescending = 0;
    m_candidates.Sort(CmpPlayerValue);
    CPlayer* player = m_candidates.GetItem<CPlayer>(0);

    const int64_t expenses = int64_t{m_record.m_playerExpenses} + ReleaseCost(player->m_salary, m_record.m_gamesPlayed);
    m_record.m_playerExpenses = static_cast<int32_t>(
        std::clamp<int64_t>(expenses, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    RemovePlayer(player->m_playerId, true);
    player->m_unsigned = 1;
    g_league->AppendTransactionNews("1   " + TeamName(*this) + ": Released " + PlayerTag(*player) + ".");
    AppendTransactionNews("1     Released " + PlayerTag(*player) + ".");
    AppendTransactionNews("");
    g_league->AppendTransactionNews("");
    FinishPass(*this, true);
}
