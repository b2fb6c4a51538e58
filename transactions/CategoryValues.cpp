#include "transactions/CategoryValues.h"

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Team.h"

void ComputeCategoryValues(CTeam& team, int (&values)[14]) {
    team.BuildOrganisationList();
    g_sortDescending = 1;
    team.m_players.Sort(CmpPlayerValue);
    int sums[14] = {}, counts[14] = {};
    int starters = 0, relievers = 0;
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
        if (player.m_role == 1 && starters < 5) {
            ++starters;
            sums[11] += player.m_value;
        } else if (player.m_role == 2 && relievers < 4) {
            ++relievers;
            sums[12] += player.m_value;
        } else if (player.m_role == 3 && counts[13] == 0) {
            counts[13] = 1;
            sums[13] = player.m_value;
        }
        const int position = player.m_position;
        if (position >= 2 && position <= 10 && counts[position] == 0) {
            counts[position] = 1;
            sums[position] = player.m_value;
        }
    }
    if (starters < 5) sums[11] = 0;
    // Both staffs count over five: four relievers are worth less than five starters.
    counts[11] = counts[12] = 5;
    for (int code = 0; code <= 13; ++code) values[code] = counts[code] ? RoundHalfUp(double(sums[code]) / counts[code]) : 0;
}
