#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Object.h"
#include "platform/String.h"

constexpr int kTradeSlots = 5;

// One trade proposal: the 60-byte record of Trade.dat. Player ids index g_players (id - 1);
// 0 is an empty slot, and an empty slot may stand between filled ones.
#pragma pack(push, 1)
struct CTradeProposalRecord {
    int32_t m_offeredIds[kTradeSlots];  // the offering club gives these
    int32_t m_wantedIds[kTradeSlots];   // and asks the receiving club for these
    int32_t m_dayProposed;              // the league's running day number
    int32_t m_reserved;
    int32_t m_offeringTeam;
    int32_t m_receivingTeam;            // decides on the proposal
    uint8_t m_closed;                   // 0 pending; 1 accepted, declined, expired or overtaken
    uint8_t m_padding[3];
};
#pragma pack(pop)

static_assert(sizeof(CTradeProposalRecord) == 60);
static_assert(offsetof(CTradeProposalRecord, m_wantedIds) == 20);
static_assert(offsetof(CTradeProposalRecord, m_dayProposed) == 40);
static_assert(offsetof(CTradeProposalRecord, m_offeringTeam) == 48);
static_assert(offsetof(CTradeProposalRecord, m_receivingTeam) == 52);
static_assert(offsetof(CTradeProposalRecord, m_closed) == 56);

// The receiving club's verdict (Evaluate). Reasons per slot: entries 0..4 the offered slots,
// 5..9 the wanted slots.
enum TradeReason {
    TRADE_REASON_NONE = 0,
    TRADE_REASON_NOT_NEEDED = 1,   // offered: a star at his position already, and only weak players asked
    TRADE_REASON_UNTOUCHABLE = 2,  // wanted: a young prospect
    TRADE_REASON_UNWANTED = 3,     // offered: old and costly
    TRADE_REASON_CANNOT_SPARE = 4, // wanted: the club would be short at his position
};
enum TradeOverallReason { TRADE_ACCEPTED = 0, TRADE_REFUSED = 1, TRADE_REFUSED_PAYROLL = 2 };

// Why a trade cannot be carried out now; TRADE_CAN_BE_MADE when it can.
enum TradeRefusal {
    TRADE_CAN_BE_MADE = 0,
    TRADE_NOT_A_TRADE = 1,        // not two clubs of the league, a side empty, or a player named twice
    TRADE_PLAYER_LEFT = 2,        // a named player no longer stands in the organisation that gives him
    TRADE_OFFERING_CLUB_FULL = 3, // no room in the offering club's organisation for what it gets
    TRADE_RECEIVING_CLUB_FULL = 4,
};

struct CTradeEvaluation {
    int32_t m_playerReasons[2 * kTradeSlots];
    int32_t m_overallReason;
    uint8_t m_accepted;
};

// A proposal in memory; its data is the record, all zero when constructed. Proposals that the
// computer makes to a user-managed club are kept in Trade.dat (record i at i x 60, the count at
// offset 0; bytes 4..59 are never written); every access opens and closes the file.
class CTradeProposal : public CObject, public CTradeProposalRecord {
public:
    CTradeProposal();

    // Record i of Trade.dat; a missing file or a record past its end leaves the proposal as it is.
    void Read(int recordNumber);
    // Writes record i (the file is created when missing); false when it did not land.
    bool Write(int recordNumber) const;

    // True when none of the slots of the side (1 offered, any other value wanted) holds the id.
    bool OmitsPlayer(int playerId, int side) const;
    // Both team numbers are clubs of the league (1..N) and differ.
    bool NamesTwoClubs() const;
    int OfferedCount() const;
    int WantedCount() const;

    // The receiving club's verdict; the proposal is not changed and g_sortDescending ends at 1.
    CTradeEvaluation Evaluate() const;
    // Whether the trade can be carried out now: both clubs set and different, both sides named,
    // no player named twice, every named player still in the organisation that gives him, and
    // room for what each club receives once what it gives has left. Reads both clubs; writes
    // nothing.
    TradeRefusal Refusal() const;
    // The reason of a refusal as the user is told it, naming the club without room.
    CString RefusalText(TradeRefusal refusal) const;
    // Carries the trade out when Refusal allows it. False, with nothing changed and nothing
    // written, when it cannot; a stored proposal that names a player who has left is then closed.
    bool Execute() const;
    // Some named player no longer stands in the organisation of the club that gives him.
    bool NamesPlayerWhoLeft() const;
};

// The number of proposals in Trade.dat: 0 when it is missing or empty, and never more than the
// records the file holds.
int ReadTradeCount();
bool WriteTradeCount(int count);
// Appends the proposal as record count + 1: the record first, the count last, so a write that
// fails files nothing. False then.
bool AppendTradeProposal(const CTradeProposal& proposal);

bool IsPlayerInProposal(int playerId, const CTradeProposal& proposal);
// False when a pending proposal of Trade.dat names the player on either side.
bool IsPlayerFreeOfPendingTrades(int playerId);

// While one is alive, IsPlayerFreeOfPendingTrades reads the pending proposals once and keeps
// them until Trade.dat is next written through CTradeProposal::Write or WriteTradeCount: a round
// of computer trades asks after every candidate of every pairing, where a read of the file each
// time opened it twice for every proposal it holds.
class CPendingTradesKept {
public:
    CPendingTradesKept();
    ~CPendingTradesKept();
    CPendingTradesKept(const CPendingTradesKept&) = delete;
    CPendingTradesKept& operator=(const CPendingTradesKept&) = delete;
};
