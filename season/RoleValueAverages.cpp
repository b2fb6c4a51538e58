#include <algorithm>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

constexpr int CATEGORY_STARTERS = 11;
constexpr int CATEGORY_RELIEVERS = 12;
constexpr int CATEGORY_CLOSERS = 13;

// The highest values met, highest first: a club's best count players of a role, as the first
// ones of its organisation ranked by value would be (which of two equal values comes first
// changes no sum).
template <int count>
struct CBestValues {
    int m_values[count] = {};
    int m_held = 0;

    void Meet(int value) {
        int at = m_held < count ? m_held++ : count;
        if (at == count && value <= m_values[count - 1]) return;
        if (at == count) --at;
        for (; at > 0 && m_values[at - 1] < value; --at) m_values[at] = m_values[at - 1];
        m_values[at] = value;
    }
};

}  // namespace

void CLeague::ComputeRoleValueAverages() {
    int64_t sums[14] = {};
    int counts[14] = {};
    const auto add = [&](int category, const auto& best) {
        for (int n = 0; n < best.m_held; ++n) sums[category] += best.m_values[n];
        counts[category] += best.m_held;
    };
    const int clubs = std::clamp<int>(m_teamCount, 0, MAX_TEAMS);
    for (int t = 1; t <= clubs; ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.BuildOrganisationList();
        // The five best starters and relievers, the best closer and the best player of each
        // position from 2 to 10.
        CBestValues<5> starters, relievers;
        CBestValues<1> closers, positions[11];
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            if (player.m_role == 1) starters.Meet(player.m_value);
            else if (player.m_role == 2) relievers.Meet(player.m_value);
            else if (player.m_role == 3) closers.Meet(player.m_value);
            const int p = player.m_position;
            if (p >= 2 && p <= 10) positions[p].Meet(player.m_value);
        }
        add(CATEGORY_STARTERS, starters);
        add(CATEGORY_RELIEVERS, relievers);
        add(CATEGORY_CLOSERS, closers);
        for (int p = 2; p <= 10; ++p) add(p, positions[p]);
    }
    // Left as a ranking by value leaves it: a later sort that does not set it finds it descending.
    g_sortDescending = 1;
    // A category without any player (always category 1) has no average: 0 is stored.
    for (int k = 1; k <= 13; ++k)
        m_roleValueAverages[k] = counts[k] ? RoundHalfUp(double(sums[k]) / counts[k]) : 0;
}
