#include "tests/game/InGameManagerFixture.h"
#include "ScriptedDraws.h"
#include "game/RealSeasonUse.h"

namespace {

using F = InGameManagerFixture;

// The home club's bullpen is spent: every reliever but one is hurt, so that only the rotation
// is left behind the pitcher on the mound.
class PitcherLeavesGame : public InGameManagerFixture {
protected:
    static constexpr int kSpentRelievers[] = {F::MOP1, F::MOP2, F::MID2, F::SET1, F::SET2, F::CLOSER};

    void SpendBullpen() {
        for (int member : kSpentRelievers) P(1, member)->m_status = STATUS_INJURED;
    }

    // The home club's first middle reliever takes over from its pitcher.
    CPlayer* SendInMiddleReliever() {
        CGame& g = Game();
        CPlayer* reliever = P(1, F::MID1);
        g.m_humanPickedReliever = 1;
        g.m_humanReliever = reliever;
        g.ChangePitcher(1);
        g.m_humanPickedReliever = 0;
        g.m_humanReliever = nullptr;
        return reliever;
    }

    // The home club's last reliever took over from the starter and is now past his pitch count
    // (the pitch that passed it marked him tired).
    CPlayer* LastRelieverTiresOnTheMound() {
        SpendBullpen();
        CPlayer* reliever = SendInMiddleReliever();
        reliever->m_gameStamina = 30;
        reliever->m_gamePitches = 40;
        reliever->m_status = STATUS_TIRED;
        return reliever;
    }

    // Bottom of the given inning, nobody out, the home pitcher's slot due up.
    void HomePitcherDueUp(int inning) {
        CGame& g = Game();
        g.m_inning = inning;
        g.m_battingSide = 1;
        g.m_fieldingSide = 0;
        g.m_pitcher = g.m_sidePitcher[0];
        BatterUp(g.m_pitcherSlot[1]);
    }

    // The home club's pitcher on the mound is still in the game: he holds the pitcher's code in
    // its batting order, and every other pitcher it used has left for good, each listed once.
    ::testing::AssertionResult OnlyPlayersInTheGamePitched() {
        CGame& g = Game();
        CTeam* team = Club(1);
        const CPlayer* onMound = team->m_fielders[0];
        const int slot = g.BattingSlotOf(team, onMound->m_playerId);
        if (slot < 0 || team->m_battingOrder[slot].m_position != POS_P)
            return ::testing::AssertionFailure() << "player " << onMound->m_playerId << " pitches outside the order";
        const CObArray& used = g.m_pitchersUsed[1];
        for (int i = 0; i < used.GetSize(); ++i) {
            const auto* pitcher = static_cast<const CPlayer*>(used.GetAt(i));
            for (int j = i + 1; j < used.GetSize(); ++j)
                if (used.GetAt(j) == pitcher)
                    return ::testing::AssertionFailure() << "player " << pitcher->m_playerId << " pitched twice";
            if (pitcher != onMound && pitcher->m_status != STATUS_REMOVED && pitcher->m_status != STATUS_INJURED)
                return ::testing::AssertionFailure() << "player " << pitcher->m_playerId << " was never taken out";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(PitcherLeavesGame, TiredLastRelieverIsNotBattedForWithOnlyTheRotationBehindHim) {
    CPlayer* reliever = LastRelieverTiresOnTheMound();
    HomePitcherDueUp(7);
    Score(2, 2);
    {
        CScriptedDraws none;
        EXPECT_FALSE(Game().WantsPinchHitter(1));
    }

    Game().Play();
    ASSERT_TRUE(Game().m_gameOver);
    EXPECT_TRUE(OnlyPlayersInTheGamePitched());
    EXPECT_EQ(Club(1)->m_fielders[0], reliever);
    EXPECT_EQ(Game().m_pitchersUsed[1].GetSize(), 2);
}

TEST_F(PitcherLeavesGame, ReliefInTheBullpenStillAllowsBattingForThePitcher) {
    LastRelieverTiresOnTheMound();
    P(1, F::SET1)->m_status = STATUS_TIRED;  // pitched yesterday, but may come in
    HomePitcherDueUp(7);
    Score(2, 2);
    EXPECT_TRUE(Game().WantsPinchHitter(1));
}

// A real season's reliever of an inning and a half a game has outings of seven outs (the outs past
// three and a half asked for three times over): he bats for himself until he has them, in the
// seventh or eighth of a close game too; in the ninth of a close game his club does not lead, or
// once his outing is done, he is batted for. With the bullpen spent (nobody within the pace of his
// real games: here the made-up rest of it has pitched twice) he bats for himself past his outing
// too, barring the close ninth; with it exhausted (nobody within what his real season allows:
// five games of the made-up rest) in the close ninth too.
TEST_F(PitcherLeavesGame, ARealSeasonsRelieverBatsForHimselfUntilHisOutingIsDoneBarringACloseNinth) {
    CPlayer* reliever = SendInMiddleReliever();
    reliever->m_pitReal.m_games = 40;
    reliever->m_pitReal.m_inningsPitched = 60;
    ASSERT_EQ(RealReliefOuts(reliever), 7);
    const struct {
        const char* name;
        int inning, away, home, innings, thirds;
        int restGames;  // of the rest of the bullpen
        bool batsFor;
    } cases[] = {
        {"7th, tied, one inning pitched", 7, 2, 2, 1, 0, 0, false},
        {"8th, a run behind, one inning pitched", 8, 3, 2, 1, 0, 0, false},
        {"7th, tied, two innings pitched", 7, 2, 2, 2, 0, 0, false},
        {"9th, tied, one inning pitched", 9, 2, 2, 1, 0, 0, true},
        {"9th, a run behind, one inning pitched", 9, 3, 2, 1, 0, 0, true},
        {"7th, tied, his seven outs got", 7, 2, 2, 2, 1, 0, true},
        {"7th, tied, his seven outs got, bullpen spent", 7, 2, 2, 2, 1, 2, false},
        {"9th, a run behind, his seven outs got, bullpen spent", 9, 3, 2, 2, 1, 2, true},
        {"9th, a run behind, his seven outs got, bullpen exhausted", 9, 3, 2, 2, 1, 5, false},
    };
    for (const auto& c : cases) {
        for (int member : kSpentRelievers) P(1, member)->m_pitSeason.m_games = uint8_t(c.restGames);
        HomePitcherDueUp(c.inning);
        Score(c.away, c.home);
        reliever->m_pitGame.m_inningsPitched = uint16_t(c.innings);
        reliever->m_pitGame.m_inningsThirds = uint16_t(c.thirds);
        EXPECT_EQ(Game().WantsPinchHitter(1), c.batsFor) << c.name;
    }
}

// The pitcher, batting, was hurt and a pinch runner took his slot: whoever is left must take the
// mound in the next half-inning, never the pitcher who has gone. Out of relievers, a bench
// player pitches; with the bench spent too, a starter of the rotation; with nobody at all, the
// man who took his place in the batting order. Choosing him draws nothing.
enum Taker { BEST_BENCH_PLAYER, BEST_ROTATION_STARTER, PINCH_RUNNER_IN_HIS_SLOT };
struct LeftCase {
    const char* name;
    bool benchSpent;
    bool rotationSpent;
    Taker taker;
};
void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.name; }

class PitcherReplacedInTheOrder : public PitcherLeavesGame, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(PitcherReplacedInTheOrder, GivesWayToWhoeverIsLeft) {
    const LeftCase& c = GetParam();
    CGame& g = Game();
    SpendBullpen();
    P(1, F::MID1)->m_status = STATUS_INJURED;
    if (c.benchSpent)
        for (int member : {F::BENCH_C, F::BENCH_IF1, F::BENCH_IF2, F::BENCH_OF}) P(1, member)->m_status = STATUS_INJURED;
    if (c.rotationSpent)
        for (int member : {F::SP2, F::SP3, F::SP4, F::SP5}) P(1, member)->m_status = STATUS_INJURED;
    CPlayer* starter = g.m_sidePitcher[1];
    HomePitcherDueUp(3);
    const int slot = g.m_pitcherSlot[1];
    starter->m_status = STATUS_INJURED;  // on a strikeout
    g.ReplaceBatter(slot);
    CPlayer* runner = g.PlayerInSlot(Club(1), slot);
    ASSERT_EQ(runner, P(1, F::DH));
    ASSERT_TRUE(g.m_needsNewPitcher[1]);

    // The home club takes the field for the fourth inning, the runner's code cleared.
    g.m_inning = 4;
    g.m_battingSide = 0;
    g.m_fieldingSide = 1;
    g.m_pitcher = Club(1)->m_fielders[0];
    Club(1)->m_battingOrder[slot].m_position = 0;
    {
        CScriptedDraws none;
        ASSERT_TRUE(g.WantsPitchingChange(1));
        g.ChangePitcher(1);
    }

    CPlayer* expected = c.taker == BEST_BENCH_PLAYER       ? P(1, F::BENCH_IF1)
                        : c.taker == BEST_ROTATION_STARTER ? P(1, F::SP2)
                                                           : runner;
    EXPECT_EQ(g.m_pitcher, expected);
    EXPECT_EQ(Club(1)->m_fielders[0], expected);
    EXPECT_EQ(g.PlayerInSlot(Club(1), slot), expected);
    EXPECT_EQ(Club(1)->m_battingOrder[slot].m_position, POS_P);
    EXPECT_EQ(g.m_pitchersUsed[1].GetSize(), 2);
    EXPECT_EQ(expected->m_pitGame.m_games, 1);
    EXPECT_FALSE(g.m_needsNewPitcher[1]);
    EXPECT_TRUE(OnlyPlayersInTheGamePitched());
}

INSTANTIATE_TEST_SUITE_P(Cases, PitcherReplacedInTheOrder,
                         ::testing::Values(LeftCase{"BenchPlayer", false, false, BEST_BENCH_PLAYER},
                                           LeftCase{"RotationStarter", true, false, BEST_ROTATION_STARTER},
                                           LeftCase{"ManInHisSlot", true, true, PINCH_RUNNER_IN_HIS_SLOT}),
                         [](const ::testing::TestParamInfo<LeftCase>& info) { return info.param.name; });

}  // namespace
