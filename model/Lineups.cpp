#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "model/ComparatorKeys.h"
#include "model/ComputerManager.h"
#include "model/Team.h"

namespace {

// The rankings the batting order is made by, each by a key of the player, larger first: those of
// CmpPlayerOffenseValueVsLeft, CmpPlayerOffenseValueVsRight, CmpPlayerRunningValue,
// CmpPlayerScratchSluggingPct and CmpPlayerScratchBattingAvg (ComparatorTable.h).
enum LineupRanking { kOffenseValueVsLeft, kOffenseValueVsRight, kRunningValue, kSluggingPct, kBattingAvg, kRankings };

template <class Key>
double RankingKey(const CPlayer& player) {
    static_assert(!Key::kPitchersOnly);
    return double(comparators::Comparable(Key::Get(player)));
}

// The player's keys of the rankings, by ranking.
void ReadRankingKeys(const CPlayer& player, double (&keys)[kRankings]) {
    using comparators::BAT_SCRATCH;
    keys[kOffenseValueVsLeft] = RankingKey<comparators::Element<&CPlayer::m_valueByRole, 3>>(player);
    keys[kOffenseValueVsRight] = RankingKey<comparators::Element<&CPlayer::m_valueByRole, 4>>(player);
    keys[kRunningValue] = RankingKey<comparators::Element<&CPlayer::m_valueByRole, 5>>(player);
    keys[kSluggingPct] = RankingKey<comparators::Stat<BAT_SCRATCH, &CBattingLine::m_slg>>(player);
    keys[kBattingAvg] = RankingKey<comparators::Stat<BAT_SCRATCH, &CBattingLine::m_avg>>(player);
}

LineupRanking OffenseValue(bool vsLeft) { return vsLeft ? kOffenseValueVsLeft : kOffenseValueVsRight; }

// One batting-order slot and the ranking its hitter is chosen by.
struct CBattingSlotRule {
    int slot;
    LineupRanking ranking;
};

// The four lineups in the order they are made: a starter in several charts is left derived
// against the hand of the last and standing at his position in it.
struct CLineupChart {
    bool m_vsLeft;
    bool m_useDh;
};
constexpr CLineupChart kLineupCharts[] = {{true, true}, {true, false}, {false, true}, {false, false}};

int ChartOf(CLineupChart chart) { return (chart.m_useDh ? 1 : 0) + (chart.m_vsLeft ? 2 : 0); }

// The starters of the lineup being made, in the order the last ranking left them, with their
// keys of every ranking, read once, and whether an entry of the lineup holds their ids. A ranking
// orders their numbers as list.Sort(comparator) would order the list they would make, and the
// flags go with them, so that the next hitter is found without reading the lineup again.
class CLineupStarters {
public:
    // The chart's starters in position order, each derived against the hand and standing at his
    // chart position; false at the first position without one. The lineup they are made into is
    // empty, and an empty entry holds id 0.
    bool Take(CTeam& team, CLineupChart lineupChart) {
        const int chart = ChartOf(lineupChart);
        for (int position = 2; position <= (lineupChart.m_useDh ? 10 : 9); ++position) {
            CPlayer* starter = team.FindPlayer(team.m_record.m_depthCharts[chart][position][0].m_playerId);
            if (!starter) return false;
            starter->DeriveRatings(lineupChart.m_vsLeft, false, nullptr);
            starter->m_gamePosition = static_cast<uint8_t>(position);
            m_players[m_count] = starter;
            for (int taken = 0; taken < m_count; ++taken)
                m_idsRepeat = m_idsRepeat || m_ids[taken] == starter->m_playerId;
            m_ids[m_count] = starter->m_playerId;
            m_inLineup[m_count] = starter->m_playerId == 0;
            double keys[kRankings];
            ReadRankingKeys(*starter, keys);
            for (int ranking = 0; ranking < kRankings; ++ranking) m_keys[ranking][m_count] = keys[ranking];
            m_order[m_count] = static_cast<uint8_t>(m_count);
            ++m_count;
        }
        return true;
    }
    // A ranking the numbers stand in already moves none of them: its keys are numbers (none is
    // NaN), so the sort finds none that goes before the one ahead of it.
    void Rank(LineupRanking ranking) {
        if (ranking == m_lastRanking) return;
        m_lastRanking = ranking;
        const double* key = m_keys[ranking];
        GappedInsertionSort(m_order, m_count, [key](uint8_t a, uint8_t b) { return key[a] > key[b]; });
    }
    // The place, in the order they were taken, of the first by rank not yet in the lineup; -1
    // when all are.
    int Next() const {
        for (int i = 0; i < m_count; ++i)
            if (!m_inLineup[m_order[i]]) return m_order[i];
        return -1;
    }
    CPlayer* Starter(int place) const { return m_players[place]; }
    // The starter into the entry, and every starter of the id the entry now holds noted as in the
    // lineup (the entries filled so far leave the last one empty, so that those of id 0 stay in it):
    // only where two places hold one id is there another.
    void Enter(CLineupEntry& entry, int place) {
        entry.m_playerId = static_cast<uint16_t>(m_players[place]->m_playerId);
        entry.m_position = m_players[place]->m_gamePosition;
        m_inLineup[place] = true;
        if (m_idsRepeat)
            for (int i = 0; i < m_count; ++i)
                if (m_ids[i] == entry.m_playerId) m_inLineup[i] = true;
    }

private:
    int m_count = 0;
    CPlayer* m_players[9];
    int m_ids[9];
    bool m_inLineup[9];
    uint8_t m_order[9];
    double m_keys[kRankings][9];
    LineupRanking m_lastRanking = kRankings;  // none yet
    bool m_idsRepeat = false;
};

// A batting order's entries and the starters they hold (null in an empty one).
struct CBattingOrder {
    CLineupEntry m_entries[9]{};
    const CPlayer* m_batters[9]{};

    void Swap(int a, int b) {
        std::swap(m_entries[a], m_entries[b]);
        std::swap(m_batters[a], m_batters[b]);
    }
};

void FillSlot(CLineupStarters& starters, CBattingOrder& order, int slot, LineupRanking ranking) {
    starters.Rank(ranking);
    const int place = starters.Next();
    if (place < 0) return;
    starters.Enter(order.m_entries[slot], place);
    order.m_batters[slot] = starters.Starter(place);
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
void OrderAsRealSeason(CBattingOrder& order, int hitters) {
    if (!IsRealSeasonInPlay()) return;
    // Each hitter's pace is looked up once rather than at every comparison.
    double paces[9];
    for (int slot = 0; slot < hitters; ++slot) paces[slot] = RealPlateAppearancesPerGame(order.m_batters[slot]);
    // An insertion that moves a hitter only past those of fewer: a stable sort, with no buffer.
    for (int slot = 1; slot < hitters; ++slot)
        for (int at = slot; at > 0 && paces[at] > paces[at - 1]; --at) {
            std::swap(paces[at], paces[at - 1]);
            order.Swap(at, at - 1);
        }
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
    CLineupStarters starters;
    if (!starters.Take(*this, {vsLeft, useDh})) {
        if (rebuild) m_players.RemoveAll();
        return false;
    }

    CBattingOrder order;
    const CBattingSlotRule rules[] = {
        {2, OffenseValue(vsLeft)}, {3, kSluggingPct}, {4, kSluggingPct},
        {0, kRunningValue},        {5, kSluggingPct}, {1, kBattingAvg},
    };
    for (const CBattingSlotRule& rule : rules) FillSlot(starters, order, rule.slot, rule.ranking);

    // A second hitter nearly as fast who gets on base more often leads off instead.
    const CPlayer* leadoff = order.m_batters[0];
    const CPlayer* second = order.m_batters[1];
    if (leadoff && second && second->m_valueByRole[5] >= leadoff->m_valueByRole[5] - 3 &&
        second->m_batScratch.m_obp > leadoff->m_batScratch.m_obp)
        order.Swap(0, 1);

    FillSlot(starters, order, 6, OffenseValue(vsLeft));
    FillSlot(starters, order, 7, OffenseValue(vsLeft));
    if (useDh) {
        if (const int place = starters.Next(); place >= 0) {
            const CPlayer* last = starters.Starter(place);
            order.m_entries[8] = {static_cast<uint16_t>(last->m_playerId), last->m_gamePosition, 0};
            order.m_batters[8] = last;
        }
    }
    OrderAsRealSeason(order, useDh ? 9 : 8);
    for (int slot = 0; slot < 9; ++slot) m_record.m_lineups[chart][slot] = order.m_entries[slot];
    if (rebuild) m_players.RemoveAll();
    return true;
}
