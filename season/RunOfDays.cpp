#include "season/RunOfDays.h"

#include <algorithm>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/SimulationState.h"
#include "core/Stopwatch.h"
#include "game/Game.h"

#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "season/DayCompletion.h"
#include "core/UserDialogs.h"
#include "model/FailedSave.h"

namespace {

constexpr int SLOTS = 20;
constexpr int DELAY_BETWEEN_GAMES_MS = 500;

uint8_t ByteOf(int value) { return uint8_t(std::clamp(value, 0, 255)); }

int PlayerIdOf(const CPlayer* player) { return player ? player->m_playerId : 0; }

CString CityName(const CTeam& team) { return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name); }

CRunOfDaysView g_noView;

}  // namespace

CRunOfDays::CRunOfDays() : m_view(g_noView) {}

CGame* CRunOfDays::PlaySlot(CScheduleDayRecord& day, int dayNumber, int slotIndex, bool quick) {
    CScheduleSlot& slot = day.m_slots[slotIndex];
    if (slot.m_gameNumber <= 0) return nullptr;
    auto* game = new CGame(slot.m_homeTeam, slot.m_awayTeam, quick ? 1 : 0, 0, slot.m_gameNumber);
    if (g_league->m_internetLeague && slot.m_started == 1) game->m_restarted = 1;
    if (game->m_setupComplete) {
        // Saved before the first pitch, so that a game begun and not finished shows as started.
        // In an internet league, where a second start is told to the league keeping it, the mark
        // also goes to the disk at once: a kill during the game loses the game's save with it.
        slot.m_started = 1;
        CScheduleDay record;
        record.m_record = day;
        record.Write(dayNumber);
        if (g_league->m_internetLeague) record.WriteStartedMark(dayNumber, slotIndex);
        game->Play();
    }
    return game;
}

void CRunOfDays::StoreResult(CScheduleSlot& slot, const CGame& game) {
    slot.m_homeTeam = game.m_homeTeam->m_record.m_teamNumber;
    slot.m_awayTeam = game.m_awayTeam->m_record.m_teamNumber;
    slot.m_awayRuns = ByteOf(game.m_teamTotals[0].m_runs);
    slot.m_homeRuns = ByteOf(game.m_teamTotals[1].m_runs);
    slot.m_innings = ByteOf(game.m_halfInningsBegun);
    slot.m_winningPitcher = PlayerIdOf(game.m_winningPitcher);
    slot.m_losingPitcher = PlayerIdOf(game.m_losingPitcher);
    slot.m_timesPlayed = ByteOf(slot.m_timesPlayed + 1);
    slot.m_played = 1;
    if (g_league->m_inPostseason) g_league->CreditPlayoffWin(game.IsLeading(0) ? slot.m_awayTeam : slot.m_homeTeam);
}

void CRunOfDays::PlayGame(int dayNumber, int slotIndex, bool quick) {
    // A league closed by a save that could not be finished is not played on.
    if (slotIndex < 0 || slotIndex >= SLOTS || !g_league->IsLoaded()) return;
    [&] {
        // The game, its slot and the close of the day it completes are saved as one.
        CLeagueSave save;
        CScheduleDay day;
        day.Read(dayNumber);
        CGame* game = PlaySlot(day.m_record, dayNumber, slotIndex, quick);
        if (!game) return;
        CScheduleSlot& slot = day.m_record.m_slots[slotIndex];
        if (game->m_gameOver)
            StoreResult(slot, *game);
        else
            slot.m_played = 0;
        delete game;
        day.Write(dayNumber);
        CompleteDayIfCurrent(dayNumber);
    }();
    ReportFailedSave("Nothing of this game was kept.");
}

void CRunOfDays::SimulateDay() {
    m_stopRequested = false;
    if (!g_league->IsLoaded()) {
        m_stopRequested = true;
        return;
    }
    SimulateDaySaved();
    // Inside a run of days the run's save holds this one: only a day simulated alone can fail here.
    if (ReportFailedSave("Nothing of this day was kept.")) m_stopRequested = true;
}

void CRunOfDays::SimulateDaySaved() {
    CLeague& league = *g_league;
    // A simulated day is saved as one: after a crash the league is at the start or the end of it.
    CLeagueSave save;
    const int dayNumber = league.m_currentDay;
    CScheduleDay day;
    day.Read(dayNumber);
    for (int s = 0; s < SLOTS; ++s) {
        CScheduleSlot& slot = day.m_record.m_slots[s];
        if (!HoldsGame(slot) || slot.m_played) continue;
        CGame* game = nullptr;
        {
            CStopwatch watch(m_figures.secondsInGames);
            game = PlaySlot(day.m_record, dayNumber, s, true);
        }
        ++m_figures.games;
        slot.m_homeTeam = game->m_homeTeam->m_record.m_teamNumber;
        slot.m_awayTeam = game->m_awayTeam->m_record.m_teamNumber;
        bool jumpedIn = false;
        if (game->m_gameOver) {
            StoreResult(slot, *game);
            {
                CStopwatch watch(m_figures.secondsDrawing);
                m_view.GamePlayed(*game);
            }
            jumpedIn = game->m_jumpedIn != 0;
            m_stopRequested = m_view.StopAsked();
            if (league.m_simOptions[SIMOPT_NOTICE_INJURIES]) {
                for (int side = 0; side < 2; ++side) {
                    const CTeam& team = *game->Team(side);
                    if (!game->m_injuryOnSide[side] || !team.m_record.m_humanControlled) continue;
                    if (UserDialogs().AskYesNo("A " + CityName(team) + " Player has been injured !", "Stop simulation ?"))
                        m_stopRequested = true;
                }
            }
        } else {
            // Not set up, or left before its end: the run stops after it.
            m_stopRequested = true;
        }
        {
            // The game's end (statistics, box score, minor-league games) is part of the game.
            CStopwatch watch(m_figures.secondsInGames);
            delete game;
        }
        {
            CStopwatch watch(m_figures.secondsDrawing);
            m_view.GameDone(jumpedIn);
        }
        if (league.m_simOptions[SIMOPT_DELAY_BETWEEN_GAMES]) m_view.PauseBetweenGames(DELAY_BETWEEN_GAMES_MS);
        if (league.m_tradeOfferArrived) {
            m_stopRequested = true;
            league.m_tradeOfferArrived = 0;
        }
        if (m_stopRequested) break;
    }
    day.Write(dayNumber);
    ++m_figures.days;
    {
        CStopwatch watch(m_figures.secondsAdvancing);
        CompleteDayIfCurrent(dayNumber);
    }
    {
        CStopwatch watch(m_figures.secondsDrawing);
        m_view.DayDone();
    }
    if (!m_stopRequested) m_stopRequested = m_view.StopAsked();
}

template <class TEnd>
void CRunOfDays::RunDays(TEnd isOver) {
    CLeague& league = *g_league;
    if (!league.IsLoaded()) return;
    league.m_tradeOfferArrived = 0;
    m_view.RunStarts();
    g_simulating = 1;
    {
        // The whole run is saved as one, with the players written at its end: a crash during it
        // leaves the league where the run began.
        CLeagueSave save;
        // Every run also ends with the season: the calendar stands still once it is over.
        do {
            SimulateDay();
        } while (!m_stopRequested && !isOver() && !league.m_postseasonState);
        WriteAllPlayers();
    }
    g_simulating = 0;
    // A run whose save failed stands where it began.
    if (ReportFailedSave("Nothing of these days was kept.")) m_stopRequested = true;
}

void CRunOfDays::SimulateWeek() {
    RunDays([] { return g_league->m_weekday == 1; });
}

void CRunOfDays::SimulateMonth() {
    RunDays([] { return g_league->m_dayOfMonth == 1; });
}

void CRunOfDays::SimulateSeason(bool stopBeforePlayoffs) {
    if (stopBeforePlayoffs)
        RunDays([] { return g_league->m_inPostseason != 0; });
    else
        RunDays([] { return false; });
}
