/*
 * Keeps schedule days as fixed-size records in schedule.dat, indexed by day number, and answers
 * whether a day's games are all played. The completeness check loads a fresh day and passes each
 * slot through HoldsGame, so empty slots never hold a day open.
 */
#include "model/ScheduleDay.h"

#include <cstddef>

#include "core/Journal.h"
#include "model/League.h"
#include "model/RecordFile.h"

void CScheduleDay::Read(int dayNumber) {
    ReadRecordAt(LeagueFilePath("schedule.dat"), dayNumber, &m_record, sizeof m_record);
}

void CScheduleDay::Write(int dayNumber) const {
    WriteRecordAt(LeagueFilePath("schedule.dat"), dayNumber, &m_record, sizeof m_record);
}

void CScheduleDay::WriteStartedMark(int dayNumber, int slotIndex) const {
    // Day 3, slot 2 gives 3 x 504 + 0 + 2 x 24 + 18 = byte 1578.
    const int64_t offset = int64_t(dayNumber) * int64_t(sizeof m_record) + int64_t(offsetof(CScheduleDayRecord, m_slots)) +
                           int64_t(slotIndex) * int64_t(sizeof(CScheduleSlot)) + int64_t(offsetof(CScheduleSlot, m_started));
    WriteBesideSave(LeagueFilePath("schedule.dat"), offset, &m_record.m_slots[slotIndex].m_started,
                    sizeof m_record.m_slots[slotIndex].m_started);
}

bool HoldsGame(const CScheduleSlot& slot) {
    if (slot.m_gameNumber <= 0) return false;
    return slot.m_gameNumber != ALL_STAR_GAME_NUMBER || (g_league && g_league->m_subLeagueCount == 2);
}

bool IsScheduleDayComplete(int dayNumber) {
    // Starts zeroed, so a missing schedule.dat reads as a day without games, which is complete.
    CScheduleDay day;
    day.Read(dayNumber);
    for (const CScheduleSlot& slot : day.m_record.m_slots)
        if (HoldsGame(slot) && !slot.m_played) return false;
    return true;
}
