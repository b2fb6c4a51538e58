/*
 * Lists the experienced players without a club and reports on their offers and signings.
 * BuildFreeAgentPool fills the shared pool in value order; WriteOffersReport borrows it for a
 * listing by name and then puts the value order back.
 */
#include "transactions/FreeAgentPool.h"

#include <cstdio>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "model/ClubNames.h"

CPlayerArray g_freeAgentPool;

namespace {

constexpr int kReportNameWidth = 20;

void SortPoolByValue() {
    // The sort direction is a shared global that WriteOffersReport also changes, so it is set
    // before each sort.
    g_sortDescending = 1;
    g_freeAgentPool.SortBy(CmpPlayerValue);
}

}  // namespace

void BuildFreeAgentPool() {
    g_freeAgentPool.RemoveAll();
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        // Players without a year of experience are left out, as are unused player slots.
        if (!player->m_unsigned || player->m_slotFree || player->m_experienceYears == 0) continue;
        // Building the pool wipes the pending offer of each player it lists, so a rebuild while
        // offers stand loses them.
        player->m_pendingOffer = CContractTerms{};
        g_freeAgentPool.Add(player);
    }
    SortPoolByValue();
}

void AppendSigningLog(const CTeam& team, const CPlayer& player) {
    const char* unit = player.m_contractYearsLeft <= 1 ? "year" : "years";
    AppendNewsLine("news\\agentlog.txt",
                   "1     " + FieldToText(team.m_record.m_name, sizeof team.m_record.m_name) + " : " +
                       PositionAbbrev(player.m_position) + " " + player.FirstName() + " " + player.LastName() +
                       ", for " + IntToGroupedText(player.m_salary) + " per year, over " +
                       IntToText(player.m_contractYearsLeft) + " " + unit + ".");
}

void WriteOffersReport() {
    FILE* file = OpenTextFile(LeagueFilePath("news\\creport.txt"), "w+");
    g_sortDescending = 0;
    g_freeAgentPool.SortBy(CmpPlayerLastName);
    if (file) {
        std::fputs("\n6   Offerings Report :\n\n6   Name                     Salary   Years    Offering Team\n\n", file);
        for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
            const CPlayer& player = *g_freeAgentPool.GetItem<CPlayer>(i);
            // Players without an offering team stay off the report.
            if (player.m_offerTeam <= 0) continue;
            const CString first = player.FirstName();
            CString line = "3   " + PositionAbbrev(player.m_position) + " " + first.Left(1) + " " + player.LastName();
            PadRight(line, kReportNameWidth);  // a longer name is not cut
            line += PadLeft("$ " + IntToGroupedText(player.m_offerSalary), 15) + "    ";
            line += PadLeft(IntToText(player.m_offerYears), 2) + "    ";
            line += PadLeft(GetTeamName(player.m_offerTeam), 15) + "\n";
            std::fputs(line, file);
        }
        std::fclose(file);
    }
    // Runs even when the file could not be opened, because the pool has been sorted by name either
    // way.
    SortPoolByValue();
}
