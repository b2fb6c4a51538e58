#pragma once
#include "model/ScheduleRecord.h"
#include "platform/Object.h"

// One day of the season, read, changed and written back by whoever needs it; never cached.
class CScheduleDay : public CObject {
public:
    CScheduleDay() : m_record{} {}

    // Reads day d when schedule.dat exists; otherwise the record keeps its contents.
    void Read(int dayNumber);
    // Writes day d, creating schedule.dat when it is missing; other days are untouched.
    void Write(int dayNumber) const;
    // Writes the started mark of slot s of day d to the disk at once, beside the save that holds
    // schedule.dat (Write writes it there as usual): a game begun shows as started when a kill
    // loses its save.
    void WriteStartedMark(int dayNumber, int slotIndex) const;

    CScheduleDayRecord m_record;
};

// Whether a slot holds a game that is to be played: a number above 0 (a negative number is never
// played), and the all-star game only in a league of two sub-leagues, the only one that has
// all-star clubs to seat.
bool HoldsGame(const CScheduleSlot& slot);
// Every slot of the day that holds a game has been played.
bool IsScheduleDayComplete(int dayNumber);
