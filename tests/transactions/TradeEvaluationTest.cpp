#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/transactions/ClubsFixture.h"
#include "transactions/TradeProposal.h"

namespace {

// Club 1 offers, club 2 receives. Each club: two players at every position 2..10 (300 and 250),
// five starters (300), five relievers (250), a closer (300), all 27 years old on minor-league
// contracts, at the A level.
class TradeEvaluation : public ClubsFixture {
protected:
    struct Club {
        CPlayer* best[11] = {};
        CPlayer* backup[11] = {};
    };
    void Build() {
        g_players.DeleteAll();
        MakeClubs(2);
        m_league.m_financialSystem = 1;
        for (int t = 1; t <= 2; ++t) {
            Club& club = m_clubs[t];
            for (int position = 2; position <= 10; ++position) {
                club.best[position] = NewPlayer(position, 300);
                club.backup[position] = NewPlayer(position, 250);
                Join(t, club.best[position], 4);
                Join(t, club.backup[position], 4);
            }
            for (int k = 0; k < 5; ++k) Join(t, NewPitcher(1, 300), 4);
            for (int k = 0; k < 5; ++k) Join(t, NewPitcher(2, 250), 4);
            Join(t, NewPitcher(3, 300), 4);
            EditClub(t, [](CTeamRecord& r) { r.m_cash = 50000000; });
        }
    }
    // A player of club 1 to offer, 27 years old, on a minor-league contract.
    CPlayer* Offered(int position, int value) {
        CPlayer* player = NewPlayer(position, value);
        Join(1, player, 4);
        return player;
    }
    static void BigContract(CPlayer* player, int salary) {
        player->m_bigLeagueContract = 1;
        player->m_salary = salary;
        player->m_contractYearsLeft = 3;
    }
    Club m_clubs[3];
};

std::string Reasons(const CTradeEvaluation& e) {
    std::string text;
    for (int reason : e.m_playerReasons) text += char('0' + reason);
    return text;
}

TEST_F(TradeEvaluation, EdgeCasesOfTheVerdict) {
    struct Case {
        const char* name;
        std::function<void(CTradeProposal&)> make;
        bool accepted;
        int overall;
        const char* reasons;  // offered slots 0..4, then wanted slots 0..4
    };
    auto ss = [this] { return m_clubs[2].best[6]->m_playerId; };
    const Case cases[] = {
        {"one for one, a tie accepts",
         [&](CTradeProposal& p) { p.m_offeredIds[0] = Offered(6, 300)->m_playerId, p.m_wantedIds[0] = ss(); },
         true, 0, "0000000000"},
        {"one for one, one point less refuses",
         [&](CTradeProposal& p) { p.m_offeredIds[0] = Offered(6, 299)->m_playerId, p.m_wantedIds[0] = ss(); },
         false, 1, "0000000000"},
        {"two for one lifts the strength after by 0.3 %",
         [&](CTradeProposal& p) {
             p.m_offeredIds[0] = Offered(6, 299)->m_playerId;
             p.m_offeredIds[2] = Offered(2, 100)->m_playerId;
             p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"one for two lowers it by 0.3 %",
         [&](CTradeProposal& p) {
             p.m_offeredIds[0] = Offered(6, 300)->m_playerId;
             p.m_wantedIds[0] = ss();
             p.m_wantedIds[1] = m_clubs[2].backup[7]->m_playerId;
         },
         false, 1, "0000000000"},
        {"a 36-year-old at 1,000,001 is unwanted",
         [&](CTradeProposal& p) {
             CPlayer* old = Offered(6, 300);
             old->m_age = 36;
             BigContract(old, 1000001);
             p.m_offeredIds[0] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         false, 1, "3000000000"},
        {"a 36-year-old at 1,000,000 is not",
         [&](CTradeProposal& p) {
             CPlayer* old = Offered(6, 300);
             old->m_age = 36;
             BigContract(old, 1000000);
             p.m_offeredIds[0] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"a 35-year-old valued 339 at 2,500,001 is unwanted",
         [&](CTradeProposal& p) {
             CPlayer* old = Offered(6, 339);
             old->m_age = 35;
             BigContract(old, 2500001);
             p.m_offeredIds[1] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         false, 1, "0300000000"},
        {"valued 340 he is not",
         [&](CTradeProposal& p) {
             CPlayer* old = Offered(6, 340);
             old->m_age = 35;
             BigContract(old, 2500001);
             p.m_offeredIds[1] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"a 23-year-old prospect is untouchable for a best offer of 409",
         [&](CTradeProposal& p) {
             CPlayer* prospect = m_clubs[2].best[6];
             prospect->m_age = 23;
             prospect->m_valueByRole[6] = 331;
             p.m_offeredIds[0] = Offered(6, 409)->m_playerId, p.m_wantedIds[3] = ss();
         },
         false, 1, "0000000020"},
        {"but not for 410",
         [&](CTradeProposal& p) {
             CPlayer* prospect = m_clubs[2].best[6];
             prospect->m_age = 23;
             prospect->m_valueByRole[6] = 331;
             p.m_offeredIds[0] = Offered(6, 410)->m_playerId, p.m_wantedIds[3] = ss();
         },
         true, 0, "0000000000"},
        {"one of two healthy catchers cannot be spared",
         [&](CTradeProposal& p) {
             p.m_offeredIds[0] = Offered(6, 400)->m_playerId;
             p.m_wantedIds[0] = m_clubs[2].backup[2]->m_playerId;
         },
         false, 1, "0000040000"},
        {"one of three can",
         [&](CTradeProposal& p) {
             Join(2, NewPlayer(2, 200), 4);
             p.m_offeredIds[0] = Offered(6, 400)->m_playerId;
             p.m_wantedIds[0] = m_clubs[2].backup[2]->m_playerId;
         },
         true, 0, "0000000000"},
        {"a payroll beyond income refuses",
         [&](CTradeProposal& p) {
             EditClub(2, [](CTeamRecord& r) { r.m_cash = 0; });
             CPlayer* costly = Offered(6, 300);
             BigContract(costly, 2000001);
             p.m_offeredIds[0] = costly->m_playerId, p.m_wantedIds[0] = ss();
         },
         false, 2, "0000000000"},
        {"not with the financial system off",
         [&](CTradeProposal& p) {
             m_league.m_financialSystem = 0;
             EditClub(2, [](CTeamRecord& r) { r.m_cash = 0; });
             CPlayer* costly = Offered(6, 300);
             BigContract(costly, 2000001);
             p.m_offeredIds[0] = costly->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"a user-managed receiver accepts and keeps the reasons",
         [&](CTradeProposal& p) {
             EditClub(2, [](CTeamRecord& r) { r.m_humanControlled = 1; });
             CPlayer* old = Offered(6, 200);
             old->m_age = 36;
             BigContract(old, 1000001);
             p.m_offeredIds[0] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "3000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        CTradeProposal proposal;
        proposal.m_offeringTeam = 1;
        proposal.m_receivingTeam = 2;
        c.make(proposal);
        const CTradeProposalRecord before = proposal;
        g_sortDescending = 0;
        const CTradeEvaluation verdict = proposal.Evaluate();
        EXPECT_EQ(verdict.m_accepted != 0, c.accepted);
        EXPECT_EQ(verdict.m_overallReason, c.overall);
        EXPECT_EQ(Reasons(verdict), c.reasons);
        EXPECT_EQ(g_sortDescending, 1);
        EXPECT_EQ(std::memcmp(&before, static_cast<CTradeProposalRecord*>(&proposal), sizeof before), 0);
    }
}

}  // namespace
