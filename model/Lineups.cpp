#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/Team.h"

namespace {

// A starter of the lineup being made, and whether an entry of the lineup holds his id. The flag
// goes with him through the rankings, so that the next hitter is found without reading the
// lineup again for every starter.
struct CLineupCandidate {
    CPlayer* m_player;
    bool m_inLineup;
};

// A ranking of the starters: list.Sort(Compare) of the list they would make.
using CandidateSort = void (*)(CLineupCandidate* candidates, int count);

template <CompareFunc Compare>
void SortCandidates(CLineupCandidate* candidates, int count) {
    GappedInsertionSort(candidates, count, [](const CLineupCandidate& first, const CLineupCandidate& second) {
        return Compare(first.m_player, second.m_player) < 0;
    });
}

// One batting-order slot and the ranking its hitter is chosen by.
struct CBattingSlotRule {
    int slot;
    CandidateSort sort;
};

CandidateSort OffenseValue(bool vsLeft) {
    return vsLeft ? SortCandidates<CmpPlayerOffenseValueVsLeft> : SortCandidates<CmpPlayerOffenseValueVsRight>;
}

// The four lineups in the order they are made: a starter in several charts is left derived
// against the hand of the last and standing at his position in it.
struct CLineupChart {
    bool m_vsLeft;
    bool m_useDh;
};
constexpr CLineupChart kLineupCharts[] = {{true, true}, {true, false}, {false, true}, {false, false}};

int ChartOf(CLineupChart chart) { return (chart.m_useDh ? 1 : 0) + (chart.m_vsLeft ? 2 : 0); }

// The chart's starters into the candidates in position order, each derived against the hand
// and standing at his chart position; false at the first position without one. The lineup they
// are made into is empty, and an empty entry holds id 0.
bool TakeLineupStarters(CTeam& team, CLineupChart lineupChart, CLineupCandidate* candidates) {
    const int chart = ChartOf(lineupChart);
    for (int position = 2; position <= (lineupChart.m_useDh ? 10 : 9); ++position) {
        CPlayer* starter = team.FindPlayer(team.m_record.m_depthCharts[chart][position][0].m_playerId);
        if (!starter) return false;
        starter->DeriveRatings(lineupChart.m_vsLeft, false, nullptr);
        starter->m_gamePosition = static_cast<uint8_t>(position);
        *candidates++ = {starter, starter->m_playerId == 0};
    }
    return true;
}

// The first candidate not yet in the lineup being built, null when all are.
CPlayer* NextLineupCandidate(const CLineupCandidate* candidates, int count) {
    for (int i = 0; i < count; ++i)
        if (!candidates[i].m_inLineup) return candidates[i].m_player;
    return nullptr;
}

// The player into the entry, and every candidate of the id the entry now holds noted as in the
// lineup (the entries filled so far leave the last one empty, so that those of id 0 stay in it).
void EnterInLineup(CLineupCandidate* candidates, int count, CLineupEntry& entry, const CPlayer& player) {
    entry.m_playerId = static_cast<uint16_t>(player.m_playerId);
    entry.m_position = player.m_gamePosition;
    for (int i = 0; i < count; ++i)
        if (candidates[i].m_player->m_playerId == entry.m_playerId) candidates[i].m_inLineup = true;
}

void FillSlot(CLineupCandidate* candidates, int count, CLineupEntry* lineup, int slot, CandidateSort sort) {
    g_sortDescending = 1;
    sort(candidates, count);
    if (CPlayer* player = NextLineupCandidate(candidates, count)) EnterInLineup(candidates, count, lineup[slot], *player);
}

// A hitter's real plate appearances per game, nought for one without a real season (or none).
double RealPlateAppearancesPerGame(const CPlayer* player) {
    if (!player) return 0;
    const CBattingTotals& real = player->m_batReal;
    return real.m_games > 0 ? double(real.m_plateAppearances) / real.m_games : 0;
}

// While a real season is in play the hitters bat in the order of their real plate appearances
// per game, the most first, as their places in its batting orders gave them: ranked by ratings,
// its sluggers batted third to fifth whatever their places had been and took the plate
// appearances of the men who had led off. Hitters alike, and those without a real season, keep
// the order the ratings gave them; the pitcher's slot stays last.
void OrderAsRealSeason(const CTeam& team, CLineupEntry* lineup, int hitters) {
    if (!IsRealSeasonInPlay()) return;
    // Each hitter's pace is looked up once rather than at every comparison.
    std::pair<double, CLineupEntry> paced[9];
    for (int slot = 0; slot < hitters; ++slot)
        paced[slot] = {RealPlateAppearancesPerGame(team.FindPlayer(lineup[slot].m_playerId)), lineup[slot]};
    std::stable_sort(paced, paced + hitters, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int slot = 0; slot < hitters; ++slot) lineup[slot] = paced[slot].second;
}

// The ids of the starters settled so far (at most the four charts' nine each), each in a slot of
// its own found from its low bits.
class CSettledIds {
public:
    CSettledIds() { std::fill(std::begin(m_ids), std::end(m_ids), kEmpty); }
    bool Holds(int id) const {
        for (unsigned slot = Home(id); m_ids[slot] != kEmpty; slot = (slot + 1) % kSlots)
            if (m_ids[slot] == id) return true;
        return false;
    }
    void Add(int id) {
        unsigned slot = Home(id);
        while (m_ids[slot] != kEmpty) slot = (slot + 1) % kSlots;
        m_ids[slot] = id;
    }

private:
    static constexpr unsigned kSlots = 64;
    // Never an id: a player's id is 16 bits.
    static constexpr int kEmpty = std::numeric_limits<int>::min();
    static unsigned Home(int id) { return unsigned(id) % kSlots; }
    int m_ids[kSlots];
};

}  // namespace

void CTeam::AutoLineups(bool rebuild) {
    for (const CLineupChart& chart : kLineupCharts) AutoLineup(chart.m_vsLeft, chart.m_useDh, rebuild);
}

void CTeam::AutoLineupOfChart(int wanted) {
    const CLineupChart* wantedChart = nullptr;
    for (const CLineupChart& chart : kLineupCharts)
        if (ChartOf(chart) == wanted) wantedChart = &chart;
    if (!wantedChart) return;
    AutoLineup(wantedChart->m_vsLeft, wantedChart->m_useDh, false);
    // Every other chart's starters as its lineup would leave them: each starter ends derived
    // against the hand of the last chart he starts in and standing at his position in it. From
    // the last chart back, each is set by the first chart that names him; the wanted chart's
    // lineup has already set its own.
    CSettledIds settled;
    for (auto chart = std::rbegin(kLineupCharts); chart != std::rend(kLineupCharts); ++chart) {
        const bool lineupMade = &*chart == wantedChart;
        // The chart's starters up to its first place without one, the later places first. The id
        // of one settled before was found then: he is there, with nothing left to set.
        CPlayer* starters[11] = {};
        int last = 1;
        while (last < (chart->m_useDh ? 10 : 9)) {
            const int id = m_record.m_depthCharts[ChartOf(*chart)][last + 1][0].m_playerId;
            if (!settled.Holds(id) && !(starters[last + 1] = FindPlayer(id))) break;
            ++last;
        }
        for (int position = last; position >= 2; --position) {
            CPlayer* starter = starters[position];
            if (!starter || settled.Holds(starter->m_playerId)) continue;
            settled.Add(starter->m_playerId);
            if (lineupMade) continue;
            starter->DeriveRatings(chart->m_vsLeft, false, nullptr);
            starter->m_gamePosition = static_cast<uint8_t>(position);
        }
    }
}

bool CTeam::AutoLineup(bool vsLeft, bool useDh, bool rebuild) {
    if (rebuild) BuildActiveList();
    g_sortDescending = 1;
    const int chart = ChartOf({vsLeft, useDh});
    // The starters are ranked in a list of their own; the scratch list is left empty.
    m_candidates.RemoveAll();
    CLineupCandidate candidates[9];
    const int count = useDh ? 9 : 8;
    if (!TakeLineupStarters(*this, {vsLeft, useDh}, candidates)) {
        if (rebuild) m_players.RemoveAll();
        return false;
    }

    CLineupEntry lineup[9]{};
    const CBattingSlotRule order[] = {
        {2, OffenseValue(vsLeft)},
        {3, SortCandidates<CmpPlayerScratchSluggingPct>},
        {4, SortCandidates<CmpPlayerScratchSluggingPct>},
        {0, SortCandidates<CmpPlayerRunningValue>},
        {5, SortCandidates<CmpPlayerScratchSluggingPct>},
        {1, SortCandidates<CmpPlayerScratchBattingAvg>},
    };
    for (const CBattingSlotRule& rule : order) FillSlot(candidates, count, lineup, rule.slot, rule.sort);

    // A second hitter nearly as fast who gets on base more often leads off instead.
    const CPlayer* leadoff = FindPlayer(lineup[0].m_playerId);
    const CPlayer* second = FindPlayer(lineup[1].m_playerId);
    if (leadoff && second && second->m_valueByRole[5] >= leadoff->m_valueByRole[5] - 3 &&
        second->m_batScratch.m_obp > leadoff->m_batScratch.m_obp)
        std::swap(lineup[0], lineup[1]);

    FillSlot(candidates, count, lineup, 6, OffenseValue(vsLeft));
    FillSlot(candidates, count, lineup, 7, OffenseValue(vsLeft));
    if (useDh) {
        if (CPlayer* last = NextLineupCandidate(candidates, count))
            lineup[8] = {static_cast<uint16_t>(last->m_playerId), last->m_gamePosition, 0};
    }
    OrderAsRealSeason(*this, lineup, useDh ? 9 : 8);
    for (int slot = 0; slot < 9; ++slot) m_record.m_lineups[chart][slot] = lineup[slot];
    if (rebuild) m_players.RemoveAll();
    return true;
}
