#include "model/ScheduleDay.h"

#include "model/League.h"
#include "model/RecordFile.h"

void CScheduleDay::Read(int dayNumber) {
    ReadRecordAt(LeagueFilePath("schedule.dat"), dayNumber, &m_record, sizeof m_record);
}

void CScheduleDay::Write(int dayNumber) const {
    WriteRecordAt(LeagueFilePath("schedule.dat"), dayNumber, &m_record, sizeof m_record);
}
