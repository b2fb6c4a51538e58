#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "game/FixtureLeagueTest.h"
#include "platform/Random.h"

// A quick-simulated league game between the fixture's clubs, set up and ready for its first
// pitch, whose state a test arranges before it plays one step.
class GameStateFixture : public FixtureLeagueTest {
protected:
    GameStateFixture() : FixtureLeagueTest(true, 77) {}
    void SetUp() override {
        FixtureLeagueTest::SetUp();
        m_game = std::make_unique<CGame>(2, 1, 1, 0, 7);
        ASSERT_TRUE(m_game->m_setupComplete);
        m_game->LoadManagerTendencies();
        m_game->m_pitchingCall = CALL_PITCH;
        m_game->m_offensiveCall = CALL_SWING_AWAY;
        m_game->m_defensiveAlignment = ALIGN_NORMAL;
    }
    void TearDown() override {
        SetRandomSource({});
        m_game.reset();
        FixtureLeagueTest::TearDown();
    }

    CGame& G() { return *m_game; }
    // The batting side's player in a batting-order slot.
    CPlayer* Batter(int slot) { return G().PlayerInSlot(G().Team(G().m_battingSide), slot); }
    // Puts the home side at bat in the given inning with the score given.
    void HomeBatsIn(int inning, int awayRuns, int homeRuns) {
        G().m_inning = inning;
        G().m_battingSide = 1;
        G().m_fieldingSide = 0;
        G().m_teamTotals[0].m_runs = awayRuns;
        G().m_teamTotals[1].m_runs = homeRuns;
        G().m_currentTeam = G().m_homeTeam;
        G().m_batter = Batter(G().m_battingOrderSlot[1]);
        G().m_pitcher = G().m_sidePitcher[0];
    }

    std::unique_ptr<CGame> m_game;
};
