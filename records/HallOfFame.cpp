/*
 * Formats hall of fame details and writes retired players back to their records. Both save
 * functions hold a CLeagueSave in an inner block, so that it has ended before TellIfNotWritten
 * asks how it went. A player's index in g_retiredPlayers decides his record, so the list must keep
 * its order while it is in use.
 */
#include "records/HallOfFame.h"

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/Player.h"
#include "core/UserDialogs.h"
#include "model/FailedSave.h"

namespace {

// A save that failed, or a write that did not land, is told naming the file. True when all went.
bool TellIfNotWritten(bool written) {
    if (ReportFailedSave("The retired players (retired.dat) were not changed.")) return false;
    if (!written) UserDialogs().ShowInfoBox("Could not write retired.dat :", "the hall of fame was not saved.");
    return written;
}

}  // namespace

CString PlaqueCareerLine(const CPlayer& player) {
    if (player.m_isPitcher)
        return "W : " + IntToText(player.CareerWins()) + ", L : " + IntToText(player.CareerLosses()) +
               ", SV : " + IntToText(player.CareerSaves()) + ", ERA : " + FloatToText(player.CareerEra(), 2);
    return "AVG : " + FloatToText(player.CareerAverage(), 3) + ", Hits : " + IntToText(player.CareerHits()) +
           ", HR : " + IntToText(player.CareerHomeRuns());
}

int InductionYear(const CPlayer& player) {
    int last = 0;
    for (int row = 0; row < kHistoryRows; ++row) {
        const int year = player.m_isPitcher ? player.m_pitHistory[row].m_year : player.m_batHistory[row].m_year;
        // Takes the last used row, not the highest year, and skips gaps: 1990, 1991, 0 gives 1992.
        if (year != 0) last = year;
    }
    return last == 0 ? 0 : last + 1;
}

bool SaveRetiredPlayer(const CPlayer& player) {
    // Matches by address, so a copy of a listed player is not found and gives false without a
    // message.
    int index = 0;
    while (index < g_retiredPlayers.GetSize() && g_retiredPlayers.GetItem<CPlayer>(index) != &player) ++index;
    if (index == g_retiredPlayers.GetSize()) return false;
    bool written = false;
    {
        CLeagueSave save;
        written = WriteRetiredPlayer(index + 1, player);
    }
    return TellIfNotWritten(written);
}

void WriteBackRetiredPlayers() {
    if (!g_retiredPlayers.IsEmpty()) {
        bool written = true;
        {
            CLeagueSave save;
            // The write stands before "&& written" so that one failure does not stop the later
            // players from being written.
            for (int k = 0; k < g_retiredPlayers.GetSize(); ++k)
                written = WriteRetiredPlayer(k + 1, *g_retiredPlayers.GetItem<CPlayer>(k)) && written;
        }
        TellIfNotWritten(written);
    }
    g_retiredPlayers.DeleteAll();
}
