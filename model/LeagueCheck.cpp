#include "model/LeagueCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "model/ParkRecord.h"
#include "model/PlayerRecord.h"
#include "model/RecordFile.h"
#include "model/ScheduleRecord.h"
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

// The count of players.dat when its size holds them, else -1.
int32_t HeldPlayerCount(const CString& path) {
    const int64_t size = RegularFileSize(path);
    int32_t count = 0;
    if (size < static_cast<int64_t>(sizeof count) || ReadRecordAt(path, 0, &count, sizeof count) != sizeof count)
        return -1;
    return count == 0 || (count > 0 && size >= (static_cast<int64_t>(count) + 1) * kPlayerRecordSize) ? count : -1;
}

bool TeamFileHolds(const CString& path, int teamCount) {
    return RegularFileSize(path) >= (static_cast<int64_t>(teamCount) + 1) * static_cast<int64_t>(sizeof(CTeamRecord));
}

// Every roster slot of the league's clubs is empty or names a player that players.dat holds. (The
// all-star clubs beyond them are rebuilt on the all-star day and never read before it.)
bool RostersHold(const CString& teamsPath, int teamCount, int32_t playerCount) {
    CTeamRecord team;
    for (int t = 1; t <= teamCount; ++t) {
        if (ReadRecordAt(teamsPath, t, &team, sizeof team) != sizeof team) return false;
        for (const uint16_t id : team.m_rosterSlots)
            if (id > playerCount) return false;
    }
    return true;
}

// Every club's home park is a whole record of the parks' file.
bool ParkFileHolds(const CString& parksPath, const CString& teamsPath, int teamCount) {
    const int64_t size = RegularFileSize(parksPath);
    CTeamRecord team;
    for (int t = 1; t <= teamCount; ++t) {
        if (ReadRecordAt(teamsPath, t, &team, sizeof team) != sizeof team) return false;
        if (!ParkFileHoldsPark(size, team.m_homePark)) return false;
    }
    return true;
}

// The schedule holds the whole year, days 0 to 365, in whole records (the postseason may add days
// after it), and every game that its days (records 1 on; record 0 is no day) hold seats two of the
// league's clubs. The all-star game seats the all-star clubs whatever its slot holds; an empty
// slot (0) or a game never to be played (below 0) seats no one. A missing schedule is an empty one.
bool ScheduleHolds(const CString& path, int teamCount) {
    constexpr int64_t kYearOfDays = 366 * static_cast<int64_t>(sizeof(CScheduleDayRecord));
    const int64_t size = RegularFileSize(path);
    if (size < 0) return true;
    if (size < kYearOfDays || size % static_cast<int64_t>(sizeof(CScheduleDayRecord)) != 0) return false;
    const auto club = [teamCount](int team) { return team >= 1 && team <= teamCount; };
    CScheduleDayRecord day;
    for (int d = 1; (static_cast<int64_t>(d) + 1) * static_cast<int64_t>(sizeof day) <= size; ++d) {
        if (ReadRecordAt(path, d, &day, sizeof day) != sizeof day) return false;
        for (const CScheduleSlot& slot : day.m_slots)
            if (slot.m_gameNumber > 0 && slot.m_gameNumber != ALL_STAR_GAME_NUMBER &&
                (!club(slot.m_homeTeam) || !club(slot.m_awayTeam)))
                return false;
    }
    return true;
}

// The record book, when there is one, holds the whole book, opens and reads to its end. A league
// whose book cannot be read is not played: its games would miss their records, and no book may be
// written over it.
bool RecordBookReads(const CString& path) {
    const int64_t size = RegularFileSize(path);
    if (size < 0) return !FileExists(path);
    if (size < RECORD_BOOK_FILE_SIZE) return false;
    CFile book;
    if (!book.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    std::vector<char> part(1 << 16);
    for (int64_t at = 0; at < size; at += int64_t(part.size())) {
        const unsigned want = unsigned(std::min<int64_t>(size - at, int64_t(part.size())));
        if (book.ReadAt(at, part.data(), want) != want) return false;
    }
    return true;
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
    const CString folder = g_programFolder + leagueFolderName + "/";
    CLeagueRecord record;
    if (!LeagueFileHolds(folder + "league.dat", record)) return "league.dat";
    const int32_t playerCount = HeldPlayerCount(folder + "players.dat");
    if (playerCount < 0) return "players.dat";
    if (!TeamFileHolds(folder + "Teams.dat", record.m_teamCount)) return "Teams.dat";
    // Rosters naming players beyond the file's count: the players' file lost its end.
    if (!RostersHold(folder + "Teams.dat", record.m_teamCount, playerCount)) return "players.dat";
    if (!ParkFileHolds(folder + "Park.dat", folder + "Teams.dat", record.m_teamCount)) return "Park.dat";
    if (!ScheduleHolds(folder + "schedule.dat", record.m_teamCount)) return "schedule.dat";
    if (!RecordBookReads(folder + "records.dat")) return "records.dat";
    return CString();
}
