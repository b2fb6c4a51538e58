// The league back on the opening day of its schedule with every season figure cleared;
// careers (history rows, ratings, contracts, career highs) stay.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Paths.h"

namespace {

void EmptyFile(const CString& path) {
    if (FILE* file = OpenTextFile(path, "w")) fclose(file);
}

template <class T>
void Zero(T& block) {
    std::memset(&block, 0, sizeof block);
}

// Zeroes the bytes from `first` up to, not including, `end`.
void ZeroRange(void* first, const void* end) {
    std::memset(first, 0, static_cast<size_t>(static_cast<const char*>(end) - static_cast<const char*>(first)));
}

void ResetTeam(int teamNumber) {
    CTeam team;
    team.ReadRecord(teamNumber);
    for (const char* file : {"tnews", "tdev", "tinj", "ttrans"})
        EmptyFile(LeagueFilePath(CString("news\\") + file + IntToText(teamNumber) + ".txt"));
    CTeamRecord& r = team.m_record;
    if (!r.m_humanControlled)
        for (int slot = DISABLED_SLOTS.m_first; slot < DISABLED_SLOTS.m_first + DISABLED_SLOTS.m_count; ++slot)
            if (r.m_rosterSlots[slot] != 0) team.RemoveFromDisabledList(r.m_rosterSlots[slot]);
    r.m_nextStarter = 1;
    // The standings block, from the games played up to the designated-hitter flag, which stays.
    ZeroRange(&r.m_gamesPlayed, &r.m_useDh);
    Zero(r.m_teamBatting);
    Zero(r.m_teamPitching);
    Zero(r.m_teamFielding);
    r.m_attendance = 0;
    r.m_attendanceRevenue = 0;
    r.m_merchRevenue = 0;
    r.m_broadcastRevenue = 0;
    r.m_playerExpenses = 0;
    r.m_tinjDay = r.m_tnewsDay = r.m_ttransDay = r.m_tdevDay = 0;
    team.WriteRecord(teamNumber);
}

// The age on the league's current date. A player born more than 50 years before the league's
// year (in practice: no birth year) keeps his age: taking a year off at every reset made a
// restarted season's players younger each time; the birthdays and the rollover age him.
void ResetAge(CPlayer& player, const CLeague& league) {
    const int difference = league.m_year - player.m_birthYear;
    if (difference > 50) return;
    if (player.m_birthYear > 1800) player.m_age = static_cast<int16_t>(difference);
    if (BirthdayToCome(player.m_birthMonth, player.m_birthDay, league)) --player.m_age;
}

void ResetPlayer(CPlayer& player, const CLeague& league, bool newYear) {
    player.m_status = 0;
    player.m_injuryDays = 0;
    player.m_dlDaysLeft = 0;
    player.m_injuryStatus = 0;
    ResetAge(player, league);
    for (CBattingLine* line : {&player.m_batVsLhp, &player.m_batVsRhp, &player.m_batHome, &player.m_batAway, &player.m_batRisp,
                               &player.m_batPinchHitting, &player.m_batCloseLate, &player.m_batThisWeek,
                               &player.m_batLastWeek, &player.m_batPostseason})
        Zero(*line);
    for (CPitchingLine* line : {&player.m_pitVsLhb, &player.m_pitVsRhb, &player.m_pitHome, &player.m_pitAway,
                                &player.m_pitThisWeek, &player.m_pitLastWeek, &player.m_pitPostseason})
        Zero(*line);
    Zero(player.m_batSeason);
    Zero(player.m_pitSeason);
    Zero(player.m_batByMonth);
    Zero(player.m_pitByMonth);
    Zero(player.m_batMinors);
    Zero(player.m_pitMinors);
    Zero(player.m_batGameLog);
    Zero(player.m_pitGameLog);
    player.m_batGameLogCount = 0;
    player.m_pitGameLogCount = 0;
    // The season streaks: the 21 bytes from the hitting streak to the saves converted.
    ZeroRange(&player.m_hitStreak, &player.m_savesConverted + 1);
    Zero(player.m_pitchCounts);
    Zero(player.m_reserved2dbe);
    // Every position but the designated hitter's line.
    for (int p = 0; p < 10; ++p) Zero(player.m_fielding[p]);
    if (!newYear) {
        // The same season is played again: awards and single-game bests as it began.
        std::memcpy(&player.m_pitcherOfMonthAwards, player.m_awardCountsSaved, sizeof player.m_awardCountsSaved);
        std::memcpy(&player.m_bestGameRuns, player.m_bestGameSaved, sizeof player.m_bestGameSaved);
    }
}

}  // namespace

void CLeague::ResetForNewSeason(bool newYear, bool runManagers) {
    CScheduleDay opening;
    opening.Read(m_openingDay);
    m_currentDay = m_openingDay;
    m_month = static_cast<int16_t>(opening.m_record.m_month);
    m_dayOfMonth = static_cast<int16_t>(opening.m_record.m_day);
    m_weekday = opening.m_record.m_weekday;
    m_postseasonState = 0;
    m_inPostseason = 0;
    m_rookieDraftPending = 0;
    m_freeAgentPeriod = 0;
    m_offseasonPhase = 1;
    m_activeRosterLimit = 25;
    Zero(m_newsHeadingDay);
    Zero(m_bracket);
    Zero(m_seriesWins);
    m_playoffRound = 0;
    m_quietRosterMoves = 1;

    EmptyFile(LeagueFilePath("news\\lnews.txt"));
    EmptyFile(LeagueFilePath("Trade.dat"));
    EmptyFile(LeagueFilePath("news\\linj.txt"));
    EmptyFile(LeagueFilePath("news\\ltrans.txt"));
    WriteFile();

    const int teams = m_teamCount < MAX_TEAMS ? m_teamCount : MAX_TEAMS;
    for (int n = 1; n <= teams; ++n) ResetTeam(n);
    for (int k = 0; k < g_players.GetSize(); ++k) ResetPlayer(*g_players.GetItem<CPlayer>(k), *this, newYear);

    if (runManagers) RunComputerManagers();
    m_quietRosterMoves = 0;
    if (newYear)
        ShuffleScheduleTeams();
    else
        RenumberSchedule();
}
