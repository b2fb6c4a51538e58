/*
 * These tests set an inning, a score and a batting side by hand and check what NextBatter then
 * decides: the game is over, the same inning goes on, or the next one begins. The state comes
 * first and the call second, because the decision is read from the runs, outs and sides at that
 * moment. The last test leaves NextBatter aside and credits a run directly.
 */
#include <gtest/gtest.h>

#include "game/GameStateFixture.h"
#include "ScriptedDraws.h"

namespace {

class GameEndRules : public GameStateFixture {};

TEST_F(GameEndRules, WalkOffRunEndsTheGameAtTheNextBatterWithTheOrderMovedOn) {
    HomeBatsIn(9, 3, 4);
    G().m_battingOrderSlot[1] = 2;
    G().NextBatter();
    EXPECT_TRUE(G().m_gameOver);
    // The order still moves on from slot 2 to 3 although the game has just ended.
    EXPECT_EQ(G().m_battingOrderSlot[1], 3);
}

TEST_F(GameEndRules, ALeadInTheHomeHalfBeforeTheNinthDoesNotEndTheGame) {
    HomeBatsIn(8, 3, 4);
    G().NextBatter();
    EXPECT_FALSE(G().m_gameOver);
}

struct CHalfEnd {
    const char* m_name;
    int m_battingSide;
    int m_inning;
    int m_awayRuns;
    int m_homeRuns;
    bool m_over;
    int m_nextInning;
};

TEST_F(GameEndRules, HalfInningsEndTheGameOnlyFromTheNinthOn) {
    constexpr CHalfEnd kCases[] = {
        {"home ahead after the top of the ninth: bottom half skipped", 0, 9, 2, 5, true, 9},
        {"home behind after its ninth", 1, 9, 4, 3, true, 10},
        {"tied after nine: extra innings", 1, 9, 3, 3, false, 10},
        {"tied after the top of the twelfth", 0, 12, 3, 3, false, 12},
        {"home ahead after the top of the eighth", 0, 8, 0, 5, false, 8},
        {"home behind after its eighth", 1, 8, 5, 0, false, 9},
    };
    for (const CHalfEnd& c : kCases) {
        SCOPED_TRACE(c.m_name);
        HomeBatsIn(c.m_inning, c.m_awayRuns, c.m_homeRuns);
        // The helper leaves the home side at bat, so a top half needs both side fields swapped
        // together.
        if (c.m_battingSide == 0) {
            G().m_battingSide = 0;
            G().m_fieldingSide = 1;
        }
        G().m_gameOver = 0;
        G().m_outs = 3;
        const int halves = G().m_halfInningsBegun;
        CScriptedDraws none;
        G().NextBatter();
        EXPECT_TRUE(none.AllUsed());
        EXPECT_EQ(bool(G().m_gameOver), c.m_over);
        EXPECT_EQ(G().m_inning, c.m_nextInning);
        EXPECT_EQ(G().m_outs, 0);
        EXPECT_TRUE(G().BasesEmpty());
        EXPECT_NE(G().m_battingSide, G().m_fieldingSide);
        // The count grows only when a new top half begins: tied after nine adds one, while a loss
        // after the home ninth adds none, although its inning still reads 10.
        const bool newTopHalf = !c.m_over && c.m_battingSide == 1;
        EXPECT_EQ(G().m_halfInningsBegun, halves + (newTopHalf ? 1 : 0));
    }
}

TEST_F(GameEndRules, AGameTiedPastTheInningsTablesKeepsItsRunsInTheLastRow) {
    // Inning 95 has no row of its own, so the run lands in the last one, while the total still
    // goes from 3 to 4.
    HomeBatsIn(95, 3, 3);
    G().m_scoringRunners.Add(Batter(0));
    Batter(0)->m_responsiblePitcher = G().m_pitcher;
    G().CreditScoringRunners(true);
    EXPECT_EQ(G().m_inningRuns[GAME_INNINGS - 1][1], 1);
    EXPECT_EQ(G().m_teamTotals[1].m_runs, 4);
}

}  // namespace
