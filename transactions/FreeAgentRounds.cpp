// The computer clubs' free-agent offers and the end of a signing round.
#include "transactions/FreeAgentRounds.h"

#include <iterator>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/NewsFile.h"
#include "model/Comparators.h"
#include "model/Contracts.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/Team.h"
#include "transactions/CategoryValues.h"
#include "transactions/ComputerTrades.h"
#include "transactions/FreeAgentPool.h"
#include "core/UserDialogs.h"

// Lets the computer clubs bid for the pool's players and, when a round ends, turns the standing
// offers into contracts. One CTeam object is reused throughout: club after club is read into it,
// and the caller's club is read back last. Offers live in the player objects, and a standing offer
// counts towards its club's commitments, which narrows that club's later bids. A bid starts from a
// player code, goes through the candidate list built for it and ends in an offer to one player.
// MakeComputerOffers comes before FinishRound, which signs, advances the round and rebuilds the
// pool.
int g_freeAgentTeamValues[14];

namespace {

constexpr int kOffseasonTradeRounds = 300;
constexpr int kLastRound = 5;
// Compared with list entries, not players: a player who qualifies in two passes counts twice.
constexpr int kCandidatesEnough = 11;
constexpr int kStarValue = 370;
constexpr int kAlwaysAffordable = 300000;

// Market caps by market size, largest first.
struct CMarketCap {
    int minimumSize;
    int cap;
};
// Must stay sorted from the largest size down, because the first row the club reaches wins: size 6
// stops at 8,500,000.
constexpr CMarketCap MARKET_CAPS[] = {{8, 10000000}, {7, 9500000}, {6, 8500000}, {5, 7000000},
                                      {4, 6000000},  {3, 5000000}, {2, 4000000}};
constexpr int kSmallestMarketCap = 2500000;

// A computer club of a small market commits no more than this to one player.
struct CSalaryLimit {
    int marketBelow;
    int salary;
};
// The matching rows apply together, so the lowest salary among them binds: a market of size 3 is
// below 6, 5 and 4 and is held to 5,000,000. Sizes from 6 up match no row.
constexpr CSalaryLimit COMPUTER_SALARY_LIMITS[] = {{6, 7000000}, {5, 6000000}, {4, 5000000}, {3, 4000000}, {2, 2500000}};

// The orders of codes of the below-average passes.
constexpr int ODD_ROUND_CODES[] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12};
// Needs as many codes as the odd list: MakeComputerOffers chooses between the two in a conditional
// expression, where arrays of different length would decay to pointers that a range-for cannot
// walk.
constexpr int EVEN_ROUND_CODES[] = {12, 13, 10, 9, 8, 7, 6, 5, 4, 3, 2, 11};

// The offseason phase doubles as the round number, so once FinishRound has raised it, later calls
// see the new round.
int Round() { return g_league->m_offseasonPhase; }

CPlayer* PoolPlayer(int i) { return g_freeAgentPool.GetItem<CPlayer>(i); }

// Summed in 64 bits: 250 contracts of up to 10,000,000 and the offers pass what 32 bits hold.
int64_t FreeAgentCommitments(const CTeam& team) {
    int64_t commitments = team.Payroll();
    for (int i = 0; i < g_freeAgentPool.GetSize(); ++i)
        if (const CPlayer* player = PoolPlayer(i); player->m_offerTeam == team.m_record.m_teamNumber)
            commitments += player->m_offerSalary;
    return commitments;
}

// CanAffordFreeAgent against commitments worked out once: they stay the same while no offer is
// made, so a search over the pool need not add them up again for every player.
bool CanAffordBeside(int salary, const CTeam& team, int64_t commitments) {
    // Small salaries pass before the market limits and the money are looked at, so a club with
    // nothing left can still bid up to 300,000.
    if (salary <= kAlwaysAffordable) return true;
    const CTeamRecord& r = team.m_record;
    if (!r.m_humanControlled)
        for (const CSalaryLimit& limit : COMPUTER_SALARY_LIMITS)
            if (r.m_marketSize < limit.marketBelow && salary > limit.salary) return false;
    // The cast on the first operand makes the whole left-to-right sum 64-bit.
    return salary + commitments <= int64_t{r.m_lastMerchRevenue} + r.m_lastAttendanceRevenue + r.m_lastBroadcastRevenue +
                                       r.m_lastPlayoffRevenue + r.m_cash;
}

// Organisation counts: role 1..3 at 11..13, positions 2..10 at their code.
void CountOrganisation(const CTeam& team, int (&counts)[14]) {
    // FirstShortCode hands in an uninitialised array, so it is cleared first; entries 0 and 1 stay
    // 0.
    std::fill(std::begin(counts), std::end(counts), 0);
    for (int slot = ORGANISATION_SLOTS.m_first; slot < ORGANISATION_SLOTS.m_first + ORGANISATION_SLOTS.m_count; ++slot) {
        const CPlayer* player = FindPlayer(team.m_record.m_rosterSlots[slot]);
        if (!player) continue;
        // Role and position are counted independently, so a player with both in range adds to two
        // entries.
        if (player->m_role >= 1 && player->m_role <= 3) ++counts[10 + player->m_role];
        if (player->m_position >= 2 && player->m_position <= 10) ++counts[player->m_position];
    }
}

// The first code of the list below its minimum for which the pool has an affordable player.
struct CCodeMinimum {
    int code;
    int minimum;
};
constexpr CCodeMinimum ROSTER_GAPS[] = {{11, 5}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                                        {7, 1},  {8, 1}, {9, 1}, {12, 5}, {13, 1}};
constexpr CCodeMinimum DEPTH_NEEDS[] = {{11, 6}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3},
                                        {7, 3},  {8, 3}, {9, 3}, {12, 8}, {13, 1}};

template <size_t N>
int FirstShortCode(const CTeam& team, const CCodeMinimum (&list)[N]) {
    int counts[14];
    CountOrganisation(team, counts);
    // List order is priority, but a shortage the pool cannot fill is passed over. With four
    // players of role 1 against a minimum of 5, code 11 is returned if a matching free agent fits
    // the cap; otherwise the search goes on to code 2. The codes start at 2, which leaves 0 free
    // to mean none.
    for (const CCodeMinimum& entry : list)
        if (counts[entry.code] < entry.minimum && HasAffordableFreeAgent(entry.code, team)) return entry.code;
    return 0;
}

// Offer A (bonus for a big market) or B (dropped half the time outside the club's gap). False
// when the club will not bid for the player at all: a star at his position already.
bool MakeOffer(CPlayer& player, int code, CTeam& team, bool offerB) {
    const CTeamRecord& r = team.m_record;
    if (!player.m_isPitcher && player.m_value > kStarValue && TeamHasStarAtPosition(player.m_position, team))
        return false;
    CContractTerms offer = ContractDemand(player, false);
    int raise = RandomRange(10);
    // The draw of 1 to 10 percent becomes 11 to 20 for a star courted by a rich club in a big
    // market.
    if (r.m_marketSize >= 7 && team.BudgetLeft(false) > 15000000 && player.m_value > kStarValue) raise += 10;
    offer.m_salary += RoundToHundred(offer.m_salary * raise / 100.0);
    // The raises compound: a demand of 1,000,000 with a raise of 7 becomes 1,070,000, and filling
    // the club's gap adds 107,000 to that.
    if (FindRosterGap(team) == code) offer.m_salary += RoundToHundred(offer.m_salary * 10 / 100.0);
    if (!offerB) {
        if (r.m_marketSize >= 8 && CoinFlip()) offer.m_salary += RoundToHundred(offer.m_salary * RandomRange(10) / 100.0);
    } else if (FindRosterGap(team) != code && CoinFlip()) {
        // No offer is made here, yet the result is true: false is kept for a player the club will
        // not bid for at all.
        return true;
    }
    if (RandomRange(3) == 1) ++offer.m_years;
    ReceiveContractOffer(player, offer, r.m_teamNumber);
    return true;
}

// A below-average pass for one code over every computer club.
void BelowAveragePass(int code, CTeam& team) {
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        team.ReadRecord(t);
        if (team.m_record.m_humanControlled) continue;
        ComputeFreeAgentTeamValues(team);
        if (code == 10 && !team.m_record.m_useDh) continue;
        // The values were just computed for the club now in team; the array is shared, so it must
        // be refilled after each ReadRecord.
        if (g_freeAgentTeamValues[code] < g_league->m_roleValueAverages[code]) MakeCategoryOffer(code, team);
    }
}

template <class Code>
void EveryComputerClub(CTeam& team, Code codeFor) {
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        team.ReadRecord(t);
        if (team.m_record.m_humanControlled) continue;
        if (int code = codeFor(team)) MakeCategoryOffer(code, team);
    }
}

void ReadBack(CTeam& team, int teamNumber) {
    // With a number outside the league, team keeps the club that was read last.
    if (teamNumber >= 1 && teamNumber <= g_league->ClubCount()) team.ReadRecord(teamNumber);
}

// The signing of one player with the club of his offer. A club that cannot place him (a full
// organisation, no level with room) does not sign him: he keeps his old contract, stays
// unsigned and nothing is written of him.
void SignWithOfferingClub(CPlayer& player, CTeam& team) {
    const int teamNumber = player.m_offerTeam;
    if (teamNumber < 1 || teamNumber > g_league->ClubCount()) return;
    team.ReadRecord(teamNumber);
    const CContractTerms oldContract = player.m_contract;
    player.m_contract = player.m_pendingOffer;
    player.m_contractTeam = 0;
    if (!team.AddPlayer(player.m_playerId)) {
        player.m_contract = oldContract;
        return;
    }
    const CString signing = PositionAbbrev(player.m_position) + " " + player.FirstName() + " " + player.LastName() +
                            " has been signed to a contract of";
    const CString terms = "1     $" + IntToGroupedText(player.m_salary) + " per year, for " +
                          IntToText(player.m_contractYearsLeft) + " years.";
    g_league->AppendTransactionNews("1   " + FieldToText(team.m_record.m_name, sizeof team.m_record.m_name) +
                                    ": Free agent " + signing);
    g_league->AppendTransactionNews(terms);
    team.AppendTransactionNews("1     Free agent " + signing);
    team.AppendTransactionNews(terms);
    // Written before returning, because the next signing reads another club into the same object.
    team.WriteRecord(teamNumber);
    AppendSigningLog(team, player);
}

}  // namespace

bool CanAffordFreeAgent(int salary, const CTeam& team) {
    // The first test spares cheap salaries the walk over the pool that adds up the commitments.
    return salary <= kAlwaysAffordable || CanAffordBeside(salary, team, FreeAgentCommitments(team));
}

int FreeAgentMarketCap(int code, const CTeam& team) {
    int cap = kSmallestMarketCap;
    for (const CMarketCap& entry : MARKET_CAPS) {
        if (team.m_record.m_marketSize >= entry.minimumSize) {
            cap = entry.cap;
            break;
        }
    }
    // For a market of size 8 the cap of 10,000,000 becomes 6,000,000 for code 12 and 7,000,000 for
    // code 13.
    if (code == 12) return RoundToHundred(cap * 0.6);
    if (code == 13) return RoundToHundred(cap * 0.7);
    return cap;
}

bool HasAffordableFreeAgent(int code, const CTeam& team) {
    const int cap = FreeAgentMarketCap(code, team);
    for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
        const CPlayer& player = *PoolPlayer(i);
        // Compares the demand with the market cap alone, not with the club's money, so a code
        // reported here can still end with an empty candidate list.
        if (PlayerPositionCode(player) == code && ContractDemand(player, false).m_salary <= cap) return true;
    }
    return false;
}

void ComputeFreeAgentTeamValues(CTeam& team) { ComputeCategoryValues(team, g_freeAgentTeamValues); }

int FindRosterGap(const CTeam& team) { return FirstShortCode(team, ROSTER_GAPS); }

int FindDepthNeed(const CTeam& team) {
    if (int code = FirstShortCode(team, DEPTH_NEEDS)) return code;
    // The draw of 1 to 11 is shifted to codes 2 to 12, so code 13 is not drawn.
    return Round() == kLastRound ? RandomRange(11) + 1 : 0;
}

int BuildOfferCandidates(int code, CTeam& team) {
    g_sortDescending = 1;
    team.m_candidates.RemoveAll();
    const int cap = FreeAgentMarketCap(code, team);
    const int step = code == 12 ? RoundToHundred(1000000 * 0.6) : code == 13 ? 700000 : 1000000;
    int floor = cap - step;
    const int64_t commitments = FreeAgentCommitments(team);
    do {
        // Each pass walks the whole pool again without clearing the list, which weights the later
        // random pick towards high demands. With a cap of 10,000,000 for code 11 in round 1, a
        // demand of 9,500,000 enters in the first pass and again in the second, one of 8,500,000
        // only from the second. From round 3 the floor is ignored.
        for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
            CPlayer* player = PoolPlayer(i);
            if (PlayerPositionCode(*player) != code) continue;
            const int salary = ContractDemand(*player, false).m_salary;
            if (CanAffordBeside(salary, team, commitments) && salary <= cap && (salary >= floor || Round() >= 3))
                team.m_candidates.Add(player);
        }
        // With a cap of 2,500,000 and a step of 1,000,000 the floors are 1,500,000 and 500,000;
        // the next would be negative, so the search ends after two passes.
        floor -= step;
    } while (floor >= 0 && team.m_candidates.GetSize() < kCandidatesEnough);
    return team.m_candidates.GetSize();
}

void MakeCategoryOffer(int code, CTeam& team) {
    const int count = BuildOfferCandidates(code, team);
    // Leaving here also keeps the random picks below from being asked for a place in an empty
    // list.
    if (count == 0) return;
    auto candidate = [&](int place) { return team.m_candidates.GetItem<CPlayer>(place); };
    if (count == 1) {
        if (!MakeOffer(*candidate(0), code, team, false)) return;
    } else if (Round() <= 3) {
        // RandomRange counts from 1 and the list from 0, hence the subtraction.
        MakeOffer(*candidate(RandomRange(count) - 1), code, team, false);
    }
    if (Round() >= 4) MakeOffer(*candidate(RandomRange(count) - 1), code, team, true);
}

FreeAgentRoundResult MakeComputerOffers(CTeam& team, int teamNumber) {
    if (!g_league->m_freeAgentPeriod) {
        UserDialogs().ShowNotice("Free agent peroid is over !", "");
        return FreeAgentRoundResult::PeriodOver;
    }
    UserDialogs().ShowWaitBox("COMPUTER OFFERS");
    // Roster gaps go first, so that those offers already weigh on the commitments when the later
    // passes look for money.
    EveryComputerClub(team, [](const CTeam& club) { return FindRosterGap(club); });
    if (Round() < kLastRound) {
        const bool odd = Round() % 2 == 1;
        for (int code : odd ? ODD_ROUND_CODES : EVEN_ROUND_CODES) BelowAveragePass(code, team);
    } else {
        EveryComputerClub(team, [](const CTeam& club) { return FindDepthNeed(club); });
    }
    ReadBack(team, teamNumber);
    return FreeAgentRoundResult::Done;
}

FreeAgentRoundResult FinishRound(CTeam& team, int teamNumber, bool computerOffersMade) {
    if (!g_league->m_freeAgentPeriod) return FreeAgentRoundResult::PeriodOver;
    if (!computerOffersMade) {
        UserDialogs().ShowNotice("Computer offers not made yet !", "");
        return FreeAgentRoundResult::OffersNotMade;
    }
    UserDialogs().ShowWaitBox("NEXT ROUND");
    CLeagueSave save;
    // The pool runs from the largest value down, so when a club has offers out to more players
    // than it can place, the more valuable ones are tried first.
    for (int i = 0; i < g_freeAgentPool.GetSize(); ++i)
        if (CPlayer* player = PoolPlayer(i); player->m_offerTeam != 0) SignWithOfferingClub(*player, team);
    // Raised before the test below: finishing round 5 gives 6, which closes the period.
    g_league->m_offseasonPhase = Round() + 1;
    if (Round() > kLastRound) {
        g_league->m_freeAgentPeriod = 0;
        UserDialogs().ShowWaitBox("OFFSEASON TRADES");
        for (int call = 0; call < kOffseasonTradeRounds; ++call) GenerateComputerTrades();
    } else {
        AppendNewsLine("news\\agentlog.txt", "");
        AppendNewsLine("news\\agentlog.txt", "6  Round " + IntToText(Round()) + " :");
    }
    // The flag is set just around the managers' run and must be cleared again, or later roster
    // moves would run with it too.
    g_league->m_quietRosterMoves = 1;
    g_league->RunComputerManagers();
    g_league->m_quietRosterMoves = 0;
    // The round and the period are the league's: saved with the signings they follow.
    g_league->WriteFile();
    // Has to follow the signings: it clears the pending offers and leaves out the players who now
    // have a club.
    BuildFreeAgentPool();
    ReadBack(team, teamNumber);
    return FreeAgentRoundResult::Done;
}
