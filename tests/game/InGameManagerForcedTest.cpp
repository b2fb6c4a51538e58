/*
 * Covers the changes the manager has to make when a player is hurt or ejected: runner, batter,
 * fielder and pitcher. Each test marks the player's status, puts him where the play left him,
 * calls one or two of the game's Replace functions and checks the base, the batting order and the
 * fielders together. The fixture's bench values decide who should come in, usually its designated
 * hitter, who sits on the bench in these games.
 */
#include "game/GameRanking.h"
#include "tests/game/InGameManagerFixture.h"

namespace {

using F = InGameManagerFixture;
using ForcedReplacements = InGameManagerFixture;

// A play hurt this player of the away side, who now stands on first.
CPlayer* HurtOnFirst(CGame& game, CPlayer* player) {
    // Status, injury flag, injured player and base are set together, as the replacement is
    // expected to find them after a play.
    player->m_status = STATUS_INJURED;
    game.m_injuryOnPlay = 1;
    game.m_injuredPlayer = player;
    game.m_runner1 = player;
    return player;
}

TEST_F(ForcedReplacements, InjuredRunnerMakesWayForTheBestBenchPlayerOnHisBase) {
    CPlayer* hurt = HurtOnFirst(Game(), P(0, F::FIRST));
    // The slot is looked up now because the replacement takes the hurt player's id out of the
    // order.
    const int slot = SlotOf(0, hurt);
    Game().ReplaceInjuredRunner();
    CPlayer* runner = P(0, F::DH);
    EXPECT_EQ(Game().m_runner1, runner);
    EXPECT_EQ(Club(0)->m_battingOrder[slot].m_playerId, runner->m_playerId);
    // The newcomer inherits the batting slot but not the fielding position; he carries the pinch
    // runner's code instead.
    EXPECT_EQ(Club(0)->m_battingOrder[slot].m_position, POS_PR);
    EXPECT_EQ(hurt->m_status, STATUS_INJURED);
    EXPECT_FALSE(Game().m_needsNewPitcher[0]);
}

TEST_F(ForcedReplacements, InjuredRunnerInThePitchersSlotCallsForANewPitcher) {
    HurtOnFirst(Game(), Game().m_sidePitcher[0]);
    Game().ReplaceInjuredRunner();
    EXPECT_TRUE(Game().m_needsNewPitcher[0]);
    EXPECT_EQ(Game().m_runner1, P(0, F::DH));
}

TEST_F(ForcedReplacements, InjuredRunnerStaysWhenTheBenchIsEmpty) {
    CPlayer* hurt = HurtOnFirst(Game(), P(0, F::FIRST));
    // The pitchers keep their statuses, so the test also expects that none of them is sent in to
    // run.
    for (int member : {F::DH, F::BENCH_C, F::BENCH_IF1, F::BENCH_IF2, F::BENCH_OF})
        P(0, member)->m_status = STATUS_REMOVED;
    Game().ReplaceInjuredRunner();
    EXPECT_EQ(Game().m_runner1, hurt);
    EXPECT_EQ(Club(0)->m_battingOrder[SlotOf(0, hurt)].m_position, POS_1B);
}

TEST_F(ForcedReplacements, InjuredBatterHoldsHisSlotWithAPinchRunnerCode) {
    BatterUp(5);
    CPlayer* hurt = Game().m_batter;
    hurt->m_status = STATUS_INJURED;
    Game().ReplaceBatter(5);
    EXPECT_EQ(Club(0)->m_battingOrder[5].m_playerId, P(0, F::DH)->m_playerId);
    // He gets the pinch runner's code although he replaces a batter, and first base must stay
    // empty.
    EXPECT_EQ(Club(0)->m_battingOrder[5].m_position, POS_PR);
    EXPECT_EQ(Game().m_runner1, nullptr);
}

TEST_F(ForcedReplacements, InjuredFielderIsReplacedAtHisPosition) {
    CPlayer* hurt = P(1, F::SHORT);
    const int slot = SlotOf(1, hurt);
    hurt->m_status = STATUS_INJURED;
    Game().m_injuredPlayer = hurt;
    Game().ReplaceInjuredFielder();
    EXPECT_EQ(Club(1)->m_battingOrder[slot].m_playerId, P(1, F::BENCH_IF1)->m_playerId);
    EXPECT_EQ(Club(1)->m_battingOrder[slot].m_position, POS_SS);
    // The fielder table starts at the pitcher with index 0, hence the position less one; it must
    // agree with the batting order.
    EXPECT_EQ(Club(1)->m_fielders[POS_SS - 1], P(1, F::BENCH_IF1));
    EXPECT_EQ(hurt->m_status, STATUS_INJURED);
}

TEST_F(ForcedReplacements, InjuredPitcherFieldingTheBallGoesThroughAPitchingChange) {
    CPlayer* hurt = Game().m_sidePitcher[1];
    hurt->m_status = STATUS_INJURED;
    Game().m_injuredPlayer = hurt;
    Game().ReplaceInjuredFielder();
    CPlayer* reliever = Game().m_pitcher;
    EXPECT_NE(reliever, hurt);
    EXPECT_EQ(Club(1)->m_fielders[0], reliever);
    // One game booked for the reliever shows that he entered through the pitching change and was
    // counted once.
    EXPECT_EQ(reliever->m_pitGame.m_games, 1);
    EXPECT_EQ(hurt->m_status, STATUS_INJURED);
}

TEST_F(ForcedReplacements, BrawlChangesThePitcherThenReplacesTheRunner) {
    CPlayer* starter = Game().m_sidePitcher[1];
    CPlayer* ejected = P(0, F::CENTER);
    ejected->m_status = STATUS_EJECTED;
    starter->m_status = STATUS_EJECTED;
    Game().m_runner1 = ejected;
    // The two clubs each lose a man: the home pitcher is changed first, then the away runner on
    // first.
    Game().ReplacePitcher();
    Game().ReplaceRunnerOnFirst();
    EXPECT_NE(Game().m_pitcher, starter);
    EXPECT_EQ(Club(1)->m_fielders[0], Game().m_pitcher);
    EXPECT_EQ(Game().m_runner1, P(0, F::DH));
}

// The home club, tied in the 9th, lets its starter (working on a no-hitter) bat for himself
// though a better hitter sits on the bench; that hitter stays preset while the away pitcher
// gets hurt on the pitch. The away side's new pitcher is its own, and the home bench hitter
// neither pitches nor has a game booked.
TEST_F(ForcedReplacements, PitcherHurtWhileAPinchHitterIsPresetGetsHisOwnSidesReliever) {
    CGame& g = Game();
    g.m_battingSide = 1;
    g.m_fieldingSide = 0;
    g.m_inning = 9;
    CPlayer* homeStarter = g.m_sidePitcher[1];
    // With 20 against the bench hitter's 110 the starter is plainly the weaker bat, so value alone
    // would call for a pinch hitter.
    homeStarter->m_valueByRole[RANK_OFFENSE_VS_RIGHT] = 20;
    BatterUp(g.m_pitcherSlot[1]);
    CPlayer* awayStarter = g.m_sidePitcher[0];
    // Calm had set the home starter as the current pitcher; with the home club batting it must be
    // the away one.
    g.m_pitcher = awayStarter;
    CPlayer* benchHitter = P(1, F::DH);

    CScriptedDraws noDraws;
    // The answer is no, yet the call leaves the bench hitter in the picked-reliever fields. The
    // two checks after it confirm this leftover, without which the rest of the test would prove
    // nothing.
    ASSERT_FALSE(g.WantsPinchHitter(1));
    ASSERT_TRUE(g.m_humanPickedReliever);
    ASSERT_EQ(g.m_humanReliever, benchHitter);

    awayStarter->m_status = STATUS_INJURED;
    g.m_injuredPlayer = awayStarter;
    g.ReplacePitcher();
    CPlayer* reliever = Club(0)->m_fielders[0];
    EXPECT_NE(reliever, awayStarter);
    EXPECT_EQ(g.m_pitcher, reliever);
    // The first middle man is expected in a tied 9th, from the away staff and not from the preset
    // home player.
    EXPECT_EQ(reliever, P(0, F::MID1));
    EXPECT_EQ(reliever->m_pitGame.m_games, 1);
    EXPECT_EQ(benchHitter->m_status, STATUS_AVAILABLE);
    EXPECT_EQ(benchHitter->m_pitGame.m_games, 0);
    EXPECT_EQ(benchHitter->m_pitSeason.m_reliefAppearances, 0);
}

}  // namespace
