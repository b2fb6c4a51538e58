#pragma once
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/RecordFile.h"
#include "model/TeamRecord.h"
#include "tests/game/GameFixture.h"

// What a league folder needs to be loaded, for tests whose leagues are otherwise bare: a club
// count and the batting totals of a real season in the record, and a Teams.dat and a Park.dat
// with a record for the most clubs a league can have.
inline void MakeLeagueSound(CLeagueRecord& record) {
    if (record.m_teamCount == 0) record.m_teamCount = 2;
    CLeague totals;
    game_fixture::SetLeagueTotals(totals);
    record.m_leagueAvg = totals.m_leagueAvg;
    std::memcpy(record.m_leagueTotals, totals.m_leagueTotals, sizeof record.m_leagueTotals);
}

// Writes the Teams.dat of the active league folder out to the last club a league can have, and
// its Park.dat out to a park for each of them.
inline bool WriteClubFilesForEveryClub() {
    const CTeamRecord empty{};
    const CParkRecord park{};
    return WriteRecordAt(LeagueFilePath("Teams.dat"), MAX_TEAMS, &empty, sizeof empty) &&
           WriteRecordAt(LeagueFilePath("Park.dat"), MAX_TEAMS, &park, sizeof park);
}
