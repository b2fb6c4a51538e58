// The computer clubs' trade round and the expiry of stored proposals.
#include "transactions/ComputerTrades.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <vector>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/Contracts.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/Team.h"
#include "transactions/CategoryValues.h"
#include "transactions/TradeProposal.h"
#include "core/UserDialogs.h"

CComputerTradeFigures g_computerTradeFigures;
int g_teamCategoryValues[14];

namespace {

constexpr int kTalentValue = 6;
constexpr int kDesignatedHitterValue = 1000;
constexpr int kPartnerTries = 20;
enum { PROPOSER_NEEDS, PARTNER_SURPLUSES, PROPOSER_SURPLUSES, PARTNER_NEEDS };

// Value thresholds are scaled by category: relievers and closers are worth less.
double CategoryFactor(int code) { return code == 12 ? 0.7 : code == 13 ? 0.85 : 1.0; }

// The category codes of each list, in ascending order, and the same codes a bit each: a round
// fills the lists some 250,000 times a regular season, draws from them some 2,500,000 times and
// asks whether one holds a code some 400,000 times, with nothing to allocate.
struct CCodeList {
    uint8_t m_codes[14];
    int m_count;
    uint16_t m_bits;
};
CCodeList g_codeLists[4];

void EmptyList(int list) {
    g_codeLists[list].m_count = 0;
    g_codeLists[list].m_bits = 0;
}
// Appends the codes whose bits are set, ascending (a list is filled once after being emptied).
void AddCodesToList(int list, uint16_t codes) {
    CCodeList& filled = g_codeLists[list];
    for (unsigned rest = codes; rest != 0; rest &= rest - 1)
        filled.m_codes[filled.m_count++] = uint8_t(std::countr_zero(rest));
    filled.m_bits = uint16_t(filled.m_bits | codes);
}
void EmptyAllLists() {
    for (int list = 0; list < 4; ++list) EmptyList(list);
}
int ListCount(int list) { return g_codeLists[list].m_count; }
int DrawFromList(int list) { return g_codeLists[list].m_codes[RandomRange(ListCount(list)) - 1]; }

// What a trade turn needs to know of a club: its record, its category values, the categories
// where it is too thin to give a player away and its organisation's players by category, whom
// every search for a trade candidate goes through. A turn looks at up to 21 clubs and a late-July
// day holds 1,500 turns, so each club is read and measured once a round, and again only after a
// trade changed its organisation (nothing else in a round changes a player's category).
struct CClubMeasure {
    bool m_read = false;
    bool m_measured = false;
    CTeamRecord m_record{};
    int m_values[14] = {};
    bool m_thin[14] = {};
    // Its needs and surpluses as codes' bits, as a partner [0] and as the proposing club [1]
    // count them against the league's averages, which stand still through a round.
    uint16_t m_needs[2] = {};
    uint16_t m_surpluses[2] = {};
    // By position code, each in the order of BuildOrganisationList, with the values the searches
    // compare beside the players: some 430,000 searches a regular season walk these lists.
    std::vector<CTradeCandidate> m_byCategory[14];
};
CClubMeasure g_clubMeasures[MAX_TEAMS + 1];

void ForgetClubMeasures() {
    for (CClubMeasure& measure : g_clubMeasures) measure.m_read = measure.m_measured = false;
}

void ForgetClubMeasure(int teamNumber) {
    if (teamNumber >= 1 && teamNumber <= MAX_TEAMS) g_clubMeasures[teamNumber] = CClubMeasure{};
}

// Needs and surpluses of a measured club. The proposing club counts a value equal to the
// league's average as a need, the partner as a surplus.
void FindNeedsAndSurpluses(CClubMeasure& measure) {
    const int32_t* averages = g_league->m_roleValueAverages;
    for (const bool proposer : {false, true}) {
        uint16_t needs = 0, surpluses = 0;
        for (int code = 2; code <= 13; ++code) {
            const int value = measure.m_values[code];
            const bool need = proposer ? value <= averages[code] : value < averages[code];
            const bool rich = proposer ? value > averages[code] : value >= averages[code];
            if (need) needs = uint16_t(needs | 1u << code);
            if (rich && code != 10 && !measure.m_thin[code]) surpluses = uint16_t(surpluses | 1u << code);
        }
        measure.m_needs[proposer] = needs;
        measure.m_surpluses[proposer] = surpluses;
    }
}

// The club as reading its record would give it.
void LoadClub(int teamNumber, CTeam& team) {
    CClubMeasure& measure = g_clubMeasures[teamNumber];
    if (!measure.m_read) {
        CTeam read;
        read.ReadRecord(teamNumber);
        measure.m_record = read.m_record;
        measure.m_read = true;
    }
    team.m_record = measure.m_record;
}

// The club's measure, with its values left in g_teamCategoryValues as a fresh measure leaves them.
const CClubMeasure& MeasureClub(int teamNumber) {
    CClubMeasure& measure = g_clubMeasures[teamNumber];
    if (!measure.m_measured) {
        CTeam team;
        LoadClub(teamNumber, team);
        // The values of the organisation in the order it is built (they come out as the sort by
        // value ComputeTeamCategoryValues makes would give them), with the order of sorts it leaves.
        team.BuildOrganisationList();
        g_sortDescending = 1;
        ComputeCategoryValuesOfList(team, measure.m_values);
        measure.m_values[10] = kDesignatedHitterValue;
        FindThinCategories(team, measure.m_thin);
        FindNeedsAndSurpluses(measure);
        for (std::vector<CTradeCandidate>& players : measure.m_byCategory) players.clear();
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            const int code = PlayerPositionCode(player);
            if (code >= 0 && code < 14) measure.m_byCategory[code].push_back({player.m_value, player.m_playerId});
        }
        measure.m_measured = true;
    }
    std::copy(std::begin(measure.m_values), std::end(measure.m_values), g_teamCategoryValues);
    return measure;
}

// Fills needs and surpluses of a club, codes 2..13 ascending, from its measure.
void FillNeedsAndSurpluses(const CClubMeasure& club, bool proposer, int needList, int surplusList) {
    AddCodesToList(needList, club.m_needs[proposer]);
    AddCodesToList(surplusList, club.m_surpluses[proposer]);
}

// The first empty slot of a side, or -1.
int FirstEmptySlot(const int32_t (&slots)[kTradeSlots]) {
    for (int slot = 0; slot < kTradeSlots; ++slot)
        if (slots[slot] == 0) return slot;
    return -1;
}

void AddThrowIn(int32_t (&slots)[kTradeSlots], int id) {
    const int slot = FirstEmptySlot(slots);
    if (slot >= 0) slots[slot] = id;
}

// Files a proposal for a user-managed club and tells of it when the notice option is on.
void FileForUser(const CTradeProposal& proposal, const CTeam& a, const CTeam& b) {
    if (!AppendTradeProposal(proposal)) return;
    ++g_computerTradeFigures.proposalsFiled;
    if (!g_league->m_simOptions[SIMOPT_NOTICE_TRADE_OFFERS]) return;
    UserDialogs().ShowNotice("Incoming Trade Proposal for " + FieldToText(b.m_record.m_name, sizeof b.m_record.m_name),
                "from " + FieldToText(a.m_record.m_name, sizeof a.m_record.m_name) + " !");
    g_league->m_tradeOfferArrived = 1;
}

// Whether the proposal would move a player of a real season in play between two computer clubs:
// its clubs keep the rosters of their year among themselves, or its regulars would lose their
// places to the players they were traded for (a user's club may still trade with them).
bool MovesRealSeasonPlayer(const CTradeProposal& proposal) {
    if (!IsRealSeasonInPlay()) return false;
    const auto ofRealSeason = [](int id) {
        const CPlayer* player = id != 0 ? FindPlayer(id) : nullptr;
        return player && player->HasRealSeason();
    };
    return std::any_of(std::begin(proposal.m_offeredIds), std::end(proposal.m_offeredIds), ofRealSeason) ||
           std::any_of(std::begin(proposal.m_wantedIds), std::end(proposal.m_wantedIds), ofRealSeason);
}

// The pairing of one partner: a need of A that B has to spare against a need of B that A has to
// spare, with a player of each in the value band; the partner's club is loaded only for a
// proposal. True when the search is done.
bool TryPartner(CTeam& a, int partner) {
    bool found = false, done = false;
    const CClubMeasure& proposer = g_clubMeasures[a.m_record.m_teamNumber];
    const CClubMeasure& other = g_clubMeasures[partner];
    for (int i = 0; i < ListCount(PROPOSER_NEEDS) && !found; ++i) {
        const int e = DrawFromList(PROPOSER_NEEDS);
        if (!TradeCategoryListContains(e, PARTNER_SURPLUSES)) continue;
        for (int j = 0; j < ListCount(PARTNER_NEEDS) && !found; ++j) {
            const int f = DrawFromList(PARTNER_NEEDS);
            if (!TradeCategoryListContains(f, PROPOSER_SURPLUSES)) continue;
            const int wanted = FindTradeCandidate(e, other.m_byCategory[e], 0);
            if (wanted == 0) continue;
            const int value = FindPlayer(wanted)->m_value;
            const int offered = FindTradeCandidate(f, proposer.m_byCategory[f], value - RandomRange(30));
            if (offered == 0) continue;
            found = true;

            CTeam b;
            LoadClub(partner, b);
            CTradeProposal proposal;
            proposal.m_offeredIds[0] = offered;
            proposal.m_wantedIds[0] = wanted;
            // Between computer clubs a proposal whose first two players already move a real
            // season's player is refused whatever is thrown in: its throw-ins are drawn for as
            // always, but not looked for (the sort order left as the search leaves it).
            const bool refused = !b.m_record.m_humanControlled && MovesRealSeasonPlayer(proposal);
            const auto throwIn = [&](CTeam& giver, CTeam& other, int flag) {
                if (!refused) return FindThrowInPlayer(giver, other, flag, proposal);
                g_sortDescending = 1;
                return 0;
            };
            if (RandomRange(2) == 1) proposal.m_offeredIds[1] = throwIn(a, b, 0);
            if (RandomRange(2) == 1) proposal.m_wantedIds[1] = throwIn(b, a, 1);
            if (value > 400) {
                AddThrowIn(proposal.m_wantedIds, throwIn(b, a, 1));
                if (CoinFlip()) AddThrowIn(proposal.m_wantedIds, throwIn(b, a, 1));
            }
            proposal.m_offeringTeam = a.m_record.m_teamNumber;
            proposal.m_receivingTeam = b.m_record.m_teamNumber;
            proposal.m_dayProposed = g_league->m_currentDay;
            if (b.m_record.m_humanControlled) {
                FileForUser(proposal, a, b);
                done = true;
            } else if (!MovesRealSeasonPlayer(proposal) && proposal.Evaluate().m_accepted) {
                ForgetClubMeasure(proposal.m_offeringTeam);
                ForgetClubMeasure(proposal.m_receivingTeam);
                if (proposal.Execute()) {
                    ++g_computerTradeFigures.tradesMade;
                    done = true;
                }
            }
        }
    }
    return done;
}

// One club's turn: up to 20 partners drawn, until a proposal reaches a user or is carried out.
void TakeTurn(int teamNumber) {
    EmptyAllLists();
    const CClubMeasure& proposer = MeasureClub(teamNumber);
    FillNeedsAndSurpluses(proposer, true, PROPOSER_NEEDS, PROPOSER_SURPLUSES);
    if (ListCount(PROPOSER_NEEDS) == 0 || ListCount(PROPOSER_SURPLUSES) == 0 || proposer.m_record.m_humanControlled)
        return;
    CTeam a;
    LoadClub(teamNumber, a);
    const int clubs = g_league->ClubCount();
    for (int tries = 1;; ++tries) {
        const int partner = RandomRange(clubs);
        EmptyList(PARTNER_SURPLUSES);
        EmptyList(PARTNER_NEEDS);
        if (partner != teamNumber) {
            FillNeedsAndSurpluses(MeasureClub(partner), false, PARTNER_NEEDS, PARTNER_SURPLUSES);
            // A partner without a need or without a surplus ends the turn.
            if (ListCount(PARTNER_NEEDS) == 0 || ListCount(PARTNER_SURPLUSES) == 0) return;
            // A trade carried out changed A's organisation: it is read again for the next use.
            if (TryPartner(a, partner)) return;
        }
        if (tries >= kPartnerTries) return;
    }
}

}  // namespace

// The designated hitter is never a need of a trade.
void ComputeTeamCategoryValues(CTeam& team) {
    ComputeCategoryValues(team, g_teamCategoryValues);
    g_teamCategoryValues[10] = kDesignatedHitterValue;
}

void FindThinCategories(const CTeam& team, bool (&thin)[14]) {
    constexpr int kEnough[14] = {0, 0, 3, 2, 2, 2, 2, 2, 2, 2, 0, 5, 4, 1};
    int counts[14] = {};
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
        const int code = PlayerPositionCode(player);
        if (code >= 2 && code <= 13 && player.m_value > 260 * CategoryFactor(code)) ++counts[code];
    }
    for (int code = 0; code < 14; ++code) thin[code] = code >= 2 && code != 10 && counts[code] < kEnough[code];
}

bool TeamIsThinAtCategory(int category, const CTeam& team) {
    if (category < 2 || category > 13) return false;
    bool thin[14];
    FindThinCategories(team, thin);
    return thin[category];
}

int FindTradeCandidate(int category, const std::vector<CTradeCandidate>& players, int target) {
    if (target == 0) target = CoinFlip() ? RandomRange(150) + 350 : RandomRange(150) + 200;
    const double factor = CategoryFactor(category);
    for (const CTradeCandidate& player : players) {
        if (target * factor < 0.97 * player.m_value && player.m_value < (target + 20) * factor &&
            IsPlayerFreeOfPendingTrades(player.m_playerId))
            return player.m_playerId;
    }
    return 0;
}

int FindThrowInPlayer(CTeam& team, CTeam& other, int flag, const CTradeProposal& proposal) {
    (void)flag;  // kept for the callers' sake; it changes nothing
    team.BuildOrganisationList();
    g_sortDescending = 0;
    team.m_players.Sort(CmpPlayerValue);
    g_sortDescending = 1;
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
        const int code = PlayerPositionCode(player);
        if (player.m_age <= 30 && !IsPlayerInProposal(player.m_playerId, proposal) &&
            player.m_valueByRole[kTalentValue] < 290 && IsPlayerFreeOfPendingTrades(player.m_playerId) &&
            !TeamNeedsPosition(code, team, player.m_playerId) && !TeamHasSurplusAtPosition(other, code))
            return player.m_playerId;
    }
    return 0;
}

bool TradeCategoryListContains(int category, int list) {
    return category >= 0 && category < 14 && (g_codeLists[list].m_bits >> category & 1u) != 0;
}

void GenerateComputerTrades() {
    ++g_computerTradeFigures.calls;
    // The computer-trades switch is the option byte of the second sub-league.
    if (!g_league->m_subLeagues[1].m_option) return;
    CLeagueSave save;
    const CPendingTradesKept pendingTrades;
    g_league->ComputeRoleValueAverages();
    const bool lateJuly = g_league->m_dayOfMonth >= 28 && g_league->m_month == 7;
    const int chance = lateJuly ? 1 : 6;
    const int passes = lateJuly ? 50 : 1;
    const int clubs = g_league->ClubCount();
    ForgetClubMeasures();
    for (int pass = 0; pass < passes; ++pass)
        for (int team = 1; team <= clubs; ++team)
            if (RandomRange(chance) == 1) TakeTurn(team);
    EmptyAllLists();
}

void ExpireTradeProposals() {
    CLeagueSave save;
    for (int i = 1; i <= ReadTradeCount(); ++i) {
        CTradeProposal proposal;
        proposal.Read(i);
        if (!proposal.m_closed && proposal.m_dayProposed + 7 < g_league->m_currentDay) proposal.m_closed = 1;
        if (g_league->m_month >= 8) proposal.m_closed = 1;
        proposal.Write(i);
    }
}
