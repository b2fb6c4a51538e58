/*
 * Fills the active league with the real players of one season from a statistics database.
 * ImportHistoricLeague asks for the folder and passes it to ImportHistoricLeagueFrom, which has
 * ImportSeasonPlayers load the rows, list each player with his club, then build, save and sign the
 * players one by one; afterwards it prepares the clubs and the season. The steps share the global
 * row arrays and g_importPlayerIds, so the rows must be loaded before the ids are listed, and two
 * imports cannot overlap.
 */
#include "leaguecreate/HistoricImport.h"

#include <algorithm>
#include <vector>

#include "core/Helpers.h"
#include "leaguecreate/LeagueTemplate.h"
#include "leaguecreate/RatingsConversion.h"
#include "leaguecreate/StatsBuilders.h"
#include "leaguecreate/StatsDatabase.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "core/UserDialogs.h"

CImportPlayerEntryArray g_importPlayerIds;

bool IsNewImportId(const CString& id) {
    for (int k = 0; k < g_importPlayerIds.GetSize(); ++k)
        if (g_importPlayerIds.GetItem<CImportPlayerEntry>(k)->m_id == id) return false;
    return true;
}

int FindMasterRow(const CString& upperCaseId, int firstRow) {
    const CString id = UpperCased(upperCaseId);
    // RowsOf supplies candidate rows, but the test on field 0 decides; firstRow lets a caller step
    // over the heading.
    for (int k : g_importMasterRows.RowsOf(id))
        if (k >= firstRow && UpperCased(RowField(g_importMasterRows.Row(k), 0)) == id) return k;
    return -1;
}

CString ImportProgressText(const CPlayer& player, int entriesLeft) {
    return player.FirstName().Left(1) + "." + player.LastName() + " (" + IntToText(entriesLeft) + " left)";
}

void CompleteRealPlayer(CPlayer& player, const CString& playerId, int year, bool rotate) {
    // The builders come before the two conversions, which are handed only the player and neither
    // his id nor the year.
    BuildRealFielding(year, playerId, player);
    BuildRealBatting(year, playerId, player);
    BuildRealPitching(year, playerId, player);
    DeriveImportedRatings(player);
    DeriveImportedAbilities(player, rotate);
    FinishImportedPlayer(player);
}

bool SaveImportedPlayer(CPlayer* player) {
    g_players.Add(player);
    return player->WriteRecord(player->m_playerId) && WritePlayerCount(g_players.GetSize());
}

// The league's clubs by sub-league: abbreviation of the sub-league and, for each club from its
// first to its last team number, its abbreviation and team number. Numbers outside the league
// (a damaged league.dat) are left out.
std::vector<CImportClub> ImportClubs() {
    std::vector<CImportClub> clubs;
    const int teamCount = g_league->ClubCount();
    const int subLeagues = std::clamp<int>(g_league->m_subLeagueCount, 0, 2);
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        const CString subAbbreviation = FieldToText(sub.m_abbreviation, sizeof sub.m_abbreviation);
        // In a league of 16 clubs a stored range of 0 to 20 is read as 1 to 16.
        for (int t = std::max<int>(sub.m_firstTeam, 1); t <= std::min<int>(sub.m_lastTeam, teamCount); ++t) {
            CTeam team;
            team.ReadRecord(t);
            clubs.push_back({subAbbreviation, FieldToText(team.m_record.m_abbreviation, sizeof team.m_record.m_abbreviation),
                             team.m_record.m_teamNumber});
        }
    }
    return clubs;
}

// The club of a row: the last club whose abbreviation is the row's team code and whose
// sub-league's is its league code; 0 when none.
int ClubOfRow(const std::vector<CImportClub>& clubs, const CString& row) {
    const CString team = RowField(row, 3);
    const CString league = RowField(row, 4);
    int found = 0;
    for (const CImportClub& club : clubs)
        if (club.abbreviation == team && club.subLeague == league) found = club.teamNumber;
    return found;
}

namespace {

void ListPlayersOfYear(const CImportRowArray& rows, int year, const std::vector<CImportClub>& clubs) {
    for (int k = 0; k < rows.Count(); ++k) {
        const CString& row = rows.Row(k);
        const int rowYear = DatabaseInt(RowField(row, 2));
        // The rows have to be in ascending order of year, because the first later year ends the
        // scan.
        if (rowYear > year) break;
        const CString id = RowField(row, 1);
        if (rowYear != year || !IsNewImportId(id)) continue;
        // The player's first row of the year fixes his club, even when that is 0; further rows of
        // a man who changed clubs find his id already listed.
        g_importPlayerIds.Add(new CImportPlayerEntry(id, ClubOfRow(clubs, row)));
    }
}

bool SignToClub(int teamNumber, int playerId) {
    // A player without a club stays unsigned, which is no failure: false is kept for a club record
    // that could not be written.
    if (teamNumber <= 0 || teamNumber > std::min<int>(g_league->m_teamCount, MAX_TEAMS)) return true;
    CTeam team;
    team.ReadRecord(teamNumber);
    team.AddPlayer(playerId);
    return team.WriteRecord(teamNumber);
}

}  // namespace

void BuildImportIdList(int year) {
    const std::vector<CImportClub> clubs = ImportClubs();
    ListPlayersOfYear(g_importBattingRows, year, clubs);
    ListPlayersOfYear(g_importPitchingRows, year, clubs);
}

bool ImportSeasonPlayers(const CString& folder, int year, const ImportProgress& progress) {
    // Starts the rotation afresh, so that an earlier import does not affect the positions given in
    // this one.
    g_rotatingOutfieldPosition = 7;
    if (!CanOpenDatabase(folder)) return false;
    // Calling an empty std::function throws, hence the test before each report.
    const auto report = [&progress](const CString& text) {
        if (progress) progress(text);
    };
    report("LOADING DATABASE");
    LoadStatsDatabase(folder, year);
    report("LOADING IDs");
    // Ids left from an earlier run would make IsNewImportId turn away players of this one.
    g_importPlayerIds.DeleteAll();
    BuildImportIdList(year);

    const int entries = g_importPlayerIds.GetSize();
    bool written = true;
    for (int i = 0; i < entries && written; ++i) {
        const CImportPlayerEntry& entry = *g_importPlayerIds.GetItem<CImportPlayerEntry>(i);
        const CString id = UpperCased(entry.m_id);
        // The first master row is the heading.
        const int masterRow = FindMasterRow(id, 1);
        // An id without a master row is passed over and does not count as a failure.
        if (masterRow < 0) continue;
        CPlayer* player = PlayerFromMasterRow(g_importMasterRows.Row(masterRow), year);
        report(ImportProgressText(*player, entries - i));
        CompleteRealPlayer(*player, id, year, true);
        // The player is signed only after his record and the count are written, so a failed save
        // never puts him on a roster.
        written = SaveImportedPlayer(player) && SignToClub(entry.m_team, player->m_playerId);
    }
    // A failed write also leads here, so the rows and ids are released either way.
    g_importMasterRows.Empty();
    g_importBattingRows.Empty();
    g_importPitchingRows.Empty();
    g_importPlayerIds.DeleteAll();
    return written;
}

bool ImportHistoricLeagueFrom(const CString& folder, int year, const ImportProgress& progress) {
    g_rotatingOutfieldPosition = 7;
    if (year > 2000 || year < 1900 || !ImportSeasonPlayers(folder, year, progress)) return false;
    // Each club is read back from its record, so this has to follow the signing of the players.
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.ReadRecord(number);
        SpreadOutfielders(team);
    }
    g_league->RecalculateTotals();
    g_league->m_leagueMode = 1;
    g_league->AdjustTeamMarkets();
    g_league->ResetForNewSeason(false, true);
    return true;
}

bool ImportHistoricLeague(int year) {
    g_rotatingOutfieldPosition = 7;
    // True means that no write failed, not that players came in: a year out of range, an empty
    // path and a database that does not open return it too.
    if (year > 2000 || year < 1900) return true;
    const CString typed = UserDialogs().PromptText("Enter path of database:", "Example : STATS");
    if (typed.IsEmpty()) return true;
    const CString folder = DatabaseFolder(typed);
    if (!CanOpenDatabase(folder)) {
        UserDialogs().ShowInfoBox("Could not open database !", "");
        return true;
    }
    // The database opens: a false from here on is a file that could not be written.
    return ImportHistoricLeagueFrom(folder, year, [](const CString& text) { UserDialogs().ShowWaitBox(text); });
}
