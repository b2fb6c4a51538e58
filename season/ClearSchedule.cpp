// Whole-schedule operations over days 1..365 of schedule.dat: erasing every game, renumbering
// the games of a schedule that is played again, and for a new year the same schedule with the
// clubs of each division exchanged among themselves at random.
#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "platform/File.h"

namespace {

constexpr int DAYS_IN_SCHEDULE = 365;

// Leaves the game number and both clubs alone, so a pairing stays in its slot to be played again.
void ClearResults(CScheduleSlot& slot) {
    slot.m_winningPitcher = 0;
    slot.m_losingPitcher = 0;
    slot.m_timesPlayed = 0;
    slot.m_homeRuns = 0;
    slot.m_awayRuns = 0;
    slot.m_innings = 0;
    slot.m_started = 0;
    slot.m_played = 0;
}

struct CShuffledTeam {
    int oldNumber;
    int newNumber;
};

// Gives 0 for an empty side (0) and also for a club number that the map does not hold.
int MapShuffledTeam(const std::vector<CShuffledTeam>& map, int team) {
    if (team == 0) return 0;
    for (const CShuffledTeam& entry : map)
        if (entry.oldNumber == team) return entry.newNumber;
    return 0;
}

// Days past 365 hold only what a late postseason added: every game, result and mark there goes,
// so that no stale game waits in next year's postseason days.
void ClearDaysAfterTheYear() {
    CFile file;
    int days = 0;
    // The bound takes day d to be record d and counts record 0 too: a file of 366 records ends at
    // day 365 and the loop below does nothing, one of 370 has days 366 to 369 cleared. A file that
    // does not open leaves days at 0, so nothing is written.
    if (file.Open(LeagueFilePath("schedule.dat"), CFile::modeRead | CFile::typeBinary))
        days = static_cast<int>(file.GetLength() / sizeof(CScheduleDayRecord));
    file.Close();
    CScheduleDay day;
    for (int d = DAYS_IN_SCHEDULE + 1; d < days; ++d) {
        day.Read(d);
        std::memset(day.m_record.m_slots, 0, sizeof day.m_record.m_slots);
        day.m_record.m_reserved500 = 0;
        day.m_record.m_addedGames = 0;
        day.Write(d);
    }
}

}  // namespace

void CLeague::ClearSchedule() {
    CScheduleDay day;
    for (int d = 1; d <= DAYS_IN_SCHEDULE; ++d) {
        day.Read(d);
        std::memset(day.m_record.m_slots, 0, sizeof day.m_record.m_slots);
        day.m_record.m_reserved500 = 0;
        day.m_record.m_addedGames = 0;
        day.m_record.m_year = m_year;
        day.Write(d);
    }
    ClearDaysAfterTheYear();
    m_gameCounter = 1;
}

void CLeague::RenumberSchedule() {
    // Reset before the loop, because the loop takes its new numbers from TakeGameNumber in day and
    // slot order.
    m_gameCounter = 1;
    CScheduleDay day;
    for (int d = 1; d <= DAYS_IN_SCHEDULE; ++d) {
        day.Read(d);
        for (CScheduleSlot& slot : day.m_record.m_slots) {
            // Tie-break and postseason games added to the day go.
            if (day.m_record.m_addedGames) {
                slot.m_gameNumber = 0;
                slot.m_homeTeam = 0;
                slot.m_awayTeam = 0;
            }
            // Empty slots stay at 0, and a game on the all-star day keeps the number it has, which
            // ShuffleScheduleTeams later compares with ALL_STAR_GAME_NUMBER.
            if (slot.m_gameNumber > 0 && d != m_allStarDay) slot.m_gameNumber = TakeGameNumber();
            ClearResults(slot);
        }
        day.m_record.m_reserved500 = 0;
        // Cleared only after the slot loop, which reads it for each slot to decide whether the day
        // is emptied.
        day.m_record.m_addedGames = 0;
        day.Write(d);
    }
    ClearDaysAfterTheYear();
}

void CLeague::ShuffleScheduleTeams() {
    RenumberSchedule();
    std::vector<CShuffledTeam> map;
    const int subLeagues = m_subLeagueCount < 2 ? m_subLeagueCount : 2;
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague& sub = m_subLeagues[s];
        for (int d = 0; d < sub.m_divisionCount && d < 4; ++d) {
            const auto& division = sub.m_teams[d];
            std::vector<int> from;
            for (uint8_t team : division)
                if (team != 0) from.push_back(team);
            std::vector<int> to = from;
            // Each round pairs one club not yet replaced with one number not yet given, so the map
            // is one-to-one within a division and no two clubs merge. With clubs 3, 7, 9, a draw
            // of a = 1 and b = 0 sends 7 to 3 and leaves 3, 9 and 7, 9. A club may draw its own
            // number.
            while (!from.empty()) {
                const int a = RandomRange(static_cast<int>(from.size())) - 1;
                const int b = RandomRange(static_cast<int>(to.size())) - 1;
                map.push_back({from[a], to[b]});
                from.erase(from.begin() + a);
                to.erase(to.begin() + b);
            }
        }
    }
    CScheduleDay day;
    for (int d = 1; d <= DAYS_IN_SCHEDULE; ++d) {
        day.Read(d);
        day.m_record.m_reserved500 = 0;
        day.m_record.m_year = m_year;
        for (CScheduleSlot& slot : day.m_record.m_slots) {
            slot.m_homeTeam = static_cast<uint8_t>(MapShuffledTeam(map, slot.m_homeTeam));
            slot.m_awayTeam = static_cast<uint8_t>(MapShuffledTeam(map, slot.m_awayTeam));
            if (slot.m_gameNumber == ALL_STAR_GAME_NUMBER) slot.m_homeTeam = slot.m_awayTeam = 0;
            ClearResults(slot);
        }
        day.m_record.m_addedGames = 0;
        day.Write(d);
    }
}
