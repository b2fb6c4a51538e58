/*
 * Moves one club's record between memory and Teams.dat, with the team number as record index, and
 * resets a club for reuse. Only m_record is stored; reading it leaves the batting order, player
 * lists and fielders as they were.
 */
#include "model/Team.h"

#include <algorithm>
#include <iterator>

#include "model/League.h"
#include "model/RecordFile.h"

namespace {
const char kTeamsFile[] = "Teams.dat";
}

CTeam::CTeam() : m_record{}, m_battingOrder{}, m_fielders{} {}

CTeam::~CTeam() {
    m_players.RemoveAll();
    m_candidates.RemoveAll();
}

void CTeam::ClearAsNew() {
    m_record = {};
    std::fill(std::begin(m_battingOrder), std::end(m_battingOrder), CLineupEntry{});
    m_players.RemoveAll();
    m_candidates.RemoveAll();
    std::fill(std::begin(m_fielders), std::end(m_fielders), nullptr);
    std::fill(std::begin(m_foundAt), std::end(m_foundAt), 0);
}

bool CTeam::ReadRecord(int teamNumber) {
    // A short read gives false, yet the bytes it did get may already have replaced the start of
    // m_record.
    return ReadRecordAt(LeagueFilePath(kTeamsFile), teamNumber, &m_record, sizeof m_record) == sizeof m_record;
}

void CTeam::ReadRecord(int teamNumber, CRecordReader& teamsFile) {
    teamsFile.Read(teamNumber, &m_record, sizeof m_record);
}

CRecordReader OpenTeamsFile() { return CRecordReader(LeagueFilePath(kTeamsFile)); }

bool CTeam::WriteRecord(int teamNumber) const {
    return WriteRecordAt(LeagueFilePath(kTeamsFile), teamNumber, &m_record, sizeof m_record);
}
