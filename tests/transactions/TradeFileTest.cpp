/*
 * Checks how proposals are kept in Trade.dat: a 60-byte head with the count, then one 60-byte
 * record for each proposal, numbered from 1. The tests append or overwrite records, then ask for
 * the count, a record or whether a player is free. Closing only marks a record, so its players
 * become free while the count stays the same.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "tests/transactions/ClubsFixture.h"
#include "transactions/ComputerTrades.h"
#include "transactions/TradeProposal.h"

namespace {

using TradeFile = ClubsFixture;

CTradeProposal Proposal(int offered, int wanted, int day = 10) {
    CTradeProposal p;
    p.m_offeredIds[0] = offered;
    p.m_wantedIds[2] = wanted;
    p.m_dayProposed = day;
    p.m_offeringTeam = 1;
    p.m_receivingTeam = 2;
    return p;
}

TEST_F(TradeFile, AMissingFileHoldsNoProposals) {
    EXPECT_EQ(ReadTradeCount(), 0);
    EXPECT_TRUE(IsPlayerFreeOfPendingTrades(5));
    // The sample values show that reading a record that is not there leaves the object as it was.
    CTradeProposal p = Proposal(3, 4);
    p.Read(1);
    EXPECT_EQ(p.m_offeredIds[0], 3);
}

TEST_F(TradeFile, AnAppendToAMissingFileWritesTheRecordAndTheCountOnly) {
    const CTradeProposal p = Proposal(3, 4);
    ASSERT_TRUE(AppendTradeProposal(p));
    const std::vector<unsigned char> bytes = FileBytes("Trade.dat");
    ASSERT_EQ(bytes.size(), 120u);
    EXPECT_EQ(bytes[0], 1);
    for (int k = 1; k < 60; ++k) EXPECT_EQ(bytes[k], 0) << k;
    // The cast limits the comparison to the record part of the object, which is what the file
    // stores.
    EXPECT_EQ(std::memcmp(bytes.data() + 60, static_cast<const CTradeProposalRecord*>(&p), 60), 0);
    EXPECT_EQ(bytes[60 + 56], 0);
    EXPECT_EQ(ReadTradeCount(), 1);
}

TEST_F(TradeFile, OnlyPendingProposalsHoldTheirPlayers) {
    CTradeProposal closed = Proposal(3, 4);
    closed.m_closed = 1;
    AppendTradeProposal(closed);
    AppendTradeProposal(Proposal(5, 6));
    EXPECT_TRUE(IsPlayerFreeOfPendingTrades(3));
    EXPECT_TRUE(IsPlayerFreeOfPendingTrades(4));
    EXPECT_FALSE(IsPlayerFreeOfPendingTrades(5));
    EXPECT_FALSE(IsPlayerFreeOfPendingTrades(6));
    const CTradeProposal p = Proposal(5, 6);
    // Player 5 is offered by club 1, so he is omitted on club 2's side: the answer is for one
    // club, not the whole proposal.
    EXPECT_TRUE(p.OmitsPlayer(5, 2));
    EXPECT_FALSE(p.OmitsPlayer(6, 2));
    EXPECT_FALSE(p.OmitsPlayer(5, 1));
}

// Kept for a round of computer trades, the pending players follow every write of the file: a
// proposal filed, and one closed when it is written back.
TEST_F(TradeFile, KeptPendingPlayersFollowEveryWriteOfTheFile) {
    AppendTradeProposal(Proposal(5, 6));
    // Needs a name: an unnamed object would be destroyed at the end of this line, before the
    // checks below.
    const CPendingTradesKept kept;
    EXPECT_FALSE(IsPlayerFreeOfPendingTrades(5));
    EXPECT_TRUE(IsPlayerFreeOfPendingTrades(7));
    AppendTradeProposal(Proposal(7, 8));
    EXPECT_FALSE(IsPlayerFreeOfPendingTrades(7));
    EXPECT_FALSE(IsPlayerFreeOfPendingTrades(8));
    CTradeProposal closed = Proposal(5, 6);
    closed.m_closed = 1;
    ASSERT_TRUE(closed.Write(1));
    EXPECT_TRUE(IsPlayerFreeOfPendingTrades(5));
    EXPECT_TRUE(IsPlayerFreeOfPendingTrades(6));
    EXPECT_FALSE(IsPlayerFreeOfPendingTrades(8));
}

// A damaged count is cut to the records the file holds: the expiry writes back no record past the
// end of the file.
TEST_F(TradeFile, ADamagedCountIsCutToTheRecordsHeld) {
    AppendTradeProposal(Proposal(3, 4));
    AppendTradeProposal(Proposal(5, 6));
    ASSERT_TRUE(WriteTradeCount(100000000));
    EXPECT_EQ(ReadTradeCount(), 2);
    // In month 8 both pending proposals expire and are written back, yet the size stays 60 + 2 *
    // 60 = 180.
    m_league.m_month = 8;
    ExpireTradeProposals();
    EXPECT_EQ(FileBytes("Trade.dat").size(), 180u);
    ASSERT_TRUE(WriteTradeCount(-5));
    EXPECT_EQ(ReadTradeCount(), 0);
}

TEST_F(TradeFile, ExpiryClosesProposalsAWeekOldAndAllFromAugust) {
    // The limit lies between the two: 20 - 13 = 7 days stays open, 20 - 12 = 8 is closed.
    m_league.m_currentDay = 20;
    AppendTradeProposal(Proposal(3, 4, 13));  // 7 days old
    AppendTradeProposal(Proposal(5, 6, 12));  // 8 days old
    ExpireTradeProposals();
    CTradeProposal first, second;
    first.Read(1);
    second.Read(2);
    EXPECT_EQ(first.m_closed, 0);
    EXPECT_EQ(second.m_closed, 1);
    // The day is still 20, so the month alone closes the first proposal.
    m_league.m_month = 8;
    ExpireTradeProposals();
    first.Read(1);
    EXPECT_EQ(first.m_closed, 1);
    EXPECT_EQ(ReadTradeCount(), 2);
}

}  // namespace
