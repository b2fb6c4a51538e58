/*
 * Adds a section to a report that the caller opens and closes, taking each player's figures
 * straight from his record and changing none of them.
 */
#include "reports/DisabledList.h"

#include "core/Helpers.h"
#include "gamestats/Injuries.h"
#include "model/InjuryType.h"
#include "reports/ReportFile.h"

void WriteDisabledList(CReportFile& file, const CPlayerArray& disabled) {
    if (disabled.GetSize() == 0) return;
    file.Line("~");
    file.Line("6  DISABLED LIST :");
    file.EmptyLine();
    file.Line("6  Player                    Recovery Time       Days on DL left ");
    for (int i = 0; i < disabled.GetSize(); ++i) {
        const CPlayer& player = *disabled.GetItem<CPlayer>(i);
        // The last two cells are right-aligned in 15 places each: "12 days" gets eight spaces in
        // front, keeping the columns even.
        file.Line(LinkCell(PlayerPageTarget(player), 10, "  " + FirstNameText(player) + " " + LastNameText(player), 38) +
                  PadLeft(InjuryDurationText(player.m_injuryDays), 15) + " " +
                  PadLeft(IntToText(player.m_dlDaysLeft) + " days", 15) + " ");
        // An injury type of 0 or past the table read from injury.txt names no diagnosis.
        file.Line("3  Diagnosis : " + InjuryTypeName(player.m_injuryType) + " ");
    }
}
