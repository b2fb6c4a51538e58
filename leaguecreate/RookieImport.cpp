#include "leaguecreate/RookieImport.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/RatingsConversion.h"
#include "leaguecreate/StatsBuilders.h"
#include "leaguecreate/StatsDatabase.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "season/PlayerGeneration.h"
#include "core/UserDialogs.h"

namespace {

// The row number of the first row of a later year than `year`, or the count: the club search
// ends there.
int FirstLaterRow(const CImportRowArray& rows, int year) {
    for (int k = 0; k < rows.Count(); ++k)
        if (DatabaseInt(RowField(rows.Row(k), 2)) > year) return k;
    return rows.Count();
}

// The club of the id's last row of the year before `end` that names one; 0 when none.
int LastClubOf(const CImportRowArray& rows, const CString& id, int year, int end, const std::vector<CImportClub>& clubs) {
    int team = 0;
    for (int k : rows.RowsOf(id)) {
        if (k >= end) break;
        const CString& row = rows.Row(k);
        if (RowField(row, 1) != id || DatabaseInt(RowField(row, 2)) != year) continue;
        if (const int club = ClubOfRow(clubs, row); club != 0) team = club;
    }
    return team;
}

// The folder of the database, asked until master.csv opens; empty when the user gave none or
// chose fictional rookies (which are then generated).
CString AskRookieDatabase() {
    for (;;) {
        const CString typed = UserDialogs().PromptText("Enter path of database:", "Example : STATS");
        if (typed.IsEmpty()) return typed;
        const CString folder = DatabaseFolder(typed);
        if (CanOpenDatabase(folder)) return folder;
        UserDialogs().ShowInfoBox("Could not open database !", "");
        if (UserDialogs().AskYesNo("Enter again?", "(Fictional rookies otherwise)")) continue;
        GenerateFictionalRookies();
        return CString();
    }
}

void BuildRookie(const CImportPlayerEntry& entry, int entriesLeft, bool assign) {
    const CString id = UpperCased(entry.m_id);
    // The first master row is the heading.
    const int masterRow = FindMasterRow(id, 1);
    if (masterRow < 0) return;
    const int year = g_league->m_year;
    CPlayer* player = PlayerFromMasterRow(g_importMasterRows.Row(masterRow), year);
    UserDialogs().ShowWaitBox(ImportProgressText(*player, entriesLeft));
    BuildRookieFielding(id, *player);
    BuildRookieBatting(id, *player);
    BuildRookiePitching(id, *player);
    DeriveImportedRatings(*player);
    DeriveImportedAbilities(*player, true);
    player->ComputeActualGrades();
    player->ComputeValues();
    player->m_bigLeagueContract = 0;
    for (int p = 1; p <= 9; ++p)
        if (player->m_fieldingPct[p] == 0) player->m_fieldingPct[p] = 0.93;
    std::memset(player->m_batHistory, 0, sizeof player->m_batHistory);
    std::memset(player->m_pitHistory, 0, sizeof player->m_pitHistory);
    // A rookie has no experience and may be used in a replay; set before his record is written,
    // so that the reload after the import keeps both (the values above used the conversion's).
    player->m_experienceYears = 0;
    player->m_inRealSeason = 1;
    SaveImportedPlayer(player);
    if (!assign || entry.m_team <= 0 || entry.m_team > std::min<int>(g_league->m_teamCount, MAX_TEAMS)) return;
    CTeam team;
    team.ReadRecord(entry.m_team);
    team.AddPlayer(player->m_playerId);
    team.WriteRecord(entry.m_team);
}

}  // namespace

void BuildRookieIdList() {
    const int year = g_league->m_year;
    for (int k = 0; k < g_importMasterRows.Count(); ++k) {
        const CString& row = g_importMasterRows.Row(k);
        const CString id = RowField(row, 0);
        if (DatabaseInt(RowField(row, 8)) == year && IsNewImportId(id)) g_importPlayerIds.Add(new CImportPlayerEntry(id, 0));
    }
    const std::vector<CImportClub> clubs = ImportClubs();
    const int battingEnd = FirstLaterRow(g_importBattingRows, year);
    const int pitchingEnd = FirstLaterRow(g_importPitchingRows, year);
    for (int i = 0; i < g_importPlayerIds.GetSize(); ++i) {
        CImportPlayerEntry& entry = *g_importPlayerIds.GetItem<CImportPlayerEntry>(i);
        entry.m_team = LastClubOf(g_importBattingRows, entry.m_id, year, battingEnd, clubs);
        if (entry.m_team == 0) entry.m_team = LastClubOf(g_importPitchingRows, entry.m_id, year, pitchingEnd, clubs);
    }
}

void ImportRealRookies() {
    g_rotatingOutfieldPosition = 7;
    g_league->m_rookieDraftPending = 0;
    if (g_league->m_year > 2000) return;
    const bool assign = UserDialogs().AskYesNo("Assign players to original teams ?", "(Draft them otherwise)");
    const CString folder = AskRookieDatabase();
    if (folder.IsEmpty()) return;
    if (!assign) g_league->m_rookieDraftPending = 1;
    UserDialogs().ShowWaitBox("LOADING DATABASE");
    LoadStatsDatabaseForward(folder, g_league->m_year);
    UserDialogs().ShowWaitBox("LOADING IDs");
    g_importPlayerIds.DeleteAll();
    BuildRookieIdList();
    const int entries = g_importPlayerIds.GetSize();
    for (int i = 0; i < entries; ++i) BuildRookie(*g_importPlayerIds.GetItem<CImportPlayerEntry>(i), entries - i, assign);
    g_importMasterRows.Empty();
    g_importBattingRows.Empty();
    g_importPitchingRows.Empty();
    g_importPlayerIds.DeleteAll();
}
