// Carrying out a trade: the players change clubs, the news tell it, and the stored proposals the
// trade overtakes are closed.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/RosterOperations.h"
#include "model/Team.h"
#include "transactions/TradeProposal.h"

namespace {

std::vector<int> NamedIds(const int32_t (&slots)[kTradeSlots]) {
    std::vector<int> ids;
    for (int32_t id : slots)
        if (id > 0) ids.push_back(id);
    return ids;
}

bool InOrganisation(const CTeamRecord& record, int playerId) {
    return SectionHolds(record, ORGANISATION_SLOTS, playerId);
}

// Every named player is a player of the league, named once, and stands in the organisation of
// the club that gives him.
bool PlayersStillThere(const std::vector<int>& given, const CTeamRecord& giver) {
    return std::all_of(given.begin(), given.end(), [&](int id) { return FindPlayer(id) && InOrganisation(giver, id); });
}

void LeaveRecord(CTeamRecord& record, int playerId) {
    ClearIdFromSection(record, ORGANISATION_SLOTS, playerId);
    for (int level = LEVEL_ACTIVE; level <= LEVEL_DISABLED; ++level) ClearIdFromSection(record, LevelSlots(level), playerId);
}

// The moves of the trade tried on copies of both records, in the order Execute makes them: each
// club gives its players first, then takes the others. Which club has no room, if one has none.
TradeRefusal RoomForBothClubs(const CTeamRecord& a, const CTeamRecord& b, const std::vector<int>& offered,
                              const std::vector<int>& wanted) {
    CTeamRecord trialA = a, trialB = b;
    for (int id : offered) LeaveRecord(trialA, id);
    for (int id : wanted) LeaveRecord(trialB, id);
    for (int id : offered)
        if (!PlaceInOrganisation(trialB, id)) return TRADE_RECEIVING_CLUB_FULL;
    for (int id : wanted)
        if (!PlaceInOrganisation(trialA, id)) return TRADE_OFFERING_CLUB_FULL;
    return TRADE_CAN_BE_MADE;
}

// Both clubs of the league and different, both sides named, nobody named twice.
TradeRefusal SidesRefusal(const CTradeProposal& proposal) {
    int named[2 * kTradeSlots];
    int count = 0;
    for (int32_t id : proposal.m_offeredIds)
        if (id > 0) named[count++] = id;
    const int offered = count;
    for (int32_t id : proposal.m_wantedIds)
        if (id > 0) named[count++] = id;
    if (!proposal.NamesTwoClubs() || offered == 0 || count == offered) return TRADE_NOT_A_TRADE;
    for (int i = 1; i < count; ++i)
        if (std::find(named, named + i, named[i]) != named + i) return TRADE_NOT_A_TRADE;
    return TRADE_CAN_BE_MADE;
}

// Every named player still with the club that gives him, and room on both sides.
TradeRefusal ClubsRefusal(const CTradeProposal& proposal, const CTeamRecord& a, const CTeamRecord& b) {
    const std::vector<int> offered = NamedIds(proposal.m_offeredIds), wanted = NamedIds(proposal.m_wantedIds);
    if (!PlayersStillThere(offered, a) || !PlayersStillThere(wanted, b)) return TRADE_PLAYER_LEFT;
    return RoomForBothClubs(a, b, offered, wanted);
}

CString TeamName(const CTeam& team) { return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name); }

CString PlayerLine(int playerId) {
    const CPlayer& player = *FindPlayer(playerId);
    return "1     " + PositionAbbrev(player.m_position) + " " + player.FirstName() + " " + player.LastName();
}

bool SameProposal(const CTradeProposalRecord& a, const CTradeProposalRecord& b) {
    return std::memcmp(&a, &b, offsetof(CTradeProposalRecord, m_closed)) == 0;
}

// Closes the pending proposals of Trade.dat that the test picks; each record is written back.
template <class Test>
void ClosePendingProposals(Test closes) {
    for (int i = 1; i <= ReadTradeCount(); ++i) {
        CTradeProposal stored;
        stored.Read(i);
        if (!stored.m_closed && closes(stored)) stored.m_closed = 1;
        stored.Write(i);
    }
}

}  // namespace

bool CTradeProposal::NamesPlayerWhoLeft() const {
    CTeam a, b;
    a.ReadRecord(m_offeringTeam);
    b.ReadRecord(m_receivingTeam);
    return !PlayersStillThere(NamedIds(m_offeredIds), a.m_record) || !PlayersStillThere(NamedIds(m_wantedIds), b.m_record);
}

// Mended against a plain move of every slot: a proposal that names a club twice or a player who
// has left the club that gives him (released or traded since it was stored), or a trade after
// which a club would have no room for what it receives, changes nothing, so that no player
// stands in two organisations or in none.
TradeRefusal CTradeProposal::Refusal() const {
    const TradeRefusal refusal = SidesRefusal(*this);
    if (refusal != TRADE_CAN_BE_MADE) return refusal;
    CTeam a, b;
    a.ReadRecord(m_offeringTeam);
    b.ReadRecord(m_receivingTeam);
    return ClubsRefusal(*this, a.m_record, b.m_record);
}

CString CTradeProposal::RefusalText(TradeRefusal refusal) const {
    CTeam club;
    switch (refusal) {
        case TRADE_OFFERING_CLUB_FULL:
        case TRADE_RECEIVING_CLUB_FULL:
            club.ReadRecord(refusal == TRADE_OFFERING_CLUB_FULL ? m_offeringTeam : m_receivingTeam);
            return TeamName(club) + " : the organisation is full !";
        case TRADE_PLAYER_LEFT: return "A player of the trade has left his team !";
        default: return "It is no trade between two teams !";
    }
}

// Each club gives its players before it takes the others.
bool CTradeProposal::Execute() const {
    CTeam a, b;
    TradeRefusal refusal = SidesRefusal(*this);
    if (refusal == TRADE_CAN_BE_MADE) {
        a.ReadRecord(m_offeringTeam);
        b.ReadRecord(m_receivingTeam);
        refusal = ClubsRefusal(*this, a.m_record, b.m_record);
    }
    if (refusal == TRADE_PLAYER_LEFT) {
        // A stored copy of this proposal can never be carried out any more.
        CLeagueSave save;
        ClosePendingProposals([&](const CTradeProposal& stored) { return SameProposal(stored, *this); });
    }
    if (refusal != TRADE_CAN_BE_MADE) return false;
    const std::vector<int> offered = NamedIds(m_offeredIds), wanted = NamedIds(m_wantedIds);

    CLeagueSave save;
    const CString nameA = TeamName(a), nameB = TeamName(b);
    g_league->AppendTransactionNews("1  Trade between " + nameA + " and " + nameB + " :");
    a.AppendTransactionNews("1  Trade with " + nameB + " :");
    b.AppendTransactionNews("1  Trade with " + nameA + " :");
    g_league->AppendTransactionNews("1   " + nameB + " gets :");
    a.AppendTransactionNews("1   " + nameB + " gets :");
    b.AppendTransactionNews("1   We get :");
    for (int id : wanted) b.RemovePlayer(id, false);
    for (int id : offered) {
        a.RemovePlayer(id, false);
        b.AddPlayer(id);
        const CString line = PlayerLine(id);
        g_league->AppendTransactionNews(line);
        a.AppendTransactionNews(line);
        b.AppendTransactionNews(line);
    }
    g_league->AppendTransactionNews("1   " + nameA + " gets :");
    b.AppendTransactionNews("1   " + nameA + " gets :");
    a.AppendTransactionNews("1   We get :");
    for (int id : wanted) {
        a.AddPlayer(id);
        const CString line = PlayerLine(id);
        g_league->AppendTransactionNews(line);
        a.AppendTransactionNews(line);
        b.AppendTransactionNews(line);
    }
    b.AppendTransactionNews(" ");
    a.AppendTransactionNews(" ");
    g_league->AppendTransactionNews(" ");

    if (!a.m_record.m_humanControlled) a.RunComputerManager();
    if (!b.m_record.m_humanControlled) b.RunComputerManager();
    a.WriteRecord(m_offeringTeam);
    b.WriteRecord(m_receivingTeam);

    ClosePendingProposals([&](const CTradeProposal& stored) {
        const auto names = [&](int id) { return IsPlayerInProposal(id, stored); };
        return std::any_of(offered.begin(), offered.end(), names) || std::any_of(wanted.begin(), wanted.end(), names);
    });
    return true;
}
