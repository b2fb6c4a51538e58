#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "ScriptedDraws.h"
#include "core/Helpers.h"
#include "tests/transactions/ClubsFixture.h"
#include "transactions/CategoryValues.h"
#include "transactions/ComputerTrades.h"
#include "transactions/TradeProposal.h"

namespace {

// Club 1 (computer) is rich in catchers and short at shortstop; club 2 (user-managed) the other
// way round, with a cheap young left fielder to throw in; club 3 (user-managed) is average.
class ComputerTrades : public ClubsFixture {
protected:
    void Build(int shortstopValue) {
        g_players.DeleteAll();
        m_catchers.clear();
        MakeClubs(3, true);
        EditClub(1, [](CTeamRecord& r) { r.m_humanControlled = 0; });
        m_league.m_subLeagues[1].m_option = 1;
        m_league.m_simOptions[SIMOPT_NOTICE_TRADE_OFFERS] = 1;
        for (int k = 0; k < 3; ++k) m_catchers.push_back(Signed(1, NewPlayer(2, 400)));
        Signed(1, NewPlayer(6, 200));
        m_shortstop = Signed(2, NewPlayer(6, shortstopValue));
        Signed(2, NewPlayer(6, shortstopValue));
        Signed(2, NewPlayer(2, 200));
        CPlayer* fielder = Signed(2, NewPlayer(7, 400));
        fielder->m_contractYearsLeft = 3;
        m_throwIn = Signed(2, NewPlayer(7, 150));
        m_throwIn->m_age = 25;
        Signed(3, NewPlayer(2, 250));
        Signed(3, NewPlayer(6, 250));
    }
    CPlayer* Signed(int club, CPlayer* player) {
        Join(club, player, 4);
        return player;
    }
    std::vector<CPlayer*> m_catchers;
    CPlayer* m_shortstop = nullptr;
    CPlayer* m_throwIn = nullptr;
};

TEST_F(ComputerTrades, WithTheSwitchOffNothingIsReadDrawnOrWritten) {
    Build(401);
    m_league.m_subLeagues[1].m_option = 0;
    m_league.m_roleValueAverages[6] = 12345;
    const std::string before = AllFiles();
    CScriptedDraws script;
    GenerateComputerTrades();
    EXPECT_EQ(AllFiles(), before);
    EXPECT_EQ(m_league.m_roleValueAverages[6], 12345);
}

// One turn of club 1: a partner draw wasted on itself, club 2 drawn, shortstop (a need of club 1
// that club 2 can spare) paired with catcher, a shortstop and a catcher found in their value
// bands, club 2's young fielder thrown in, and one more throw-in search (and a coin for a
// second) only for a wanted player valued above 400. Club 2 is user-managed: the proposal is
// filed, announced and stops a running simulation.
TEST_F(ComputerTrades, ATurnPairsNeedsWithSurplusesAndFilesTheProposalForAUser) {
    for (int value : {400, 401}) {
        SCOPED_TRACE(value);
        Build(value);
        std::vector<std::pair<int, int>> draws = {
            {6, 1}, {3, 1}, {3, 2}, {10, 4}, {1, 1}, {2, 1}, {150, 35}, {30, value - 385}, {2, 2}, {2, 1}};
        if (value > 400) draws.push_back({2, 2});
        draws.insert(draws.end(), {{6, 2}, {6, 2}});
        m_league.m_tradeOfferArrived = 0;
        m_league.m_currentDay = 33;
        {
            CScriptedDraws script(draws);
            GenerateComputerTrades();
        }
        ASSERT_EQ(ReadTradeCount(), 1);
        CTradeProposal filed;
        filed.Read(1);
        EXPECT_EQ(filed.m_offeredIds[0], m_catchers[0]->m_playerId);
        EXPECT_EQ(filed.m_offeredIds[1], 0);
        EXPECT_EQ(filed.m_wantedIds[0], m_shortstop->m_playerId);
        EXPECT_EQ(filed.m_wantedIds[1], m_throwIn->m_playerId);
        EXPECT_EQ(filed.m_wantedIds[2], 0);
        EXPECT_EQ(filed.m_offeringTeam, 1);
        EXPECT_EQ(filed.m_receivingTeam, 2);
        EXPECT_EQ(filed.m_dayProposed, 33);
        EXPECT_EQ(filed.m_closed, 0);
        EXPECT_EQ(m_league.m_tradeOfferArrived, 1);
        EXPECT_TRUE(InClub(1, m_catchers[0]->m_playerId)) << "nothing moves before the user accepts";
        for (int k = 0; k < 4; ++k)
            for (int code = 0; code < 14; ++code) EXPECT_FALSE(TradeCategoryListContains(code, k)) << k << " " << code;
        WriteTradeCount(0);
    }
}

// The same turn with club 2 computer-managed while a real season is in play: the catcher and the
// shortstop already make the proposal one the round refuses, so nothing is filed or traded, yet
// every draw of its throw-ins (and the coin for a second above 400) is made as before, the sort
// order is left as the throw-in search leaves it, and the turn goes on to its next partners (the
// eighteen left are all club 1 itself).
TEST_F(ComputerTrades, AProposalRefusedForItsFirstPlayersDrawsForItsThrowInsAsAlways) {
    for (int value : {400, 401}) {
        SCOPED_TRACE(value);
        Build(value);
        EditClub(2, [](CTeamRecord& r) { r.m_humanControlled = 0; });
        for (int i = 0; i < g_players.GetSize(); ++i) g_players.GetItem<CPlayer>(i)->m_batReal.m_games = 100;
        m_league.m_championTeam = 0;
        std::vector<std::pair<int, int>> draws = {
            {6, 1}, {3, 1}, {3, 2}, {10, 4}, {1, 1}, {2, 1}, {150, 35}, {30, value - 385}, {2, 2}, {2, 1}};
        if (value > 400) draws.push_back({2, 2});
        draws.insert(draws.end(), 18, {3, 1});
        draws.insert(draws.end(), {{6, 2}, {6, 2}});
        g_computerTradeFigures = CComputerTradeFigures{};
        g_sortDescending = 0;
        {
            CScriptedDraws script(draws);
            GenerateComputerTrades();
        }
        EXPECT_EQ(ReadTradeCount(), 0);
        EXPECT_EQ(g_computerTradeFigures.tradesMade, 0);
        EXPECT_TRUE(InClub(1, m_catchers[0]->m_playerId));
        EXPECT_TRUE(InClub(2, m_shortstop->m_playerId));
        EXPECT_EQ(g_sortDescending, 1);
    }
}

// While a real season is in play two computer clubs trade none of its players between them: they
// keep the rosters of their year, or its regulars lose their places to the players they were
// traded for. Once it is over (its champion crowned) they trade as before (the seed makes one).
// Late July: every club takes fifty turns.
TEST_F(ComputerTrades, ComputerClubsOfARealSeasonInPlayKeepItsPlayers) {
    for (const bool realSeasonInPlay : {false, true}) {
        SCOPED_TRACE(realSeasonInPlay);
        Build(401);
        EditClub(2, [](CTeamRecord& r) { r.m_humanControlled = 0; });
        std::vector<bool> inFirstClub;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* player = g_players.GetItem<CPlayer>(i);
            player->m_batReal.m_games = 100;
            inFirstClub.push_back(InClub(1, player->m_playerId));
        }
        m_league.m_championTeam = realSeasonInPlay ? 0 : 3;
        m_league.m_month = 7;
        m_league.m_dayOfMonth = 28;
        g_computerTradeFigures = CComputerTradeFigures{};
        Srand(3);
        GenerateComputerTrades();
        int moved = 0;
        for (int i = 0; i < g_players.GetSize(); ++i)
            moved += InClub(1, g_players.GetItem<CPlayer>(i)->m_playerId) != inFirstClub[size_t(i)];
        EXPECT_EQ(g_computerTradeFigures.tradesMade, realSeasonInPlay ? 0 : 1);
        EXPECT_EQ(moved > 0, !realSeasonInPlay);
        WriteTradeCount(0);
    }
}

}  // namespace

// The role averages a trade round measures clubs against: over the clubs, the five best starters
// and relievers of each, its best closer and its best player of each position from catcher to
// designated hitter, whatever order the organisation holds them in; ties at the edge of the five
// count once; a category without a player stays 0.
TEST_F(ComputerTrades, RoleAveragesTakeEachClubsBestOfEveryRole) {
    g_players.DeleteAll();
    MakeClubs(2, true);
    // Club 1: seven starters (two tied at the fifth value, one below), three relievers, two
    // closers, three catchers, a shortstop, pitchers also listed at a position.
    for (int value : {300, 520, 410, 300, 600, 250, 450}) Join(1, NewPitcher(1, value), 4);
    for (int value : {100, 150, 125}) Join(1, NewPitcher(2, value), 4);
    for (int value : {90, 95}) Join(1, NewPitcher(3, value), 4);
    for (int value : {200, 420, 380}) Join(1, NewPlayer(2, value), 4);
    Join(1, NewPlayer(6, 333), 4);
    // Club 2: two starters, a closer, a catcher and a designated hitter.
    for (int value : {500, 200}) Join(2, NewPitcher(1, value), 4);
    Join(2, NewPitcher(3, 60), 4);
    Join(2, NewPlayer(2, 101), 4);
    Join(2, NewPlayer(10, 250), 4);
    m_league.ComputeRoleValueAverages();
    const auto average = [](std::initializer_list<int> values) {
        double sum = 0;
        for (int value : values) sum += value;
        return RoundHalfUp(sum / double(values.size()));
    };
    EXPECT_EQ(m_league.m_roleValueAverages[11], average({600, 520, 450, 410, 300, 500, 200}));
    EXPECT_EQ(m_league.m_roleValueAverages[12], average({150, 125, 100}));
    EXPECT_EQ(m_league.m_roleValueAverages[13], average({95, 60}));
    EXPECT_EQ(m_league.m_roleValueAverages[2], average({420, 101}));
    EXPECT_EQ(m_league.m_roleValueAverages[6], 333);
    EXPECT_EQ(m_league.m_roleValueAverages[10], 250);
    EXPECT_EQ(m_league.m_roleValueAverages[3], 0);
    // Every pitcher stands at position 1, which is no category.
    EXPECT_EQ(m_league.m_roleValueAverages[1], 0);
}

TEST_F(ComputerTrades, AClubsCategoryValuesAndThinCategoriesDoNotHangOnTheOrderOfItsList) {
    g_players.DeleteAll();
    MakeClubs(2, true);
    // Club 1: six starters (two tied at the fifth value), five relievers (two tied at the fourth),
    // two closers, three catchers (two above the bar), a shortstop, two centre fielders.
    for (int value : {440, 500, 450, 480, 450, 470}) Join(1, NewPitcher(1, value), 4);
    for (int value : {180, 300, 200, 200, 250}) Join(1, NewPitcher(2, value), 4);
    for (int value : {350, 360}) Join(1, NewPitcher(3, value), 4);
    for (int value : {400, 250, 410}) Join(1, NewPlayer(2, value), 4);
    Join(1, NewPlayer(6, 320), 4);
    for (int value : {300, 301}) Join(1, NewPlayer(8, value), 4);
    // Club 2: four starters only, and a designated hitter.
    for (int value : {500, 200, 300, 400}) Join(2, NewPitcher(1, value), 4);
    Join(2, NewPlayer(10, 250), 4);
    struct CCase {
        int m_club;
        int m_values[14];
        std::vector<int> m_thin;  // category codes
    };
    const CCase cases[] = {
        {1, {0, 0, 410, 0, 0, 0, 320, 0, 301, 0, 0, 470, 190, 360}, {2, 3, 4, 5, 6, 7, 9}},
        {2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 250, 0, 0, 0}, {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}},
    };
    for (const CCase& test : cases) {
        CTeam club;
        club.ReadRecord(test.m_club);
        int sorted[14];
        ComputeCategoryValues(club, sorted);
        EXPECT_EQ(std::vector<int>(sorted, sorted + 14), std::vector<int>(test.m_values, test.m_values + 14)) << test.m_club;
        // The list as built, as sorted by value, and both reversed.
        for (int order = 0; order < 4; ++order) {
            if (order == 0 || order == 2) club.BuildOrganisationList();
            if (order == 1 || order == 3) {
                for (int i = 0, j = club.m_players.GetSize() - 1; i < j; ++i, --j) {
                    CObject* first = club.m_players.GetAt(i);
                    club.m_players.SetAt(i, club.m_players.GetAt(j));
                    club.m_players.SetAt(j, first);
                }
            }
            if (order == 2) ComputeCategoryValues(club, sorted);
            int values[14];
            ComputeCategoryValuesOfList(club, values);
            EXPECT_EQ(std::vector<int>(values, values + 14), std::vector<int>(test.m_values, test.m_values + 14))
                << test.m_club << " order " << order;
            bool thin[14];
            FindThinCategories(club, thin);
            for (int code = 0; code < 14; ++code) {
                const bool expected = std::count(test.m_thin.begin(), test.m_thin.end(), code) > 0;
                EXPECT_EQ(thin[code], expected) << test.m_club << " code " << code << " order " << order;
                EXPECT_EQ(TeamIsThinAtCategory(code, club), expected) << test.m_club << " code " << code;
            }
        }
    }
}
