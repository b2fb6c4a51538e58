/*
 * Finds players for the league setup, either by a set of rating, age and salary limits or by part
 * of a name. Both searches hand a small visitor to VisitCandidates, which supplies the unsigned
 * players and then each club's organisation, and the visitor's answer decides whether the walk
 * goes on. The clubs are read from their records on each search, so a club change that has not
 * been written is not seen.
 */
#include "setup/PlayerSearch.h"

#include "model/Finances.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"

namespace {

constexpr int DESIGNATED_HITTER = 10;

bool Within(int value, int low, int high) { return low <= value && value <= high; }

// Walks the candidates until the visitor answers false.
template <class TVisit>
void VisitCandidates(TVisit visit) {
    // A player counts as unsigned only while his slot is in use; m_slotFree marks a slot open for
    // a new player. The visitor is called last in the condition, so it sees only real candidates.
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (player->m_unsigned && !player->m_slotFree && !visit(CFoundPlayer{player, 0})) return;
    }
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.BuildOrganisationList();
        for (int i = 0; i < team.m_players.GetSize(); ++i)
            if (!visit(CFoundPlayer{team.m_players.GetItem<CPlayer>(i), team.m_record.m_teamNumber})) return;
    }
}

}  // namespace

bool CPlayerSearchCriteria::Matches(const CPlayer& p) const {
    // The code is checked against 0..13 before it indexes the filter. A player whose m_position is
    // 10 also passes through the DH entry, whatever his code is.
    const int code = PlayerPositionCode(p);
    const bool position = (code >= 0 && code < 14 && m_positionFilter[code]) ||
                          (m_positionFilter[DESIGNATED_HITTER] && p.m_position == DESIGNATED_HITTER);
    // A designated hitter has no fielding rating (they cover positions 1 to 9): he passes.
    const bool fielding = p.m_position < 1 || p.m_position > 9 || p.m_range[p.m_position] >= m_minFielding;
    // All limits apply to every player, so narrowing a pitching range also drops batters whose
    // pitching grades lie outside it.
    return Within(p.m_age, m_minAge, m_maxAge) && position && p.m_speed >= m_minSpeed && p.m_stealing >= m_minStealing &&
           p.m_catcherArm >= m_minCatcherArm && Within(p.m_salary, m_minSalary, m_maxSalary) &&
           Within(p.m_batGrade[0], m_minBatHits, m_maxBatHits) && Within(p.m_batGrade[3], m_minBatHomeRuns, m_maxBatHomeRuns) &&
           Within(p.m_batGrade[5], m_minBatWalks, m_maxBatWalks) && Within(p.m_pitEraGrade, m_minEraGrade, m_maxEraGrade) &&
           Within(p.m_pitGrade[0], m_minPitHits, m_maxPitHits) && Within(p.m_pitGrade[5], m_minPitWalks, m_maxPitWalks) &&
           Within(p.m_pitGrade[4], m_minPitStrikeouts, m_maxPitStrikeouts) && fielding;
}

std::vector<CFoundPlayer> FindPlayers(const CPlayerSearchCriteria& criteria) {
    std::vector<CFoundPlayer> found;
    VisitCandidates([&](const CFoundPlayer& candidate) {
        if (criteria.Matches(*candidate.player)) found.push_back(candidate);
        return true;
    });
    return found;
}

std::vector<CFoundPlayer> FindPlayersByName(const CString& text, int limit) {
    std::vector<CFoundPlayer> found;
    CString wanted = text;
    wanted.MakeUpper();
    // The limit is tested only after a player was added, so a limit of 0 has to be turned away
    // here or one player would be returned.
    if (wanted.IsEmpty() || limit <= 0) return found;
    VisitCandidates([&](const CFoundPlayer& candidate) {
        CString name = candidate.player->FirstName() + " " + candidate.player->LastName();
        name.MakeUpper();
        // The text may stand anywhere in the name, even across the blank: "n s" finds a first name
        // ending in n followed by a last name starting with s.
        if (name.Find(wanted) >= 0) found.push_back(candidate);
        return static_cast<int>(found.size()) < limit;
    });
    return found;
}
