#pragma once
#include <cstdint>

#include "core/Folders.h"
#include "core/NewsFile.h"
#include "model/LeagueRecord.h"
#include "platform/String.h"

// The league the game falls back to, and the one the build writes into the program folder.
constexpr const char* DEFAULT_LEAGUE_FOLDER = "car2000.lg";

// The one league in play. Its first 1048 bytes are league.dat; the rest lives for the run only.
class CLeague : public CLeagueRecord {
public:
    // Sets the run-time defaults and zeroes the record, as every creator of a league does.
    CLeague();

    // Resets the HTML colours and site folder, then reads league.dat when it exists.
    void ReadFile();
    // Writes the 1048 record bytes at the start of league.dat (created when missing).
    // false when the file could not be written completely.
    bool WriteFile();

    CLeagueRecord& Record() { return *this; }
    const CLeagueRecord& Record() const { return *this; }

    // Playoff bytes by round number (1-based) as the bracket stores them.
    uint8_t& BestOf(int round) { return m_bestOf[round - 1]; }
    uint8_t& SeriesTeam(int series, int round, int side) { return m_bracket[series][round - 1 + 4 * side]; }
    uint8_t& SeriesWins(int series, int round, int side) { return m_seriesWins[series][round - 1 + 4 * side]; }
    // The length of round r's series: its best-of byte when that is 5 or 7, otherwise 5 for a
    // byte below 6 and 7 above, so that every round can be scheduled and decided. Series wins
    // needed are SeriesLength / 2 + 1.
    int SeriesLength(int round) const;
    // The number for a game added to the schedule: the counter's number (a counter of 0 counts
    // as 1, and 5000 is passed over for the all-star game), the counter moved on to the next.
    // 0 when no number below 32,768 is left; the caller then adds no game.
    int TakeGameNumber();
    // The clubs in play, numbered 1..ClubCount(): m_teamCount kept within the club records.
    int ClubCount() const;

    char m_htmlTextColor[10];
    char m_htmlBackgroundColor[10];
    char m_htmlLinkColor[10];
    char m_htmlSiteFolder[40];
    int32_t m_htmlBoxScoreDays;
    uint8_t m_htmlPageSwitches[16];
    uint8_t m_htmlTeamHistory;
    uint8_t m_quietRosterMoves;
    uint8_t m_tradeOfferArrived;
    // The league file that did not read whole (model/LeagueCheck.h): the league is then not
    // loaded, nothing is played in it and nothing is written over its files. Empty when loaded.
    CString m_damagedFile;
    bool IsLoaded() const { return m_damagedFile.IsEmpty(); }

    // The league news files: each call appends one line under the day's dated heading.
    void AppendLeagueNews(const char* line);
    void AppendInjuryNews(const char* line);
    void AppendTransactionNews(const char* line);

    // Release all and start the draft (season/ReleaseAllAndStartDraft.cpp): every organisation
    // emptied, every player an unsigned free agent with a demand, and a 40-round draft of all
    // unsigned players in random order pending in draft.dat with a fresh draft log.
    void ReleaseAllAndStartDraft();

    // The season calendar (season/). The close of a day, once every game of the current day is
    // played: every club and free agent through the day, the date one day on, the monthly,
    // weekly and season jobs, the standings, the postseason, trades, birthdays, the all-star
    // clubs; league.dat saved.
    void AdvanceDay();
    // Monday's job: development (career leagues), the computer clubs' rosters and free-agent
    // moves (outside the postseason), and this week's lines moved to last week's.
    void WeeklyUpdate();
    // Every computer-managed club rebuilds its rosters, staff, charts and lineups and is saved.
    void RunComputerManagers();
    // Games behind, magic numbers and places of every division, saved into the clubs.
    void UpdateStandings();
    // The awards of each sub-league, chosen and announced (season/Awards.cpp).
    void SelectPlayerOfWeek();
    void SelectMonthlyAwards();
    void SelectYearAwards();
    // Tie-breaks and the postseason (season/Postseason.cpp). ScheduleTieBreakGames is true when
    // a tie-break game was added and the postseason must wait for it.
    bool ScheduleTieBreakGames();
    void StartPostseason();
    void ScheduleRoundSeries();
    bool IsPlayoffRoundComplete();
    void AdvancePostseason();
    // One postseason win for the club, called after every postseason game with its winner.
    void CreditPlayoffWin(int team);
    // The two all-star clubs of the all-star day, stored as clubs N + 1 and N + 2 of Teams.dat
    // and announced (season/AllStarTeams.cpp). The game itself is the day's game 5000.
    void PlayAllStarGame();
    // The league's contract passes (season/LeagueContracts.cpp): the contract year-end that
    // opens free agency, September's extension offers and the weekly free-agent moves.
    void ProcessFreeAgents();
    void OfferComputerExtensions();
    void RunComputerFreeAgentMoves();

    // The whole schedule (season/ClearSchedule.cpp): ClearSchedule erases every game of days
    // 1..365 and stamps the league's year into them, and the next game added is number 1;
    // RenumberSchedule erases every result and added game and numbers the games again from 1;
    // ShuffleScheduleTeams renumbers and exchanges the clubs of each division at random.
    void ClearSchedule();
    void RenumberSchedule();
    void ShuffleScheduleTeams();
    // Back to the opening day with every season figure of the league, its clubs and players
    // cleared (season/ResetForNewSeason.cpp); the computer managers run when asked. Writes
    // league.dat and the clubs; the players are changed in memory.
    void ResetForNewSeason(bool newYear, bool runManagers);
    // Last year's finances, cash and market size of every club from its payroll
    // (season/AdjustTeamMarkets.cpp).
    void AdjustTeamMarkets();
    // The turn of the season (season/SeasonRollover.cpp): the year's records, recap and history,
    // aging and retirements, career rows, the rookie draft, club money, the reset, retired
    // players to retired.dat, free agency, rookies and the reload of every player. The real
    // rookies, when the user wants them, come from the historical import that league creation
    // owns (ImportRealRookies, leaguecreate/RookieImport.h), which the caller hands in.
    void ProceedToNextSeason(void (*importRealRookies)());
    // Its first two steps (season/SeasonRecap.cpp): the season's rate records in records.dat, and
    // the final standings, playoff series and TOP 5 lists in the league and club histories.
    void UpdateSeasonRateRecords();
    void WriteSeasonRecap();
    // League averages of the clubs' best values by role and position (season/RoleValueAverages.cpp).
    void ComputeRoleValueAverages();

    // League batting totals and average from the players' real-life lines (season/LeagueTotals.cpp).
    // The caller saves league.dat.
    void RecalculateTotals();
    // Appends a line to the narrative league history, news\lhistory.txt (season/HistoryLists.cpp).
    void AppendLeagueHistory(const char* line);
};

extern CLeague* g_league;

// Appends a line to a dated news file of the league folder under the heading of the league's
// current day (none without a league in play); returns the file's new heading day.
int32_t AppendDatedNewsToday(const char* fileName, int32_t headingDay, const char* line);

// The heading line of the league's current day.
CString TodaysNewsHeading();

// True while a birthday on that month and day is still to come in the league's year, as of its
// current date: one born on it is a year younger than the years between.
bool BirthdayToCome(int month, int day, const CLeague& league);

// setup.dat: the active league's folder name in a 100-byte field, which bounds the length of
// a league's folder name.
constexpr int SETUP_FILE_SIZE = 100;
void ReadSetupFile();
void WriteSetupFile();
