/*
 * Checks the crowd a game draws and the money it books to both clubs' season accounts. GameMoney
 * scripts the random draws and calls ComputeAttendance or SettleGameFinances on a prepared game,
 * so that exact figures can be expected; GameFinances adds round per-game amounts that can be
 * worked out by hand. The two parameterized tables vary a club's loyalty, record, price or market.
 * PlayedGameMoney instead plays whole games and reads the clubs back from their stored records, so
 * it covers the saving as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/FixtureLeagueTest.h"
#include "game/GameStateFixture.h"
#include "ScriptedDraws.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/ScheduleRecord.h"
#include "model/Team.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;  // (value, n) of each RandomRange in order

// A league game set up between the fixture's clubs (home club 2 in a park of 45,000).
class GameMoney : public GameStateFixture {
protected:
    CTeamRecord& Away() { return G().m_awayTeam->m_record; }
    CTeamRecord& Home() { return G().m_homeTeam->m_record; }
    // Runs the step with the draws scripted and checks that it took exactly those.
    template <typename Step>
    void WithDraws(const Draws& draws, Step step) {
        // The script lives until this method returns, so two calls in one test do not share draws.
        CScriptedDraws script;
        for (auto [value, n] : draws) script.Draw(value, n);
        step();
        EXPECT_TRUE(script.AllUsed()) << script.Left() << " draws left";
    }
    void Crowd(const Draws& draws) {
        WithDraws(draws, [this] { G().ComputeAttendance(); });
    }
    void Settle(const Draws& draws) {
        WithDraws(draws, [this] { G().SettleGameFinances(); });
    }
};

struct CCrowdCase {
    const char* m_name;
    int m_loyalty;
    int m_games;
    // A fraction, so 0.53 is a winning record; a club yet to play has 0.
    double m_pct;
    int m_homeGames;  // home wins plus losses so far
    int m_price;
    int m_capacity;
    // One or two percent draws out of 10 come first, then one out of 50 that shifts the head
    // count.
    Draws m_draws;
    int m_attendance;
    bool m_sellout;
};

// The share is a base by loyalty plus the first draw, and the last draw moves the crowd by 25
// minus its value. Loyalty 4 with a 5 gives 60 + 5 = 65 percent of 45,000, or 29,250, and 25 - 25
// adds nobody. A second draw out of 10 is added for a winner and taken off for a loser: loyalty 2
// gives 30 + 3 + 4 = 37 percent, so 3,700 + 25 - 50 = 3,675, while loyalty 7 gives 90 + 5 - 9 = 86
// percent.
const CCrowdCase kCrowdCases[] = {
    // 90 + 1 + 30 = 121, x 1.39 = 168, held at 100.
    {"LoyaltySevenOpenerAtFourDollarsIsASellout", 7, 0, 0, 0, 4, 45000, {{1, 10}, {1, 50}}, 45024, true},
    {"SevenDollarsLeaveTheShareUnchanged", 4, 10, 0.5, 3, 7, 45000, {{5, 10}, {25, 50}}, 29250, false},
    {"APriceOutsideTheTableLeavesTheShareUnchanged", 4, 10, 0.5, 3, 12, 45000, {{5, 10}, {25, 50}}, 29250, false},
    // 60 + 10 = 70, x 0.54 = 37.8 gives 38.
    {"TenDollarsCutTheShareToFiftyFourPercent", 4, 10, 0.5, 3, 10, 10000, {{10, 10}, {26, 50}}, 3799, false},
    {"ALoyalFanBaseOfAWinnerDrawsTwice", 2, 41, 0.53, 20, 7, 10000, {{3, 10}, {4, 10}, {50, 50}}, 3675, false},
    {"LoyaltyThreeNeedsMoreThanFiftyFivePercent", 3, 41, 0.55, 20, 7, 10000, {{5, 10}, {25, 50}}, 5000, false},
    {"AMiddleLoyaltyWinnerDrawsTwice", 5, 41, 0.56, 20, 7, 10000, {{5, 10}, {5, 10}, {25, 50}}, 8000, false},
    {"AGreatClubOfAnyLoyaltyDrawsAgain", 6, 51, 0.68, 25, 7, 10000, {{2, 10}, {6, 10}, {25, 50}}, 8800, false},
    {"LoyaltyOneToThreeLosesNobodyForALosingRecord", 3, 60, 0.2, 30, 7, 10000, {{5, 10}, {25, 50}}, 5000, false},
    {"LoyaltyFourToSevenLosesSpectatorsForALosingRecord", 7, 60, 0.2, 30, 7, 10000, {{5, 10}, {9, 10}, {25, 50}},
     8600, false},
    // 80 + 9 + 10 = 99.
    {"ANinetyEightPercentShareIsASellout", 6, 51, 0.7, 30, 7, 10000, {{9, 10}, {10, 10}, {50, 50}}, 9875, true},
    // Loyalty 0 counts as 1 and 9 as 7.
    {"ALoyaltyBelowTheTableTakesTheFirstColumn", 0, 10, 0.5, 3, 7, 10000, {{1, 10}, {25, 50}}, 2100, false},
    {"ALoyaltyAboveTheTableTakesTheLastColumn", 9, 60, 0.2, 30, 7, 10000, {{1, 10}, {1, 10}, {25, 50}}, 9000, false},
    {"AParkWithoutSeatsHoldsNobody", 7, 0, 0, 0, 4, 0, {{1, 10}, {50, 50}}, 0, false},
};

class CrowdCases : public GameMoney, public ::testing::WithParamInterface<CCrowdCase> {};

TEST_P(CrowdCases, ShareOfThePark) {
    const CCrowdCase& c = GetParam();
    Home().m_fanLoyalty = uint8_t(c.m_loyalty);
    Home().m_gamesPlayed = uint8_t(c.m_games);
    Home().m_winPct = c.m_pct;
    // An odd count gives the extra game to the losses, 3 becoming 1 and 2. With 0 both stay 0,
    // which makes this the home opener.
    Home().m_homeWins = uint8_t(c.m_homeGames / 2);
    Home().m_homeLosses = uint8_t(c.m_homeGames - c.m_homeGames / 2);
    Home().m_ticketPrice = c.m_price;
    G().m_park->m_capacity = c.m_capacity;
    Crowd(c.m_draws);
    // The count may pass the capacity: a full 45,000 with a last draw of 1 gives 45,024. Without
    // seats a last draw of 50 would give -25, which is held at 0.
    EXPECT_EQ(G().m_attendance, c.m_attendance);
    EXPECT_EQ(G().m_sellout != 0, c.m_sellout);
}

// The name becomes part of the test's name, so m_name must be unique in the table and hold
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(GameMoney, CrowdCases, ::testing::ValuesIn(kCrowdCases),
                         [](const ::testing::TestParamInfo<CCrowdCase>& info) { return std::string(info.param.m_name); });

// The crowd is the capacity plus 1 minus one draw out of 100. With 1,000 seats a draw of 21 gives
// 980, exactly 98 percent and still a sellout, and 22 gives 979, which is not.
TEST_F(GameMoney, APostseasonCrowdNearlyFillsThePark) {
    g_league->m_inPostseason = 1;
    Home().m_ticketPrice = 10;  // the share is not worked out: neither loyalty nor price count
    G().m_park->m_capacity = 1000;
    Crowd({{1, 100}});
    EXPECT_EQ(G().m_attendance, 1000);
    EXPECT_TRUE(G().m_sellout);
    Crowd({{21, 100}});
    EXPECT_EQ(G().m_attendance, 980);
    EXPECT_TRUE(G().m_sellout);
    Crowd({{22, 100}});
    EXPECT_EQ(G().m_attendance, 979);
    EXPECT_FALSE(G().m_sellout);
    // Without seats the crowd is 0, and that does not count as sold out although it is all the
    // park holds.
    G().m_park->m_capacity = 0;
    Crowd({{1, 100}});
    EXPECT_EQ(G().m_attendance, 0);
    EXPECT_FALSE(G().m_sellout);
}

TEST_F(GameMoney, TheAllStarCrowdIsCountedAsAPostseasonOne) {
    G().m_gameNumber = ALL_STAR_GAME_NUMBER;
    Crowd({{100, 100}});
    // 45,000 + 1 - 100, the smallest crowd this draw can give, still above the 98 percent line of
    // 44,100.
    EXPECT_EQ(G().m_attendance, 44901);
    EXPECT_TRUE(G().m_sellout);
}

// The fixture's clubs each pay three of their players on big-league contracts.
class GameFinances : public GameMoney {
protected:
    void SetUp() override {
        // Has to run first, because the lines below write to the league and clubs it sets up.
        GameMoney::SetUp();
        g_league->m_financialSystem = 1;
        for (CTeamRecord* club : {&Away(), &Home()}) {
            // A game's share is last year's revenue over 162 games, so these give round shares of
            // 50,000 and 100,000.
            club->m_lastMerchRevenue = 162 * 50000;
            club->m_lastBroadcastRevenue = 162 * 100000;
            // Market 5 keeps the broadcasting share free of the market adjustment, which
            // kBroadcastCases covers.
            club->m_marketSize = 5;
            club->m_ticketPrice = 8;
            club->m_gamesPlayed = 60;
            club->m_winPct = 0.5;
        }
        // Away: 1,620,000 + 1,000,000 ($6,172.84 a game) on big-league contracts, 5,000,000
        // on a minor-league one. Home: 162,081 ($1,000.50 a game).
        Pay(1, 1620000, true);
        Pay(2, 1000000, true);
        Pay(3, 5000000, false);
        Pay(26, 162081, true);
        G().m_attendance = 30000;
    }
    // Playoff revenue is left out, so this also serves after a postseason game.
    void ExpectNoRegularSeasonMoney() {
        for (const CTeamRecord* club : {&Away(), &Home()}) {
            EXPECT_EQ(club->m_playerExpenses, 0);
            EXPECT_EQ(club->m_merchRevenue, 0);
            EXPECT_EQ(club->m_broadcastRevenue, 0);
            EXPECT_EQ(club->m_attendanceRevenue, 0);
        }
    }
    // The id must belong to a player of the league, since the result of FindPlayer is used without
    // a test.
    static void Pay(int id, int salary, bool bigLeague) {
        CPlayer* p = FindPlayer(id);
        p->m_salary = salary;
        p->m_bigLeagueContract = bigLeague ? 1 : 0;
    }
};

// Each draw moves its share by 2,500 minus its value: 1 adds 2,499, 2,500 changes nothing and
// 5,000 takes away 2,500. The gate is price times crowd, 8 x 30,000 = 240,000, and goes to the
// home club alone.
TEST_F(GameFinances, ARegularSeasonGameBooksEachClubsSharesAndTheHomeGate) {
    // Away merchandising, away broadcasting, then the same for the home club.
    Settle({{1, 5000}, {2500, 5000}, {5000, 5000}, {2, 5000}});
    // Expenses are booked in whole dollars, 6,172.84 becoming 6,173 and the home club's 1,000.50
    // going up to 1,001. The minor-league salary adds nothing.
    EXPECT_EQ(Away().m_playerExpenses, 10000 + 6173);
    EXPECT_EQ(Away().m_merchRevenue, 50000 + 2500 - 1);
    EXPECT_EQ(Away().m_broadcastRevenue, 100000);
    EXPECT_EQ(Home().m_playerExpenses, 1001);
    EXPECT_EQ(Home().m_merchRevenue, 50000 - 2500);
    EXPECT_EQ(Home().m_broadcastRevenue, 100000 + 2500 - 2);
    EXPECT_EQ(Home().m_attendanceRevenue, 8 * 30000);
    EXPECT_EQ(Away().m_attendanceRevenue, 0);
    EXPECT_EQ(Away().m_playoffRevenue + Home().m_playoffRevenue, 0);
}

TEST_F(GameFinances, OrganisationSlotsWithoutAPlayerOfTheLeagueCostNothing) {
    // Neither number belongs to a player, so a slot has to be checked before a salary is read
    // through it.
    Home().m_rosterSlots[30] = 9999;
    Home().m_rosterSlots[31] = uint16_t(g_players.GetSize() + 1);
    Settle({{2500, 5000}, {2500, 5000}, {2500, 5000}, {2500, 5000}});
    EXPECT_EQ(Home().m_playerExpenses, 1001);
}

TEST_F(GameFinances, WithTheFinancialSystemOffNoMoneyMoves) {
    g_league->m_financialSystem = 0;
    // The empty script also shows that the settlement ends before it asks for a random number.
    Settle({});
    ExpectNoRegularSeasonMoney();
}

TEST_F(GameFinances, ALeagueWithoutGamesBooksNoShareButTheGate) {
    // Zero games leave nothing to divide the yearly amounts by, so the shares are 0 and no draw is
    // taken. The gate needs no division and is still booked, first as season and then as playoff
    // revenue.
    g_league->m_gamesPerSeason = 0;
    Settle({});
    EXPECT_EQ(Away().m_playerExpenses + Away().m_merchRevenue + Away().m_broadcastRevenue, 0);
    EXPECT_EQ(Home().m_playerExpenses + Home().m_merchRevenue + Home().m_broadcastRevenue, 0);
    EXPECT_EQ(Home().m_attendanceRevenue, 240000);
    g_league->m_inPostseason = 1;
    Settle({});
    EXPECT_EQ(Away().m_playoffRevenue, 0);
    EXPECT_EQ(Home().m_playoffRevenue, 240000);
}

// Each club draws once out of 2,500 and gets 50,000 + 5,000 minus the draw, so a smaller draw pays
// more. The home club adds its gate of 240,000.
TEST_F(GameFinances, APostseasonGameBooksPlayoffRevenueOnly) {
    g_league->m_inPostseason = 1;
    Settle({{1, 2500}, {2500, 2500}});
    EXPECT_EQ(Away().m_playoffRevenue, 50000 + 5000 - 1);
    EXPECT_EQ(Home().m_playoffRevenue, 50000 + 5000 - 2500 + 240000);
    ExpectNoRegularSeasonMoney();
}

// Amounts the commissioner set near the ends of their range: a season's sums stop there instead
// of wrapping round to the other end (a club's broadcasting of $2.1 billion turned into a loss).
TEST_F(GameFinances, SeasonAmountsStopAtTheEndsOfTheirRange) {
    // Ten below the top, so that adding a game's amount would overflow a plain 32-bit sum.
    constexpr int32_t kHigh = INT32_MAX - 10;
    for (CTeamRecord* club : {&Away(), &Home()}) {
        club->m_playerExpenses = kHigh;
        club->m_broadcastRevenue = kHigh;
        club->m_attendanceRevenue = kHigh;
        club->m_playoffRevenue = kHigh;
    }
    // A negative last year gives a share of -50,000, which drives a sum starting ten above the
    // minimum against the lower end.
    Away().m_lastMerchRevenue = -162 * 50000;
    Away().m_merchRevenue = INT32_MIN + 10;
    Home().m_merchRevenue = kHigh;
    Settle({{2500, 5000}, {2500, 5000}, {2500, 5000}, {2500, 5000}});
    EXPECT_EQ(Away().m_merchRevenue, INT32_MIN);
    for (const CTeamRecord* club : {&Away(), &Home()}) {
        EXPECT_EQ(club->m_playerExpenses, INT32_MAX);
        EXPECT_EQ(club->m_broadcastRevenue, INT32_MAX);
    }
    EXPECT_EQ(Home().m_merchRevenue, INT32_MAX);
    EXPECT_EQ(Home().m_attendanceRevenue, INT32_MAX);
    g_league->m_inPostseason = 1;
    Settle({{1, 2500}, {2500, 2500}});
    // Last year's negative merchandising does not pull the away club's playoff revenue down.
    EXPECT_EQ(Away().m_playoffRevenue, INT32_MAX);
    EXPECT_EQ(Home().m_playoffRevenue, INT32_MAX);
}

struct CBroadcastCase {
    const char* m_name;
    int m_market;
    int m_games;
    double m_pct;
    int m_share;
};

// The share before the adjustment is 100,001 (last year's 162 x 100,001, the spread 0).
const CBroadcastCase kBroadcastCases[] = {
    {"ABigLosingMarketLosesFivePercent", 6, 41, 0.39, 95001},
    {"ASmallBadMarketLosesFivePercent", 2, 41, 0.29, 95001},
    {"ASmallMarketAtThirtyPercentKeepsItsShare", 4, 41, 0.3, 100001},
    {"ABigWinningMarketGainsFivePercent", 10, 41, 0.64, 105001},
    {"ASmallWinningMarketGainsFivePercent", 3, 41, 0.51, 105001},
    {"TheFirstFortyGamesChangeNothing", 6, 40, 0.1, 100001},
    {"MarketFiveIsNeverAdjusted", 5, 100, 0.1, 100001},
    {"MarketOneIsNeverAdjusted", 1, 100, 0.9, 100001},
};

class BroadcastCases : public GameFinances, public ::testing::WithParamInterface<CBroadcastCase> {};

TEST_P(BroadcastCases, ShareMovesWithMarketAndRecord) {
    const CBroadcastCase& c = GetParam();
    // The odd dollar shows the rounding: 95 percent is 95,000.95, booked as 95,001, and 105
    // percent is 105,001.05, booked as 105,001.
    Away().m_lastBroadcastRevenue = 162 * 100001;
    Away().m_marketSize = uint8_t(c.m_market);
    Away().m_gamesPlayed = uint8_t(c.m_games);
    Away().m_winPct = c.m_pct;
    Settle({{2500, 5000}, {2500, 5000}, {2500, 5000}, {2500, 5000}});
    EXPECT_EQ(Away().m_broadcastRevenue, c.m_share);
    // The home club stays in market 5, so its share shows that the adjustment goes by each club's
    // own figures.
    EXPECT_EQ(Home().m_broadcastRevenue, 100000);
}

INSTANTIATE_TEST_SUITE_P(GameMoney, BroadcastCases, ::testing::ValuesIn(kBroadcastCases),
                         [](const ::testing::TestParamInfo<CBroadcastCase>& info) {
                             return std::string(info.param.m_name);
                         });

// Whole quick games between the fixture's clubs, the home club charging $6 a seat.
class PlayedGameMoney : public FixtureLeagueTest {
protected:
    void SetUp() override {
        FixtureLeagueTest::SetUp();
        g_league->m_financialSystem = 1;
        // The price goes into the stored record because Play makes a new game, which has to find
        // it there.
        CTeam home;
        home.ReadRecord(2);
        home.m_record.m_ticketPrice = 6;
        home.m_record.m_lastMerchRevenue = 162 * 40000;
        ASSERT_TRUE(home.WriteRecord(2));
    }
    // Plays the game to its end; returns its crowd.
    static int Play(int exhibition) {
        CGame* game = new CGame(2, 1, 1, exhibition, exhibition ? 0 : 3);
        game->Play();
        EXPECT_TRUE(game->m_gameOver);
        // Copied before the delete, since the game is gone after that.
        const int attendance = game->m_attendance;
        delete game;
        return attendance;
    }
    // Reads the record again, so a test sees what the game saved and not what it held in memory.
    static CTeamRecord Stored(int number) {
        CTeam team;
        team.ReadRecord(number);
        return team.m_record;
    }
};

TEST_F(PlayedGameMoney, ACountedGameSavesTheGateWithTheSeasonCrowd) {
    const int attendance = Play(0);
    EXPECT_GT(attendance, 0);
    const CTeamRecord home = Stored(2);
    EXPECT_EQ(home.m_attendance, attendance);
    EXPECT_EQ(home.m_attendanceRevenue, 6 * attendance);
    // No draws are scripted in a played game, so the share of 40,000 is checked against a lower
    // bound.
    EXPECT_GT(home.m_merchRevenue, 40000 - 2500);
    EXPECT_EQ(Stored(1).m_attendanceRevenue, 0);
}

TEST_F(PlayedGameMoney, AnExhibitionGameBooksNoMoney) {
    Play(1);
    const CTeamRecord home = Stored(2);
    EXPECT_EQ(home.m_attendanceRevenue, 0);
    EXPECT_EQ(home.m_merchRevenue, 0);
}

}  // namespace
