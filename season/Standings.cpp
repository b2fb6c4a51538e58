#include "season/Standings.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"

CTeamArray g_standingsTeams;

namespace {

constexpr int NOT_LEADING_MAGIC_NUMBER = 1000;

CTeamRecord& RecordAt(CTeamArray& teams, int i) { return teams.GetItem<CTeam>(i)->m_record; }

// What a ranking changes of a club's record, as Teams.dat holds it where a standings update has
// just read the record: a record whose ranked fields are as they were read is the one the file
// holds, and needs no second reading to tell.
struct CRankedAsStored {
    const CTeam* m_team;
    double m_gamesBehind;
    int16_t m_magicNumber;
    uint8_t m_divisionPosition;
};
using CRankedAsStoredList = std::vector<CRankedAsStored>;

bool HoldsRankedFields(const CTeamRecord& record, const CRankedAsStored& stored) {
    return std::memcmp(&record.m_gamesBehind, &stored.m_gamesBehind, sizeof stored.m_gamesBehind) == 0 &&
           record.m_magicNumber == stored.m_magicNumber && record.m_divisionPosition == stored.m_divisionPosition;
}

// Whether Teams.dat holds the record as it stands: known from the fields as read while no club of
// the ranking with its number has been written since, else read again.
bool IsStored(const CTeam& team, const CRankedAsStoredList* asStored, const std::vector<int>& written) {
    const CTeamRecord& record = team.m_record;
    if (asStored && std::find(written.begin(), written.end(), record.m_teamNumber) == written.end()) {
        for (const CRankedAsStored& stored : *asStored)
            if (stored.m_team == &team) return HoldsRankedFields(record, stored);
    }
    CTeam stored;
    stored.ReadRecord(record.m_teamNumber);
    return std::memcmp(&stored.m_record, &record, sizeof record) == 0;
}

void SaveMagicNumbersAndPlaces(CTeamArray& teams, const CRankedAsStoredList* asStored) {
    const int n = teams.GetSize();
    std::vector<int> written;
    for (int i = 0; i < n; ++i) {
        CTeamRecord& record = RecordAt(teams, i);
        // With a single club there is no runner-up to measure against: the number stays.
        if (n > 1) {
            record.m_magicNumber = static_cast<int16_t>(
                record.m_gamesBehind == 0.0
                    ? g_league->m_gamesPerSeason - record.m_gamesPlayed - RoundHalfUp(RecordAt(teams, 1).m_gamesBehind)
                    : NOT_LEADING_MAGIC_NUMBER);
        }
        record.m_divisionPosition = static_cast<uint8_t>(record.m_gamesBehind > 0.0 ? i + 1 : 1);
        // A ranking that Teams.dat already holds is not written again: drawing the standings
        // then changes no file.
        if (IsStored(*teams.GetItem<CTeam>(i), asStored, written)) continue;
        teams.GetItem<CTeam>(i)->WriteRecord(record.m_teamNumber);
        written.push_back(record.m_teamNumber);
    }
}

void RankDivision(CTeamArray& teams, bool save, const CRankedAsStoredList* asStored) {
    const int n = teams.GetSize();
    if (n == 0) return;
    teams.Sort(CmpTeamWinPct);
    const CTeamRecord reference = RecordAt(teams, 0);
    g_sortDescending = 1;
    for (int i = 0; i < n; ++i) {
        CTeamRecord& record = RecordAt(teams, i);
        record.m_gamesBehind = i == 0 ? 0.0
                                      : (reference.m_wins - record.m_wins) +
                                            0.5 * (record.m_gamesPlayed - reference.m_gamesPlayed);
    }
    g_sortDescending = 0;
    teams.Sort(CmpTeamGamesBehind);
    const double lead = RecordAt(teams, 0).m_gamesBehind;
    if (lead < 0.0) {
        for (int i = 0; i < n; ++i) RecordAt(teams, i).m_gamesBehind -= lead;
    }
    if (save) SaveMagicNumbersAndPlaces(teams, asStored);
}

}  // namespace

void UpdateDivisionStandings(CTeamArray& teams, bool save) { RankDivision(teams, save, nullptr); }

void RankStandings(bool full) { UpdateDivisionStandings(g_standingsTeams, full); }

void CLeague::UpdateStandings() {
    g_sortDescending = 1;
    CTeamArray division;
    CRankedAsStoredList asStored;
    for (int s = 0; s < std::clamp<int>(m_subLeagueCount, 0, 2); ++s) {
        const CSubLeague& subLeague = m_subLeagues[s];
        for (int d = 0; d < std::min<int>(subLeague.m_divisionCount, 4); ++d) {
            asStored.clear();
            for (uint8_t teamNumber : subLeague.m_teams[d]) {
                if (teamNumber == 0) continue;
                auto* team = new CTeam();
                const CTeamRecord& record = team->m_record;
                if (team->ReadRecord(teamNumber))
                    asStored.push_back({team, record.m_gamesBehind, record.m_magicNumber, record.m_divisionPosition});
                division.Add(team);
            }
            RankDivision(division, true, &asStored);
            division.DeleteAll();
        }
    }
}

CString PanelWinPctText(double pct) { return FloatToText(pct, 3); }

CString PanelGamesBehindText(double gamesBehind) {
    return gamesBehind == 0 ? CString("-") : GamesBehindNumber(gamesBehind);
}

CString PanelStreakText(int streak) {
    if (streak == 0) return " ";
    return streak > 0 ? "W" + IntToText(streak) : "L" + IntToText(-streak);
}
