/*
 * Works out what a club can spend from last season's revenue, its cash and the contracts it holds
 * now, and moves its market size and fan loyalty. Income and Commitments feed both the
 * affordability test and the remaining budget, while the market checks use revenue without cash or
 * playoff money. Descending tables turn a figure into a grade, which the update compares with the
 * stored one. League settings and players come from globals, which must be filled first.
 */
#include "model/Finances.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"

namespace {

struct CThreshold {
    int64_t above;
    int result;
};

constexpr CThreshold kMarketTiers[] = {
    {51000000, 10}, {48000000, 9}, {44000000, 8}, {41000000, 7}, {38000000, 6},
    {35000000, 5},  {31000000, 4}, {26000000, 3}, {21000000, 2},
};

constexpr CThreshold kLoyaltyTargets[] = {{90, 7}, {80, 6}, {70, 5}, {60, 4}, {45, 3}, {30, 2}};

// The first bound passed wins, so a table must run from highest to lowest. The test is strict:
// revenue of exactly 21000000 passes no market row and gets the fallback 1, while 21000001 gets 2.
int FirstAbove(const CThreshold* table, int rows, int64_t figure, int otherwise) {
    for (int i = 0; i < rows; ++i)
        if (figure > table[i].above) return table[i].result;
    return otherwise;
}

constexpr int64_t kAffordMargin = 1000000;

// Money figures are summed in 64 bits: a few dozen big contracts pass what 32 bits hold.
int64_t Income(const CTeamRecord& r) {
    return int64_t{r.m_lastMerchRevenue} + r.m_lastAttendanceRevenue + r.m_lastBroadcastRevenue + r.m_cash +
           r.m_lastPlayoffRevenue;
}

int64_t MarketRevenue(const CTeamRecord& r) {
    return int64_t{r.m_lastMerchRevenue} + r.m_lastAttendanceRevenue + r.m_lastBroadcastRevenue;
}

// Every player of the organisation under a big-league contract.
template <class Visit>
void ForEachBigLeagueContract(const CTeamRecord& record, Visit visit) {
    for (int slot = ORGANISATION_SLOTS.m_first; slot < ORGANISATION_SLOTS.m_first + ORGANISATION_SLOTS.m_count; ++slot)
        if (const CPlayer* player = FindPlayer(record.m_rosterSlots[slot]); player && player->m_bigLeagueContract)
            visit(*player);
}

// What the organisation's contracts cost this season (or next season, counting agreed
// extensions for the last contract year), plus the offers pending in the free-agent rounds.
int64_t Commitments(const CTeam& team, bool nextYear) {
    int64_t sum = 0;
    ForEachBigLeagueContract(team.m_record, [&](const CPlayer& player) {
        // In a contract's last year, a salary of 500000 with an extension of 800000 counts 500000
        // for this season and 800000 for the next. Without an agreed extension salary the player
        // adds nothing to next year.
        if (player.m_contractYearsLeft > 1)
            sum += player.m_salary;
        else if (player.m_contractYearsLeft == 1)
            sum += nextYear ? player.m_extensionSalary : player.m_salary;
    });
    if (!g_league->m_freeAgentPeriod) return sum;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer* player = g_players.GetItem<CPlayer>(i);
        // A pending offer ties up money before the player signs, so several offers cannot each
        // spend the same budget.
        if (player->m_unsigned && player->m_experienceYears > 0 && !player->m_slotFree &&
            player->m_offerTeam == team.m_record.m_teamNumber)
            sum += player->m_offerSalary;
    }
    return sum;
}

// Spectators per home game as a share of the park's capacity, or -1 when the season has no
// games or the park no seats (a missing park record reads as no seats).
int AttendanceShare(const CTeamRecord& r) {
    CParkRecord park{};
    park.Read(r.m_homePark);
    if (g_league->m_gamesPerSeason <= 0 || park.m_capacity <= 0) return -1;
    // Half the season's games are at home; dividing by 2.0 keeps the half of an odd season length.
    // 1620000 spectators over 162 games make 20000 a game, which in a park of 40000 seats is a
    // share of 50.
    int perGame = RoundHalfUp(r.m_lastAttendance / (g_league->m_gamesPerSeason / 2.0));
    return RoundHalfUp(perGame * 100.0 / park.m_capacity);
}

}  // namespace

int PlayerPositionCode(const CPlayer& player) {
    switch (player.m_role) {
        case 1: return 11;
        case 2: return 12;
        case 3: return 13;
        default: return player.m_position;
    }
}

int MarketTier(int64_t revenue) { return FirstAbove(kMarketTiers, std::size(kMarketTiers), revenue, 1); }

int FanLoyaltyTarget(int sharePercent) {
    return FirstAbove(kLoyaltyTargets, std::size(kLoyaltyTargets), sharePercent, 1);
}

// Counts salaries whatever years are left and leaves out pending offers, so it can differ from
// Commitments.
int64_t CTeam::Payroll() const {
    int64_t sum = 0;
    ForEachBigLeagueContract(m_record, [&](const CPlayer& player) { sum += player.m_salary; });
    return sum;
}

// The margin lets a club go slightly over its income: with 40000000 income and 38000000 committed,
// an amount of 3000000 just passes.
bool CTeam::CanAfford(int amount, bool nextYear) const {
    return Commitments(*this, nextYear) + amount <= Income(m_record) + kAffordMargin;
}

// Leaves out the margin, so CanAfford can still accept an amount when this returns 0.
int64_t CTeam::BudgetLeft(bool nextYear) const {
    int64_t left = Income(m_record) - Commitments(*this, nextYear);
    return left < 0 ? 0 : left;
}

bool CTeam::MarketShouldGrow() const { return MarketTier(MarketRevenue(m_record)) > m_record.m_marketSize; }

bool CTeam::MarketShouldShrink() const { return MarketTier(MarketRevenue(m_record)) < m_record.m_marketSize; }

void CTeam::UpdateMarketAndLoyalty() {
    if (!g_league->m_financialSystem) return;
    const CString abbreviation = FieldToText(m_record.m_abbreviation, sizeof m_record.m_abbreviation);
    const CString name = FieldToText(m_record.m_name, sizeof m_record.m_name);

    // Without a season length or a park capacity there is no share to judge: loyalty stays.
    int share = AttendanceShare(m_record);
    int loyalty = share < 0 ? m_record.m_fanLoyalty : FanLoyaltyTarget(share);
    // Loyalty jumps straight to its target, however far away, but only on a won coin flip; no coin
    // is flipped when nothing would change.
    if (loyalty != m_record.m_fanLoyalty && CoinFlip()) {
        bool rising = loyalty > m_record.m_fanLoyalty;
        m_record.m_fanLoyalty = static_cast<uint8_t>(loyalty);
        CString news = CString(rising ? "Fan loyalty increases to " : "Fan loyalty drops to ") +
                       FanLoyaltyName(loyalty) + (rising ? " !!" : " ...");
        AppendTeamNews("1     " + news);
        AppendHistory("1     " + news);
        g_league->AppendLeagueNews("1     " + abbreviation + ": " + news);
    }

    // Unlike loyalty, the market moves one step at a time. Tiers end at 10, so growth stops there.
    if (RandomRange(5) == 1 && MarketShouldGrow()) {
        ++m_record.m_marketSize;
        CString news = "Team market grows to " + MarketSizeName(m_record.m_marketSize);
        AppendTeamNews("1     " + news + " !!");
        AppendHistory("1     " + news + " !!");
        AppendHistory("\n");
        g_league->AppendLeagueNews("1     " + name + " : " + news + " !!");
    }
    // Tested against the size as it now stands. Growth never passes the tier, so one call cannot
    // grow and then shrink the market.
    if (RandomRange(5) == 1 && MarketShouldShrink()) {
        --m_record.m_marketSize;
        CString news = "Team market falls to " + MarketSizeName(m_record.m_marketSize);
        AppendTeamNews("1     " + news + ".");
        AppendHistory("1     " + news + ".");
        AppendHistory("\n");
        g_league->AppendLeagueNews("1     " + name + " : " + news + " !!");
    }
}
