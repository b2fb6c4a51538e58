#include "gameimport/GameImport.h"

#include "core/Helpers.h"
#include "core/Journal.h"
#include "gameimport/ExchangeFile.h"
#include "gameimport/ImportedGameChecks.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "model/ClubNames.h"
#include "season/DayCompletion.h"
#include "core/UserDialogs.h"
#include "model/FailedSave.h"

namespace {

// Each club's record at its number, each player's record at his id in players.dat and over his
// element of g_players (his run-time part stays), and the box lines into their lists.
void StoreClubsAndPlayers(const CExchangeFile& file) {
    for (int side = 0; side < 2; ++side) {
        CTeam club;
        club.m_record = file.TeamRecord(side);
        club.WriteRecord(club.m_record.m_teamNumber);
        for (int k = 0; k < file.Count(side); ++k) {
            const CBoxLineRecord line = file.BoxLine(side, k);
            CPlayer& player = *g_players.GetItem<CPlayer>(line.m_playerId - 1);
            file.CopyPlayerRecord(side, k, player.Record());
            player.WriteRecord(line.m_playerId);
        }
        for (int k = 0; k < file.Count(side); ++k) {
            auto* line = new CBoxLine;
            line->m_record = file.BoxLine(side, k);
            g_importBoxLines[side].Add(line);
        }
    }
}

// The result into the game's slot: runs and innings as their low byte, the pitchers of record
// whole; a postseason win for the slot's winner (equal runs credit the home club); the warning
// when the other copy played the game a second time.
void EnterResult(CScheduleSlot& slot, const CGameResultBlock& result) {
    if (g_league->m_inPostseason)
        g_league->CreditPlayoffWin(result.m_awayRuns > result.m_homeRuns ? slot.m_awayTeam : slot.m_homeTeam);
    slot.m_winningPitcher = result.m_winningPitcher;
    slot.m_losingPitcher = result.m_losingPitcher;
    slot.m_awayRuns = uint8_t(result.m_awayRuns);
    slot.m_homeRuns = uint8_t(result.m_homeRuns);
    slot.m_innings = uint8_t(result.m_innings);
    slot.m_played = 1;
    if (result.m_restarted)
        UserDialogs().ShowInfoBox("The game " + GetTeamName(slot.m_awayTeam) + " @ " + GetTeamName(slot.m_homeTeam),
                    "was RESTARTED !!!");
}

void ImportCheckedGame(const CExchangeFile& file, int displayedDay, int gameNumber) {
    StoreClubsAndPlayers(file);
    const CGameResultBlock result = file.Result();
    const int away = file.TeamNumber(0);
    const int home = file.TeamNumber(1);
    CScheduleDay day;
    day.Read(displayedDay);
    for (CScheduleSlot& slot : day.m_record.m_slots)
        if (slot.m_gameNumber == gameNumber && slot.m_awayTeam == away && slot.m_homeTeam == home)
            EnterResult(slot, result);
    day.Write(displayedDay);
    ReportImportedGameFeats(result, away, home);
    CheckImportedBattingRecords(result, away, home);
    CheckImportedPitchingRecords(result, away, home);
    CompleteDayIfCurrent(displayedDay);
}

}  // namespace

bool ImportGameFromExchangeFile(int displayedDay, int gameNumber, bool confirm) {
    EmptyImportBoxLines();
    // A league closed by a save that could not be finished takes no game.
    if (!g_league->IsLoaded()) return false;
    const CString path = GameExchangeFilePath(gameNumber);
    if (!FileExists(path)) {
        UserDialogs().ShowInfoBox("File not found :", path);
        return false;
    }
    // Every check before the first write: a refused file changes nothing.
    CExchangeFile file;
    CScheduleDay day;
    day.Read(displayedDay);
    const CString refusal = file.Read(path) ? file.Check(day.m_record, gameNumber) : CString("file cannot be read");
    if (!refusal.IsEmpty()) {
        UserDialogs().ShowInfoBox("Game file refused :", refusal);
        return false;
    }
    {
        // The clubs, the players, the slot, the news and the day's close are kept as one.
        CLeagueSave save;
        ImportCheckedGame(file, displayedDay, gameNumber);
    }
    EmptyImportBoxLines();
    if (ReportFailedSave("Nothing of this game was kept.")) return false;
    if (confirm) UserDialogs().ShowInfoBox("Import complete !", "");
    return true;
}
