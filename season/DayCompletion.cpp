/*
 * Advances the league's day, checking the schedule only when the number is the current day's.
 */
#include "season/DayCompletion.h"

#include "model/League.h"
#include "model/ScheduleDay.h"

bool CompleteDayIfCurrent(int dayNumber) {
    if (dayNumber != g_league->m_currentDay || !IsScheduleDayComplete(dayNumber)) return false;
    g_league->AdvanceDay();
    return true;
}
