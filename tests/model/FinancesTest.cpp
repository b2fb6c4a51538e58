/*
 * Checks a club's payroll and budget sums, and the changes of market size and fan loyalty at the
 * season's end. The tests put contracts, cash and revenue straight into the fixture's team and
 * league records, then read back the sums, the records or the news files. The season-end tests
 * also script the random rolls, so their RandFor values must stand in the order in which
 * UpdateMarketAndLoyalty draws them. ExpectScriptUsedUp then proves that no scripted roll was left
 * over.
 */
#include "model/Finances.h"
#include "model/OrganisationFixture.h"
#include "model/ParkRecord.h"

namespace {

class Finances : public OrganisationFixture {
protected:
    // Puts a player with a big-league contract on the active roster. With the default extension of
    // 0 he adds nothing to next year's sum once his last contract year is running.
    CPlayer* Contracted(int salary, int years, int extension = 0) {
        CPlayer* player = NewPlayer(6, 300);
        player->m_bigLeagueContract = 1;
        player->m_salary = salary;
        player->m_contractYearsLeft = years;
        player->m_extensionSalary = extension;
        Sign(player, LEVEL_ACTIVE);
        return player;
    }
    // The budget's income is the cash plus the last merchandise revenue, so the latter is cleared
    // to make the given figure the whole income.
    void SetIncome(int income) {
        m_team.m_record.m_cash = income;
        m_team.m_record.m_lastMerchRevenue = 0;
    }
    // These three figures together are the revenue that decides the market tier.
    void SetRevenue(int merch, int tickets, int broadcast) {
        m_team.m_record.m_lastMerchRevenue = merch;
        m_team.m_record.m_lastAttendanceRevenue = tickets;
        m_team.m_record.m_lastBroadcastRevenue = broadcast;
    }
    // Writes the park's record and also makes it the team's home park, because the attendance
    // share is taken from that park's capacity. The number must fit in 8 bits.
    void WritePark(int number, int capacity) {
        CParkRecord park{};
        park.m_capacity = capacity;
        park.Write(number);
        m_team.m_record.m_homePark = static_cast<uint8_t>(number);
    }
};

// The payroll takes in the contract with no years left: 1,000,000 + 2,000,000 + 500,000. The
// budget leaves that one out, so 10,000,000 - 3,000,000 = 7,000,000 remains. The AAA player has no
// big-league contract here and adds to neither.
TEST_F(Finances, PayrollCountsEveryBigLeagueContractCommitmentsOnlyRunningOnes) {
    Contracted(1000000, 2);
    Contracted(2000000, 3);
    Contracted(500000, 0);
    Sign(NewPlayer(6, 200), LEVEL_AAA);
    SetIncome(10000000);
    EXPECT_EQ(m_team.Payroll(), 3500000);
    EXPECT_EQ(m_team.BudgetLeft(false), 7000000);
}

// This year costs 1,000,000 + 3,000,000, next year only the agreed 4,000,000, so both leave
// 6,000,000 by different routes. The later contract, with two years left, still runs next year and
// takes 500,000 more.
TEST_F(Finances, NextYearCountsAgreedExtensionsInsteadOfLastYearSalaries) {
    Contracted(1000000, 1, 4000000);
    Contracted(3000000, 1);
    SetIncome(10000000);
    EXPECT_EQ(m_team.BudgetLeft(false), 6000000);
    EXPECT_EQ(m_team.BudgetLeft(true), 6000000);
    Contracted(500000, 2);
    EXPECT_EQ(m_team.BudgetLeft(true), 5500000);
}

// The commitments of 10,500,000 plus 500,000 come to exactly income plus a million, which still
// passes; one dollar more does not. The budget left stops at 0 instead of showing the overspent
// 500,000.
TEST_F(Finances, AffordabilityAllowsAMillionOverIncome) {
    Contracted(10500000, 2);
    SetIncome(10000000);
    EXPECT_TRUE(m_team.CanAfford(500000, false));
    EXPECT_FALSE(m_team.CanAfford(500001, false));
    EXPECT_EQ(m_team.BudgetLeft(false), 0);
}

// Only the first offer counts, and only in the free agent period: 10,000,000 - 2,000,000. The
// second player has no years of experience and the third has his offer from team 8.
TEST_F(Finances, PendingFreeAgentOffersCountAsSpent) {
    SetIncome(10000000);
    CPlayer* freeAgent = NewPlayer(6, 300);
    freeAgent->m_unsigned = 1;
    freeAgent->m_offerTeam = 7;
    freeAgent->m_offerSalary = 2000000;
    CPlayer* rookie = NewPlayer(6, 300);
    rookie->m_unsigned = 1;
    rookie->m_experienceYears = 0;
    rookie->m_offerTeam = 7;
    rookie->m_offerSalary = 1000000;
    CPlayer* elsewhere = NewPlayer(6, 300);
    elsewhere->m_unsigned = 1;
    elsewhere->m_offerTeam = 8;
    elsewhere->m_offerSalary = 1000000;
    EXPECT_EQ(m_team.BudgetLeft(false), 10000000);
    m_league.m_freeAgentPeriod = 1;
    EXPECT_EQ(m_team.BudgetLeft(false), 8000000);
}

// A few dozen big contracts pass 2^31 dollars; the sums do not wrap into a small figure.
TEST_F(Finances, LargePayrollsDoNotWrap) {
    // 250 contracts of 10,000,000 make 2,500,000,000, past the 2,147,483,647 that a signed 32-bit
    // sum can hold.
    for (int k = 0; k < 250; ++k) {
        CPlayer* player = NewPlayer(6, 300);
        player->m_bigLeagueContract = 1;
        player->m_salary = 10000000;
        player->m_contractYearsLeft = 3;
        Sign(player);
    }
    m_team.m_record.m_cash = 1000000;
    EXPECT_EQ(m_team.Payroll(), int64_t{2500000000});
    EXPECT_FALSE(m_team.CanAfford(100000, false));
    EXPECT_EQ(m_team.BudgetLeft(false), 0);
    // Now the income passes the 32-bit limit too: 2,000,000,000 in cash and as much from
    // merchandise, less the payroll, leaves 1,500,000,000.
    m_team.m_record.m_cash = 2000000000;
    m_team.m_record.m_lastMerchRevenue = 2000000000;
    EXPECT_TRUE(m_team.CanAfford(100000, false));
    EXPECT_EQ(m_team.BudgetLeft(false), int64_t{1500000000});
}

// Each tier starts one dollar above its bound: 51,000,000 is still tier 9. Against a revenue of
// 30,000,000, tier 3, a market of 3 stays, one of 1 should grow and one of 4 should shrink.
TEST_F(Finances, MarketTierByRevenue) {
    const struct {
        int64_t revenue;
        int tier;
    } cases[] = {
        {51000001, 10}, {51000000, 9}, {48000001, 9}, {44000001, 8}, {41000001, 7}, {38000001, 6},
        {35000001, 5},  {31000001, 4}, {26000001, 3}, {21000001, 2}, {21000000, 1}, {0, 1},
    };
    for (auto c : cases) EXPECT_EQ(MarketTier(c.revenue), c.tier) << c.revenue;
    SetRevenue(15000000, 10000000, 5000000);  // tier 3; cash and play-off money do not count
    m_team.m_record.m_cash = 90000000;
    m_team.m_record.m_lastPlayoffRevenue = 90000000;
    m_team.m_record.m_marketSize = 3;
    EXPECT_FALSE(m_team.MarketShouldGrow());
    EXPECT_FALSE(m_team.MarketShouldShrink());
    m_team.m_record.m_marketSize = 1;
    EXPECT_TRUE(m_team.MarketShouldGrow());
    m_team.m_record.m_marketSize = 4;
    EXPECT_TRUE(m_team.MarketShouldShrink());
}

// The bounds belong to the lower level, so a share of 90 gives 6 and 91 gives 7.
TEST_F(Finances, LoyaltyTargetByAttendanceShare) {
    const struct {
        int share;
        int loyalty;
    } cases[] = {
        {91, 7}, {90, 6}, {81, 6}, {71, 5}, {75, 5}, {61, 4}, {46, 3}, {45, 2}, {31, 2}, {30, 1}, {0, 1},
    };
    for (auto c : cases) EXPECT_EQ(FanLoyaltyTarget(c.share), c.loyalty) << c.share;
}

TEST_F(Finances, SeasonEndRaisesLoyaltyAndGrowsTheMarketWithTheirNews) {
    m_league.m_financialSystem = 1;
    WritePark(3, 40000);
    m_team.m_record.m_lastAttendance = 2430000;  // 30,000 a home game: share 75, target 5
    SetRevenue(20000000, 15000000, 3000000);     // 38,000,000: tier 5 over the market of 4
    m_team.m_record.m_marketSize = 4;
    // The first roll is the loyalty's coin; the next two are the market's one-in-five rolls, first
    // for growing, then for shrinking. Both are drawn even when only one of the changes can apply.
    ScriptRandom({RandFor(1, 2), RandFor(1, 5), RandFor(1, 5)});
    m_team.UpdateMarketAndLoyalty();
    ExpectScriptUsedUp();
    EXPECT_EQ(m_team.m_record.m_fanLoyalty, 5);
    EXPECT_EQ(m_team.m_record.m_marketSize, 5);
    const std::string heading = "~\n\n6 Friday 4/14/2000 :\n";
    EXPECT_EQ(News("news\\tnews7.txt"),
              heading + "1     Fan loyalty increases to Good !!\n1     Team market grows to Average !!\n");
    EXPECT_EQ(News("news\\this7.txt"),
              "1     Fan loyalty increases to Good !!\n1     Team market grows to Average !!\n\n\n");
    EXPECT_EQ(News("news\\lnews.txt"), heading +
                                           "1     TST: Fan loyalty increases to Good !!\n"
                                           "1     Testville : Team market grows to Average !!\n");
}

// The loyalty goes straight from the fixture's 4 to its target of 1, while the market moves a
// single step, from 3 to 2, although the revenue is only tier 1.
TEST_F(Finances, SeasonEndDropsLoyaltyAndShrinksTheMarket) {
    m_league.m_financialSystem = 1;
    WritePark(1, 40000);
    m_team.m_record.m_lastAttendance = 810000;  // 10,000 a game: share 25, target 1
    SetRevenue(10000000, 0, 0);                 // tier 1
    m_team.m_record.m_marketSize = 3;
    // The growth roll misses and the shrink roll hits.
    ScriptRandom({RandFor(1, 2), RandFor(2, 5), RandFor(1, 5)});
    m_team.UpdateMarketAndLoyalty();
    ExpectScriptUsedUp();
    EXPECT_EQ(m_team.m_record.m_fanLoyalty, 1);
    EXPECT_EQ(m_team.m_record.m_marketSize, 2);
    EXPECT_EQ(News("news\\this7.txt"),
              "1     Fan loyalty drops to Extremely Poor ...\n1     Team market falls to Tiny.\n\n\n");
    EXPECT_EQ(News("news\\lnews.txt"),
              "~\n\n6 Friday 4/14/2000 :\n1     TST: Fan loyalty drops to Extremely Poor ...\n"
              "1     Testville : Team market falls to Tiny !!\n");
}

// Without seats or without a season there is no attendance share: the loyalty stays and no
// coin is thrown for it.
TEST_F(Finances, NoShareWithoutCapacityOrSeason) {
    m_league.m_financialSystem = 1;
    m_team.m_record.m_lastAttendance = 2430000;
    m_team.m_record.m_homePark = 5;  // no Park.dat: no seats
    ScriptRandom({RandFor(2, 5), RandFor(2, 5)});
    m_team.UpdateMarketAndLoyalty();
    ExpectScriptUsedUp();
    EXPECT_EQ(m_team.m_record.m_fanLoyalty, 4);
    // The park has seats now, so only the missing season can keep the share from being worked out.
    WritePark(5, 40000);
    m_league.m_gamesPerSeason = 0;
    ScriptRandom({RandFor(2, 5), RandFor(2, 5)});
    m_team.UpdateMarketAndLoyalty();
    ExpectScriptUsedUp();
    EXPECT_EQ(m_team.m_record.m_fanLoyalty, 4);
}

TEST_F(Finances, NothingChangesWithoutTheFinancialSystem) {
    ScriptRandom({});
    m_team.UpdateMarketAndLoyalty();
    EXPECT_EQ(m_team.m_record.m_fanLoyalty, 4);
    EXPECT_EQ(News("news\\tnews7.txt"), "");
}

// A pitcher's role of 1 to 3 gives 10 plus the role; role 0 falls back to the pitcher's position,
// 1.
TEST_F(Finances, PositionCodeByRoleElsePosition) {
    EXPECT_EQ(PlayerPositionCode(*NewPitcher(1, 300)), 11);
    EXPECT_EQ(PlayerPositionCode(*NewPitcher(2, 300)), 12);
    EXPECT_EQ(PlayerPositionCode(*NewPitcher(3, 300)), 13);
    EXPECT_EQ(PlayerPositionCode(*NewPitcher(0, 300)), 1);
    EXPECT_EQ(PlayerPositionCode(*NewPlayer(8, 300)), 8);
    EXPECT_EQ(PlayerPositionCode(*NewPlayer(10, 300)), 10);
}

}  // namespace
