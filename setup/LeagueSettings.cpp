/*
 * Applies the league settings that reach beyond a single field: replay eligibility of players, the
 * league totals with the figures derived from them, and the designated hitter rule of a subleague.
 * The functions work directly on g_league and g_players; the designated hitter change also
 * rewrites club records. For a typed total, LeagueTotalRefusal comes first and SetLeagueTotal
 * follows only if the refusal is empty, since the setter checks nothing itself.
 */
#include "setup/LeagueSettings.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "model/League.h"
#include "model/LeagueCheck.h"
#include "model/Player.h"
#include "model/Team.h"

namespace {

// Where each total of the console sits in the league's block (AB, PA, H, 2B, 3B, HR, BB, K, HBP).
constexpr int kTotalIndex[LEAGUE_TOTAL_COUNT] = {0, 2, 3, 4, 5, 6, 8, 7};
// The slot kTotalIndex leaves out: it is not typed but summed by SetLeagueTotal.
constexpr int PLATE_APPEARANCES = 1;

constexpr int REAL_PLATE_APPEARANCES_NEEDED = 301;
constexpr int REAL_STARTS_NEEDED = 10;
constexpr int REAL_RELIEF_INNINGS_NEEDED = 25;

// In league mode 0 everyone qualifies. Otherwise enough plate appearances suffice in whatever
// role, and pitchers can also qualify by starts (role 1) or innings (roles 2 and 3). The limits
// are inclusive: 301 plate appearances pass, 300 do not.
bool EligibleForReplay(const CPlayerRecord& player) {
    if (g_league->m_leagueMode == 0) return true;
    if (player.m_batReal.m_plateAppearances >= REAL_PLATE_APPEARANCES_NEEDED) return true;
    if (player.m_role == 1 && player.m_pitReal.m_gamesStarted >= REAL_STARTS_NEEDED) return true;
    return (player.m_role == 2 || player.m_role == 3) && player.m_pitReal.m_inningsPitched >= REAL_RELIEF_INNINGS_NEEDED;
}

}  // namespace

void UpdateReplayEligibility() {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        player->m_inRealSeason = EligibleForReplay(player->Record()) ? 1 : 0;
    }
}

void ToggleSwitch(uint8_t& value) { value = value ? 0 : 1; }

// Returns a reference into the league's block, so assigning to it changes the league. The index is
// not checked; total 6, for example, maps to slot 8.
int32_t& LeagueTotalField(int total) { return g_league->m_leagueTotals[kTotalIndex[total]]; }

// Stores the total before deriving from it, so the average and plate appearances use the new
// value. With 0 at-bats the old average stays, which avoids a division by zero.
void SetLeagueTotal(int total, int32_t value) {
    CLeague& league = *g_league;
    LeagueTotalField(total) = value;
    const int32_t atBats = LeagueTotalField(TOTAL_AT_BATS);
    if ((total == TOTAL_AT_BATS || total == TOTAL_HITS) && atBats > 0)
        league.m_leagueAvg = static_cast<double>(LeagueTotalField(TOTAL_HITS)) / atBats;
    if (total == TOTAL_AT_BATS || total == TOTAL_WALKS || total == TOTAL_HIT_BY_PITCH)
        league.m_leagueTotals[PLATE_APPEARANCES] =
            atBats + LeagueTotalField(TOTAL_WALKS) + LeagueTotalField(TOTAL_HIT_BY_PITCH);
}

CString LeagueTotalRefusal(int total, int32_t value) {
    // 64 bits wide, so that the sums below cannot overflow before they are compared.
    int64_t t[LEAGUE_TOTAL_COUNT];
    for (int k = 0; k < LEAGUE_TOTAL_COUNT; ++k) t[k] = k == total ? value : LeagueTotalField(k);
    // Only the rules the typed total takes part in: the others are as the league was loaded.
    const auto involves = [total](std::initializer_list<int> totals) {
        return std::find(totals.begin(), totals.end(), total) != totals.end();
    };
    if (involves({TOTAL_AT_BATS, TOTAL_HITS}) && t[TOTAL_HITS] > t[TOTAL_AT_BATS])
        return total == TOTAL_HITS ? "Hits cannot be more than AB !" : "AB cannot be less than Hits !";
    if (involves({TOTAL_AT_BATS, TOTAL_STRIKEOUTS}) && t[TOTAL_STRIKEOUTS] > t[TOTAL_AT_BATS])
        return total == TOTAL_STRIKEOUTS ? "K's cannot be more than AB !" : "AB cannot be less than K's !";
    if (involves({TOTAL_HITS, TOTAL_DOUBLES, TOTAL_TRIPLES, TOTAL_HOME_RUNS}) &&
        t[TOTAL_DOUBLES] + t[TOTAL_TRIPLES] + t[TOTAL_HOME_RUNS] > t[TOTAL_HITS])
        return total == TOTAL_HITS ? "Hits cannot be less than 2B+3B+HR !" : "2B+3B+HR cannot be more than Hits !";
    if (involves({TOTAL_AT_BATS, TOTAL_WALKS, TOTAL_HIT_BY_PITCH}) &&
        t[TOTAL_AT_BATS] + t[TOTAL_WALKS] + t[TOTAL_HIT_BY_PITCH] > std::numeric_limits<int32_t>::max())
        return "AB+BB+HBP too large !";
    return CString();
}

bool RecalculateLeagueTotals() {
    CLeague& league = *g_league;
    // Copied before the recalculation, which overwrites the totals in place, so that a result
    // failing LeagueTotalsHold can be undone.
    const CLeagueRecord before = league;
    league.RecalculateTotals();
    if (LeagueTotalsHold(league)) return true;
    // Assigning through the base restores just the record part of the league.
    static_cast<CLeagueRecord&>(league) = before;
    return false;
}

bool ToggleDesignatedHitter(int subLeague) {
    CSubLeague& sub = g_league->m_subLeagues[subLeague];
    ToggleSwitch(sub.m_designatedHitter);
    bool written = true;
    // Only club records that exist: a damaged range must not write past the clubs in play.
    const int last = std::min<int>(sub.m_lastTeam, g_league->ClubCount());
    for (int t = std::max<int>(sub.m_firstTeam, 1); t <= last; ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.m_record.m_useDh = sub.m_designatedHitter;
        // WriteRecord stands left of && so that it still runs after an earlier failure: one bad
        // write makes the result false but does not keep the remaining clubs from being updated.
        written = team.WriteRecord(t) && written;
    }
    return written;
}
