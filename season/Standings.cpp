#include "season/Standings.h"

#include <algorithm>
#include <cstring>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"

CTeamArray g_standingsTeams;

namespace {

constexpr int NOT_LEADING_MAGIC_NUMBER = 1000;

CTeamRecord& RecordAt(CTeamArray& teams, int i) { return teams.GetItem<CTeam>(i)->m_record; }

void SaveMagicNumbersAndPlaces(CTeamArray& teams) {
    const int n = teams.GetSize();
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
        CTeam stored;
        stored.ReadRecord(record.m_teamNumber);
        if (std::memcmp(&stored.m_record, &record, sizeof record) != 0) teams.GetItem<CTeam>(i)->WriteRecord(record.m_teamNumber);
    }
}

}  // namespace

void UpdateDivisionStandings(CTeamArray& teams, bool save) {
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
    if (save) SaveMagicNumbersAndPlaces(teams);
}

void RankStandings(bool full) { UpdateDivisionStandings(g_standingsTeams, full); }

void CLeague::UpdateStandings() {
    g_sortDescending = 1;
    CTeamArray division;
    for (int s = 0; s < std::clamp<int>(m_subLeagueCount, 0, 2); ++s) {
        const CSubLeague& subLeague = m_subLeagues[s];
        for (int d = 0; d < std::min<int>(subLeague.m_divisionCount, 4); ++d) {
            for (uint8_t teamNumber : subLeague.m_teams[d]) {
                if (teamNumber == 0) continue;
                auto* team = new CTeam();
                team->ReadRecord(teamNumber);
                division.Add(team);
            }
            UpdateDivisionStandings(division, true);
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
