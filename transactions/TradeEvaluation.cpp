// The computer manager's verdict on a trade proposal, from the receiving club's side.
#include "transactions/TradeEvaluation.h"

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Contracts.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/Team.h"
#include "transactions/TradeProposal.h"

namespace {

// Decides whether the receiving club takes a trade, by weighing its strength with and without it
// and then letting a series of objections overturn the result. Evaluate reads both clubs into its
// own objects and fills their working lists, which the strength functions need. Those functions
// use the candidate list as scratch and leave it empty, so Evaluate can then reuse it for the
// players named in the trade. The objections do not stop at the first hit, so reasons collect on
// several players. A human-controlled receiving club overrides the verdict at the end.
constexpr int kTalentValue = 6;
// Like the constant above, an index into m_valueByRole.
constexpr int kTotalValue = 7;
// 254 injury days mark a career-ending injury.
constexpr int kCareerEndingInjury = 254;
constexpr int64_t kTradePayrollMargin = 2000000;

bool IsHealthy(const CPlayer& player) { return player.m_injuryDays < kCareerEndingInjury; }

// A player without a big-league contract costs nothing here, so he neither adds to the payroll nor
// trips the unwanted-contract rules.
int BigLeagueSalary(const CPlayer& player) { return player.m_bigLeagueContract ? player.m_salary : 0; }

template <class Visit>
void ForEachId(const int32_t (&ids)[kTradeSlots], Visit visit) {
    // Empty slots and ids that name nobody are skipped; an id standing in two slots is visited
    // twice.
    for (int32_t id : ids)
        if (CPlayer* player = id > 0 ? FindPlayer(id) : nullptr) visit(*player);
}

// The total values of the five best starters (none counted when there are fewer), the four best
// relievers, the best closer and the best at each position 2..10, over the candidate list.
int StrengthOfCandidates(CTeam& team) {
    g_sortDescending = 1;
    // The descending order is what lets the loop below simply take the first players it meets as
    // the best of their kind.
    team.m_candidates.Sort(CmpPlayerTotalValue);
    int starterSum = 0, starters = 0, relievers = 0, closers = 0, sum = 0;
    bool positionTaken[11] = {};
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        const CPlayer& player = *team.m_candidates.GetItem<CPlayer>(i);
        const int total = player.m_valueByRole[kTotalValue];
        if (player.m_role == 1 && starters < 5) {
            ++starters;
            starterSum += total;
        } else if (player.m_role == 2 && relievers < 4) {
            ++relievers;
            sum += total;
        } else if (player.m_role == 3 && closers < 1) {
            ++closers;
            sum += total;
        }
        // Tested apart from the role chain above, so a player can count once for his role and once
        // for his position.
        const int position = player.m_position;
        if (position >= 2 && position <= 10 && !positionTaken[position]) {
            positionTaken[position] = true;
            sum += total;
        }
    }
    team.m_candidates.RemoveAll();
    // Four starters worth 400 each add nothing, while five add 2,000, so a trade that takes the
    // fifth starter costs the club the whole rotation's value.
    return sum + (starters == 5 ? starterSum : 0);
}

// The healthy players of the working list whom the trade leaves with the club, then the offered
// players (healthy or not when the flag says so, else only the healthy ones).
template <class Keep>
void GatherAfterTrade(CTeam& team, const CTradeProposal& proposal, Keep keepWanted) {
    team.m_candidates.RemoveAll();
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        if (!IsHealthy(*player)) continue;
        // Wanted players drop out unless keepWanted holds on to them; the other healthy players
        // stay.
        if (proposal.OmitsPlayer(player->m_playerId, 2) || keepWanted(*player)) team.m_candidates.Add(player);
    }
    // The offered players are added without the health test that the club's own players pass
    // above.
    ForEachId(proposal.m_offeredIds, [&](CPlayer& player) { team.m_candidates.Add(&player); });
}

// m_playerReasons holds the offered slots from 0 and the wanted slots from kTradeSlots; firstEntry
// selects the half that belongs to ids.
void SetReasonOnSlots(CTradeEvaluation& result, int firstEntry, const int32_t (&ids)[kTradeSlots], int playerId,
                      int reason) {
    for (int slot = 0; slot < kTradeSlots; ++slot)
        if (ids[slot] == playerId) result.m_playerReasons[firstEntry + slot] = reason;
}

void SortByValue(CPlayerArray& list) {
    // The sort direction is a global, so it is set right before the sort and does not depend on
    // what ran earlier.
    g_sortDescending = 1;
    list.Sort(CmpPlayerValue);
}

}  // namespace

int ComputeTeamStrength(CTeam& team) {
    team.m_candidates.RemoveAll();
    for (int i = 0; i < team.m_players.GetSize(); ++i)
        if (CPlayer* player = team.m_players.GetItem<CPlayer>(i); IsHealthy(*player)) team.m_candidates.Add(player);
    return StrengthOfCandidates(team);
}

int ComputeTeamStrengthAfterTrade(CTeam& team, const CTradeProposal& proposal) {
    // A wanted player in his last year before free agency whose next contract the club cannot
    // afford is lost anyway: he still counts.
    GatherAfterTrade(team, proposal, [&](const CPlayer& player) {
        return player.m_experienceYears == 4 && player.m_extensionSalary == 0 &&
               !team.CanAfford(ContractDemand(player, true).m_salary, true);
    });
    return StrengthOfCandidates(team);
}

bool OffersYoungProspect(const CTradeProposal& proposal) {
    bool found = false;
    ForEachId(proposal.m_offeredIds, [&](const CPlayer& player) {
        // Both limits are strict: age 23 with a talent value of 311 qualifies, age 24 or a value
        // of 310 does not.
        found |= player.m_age < 24 && player.m_valueByRole[kTalentValue] > 310;
    });
    return found;
}

bool CanAffordTradePayroll(const CTeam& team, const CTradeProposal& proposal) {
    int64_t payroll = 0;
    // Walks the roster slots of the record, not the working list, so it needs no list built
    // beforehand and also counts injured players.
    for (int slot = ORGANISATION_SLOTS.m_first; slot < ORGANISATION_SLOTS.m_first + ORGANISATION_SLOTS.m_count; ++slot)
        if (const CPlayer* player = FindPlayer(team.m_record.m_rosterSlots[slot]);
            player && proposal.OmitsPlayer(player->m_playerId, 2))
            payroll += BigLeagueSalary(*player);
    ForEachId(proposal.m_offeredIds, [&](const CPlayer& player) { payroll += BigLeagueSalary(player); });
    const CTeamRecord& r = team.m_record;
    return payroll <= int64_t{r.m_lastMerchRevenue} + r.m_lastAttendanceRevenue + r.m_lastBroadcastRevenue + r.m_cash +
                          kTradePayrollMargin;
}

bool TradeLeavesTeamShort(int category, CTeam& team, const CTradeProposal& proposal) {
    // Rebuilt from the record, so the answer does not depend on what the working list held before.
    team.BuildOrganisationList();
    // No wanted player is kept here, unlike in the strength comparison: the question is who would
    // really be left.
    GatherAfterTrade(team, proposal, [](const CPlayer&) { return false; });
    int roles[4] = {}, positions[11] = {};
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        const CPlayer& player = *team.m_candidates.GetItem<CPlayer>(i);
        if (player.m_role >= 1 && player.m_role <= 3) ++roles[player.m_role];
        if (player.m_position >= 2 && player.m_position <= 10) ++positions[player.m_position];
    }
    team.m_candidates.RemoveAll();
    if (category == 11) return roles[1] < 5;
    if (category == 12) return roles[2] < 5;
    if (category == 2) return positions[2] < 2;
    if (category >= 3 && category <= 9) return positions[category] == 0;
    // Categories without a minimum, such as 10 and 13, are not reported short.
    return false;
}

CTradeEvaluation CTradeProposal::Evaluate() const {
    // The braces zero the per-player reasons, so a slot without an objection keeps 0.
    CTradeEvaluation result{};
    result.m_overallReason = TRADE_REFUSED;
    bool accepted = false;
    if (!NamesTwoClubs()) return result;
    CTeam offering, receiving;
    offering.ReadRecord(m_offeringTeam);
    receiving.ReadRecord(m_receivingTeam);
    offering.BuildOrganisationList();
    receiving.BuildOrganisationList();

    const int d = OfferedCount() - WantedCount();
    const int after = ComputeTeamStrengthAfterTrade(receiving, *this);
    const int before = ComputeTeamStrength(receiving);
    // Each extra player received adds 0.3 percent. Two for one gives d = 1, so a strength of 2,995
    // counts as 3,004 and passes against 3,000; one for one it would stay 2,995 and fail.
    if (RoundHalfUp(after * (1 + 0.003 * d)) >= before) accepted = true;
    // A young prospect buys more leeway: with d = 1 a strength of 2,970 is multiplied by 1.002 and
    // 1.01, reaches 3,006 and passes against 3,000, where the test above gives 2,979.
    if (RoundHalfUp(after * 1.002 * (1 + 0.01 * d)) > before && OffersYoungProspect(*this)) accepted = true;

    // From here the receiving club's list holds what it would get and the offering club's list
    // what it is asked to give up.
    ForEachId(m_offeredIds, [&](CPlayer& player) { receiving.m_candidates.Add(&player); });
    ForEachId(m_wantedIds, [&](CPlayer& player) { offering.m_candidates.Add(&player); });
    SortByValue(receiving.m_candidates);
    SortByValue(offering.m_candidates);
    const CPlayer* bestOffered = receiving.m_candidates.GetSize() ? receiving.m_candidates.GetItem<CPlayer>(0) : nullptr;
    const CPlayer* bestWanted = offering.m_candidates.GetSize() ? offering.m_candidates.GetItem<CPlayer>(0) : nullptr;
    // Returns with the verdict still refused, even if a strength test above has passed.
    if (!bestOffered || !bestWanted) return result;  // ids that name nobody: nothing to judge

    // Not needed.
    if (bestOffered->m_value > 330 && bestWanted->m_value < 280 &&
        TeamHasStarAtPosition(PlayerPositionCode(*bestOffered), receiving)) {
        accepted = false;
        SetReasonOnSlots(result, 0, m_offeredIds, bestOffered->m_playerId, TRADE_REASON_NOT_NEEDED);
    }
    // Untouchable.
    for (int i = 0; i < offering.m_candidates.GetSize(); ++i) {
        const CPlayer& wanted = *offering.m_candidates.GetItem<CPlayer>(i);
        // Such a player is given up only when the best offered player is worth 410 or more; a best
        // offer of 409 blocks the trade.
        if (wanted.m_valueByRole[kTalentValue] > 330 && wanted.m_age < 24 && bestOffered->m_value < 410) {
            accepted = false;
            SetReasonOnSlots(result, kTradeSlots, m_wantedIds, wanted.m_playerId, TRADE_REASON_UNTOUCHABLE);
        }
    }
    // Unwanted contracts.
    for (int rule = 0; rule < 2; ++rule) {
        // The second pass ignores value: a player of 36 worth 380 who earns 1,500,000 escapes the
        // first rule but not this one. A reason set here replaces an earlier one on the same slot.
        for (int i = 0; i < receiving.m_candidates.GetSize(); ++i) {
            const CPlayer& offered = *receiving.m_candidates.GetItem<CPlayer>(i);
            const int salary = BigLeagueSalary(offered);
            const bool unwanted = rule == 0 ? offered.m_value < 340 && offered.m_age >= 35 && salary > 2500000
                                            : offered.m_age >= 36 && salary > 1000000;
            if (!unwanted) continue;
            accepted = false;
            SetReasonOnSlots(result, 0, m_offeredIds, offered.m_playerId, TRADE_REASON_UNWANTED);
        }
    }
    receiving.m_candidates.RemoveAll();
    offering.m_candidates.RemoveAll();
    // Cannot spare.
    for (int slot = 0; slot < kTradeSlots; ++slot) {
        const CPlayer* wanted = m_wantedIds[slot] > 0 ? FindPlayer(m_wantedIds[slot]) : nullptr;
        // The test removes all wanted players together, so several slots can be marked for one
        // shortage: a club with three healthy players at position 2 that is asked for two keeps
        // one, below the minimum of 2, and both are marked.
        if (wanted && TradeLeavesTeamShort(PlayerPositionCode(*wanted), receiving, *this)) {
            accepted = false;
            result.m_playerReasons[kTradeSlots + slot] = TRADE_REASON_CANNOT_SPARE;
        }
    }
    if (g_league->m_financialSystem && !CanAffordTradePayroll(receiving, *this)) {
        accepted = false;
        result.m_overallReason = TRADE_REFUSED_PAYROLL;
    }
    // Comes after the objections, so it overrides them; the reasons already set on single players
    // stay in the result.
    if (receiving.m_record.m_humanControlled) accepted = true;
    result.m_accepted = accepted;
    // Also replaces the payroll refusal when the human-controlled club turned the verdict round.
    if (accepted) result.m_overallReason = TRADE_ACCEPTED;
    return result;
}
