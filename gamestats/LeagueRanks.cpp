// Each player's place among the first ten of his sub-league in seven categories, for the
// introductions of a watched game.
#include <algorithm>
#include <memory>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// How one category is ranked: who may enter, the order of the sort, its direction, and the value
// by which ties are found. The value must be the one the comparison sorts by, or equal players
// would not stand side by side.
struct CRankCategory {
    bool (*m_candidate)(const CPlayer& player, int clubGames);
    CompareFunc m_compare;
    bool m_lowestFirst;
    double (*m_value)(const CPlayer& player);
};

bool Batter(const CPlayer& p, int) { return p.m_batSeason.m_atBats > 20; }
// Needs more than 3.1 at-bats per club game and more than 20 in any case: after 100 games 311 are
// enough, after 5 games the floor of 21 decides.
bool QualifiedBatter(const CPlayer& p, int games) {
    return p.m_batSeason.m_atBats > 20 && p.m_batSeason.m_atBats > RoundHalfUp(3.1 * games);
}
// One whole inning per game of his club, and nobody qualifies before the club's sixth game.
bool QualifiedPitcher(const CPlayer& p, int games) { return p.m_pitSeason.m_inningsPitched >= games && games > 5; }
bool Pitcher(const CPlayer& p, int) { return p.m_pitSeason.m_games > 3; }

// clang-format off
constexpr CRankCategory kRankCategories[] = {
    {QualifiedBatter, CmpPlayerSeasonBattingAvg, false, [](const CPlayer& p) { return p.m_batSeason.m_avg; }},
    {Batter, CmpPlayerSeasonDoubles, false, [](const CPlayer& p) { return double(p.m_batSeason.m_doubles); }},
    {Batter, CmpPlayerSeasonHomeRuns, false, [](const CPlayer& p) { return double(p.m_batSeason.m_homeRuns); }},
    {Batter, CmpPlayerSeasonRbi, false, [](const CPlayer& p) { return double(p.m_batSeason.m_rbi); }},
    {QualifiedPitcher, CmpPlayerSeasonEra, true, [](const CPlayer& p) { return p.m_pitSeason.m_era; }},
    {Pitcher, CmpPlayerSeasonWins, false, [](const CPlayer& p) { return double(p.m_pitSeason.m_wins); }},
    {Pitcher, CmpPlayerSeasonSaves, false, [](const CPlayer& p) { return double(p.m_pitSeason.m_saves); }},
};
// clang-format on

}  // namespace

// Every player walked loses his old rank of the category first: one who left the first ten since
// would otherwise keep it, though the commentary reads 0 as not among the leaders.
void CGame::RankLeaguePlayers() {
    const CLeague& league = *g_league;
    CPlayerArray candidates;
    // The category's place in the table is also its index in m_leagueRanks, so reordering the rows
    // changes what each stored rank means.
    for (int c = 0; c < int(std::size(kRankCategories)); ++c) {
        const CRankCategory& category = kRankCategories[c];
        for (int j = 0; j < std::min<int>(league.m_subLeagueCount, 2); ++j) {
            candidates.RemoveAll();
            const CSubLeague& sub = league.m_subLeagues[j];
            const int first = std::max(1, int(sub.m_firstTeam));
            const int last = std::min<int>(sub.m_lastTeam, league.m_teamCount);
            for (int number = first; number <= last; ++number) {
                // The club object lasts for one pass only, while candidates keeps bare pointers to
                // its players until the ranks are written: the players must outlive the club that
                // lists them.
                const auto club = std::make_unique<CTeam>();
                club->ReadRecord(number);
                club->BuildOrganisationList();
                for (int i = 0; i < club->m_players.GetSize(); ++i) {
                    CPlayer* p = club->m_players.GetItem<CPlayer>(i);
                    p->m_leagueRanks[c] = 0;
                    if (category.m_candidate(*p, club->m_record.m_gamesPlayed)) candidates.Add(p);
                }
            }
            // With nobody eligible there is nothing to sort, and the ranks have already been
            // cleared above.
            if (candidates.GetSize() == 0) continue;
            // The direction is a global flag: 0 puts the lowest earned run average first. It goes
            // back to 1 after the sort so that the ascending order does not carry over to later
            // sorts.
            g_sortDescending = category.m_lowestFirst ? 0 : 1;
            candidates.Sort(category.m_compare);
            g_sortDescending = 1;
            int rank = 0;
            for (int i = 0; i < std::min(candidates.GetSize(), 10); ++i) {
                CPlayer* p = candidates.GetItem<CPlayer>(i);
                // Equal values share a rank and the next one skips: 30, 28, 28 and 25 homers rank
                // 1, 2, 2 and 4. The loop ends at ten players, so an eleventh tied with the tenth
                // keeps 0.
                if (i == 0 || category.m_value(*p) != category.m_value(*candidates.GetItem<CPlayer>(i - 1))) rank = i + 1;
                p->m_leagueRanks[c] = uint16_t(rank);
            }
        }
    }
    candidates.RemoveAll();
}
