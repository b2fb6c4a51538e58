/*
 * Stores trade proposals as fixed-size records of one league file and answers whether a pending
 * one names a player. Appending writes the record after the last one and then raises the count;
 * readers take the count first and go through the records 1 to count. Questions about a player
 * scan the file unless a CPendingTradesKept is alive, when they share g_pendingTrades. Both
 * functions that write the file drop that cache, so a new way of writing it must call
 * ForgetPendingTrades too.
 */
#include "transactions/TradeProposal.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/League.h"
#include "model/RecordFile.h"
#include "platform/File.h"

namespace {

constexpr const char* TRADE_FILE = "Trade.dat";
constexpr unsigned kRecordSize = sizeof(CTradeProposalRecord);

bool SlotsHold(const int32_t (&slots)[kTradeSlots], int playerId) {
    return std::find(std::begin(slots), std::end(slots), playerId) != std::end(slots);
}

int CountFilled(const int32_t (&slots)[kTradeSlots]) {
    return static_cast<int>(std::count_if(std::begin(slots), std::end(slots), [](int32_t id) { return id != 0; }));
}

// The slots of the pending proposals of Trade.dat, while a CPendingTradesKept is alive: read at
// the first question and again after any write of the file.
struct CPendingTrades {
    int m_holders = 0;
    bool m_read = false;
    std::vector<int32_t> m_slots;
};
CPendingTrades g_pendingTrades;

void ForgetPendingTrades() {
    g_pendingTrades.m_read = false;
    g_pendingTrades.m_slots.clear();
}

void ReadPendingTrades() {
    ForgetPendingTrades();
    const int count = ReadTradeCount();
    for (int i = 1; i <= count; ++i) {
        // A new zeroed proposal for each record: Read leaves its object alone when the record
        // cannot be read, and a reused one would repeat the slots of the record before.
        CTradeProposal proposal;
        proposal.Read(i);
        if (proposal.m_closed) continue;
        // Empty slots are copied too, so id 0 gets the same answer here as in the scan of the
        // file.
        for (const int32_t* slots : {proposal.m_offeredIds, proposal.m_wantedIds})
            g_pendingTrades.m_slots.insert(g_pendingTrades.m_slots.end(), slots, slots + kTradeSlots);
    }
    g_pendingTrades.m_read = true;
}

}  // namespace

CPendingTradesKept::CPendingTradesKept() { ++g_pendingTrades.m_holders; }

CPendingTradesKept::~CPendingTradesKept() {
    // Holders can overlap; the cache lives until the last one is gone.
    if (--g_pendingTrades.m_holders == 0) ForgetPendingTrades();
}

CTradeProposal::CTradeProposal() { std::memset(static_cast<CTradeProposalRecord*>(this), 0, kRecordSize); }

void CTradeProposal::Read(int recordNumber) {
    CTradeProposalRecord record;
    // A record cut short by the end of the file is not taken in part.
    if (ReadRecordAt(LeagueFilePath(TRADE_FILE), recordNumber, &record, kRecordSize) == kRecordSize)
        static_cast<CTradeProposalRecord&>(*this) = record;
}

bool CTradeProposal::Write(int recordNumber) const {
    // Dropped whether or not the write succeeds, so the next question reads what the file then
    // holds.
    ForgetPendingTrades();
    return WriteRecordAt(LeagueFilePath(TRADE_FILE), recordNumber, static_cast<const CTradeProposalRecord*>(this),
                         kRecordSize);
}

bool CTradeProposal::OmitsPlayer(int playerId, int side) const {
    return !SlotsHold(side == 1 ? m_offeredIds : m_wantedIds, playerId);
}

bool CTradeProposal::NamesTwoClubs() const {
    const int clubs = g_league->ClubCount();
    return m_offeringTeam >= 1 && m_offeringTeam <= clubs && m_receivingTeam >= 1 && m_receivingTeam <= clubs &&
           m_offeringTeam != m_receivingTeam;
}

int CTradeProposal::OfferedCount() const { return CountFilled(m_offeredIds); }
int CTradeProposal::WantedCount() const { return CountFilled(m_wantedIds); }

int ReadTradeCount() {
    CFile file;
    if (!file.Open(LeagueFilePath(TRADE_FILE), CFile::modeRead | CFile::typeBinary)) return 0;
    int32_t count = 0;
    if (file.Read(&count, sizeof count) != sizeof count) return 0;
    // Record i lies at i x 60: a damaged count is cut to the records the file holds.
    const int64_t held = file.GetLength() / kRecordSize - 1;
    // Two records end at byte 180, and 180 / 60 - 1 gives 2; a stored count of 7 is then cut to 2.
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::max<int64_t>(held, 0)));
}

bool WriteTradeCount(int count) {
    const int32_t value = count;
    ForgetPendingTrades();
    return WriteRecordAt(LeagueFilePath(TRADE_FILE), 0, &value, sizeof value);
}

bool AppendTradeProposal(const CTradeProposal& proposal) {
    const int number = ReadTradeCount() + 1;
    // With 2 proposals stored this writes record 3, then the count 3. If the count fails, record 3
    // lies beyond it unread and the next append writes over it.
    return proposal.Write(number) && WriteTradeCount(number);
}

bool IsPlayerInProposal(int playerId, const CTradeProposal& proposal) {
    return !proposal.OmitsPlayer(playerId, 1) || !proposal.OmitsPlayer(playerId, 2);
}

bool IsPlayerFreeOfPendingTrades(int playerId) {
    if (g_pendingTrades.m_holders > 0) {
        if (!g_pendingTrades.m_read) ReadPendingTrades();
        const std::vector<int32_t>& slots = g_pendingTrades.m_slots;
        return std::find(slots.begin(), slots.end(), playerId) == slots.end();
    }
    for (int i = 1; i <= ReadTradeCount(); ++i) {
        CTradeProposal proposal;
        proposal.Read(i);
        if (!proposal.m_closed && IsPlayerInProposal(playerId, proposal)) return false;
    }
    return true;
}
