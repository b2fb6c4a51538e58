#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/Helpers.h"
#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/Random.h"

namespace {

class GameTest : public FixtureLeagueTest {
protected:

    static int Outs(const CPitchingLine& line) { return line.m_inningsPitched * 3 + line.m_inningsThirds; }

    // Sums of this game's lines over one side's players.
    struct CSideSums {
        int m_pa = 0, m_hits = 0, m_runs = 0, m_battersFaced = 0, m_outs = 0, m_runsAllowed = 0;
    };
    static CSideSums Sums(const CTeam* team) {
        CSideSums sums;
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            const CPlayer* p = team->m_players.GetItem<CPlayer>(i);
            sums.m_pa += p->m_batGame.m_plateAppearances;
            sums.m_hits += p->m_batGame.m_hits;
            sums.m_runs += p->m_batGame.m_runs;
            sums.m_battersFaced += p->m_pitGame.m_battersFaced;
            sums.m_outs += Outs(p->m_pitGame);
            sums.m_runsAllowed += p->m_pitGame.m_runs;
        }
        return sums;
    }

};

TEST_F(GameTest, SetupBuildsBothLineupsAndStarters) {
    auto game = std::make_unique<CGame>(2, 1, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    EXPECT_EQ(game->m_inning, 1);
    EXPECT_EQ(game->m_battingSide, 0);
    for (int side = 0; side < 2; ++side) {
        CTeam* team = game->Team(side);
        EXPECT_TRUE(game->IsLineupComplete(team, 1));
        ASSERT_NE(game->m_sidePitcher[side], nullptr);
        EXPECT_EQ(game->m_pitchersUsed[side].GetSize(), 1);
        EXPECT_EQ(game->m_pitcherSlot[side], 100);  // the designated hitter bats for him
        for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(game->m_slotPlayers[side][slot].GetSize(), 1);
    }
    EXPECT_EQ(game->m_batter, game->PlayerInSlot(game->m_awayTeam, 0));
}

TEST_F(GameTest, SeededGamesKeepTheirInvariants) {
    for (int n = 0; n < 40; ++n) {
        auto game = std::make_unique<CGame>(2, 1, 1, 1, 0);
        ASSERT_TRUE(game->m_setupComplete);
        game->Play();
        ASSERT_TRUE(game->m_gameOver);
        EXPECT_GE(game->m_inning, 9);
        for (int side = 0; side < 2; ++side) {
            const CSideSums batting = Sums(game->Team(side));
            const CSideSums pitching = Sums(game->Team(1 - side));
            int inningRuns = 0;
            for (int inning = 0; inning < GAME_INNINGS; ++inning) inningRuns += game->m_inningRuns[inning][side];
            EXPECT_EQ(batting.m_runs, game->m_teamTotals[side].m_runs);
            EXPECT_EQ(inningRuns, game->m_teamTotals[side].m_runs);
            EXPECT_EQ(pitching.m_runsAllowed, game->m_teamTotals[side].m_runs);
            EXPECT_EQ(batting.m_hits, game->m_teamTotals[side].m_hits);
            EXPECT_LE(pitching.m_battersFaced - batting.m_pa, 1);
        }
        // Three outs in every half-inning but a last one ended by the winning run.
        const int awayOuts = Sums(game->m_homeTeam).m_outs;
        const int homeOuts = Sums(game->m_awayTeam).m_outs;
        const int innings = game->m_halfInningsBegun;
        EXPECT_EQ(awayOuts, 3 * innings);
        EXPECT_LE(homeOuts, 3 * innings);
        EXPECT_GE(homeOuts, 3 * (innings - 1));
        EXPECT_NE(game->m_teamTotals[0].m_runs, game->m_teamTotals[1].m_runs);
    }
}

// Hitters and pitchers of the league's average, in a neutral park, over a few hundred games:
// what the plate appearances come to in the box lines, after every play has been resolved
// (fielders reaching hits, balls falling in, errors), stays at the league's own rates. Walks
// may run above them by the intentional walks the managers call on top of the rated ones.
TEST_F(GameTest, GamesOfAveragePlayersComeOutAtTheLeaguesRates) {
    using namespace game_fixture;
    constexpr int kGames = 300;
    double pa = 0, hits = 0, doubles = 0, homeRuns = 0, walks = 0, strikeouts = 0, hitByPitch = 0;
    for (int n = 0; n < kGames; ++n) {
        auto game = std::make_unique<CGame>(2, 1, 1, 1, 0);
        ASSERT_TRUE(game->m_setupComplete);
        game->Play();
        for (int side = 0; side < 2; ++side) {
            const CTeam* team = game->Team(side);
            for (int i = 0; i < team->m_players.GetSize(); ++i) {
                const CBattingLine& b = team->m_players.GetItem<CPlayer>(i)->m_batGame;
                pa += b.m_plateAppearances;
                hits += b.m_hits;
                doubles += b.m_doubles;
                homeRuns += b.m_homeRuns;
                walks += b.m_walks;
                strikeouts += b.m_strikeouts;
                hitByPitch += b.m_hitByPitch;
            }
        }
    }
    ASSERT_GT(pa, 0);
    const double leaguePa = kPlateAppearances;
    struct CRate {
        const char* m_name;
        double m_measured;
        double m_league;
        double m_below;  // how far under the league's rate it may come, relative
        double m_above;
    };
    const CRate kRates[] = {
        {"hits", hits, kHits, 0.04, 0.04},
        {"doubles", doubles, kDoubles, 0.08, 0.08},
        {"home runs", homeRuns, kHomeRuns, 0.10, 0.10},
        {"strikeouts", strikeouts, kStrikeouts, 0.04, 0.04},
        {"walks", walks, kWalks, 0.04, 0.06},
        {"hit by pitch", hitByPitch, kHitByPitch, 0.20, 0.20},
    };
    for (const CRate& rate : kRates) {
        const double measured = rate.m_measured / pa;
        const double league = rate.m_league / leaguePa;
        EXPECT_GE(measured, league * (1 - rate.m_below)) << rate.m_name;
        EXPECT_LE(measured, league * (1 + rate.m_above)) << rate.m_name;
    }
}

}  // namespace

namespace {

TEST_F(GameTest, ExhibitionFromTheMainMenuRunsToItsEndAndLeavesNothingBehind) {
    const std::vector<unsigned char> playersBefore = Bytes(LeagueFilePath("players.dat"));
    const std::vector<unsigned char> teamsBefore = Bytes(LeagueFilePath("Teams.dat"));
    // Another club's player whose day so far is only in memory (a week of simulation saves later).
    CPlayer* bystander = new CPlayer;
    bystander->m_playerId = int16_t(g_players.GetSize() + 1);
    bystander->m_batSeason.m_hits = 42;
    g_players.Add(bystander);
    std::vector<CPlayerRecord> before;
    for (int i = 0; i < 2 * game_fixture::kPlayersPerTeam; ++i) before.push_back(g_players.GetItem<CPlayer>(i)->Record());

    CGame* game = new CGame(2, 1, 0, 1, 0);
    ASSERT_TRUE(game->m_setupComplete);
    game->Play();
    EXPECT_TRUE(game->m_gameOver);
    EXPECT_GT(game->m_teamTotals[0].m_hits + game->m_teamTotals[1].m_hits, 0);
    delete game;

    EXPECT_EQ(Bytes(LeagueFilePath("players.dat")), playersBefore);
    EXPECT_EQ(Bytes(LeagueFilePath("Teams.dat")), teamsBefore);
    EXPECT_EQ(bystander->m_batSeason.m_hits, 42);
    for (int i = 0; i < 2 * game_fixture::kPlayersPerTeam; ++i) {
        const CPlayer* player = g_players.GetItem<CPlayer>(i);
        EXPECT_EQ(std::memcmp(&player->Record(), &before[size_t(i)], sizeof(CPlayerRecord)), 0) << "player " << i + 1;
        EXPECT_EQ(player->m_batGame.m_plateAppearances, 0);
    }
    // Watched, so its box score is written under game number 0.
    EXPECT_FALSE(Bytes(LeagueFilePath("box\\box0.txt")).empty());
}

}  // namespace

namespace {

// A watched game that does not count puts its players' records back on disk too: a player's
// screen opened during it has written his record with the game's lines in it (here a hit more,
// written as the screen writes it when it is left).
TEST_F(GameTest, AWatchedGameThatDoesNotCountPutsBackTheRecordsItsPlayerScreensWrote) {
    struct CCase {
        const char* m_name;
        int m_exhibition;
        int m_gameNumber;
        bool m_played;
    };
    const CCase kCases[] = {
        {"an exhibition played to its end", 1, 0, true},
        {"a league game left before its end", 0, 1, false},
    };
    for (const CCase& test : kCases) {
        const std::vector<unsigned char> playersBefore = Bytes(LeagueFilePath("players.dat"));
        CPlayer* viewed = g_players.GetItem<CPlayer>(0);
        const int hitsBefore = viewed->m_batSeason.m_hits;

        CGame* game = new CGame(2, 1, 0, test.m_exhibition, test.m_gameNumber);
        ASSERT_TRUE(game->m_setupComplete) << test.m_name;
        if (test.m_played) game->Play();
        EXPECT_EQ(bool(game->m_gameOver), test.m_played) << test.m_name;
        ++viewed->m_batSeason.m_hits;
        ASSERT_TRUE(viewed->WriteRecord(viewed->m_playerId));
        delete game;

        EXPECT_EQ(viewed->m_batSeason.m_hits, hitsBefore) << test.m_name;
        EXPECT_TRUE(Bytes(LeagueFilePath("players.dat")) == playersBefore) << test.m_name;
    }
}

// League games without the designated hitter, with injuries on and injury-prone players: the
// forced replacements, the pitchers at bat and the clubs' upkeep after each game all run.
TEST_F(GameTest, LeagueGamesWithInjuriesAndPitchersAtBatRunToTheirEnd) {
    for (int number = 1; number <= 2; ++number) {
        CTeam team;
        team.ReadRecord(number);
        team.m_record.m_useDh = 0;
        team.WriteRecord(number);
    }
    g_league->m_subLeagues[0].m_option = 1;
    ReadProgramInjuryTable();
    for (int i = 0; i < g_players.GetSize(); ++i) g_players.GetItem<CPlayer>(i)->m_injuryRating = 12;
    int injuries = 0;
    for (int n = 1; n <= 30; ++n) {
        CGame* game = new CGame(1 + n % 2, 2 - n % 2, 1, 0, n);
        if (!game->m_setupComplete) {
            delete game;
            break;  // the clubs ran out of healthy players: the set-up says so and stops
        }
        game->Play();
        EXPECT_TRUE(game->m_gameOver);
        injuries += game->m_injuryOnSide[0] + game->m_injuryOnSide[1];
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(Sums(game->Team(1 - side)).m_runsAllowed, game->m_teamTotals[side].m_runs);
        delete game;
    }
    EXPECT_GT(injuries, 0);
}

}  // namespace
