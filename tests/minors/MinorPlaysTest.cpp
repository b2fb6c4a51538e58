// Minor-league plays number by number: the steal call's threshold, the error chances by fielding
// percentage, and a major-league game that hands its minor-league pitches on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "minors/MinorFixture.h"
#include "tests/game/AirDoublePlayCase.h"
#include "ScriptedDraws.h"

namespace {

class MinorPlays : public MinorGameFixture {
protected:
    CPlayer* AwayPlayer(int i) { return m_game->Squad(0)->m_players.GetItem<CPlayer>(i); }
};

TEST_F(MinorPlays, AFastThiefAgainstANoArmCatcherGoesOnADrawOfUpTo475) {
    CPlayer* runner = AwayPlayer(3);
    runner->m_stealing = 5;
    m_game->FielderAt(POS_C)->m_catcherArm = 0;
    m_game->m_batter->m_sacrificeBunt = 0;
    m_game->m_batter->m_buntForHit = 0;
    m_game->m_runner1 = runner;
    for (const auto& [draw, call] : {std::pair{475, CALL_STEAL_SECOND}, std::pair{476, CALL_SWING_AWAY}}) {
        CScriptedDraws draws;
        draws.Draw(draw, 1000);
        m_game->ChooseOffensiveCall();
        EXPECT_EQ(m_game->m_offensiveCall, call) << draw;
        EXPECT_TRUE(draws.AllUsed());
    }
    // Once a steal was decided in this plate appearance, no second draw is made.
    m_game->m_stealDecided = 1;
    CScriptedDraws none;
    m_game->ChooseOffensiveCall();
    EXPECT_EQ(m_game->m_offensiveCall, CALL_SWING_AWAY);
}

// A ball caught in the air with runners off their bases, each roll on both sides of its line:
// the triple play (first and second, nobody out, a hard-hit ball to an infielder) on 1 of 3 on
// the hit and run or 1 of 30 on a line drive or pop; a hard-hit ball doubles the runner off
// second on 3 of 10 to a middle infielder (or on heads for a line drive or pop), off third on 2
// of 10 to the third baseman, off first on 5 of 10 to the first baseman; an outfielder, shallow
// or medium, doubles a runner off on 1 of 15.
TEST_F(MinorPlays, AirDoublePlaysMeetTheirLines) {
    const CAirDoublePlayCase kCases[] = {
        {"hit and run: 1 of 3", POS_SS, 0, 9, 0, true, "12-", 0, {{3, 1}}, true, 3},
        {"hit and run: 2 of 3, doubled off second", POS_SS, 0, 9, 0, true, "12-", 0, {{3, 2}, {10, 10}}, true, 2},
        {"line drive: 1 of 30", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 1}}, true, 3},
        {"one out: no triple play", POS_SS, 1, 9, 0, false, "12-", 1, {{10, 3}}, true, 3},
        {"line drive: 2 of 30, 3 of 10 at short", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 2}, {10, 3}}, true, 2},
        {"4 of 10 at short, heads", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 2}, {10, 4}, {2, 1}}, true, 2},
        {"4 of 10 at short, tails", POS_SS, 1, 9, 0, false, "12-", 0, {{30, 2}, {10, 4}, {2, 2}}, false, 0},
        {"third base: 2 of 10", POS_3B, 0, 9, 0, false, "--3", 1, {{10, 2}}, true, 3},
        {"third base: 3 of 10", POS_3B, 0, 9, 0, false, "--3", 1, {{10, 3}}, false, 1},
        {"first base: 5 of 10", POS_1B, 0, 9, 0, false, "1--", 0, {{10, 5}}, true, 2},
        {"first base: 6 of 10", POS_1B, 0, 9, 0, false, "1--", 0, {{10, 6}}, false, 0},
        {"left field: 1 of 15", POS_LF, 1, 5, 1, false, "1--", 0, {{15, 1}}, true, 2},
        {"left field: 2 of 15", POS_LF, 1, 5, 1, false, "1--", 0, {{15, 2}}, false, 0},
        {"left field deep", POS_LF, 1, 5, 3, false, "1--", 0, {}, false, 0},
        {"left field: triple on 1 of 30", POS_LF, 1, 5, 2, false, "12-", 0, {{30, 1}}, true, 3},
    };
    for (const CAirDoublePlayCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        CMinorLeagueGame& g = *m_game;
        g.m_offensiveCall = c.m_hitAndRun ? CALL_HIT_AND_RUN : CALL_SWING_AWAY;
        g.m_runner1 = c.m_bases[0] == '1' ? AwayPlayer(5) : nullptr;
        g.m_runner2 = c.m_bases[1] == '2' ? AwayPlayer(6) : nullptr;
        g.m_runner3 = c.m_bases[2] == '3' ? AwayPlayer(7) : nullptr;
        g.m_outs = c.m_outs;
        g.m_fielderPos = c.m_pos;
        g.m_ballType = c.m_kind;
        g.m_ballStrength = c.m_strength;
        g.m_flyDepth = c.m_depth;
        CScriptedDraws draws(c.m_draws);
        EXPECT_EQ(g.ResolveAirDoublePlays(), c.m_caught);
        EXPECT_EQ(g.m_outs, c.m_outsAfter);
    }
}

struct CErrorCase {
    const char* m_name;
    int m_position;
    bool m_onCatch;
    int m_base;
    double m_fieldingPct;
    std::vector<std::pair<int, int>> m_draws;  // value, range (2 for a coin: 1 heads)
    bool m_error;
    int m_batterOn;  // base the batter reached, 0 none
};

class MinorErrors : public MinorPlays, public ::testing::WithParamInterface<CErrorCase> {};

TEST_P(MinorErrors, ComeFromTheFieldingPercentage) {
    const CErrorCase& test = GetParam();
    m_game->m_ballType = 0;
    m_game->m_outs = 1;
    CPlayer* fielder = m_game->FielderAt(test.m_position);
    fielder->m_fieldingPct[test.m_position] = test.m_fieldingPct;
    const int errorsBefore = m_game->m_teamTotals[1].m_errors;
    const int atBatsBefore = m_game->m_batter->m_batMinors[0].m_atBats;
    CScriptedDraws draws;
    for (const auto& [value, range] : test.m_draws) draws.Draw(value, range);
    EXPECT_EQ(m_game->CheckError(test.m_position, test.m_onCatch, test.m_base), test.m_error);
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(m_game->m_teamTotals[1].m_errors, errorsBefore + (test.m_error ? 1 : 0));
    EXPECT_EQ(m_game->m_runner1 == m_game->m_batter, test.m_batterOn == 1);
    EXPECT_EQ(m_game->m_runner2 == m_game->m_batter, test.m_batterOn == 2);
    if (test.m_batterOn) {
        EXPECT_TRUE(m_game->m_batterReachedOnError);
        EXPECT_EQ(m_game->m_batter->m_batMinors[0].m_atBats, atBatsBefore + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinorErrors,
    ::testing::Values(
        // A shortstop at .980: E = 1029 - 980 = 49 in 1000.
        CErrorCase{"ShortstopAtTheLine", POS_SS, false, 1, 0.980, {{49, 1000}, {41, 100}}, true, 1},
        CErrorCase{"ShortstopPastTheLine", POS_SS, false, 1, 0.980, {{50, 1000}}, false, 0},
        CErrorCase{"ShortstopThrowsPastFirst", POS_SS, false, 1, 0.980, {{49, 1000}, {40, 100}, {1, 2}}, true, 2},
        CErrorCase{"ShortstopThrowsOneBase", POS_SS, false, 1, 0.980, {{49, 1000}, {40, 100}, {2, 2}}, true, 1},
        CErrorCase{"ShortstopErrsOnTheCatch", POS_SS, true, 1, 0.980, {{49, 1000}, {1, 100}}, true, 1},
        CErrorCase{"ShortstopThrowsHomeTwoBases", POS_SS, false, 4, 0.980, {{49, 1000}, {40, 100}}, true, 2},
        // Second base: 5 fewer.
        CErrorCase{"SecondBasemanAtTheLine", POS_2B, false, 1, 0.980, {{44, 1000}, {90, 100}}, true, 1},
        CErrorCase{"SecondBasemanPastTheLine", POS_2B, false, 1, 0.980, {{45, 1000}}, false, 0},
        // First base: 1.6 times (39 x 1.6 = 62.4), and never a throwing error.
        CErrorCase{"FirstBasemanAtTheLine", POS_1B, false, 1, 0.990, {{62, 1000}, {1, 100}}, true, 1},
        CErrorCase{"FirstBasemanPastTheLine", POS_1B, false, 1, 0.990, {{63, 1000}}, false, 0},
        // An outfielder drops a fly: E = 1000 - 995; two bases on two heads.
        CErrorCase{"OutfielderDropsTwoBases", POS_LF, true, 0, 0.995, {{5, 1000}, {1, 2}, {1, 2}}, true, 2},
        CErrorCase{"OutfielderDropsOneBase", POS_LF, true, 0, 0.995, {{5, 1000}, {1, 2}, {2, 2}}, true, 1},
        CErrorCase{"OutfielderDropsOneBaseOnTails", POS_LF, true, 0, 0.995, {{5, 1000}, {2, 2}}, true, 1},
        CErrorCase{"OutfielderHoldsOn", POS_LF, true, 0, 0.995, {{6, 1000}}, false, 0},
        // A sure-handed outfielder still drops one in a thousand, on a coin flip.
        CErrorCase{"PerfectOutfielderOnHeads", POS_RF, true, 0, 1.0, {{1, 2}, {1, 1000}, {2, 2}}, true, 1},
        CErrorCase{"PerfectOutfielderCatchesTheSecond", POS_RF, true, 0, 1.0, {{1, 2}, {2, 1000}}, false, 0},
        CErrorCase{"PerfectOutfielderOnTails", POS_RF, true, 0, 1.0, {{2, 2}, {1, 1000}}, false, 0},
        // A throw after a runner was judged safe: 320 / .98 = 327 in 1000, 60 fewer in centre.
        CErrorCase{"CentreFielderThrowsHome", POS_CF, false, 4, 0.980, {{267, 1000}}, true, 0},
        CErrorCase{"CentreFielderThrowsOnTarget", POS_CF, false, 4, 0.980, {{268, 1000}}, false, 0}),
    [](const ::testing::TestParamInfo<CErrorCase>& info) { return std::string(info.param.m_name); });

TEST_F(MinorPlays, NoErrorOnAHardHitBallOrAConvertedPlay) {
    m_game->FielderAt(POS_SS)->m_fieldingPct[POS_SS] = 0.0;
    CScriptedDraws none;
    m_game->m_ballType = 1;
    EXPECT_FALSE(m_game->CheckError(POS_SS, false, 1));
    m_game->m_ballType = 0;
    m_game->m_redoPending = 1;
    EXPECT_FALSE(m_game->CheckError(POS_SS, false, 1));
}

// A major-league game of a league that simulates its minor leagues plays the three levels and
// hands the pitches of their pitchers to the five-day windows.
class MinorAfterMajor : public MinorFixture {};

TEST_F(MinorAfterMajor, ACountedGameFillsTheLevelRowsAndThePitchCounts) {
    FillLevels(1);
    FillLevels(2);
    g_league->m_simMinors = 1;
    const int players = g_players.GetSize();
    CGame* game = new CGame(1, 2, 1, 0, 1);
    ASSERT_TRUE(game->m_setupComplete);
    game->Play();
    // The minor-league games take the clubs' levels from the game's own records: nothing in the
    // game moved a player between levels, so they still are those of Teams.dat.
    for (const CTeam* club : {game->m_awayTeam, game->m_homeTeam}) {
        CTeam onFile;
        onFile.ReadRecord(club->m_record.m_teamNumber);
        for (int slot = A_SLOTS.m_first; slot < AAA_SLOTS.m_first + AAA_SLOTS.m_count; ++slot)
            EXPECT_EQ(club->m_record.m_rosterSlots[slot], onFile.m_record.m_rosterSlots[slot]) << slot;
    }
    delete game;
    EXPECT_EQ(g_players.GetSize(), players);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        int starters = 0, games = 0;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            const CPlayer* p = g_players.GetItem<CPlayer>(i);
            games += p->m_batMinors[level - 1].m_games;
            if (p->m_pitMinors[level - 1].m_gamesStarted == 0) continue;
            ++starters;
            EXPECT_GT(p->m_pitchCounts[4], 0);
            EXPECT_EQ(p->m_gamePitches, 0);
            EXPECT_EQ(p->m_pitGame.m_battersFaced, 0);
        }
        // The third level is empty: its squads are all fillers, gone with the game.
        EXPECT_EQ(starters, level == 3 ? 0 : 2);
        EXPECT_EQ(games > 0, level != 3);
    }
}

// The three games played from the clubs' records leave every player as three games that read
// both organisations from Teams.dat, byte for byte (the A level is all fillers).
TEST_F(MinorAfterMajor, GamesFromTheClubsRecordsLeaveThePlayersAsGamesReadFromTheFile) {
    std::vector<std::string> after[2];
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        if (way == 1) {
            TearDown();
            SetUp();
        }
        FillLevels(1);
        FillLevels(2);
        Srand(77);
        if (way == 0) {
            for (int level = 1; level <= 3; ++level) CMinorLeagueGame(1, 2, level).Play();
        } else {
            CTeam home, away;
            home.ReadRecord(1);
            away.ReadRecord(2);
            PlayMinorLeagueGames(home.m_record, away.m_record);
        }
        for (int i = 0; i < g_players.GetSize(); ++i) {
            const CPlayerRecord& record = g_players.GetItem<CPlayer>(i)->Record();
            after[way].emplace_back(reinterpret_cast<const char*>(&record), sizeof record);
        }
    }
    ASSERT_EQ(after[0].size(), 4u * game_fixture::kPlayersPerTeam + 2 * game_fixture::kPlayersPerTeam);
    EXPECT_TRUE(after[0] == after[1]);
}

}  // namespace
