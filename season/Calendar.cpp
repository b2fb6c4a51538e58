#include "season/Calendar.h"

#include <algorithm>
#include <cstring>

#include "core/NewsFile.h"
#include "core/SimulationState.h"
#include "core/Stopwatch.h"
#include "model/DailyUpkeep.h"
#include "model/League.h"
#include "model/RecordFile.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "season/AdvanceTimes.h"
#include "season/Development.h"
#include "platform/File.h"
#include "transactions/ComputerTrades.h"

CAdvanceTimes g_advanceTimes;

bool IsRegularSeasonOver() {
    // One opening of schedule.dat for the whole scan: it runs at the close of every day.
    const int first = std::max<int>(g_league->m_currentDay, 0);
    CFile file;
    if (!file.Open(LeagueFilePath("schedule.dat"), CFile::modeRead | CFile::typeBinary)) return true;
    const int64_t offset = static_cast<int64_t>(first) * sizeof(CScheduleDayRecord);
    if (file.Seek(offset, CFile::begin) != offset) return true;
    CScheduleDayRecord day;
    for (int d = first; d <= LAST_SCHEDULE_DAY; ++d) {
        if (file.Read(&day, sizeof day) != sizeof day) break;
        for (const CScheduleSlot& slot : day.m_slots)
            if (HoldsGame(slot)) return false;
    }
    return true;
}

bool ScheduleHoldsRegularSeason() {
    CFile file;
    if (!file.Open(LeagueFilePath("schedule.dat"), CFile::modeRead | CFile::typeBinary)) return false;
    if (file.Seek(sizeof(CScheduleDayRecord), CFile::begin) != int64_t(sizeof(CScheduleDayRecord))) return false;
    CScheduleDayRecord day;
    for (int d = 1; d <= LAST_SCHEDULE_DAY; ++d) {
        if (file.Read(&day, sizeof day) != sizeof day) break;
        for (const CScheduleSlot& slot : day.m_slots)
            if (slot.m_gameNumber > 0 && slot.m_gameNumber != ALL_STAR_GAME_NUMBER) return true;
    }
    return false;
}

namespace {

// A computer-managed club never starts a day with more active players than the limit allows
// (an injured man left on the active roster could make it so): its computer manager rebuilds
// the levels, and the game set-up will accept the club.
void KeepActiveRosterWithinLimit(CTeam& team) {
    if (team.m_record.m_humanControlled) return;
    if (team.CountActive() > g_league->m_activeRosterLimit) team.RunComputerManager();
}

// Step 2 of the close of a day: clubs that played move healed players off the disabled list;
// clubs that rested also count their players' day down first.
void BringTeamsThroughDay(const bool (&onCard)[MAX_TEAMS + 1]) {
    const int teamCount = g_league->ClubCount();
    for (int t = 1; t <= teamCount; ++t) {
        CTeam team;
        const bool read = team.ReadRecord(t);
        const CTeamRecord asRead = team.m_record;
        if (!onCard[t]) {
            team.BuildOrganisationList();
            team.DailyUpdate(false);
            if (!g_simulating) team.SavePlayers();
        }
        team.ActivateHealedPlayers();
        KeepActiveRosterWithinLimit(team);
        // The spots of a player of the user's club hurt today go to the replacements a simulated
        // game takes, so that his next watched game finds them filled; the club's news tells it.
        if (team.m_record.m_humanControlled) team.FillEmptiedSpots(team.m_record);
        // Most clubs come through the day as they were read: the file holds them already.
        if (!read || std::memcmp(&asRead, &team.m_record, sizeof asRead) != 0) team.WriteRecord(t);
    }
}

// Free agents count their injuries down and rest like the players of a club on a rest day, and
// everyone whose birthday it is turns a year older.
void BringPlayersThroughDay() {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (player->m_slotFree || !player->m_unsigned) continue;
        AdvancePlayerDay(*player);
        UpdatePitcherRest(*player, false);
    }
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (!player->m_slotFree) AgePlayerOnBirthday(*player);
    }
}

// The weekly development of a career league: every organisation player of every club, pitchers
// and batters each by their own rules. The club record is not written back.
void DevelopAllPlayers() {
    const int teamCount = g_league->ClubCount();
    for (int t = 1; t <= teamCount; ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.BuildOrganisationList();
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            if (player.m_isPitcher)
                DevelopPitcher(player, team);
            else
                DevelopBatter(player, team);
        }
        if (!g_simulating) team.SavePlayers();
    }
}

}  // namespace

void CLeague::AdvanceDay() {
    // The day's news (players healed and activated, weekly development, roster moves and trades)
    // reaches each file through one opening of it rather than one for every line: nothing of the
    // day reads the news back.
    CNewsBatch news;
    // 1. The day's card: every club standing in a slot, whatever its game number or result.
    CScheduleDay day;
    day.Read(m_currentDay);
    bool onCard[MAX_TEAMS + 1] = {};
    for (const CScheduleSlot& slot : day.m_record.m_slots) {
        for (int t : {slot.m_homeTeam, slot.m_awayTeam})
            if (t >= 1 && t <= MAX_TEAMS) onCard[t] = true;
    }
    // 2. Every club through the day.
    {
        CStopwatch watch(g_advanceTimes.m_clubsThroughDay);
        BringTeamsThroughDay(onCard);
    }

    // 3.-5. The calendar moves on one day.
    ++m_currentDay;
    if (++m_dayOfMonth > MonthLength(m_month)) {
        ++m_month;
        m_dayOfMonth = 1;
        if (m_month == 9 && !m_inPostseason) {
            m_activeRosterLimit = 40;
            CStopwatch watch(g_advanceTimes.m_computerManagers);
            OfferComputerExtensions();
            RunComputerManagers();
        }
        if (m_month >= 5 && m_month <= 10 && !m_inPostseason) SelectMonthlyAwards();
    }
    if (m_month > 12) {
        ++m_year;
        m_month = 1;
    }
    // 6. A new week starts on Monday.
    if (++m_weekday > 7) {
        m_weekday = 1;
        WeeklyUpdate();
        if (!m_inPostseason) SelectPlayerOfWeek();
    }
    // 7. Standings.
    {
        CStopwatch watch(g_advanceTimes.m_standings);
        UpdateStandings();
    }
    // 8. The end of the regular season, or the next postseason round.
    if (m_inPostseason) {
        if (!m_postseasonState && IsPlayoffRoundComplete()) AdvancePostseason();
    } else if (!m_postseasonState && IsRegularSeasonOver() && !ScheduleTieBreakGames()) {
        m_activeRosterLimit = 25;
        RunComputerManagers();
        m_inPostseason = 1;
        StartPostseason();
    }
    // 9. Trades: old offers expire every day; the computer proposes new ones until July ends.
    {
        CStopwatch watch(g_advanceTimes.m_trades);
        ExpireTradeProposals();
        if (m_month < 8) GenerateComputerTrades();
    }
    // 10.-11. Free agents and birthdays.
    {
        CStopwatch watch(g_advanceTimes.m_playersThroughDay);
        BringPlayersThroughDay();
    }
    // 13. The all-star clubs are chosen when the calendar reaches the all-star day.
    if (m_currentDay == m_allStarDay) {
        CStopwatch watch(g_advanceTimes.m_allStar);
        PlayAllStarGame();
    }
    // 14.
    CStopwatch watch(g_advanceTimes.m_leagueFile);
    WriteFile();
}

void CLeague::WeeklyUpdate() {
    // 1. Development, in career leagues only.
    if (m_leagueMode == 0) {
        CStopwatch watch(g_advanceTimes.m_development);
        DevelopAllPlayers();
    }
    // 2. The computer clubs' rosters and free-agent moves, outside the postseason.
    if (!m_inPostseason) {
        CStopwatch watch(g_advanceTimes.m_computerManagers);
        RunComputerManagers();
        RunComputerFreeAgentMoves();
    }
    // 3. This week's lines become last week's, for the Player of the Week.
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        player->m_batLastWeek = player->m_batThisWeek;
        player->m_pitLastWeek = player->m_pitThisWeek;
        player->m_batThisWeek = CBattingLine{};
        player->m_pitThisWeek = CPitchingLine{};
    }
}

void CLeague::RunComputerManagers() {
    const int teamCount = ClubCount();
    for (int t = 1; t <= teamCount; ++t) {
        CTeam team;
        team.ReadRecord(t);
        if (team.m_record.m_humanControlled) continue;
        team.RunComputerManager();
        team.WriteRecord(t);
    }
}
