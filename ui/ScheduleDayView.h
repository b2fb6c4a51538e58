#pragma once
#include <functional>

#include "platform/String.h"

struct CScheduleDayRecord;
struct CScheduleSlot;

// How one day of the schedule is drawn, on the season's schedule screen and in the
// commissioner's schedule editor: the "Displayed date :" line and the 220 x 65 game boxes from
// (50, 80), a new column after slots 5 and 11.
struct CDayViewStyle {
    const char* homeNicknamePrefix;   // before the home club's nickname ("at " or "@ ")
    bool probableStarters;            // unplayed games name each side's next starter
};

// "Friday, 4/7/2000": the weekday's name, then month/day/year without leading zeros.
CString ScheduleDateText(int weekday, int month, int day, int year);
void DrawDisplayedDate(const CScheduleDayRecord& day);

// Draws every slot that holds a game and hands each to `buttons` with its box's corner, so the
// screen adds the buttons of its own; "NO SCHEDULED GAMES" when none does. True when any did.
bool DrawDayBoxes(const CScheduleDayRecord& day, const CDayViewStyle& style,
                  const std::function<void(int slot, int x, int y, const CScheduleSlot&)>& buttons);
