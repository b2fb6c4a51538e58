/*
 * Checks the places that RankLeaguePlayers writes into the players' m_leagueRanks. The tests put
 * season statistics on a few players, set a club's games where a limit depends on them, rank the
 * league once and compare the places. They cover ties, the qualifying limits for batting and
 * earned run averages, and the clearing of a rank a player no longer holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamestats/AccountingFixture.h"

namespace {

// The values index m_leagueRanks, so their order must match the order in which the ranks are
// stored.
enum { RANK_AVG, RANK_DOUBLES, RANK_HOME_RUNS, RANK_RBI, RANK_ERA, RANK_WINS, RANK_SAVES };

class LeagueRanks : public AccountingFixture {
protected:
    void SetUp() override {
        AccountingFixture::SetUp();
        // Puts clubs 1 and 2 in one sub-league, so their players are ranked against each other.
        g_league->m_subLeagues[0].m_firstTeam = 1;
        g_league->m_subLeagues[0].m_lastTeam = 2;
    }
    static CPlayer& P(int id) { return *FindPlayer(id); }
    // Reads the record before changing it, so the club's other fields are written back as they
    // were.
    static void ClubGames(int number, int games) {
        CTeam club;
        club.ReadRecord(number);
        club.m_record.m_gamesPlayed = uint8_t(games);
        club.WriteRecord(number);
    }
};

TEST_F(LeagueRanks, TiesShareARankAndTheNextPlaceIsSkipped) {
    constexpr int kHomeRuns[] = {30, 25, 25, 20};
    for (int i = 0; i < 4; ++i) {
        P(i + 1).m_batSeason.m_atBats = 100;
        P(i + 1).m_batSeason.m_homeRuns = uint8_t(kHomeRuns[i]);
    }
    P(30).m_batSeason.m_atBats = 20;  // not more than 20 at-bats: no candidate
    P(30).m_batSeason.m_homeRuns = 40;
    P(30).m_leagueRanks[RANK_HOME_RUNS] = 3;  // an old rank he no longer holds
    G().RankLeaguePlayers();
    EXPECT_EQ(P(1).m_leagueRanks[RANK_HOME_RUNS], 1);
    EXPECT_EQ(P(2).m_leagueRanks[RANK_HOME_RUNS], 2);
    EXPECT_EQ(P(3).m_leagueRanks[RANK_HOME_RUNS], 2);
    EXPECT_EQ(P(4).m_leagueRanks[RANK_HOME_RUNS], 4);
    EXPECT_EQ(P(30).m_leagueRanks[RANK_HOME_RUNS], 0);
    // Earned run averages sort the other way, so the flag has to be back at 1 when the ranking
    // ends.
    EXPECT_EQ(g_sortDescending, 1);
}

// The batting average ranks a batter of more than 3.1 at-bats a game of his club.
struct CAverageCase {
    int m_games;
    int m_atBats;
    int m_rank;
};

class AverageQualifier : public LeagueRanks, public ::testing::WithParamInterface<CAverageCase> {};

// 40 games make 40 x 3.1 = 124, which has to be passed, so 125 ranks. 45 games make 139.5, yet 140
// is not enough and 141 is: the limit acts as a whole 140.
TEST_P(AverageQualifier, NeedsMoreThan3Point1AtBatsAClubGame) {
    const CAverageCase& c = GetParam();
    ClubGames(1, c.m_games);
    P(1).m_batSeason.m_atBats = uint16_t(c.m_atBats);
    P(1).m_batSeason.m_avg = 0.300;
    G().RankLeaguePlayers();
    EXPECT_EQ(P(1).m_leagueRanks[RANK_AVG], c.m_rank);
}

INSTANTIATE_TEST_SUITE_P(TheBattingAverage, AverageQualifier,
                         ::testing::Values(CAverageCase{40, 124, 0}, CAverageCase{40, 125, 1}, CAverageCase{45, 140, 0},
                                           CAverageCase{45, 141, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.m_games) + "Games" + std::to_string(info.param.m_atBats) +
                                    "AtBats";
                         });

// Earned run averages rank lowest first once the clubs played six games.
class EraQualifier : public LeagueRanks, public ::testing::WithParamInterface<int> {};

TEST_P(EraQualifier, EarnedRunAveragesRankLowestFirstOnceTheClubsPlayedSixGames) {
    const int games = GetParam();
    ClubGames(1, games);
    constexpr double kEra[] = {4.5, 2.25, 3.0};
    for (int i = 0; i < 3; ++i) {
        CPlayer& p = P(14 + i);
        // Six innings are enough for 5 games as well as 6, so at 5 it is the club's game count
        // that leaves everyone unranked.
        p.m_pitSeason.m_inningsPitched = 6;
        p.m_pitSeason.m_era = kEra[i];
    }
    P(17).m_pitSeason.m_inningsPitched = 5;  // fewer innings than his club's games
    P(17).m_pitSeason.m_era = 1.0;
    G().RankLeaguePlayers();
    const bool ranked = games > 5;
    EXPECT_EQ(P(15).m_leagueRanks[RANK_ERA], ranked ? 1 : 0);
    EXPECT_EQ(P(16).m_leagueRanks[RANK_ERA], ranked ? 2 : 0);
    EXPECT_EQ(P(14).m_leagueRanks[RANK_ERA], ranked ? 3 : 0);
    EXPECT_EQ(P(17).m_leagueRanks[RANK_ERA], 0);
    EXPECT_EQ(g_sortDescending, 1);
}

INSTANTIATE_TEST_SUITE_P(ClubGames, EraQualifier, ::testing::Values(5, 6),
                         [](const auto& info) { return std::to_string(info.param) + "Games"; });

}  // namespace
