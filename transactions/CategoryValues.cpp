/*
 * Rates a club by category in one pass over its working list: players are offered to small best-of
 * lists by role and by position, whose sums are then averaged into the caller's 14 slots. One
 * entry point rebuilds and sorts that list first, the other takes it as it stands.
 */
#include "transactions/CategoryValues.h"

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Team.h"

namespace {

// The best values met so far, at most Count of them, the best first.
template <int Count>
struct CBestValues {
    int m_values[Count] = {};
    int m_count = 0;

    // A full list drops its last value: 400, 300, 200, 100 meeting 250 becomes 400, 300, 250, 200.
    void Meet(int value) {
        if (m_count == Count && value <= m_values[Count - 1]) return;
        int at = m_count < Count ? m_count++ : Count - 1;
        for (; at > 0 && m_values[at - 1] < value; --at) m_values[at] = m_values[at - 1];
        m_values[at] = value;
    }
    int Sum() const {
        int sum = 0;
        for (int n = 0; n < m_count; ++n) sum += m_values[n];
        return sum;
    }
};

}  // namespace

void ComputeCategoryValues(CTeam& team, int (&values)[14]) {
    team.BuildOrganisationList();
    g_sortDescending = 1;
    team.m_players.Sort(CmpPlayerValue);
    ComputeCategoryValuesOfList(team, values);
}

void ComputeCategoryValuesOfList(const CTeam& team, int (&values)[14]) {
    CBestValues<5> starters;
    CBestValues<4> relievers;
    CBestValues<1> best[14];  // by position, and the closer at 13
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
        if (player.m_role == 1) starters.Meet(player.m_value);
        else if (player.m_role == 2) relievers.Meet(player.m_value);
        else if (player.m_role == 3) best[13].Meet(player.m_value);
        const int position = player.m_position;
        // Separate from the role chain, so one player can count under both.
        if (position >= 2 && position <= 10) best[position].Meet(player.m_value);
    }
    int sums[14] = {}, counts[14] = {};
    for (int code = 2; code <= 13; ++code) {
        sums[code] = best[code].Sum();
        counts[code] = best[code].m_count;
    }
    sums[11] = starters.m_count < 5 ? 0 : starters.Sum();
    // Unlike starters, a short bullpen still counts: two relievers of 300 give 600 / 5 = 120.
    sums[12] = relievers.Sum();
    // Both staffs count over five: four relievers are worth less than five starters.
    counts[11] = counts[12] = 5;
    // Codes 0 and 1 keep a zero count, which gives 0 without dividing.
    for (int code = 0; code <= 13; ++code) values[code] = counts[code] ? RoundHalfUp(double(sums[code]) / counts[code]) : 0;
}
