#pragma once
#include <cstddef>
#include <cstdint>

constexpr int MAX_TEAMS = 40;

#pragma pack(push, 1)

// One entry of a depth chart row: who, and how often he starts there (0..100).
struct CDepthChartEntry {
    uint16_t m_playerId;
    uint8_t m_startPct;
    uint8_t m_pad;
};

// One batting-order slot: who, and the position code he plays (1 P .. 10 DH, 0 none).
struct CLineupEntry {
    uint16_t m_playerId;
    uint8_t m_position;
    uint8_t m_pad;
};

// The club's season batting (64 bytes); the rates are recomputed after every addition.
struct CTeamBattingTotals {
    double m_avg;
    double m_obp;
    double m_slg;
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_reserved30;
    uint16_t m_doubles;
    uint16_t m_triples;
    uint16_t m_homeRuns;
    uint16_t m_runs;
    uint16_t m_rbi;
    uint16_t m_stolenBases;
    uint16_t m_caughtStealing;
    uint16_t m_walks;
    uint8_t m_reserved48[4];
    uint16_t m_hitByPitch;
    uint16_t m_plateAppearances;
    uint8_t m_reserved56[8];
};

// The club's season pitching (64 bytes).
struct CTeamPitchingTotals {
    double m_era;
    double m_oppAvg;
    uint16_t m_inningsPitched;
    uint16_t m_inningsThirds;    // outs beyond the whole innings, 0..2
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_runs;
    uint16_t m_earnedRuns;
    uint16_t m_walks;
    uint16_t m_wins;
    uint16_t m_losses;
    uint16_t m_saves;
    uint8_t m_reserved36[4];
    uint16_t m_hitBatsmen;
    uint8_t m_reserved42[4];
    uint16_t m_completeGames;
    uint16_t m_shutouts;
    uint16_t m_atBats;
    uint16_t m_battersFaced;
    uint16_t m_doubles;
    uint16_t m_triples;
    uint16_t m_homeRuns;
    uint8_t m_reserved60[4];
};

// The club's season fielding (40 bytes).
struct CTeamFieldingTotals {
    double m_fieldingPct;
    uint8_t m_reserved8[8];
    uint16_t m_totalChances;
    uint16_t m_putouts;
    uint16_t m_assists;
    uint8_t m_reserved22[12];
    uint16_t m_errors;
    uint16_t m_doublePlays;
    uint8_t m_reserved38[2];
};

// One club of Teams.dat (3000 bytes); team n is the record at n x 3000.
struct CTeamRecord {
    char m_name[50];
    char m_nickname[50];
    char m_affiliateNameA[50];
    char m_affiliateNameAA[50];
    char m_affiliateNameAAA[50];
    char m_managerName[50];
    char m_abbreviation[50];
    uint8_t m_reserved350[55];
    uint8_t m_teamNumber;
    // Chart and lineup c: 0 vs RHP, 1 vs RHP with DH, 2 vs LHP, 3 vs LHP with DH.
    // Chart rows by position code 2..10, 11 pinch hitters, 12 pinch runners.
    CDepthChartEntry m_depthCharts[4][13][5];
    CLineupEntry m_lineups[4][9];
    // 0-4 rotation, 5-7 mop-up, 8-11 middle relief, 12-15 setup, 16-17 closers, 18 spot starter.
    uint16_t m_staff[19];
    uint8_t m_spotStartPct;
    uint8_t m_reserved1629;
    uint8_t m_rotationSize;
    uint8_t m_nextStarter;       // 1-based turn in the rotation
    uint8_t m_gamesPlayed;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_homeWins;
    uint8_t m_homeLosses;
    uint8_t m_roadWins;
    uint8_t m_roadLosses;
    uint8_t m_winsVsRhp;
    uint8_t m_lossesVsRhp;
    // From here each pair keeps the losses first; stored files rely on it.
    uint8_t m_lossesVsLhp;
    uint8_t m_winsVsLhp;
    uint8_t m_extraInningLosses;
    uint8_t m_extraInningWins;
    uint8_t m_oneRunLosses;
    uint8_t m_oneRunWins;
    uint8_t m_divisionPosition;
    uint8_t m_lastTen[10];       // oldest first: 2 win, 1 loss, 0 no game yet
    uint8_t m_reserved1658[2];
    // The season series; reach them through WinsAgainst and LossesAgainst, since the two
    // arrays are indexed differently by the opponent's team number.
    uint8_t m_winsVsTeam[41];    // element n: wins against team n (element 0 unused)
    uint8_t m_lossesVsTeam[40];  // element n - 1: losses against team n
    uint8_t m_reserved1741[3];
    double m_winPct;
    double m_gamesBehind;
    int16_t m_streak;            // +n wins or -n losses in a row
    int16_t m_magicNumber;       // 1000 for a team that does not lead its division
    uint8_t m_reserved1764[4];
    uint8_t m_useDh;
    uint8_t m_humanControlled;
    uint8_t m_reserved1770[6];
    CTeamBattingTotals m_teamBatting;
    CTeamPitchingTotals m_teamPitching;
    CTeamFieldingTotals m_teamFielding;
    int8_t m_tendencySteal;      // -2 almost never .. 2 very often
    int8_t m_tendencyHitAndRun;
    int8_t m_tendencySacBunt;
    int8_t m_tendencyHook;       // 2 very quick .. -2 very slow
    int8_t m_tendencyPitchAround;
    int8_t m_tendencyIntentionalWalk;
    uint8_t m_reserved1950[6];
    uint8_t m_marketSize;        // 1..10
    uint8_t m_fanLoyalty;        // 1..7
    uint8_t m_reserved1958[2];
    int32_t m_merchRevenue;
    int32_t m_broadcastRevenue;
    int32_t m_lastMerchRevenue;
    int32_t m_lastBroadcastRevenue;
    int32_t m_attendanceRevenue;
    int32_t m_lastAttendanceRevenue;
    int32_t m_attendance;
    int32_t m_lastAttendance;
    int32_t m_cash;
    int32_t m_playerExpenses;
    int32_t m_lastPayroll;
    uint8_t m_reserved2004[8];
    int32_t m_lastPlayoffRevenue;
    int32_t m_playoffRevenue;
    int32_t m_ticketPrice;
    uint8_t m_reserved2024[12];
    uint8_t m_homePark;
    uint8_t m_subLeague;         // 0-based
    uint16_t m_rosterSlots[470]; // player ids by section, see CRosterSection
    uint8_t m_reserved2978[2];
    int32_t m_tinjDay;           // league day of the last heading of each team news file
    int32_t m_tnewsDay;
    int32_t m_ttransDay;
    int32_t m_tdevDay;
    uint8_t m_reserved2996[4];

    // Team numbers outside 1..40 (0, the all-star teams 41 and 42, a number read from another
    // copy's file) have no counter: they read 0 and what is added to them is dropped, where
    // the bare arrays would land on the neighbouring fields.
    uint8_t& WinsAgainst(int team) { return IsSeriesOpponent(team) ? m_winsVsTeam[team] : NoSeriesCounter(); }
    uint8_t& LossesAgainst(int team) { return IsSeriesOpponent(team) ? m_lossesVsTeam[team - 1] : NoSeriesCounter(); }
    int WinsAgainst(int team) const { return IsSeriesOpponent(team) ? m_winsVsTeam[team] : 0; }
    int LossesAgainst(int team) const { return IsSeriesOpponent(team) ? m_lossesVsTeam[team - 1] : 0; }

    static bool IsSeriesOpponent(int team) { return team >= 1 && team <= MAX_TEAMS; }
    static uint8_t& NoSeriesCounter() {
        static uint8_t discarded;
        discarded = 0;
        return discarded;
    }
};

#pragma pack(pop)

// The sections of m_rosterSlots. A player of the club stands once in the organisation and in
// at most one of the other sections; sections may have holes.
struct CRosterSection {
    int m_first;
    int m_count;
};
constexpr CRosterSection ORGANISATION_SLOTS{0, 250};
constexpr CRosterSection ACTIVE_SLOTS{250, 50};
constexpr CRosterSection A_SLOTS{300, 50};
constexpr CRosterSection AA_SLOTS{350, 50};
constexpr CRosterSection AAA_SLOTS{400, 50};
constexpr CRosterSection DISABLED_SLOTS{450, 20};

// The most regular-season games a club may be scheduled. A club's season counts (games, wins,
// losses) are a byte each and take on top of them the postseason's games (four rounds of seven
// at most) and a tie-break game or three.
constexpr int MAX_SCHEDULED_GAMES = 224;
static_assert(MAX_SCHEDULED_GAMES + 4 * 7 + 3 <= UINT8_MAX);

static_assert(sizeof(CDepthChartEntry) == 4);
static_assert(sizeof(CLineupEntry) == 4);
static_assert(sizeof(CTeamBattingTotals) == 64);
static_assert(sizeof(CTeamPitchingTotals) == 64);
static_assert(sizeof(CTeamFieldingTotals) == 40);
static_assert(sizeof(CTeamRecord) == 3000);

#define TEAM_AT(member, offset) static_assert(offsetof(CTeamRecord, member) == (offset))
TEAM_AT(m_name, 0);
TEAM_AT(m_nickname, 50);
TEAM_AT(m_affiliateNameA, 100);
TEAM_AT(m_affiliateNameAA, 150);
TEAM_AT(m_affiliateNameAAA, 200);
TEAM_AT(m_managerName, 250);
TEAM_AT(m_abbreviation, 300);
TEAM_AT(m_teamNumber, 405);
TEAM_AT(m_depthCharts, 406);
TEAM_AT(m_lineups, 1446);
TEAM_AT(m_staff, 1590);
TEAM_AT(m_spotStartPct, 1628);
TEAM_AT(m_rotationSize, 1630);
TEAM_AT(m_nextStarter, 1631);
TEAM_AT(m_gamesPlayed, 1632);
TEAM_AT(m_wins, 1633);
TEAM_AT(m_losses, 1634);
TEAM_AT(m_homeWins, 1635);
TEAM_AT(m_homeLosses, 1636);
TEAM_AT(m_roadWins, 1637);
TEAM_AT(m_roadLosses, 1638);
TEAM_AT(m_winsVsRhp, 1639);
TEAM_AT(m_lossesVsRhp, 1640);
TEAM_AT(m_lossesVsLhp, 1641);
TEAM_AT(m_winsVsLhp, 1642);
TEAM_AT(m_extraInningLosses, 1643);
TEAM_AT(m_extraInningWins, 1644);
TEAM_AT(m_oneRunLosses, 1645);
TEAM_AT(m_oneRunWins, 1646);
TEAM_AT(m_divisionPosition, 1647);
TEAM_AT(m_lastTen, 1648);
TEAM_AT(m_winsVsTeam, 1660);
TEAM_AT(m_lossesVsTeam, 1701);
TEAM_AT(m_winPct, 1744);
TEAM_AT(m_gamesBehind, 1752);
TEAM_AT(m_streak, 1760);
TEAM_AT(m_magicNumber, 1762);
TEAM_AT(m_useDh, 1768);
TEAM_AT(m_humanControlled, 1769);
TEAM_AT(m_teamBatting, 1776);
TEAM_AT(m_teamBatting.m_avg, 1776);
TEAM_AT(m_teamBatting.m_obp, 1784);
TEAM_AT(m_teamBatting.m_slg, 1792);
TEAM_AT(m_teamBatting.m_atBats, 1800);
TEAM_AT(m_teamBatting.m_hits, 1802);
TEAM_AT(m_teamBatting.m_strikeouts, 1804);
TEAM_AT(m_teamBatting.m_doubles, 1808);
TEAM_AT(m_teamBatting.m_triples, 1810);
TEAM_AT(m_teamBatting.m_homeRuns, 1812);
TEAM_AT(m_teamBatting.m_runs, 1814);
TEAM_AT(m_teamBatting.m_rbi, 1816);
TEAM_AT(m_teamBatting.m_stolenBases, 1818);
TEAM_AT(m_teamBatting.m_caughtStealing, 1820);
TEAM_AT(m_teamBatting.m_walks, 1822);
TEAM_AT(m_teamBatting.m_hitByPitch, 1828);
TEAM_AT(m_teamBatting.m_plateAppearances, 1830);
TEAM_AT(m_teamPitching, 1840);
TEAM_AT(m_teamPitching.m_era, 1840);
TEAM_AT(m_teamPitching.m_oppAvg, 1848);
TEAM_AT(m_teamPitching.m_inningsPitched, 1856);
TEAM_AT(m_teamPitching.m_inningsThirds, 1858);
TEAM_AT(m_teamPitching.m_hits, 1860);
TEAM_AT(m_teamPitching.m_strikeouts, 1862);
TEAM_AT(m_teamPitching.m_runs, 1864);
TEAM_AT(m_teamPitching.m_earnedRuns, 1866);
TEAM_AT(m_teamPitching.m_walks, 1868);
TEAM_AT(m_teamPitching.m_wins, 1870);
TEAM_AT(m_teamPitching.m_losses, 1872);
TEAM_AT(m_teamPitching.m_saves, 1874);
TEAM_AT(m_teamPitching.m_hitBatsmen, 1880);
TEAM_AT(m_teamPitching.m_completeGames, 1886);
TEAM_AT(m_teamPitching.m_shutouts, 1888);
TEAM_AT(m_teamPitching.m_atBats, 1890);
TEAM_AT(m_teamPitching.m_battersFaced, 1892);
TEAM_AT(m_teamPitching.m_doubles, 1894);
TEAM_AT(m_teamPitching.m_triples, 1896);
TEAM_AT(m_teamPitching.m_homeRuns, 1898);
TEAM_AT(m_teamFielding, 1904);
TEAM_AT(m_teamFielding.m_fieldingPct, 1904);
TEAM_AT(m_teamFielding.m_totalChances, 1920);
TEAM_AT(m_teamFielding.m_putouts, 1922);
TEAM_AT(m_teamFielding.m_assists, 1924);
TEAM_AT(m_teamFielding.m_errors, 1938);
TEAM_AT(m_teamFielding.m_doublePlays, 1940);
TEAM_AT(m_tendencySteal, 1944);
TEAM_AT(m_tendencyHitAndRun, 1945);
TEAM_AT(m_tendencySacBunt, 1946);
TEAM_AT(m_tendencyHook, 1947);
TEAM_AT(m_tendencyPitchAround, 1948);
TEAM_AT(m_tendencyIntentionalWalk, 1949);
TEAM_AT(m_marketSize, 1956);
TEAM_AT(m_fanLoyalty, 1957);
TEAM_AT(m_merchRevenue, 1960);
TEAM_AT(m_broadcastRevenue, 1964);
TEAM_AT(m_lastMerchRevenue, 1968);
TEAM_AT(m_lastBroadcastRevenue, 1972);
TEAM_AT(m_attendanceRevenue, 1976);
TEAM_AT(m_lastAttendanceRevenue, 1980);
TEAM_AT(m_attendance, 1984);
TEAM_AT(m_lastAttendance, 1988);
TEAM_AT(m_cash, 1992);
TEAM_AT(m_playerExpenses, 1996);
TEAM_AT(m_lastPayroll, 2000);
TEAM_AT(m_lastPlayoffRevenue, 2012);
TEAM_AT(m_playoffRevenue, 2016);
TEAM_AT(m_ticketPrice, 2020);
TEAM_AT(m_homePark, 2036);
TEAM_AT(m_subLeague, 2037);
TEAM_AT(m_rosterSlots, 2038);
TEAM_AT(m_tinjDay, 2980);
TEAM_AT(m_tnewsDay, 2984);
TEAM_AT(m_ttransDay, 2988);
TEAM_AT(m_tdevDay, 2992);
#undef TEAM_AT
