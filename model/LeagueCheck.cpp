#include "model/LeagueCheck.h"

#include <cmath>
#include <cstdlib>

#include "core/Folders.h"
#include "model/PlayerRecord.h"
#include "model/RecordFile.h"
#include "model/TeamRecord.h"
#include "platform/File.h"
#include "platform/Paths.h"

namespace {

enum { AB, PA, H, DOUBLES, TRIPLES, HR, BB, K, HBP };

// The size of a regular file, or -1.
int64_t RegularFileSize(const CString& path) {
    CFileStatus status;
    if (!IsRegularFile(path) || !CFile::GetStatus(path, status)) return -1;
    return status.m_size;
}

bool LeagueFileHolds(const CString& path, CLeagueRecord& record) {
    if (RegularFileSize(path) < static_cast<int64_t>(sizeof record)) return false;
    if (ReadRecordAt(path, 0, &record, sizeof record) != sizeof record) return false;
    return record.m_teamCount >= 1 && record.m_teamCount <= MAX_TEAMS && LeagueTotalsHold(record);
}

bool PlayerFileHolds(const CString& path) {
    const int64_t size = RegularFileSize(path);
    int32_t count = 0;
    if (size < static_cast<int64_t>(sizeof count) || ReadRecordAt(path, 0, &count, sizeof count) != sizeof count)
        return false;
    return count == 0 || (count > 0 && size >= (static_cast<int64_t>(count) + 1) * kPlayerRecordSize);
}

bool TeamFileHolds(const CString& path, int teamCount) {
    return RegularFileSize(path) >= (static_cast<int64_t>(teamCount) + 1) * static_cast<int64_t>(sizeof(CTeamRecord));
}

}  // namespace

bool LeagueTotalsHold(const CLeagueRecord& record) {
    const int32_t* t = record.m_leagueTotals;
    for (int k = AB; k <= HBP; ++k)
        if (t[k] <= 0) return false;
    // Plate appearances are at-bats, walks and hit batsmen, with sacrifices (a few in a hundred)
    // in some leagues' counts.
    const int64_t reached = static_cast<int64_t>(t[AB]) + t[BB] + t[HBP];
    if (t[PA] < reached || t[PA] > reached + reached / 20) return false;
    const int64_t extraBaseHits = static_cast<int64_t>(t[DOUBLES]) + t[TRIPLES] + t[HR];
    if (t[H] > t[AB] || extraBaseHits > t[H] || t[K] > t[AB]) return false;
    // The average is kept beside the totals; one that has drifted from them is damage.
    const double average = static_cast<double>(t[H]) / t[AB];
    return std::isfinite(record.m_leagueAvg) && std::fabs(record.m_leagueAvg - average) <= 0.0005;
}

CString FindDamagedLeagueFile(const char* leagueFolderName) {
    const CString folder = g_programFolder + leagueFolderName + "\\";
    CLeagueRecord record;
    if (!LeagueFileHolds(folder + "league.dat", record)) return "league.dat";
    if (!PlayerFileHolds(folder + "players.dat")) return "players.dat";
    if (!TeamFileHolds(folder + "Teams.dat", record.m_teamCount)) return "Teams.dat";
    return CString();
}
