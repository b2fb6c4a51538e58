/*
 * Helpers the team screens share: saving a club's record, asking a percentage and opening a
 * player's screen.
 */
#include "teamscreens/TeamLists.h"

#include <cstdlib>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/Team.h"
#include "playerscreens/PlayerScreen.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Input.h"

int g_teamSortColumn = 20;

bool SaveTeamRecord(CTeam& team) {
    const int number = team.m_record.m_teamNumber;
    bool written = false;
    {
        // The block ends the save object's life before ReportFailedSave is asked, so the answer
        // covers the finished save.
        CLeagueSave save;
        written = team.WriteRecord(number);
    }
    // A save that failed is told and the league read back; the club shows what the disk holds.
    if (ReportFailedSave("The team's changes were not kept.")) {
        team.ReadRecord(number);
        return false;
    }
    if (written) return true;
    ShowInfoBox("Could not save the team :", FieldToText(team.m_record.m_name, sizeof team.m_record.m_name));
    team.ReadRecord(number);
    return false;
}

void AskPercentage(const char* question, int lowest, uint8_t& value) {
    const CString range = "(" + IntToText(lowest) + "-100)";
    const CString answer = PromptText(question, range);
    g_command = 0;
    if (answer.IsEmpty()) return;
    // Text without a leading number reads as 0, which a lowest of 1 refuses.
    const int pct = std::atoi(answer);
    if (pct >= lowest && pct <= 100) {
        value = uint8_t(pct);
        return;
    }
    ShowInfoBox("Invalid percentage !", range);
    g_command = 0;
}

bool ShowClubPlayer(CTeam& team, int playerId) {
    CPlayer* player = team.FindPlayer(playerId);
    if (!player) return false;
    {
        // The screen is gone before g_command is cleared, so the command that closed it does not
        // reach the caller's own loop.
        CPlayerScreen screen(player, &team);
        screen.Run();
    }
    g_command = 0;
    return true;
}

bool ShowLeaguePlayer(int playerId) {
    // Looks through the league instead of one club's list, and so opens the screen with a null
    // club.
    CPlayer* player = FindPlayer(playerId);
    if (!player) return false;
    {
        CPlayerScreen screen(player, nullptr);
        screen.Run();
    }
    g_command = 0;
    return true;
}
