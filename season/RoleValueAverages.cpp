#include <algorithm>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

constexpr int CATEGORY_STARTERS = 11;
constexpr int CATEGORY_RELIEVERS = 12;
constexpr int CATEGORY_CLOSERS = 13;

}  // namespace

void CLeague::ComputeRoleValueAverages() {
    int64_t sums[14] = {};
    int counts[14] = {};
    auto add = [&](int category, const CPlayer& player) {
        sums[category] += player.m_value;
        ++counts[category];
    };
    const int clubs = std::clamp<int>(m_teamCount, 0, MAX_TEAMS);
    for (int t = 1; t <= clubs; ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.BuildOrganisationList();
        g_sortDescending = 1;
        team.m_players.Sort(CmpPlayerValue);
        int starters = 0, relievers = 0, closers = 0;
        bool positionTaken[11] = {};
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            if (player.m_role == 1 && starters < 5) {
                ++starters;
                add(CATEGORY_STARTERS, player);
            } else if (player.m_role == 2 && relievers < 5) {
                ++relievers;
                add(CATEGORY_RELIEVERS, player);
            } else if (player.m_role == 3 && closers < 1) {
                ++closers;
                add(CATEGORY_CLOSERS, player);
            }
            const int p = player.m_position;
            if (p >= 2 && p <= 10 && !positionTaken[p]) {
                positionTaken[p] = true;
                add(p, player);
            }
        }
    }
    // A category without any player (always category 1) has no average: 0 is stored.
    for (int k = 1; k <= 13; ++k)
        m_roleValueAverages[k] = counts[k] ? RoundHalfUp(double(sums[k]) / counts[k]) : 0;
}
