/*
 * Puts an injury's length in days into words, in whole weeks from seven days up.
 */
#include "core/Helpers.h"
#include "gamestats/Injuries.h"

CString InjuryDurationText(int days) {
    // The two codes go first, or 254 would read as 36 weeks.
    if (days == 255) return "full season";
    if (days == 254) return "career over";
    if (days < 7) return IntToText(days) + " days";
    const int weeks = days / 7;
    const int rest = days % 7;
    // 10 days leave 3 and give 1-2 weeks; 13 leave 6 and give one week.
    if (rest == 3 || rest == 4) return IntToText(weeks) + "-" + IntToText(weeks + 1) + " weeks";
    if (weeks == 1) return "one week";
    return IntToText(weeks) + " weeks";
}
