#include <iterator>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Contracts.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

constexpr int kTalentValue = 6;

// How a value counts at a position code: relievers and closers are rated on a smaller scale.
struct CValueFactors {
    double good;
    double prospect;
};

CValueFactors FactorsFor(int code) {
    if (code == 12) return {0.5, 0.65};
    if (code == 13) return {0.7, 0.8};
    return {1.0, 1.0};
}

// How many good players signed beyond this season a position can have and still need one.
int NeedQuota(int code) {
    if (code == 11) return 6;
    if (code == 12) return 5;
    if (code == 2) return 3;
    return 1;  // the other fielding positions and the closer: none yet
}

// The highest yearly salary a market of each size supports; from size 8 on there is no cap.
constexpr int kMarketSalaryCaps[] = {3000000, 3000000, 4000000, 5000000, 6500000, 7500000, 8500000, 9500000};

bool IsSignedBeyondSeason(const CPlayer& player) {
    return player.m_contractYearsLeft > 1 || player.m_extensionSalary != 0;
}

template <class Test>
bool AnyPlayer(const CTeam& team, Test test) {
    for (int i = 0; i < team.m_players.GetSize(); ++i)
        if (test(*team.m_players.GetItem<CPlayer>(i))) return true;
    return false;
}

// The steps a player must pass before the club offers to extend his contract.
bool DeservesExtension(CTeam& team, CPlayer& player, const CContractTerms& demand, int code) {
    const int id = player.m_playerId;
    if (RandomRange(3) == 3 && !(TeamNeedsPosition(code, team, id) && code <= 10)) return false;
    if (TeamHasBetterPlayer(code, team, player) && demand.m_salary > 1000000) return false;
    if (!TeamNeedsPosition(code, team, id) && player.m_age > 30 && code <= 11 && player.m_value < 310) return false;
    if (RandomRange(4) == 1) return false;
    return team.CanAfford(demand.m_salary, true) && SalaryFitsMarket(team, demand.m_salary);
}

void WriteExtensionNews(CTeam& team, const CPlayer& player, const CContractTerms& terms) {
    const CString name = PlayerFullName(player);
    const CString money = IntToGroupedText(terms.m_salary) + " per year, for " + IntToText(terms.m_years) + " years.";
    team.AppendTransactionNews("1    " + name + " has been signed to a contract extension,");
    team.AppendTransactionNews("1     $" + money);
    g_league->AppendTransactionNews("1    " + FieldToText(team.m_record.m_name, sizeof team.m_record.m_name) + " : " +
                                    name + " has been signed to a contract extension,");
    g_league->AppendTransactionNews("1       $" + money);
    team.AppendTransactionNews("");
    g_league->AppendTransactionNews("");
}

}  // namespace

bool TeamNeedsPosition(int code, CTeam& team, int leftOutId) {
    if (code < 2 || code > 13) return false;
    const double factor = FactorsFor(code).good;
    int good = 0;
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        if (player->m_playerId != leftOutId && IsSignedBeyondSeason(*player) && PlayerPositionCode(*player) == code &&
            RoundHalfUp(player->m_value * factor) > 325)
            ++good;
    }
    return good < NeedQuota(code);
}

bool TeamHasStarAtPosition(int code, CTeam& team) {
    if (code >= 11) return false;
    team.BuildActiveList();
    return AnyPlayer(team, [&](const CPlayer& p) { return PlayerPositionCode(p) == code && p.m_value > 350; });
}

bool TeamHasBetterPlayer(int code, CTeam& team, const CPlayer& player) {
    if (code >= 11) return false;
    return AnyPlayer(team, [&](const CPlayer& p) {
        return PlayerPositionCode(p) == code && p.m_playerId != player.m_playerId && p.m_value > player.m_value;
    });
}

bool CTeam::HasProspectAtPosition(int code, int leftOutId) const {
    const double factor = FactorsFor(code).prospect;
    return AnyPlayer(*this, [&](const CPlayer& p) {
        return PlayerPositionCode(p) == code && p.m_playerId != leftOutId && p.m_age <= 24 &&
               RoundHalfUp(p.m_valueByRole[kTalentValue] * factor) >= 300 && p.m_value >= RoundHalfUp(260 * factor);
    });
}

bool SalaryFitsMarket(const CTeam& team, int salary) {
    int size = team.m_record.m_marketSize;
    if (size >= static_cast<int>(std::size(kMarketSalaryCaps))) return true;
    return salary <= kMarketSalaryCaps[size];
}

void CTeam::OfferContractExtensions() {
    if (m_record.m_humanControlled) return;
    BuildOrganisationList();
    g_sortDescending = 1;
    m_players.Sort(CmpPlayerTotalValue);
    for (int i = 0; i < m_players.GetSize(); ++i) {
        CPlayer* player = m_players.GetItem<CPlayer>(i);
        const int code = PlayerPositionCode(*player);
        if (!player->m_bigLeagueContract || player->m_contractYearsLeft != 1 || player->m_extensionSalary != 0 ||
            player->m_experienceYears <= 3)
            continue;
        if (!TeamNeedsPosition(code, *this, player->m_playerId) && HasProspectAtPosition(code, player->m_playerId))
            continue;
        CContractTerms demand = ContractDemand(*player, true);
        if (!DeservesExtension(*this, *player, demand, code)) continue;
        player->m_extension = demand;
        WriteExtensionNews(*this, *player, demand);
    }
}
