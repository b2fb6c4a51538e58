// Seeded whole minor-league games on fixture organisations: every game ends, and what it leaves
// in the players' level rows adds up with the score it played.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "minors/MinorFixture.h"

namespace {

struct CSideSums {
    int m_pa = 0, m_ab = 0, m_walks = 0, m_hbp = 0, m_sacHits = 0, m_sacFlies = 0, m_runs = 0, m_hits = 0;
    int m_outsPitched = 0, m_runsAllowed = 0, m_wins = 0, m_losses = 0, m_saves = 0, m_games = 0, m_starts = 0;
};

CSideSums SumSide(const CMinorLeagueGame& game, int side) {
    CSideSums sums;
    const int row = game.m_level - 1;
    const CTeam* squad = game.Squad(side);
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        const CBattingLine& b = p->m_batMinors[row];
        const CPitchingLine& q = p->m_pitMinors[row];
        sums.m_pa += b.m_plateAppearances;
        sums.m_ab += b.m_atBats;
        sums.m_walks += b.m_walks;
        sums.m_hbp += b.m_hitByPitch;
        sums.m_sacHits += b.m_sacrificeHits;
        sums.m_sacFlies += b.m_sacrificeFlies;
        sums.m_runs += b.m_runs;
        sums.m_hits += b.m_hits;
        sums.m_outsPitched += 3 * q.m_inningsPitched + q.m_inningsThirds;
        sums.m_runsAllowed += q.m_runs;
        sums.m_wins += q.m_wins;
        sums.m_losses += q.m_losses;
        sums.m_saves += q.m_saves;
        sums.m_games += q.m_games;
        sums.m_starts += q.m_gamesStarted;
        // Thirds are carried into whole innings; a batter's appearances are his at-bats, walks,
        // hit-by-pitches, sacrifices and the rare catcher's interference.
        EXPECT_LE(q.m_inningsThirds, 2);
        EXPECT_GE(b.m_plateAppearances, b.m_atBats + b.m_walks + b.m_hitByPitch + b.m_sacrificeHits + b.m_sacrificeFlies);
        EXPECT_LE(b.m_hits, b.m_atBats);
    }
    return sums;
}

// Plays one game and checks what it left before the game is taken down.
void PlayAndCheck(int home, int away, int level) {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* p = g_players.GetItem<CPlayer>(i);
        p->m_batMinors[level - 1] = CBattingLine{};
        p->m_pitMinors[level - 1] = CPitchingLine{};
        p->ResetGameState();
    }
    auto game = std::make_unique<CMinorLeagueGame>(home, away, level);
    ASSERT_TRUE(game->m_teamsReady);
    game->Play();
    ASSERT_TRUE(game->m_gameOver);
    const CSideSums sums[2] = {SumSide(*game, 0), SumSide(*game, 1)};
    const int runs[2] = {game->m_teamTotals[0].m_runs, game->m_teamTotals[1].m_runs};
    EXPECT_NE(runs[0], runs[1]);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(sums[side].m_runs, runs[side]);
        EXPECT_EQ(sums[1 - side].m_runsAllowed, runs[side]);
        int byInning = 0;
        for (const auto& inning : game->m_inningRuns) byInning += inning[side];
        EXPECT_EQ(byInning, runs[side]);
        EXPECT_LE(sums[side].m_pa - sums[side].m_ab - sums[side].m_walks - sums[side].m_hbp - sums[side].m_sacHits -
                      sums[side].m_sacFlies,
                  3);
        EXPECT_EQ(sums[side].m_starts, 1);
        EXPECT_EQ(sums[side].m_games, game->m_pitchersUsed[side].GetSize());
        const auto* starter = static_cast<const CPlayer*>(game->m_pitchersUsed[side].GetAt(0));
        EXPECT_GT(starter->m_gamePitches, 0);
    }
    // The away side bats every half-inning it is owed; the home side all but a walk-off's last.
    const int awayHalves = game->m_battingSide == 1 ? game->m_inning : game->m_inning - 1;
    EXPECT_EQ(sums[1].m_outsPitched, 3 * awayHalves);
    EXPECT_EQ(sums[0].m_outsPitched, 3 * (game->m_inning - 1) + game->m_outs);
    EXPECT_GE(game->m_inning, 9);
    EXPECT_EQ(sums[0].m_wins + sums[1].m_wins, 1);
    EXPECT_EQ(sums[0].m_losses + sums[1].m_losses, 1);
    const int winner = runs[1] > runs[0] ? 1 : 0;
    EXPECT_EQ(sums[winner].m_wins, 1);
    EXPECT_EQ(sums[1 - winner].m_saves, 0);
}

class MinorGames : public MinorFixture {};

TEST_F(MinorGames, SeededGamesOfFillerSquadsEndAndAddUp) {
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Srand(seed);
        PlayAndCheck(1, 2, 1 + seed % 3);
    }
}

TEST_F(MinorGames, SeededGamesOfLeagueSquadsEndAndAddUp) {
    FillLevels(1);
    FillLevels(3);
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Srand(1000 + seed);
        PlayAndCheck(seed % 2 ? 1 : 2, seed % 2 ? 2 : 1, seed % 2 ? 1 : 3);
    }
}

// Everything a game of filler squads left on its players, before it is taken down.
std::vector<char> PlayFillerGame(int seed) {
    Srand(seed);
    CMinorLeagueGame game(1, 2, 2);
    game.Play();
    std::vector<char> left;
    for (int side = 0; side < 2; ++side) {
        const CTeam* squad = game.Squad(side);
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            const auto* record = reinterpret_cast<const char*>(&p->Record());
            left.insert(left.end(), record, record + sizeof(CPlayerRecord));
            left.push_back(char(p->m_gamePitches));
            left.push_back(char(p->m_batGame.m_plateAppearances));
        }
    }
    return left;
}

// The fillers a game gives up make the next game's: they come back as new, so that a seeded game
// plays the same after games that left them tired, credited, hurt or derived.
TEST_F(MinorGames, FillersGivenUpByEarlierGamesPlayAsNewOnes) {
    const std::vector<char> first = PlayFillerGame(5);
    for (int seed = 6; seed <= 8; ++seed) PlayFillerGame(seed);
    EXPECT_TRUE(PlayFillerGame(5) == first);
}

// A game writes of a filler's record and state of a game only what the clearing of a given-up
// filler clears: cleared after his game, a filler of squads all of fillers or partly of league
// players, at each level, has a new player's record and state, so that the rest needs no writing
// to be as new.
TEST_F(MinorGames, AFillerGivenUpAndClearedHasANewPlayersRecord) {
    for (int k = 0; k < 10; ++k) AddToLevel(1, 2, k);
    const CPlayerRecord newRecord{};
    const CPlayerGameState newState{};
    int fillers = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Srand(seed);
        CMinorLeagueGame game(1, 2, 1 + seed % 3);
        game.Play();
        for (int side = 0; side < 2; ++side) {
            const CTeam* squad = game.Squad(side);
            for (int i = 0; i < squad->m_players.GetSize(); ++i) {
                const CPlayer* filler = squad->m_players.GetItem<CPlayer>(i);
                if (!game.IsFiller(filler)) continue;
                ++fillers;
                CPlayer cleared;
                cleared.Record() = filler->Record();
                static_cast<CPlayerGameState&>(cleared) = *filler;
                cleared.ClearAsNewWithoutPast();
                EXPECT_EQ(std::memcmp(&cleared.Record(), &newRecord, sizeof newRecord), 0);
                EXPECT_EQ(std::memcmp(static_cast<const CPlayerGameState*>(&cleared), &newState, sizeof newState), 0);
            }
        }
    }
    EXPECT_GT(fillers, 30 * 25);
}

// A game's end settles the league players of its squads, partly of fillers, at each level: the
// rates of their level rows made from the counts and none left owed, nobody left playing, removed
// or ejected (one playing hurt is day-to-day), every game line clear, of those who pitched in it
// as of the rest, and none left with a filler as his responsible pitcher; the rows of the other
// levels, which earlier games credited, left as they were.
TEST_F(MinorGames, AGamesEndSettlesItsLeaguePlayers) {
    const CBattingLine clearBatting{};
    const CPitchingLine clearPitching{};
    for (int level = 1; level <= 3; ++level)
        for (int k = 0; k < 12; ++k) AddToLevel(1 + k % 2, level, 2 * k + level % 2);
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const int level = 1 + seed % 3;
        Srand(seed);
        std::vector<CPlayerRecord> before;
        for (int i = 0; i < g_players.GetSize(); ++i) before.push_back(*g_players.GetItem<CPlayer>(i));
        auto game = std::make_unique<CMinorLeagueGame>(1, 2, level);
        ASSERT_TRUE(game->m_teamsReady);
        game->Play();
        ASSERT_TRUE(game->m_gameOver);
        game.reset();
        int batted = 0;
        int pitched = 0;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            const CPlayer* p = g_players.GetItem<CPlayer>(i);
            const CBattingLine& b = p->m_batMinors[level - 1];
            const CPitchingLine& q = p->m_pitMinors[level - 1];
            if (b.m_atBats > 0) {
                ++batted;
                EXPECT_EQ(b.m_avg, double(b.m_hits) / b.m_atBats);
                EXPECT_EQ(b.m_totalBases, b.m_hits + b.m_doubles + 2 * b.m_triples + 3 * b.m_homeRuns);
            }
            if (q.m_atBats > 0) {
                EXPECT_EQ(q.m_oppAvg, double(q.m_hits) / q.m_atBats);
            }
            EXPECT_FALSE(p->m_minorBattingRatesOwed);
            EXPECT_FALSE(p->m_minorPitchingRatesOwed);
            EXPECT_TRUE(p->m_status == STATUS_AVAILABLE || p->m_status >= STATUS_TIRED) << int(p->m_status);
            if (p->m_injuryStatus) {
                EXPECT_EQ(p->m_status, STATUS_DAY_TO_DAY);
            }
            for (int other = 0; other < 3; ++other) {
                if (other == level - 1) continue;
                EXPECT_EQ(std::memcmp(&p->m_batMinors[other], &before[size_t(i)].m_batMinors[other], sizeof(CBattingLine)), 0);
                EXPECT_EQ(std::memcmp(&p->m_pitMinors[other], &before[size_t(i)].m_pitMinors[other], sizeof(CPitchingLine)), 0);
            }
            if (q.m_battersFaced > before[size_t(i)].m_pitMinors[level - 1].m_battersFaced) ++pitched;
            EXPECT_EQ(std::memcmp(&p->m_batGame, &clearBatting, sizeof clearBatting), 0);
            EXPECT_EQ(std::memcmp(&p->m_pitGame, &clearPitching, sizeof clearPitching), 0);
            if (p->m_responsiblePitcher) {
                EXPECT_EQ(FindPlayer(p->m_responsiblePitcher->m_playerId), p->m_responsiblePitcher);
            }
        }
        EXPECT_GT(batted, 0);
        EXPECT_GT(pitched, 0);
    }
}

// A league whose walks total is damaged to 1 makes nearly every batter walk, so that no inning
// ends: the game still ends, at the major-league game's bound, whoever leads.
TEST_F(MinorGames, AGameOnRunawayTotalsEndsAtTheBound) {
    std::ifstream in(std::string(TEST_SOURCE_FOLDER) + "tests/data/damaged/totals-runaway-game/league-bb1.dat",
                     std::ios::binary);
    CLeagueRecord damaged{};
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(&damaged), sizeof damaged));
    std::memcpy(g_league->m_leagueTotals, damaged.m_leagueTotals, sizeof damaged.m_leagueTotals);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        Srand(77 + level);
        auto game = std::make_unique<CMinorLeagueGame>(1, 2, level);
        ASSERT_TRUE(game->m_teamsReady);
        game->Play();
        EXPECT_TRUE(game->m_gameOver);
        EXPECT_EQ(game->m_turns, MAX_GAME_TURNS);
    }
}

}  // namespace
