/*
 * Builds a whole season in memory and stores it only once every team has its games. The main loop
 * moves through the calendar day by day; whenever a series runs out, it draws a new slate in which
 * each team gets one opponent from its own sub-league, and that slate is repeated daily for the
 * length of the series. The running tallies of home games and meetings steer the next pairing, so
 * they must be updated before the next slate is drawn. Game numbers come from the league's
 * counter, which is put back along with the all-star day if generation is refused.
 */
#include "leaguecreate/ScheduleGenerator.h"

#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "model/TeamRecord.h"

namespace {

constexpr int LAST_DAY = 365;

// The year's days in memory, cleared as an erased schedule is: no games, dates kept.
struct CSeasonDays {
    // Entry 0 is unused, so that days[d] is day d of the year.
    std::vector<CScheduleDay> days = std::vector<CScheduleDay>(LAST_DAY + 1);

    // Each day is read first to keep its stored date fields, and only then are the games wiped.
    // The disk copy is untouched until WriteAll.
    void ReadCleared(int year) {
        for (int d = 1; d <= LAST_DAY; ++d) {
            CScheduleDayRecord& record = days[d].m_record;
            days[d].Read(d);
            std::memset(record.m_slots, 0, sizeof record.m_slots);
            record.m_reserved500 = 0;
            record.m_addedGames = 0;
            record.m_year = year;
        }
    }
    void WriteAll() const {
        for (int d = 1; d <= LAST_DAY; ++d) days[d].Write(d);
    }
};

const CSubLeague& SubLeague(int s) { return g_league->m_subLeagues[s]; }

// An all-star game has a side from each sub-league, picked from its clubs' players: a league of
// one sub-league, or of a second without clubs (a custom structure may leave one empty), has none.
bool HasAllStarSides() {
    if (g_league->m_subLeagueCount != 2) return false;
    for (int s = 0; s < 2; ++s)
        if (SubLeague(s).m_lastTeam < SubLeague(s).m_firstTeam) return false;
    return true;
}

}  // namespace

// The tallies are zeroed here and not in GenerateSeason, so a new object is needed for each
// generation. The settings at the end are defaults that a caller may change before generating.
CScheduleGeneration::CScheduleGeneration() {
    std::memset(m_homeGames, 0, sizeof m_homeGames);
    std::memset(m_awayGames, 0, sizeof m_awayGames);
    std::memset(m_totalGames, 0, sizeof m_totalGames);
    std::memset(m_slatePairs, 0, sizeof m_slatePairs);
    std::memset(m_pairGames, 0, sizeof m_pairGames);
    std::memset(m_paired, 0, sizeof m_paired);
    m_gamesScheduled = 0;
    m_addOffDays = 1;
    m_allStarBreak = 1;
    m_gameCount = 162;
    m_typicalLength = 3;
}

// Gives the first sub-league that still has an unpaired team, so the first one is paired
// completely before the second begins.
int CScheduleGeneration::ChooseSubLeague() const {
    if (g_league->m_subLeagueCount != 2) return 0;
    for (int s = 0; s < 2; ++s)
        for (int t = SubLeague(s).m_firstTeam; t <= SubLeague(s).m_lastTeam; ++t)
            if (!m_paired[t]) return s;
    return 0;
}

void CScheduleGeneration::ChoosePair(int subLeague, int& home, int& away) {
    const int first = SubLeague(subLeague).m_firstTeam;
    const int last = SubLeague(subLeague).m_lastTeam;
    int best = 100;
    int row = 1;
    int column = 2;
    bool found = false;
    auto consider = [&](int i, int j, bool balance) {
        // An equal count passes this test and replaces the earlier find, so among pairs that have
        // met equally often the last one scanned wins.
        if (i == j || m_paired[i] || m_paired[j] || m_pairGames[i][j] > best) return;
        if (balance && m_homeGames[i] >= m_homeGames[j]) return;
        best = m_pairGames[i][j];
        row = i;
        column = j;
        found = true;
    };
    // GenerateSeason adds the new series to m_gamesScheduled before pairing, so this is what
    // remains after that series. With 162 games, a series taking the count from 152 to 154 leaves
    // 8, and the balancing pass runs.
    const int remaining = m_gameCount - m_gamesScheduled;
    if (remaining < 10)
        for (int i = first; i <= last; ++i)
            for (int j = first; j <= last; ++j) consider(i, j, true);
    // The balancing pass accepts only pairs with unequal home counts and can come up empty; the
    // plain search then takes over.
    if (remaining >= 10 || !found) {
        // Scanning from either end at random varies which of the equally good pairs wins the tie.
        if (CoinFlip()) {
            for (int i = first; i <= last; ++i)
                for (int j = first; j <= last; ++j) consider(i, j, false);
        } else {
            for (int i = last; i >= first; --i)
                for (int j = last; j >= first; --j) consider(i, j, false);
        }
    }
    // The club with fewer home games hosts, and on a tie the row club does: with 40 home games for
    // row and 39 for column, column is at home.
    home = m_homeGames[column] < m_homeGames[row] ? column : row;
    away = home == row ? column : row;
}

void CScheduleGeneration::AddGameToDay(int home, int away, CScheduleDay& day) {
    for (CScheduleSlot& slot : day.m_record.m_slots) {
        if (slot.m_gameNumber != 0) continue;
        // The league's one counter: it passes over the all-star game's number.
        const int number = g_league->TakeGameNumber();
        if (number == 0) return;
        slot.m_gameNumber = number;
        slot.m_homeTeam = static_cast<uint8_t>(home);
        slot.m_awayTeam = static_cast<uint8_t>(away);
        return;
    }
}

bool CScheduleGeneration::AllTeamsPaired() const {
    for (int t = 1; t <= g_league->m_teamCount; ++t)
        if (!m_paired[t]) return false;
    return true;
}

// Tests the games actually dealt to each team. m_gamesScheduled will not do, because it counts a
// series in full on its first day.
bool CScheduleGeneration::SeasonComplete() const {
    for (int t = 1; t <= g_league->m_teamCount; ++t)
        if (m_totalGames[t] < m_gameCount) return false;
    return true;
}

// Every team must lie in exactly one sub-league's range, each range holding an even number of
// teams; otherwise a slate could never pair everybody.
ScheduleRefusal CScheduleGeneration::CheckStructure() const {
    if (m_typicalLength < 1) return ScheduleRefusal::BadLength;
    if (m_gameCount < 2) return ScheduleRefusal::FewGames;
    if (m_gameCount > MAX_SCHEDULED_GAMES) return ScheduleRefusal::ManyGames;
    const int teams = g_league->m_teamCount;
    const int subLeagues = g_league->m_subLeagueCount == 2 ? 2 : 1;
    if (teams < 2 || teams > MAX_TEAMS) return ScheduleRefusal::OddTeams;
    int covered[MAX_TEAMS + 1] = {};
    for (int s = 0; s < subLeagues; ++s) {
        const int first = SubLeague(s).m_firstTeam;
        const int last = SubLeague(s).m_lastTeam;
        if (last < first) continue;
        // The range test also keeps the index into covered within bounds. Each range must be even
        // by itself: 30 teams split 15 and 15 are refused, while 14 and 16 pass.
        if (first < 1 || last > teams || (last - first + 1) % 2 != 0) return ScheduleRefusal::OddTeams;
        for (int t = first; t <= last; ++t) ++covered[t];
    }
    // A count of 0 is a team in no sub-league, and 2 is a team in both.
    for (int t = 1; t <= teams; ++t)
        if (covered[t] != 1) return ScheduleRefusal::OddTeams;
    return ScheduleRefusal::None;
}

// Pairs every team of the slate; false when a pair cannot be formed (two teams that have met
// more than a hundred times, for instance).
bool CScheduleGeneration::PairSlate(int& pairCount) {
    pairCount = 0;
    while (!AllTeamsPaired()) {
        const int s = ChooseSubLeague();
        int home = 0;
        int away = 0;
        ChoosePair(s, home, away);
        const CSubLeague& sub = SubLeague(s);
        const bool inRange = home >= sub.m_firstTeam && home <= sub.m_lastTeam && away >= sub.m_firstTeam &&
                             away <= sub.m_lastTeam;
        // The limit of 40 keeps pairCount inside m_slatePairs.
        if (!inRange || home == away || m_paired[home] || m_paired[away] || pairCount >= 40) return false;
        m_paired[home] = 1;
        m_paired[away] = 1;
        m_slatePairs[pairCount][0] = home;
        m_slatePairs[pairCount][1] = away;
        ++pairCount;
    }
    return true;
}

ScheduleRefusal CScheduleGeneration::GenerateSeason() {
    const ScheduleRefusal structure = CheckStructure();
    if (structure != ScheduleRefusal::None) return structure;

    CLeague& league = *g_league;
    // Saved because the counter and all-star day are changed in the league itself during the
    // build, while the days are changed only in memory.
    const int16_t savedCounter = league.m_gameCounter;
    const int32_t savedAllStarDay = league.m_allStarDay;
    auto refuse = [&](ScheduleRefusal refusal) {
        league.m_gameCounter = savedCounter;
        league.m_allStarDay = savedAllStarDay;
        return refusal;
    };

    CSeasonDays season;
    season.ReadCleared(league.m_year);
    league.m_gameCounter = 1;

    const int midpoint = m_gameCount / 2;
    int d = league.m_openingDay;
    m_gamesScheduled = 0;
    int daysLeft = 0;
    int pairCount = 0;
    bool allStarPlaced = false;
    for (;;) {
        if (daysLeft == 0) {
            std::memset(m_slatePairs, 0, sizeof m_slatePairs);
            std::memset(m_paired, 0, sizeof m_paired);
            if (m_allStarBreak && m_gamesScheduled == midpoint) d += 3;
            daysLeft = m_typicalLength;
            if (RandomRange(5) == 1) --daysLeft;
            if (daysLeft == 0) daysLeft = 1;
            const int remaining = m_gameCount - m_gamesScheduled;
            // The order matters: with 5 games left both tests hold, and the second sets the final
            // length of 1.
            if (remaining < 20) daysLeft = 2;
            if (remaining < 7) daysLeft = 1;
            if (m_allStarBreak) {
                const int toMidpoint = midpoint - m_gamesScheduled;
                // Shortens the series to land exactly on the midpoint, which the break is tested
                // against by equality. With a midpoint of 81 and 79 games scheduled, a series of 3
                // becomes 2.
                if (toMidpoint < daysLeft && toMidpoint > 0 && toMidpoint < 6) daysLeft = toMidpoint;
            }
            const int before = m_gamesScheduled;
            m_gamesScheduled += daysLeft;
            // A long series is cut to the games left: a length of 25 with 142 of 162 scheduled
            // leaves 20 days.
            if (m_gamesScheduled > m_gameCount) {
                daysLeft = m_gameCount - before;
                m_gamesScheduled = m_gameCount;
            }
            if (!PairSlate(pairCount)) return refuse(ScheduleRefusal::NoPairing);
        }

        // Checked before days is indexed, since the breaks and off days can push d past the year's
        // end.
        if (d < 1 || d > LAST_DAY) return refuse(ScheduleRefusal::SeasonTooLong);
        CScheduleDay& day = season.days[d];
        for (int k = 0; k < pairCount; ++k) {
            const int home = m_slatePairs[k][0];
            const int away = m_slatePairs[k][1];
            if (home == 0 || away == 0) continue;
            AddGameToDay(home, away, day);
            ++m_homeGames[home];
            ++m_totalGames[home];
            ++m_totalGames[away];
            ++m_awayGames[away];
            // Meetings are stored in both orders, so ChoosePair can look a pair up either way
            // round.
            ++m_pairGames[home][away];
            ++m_pairGames[away][home];
        }
        --daysLeft;

        if (m_allStarBreak && m_gamesScheduled == midpoint && !allStarPlaced) {
            // With games on day 100, the all-star day is 102 and play resumes on 104, after the
            // two increments that follow. allStarPlaced keeps this from repeating on later days
            // with the same count.
            d += 2;
            if (d > LAST_DAY) return refuse(ScheduleRefusal::SeasonTooLong);
            if (HasAllStarSides()) {
                // Slot 0 can be taken directly, as d has only moved forward and this cleared day
                // holds no games yet.
                season.days[d].m_record.m_slots[0].m_gameNumber = ALL_STAR_GAME_NUMBER;
                league.m_allStarDay = d;
            }
            allStarPlaced = true;
            ++d;
        }
        ++d;
        if (daysLeft == 0 && m_addOffDays && RandomRange(3) == 1) ++d;
        if (SeasonComplete()) break;
        // A slate that never counts down (no games left to give) cannot end the season.
        if (daysLeft < 0) return refuse(ScheduleRefusal::NoPairing);
    }

    // No refusal can follow this point, so the old schedule is replaced only by a complete one.
    season.WriteAll();
    league.m_gamesPerSeason = static_cast<int16_t>(m_gameCount);
    return ScheduleRefusal::None;
}
