#include <algorithm>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

constexpr int FREE_AGENT_EXPERIENCE = 5;

// Reads the club, lets it act and writes it back.
template <class Act>
void WithClub(int teamNumber, Act act) {
    CTeam team;
    team.ReadRecord(teamNumber);
    act(team);
    team.WriteRecord(teamNumber);
}

// The contract year-end of one player: a year off a big-league contract, an agreed extension
// taking over, a contract of a player who did not play turned into a minor-league one, and a
// young player kept one more year.
void EndContractYear(CPlayer& player) {
    if (player.m_bigLeagueContract) player.m_contractYearsLeft = std::max(player.m_contractYearsLeft - 1, 0);
    if (player.m_contractYearsLeft == 0 && player.m_extensionSalary != 0) {
        player.m_contract = player.m_extension;
        player.m_extension = CContractTerms{};
        player.m_pendingOffer = CContractTerms{};
    }
    const bool expired = player.m_bigLeagueContract && player.m_contractYearsLeft == 0;
    if (expired && player.m_batReal.m_plateAppearances == 0 && player.m_pitReal.m_battersFaced == 0) {
        player.m_bigLeagueContract = 0;
        player.m_salary = 0;
    }
    if (player.m_bigLeagueContract && player.m_contractYearsLeft == 0 &&
        player.m_experienceYears < FREE_AGENT_EXPERIENCE)
        player.m_contractYearsLeft = 1;
    player.m_pendingOffer = CContractTerms{};
}

}  // namespace

void CLeague::ProcessFreeAgents() {
    m_freeAgentPeriod = 1;
    m_offseasonPhase = 1;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (!player->m_slotFree) EndContractYear(*player);
    }
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        WithClub(t, [](CTeam& team) {
            team.BuildOrganisationList();
            for (int i = 0; i < team.m_players.GetSize(); ++i) {
                CPlayer* player = team.m_players.GetItem<CPlayer>(i);
                if (!player->m_bigLeagueContract || player->m_contractYearsLeft != 0 ||
                    player->m_experienceYears < FREE_AGENT_EXPERIENCE)
                    continue;
                team.RemovePlayer(player->m_playerId, true);
                player->m_unsigned = 1;
                team.AppendTeamNews("1    " + PlayerFullName(*player) + " becomes a free agent.");
            }
        });
    }
    m_quietRosterMoves = 1;
    RunComputerManagers();
    m_quietRosterMoves = 0;
}

void CLeague::OfferComputerExtensions() {
    if (!m_financialSystem) return;
    for (int t = 1; t <= g_league->ClubCount(); ++t) WithClub(t, [](CTeam& team) { team.OfferContractExtensions(); });
}

void CLeague::RunComputerFreeAgentMoves() {
    // The computer-trades switch is the option byte of the second sub-league entry.
    if (!m_financialSystem || !m_subLeagues[1].m_option) return;
    const int clubs = g_league->ClubCount();
    if (clubs == 0) return;
    // 1. Needed signings, the clubs in one direction or the other.
    const bool upward = CoinFlip();
    for (int k = 1; k <= clubs; ++k)
        WithClub(upward ? k : clubs + 1 - k, [](CTeam& team) { team.SignNeededFreeAgents(); });
    // 2. The best available free agent goes to a club drawn at random, in one to three rounds.
    for (int round = 1; round <= RandomRange(3); ++round)
        WithClub(RandomRange(clubs), [](CTeam& team) { team.SignBestFreeAgent(); });
    // 3. Surplus players are released.
    for (int t = 1; t <= clubs; ++t) WithClub(t, [](CTeam& team) { team.ReleaseSurplusPlayer(); });
}
