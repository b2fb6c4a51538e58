/*
 * Edits the stored schedule one day record at a time: a function reads the day, alters its slots
 * and writes it back, so no schedule data is held between calls. Single games and series share one
 * placing routine, which tests the clubs, their yearly limit and the day's room before it takes a
 * game number. Edits of the opening day, the all-star day and the weekdays must also keep the
 * matching fields of g_league in step. Of these functions, only the opening-day change calls the
 * league's WriteFile.
 */
#include "leaguecreate/ScheduleEdits.h"

#include <algorithm>
#include <cstdlib>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "model/TeamRecord.h"

namespace {

constexpr int LAST_DAY = 365;
constexpr int SLOTS = 20;

// A slot is free when its game number is 0; its club fields are not consulted. The result is -1
// for a full day, so callers must test it before indexing.
int FirstFreeSlot(const CScheduleDayRecord& day) {
    for (int s = 0; s < SLOTS; ++s)
        if (day.m_slots[s].m_gameNumber == 0) return s;
    return -1;
}

void ClearSlot(CScheduleSlot& slot) {
    slot.m_gameNumber = 0;
    slot.m_homeTeam = 0;
    slot.m_awayTeam = 0;
}

// The game entered as the pair's checks allow; `games` is the more games either club has.
AddGameResult PlaceGame(int dayNumber, int home, int away, int games) {
    if (home == away) return AddGameResult::SameTeam;
    if (games >= MAX_SCHEDULED_GAMES) return AddGameResult::TeamFull;
    CScheduleDay day;
    day.Read(dayNumber);
    const int s = FirstFreeSlot(day.m_record);
    if (s < 0) return AddGameResult::DayFull;
    // The league's one source of game numbers passes over the all-star number and stops
    // before the counter wraps.
    const int number = g_league->TakeGameNumber();
    // Returning here leaves the day on disk as it was, since the slot is filled only after a
    // number is in hand.
    if (number == 0) return AddGameResult::NoGameNumber;
    CScheduleSlot& slot = day.m_record.m_slots[s];
    slot.m_gameNumber = number;
    slot.m_homeTeam = static_cast<uint8_t>(home);
    slot.m_awayTeam = static_cast<uint8_t>(away);
    day.Write(dayNumber);
    return AddGameResult::Added;
}

// The larger count is enough for the limit test: if the busier club has room, so has the other.
int MoreScheduledGames(int home, int away) { return std::max(ScheduledGames(home), ScheduledGames(away)); }

}  // namespace

int ReadScheduleDate(const CString& text) {
    CString fields = text;
    // Slashes become commas so that CsvField can split the text, and the added comma closes the
    // last field: "4/3" turns into "4,3,". Text that is no number gives 0 from atoi and fails the
    // range test below.
    for (int i = 0; i < fields.GetLength(); ++i)
        if (fields[i] == '/') fields.SetAt(i, ',');
    fields += ",";
    const int month = std::atoi(CsvField(fields, 0));
    const int day = std::atoi(CsvField(fields, 1));
    if (month < 1 || month > 12 || day < 1 || day > MonthLength(month)) return 0;
    return DayOfYear(day, month);
}

int ScheduledGames(int team) {
    int games = 0;
    for (int d = 1; d <= LAST_DAY; ++d) {
        CScheduleDay day;
        day.Read(d);
        for (const CScheduleSlot& slot : day.m_record.m_slots)
            games += slot.m_gameNumber != 0 && (slot.m_homeTeam == team || slot.m_awayTeam == team);
    }
    return games;
}

AddGameResult AddScheduledGame(int dayNumber, int home, int away) {
    return PlaceGame(dayNumber, home, away, MoreScheduledGames(home, away));
}

int AddScheduledSeries(int firstDay, int games, int home, int away, AddGameResult& last) {
    // The clubs' games are counted once, because each count reads the whole year. The loop then
    // adds its own games: from 100 games, the fourth is tested against 103.
    const int before = MoreScheduledGames(home, away);
    int added = 0;
    last = AddGameResult::Added;
    for (int k = 0; k < games && firstDay + k <= LAST_DAY; ++k) {
        last = PlaceGame(firstDay + k, home, away, before + added);
        // A full day uses up its turn without ending the series. Three games from day 10 with day
        // 11 full go on days 10 and 12, and 2 is returned.
        if (last != AddGameResult::Added && last != AddGameResult::DayFull) break;
        added += last == AddGameResult::Added;
    }
    return added;
}

void DeleteScheduledGame(int dayNumber, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= SLOTS) return;
    CScheduleDay day;
    day.Read(dayNumber);
    CScheduleSlot& slot = day.m_record.m_slots[slotIndex];
    if (slot.m_gameNumber == 0) return;
    // This must be read before ClearSlot zeroes the number.
    const bool allStar = slot.m_gameNumber == ALL_STAR_GAME_NUMBER;
    ClearSlot(slot);
    day.Write(dayNumber);
    if (allStar && g_league->m_allStarDay == dayNumber) g_league->m_allStarDay = 0;
}

bool SetOpeningDay(int dayNumber) {
    CLeague& league = *g_league;
    // In mid-season the calendar stays where the games are; the next reset starts on the new day.
    const bool onOpeningDay = league.m_currentDay == league.m_openingDay && !league.m_inPostseason &&
                              !league.m_postseasonState;
    // The test above compares with the old opening day, so it has to come before this assignment.
    league.m_openingDay = static_cast<int16_t>(dayNumber);
    if (onOpeningDay) {
        CScheduleDay day;
        day.Read(dayNumber);
        league.m_currentDay = static_cast<int16_t>(dayNumber);
        league.m_weekday = day.m_record.m_weekday;
        league.m_month = static_cast<int16_t>(day.m_record.m_month);
        league.m_dayOfMonth = static_cast<int16_t>(day.m_record.m_day);
    }
    return league.WriteFile();
}

bool MaySetAllStarDay(int dayNumber) { return dayNumber != g_league->m_currentDay; }

void SetAllStarDay(int dayNumber) {
    CLeague& league = *g_league;
    if (dayNumber == 0) {
        league.m_allStarDay = 0;
        return;
    }
    const int oldDay = league.m_allStarDay;
    // The old slot is freed and written before the new day is read, so moving the game to the day
    // it already has finds that slot free again.
    if (oldDay >= 1 && oldDay <= LAST_DAY) {
        CScheduleDay day;
        day.Read(oldDay);
        for (CScheduleSlot& slot : day.m_record.m_slots)
            if (slot.m_gameNumber == ALL_STAR_GAME_NUMBER) ClearSlot(slot);
        day.Write(oldDay);
    }
    league.m_allStarDay = dayNumber;
    CScheduleDay day;
    day.Read(dayNumber);
    const int s = FirstFreeSlot(day.m_record);
    if (s < 0) return;
    day.m_record.m_slots[s].m_gameNumber = ALL_STAR_GAME_NUMBER;
    day.Write(dayNumber);
}

int YearStartWeekday() {
    CScheduleDay day;
    day.Read(1);
    return day.m_record.m_weekday;
}

void ShiftYearStart(int& yearStartWeekday) {
    // A value outside 1..6 becomes 1, which covers both the wrap from 7 and an invalid start.
    yearStartWeekday = yearStartWeekday >= 1 && yearStartWeekday < 7 ? yearStartWeekday + 1 : 1;
    int weekday = yearStartWeekday;
    for (int d = 1; d <= LAST_DAY; ++d) {
        CScheduleDay day;
        day.Read(d);
        day.m_record.m_weekday = static_cast<uint8_t>(weekday);
        day.Write(d);
        weekday = weekday % 7 + 1;
    }
    // Read after the loop, so that the league takes the weekday just stored for its current day.
    CScheduleDay current;
    current.Read(g_league->m_currentDay);
    g_league->m_weekday = current.m_record.m_weekday;
}
