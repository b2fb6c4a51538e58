/*
 * Works out what a player asks for in a contract and decides whether an offer meets it.
 * ContractDemand turns his value into a base salary, scales it by role, experience and age, then
 * lets the signing round lower it unless the deal is an extension. JudgeContractOffer recomputes
 * that demand on each call and returns the verdict of the first rule that matches, so the order of
 * its tests matters. ReceiveContractOffer writes to the player only when the offer is accepted and
 * also passes IsBetterOffer. The signing round and every verdict read g_league, which must be set.
 */
#include "model/Contracts.h"

#include <cstdint>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"

namespace {

// One salary tier. Position players and starters need a value of at least their minimum;
// relievers and closers share a base threshold T and need a value above T x 0.55 or T x 0.7.
struct CSalaryTier {
    int positionMin;
    int positionSalary;
    int starterMin;
    int starterSalary;
    int reliefBase;
    int reliefSalary;
};

// clang-format off
constexpr CSalaryTier kSalaryTiers[] = {
    {491, 10000000, 501, 11000000, 520, 5000000},
    {471, 9000000, 481, 9500000, 500, 4700000},
    {451, 8000000, 461, 8500000, 480, 4300000},
    {436, 7000000, 446, 7000000, 465, 4000000},
    {421, 6000000, 431, 6000000, 450, 3500000},
    {406, 5000000, 416, 5000000, 435, 3200000},
    {391, 4000000, 401, 4000000, 420, 3000000},
    {376, 3800000, 386, 3800000, 405, 2500000},
    {366, 3200000, 376, 3500000, 395, 2200000},
    {356, 3000000, 366, 3000000, 385, 1800000},
    {346, 2800000, 356, 2800000, 375, 1600000},
    {336, 2500000, 346, 2500000, 365, 1300000},
    {326, 2200000, 336, 2000000, 355, 1000000},
    {316, 2000000, 326, 1800000, 345, 900000},
    {306, 1500000, 316, 1200000, 335, 850000},
    {296, 1300000, 306, 1000000, 325, 800000},
    {286, 1000000, 296, 800000, 315, 700000},
    {276, 800000, 286, 700000, 305, 600000},
    {266, 600000, 276, 500000, 295, 500000},
    {256, 400000, 266, 400000, 285, 400000},
    {246, 300000, 256, 300000, 275, 300000},
    {236, 250000, 246, 250000, 265, 250000},
    {226, 220000, 236, 210000, 255, 220000},
    {216, 180000, 226, 200000, 245, 200000},
    {206, 170000, 216, 180000, 235, 180000},
    {196, 160000, 206, 160000, 225, 160000},
};
// clang-format on
// Below every tier.
constexpr int kLowestSalary = 140000;

constexpr int kMinimumSalary = 100000;
constexpr int kMaximumSalary = 10000000;

// The tiers must stay in descending order because the first match wins. A starter with value 460
// misses 461 and gets the next tier's 7000000.
int BaseSalary(const CPlayer& player) {
    int value = player.m_value;
    for (const CSalaryTier& tier : kSalaryTiers) {
        if (!player.m_isPitcher) {
            if (value >= tier.positionMin) return tier.positionSalary;
        } else if (player.m_role <= 1) {
            if (value >= tier.starterMin) return tier.starterSalary;
        } else {
            // For the top tier, role 2 needs a value above 520 x 0.55 = 286, and later roles one
            // above 520 x 0.7 = 364.
            double factor = player.m_role == 2 ? 0.55 : 0.7;
            if (value > tier.reliefBase * factor) return tier.reliefSalary;
        }
    }
    return kLowestSalary;
}

// Age counts only from 13 years of experience on: at 34 to 36 such a player asks for four years,
// otherwise for two.
int DemandYears(int experience, int age) {
    if (experience < 4) return 2;
    if (experience < 13) return 3;
    return age >= 34 && age <= 36 ? 4 : 2;
}

// Each factor is applied on its own and rounded at once, as the tables were set up.
int Scaled(int salary, double factor) { return RoundToHundred(salary * factor); }

// The ordinary demand follows the free-agent signing round in progress.
void ApplySigningRound(const CPlayer& player, CContractTerms& demand) {
    int round = g_league->m_offseasonPhase;
    if (!g_league->m_freeAgentPeriod) {
        demand.m_salary = Scaled(demand.m_salary, 0.3);
        demand.m_years = 1;
    } else if (round == 1) {
        // In round 1 only a player already unsigned for a season or more lowers his price; his
        // years stay as they were.
        if (player.m_seasonsUnsigned >= 1) demand.m_salary = Scaled(demand.m_salary, 0.4);
    } else if (round == 2) {
        demand.m_salary = Scaled(demand.m_salary, 0.7);
    } else if (round == 3) {
        demand.m_salary = Scaled(demand.m_salary, 0.5);
        demand.m_years = 1;
    } else if (round >= 4) {
        demand.m_salary = Scaled(demand.m_salary, player.m_value >= 350 ? 0.5 : 0.2);
        demand.m_years = 1;
    }
    // The cuts can go below the minimum again: 250000 x 0.2 gives 50000, which is raised to
    // 100000.
    if (demand.m_salary < kMinimumSalary) demand.m_salary = kMinimumSalary;
}

}  // namespace

CContractTerms ContractDemand(const CPlayer& player, bool extension) {
    CContractTerms demand{};
    demand.m_bigLeague = 1;
    int experience = player.m_experienceYears;
    int age = player.m_age;
    demand.m_years = DemandYears(experience, age);

    int salary = BaseSalary(player);
    if (player.m_isPitcher && player.m_role == 2) salary = Scaled(salary, 0.6);
    if (experience < 3)
        salary = Scaled(salary, 0.5);
    else if (experience < 5)
        salary = Scaled(salary, 0.7);
    else if (experience >= 11)
        salary = Scaled(salary, 1.2);
    if (age >= 36) salary = Scaled(salary, 0.7);
    salary = Scaled(salary, 0.8);

    if (salary < kMinimumSalary) salary = kMinimumSalary;
    // Tested before the signing round, so a salary that only the round's cut takes below 300000
    // does not shorten the demand here.
    if (salary < 300000) demand.m_years = 1;
    // Only the top starter tier can reach this cap: 11000000 x 1.2 x 0.8 is 10560000.
    if (salary > kMaximumSalary) salary = kMaximumSalary;
    demand.m_salary = salary;

    if (extension) {
        // Under 36 he won't extend for less than he earns now. This comes after the cap, so a
        // higher current salary stands.
        if (demand.m_salary < player.m_salary && age < 36) demand.m_salary = player.m_salary;
        return demand;
    }
    ApplySigningRound(player, demand);
    return demand;
}

int JudgeContractOffer(const CPlayer& player, CContractTerms offer, bool extension) {
    CContractTerms demand = ContractDemand(player, extension);
    // 64-bit values keep products such as 8 * ds from overflowing.
    const int64_t dy = demand.m_years;
    const int64_t ds = demand.m_salary;
    const int64_t y = offer.m_years;
    const int64_t s = offer.m_salary;
    const int age = player.m_age;
    const int experience = player.m_experienceYears;
    const bool freeAgency = g_league->m_freeAgentPeriod != 0;
    const int round = g_league->m_offseasonPhase;

    if (freeAgency && round == 2 && y > dy && s < 6000000) return VERDICT_WANTS_FEWER_YEARS;
    if (freeAgency && round > 2 && y > 1 && s < 6000000) return VERDICT_WANTS_FEWER_YEARS;
    // This and the refusals above precede the eightfold acceptance, so no salary buys a second
    // year here.
    if (!freeAgency && !extension && y > 1) return VERDICT_WANTS_FEWER_YEARS;
    // A 38-year-old can get three years (41) but not four (42); one-year offers are exempt.
    if (y > 1 && y + age >= 42) return VERDICT_TOO_OLD_FOR_LENGTH;
    if (y > 6 && s < 2 * ds) return VERDICT_WANTS_FEWER_YEARS;
    if (y > 8 && s < 4 * ds) return VERDICT_WANTS_FEWER_YEARS;
    // Enough money makes up for any shortfall in years, and skips the limits for young players
    // below.
    if (s > 8 * ds) return VERDICT_ACCEPTED;
    if (y >= dy + 2 && experience <= 3 && s < 2 * ds) return VERDICT_WANTS_FEWER_YEARS;
    if (age < 25 && s < 2 * ds && y > 4) return VERDICT_WANTS_FEWER_YEARS;
    // With a demand of 3 years at 1000000, a player of 25 or older accepts 4 years from 800000, 5
    // from 750000, 2 from 1200000 and 1 from 1400000.
    if (y == dy && s >= ds) return VERDICT_ACCEPTED;
    if (y == dy + 1 && s >= RoundToHundred(ds * 0.8)) return VERDICT_ACCEPTED;
    if (y >= dy + 2 && s >= RoundToHundred(ds * 0.75)) return VERDICT_ACCEPTED;
    if (y == dy - 1 && s >= RoundToHundred(ds * 1.2)) return VERDICT_ACCEPTED;
    if (y == dy - 2 && s >= RoundToHundred(ds * 1.4)) return VERDICT_ACCEPTED;
    // Two years short without the 1.4 premium, or shorter still, he asks for years; all remaining
    // offers fail on money.
    if (y < dy - 1) return VERDICT_WANTS_MORE_YEARS;
    return VERDICT_WANTS_MORE_MONEY;
}

namespace {

bool IsBetterOffer(const CPlayer& player, const CContractTerms& offer) {
    const int py = player.m_offerYears;
    const int ps = player.m_offerSalary;
    const int y = offer.m_years;
    const int s = offer.m_salary;
    if (ps == 0) return true;
    // The salary must be strictly higher, so an identical offer doesn't displace the earlier one.
    if (y == py && s > ps) return true;
    if (y == py + 1 && RoundToHundred(ps) < RoundToHundred(s * 0.8)) return true;
    if (y >= py + 2 && RoundToHundred(ps) < RoundToHundred(s * 0.75)) return true;
    if (y == py - 1 && RoundToHundred(s * 1.2) >= ps) return true;
    if (y == py - 2 && RoundToHundred(s * 1.3) >= ps) return true;
    if (y == py - 3 && RoundToHundred(s * 1.5) >= ps) return true;
    // Half as much again wins at any length.
    return s >= RoundHalfUp(ps * 1.5);
}

}  // namespace

// VERDICT_ACCEPTED means the terms were good enough, not that the offer was stored: one that fails
// IsBetterOffer returns it too and leaves the player unchanged.
int ReceiveContractOffer(CPlayer& player, CContractTerms offer, int team) {
    int verdict = JudgeContractOffer(player, offer, false);
    if (verdict != VERDICT_ACCEPTED) return verdict;
    if (IsBetterOffer(player, offer)) {
        player.m_pendingOffer = offer;
        player.m_offerTeam = team;
    }
    return VERDICT_ACCEPTED;
}
