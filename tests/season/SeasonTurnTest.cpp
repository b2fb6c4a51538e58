#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/RecordBook.h"
#include "ScriptedDraws.h"
#include "season/SeasonFixture.h"
#include "season/SeasonRollover.h"

namespace {

// The fixture's league on 20 October 2000, its next season opening on day 92 (2 April).
class SeasonTurn : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        m_league.m_openingDay = 92;
        m_league.m_month = 10;
        m_league.m_dayOfMonth = 20;
        m_league.m_year = 2000;
        m_league.m_cashMaximum = 5000000;
    }
    // A club of `players` organisation players (filled in with fresh players).
    void WriteMoneyClub(int number, int cash, int income, int players, int market = 5) {
        CTeam team;
        team.m_record.m_teamNumber = static_cast<uint8_t>(number);
        std::snprintf(team.m_record.m_name, sizeof team.m_record.m_name, "Club%d", number);
        team.m_record.m_cash = cash;
        team.m_record.m_merchRevenue = income;
        team.m_record.m_playerExpenses = 1000;
        team.m_record.m_broadcastRevenue = 1000;
        team.m_record.m_marketSize = static_cast<uint8_t>(market);
        for (int k = 0; k < players; ++k) team.m_record.m_rosterSlots[k] = static_cast<uint16_t>(NewPlayer(3, 200)->m_playerId);
        team.WriteRecord(number);
    }
};

struct RetirementCase {
    const char* name;
    int age, birthMonth, birthDay;
    bool isUnsigned;
    int seasonsUnsigned, injuryDays;
    bool played;
    std::vector<std::pair<int, int>> draws;
    bool retires;
    int ageAfter;
};

class Retirement : public SeasonTurn, public ::testing::WithParamInterface<RetirementCase> {};

}  // namespace

TEST(DayOfYear, DatesCountFromTheFirstOfJanuaryWithoutLeapDays) {
    const int cases[][3] = {{31, 12, 365}, {1, 3, 60}, {29, 2, 0}, {1, 1, 1}, {2, 4, 92}, {0, 5, 0}, {1, 13, 0}, {31, 4, 0}};
    for (const auto& c : cases) EXPECT_EQ(DayOfYearForDate(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_P(Retirement, AgingAndRetirementRulesDrawOnlyWhenTheyMust) {
    const RetirementCase& c = GetParam();
    CPlayer* p = NewPlayer(3, 300, "Old");
    p->m_age = static_cast<int16_t>(c.age);
    p->m_birthMonth = static_cast<int16_t>(c.birthMonth);
    p->m_birthDay = static_cast<int16_t>(c.birthDay);
    p->m_unsigned = c.isUnsigned;
    p->m_seasonsUnsigned = static_cast<int16_t>(c.seasonsUnsigned);
    p->m_injuryDays = static_cast<uint8_t>(c.injuryDays);
    p->m_batHistory[0].m_year = 1999;
    p->m_batHistory[0].m_atBats = 300;
    if (c.played) {
        p->m_batSeason.m_plateAppearances = 100;
        p->m_batSeason.m_games = 30;
    }
    {
        CScriptedDraws draws(c.draws);
        CloseSeasonOfPlayer(*p);
    }
    EXPECT_EQ(p->m_retiring, c.retires ? 1 : 0);
    EXPECT_EQ(p->m_age, c.ageAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Retirement,
    ::testing::Values(
        RetirementCase{"FortyThreeWithABirthdayAhead", 43, 12, 15, false, 0, 0, true, {{2, 2}, {5, 2}}, true, 44},
        RetirementCase{"ThirtyThreeWhoDidNotPlay", 33, 11, 15, false, 0, 0, false, {}, true, 34},
        RetirementCase{"BirthdayBeforeOpeningDay", 33, 1, 10, false, 0, 0, true, {}, false, 34},
        RetirementCase{"BornOnLeapDay", 33, 2, 29, false, 0, 0, true, {}, false, 34},
        RetirementCase{"BirthdayAlreadyPassed", 33, 6, 1, false, 0, 0, true, {}, false, 33},
        RetirementCase{"FourthSeasonUnsigned", 27, 6, 1, true, 3, 0, false, {{2, 2}}, true, 27},
        RetirementCase{"ThirdSeasonUnsignedOnACoin", 27, 6, 1, true, 2, 0, false, {{2, 1}}, true, 27},
        RetirementCase{"ThirdSeasonUnsignedKeptByTheCoin", 27, 6, 1, true, 2, 0, false, {{2, 2}}, false, 27},
        RetirementCase{"CareerEndingInjuryAtAnyAge", 24, 6, 1, false, 0, 254, true, {}, true, 24},
        RetirementCase{"ThirtyEightOnAOne", 38, 6, 1, false, 0, 0, true, {{5, 1}}, true, 38},
        RetirementCase{"ThirtyEightWhoStaysOnATwo", 38, 6, 1, false, 0, 0, true, {{5, 2}}, false, 38},
        RetirementCase{"ThirtySevenDrawsNothing", 37, 6, 1, false, 0, 0, true, {}, false, 37},
        RetirementCase{"FortyThreeWithTheBirthdayPassedStays", 43, 6, 1, false, 0, 0, true, {{2, 2}, {5, 2}}, false, 43},
        RetirementCase{"ThirtyThreeWhoDidNotPlayStays", 33, 6, 1, false, 0, 0, false, {}, false, 33},
        RetirementCase{"FortyOnTheCoin", 40, 6, 1, false, 0, 0, true, {{2, 1}}, true, 40},
        RetirementCase{"FortyWhoStays", 40, 6, 1, false, 0, 0, true, {{2, 2}, {5, 3}}, false, 40}),
    [](const ::testing::TestParamInfo<RetirementCase>& info) { return std::string(info.param.name); });

TEST_F(SeasonTurn, ThePlayersWhoPlayedGetCareerRowsAndAYearOfExperience) {
    CPlayer* pitcher = NewPitcher(1, 300, "Arm");
    pitcher->m_pitSeason.m_games = 30;
    pitcher->m_pitSeason.m_inningsPitched = 200;
    pitcher->m_pitSeason.m_inningsThirds = 1;
    pitcher->m_pitSeason.m_earnedRuns = 70;
    pitcher->m_pitSeason.m_wins = 15;
    pitcher->m_batSeason.m_games = 12;
    pitcher->m_batSeason.m_atBats = 40;
    pitcher->m_batSeason.m_hits = 8;
    pitcher->m_batSeason.m_plateAppearances = 42;
    CPlayer* batter = NewPlayer(3, 300, "Bat");
    batter->m_batSeason.m_games = 150;
    batter->m_batSeason.m_atBats = 500;
    batter->m_batSeason.m_hits = 150;
    batter->m_batSeason.m_doubles = 30;
    batter->m_batSeason.m_triples = 2;
    batter->m_batSeason.m_homeRuns = 25;
    batter->m_batSeason.m_walks = 50;
    batter->m_batSeason.m_plateAppearances = 560;
    CPlayer* idle = NewPlayer(4, 300, "Idle");
    idle->m_batHistory[0].m_year = 1999;
    idle->m_batHistory[0].m_atBats = 1;
    CPlayer* full = NewPlayer(5, 300, "Full");
    for (auto& row : full->m_batHistory) row.m_year = 1980;
    full->m_batSeason.m_games = 10;
    full->m_batSeason.m_plateAppearances = 30;
    full->m_batSeason.m_atBats = 30;

    for (CPlayer* p : {pitcher, batter, idle, full}) {
        p->m_age = 27;
        p->m_birthMonth = 6;
        p->m_birthDay = 1;
        CloseSeasonOfPlayer(*p);
    }
    EXPECT_EQ(pitcher->m_batHistory[0].m_games, 30);
    EXPECT_EQ(pitcher->m_batHistory[0].m_year, 2000);
    EXPECT_EQ(pitcher->m_pitHistory[0].m_inningsPitched, 200);
    EXPECT_EQ(pitcher->m_pitHistory[0].m_inningsThirds, 1);
    EXPECT_NEAR(pitcher->m_pitHistory[0].m_era, 70 * 9 / (200 + 0.33333), 1e-9);
    EXPECT_EQ(pitcher->m_pitReal.m_wins, 15);
    EXPECT_EQ(pitcher->m_experienceYears, 6);

    const CBattingHistoryRow& row = batter->m_batHistory[0];
    EXPECT_EQ(row.m_games, 150);
    EXPECT_EQ(row.m_totalBases, 150 + 30 + 4 + 75);
    EXPECT_DOUBLE_EQ(row.m_avg, 0.3);
    EXPECT_DOUBLE_EQ(row.m_slg, 259 / 500.0);
    EXPECT_DOUBLE_EQ(row.m_obp, 200 / 550.0);
    EXPECT_EQ(batter->m_pitHistory[0].m_year, 0);
    EXPECT_EQ(batter->m_batReal.m_homeRuns, 25);

    EXPECT_EQ(idle->m_experienceYears, 5);
    EXPECT_EQ(idle->m_batHistory[1].m_year, 0);
    EXPECT_EQ(full->m_experienceYears, 6);
    for (const auto& r : full->m_batHistory) EXPECT_EQ(r.m_year, 1980);
}

TEST_F(SeasonTurn, ClubMoneyFillsThePotClampsCashAndPaysOwnerMoneyToSmallOrganisations) {
    struct Case {
        int cash, income, maximum, players;
        int cashAfter;
        int64_t pot;
        bool owner;
    } cases[] = {
        {0, 2600000, 5000000, 26, 2600000, 600000, false},
        {0, 2600000, 2500000, 26, 2500000, 600000, false},
        {-7000000, 0, 5000000, 26, -5000000, 0, false},
        {-7000000, 0, 5000000, 25, 0, 0, true},
    };
    m_league.m_teamCount = 1;
    for (const Case& c : cases) {
        m_league.m_cashMaximum = c.maximum;
        WriteMoneyClub(1, c.cash, c.income, c.players);
        std::vector<int> owner;
        EXPECT_EQ(SettleClubMoney(owner), c.pot) << c.cash << "/" << c.maximum;
        const CTeamRecord r = ReadClub(1);
        EXPECT_EQ(r.m_cash, c.cashAfter) << c.cash << "/" << c.maximum;
        EXPECT_EQ(owner.size(), c.owner ? 1u : 0u);
        EXPECT_EQ(r.m_lastMerchRevenue, c.income);
        EXPECT_EQ(r.m_lastPayroll, 1000);
        EXPECT_EQ(r.m_merchRevenue, 0);
        EXPECT_EQ(r.m_playerExpenses, 0);
    }
}

TEST_F(SeasonTurn, RevenueSharingGoesToSmallMarketsInDebtInRoundedCappedShares) {
    m_league.m_teamCount = 4;
    WriteMoneyClub(1, -1, 0, 0, 5);
    WriteMoneyClub(2, -5, 0, 0, 3);
    WriteMoneyClub(3, -2, 0, 0, 6);
    WriteMoneyClub(4, -10, 0, 0, 1);
    ShareRevenue(1000001);
    EXPECT_EQ(ReadClub(1).m_cash, 333333);
    EXPECT_EQ(ReadClub(2).m_cash, 333329);
    EXPECT_EQ(ReadClub(3).m_cash, -2);
    EXPECT_EQ(ReadClub(4).m_cash, 333324);
    const std::string news = News("news/lnews.txt");
    EXPECT_NE(news.find("1    Club1 gets $333.334 through revenue sharing.\n1    Club2 gets $333.334 through revenue "
                        "sharing.\n1    Club4 gets $333.334 through revenue sharing.\n \n"),
              std::string::npos)
        << news;

    m_league.m_teamCount = 1;
    WriteMoneyClub(1, -1, 0, 0, 5);
    ShareRevenue(12000000);
    EXPECT_EQ(ReadClub(1).m_cash, 4999999);

    WriteMoneyClub(1, -1, 0, 0, 5);
    const std::string before = News("news/lnews.txt");
    ShareRevenue(0);
    EXPECT_EQ(ReadClub(1).m_cash, -1);
    EXPECT_EQ(News("news/lnews.txt"), before + " \n");
}

TEST_F(SeasonTurn, ARetiredRecordHolderOnAnAllStarClubLeavesBothHisIdBehind) {
    m_league.m_teamCount = 7;
    CPlayer* stays = NewPlayer(3, 300, "Stays");
    CPlayer* retires = NewPlayer(4, 300, "Gone");
    retires->m_retiring = 1;
    ASSERT_TRUE(WritePlayers(g_players));
    CTeam allStars;
    allStars.m_record.m_teamNumber = 8;
    allStars.m_record.m_rosterSlots[0] = static_cast<uint16_t>(stays->m_playerId);
    allStars.m_record.m_rosterSlots[1] = static_cast<uint16_t>(retires->m_playerId);
    allStars.m_record.m_rosterSlots[251] = static_cast<uint16_t>(retires->m_playerId);
    allStars.WriteRecord(8);
    CRecordBook book;
    CRecordTaker taker;
    taker.m_holderName = "Sam Gone";
    taker.m_teamName = "Testville";
    taker.m_playerId = retires->m_playerId;
    taker.m_year = 1999;
    CRecordBook::TakeValue(*book.LeagueEntry(0, 5), 60, taker, false);
    CRecordBook::TakeAverage(*book.TeamEntry(7, 0), 0.390, taker);
    taker.m_playerId = stays->m_playerId;
    CRecordBook::TakeValue(*book.TeamEntry(7, 5), 40, taker, false);
    ASSERT_TRUE(book.WriteFile());

    MoveRetiredPlayers();

    EXPECT_EQ(retires->m_slotFree, 1);
    EXPECT_EQ(retires->m_playerId, 2);
    EXPECT_EQ(ReadRetiredCount(), 1);
    CPlayer retired;
    ReadRetiredPlayer(1, retired);
    EXPECT_EQ(std::string(retired.LastName()), "Gone");
    EXPECT_EQ(retired.m_playerId, 1);
    const CTeamRecord club = ReadClub(8);
    EXPECT_EQ(club.m_rosterSlots[0], stays->m_playerId);
    EXPECT_EQ(club.m_rosterSlots[1], 0);
    EXPECT_EQ(club.m_rosterSlots[251], 0);
    CRecordBook after;
    ASSERT_TRUE(after.ReadFile());
    EXPECT_EQ(after.LeagueEntry(0, 5)->m_playerId, 0);
    EXPECT_EQ(after.LeagueEntry(0, 5)->m_value, 60);
    EXPECT_EQ(std::string(CRecordBook::HolderName(*after.LeagueEntry(0, 5))), "Sam Gone");
    EXPECT_EQ(after.TeamEntry(7, 0)->m_playerId, 0);
    EXPECT_EQ(after.TeamEntry(7, 5)->m_playerId, stays->m_playerId);
}

TEST_F(SeasonTurn, TheHallOfFameCountsTheCareerRows) {
    m_league.m_hallOfFameThresholds[0] = 3000;
    m_league.m_hallOfFameThresholds[1] = 500;
    m_league.m_hallOfFameThresholds[2] = 2000;
    m_league.m_hallOfFameThresholds[3] = 300;
    m_league.m_hallOfFameThresholds[4] = 400;
    m_league.m_hallOfFameThresholds[5] = 200;
    m_league.m_hallOfFameAvg = 0.300;
    m_league.m_hallOfFameEra = 3.00;
    CPlayer* b = NewPlayer(3, 300);
    for (int r = 0; r < 10; ++r) {
        b->m_batHistory[r].m_year = static_cast<uint16_t>(1990 + r);
        b->m_batHistory[r].m_hits = 200;
        b->m_batHistory[r].m_atBats = 660;
        b->m_batHistory[r].m_homeRuns = 20;
    }
    EXPECT_TRUE(MeetsHallOfFameThresholds(*b));  // 2000 hits at .303
    b->m_batHistory[0].m_atBats = 1000;
    EXPECT_FALSE(MeetsHallOfFameThresholds(*b));  // .288
    CPlayer* p = NewPitcher(1, 300);
    for (int r = 0; r < 10; ++r) {
        p->m_pitHistory[r].m_year = static_cast<uint16_t>(1990 + r);
        p->m_pitHistory[r].m_wins = 20;
        p->m_pitHistory[r].m_inningsPitched = 200;
        p->m_pitHistory[r].m_inningsThirds = 2;
        p->m_pitHistory[r].m_earnedRuns = 66;
    }
    EXPECT_TRUE(MeetsHallOfFameThresholds(*p));  // 200 wins, ERA 2.97 (thirds ignored)
    p->m_pitHistory[0].m_earnedRuns = 100;
    EXPECT_FALSE(MeetsHallOfFameThresholds(*p));
}

TEST_F(SeasonTurn, MarketsAreDrawnFromPayrollAndANewClubsCrowd) {
    m_league.m_teamCount = 1;
    WriteMoneyClub(1, 0, 0, 0, 5);
    {
        // Attendance revenue at its top, broadcasting at its bottom, merchandising at its top.
        CScriptedDraws draws({{100000, 100000}, {100000, 1}, {10000, 10000}});
        m_league.AdjustTeamMarkets();
    }
    const CTeamRecord r = ReadClub(1);
    EXPECT_EQ(r.m_fanLoyalty, 5);
    EXPECT_EQ(r.m_lastAttendance, 2300000);
    EXPECT_EQ(r.m_ticketPrice, 7);
    EXPECT_EQ(r.m_lastPayroll, 0);
    EXPECT_EQ(r.m_lastAttendanceRevenue, 16150000);
    EXPECT_EQ(r.m_lastBroadcastRevenue, -12112500 + 1 + 2950000);
    EXPECT_EQ(r.m_lastMerchRevenue, -2290624 + 10000 - 5000);
    EXPECT_EQ(r.m_cash, 16150000 - 9162499 - 2285624);
    EXPECT_EQ(r.m_marketSize, 1);
}

// Every draw at its bottom: revenue R = attendance + broadcasting + merchandising comes out at
// 53,000,000 for one payroll and one more for a payroll a dollar higher; a market is "above" a
// step only when R is strictly greater. A crowd far beyond the payroll leaves more cash than
// the 5,000,000 a club may start with.
TEST_F(SeasonTurn, TheMarketStepsAreStrictAndTheCashIsCapped) {
    struct Case {
        const char* name;
        int lastAttendance, payroll;
        int market, cash;
    } cases[] = {
        {"RevenueOfExactly53Million", 2300000, 51535330, 9, 1464670},
        {"RevenueOneDollarAbove", 2300000, 51535331, 10, 1464670},
        {"CashCapped", 10000000, 0, 1, 5000000},
    };
    m_league.m_teamCount = 1;
    for (const Case& c : cases) {
        WriteMoneyClub(1, 0, 0, 0, 5);
        CTeam team;
        team.ReadRecord(1);
        team.m_record.m_lastAttendance = c.lastAttendance;
        CPlayer* star = NewPlayer(3, 300);
        star->m_bigLeagueContract = 1;
        star->m_salary = c.payroll;
        team.m_record.m_rosterSlots[0] = static_cast<uint16_t>(star->m_playerId);
        team.WriteRecord(1);
        {
            CScriptedDraws draws({{100000, 1}, {100000, 1}, {10000, 1}});
            m_league.AdjustTeamMarkets();
        }
        const CTeamRecord r = ReadClub(1);
        EXPECT_EQ(r.m_marketSize, c.market) << c.name;
        EXPECT_EQ(r.m_cash, c.cash) << c.name;
    }
}
