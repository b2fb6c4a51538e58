#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoldenFile.h"
#include "core/NewsFile.h"
#include "ScriptedDraws.h"
#include "tests/transactions/ClubsFixture.h"
#include "transactions/ComputerTrades.h"
#include "transactions/FreeAgentPool.h"
#include "transactions/FreeAgentRounds.h"

namespace {

// Two computer clubs with money, the free-agent period open in round 1, and league averages of
// 300 in every category.
class FreeAgentRounds : public ClubsFixture {
protected:
    void SetUp() override {
        ClubsFixture::SetUp();
        MakeClubs(2);
        for (int t = 1; t <= 2; ++t) EditClub(t, [](CTeamRecord& r) { r.m_cash = 50000000; });
        m_league.m_freeAgentPeriod = 1;
        m_league.m_offseasonPhase = 1;
        for (int code = 1; code <= 13; ++code) m_league.m_roleValueAverages[code] = 300;
    }
    void TearDown() override {
        g_freeAgentPool.RemoveAll();
        ClubsFixture::TearDown();
    }
    // A free agent: unsigned, five years of experience, 27 years old.
    CPlayer* FreeAgent(int position, int value, const char* name = nullptr) {
        CPlayer* player = position >= 11 ? NewPitcher(position - 10, value, name) : NewPlayer(position, value, name);
        player->m_unsigned = 1;
        return player;
    }
    // The club's offer of three big-league years at $2,000,000 is the one he holds.
    static void HoldsOffer(CPlayer& player, int teamNumber) {
        player.m_offerExtra = 0x100;
        player.m_offerYears = 3;
        player.m_offerSalary = 2000000;
        player.m_offerTeam = teamNumber;
    }
    std::vector<int> Candidates(const CTeam& club) {
        std::vector<int> ids;
        for (int i = 0; i < club.m_candidates.GetSize(); ++i) ids.push_back(club.m_candidates.GetItem<CPlayer>(i)->m_playerId);
        return ids;
    }
};

TEST_F(FreeAgentRounds, MarketCapsFollowTheMarketSizeAndCutRelieversAndClosers) {
    struct Case {
        int size;
        int position, reliever, closer;
    };
    const Case cases[] = {{1, 2500000, 1500000, 1750000}, {0, 2500000, 1500000, 1750000}, {5, 7000000, 4200000, 4900000},
                          {7, 9500000, 5700000, 6650000}, {8, 10000000, 6000000, 7000000}, {10, 10000000, 6000000, 7000000}};
    CTeam club;
    for (const Case& c : cases) {
        club.m_record.m_marketSize = static_cast<uint8_t>(c.size);
        EXPECT_EQ(FreeAgentMarketCap(6, club), c.position) << c.size;
        EXPECT_EQ(FreeAgentMarketCap(11, club), c.position) << c.size;
        EXPECT_EQ(FreeAgentMarketCap(12, club), c.reliever) << c.size;
        EXPECT_EQ(FreeAgentMarketCap(13, club), c.closer) << c.size;
    }
}

// A small market's club at market size 1 (cap 2,500,000): a demand of 2,240,000 qualifies from
// the first floor (1,500,000) and again at the second; one of 320,000 not before round 3, from
// which every pass appends every qualifying player once more.
TEST_F(FreeAgentRounds, CandidatesAreAppendedAgainInEveryLaterPass) {
    const CPlayer* star = FreeAgent(6, 346);
    const CPlayer* cheap = FreeAgent(6, 256);
    FreeAgent(2, 346);
    BuildFreeAgentPool();
    auto club = Club(1);
    club->m_record.m_marketSize = 1;
    const int s = star->m_playerId, c = cheap->m_playerId;
    EXPECT_EQ(BuildOfferCandidates(6, *club), 2);
    EXPECT_EQ(Candidates(*club), (std::vector<int>{s, s}));
    m_league.m_offseasonPhase = 3;
    EXPECT_EQ(BuildOfferCandidates(6, *club), 4);
    EXPECT_EQ(Candidates(*club), (std::vector<int>{s, c, s, c}));
}

// Offer A: the demand (3 years, 2,240,000) raised by RandomRange(10) percent, by 10 % more for
// the club's roster gap, and by a year when RandomRange(3) gives 1.
TEST_F(FreeAgentRounds, OfferARaisesTheDemandInItsOrder) {
    CPlayer* shortstop = FreeAgent(6, 346);
    BuildFreeAgentPool();
    auto club = Club(1);
    {
        CScriptedDraws script({{3, 2}, {10, 5}, {3, 1}});
        MakeCategoryOffer(6, *club);
    }
    EXPECT_EQ(shortstop->m_offerTeam, 1);
    EXPECT_EQ(shortstop->m_offerYears, 4);
    EXPECT_EQ(shortstop->m_offerSalary, 2587200);
    EXPECT_EQ(shortstop->m_pendingOffer.m_bigLeague, 1);
}

// Offer B in round 4: the demand (1 year, 448,000) raised, no big-market bonus; outside the club's
// roster gap a coin may drop it.
TEST_F(FreeAgentRounds, OfferBIsDroppedByACoinOutsideTheRosterGap) {
    m_league.m_offseasonPhase = 4;
    CPlayer* shortstop = FreeAgent(6, 346);
    BuildFreeAgentPool();
    {
        auto club = Club(1);
        CScriptedDraws script({{7, 3}, {10, 3}, {3, 2}});
        MakeCategoryOffer(6, *club);
    }
    EXPECT_EQ(shortstop->m_offerYears, 1);
    EXPECT_EQ(shortstop->m_offerSalary, 507500);

    BuildFreeAgentPool();
    Join(1, NewPlayer(6, 200));  // no gap at shortstop now
    auto club = Club(1);
    {
        CScriptedDraws script({{7, 3}, {10, 3}, {2, 1}});
        MakeCategoryOffer(6, *club);
    }
    EXPECT_EQ(shortstop->m_offerTeam, 0);
}

// Two rounds of offers and signings, with the news and the signing log they write.
TEST_F(FreeAgentRounds, TwoRoundsSignTheOffersWithNewsAndLog) {
    AppendNewsLine("news\\agentlog.txt", "6  Free agent signings :");
    AppendNewsLine("news\\agentlog.txt", "");
    AppendNewsLine("news\\agentlog.txt", "6  Round 1 :");
    const int positions[] = {2, 3, 6, 8, 11, 11, 12, 13};
    int value = 380;
    for (int position : positions) {
        FreeAgent(position, value);
        FreeAgent(position, value - 60);
        value -= 10;
    }
    EditClub(2, [](CTeamRecord& r) { r.m_marketSize = 8; });
    BuildFreeAgentPool();
    CTeam screenTeam;
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(FinishRound(screenTeam, 2, false), FreeAgentRoundResult::OffersNotMade);
        EXPECT_EQ(MakeComputerOffers(screenTeam, 2), FreeAgentRoundResult::Done);
        EXPECT_EQ(FinishRound(screenTeam, 2, true), FreeAgentRoundResult::Done);
        EXPECT_EQ(screenTeam.m_record.m_teamNumber, 2);
    }
    EXPECT_EQ(m_league.m_offseasonPhase, 3);
    for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) EXPECT_EQ(g_freeAgentPool.GetItem<CPlayer>(i)->m_offerTeam, 0);
    ExpectGolden(News("news\\agentlog.txt") + "--\n" + News("news\\ltrans.txt") + "--\n" + News("news\\ttrans1.txt") +
                     "--\n" + News("news\\ttrans2.txt"),
                 "transactions/free_agent_rounds.txt");
}

TEST_F(FreeAgentRounds, TheFifthRoundClosesThePeriodWithExactly300TradeRounds) {
    m_league.m_offseasonPhase = 5;
    BuildFreeAgentPool();
    g_computerTradeFigures = CComputerTradeFigures{};
    CTeam screenTeam;
    EXPECT_EQ(FinishRound(screenTeam, 1, true), FreeAgentRoundResult::Done);
    EXPECT_EQ(g_computerTradeFigures.calls, 300);
    EXPECT_EQ(m_league.m_freeAgentPeriod, 0);
    EXPECT_EQ(m_league.m_offseasonPhase, 6);
    EXPECT_EQ(News("news\\agentlog.txt"), "");
    EXPECT_EQ(MakeComputerOffers(screenTeam, 1), FreeAgentRoundResult::PeriodOver);
    EXPECT_EQ(FinishRound(screenTeam, 1, true), FreeAgentRoundResult::PeriodOver);
}

// Mended: a club without room used to sign the player to nowhere. He keeps his old contract and
// stays a free agent, and nothing is written of him.
TEST_F(FreeAgentRounds, AClubWithoutRoomSignsNobody) {
    CPlayer* agent = FreeAgent(6, 346);
    agent->m_salary = 123400;
    agent->m_contractYearsLeft = 0;
    BuildFreeAgentPool();
    EditClub(1, [](CTeamRecord& r) {
        for (int slot = 0; slot < 250; ++slot) r.m_rosterSlots[slot] = 30000;
    });
    HoldsOffer(*agent, 1);
    CTeam screenTeam;
    EXPECT_EQ(FinishRound(screenTeam, 0, true), FreeAgentRoundResult::Done);
    EXPECT_TRUE(agent->m_unsigned);
    EXPECT_EQ(agent->m_salary, 123400);
    EXPECT_EQ(News("news\\ltrans.txt"), "");
    EXPECT_EQ(News("news\\agentlog.txt"), "\n6  Round 2 :\n");
}

// An offer taken up is no longer pending: released again in the same period, the player takes
// nothing more of his old club's money.
TEST_F(FreeAgentRounds, ASignedOfferIsNoLongerPendingOnceThePlayerIsReleased) {
    CPlayer* agent = FreeAgent(6, 346);
    BuildFreeAgentPool();
    CTeam club;
    club.ReadRecord(1);
    const int64_t budget = club.BudgetLeft(false);
    HoldsOffer(*agent, 1);
    CTeam screenTeam;
    EXPECT_EQ(FinishRound(screenTeam, 0, true), FreeAgentRoundResult::Done);
    ASSERT_FALSE(agent->m_unsigned);
    EXPECT_EQ(agent->m_offerTeam, 0);
    club.ReadRecord(1);
    EXPECT_EQ(club.BudgetLeft(false), budget - 2000000);
    club.RemovePlayer(agent->m_playerId, true);   // released
    club.WriteRecord(1);
    ASSERT_TRUE(agent->m_unsigned);
    club.ReadRecord(1);
    EXPECT_EQ(club.BudgetLeft(false), budget);
}

TEST_F(FreeAgentRounds, TheOffersReportListsOffersByNameAndLeavesThePoolInValueOrder) {
    CPlayer* zed = FreeAgent(6, 300, "Zed");
    CPlayer* long_ = FreeAgent(11, 200, "Longlastname");
    FreeAgent(3, 250, "Nooffer");
    BuildFreeAgentPool();
    zed->m_offerSalary = 1234500, zed->m_offerYears = 3, zed->m_offerTeam = 2;
    long_->m_offerSalary = 300000, long_->m_offerYears = 1, long_->m_offerTeam = 1;
    WriteOffersReport();
    EXPECT_EQ(News("news\\creport.txt"),
              "\n6   Offerings Report :\n\n6   Name                     Salary   Years    Offering Team\n\n"
              "3   P  S Longlastname      $ 300.000     1             Club 1\n"
              "3   SS S Zed            $ 1.234.500     3             Club 2\n");
    EXPECT_EQ(g_freeAgentPool.GetItem<CPlayer>(0), zed);
    EXPECT_EQ(g_sortDescending, 1);
    auto club = Club(2);
    zed->m_contractYearsLeft = 1;
    zed->m_salary = 500000;
    AppendSigningLog(*club, *zed);
    zed->m_contractYearsLeft = 2;
    AppendSigningLog(*club, *zed);
    EXPECT_EQ(News("news\\agentlog.txt"), "1     Club 2 : SS Sam Zed, for 500.000 per year, over 1 year.\n"
                                          "1     Club 2 : SS Sam Zed, for 500.000 per year, over 2 years.\n");
}

// What a club may commit to one free agent: any club 300,000; a computer club of market size 1
// to 5 no more than 2,500,000, 4,000,000, 5,000,000, 6,000,000 and 7,000,000, from size 6 on
// what its income and cash leave; a club of the user the same without the market's limit.
TEST_F(FreeAgentRounds, EveryMarketSizeAffordsUpToItsLimitAndNotPastIt) {
    constexpr int kCash = 50000000;
    const int limits[] = {0, 2500000, 4000000, 5000000, 6000000, 7000000, kCash, kCash, kCash};
    CTeam club;
    club.m_record.m_cash = kCash;
    for (int size = 1; size <= 8; ++size) {
        club.m_record.m_marketSize = uint8_t(size);
        for (bool human : {false, true}) {
            SCOPED_TRACE(testing::Message() << "size " << size << (human ? ", the user's" : ""));
            club.m_record.m_humanControlled = human;
            const int limit = human ? kCash : limits[size];
            EXPECT_TRUE(CanAffordFreeAgent(limit, club));
            EXPECT_FALSE(CanAffordFreeAgent(limit + 1, club));
        }
    }
    club.m_record.m_cash = 0;
    club.m_record.m_humanControlled = 0;
    EXPECT_TRUE(CanAffordFreeAgent(300000, club));
    EXPECT_FALSE(CanAffordFreeAgent(300001, club));
}

// The market caps of every size, for a position player, a reliever and a closer.
TEST_F(FreeAgentRounds, EveryMarketSizeHasItsOwnCap) {
    const int caps[] = {2500000, 2500000, 4000000, 5000000, 6000000, 7000000, 8500000, 9500000, 10000000, 10000000};
    CTeam club;
    for (int size = 0; size <= 9; ++size) {
        SCOPED_TRACE(size);
        club.m_record.m_marketSize = uint8_t(size);
        EXPECT_EQ(FreeAgentMarketCap(3, club), caps[size]);
        EXPECT_EQ(FreeAgentMarketCap(12, club), caps[size] / 10 * 6);
        EXPECT_EQ(FreeAgentMarketCap(13, club), caps[size] / 10 * 7);
    }
}

// The roster gaps and the depth needs, code by code: a count one below the code's minimum is
// the gap (or need), the minimum itself is none, while the pool holds a player of every code.
TEST_F(FreeAgentRounds, EveryRosterGapAndDepthNeedIsFoundJustBelowItsMinimum) {
    struct List {
        const char* what;
        int (*find)(const CTeam&);
        int minimum[14];
    };
    const List lists[] = {
        {"roster gaps", FindRosterGap, {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0, 5, 5, 1}},
        {"depth needs", FindDepthNeed, {0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 0, 6, 8, 1}},
    };
    for (const List& list : lists) {
        for (int code = 2; code <= 13; ++code) {
            if (code == 10) continue;
            for (bool below : {true, false}) {
                SCOPED_TRACE(testing::Message() << list.what << ", code " << code << (below ? " below" : " at")
                                                << " its minimum");
                g_players.DeleteAll();
                MakeClubs(2);
                for (int c = 2; c <= 13; ++c) {
                    const int count = list.minimum[c] - (c == code && below ? 1 : 0);
                    for (int k = 0; k < count; ++k) Join(1, c >= 11 ? NewPitcher(c - 10, 250) : NewPlayer(c, 250), 4);
                }
                for (int c = 2; c <= 13; ++c) FreeAgent(c, 200);
                BuildFreeAgentPool();
                EXPECT_EQ(list.find(*Club(1)), below ? code : 0);
            }
        }
    }
}

}  // namespace
