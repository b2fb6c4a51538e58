// Deleting a game closes it: minor-league games, box score, standings, records, rotation,
// export, saving both clubs, and for a game that does not count, putting its players back.
#include "game/GameExchange.h"

#include "core/Helpers.h"
#include "core/Prefetch.h"
#include "core/SimulationState.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "records/RecordBook.h"
#include "core/UserDialogs.h"

namespace {

// The day's minor-league games have pushed the club's players out of the processor's caches:
// their status is asked for some players ahead rather than waited for a player at a time.
void SettleStatusAfterGame(CTeam* team) {
    const CPlayerArray& players = team->m_players;
    WalkPrefetchingAhead(
        players.GetSize(), 4,
        [&](int i) {
            const CPlayer* player = players.GetItem<CPlayer>(i);
            PrefetchFields(player->m_status, player->m_injuryStatus);
        },
        [&](int i) {
            CPlayer* player = players.GetItem<CPlayer>(i);
            if (player->m_status < STATUS_TIRED) player->m_status = STATUS_AVAILABLE;
            if (player->m_injuryStatus) player->m_status = STATUS_DAY_TO_DAY;
        });
}

// The organisation's players, and those of the list the injuries were managed over that the
// moves took out of it, each written once.
void SaveClubPlayers(CTeam* team, const CPlayerArray& managed) {
    for (int i = 0; i < managed.GetSize(); ++i) {
        CPlayer* player = managed.GetItem<CPlayer>(i);
        if (!team->FindPlayer(player->m_playerId)) team->m_players.Add(player);
    }
    team->SavePlayers();
}

void MoveRotationOn(CTeam* team) {
    CTeamRecord& record = team->m_record;
    ++record.m_nextStarter;
    if (record.m_nextStarter > record.m_rotationSize) record.m_nextStarter = 1;
}

}  // namespace

CGame::~CGame() {
    CLeague& league = *g_league;
    m_pbpLines.DeleteAll();
    m_scoringRunners.RemoveAll();
    m_logFile.Close();
    const bool watched = !m_quickSim || m_simUntil;

    if (m_setupComplete) {
        const bool allStar = m_gameNumber == ALL_STAR_GAME_NUMBER;
        const auto writeBoxScores = [&] {
            if (m_gameOver && m_gameNumber != 0 && (!m_exhibition || allStar)) WriteBoxScore(1);
            if (m_gameOver && m_exhibition && !allStar && watched) WriteBoxScore(0);
        };
        // The minor-league games change nothing a box score tells. One that is not shown is
        // written first, while the game's players and lines are still at hand rather than pushed
        // out of the processor's caches by those games; one that is shown comes after them.
        if (!watched) writeBoxScores();
        if (league.m_simMinors && !m_exhibition && !league.m_inPostseason && m_gameOver) {
            if (!m_quickSim) UserDialogs().ShowWaitBox("SIMULATING MINOR LEAGUE");
            PlayClubsMinorLeagueGames();
        }
        if (watched) writeBoxScores();
    }
    if (league.m_currentDay == league.m_allStarDay) m_exhibition = 1;
    const bool counts = m_setupComplete && m_gameOver && !m_exhibition;
    // The book as the game took it, or written out whole.
    bool bookAsLeft = !m_recordsChanged;

    SettleStatusAfterGame(m_awayTeam);
    SettleStatusAfterGame(m_homeTeam);
    if (counts) {
        if (!league.m_inPostseason) UpdateTeamRecords();
        if (m_recordsChanged)
            bookAsLeft = m_recordBook->WriteGameBlocks(m_awayTeam->m_record.m_teamNumber,
                                                       m_homeTeam->m_record.m_teamNumber);
        ReportGameFeats();
        SettleGameFinances();
        for (CTeam* team : {m_awayTeam, m_homeTeam}) {
            MoveRotationOn(team);
            team->BuildOrganisationList();
            team->DailyUpdate(true);
        }
        const bool exported =
            league.m_internetLeague && UserDialogs().AskYesNo("Export the results to a file ?", "(For internet league)");
        if (exported) ReportExport(WriteGameExchangeFile(), GameExchangeFilePath());
        for (int side = 0; side < 2; ++side) {
            CTeam* team = Team(side);
            // The injuries' moves reach players.dat with the club's players below rather than
            // in a write of their own before the computer manager's answer.
            CPlayerArray managed;
            if (m_injuryOnSide[side]) {
                managed = team->m_players;
                if (!team->ManageInjuries(false)) managed.RemoveAll();
            }
            // The organisation listed above stands unless the injuries' moves (or an export)
            // came in between.
            if (m_injuryOnSide[side] || exported) team->BuildOrganisationList();
            team->ResetPlayersGameState();
            if (!g_simulating) SaveClubPlayers(team, managed);
            team->WriteRecord(team->m_record.m_teamNumber);
        }
    }

    for (auto& side : m_slotPlayers)
        for (CObArray& slot : side) slot.RemoveAll();
    for (CObArray& pitchers : m_pitchersUsed) pitchers.RemoveAll();
    delete m_awayTeam;
    delete m_homeTeam;
    delete m_park;
    ReturnGameRecordBook(m_recordBook, bookAsLeft);
    m_recordBook = nullptr;
    if (watched) m_view->ShowParkAfterGame();

    // A game that does not count leaves nothing behind. Only the two clubs' players are put
    // back as they were before the first pitch: everyone else keeps what the day so far gave
    // him, though a week or a season of simulation has not written it to players.dat yet.
    if (!counts) {
        for (size_t i = 0; i < m_savedPlayers.size(); ++i) {
            CPlayer* player = m_savedPlayers[i];
            player->Record() = m_savedRecords[i];
            player->ResetGameState();
            // A watched game may have written its half-played lines to players.dat: a player's
            // screen opened during it writes his record, and so does a jump into the game.
            if (watched) player->WriteRecord(player->m_playerId);
        }
    }
    ClearGameNotes();
    // The game's news reaches its files, still inside the save that holds the game.
    m_newsBatch.reset();
}
