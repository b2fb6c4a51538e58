/*
 * Runs trades between two small clubs and checks both outcomes: a valid trade moves the players,
 * writes news and closes the stored proposals it overtakes, while an impossible one leaves the
 * players where they are. Each test starts from the same rosters and a ready two-for-one proposal,
 * which it may alter before calling Execute and reading clubs and records back. Records are
 * numbered from 1 in the order of appending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GoldenFile.h"
#include "tests/transactions/ClubsFixture.h"
#include "transactions/TradeProposal.h"

namespace {

// Two user-managed clubs ("Club 1" offers, "Club 2" receives) with a few players each.
class TradeExecution : public ClubsFixture {
protected:
    void SetUp() override {
        ClubsFixture::SetUp();
        Reset();
    }
    // Rebuilds players, clubs and proposal so that a loop can begin each case afresh. All four
    // player pointers are replaced, so one copied before a call must not be used after it. The
    // proposal leaves slot 1 empty between its two offered players: a zero id is skipped and does
    // not end the list.
    void Reset() {
        g_players.DeleteAll();
        MakeClubs(2, true);
        m_pitcher = NewPitcher(1, 300, "Arm");
        m_short = NewPlayer(6, 280, "Short");
        m_catcher = NewPlayer(2, 320, "Mask");
        m_spare = NewPlayer(7, 200, "Spare");
        Join(1, m_pitcher);
        Join(1, m_short, 2);
        Join(2, m_catcher);
        Join(2, m_spare, 3);
        m_proposal = CTradeProposal();
        m_proposal.m_offeredIds[0] = m_pitcher->m_playerId;
        m_proposal.m_offeredIds[2] = m_short->m_playerId;
        m_proposal.m_wantedIds[1] = m_catcher->m_playerId;
        m_proposal.m_offeringTeam = 1;
        m_proposal.m_receivingTeam = 2;
        m_proposal.m_dayProposed = 10;
    }
    // Files a proposal and returns the same values. EXPECT_TRUE is used because the ASSERT macros
    // need a function that returns void.
    CTradeProposal Stored(int offered, int wanted) {
        CTradeProposal p;
        p.m_offeredIds[0] = offered;
        p.m_wantedIds[0] = wanted;
        p.m_offeringTeam = 1;
        p.m_receivingTeam = 2;
        EXPECT_TRUE(AppendTradeProposal(p));
        return p;
    }
    int Closed(int record) {
        CTradeProposal p;
        p.Read(record);
        return p.m_closed;
    }
    CPlayer *m_pitcher, *m_short, *m_catcher, *m_spare;
    CTradeProposal m_proposal;
};

TEST_F(TradeExecution, TwoForOneMovesThePlayersTellsTheNewsAndClosesOvertakenProposals) {
    // m_short is wanted here but offered in the trade below, so the match does not depend on which
    // side names the player.
    Stored(m_spare->m_playerId, m_short->m_playerId);      // names a moved player: closed
    Stored(m_spare->m_playerId, 999);                       // names none: stays pending
    m_pitcher->m_salary = 700000;
    ASSERT_TRUE(m_proposal.Execute());
    EXPECT_TRUE(InClub(2, m_pitcher->m_playerId));
    EXPECT_TRUE(InClub(2, m_short->m_playerId));
    EXPECT_TRUE(InClub(1, m_catcher->m_playerId));
    EXPECT_FALSE(InClub(1, m_pitcher->m_playerId));
    EXPECT_FALSE(InClub(2, m_catcher->m_playerId));
    EXPECT_EQ(m_pitcher->m_salary, 700000) << "a traded player keeps his contract";
    EXPECT_FALSE(m_pitcher->m_unsigned);
    EXPECT_EQ(Closed(1), 1);
    EXPECT_EQ(Closed(2), 0);
    ExpectGolden(News("news\\ltrans.txt") + "--\n" + News("news\\ttrans1.txt") + "--\n" + News("news\\ttrans2.txt"),
                 "transactions/trade_news.txt");
}

// Mended: a stored proposal can name a player who has left since; the trade of a club with itself
// would hold a player twice; a club without room would take players to nowhere. None changes any
// byte of any file, and a stale stored proposal is closed.
TEST_F(TradeExecution, StaleSelfAndFullProposalsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(CTradeProposal&)> spoil;
    };
    // The table is built once, but its lambdas read m_short through this when they run, so they
    // see the player made by the latest Reset.
    const Case cases[] = {
        {"a player has left the club", [&](CTradeProposal&) {
             EditClub(1, [&](CTeamRecord& r) { ClearIdFromSection(r, ORGANISATION_SLOTS, m_short->m_playerId); });
         }},
        {"a club trades with itself", [&](CTradeProposal& p) { p.m_receivingTeam = 1; }},
        {"club 0", [&](CTradeProposal& p) { p.m_offeringTeam = 0; }},
        {"a club beyond the league", [&](CTradeProposal& p) { p.m_receivingTeam = 3; }},
        {"an id past the players", [&](CTradeProposal& p) { p.m_wantedIds[4] = 30000; }},
        {"a player named twice", [&](CTradeProposal& p) { p.m_offeredIds[4] = p.m_offeredIds[0]; }},
        {"no room for two once one has left", [&](CTradeProposal&) {
             // Fills the empty slots with an id that none of the four players has. The trade would
             // then need 250 - 1 + 2 = 251 places.
             EditClub(2, [](CTeamRecord& r) {
                 for (int slot = 0; slot < 250; ++slot)
                     if (r.m_rosterSlots[slot] == 0) r.m_rosterSlots[slot] = 30000;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        CTradeProposal proposal = m_proposal;
        c.spoil(proposal);
        // Taken after the spoiling, since two cases edit a club themselves and that change must
        // not count against Execute.
        const std::string before = AllFiles();
        EXPECT_FALSE(proposal.Execute());
        EXPECT_EQ(AllFiles(), before);
        EXPECT_FALSE(InClub(2, m_pitcher->m_playerId));
    }
}

TEST_F(TradeExecution, AStoredProposalWhosePlayerHasLeftIsClosed) {
    const CTradeProposal stored = Stored(m_pitcher->m_playerId, m_catcher->m_playerId);
    EditClub(2, [&](CTeamRecord& r) { ClearIdFromSection(r, ORGANISATION_SLOTS, m_catcher->m_playerId); });
    // Unlike the unfiled proposals above, this one has a record, so the refusal does write to the
    // file.
    EXPECT_FALSE(stored.Execute());
    EXPECT_EQ(Closed(1), 1);
    EXPECT_TRUE(InClub(1, m_pitcher->m_playerId));
}

// Club 2's organisation holds all 250: one player in for the one it gives goes through, two for
// one do not.
TEST_F(TradeExecution, AnExactlyFullOrganisationTakesOneForOneAndNotTwoForOne) {
    for (bool twoForOne : {false, true}) {
        SCOPED_TRACE(twoForOne ? "two for one" : "one for one");
        Reset();
        EditClub(2, [](CTeamRecord& r) {
            for (int slot = 0; slot < 250; ++slot)
                if (r.m_rosterSlots[slot] == 0) r.m_rosterSlots[slot] = 30000;
        });
        CTradeProposal proposal = m_proposal;
        // Without m_short the trade is one for one: 250 - 1 + 1 = 250 still fits, where 251 does
        // not.
        if (!twoForOne) proposal.m_offeredIds[2] = 0;
        EXPECT_EQ(proposal.Execute(), !twoForOne);
        EXPECT_EQ(InClub(2, m_pitcher->m_playerId), !twoForOne);
        EXPECT_EQ(InClub(1, m_catcher->m_playerId), !twoForOne);
    }
}

}  // namespace
