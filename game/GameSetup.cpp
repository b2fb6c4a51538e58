// The constructor: two team numbers become a game ready for its first pitch.
#include <algorithm>
#include <utility>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "game/RealSeasonUse.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "records/RecordBook.h"
#include "core/UserDialogs.h"

namespace {

void SetHumanFlags(CGame& game, int side, const CTeam* team) {
    const uint8_t human = team->m_record.m_humanControlled && !game.m_quickSim ? 1 : 0;
    game.m_humanOffense[side] = human;
    game.m_humanDefense[side] = human;
    game.m_humanSubstitutions[side] = human;
    game.m_humanBaseRunning[side] = human;
}

// Whether the game can end without counting: an exhibition, a game on the all-star day, one the
// user can take over (watched, or handed over by a jump-in) and quit, or one refused at the
// set-up because a club is too small to field nine players and a pitcher.
bool MayNotCount(const CGame& game) {
    const CLeague& league = *g_league;
    if (game.m_exhibition || !game.m_quickSim || league.m_currentDay == league.m_allStarDay) return true;
    if (game.m_awayTeam->m_players.GetSize() < 10 || game.m_homeTeam->m_players.GetSize() < 10) return true;
    for (int option = SIMOPT_JUMP_NO_HITTER; option <= SIMOPT_JUMP_500TH_HOMER; ++option)
        if (league.m_simOptions[option]) return true;
    return false;
}

// The players of the club (organisation and active roster) whose records a game that does not
// count puts back as they were.
void NoteClubPlayers(CGame& game, const CTeam* team) {
    for (int slot = 0; slot < ACTIVE_SLOTS.m_first + ACTIVE_SLOTS.m_count; ++slot) {
        CPlayer* player = FindPlayer(team->m_record.m_rosterSlots[slot]);
        if (player && std::find(game.m_savedPlayers.begin(), game.m_savedPlayers.end(), player) ==
                          game.m_savedPlayers.end())
            game.m_savedPlayers.push_back(player);
    }
}

CTeam* LoadTeam(CGame& game, int side, int number, CRecordReader& teamsFile) {
    CTeam* team = new CTeam;
    team->ReadRecord(number, teamsFile);
    team->BuildActiveList();
    SetHumanFlags(game, side, team);
    return team;
}

bool RosterFits(const CTeam* team) {
    const int limit = g_league->m_activeRosterLimit;
    const CString name = FieldToText(team->m_record.m_name, sizeof team->m_record.m_name);
    if (team->m_players.GetSize() > limit) {
        UserDialogs().ShowInfoBox(name + " has too many players on the roster.", "The maximum is " + IntToText(limit) + "! ");
        return false;
    }
    return true;
}

bool RosterNotEmpty(const CTeam* team) {
    if (team->m_players.GetSize() != 0) return true;
    const CString name = FieldToText(team->m_record.m_name, sizeof team->m_record.m_name);
    UserDialogs().ShowInfoBox(name + " has no players on the roster.",
                "The maximum is " + IntToText(g_league->m_activeRosterLimit) + "! ");
    return false;
}

void SetupSeries(CGame& game) {
    CLeague& league = *g_league;
    game.m_playoffRound = league.m_playoffRound;
    const int round = std::clamp(game.m_playoffRound, 1, 4);
    const int bestOf = league.SeriesLength(round);
    game.m_winsNeeded = bestOf / 2 + 1;
    const int away = game.m_awayTeam->m_record.m_teamNumber;
    for (int series = 0; series < 4; ++series) {
        for (int side = 0; side < 2; ++side) {
            if (league.SeriesTeam(series, round, side) != away) continue;
            game.m_seriesWins[0] = league.SeriesWins(series, round, side);
            game.m_seriesWins[1] = league.SeriesWins(series, round, 1 - side);
            game.m_seriesGameNumber = game.m_seriesWins[0] + game.m_seriesWins[1] + 1;
            game.m_seriesDecider = game.m_seriesGameNumber == bestOf;
            return;
        }
    }
}

// The place of the last game deleted, for the next game to take.
void* g_spareGamePlace = nullptr;

}  // namespace

// A run of games deletes one and makes the next straight after. The next takes the place the
// last one left, its pages already given by the system and still in the cache, rather than a
// stretch of the heap that the allocator may have handed back and that each game would fault
// in and zero page by page.
void* CGame::operator new(std::size_t size, std::align_val_t alignment) {
    if (size == sizeof(CGame) && g_spareGamePlace) return std::exchange(g_spareGamePlace, nullptr);
    return ::operator new(size, alignment);
}

void CGame::operator delete(void* place, std::size_t size, std::align_val_t alignment) {
    if (place && size == sizeof(CGame) && !g_spareGamePlace) {
        g_spareGamePlace = place;
        return;
    }
    ::operator delete(place, size, alignment);
}

CGame::CGame(int homeTeam, int awayTeam, int quickSim, int exhibition, int gameNumber) {
    CLeague& league = *g_league;
    m_monthIndex = std::clamp(int(league.m_month), 4, 9) - 4;

    m_gameNumber = gameNumber;
    m_exhibition = exhibition ? 1 : 0;
    if (gameNumber == ALL_STAR_GAME_NUMBER) {
        m_exhibition = 1;
        const int n = league.m_teamCount;
        homeTeam = CoinFlip() ? n + 1 : n + 2;
        awayTeam = homeTeam == n + 1 ? n + 2 : n + 1;
    }

    m_logFile.Open(LeagueFilePath("box/log" + IntToText(gameNumber) + ".txt"),
                   CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText);

    m_quickSim = quickSim ? 1 : 0;
    g_gameNoteLine = nullptr;

    {
        CRecordReader teamsFile = OpenTeamsFile();
        m_awayTeam = LoadTeam(*this, 0, awayTeam, teamsFile);
        m_homeTeam = LoadTeam(*this, 1, homeTeam, teamsFile);
    }
    // The players' lines come from memory while the park, the record book and the log are read,
    // ready for the lineups and the first pitch.
    const bool realSeason = IsRealSeasonInPlay();
    for (const CTeam* team : {m_awayTeam, m_homeTeam})
        for (int i = 0; i < team->m_players.GetSize(); ++i)
            static_cast<const CPlayer*>(team->m_players[i])->PrefetchGameLines(realSeason);
    if (MayNotCount(*this)) {
        NoteClubPlayers(*this, m_awayTeam);
        NoteClubPlayers(*this, m_homeTeam);
    }
    m_savedRecords.reserve(m_savedPlayers.size());
    for (const CPlayer* player : m_savedPlayers) m_savedRecords.push_back(player->Record());
    // Everyone of an exhibition starts rested and available (after the snapshot, so that the
    // game's end gives the players their own pitch counts and status back).
    if (m_exhibition) {
        ResetPlayersForExhibition(m_awayTeam);
        ResetPlayersForExhibition(m_homeTeam);
    }

    m_park = new CParkRecord{};
    m_park->Read(m_homeTeam->m_record.m_homePark);
    if (!m_quickSim) m_view->LoadBackground(CParkRecord::PicturePath(m_park->m_gamePicture));

    m_recordBook = ReadGameRecordBook();
    for (const CTeam* team : {m_awayTeam, m_homeTeam})
        m_recordBook->PrefetchCounts(team->m_record.m_teamNumber, team->m_record.m_subLeague);
    m_recordBook->KeepGameBlocks(m_awayTeam->m_record.m_teamNumber, m_homeTeam->m_record.m_teamNumber);

    if (!RosterFits(m_awayTeam) || !RosterFits(m_homeTeam) || !RosterNotEmpty(m_awayTeam) ||
        !RosterNotEmpty(m_homeTeam))
        return;

    m_pbpSpeed = 0;
    m_useDH = m_homeTeam->m_record.m_useDh ? 1 : 0;
    if (!m_quickSim) m_view->ChooseManagers(*this);

    m_setupPhase = 1;
    m_leadState = 2;
    m_panelLine = 1;
    m_simUntilInning = 0;
    m_countedPostseason = !exhibition && league.m_inPostseason;
    m_inning = 1;
    m_halfInningsBegun = 1;
    m_runsThisPlay = 0;

    if (!m_quickSim) RankLeaguePlayers();

    m_battingSide = 0;
    m_fieldingSide = 1;
    if (league.m_inPostseason && !exhibition) SetupSeries(*this);

    for (int side = 1; side >= 0; --side) PickStartingPitcher(side);
    for (int side = 0; side < 2; ++side) {
        m_sidePitcher[side] = Team(side)->m_fielders[0];
        if (m_sidePitcher[side]) m_sidePitcher[side]->m_status = STATUS_PLAYING;
    }
    for (int side = 1; side >= 0; --side) BuildLineup(side);
    if (!LineupsPlayable()) return;

    m_currentTeam = Team(m_battingSide);
    m_batter = PlayerInSlot(m_currentTeam, 0);
    m_pitcher = m_sidePitcher[m_fieldingSide];

    m_setupPhase = 0;
    m_setupComplete = 1;
    if (!m_quickSim) {
        AdjustStartersForm();
        m_view->ShowPregame();
    }
    ComputeAttendance();
    m_gameOver = 0;
}

// A club too small to put nine players and a pitcher on the field cannot play: the game would
// send a batter who is not there to the plate.
bool CGame::LineupsPlayable() {
    for (int side = 0; side < 2; ++side) {
        CTeam* team = Team(side);
        if (IsLineupComplete(team, 1) && team->m_fielders[0]) continue;
        const CString name = FieldToText(team->m_record.m_name, sizeof team->m_record.m_name);
        UserDialogs().ShowInfoBox(name + " has not enough players for a lineup.", "The game cannot be played !");
        return false;
    }
    return true;
}

// The computer names its starter from the rotation (a spot starter now and then, the best
// rested of the first three in a series decider); the user confirms or picks his own.
void CGame::PickStartingPitcher(int side) {
    CTeam* team = Team(side);
    CTeamRecord& record = team->m_record;
    m_currentTeam = team;
    team->m_fielders[0] = nullptr;
    // A next starter of 0 (a fresh record) takes the first turn instead of reading slot -1, and
    // keeps it, so that the rotation moves on to the second man after the game.
    const int next = std::clamp(int(record.m_nextStarter), 1, 5);
    if (record.m_nextStarter < 1) record.m_nextStarter = 1;
    if (!m_humanSubstitutions[side]) {
        int staffSlot = RotationSlotForToday(*this, *team, next - 1);
        if (staffSlot != next - 1) record.m_nextStarter = uint8_t(staffSlot + 1);
        if (staffSlot == next - 1 && next == record.m_rotationSize && record.m_staff[18] != 0 &&
            RandomRange(100) < record.m_spotStartPct && MayTakeTheSpotStart(*this, *team))
            staffSlot = 18;
        team->m_fielders[0] = team->FindPlayer(record.m_staff[staffSlot]);
        if (m_seriesDecider && next > 1) {
            for (int slot = 0; slot < 3; ++slot) {
                CPlayer* starter = team->FindPlayer(record.m_staff[slot]);
                if (starter && starter->m_status == STATUS_AVAILABLE) {
                    team->m_fielders[0] = starter;
                    record.m_nextStarter = uint8_t(slot + 1);
                    break;
                }
            }
        }
    } else {
        CPlayer* starter = team->FindPlayer(record.m_staff[next - 1]);
        if (starter && starter->m_status != STATUS_INJURED) team->m_fielders[0] = starter;
        m_view->RunRoster(team, side, 1);
    }
    CheckStartingPitcher(side);
    if (team->m_fielders[0]) m_pitchersUsed[side].Add(team->m_fielders[0]);
}

void CGame::CheckStartingPitcher(int side) {
    if (m_humanSubstitutions[side]) return;
    CPlayer* pitcher = m_currentTeam->m_fielders[0];
    if (!pitcher || pitcher->m_status == STATUS_INJURED ||
        (pitcher->m_status == STATUS_DAY_TO_DAY && pitcher->m_effectivenessPct > 15))
        m_currentTeam->m_fielders[0] = m_currentTeam->FindPlayer(PickPlayerForPosition(POS_P));
}
