/*
 * Fixes the byte layout of league.dat: one league record with its two sub-leagues embedded, packed
 * to one byte so that the structs match the file without conversion. The league code takes game
 * numbers, club counts and series lengths from these fields, and the outcome model reads its base
 * rates from the stored average and totals. Existing files depend on the offsets, so the
 * assertions stop the build when a field moves or changes size. Reserved bytes hold their place
 * and cannot be dropped.
 */
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One sub-league of league.dat (174 bytes).
struct CSubLeague {
    char m_name[25];
    char m_abbreviation[3];
    char m_divisionNames[4][25];
    uint8_t m_teams[4][10];           // team numbers by division, 0 = empty slot
    uint8_t m_designatedHitter;
    uint8_t m_option;                 // sub-league 0: in-game injuries; sub-league 1: computer trades
    uint8_t m_divisionCount;
    uint8_t m_reserved171;
    // Stored ahead of m_firstTeam, so a positional initializer must give the last team before the
    // first.
    uint8_t m_lastTeam;
    uint8_t m_firstTeam;
};
// 25 + 3 + 4 * 25 + 4 * 10 + 6 single bytes = 174. The size alone would miss two fields of equal
// width changing places, so the offsets are checked as well.
static_assert(sizeof(CSubLeague) == 174);
static_assert(offsetof(CSubLeague, m_name) == 0);
static_assert(offsetof(CSubLeague, m_abbreviation) == 25);
static_assert(offsetof(CSubLeague, m_divisionNames) == 28);
static_assert(offsetof(CSubLeague, m_teams) == 128);
static_assert(offsetof(CSubLeague, m_designatedHitter) == 168);
static_assert(offsetof(CSubLeague, m_option) == 169);
static_assert(offsetof(CSubLeague, m_divisionCount) == 170);
static_assert(offsetof(CSubLeague, m_reserved171) == 171);
static_assert(offsetof(CSubLeague, m_lastTeam) == 172);
static_assert(offsetof(CSubLeague, m_firstTeam) == 173);

// Indexes of the simulation options.
enum SimOption {
    SIMOPT_JUMP_NO_HITTER = 0,
    SIMOPT_JUMP_THREE_HOMERS,
    SIMOPT_JUMP_FIVE_HITS,
    SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS,
    SIMOPT_JUMP_NINE_RBI,
    SIMOPT_JUMP_3000TH_HIT,
    SIMOPT_JUMP_500TH_HOMER,
    SIMOPT_DELAY_BETWEEN_GAMES,
    SIMOPT_NOTICE_INJURIES,
    SIMOPT_NOTICE_TRADE_OFFERS,
    SIMOPT_GAME_LOGS,
    // Sizes m_simOptions and so belongs to the file format: the 11 option bytes fill 511 to 521
    // and the sub-leagues start at 522. A twelfth option would push everything behind it, and
    // reordering the options would give saved settings another meaning.
    SIMOPT_COUNT
};

// The saved part of the league: the raw image of league.dat (1048 bytes).
struct CLeagueRecord {
    char m_name[26];
    int16_t m_currentDay;
    int16_t m_gamesPerSeason;
    int16_t m_dayOfMonth;
    int16_t m_month;
    int16_t m_year;
    int16_t m_weekday;
    // The next number to hand out. CLeague::TakeGameNumber turns 0 into 1 and steps over the
    // all-star game's number; giving out 32767 leaves the counter at -32768, and from then on it
    // returns 0.
    int16_t m_gameCounter;
    int16_t m_openingDay;
    // The count as the file gives it; CLeague::ClubCount clamps it to 0..MAX_TEAMS and is the one
    // to bound a loop over clubs.
    int16_t m_teamCount;
    int16_t m_subLeagueCount;
    int16_t m_activeRosterLimit;
    int16_t m_championTeam;
    uint8_t m_leagueMode;             // 0 career, otherwise replay of a historical season
    uint8_t m_reserved51;
    uint8_t m_inPostseason;
    uint8_t m_postseasonState;
    uint8_t m_rookieDraftPending;
    uint8_t m_draftPending;
    uint8_t m_internetLeague;
    uint8_t m_financialSystem;
    uint8_t m_freeAgentPeriod;
    // CLeague::SeriesLength makes 5 or 7 games of whatever is stored: other values below 6 count
    // as 5 and the rest as 7, so 0 gives 5 and 9 gives 7.
    uint8_t m_bestOf[4];              // round r (1..4) at index r - 1
    uint8_t m_reserved63;
    uint8_t m_playoffRound;
    uint8_t m_playoffRounds;
    uint8_t m_reserved66;
    // In series 0, round 2 has its teams at [0][1] and [0][5]: the halves of a row lie 4 apart,
    // which leaves room for four rounds.
    uint8_t m_bracket[4][8];          // series i: team A of round r at [i][r - 1], team B at [i][r + 3]
    uint8_t m_seriesWins[4][8];       // same shape as the bracket
    char m_roundNames[3][40];
    char m_reserved251[40];
    char m_commissionerPassword[20];
    char m_pitcherAwardName[50];
    char m_batterAwardName[50];
    char m_reserved411[100];
    uint8_t m_simOptions[SIMOPT_COUNT];
    CSubLeague m_subLeagues[2];
    uint8_t m_reserved870[2];
    // Kept beside the totals it comes from, and LeagueShares uses it without recomputing it.
    // Whatever changes hits or at-bats must renew it too: 250 hits in 1000 at-bats need 0.250
    // here, or LeagueTotalsHold would not accept the record.
    double m_leagueAvg;
    int32_t m_leagueTotals[9];        // AB, PA, H, 2B, 3B, HR, BB, K, HBP
    int32_t m_reserved916;
    int32_t m_newsHeadingDay[3];      // league news, injuries, transactions
    int32_t m_hallOfFameThresholds[6];
    int32_t m_allStarDay;
    int32_t m_offseasonPhase;
    int32_t m_roleValueAverages[14];  // categories 1..13 at index k; index 0 is never used
    int32_t m_reserved1020;
    double m_hallOfFameAvg;
    double m_hallOfFameEra;
    uint8_t m_simMinors;
    uint8_t m_reserved1041[3];
    int32_t m_cashMaximum;
};

#pragma pack(pop)

static_assert(sizeof(CLeagueRecord) == 1048);
static_assert(offsetof(CLeagueRecord, m_name) == 0);
static_assert(offsetof(CLeagueRecord, m_currentDay) == 26);
static_assert(offsetof(CLeagueRecord, m_gamesPerSeason) == 28);
static_assert(offsetof(CLeagueRecord, m_dayOfMonth) == 30);
static_assert(offsetof(CLeagueRecord, m_month) == 32);
static_assert(offsetof(CLeagueRecord, m_year) == 34);
static_assert(offsetof(CLeagueRecord, m_weekday) == 36);
static_assert(offsetof(CLeagueRecord, m_gameCounter) == 38);
static_assert(offsetof(CLeagueRecord, m_openingDay) == 40);
static_assert(offsetof(CLeagueRecord, m_teamCount) == 42);
static_assert(offsetof(CLeagueRecord, m_subLeagueCount) == 44);
static_assert(offsetof(CLeagueRecord, m_activeRosterLimit) == 46);
static_assert(offsetof(CLeagueRecord, m_championTeam) == 48);
static_assert(offsetof(CLeagueRecord, m_leagueMode) == 50);
static_assert(offsetof(CLeagueRecord, m_reserved51) == 51);
static_assert(offsetof(CLeagueRecord, m_inPostseason) == 52);
static_assert(offsetof(CLeagueRecord, m_postseasonState) == 53);
static_assert(offsetof(CLeagueRecord, m_rookieDraftPending) == 54);
static_assert(offsetof(CLeagueRecord, m_draftPending) == 55);
static_assert(offsetof(CLeagueRecord, m_internetLeague) == 56);
static_assert(offsetof(CLeagueRecord, m_financialSystem) == 57);
static_assert(offsetof(CLeagueRecord, m_freeAgentPeriod) == 58);
static_assert(offsetof(CLeagueRecord, m_bestOf) == 59);
static_assert(offsetof(CLeagueRecord, m_reserved63) == 63);
static_assert(offsetof(CLeagueRecord, m_playoffRound) == 64);
static_assert(offsetof(CLeagueRecord, m_playoffRounds) == 65);
static_assert(offsetof(CLeagueRecord, m_reserved66) == 66);
static_assert(offsetof(CLeagueRecord, m_bracket) == 67);
static_assert(offsetof(CLeagueRecord, m_seriesWins) == 99);
static_assert(offsetof(CLeagueRecord, m_roundNames) == 131);
static_assert(offsetof(CLeagueRecord, m_reserved251) == 251);
static_assert(offsetof(CLeagueRecord, m_commissionerPassword) == 291);
static_assert(offsetof(CLeagueRecord, m_pitcherAwardName) == 311);
static_assert(offsetof(CLeagueRecord, m_batterAwardName) == 361);
static_assert(offsetof(CLeagueRecord, m_reserved411) == 411);
static_assert(offsetof(CLeagueRecord, m_simOptions) == 511);
static_assert(offsetof(CLeagueRecord, m_subLeagues) == 522);
// 522 + 2 * 174 = 870, so a change in the size of CSubLeague shows here too, doubled.
static_assert(offsetof(CLeagueRecord, m_reserved870) == 870);
static_assert(offsetof(CLeagueRecord, m_leagueAvg) == 872);
static_assert(offsetof(CLeagueRecord, m_leagueTotals) == 880);
static_assert(offsetof(CLeagueRecord, m_reserved916) == 916);
static_assert(offsetof(CLeagueRecord, m_newsHeadingDay) == 920);
static_assert(offsetof(CLeagueRecord, m_hallOfFameThresholds) == 932);
static_assert(offsetof(CLeagueRecord, m_allStarDay) == 956);
static_assert(offsetof(CLeagueRecord, m_offseasonPhase) == 960);
static_assert(offsetof(CLeagueRecord, m_roleValueAverages) == 964);   // element 0 is the reserved word
static_assert(offsetof(CLeagueRecord, m_reserved1020) == 1020);
static_assert(offsetof(CLeagueRecord, m_hallOfFameAvg) == 1024);
static_assert(offsetof(CLeagueRecord, m_hallOfFameEra) == 1032);
static_assert(offsetof(CLeagueRecord, m_simMinors) == 1040);
static_assert(offsetof(CLeagueRecord, m_reserved1041) == 1041);
static_assert(offsetof(CLeagueRecord, m_cashMaximum) == 1044);
