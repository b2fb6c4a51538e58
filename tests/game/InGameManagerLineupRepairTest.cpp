/*
 * These tests spoil the home side's batting order with pinch hitters, pinch runners and emptied
 * slots, let the computer repair it, and check who ends up where. A saved picture of the untouched
 * side lets one test run many cases on the same game: it is put back, the order is broken while
 * the side bats, and the change of sides is then played out as the computer would handle it. The
 * picture has to be taken right after the game is built, before anything is broken. One group
 * plays without the designated hitter, the other with him.
 */
#include <random>

#include "tests/game/InGameManagerFixture.h"

namespace {

using F = InGameManagerFixture;

class LineupRepair : public InGameManagerFixture {
protected:
    void SetUp() override {
        InGameManagerFixture::SetUp();
        Snapshot();
    }
    // Must run on an unbroken side, since Restore copies these values back as they are. Members
    // count from 1, so element 0 of m_statuses stays unused.
    void Snapshot() {
        CTeam* team = Club(1);
        std::copy(std::begin(team->m_battingOrder), std::end(team->m_battingOrder), m_order);
        std::copy(std::begin(team->m_fielders), std::end(team->m_fielders), m_fielders);
        for (int member = 1; member <= CLUB_SIZE; ++member) m_statuses[member] = P(1, member)->m_status;
        m_pitcherSlot = Game().m_pitcherSlot[1];
    }
    // The home side as it started, about to take the field.
    void Restore() {
        CTeam* team = Club(1);
        std::copy(std::begin(m_order), std::end(m_order), team->m_battingOrder);
        std::copy(std::begin(m_fielders), std::end(m_fielders), team->m_fielders);
        for (int member = 1; member <= CLUB_SIZE; ++member) P(1, member)->m_status = m_statuses[member];
        // Game positions are not saved separately; they follow from the saved order. An entry
        // whose id finds no player is passed over.
        for (const CLineupEntry& entry : m_order)
            if (CPlayer* p = team->FindPlayer(entry.m_playerId)) p->m_gamePosition = entry.m_position;
        CGame& g = Game();
        g.m_pitcherSlot[1] = m_pitcherSlot;
        // PinchIn raises this flag when the pitcher is hit for. Left standing, it would call for a
        // new pitcher in the next round too.
        g.m_needsNewPitcher[1] = 0;
        g.m_wantCloser[1] = 0;
        g.m_sidePitcher[1] = m_fielders[0];
        // Back to the starter alone, so that a reliever from an earlier round no longer counts as
        // used.
        g.m_pitchersUsed[1].RemoveAll();
        g.m_pitchersUsed[1].Add(m_fielders[0]);
        std::fill(std::begin(g.m_newFielders), std::end(g.m_newFielders), 0);
        Calm();
    }
    // The half-inning ends: pinch codes are cleared and the computer repairs its defence, as
    // the game does at every change of sides; a pitcher due is brought in before the pitch.
    void TakeTheField() {
        CGame& g = Game();
        CTeam* team = Club(1);
        g.m_battingSide = 0;
        g.m_fieldingSide = 1;
        g.m_currentTeam = team;
        // A pinch code is no place in the field. At 0 the slot keeps its player but shows that he
        // still needs a position.
        for (CLineupEntry& entry : team->m_battingOrder)
            if (entry.m_position == POS_PH || entry.m_position == POS_PR) entry.m_position = 0;
        if (!g.IsLineupComplete(team, 1)) g.AutoFixLineup();
        g.MakeDefensiveReplacements(1);
        // Set before the question about a change, because the decision looks at the man on the
        // mound.
        g.m_pitcher = team->m_fielders[0];
        if (g.WantsPitchingChange(1)) g.ChangePitcher(1);
    }
    // The home side pinch-hits (or pinch-runs) in a slot while it bats.
    void PinchIn(int slot, CPlayer* player, int code) {
        CGame& g = Game();
        g.m_battingSide = 1;
        g.m_fieldingSide = 0;
        // Hitting for the pitcher takes him out of the game. The flag carries that over to
        // TakeTheField, where it brings in a reliever.
        if (slot == g.m_pitcherSlot[1]) g.m_needsNewPitcher[1] = 1;
        g.SubstitutePlayer(slot, player->m_playerId, code, Club(1), 1);
    }
    // The fixed seed makes a failing round repeatable. Restore does not touch values and ranges,
    // but each round draws them afresh for the players it changes, so nothing carries over from
    // the round before.
    void RunRandomRounds(unsigned seed) {
        std::mt19937 rng(seed);
        CTeam* team = Club(1);
        for (int round = 0; round < 400; ++round) {
            Restore();
            for (int member = F::C; member <= F::BENCH_OF; ++member) {
                CPlayer* p = P(1, member);
                // Values run from 40 to 139. Only bench players get new ranges: about one position
                // in four is rated 1 to 3, the rest 0, so often nobody on the bench is rated for
                // an open position.
                p->m_valueByRole[2] = uint16_t(40 + rng() % 100);
                for (int position = POS_C; position <= POS_RF; ++position)
                    if (member >= F::BENCH_C) p->m_range[position] = uint8_t(rng() % 4 == 0 ? 1 + rng() % 3 : 0);
            }
            const int breaks = 1 + int(rng() % 4);
            for (int k = 0; k < breaks; ++k) {
                const int slot = int(rng() % 9);
                // About one break in eight empties the slot altogether. The pitcher's slot is
                // spared, so he leaves the order only through PinchIn.
                if (rng() % 8 == 0 && slot != Game().m_pitcherSlot[1]) {
                    team->m_battingOrder[slot] = CLineupEntry{};  // a slot left without a player
                    continue;
                }
                // Gathered anew for each break, as earlier substitutions may have used men up.
                std::vector<CPlayer*> bench;
                for (int member = F::C; member <= F::BENCH_OF; ++member)
                    if (P(1, member)->m_status == STATUS_AVAILABLE) bench.push_back(P(1, member));
                if (bench.empty()) break;
                PinchIn(slot, bench[rng() % bench.size()], rng() % 3 == 0 ? POS_PR : POS_PH);
            }
            // Innings 1 to 12 and scores of 0 to 5 give both early games and late ones with a
            // small lead, where the depth chart has its say.
            Game().m_inning = 1 + int(rng() % 12);
            Score(int(rng() % 6), int(rng() % 6));
            TakeTheField();
            ASSERT_TRUE(LineupIsLegal(1)) << "round " << round;
            // Only without the designated hitter does the pitcher bat, so only then must his slot
            // hold the man on the mound.
            if (!Game().m_useDH) {
                const int pitcherSlot = Game().m_pitcherSlot[1];
                ASSERT_TRUE(pitcherSlot >= 0 && pitcherSlot < 9) << "round " << round;
                EXPECT_EQ(team->m_battingOrder[pitcherSlot].m_position, POS_P) << "round " << round;
                EXPECT_EQ(team->FindPlayer(team->m_battingOrder[pitcherSlot].m_playerId), team->m_fielders[0]);
            }
        }
    }

    CLineupEntry m_order[9]{};
    CPlayer* m_fielders[10]{};
    uint8_t m_statuses[CLUB_SIZE + 1]{};
    int m_pitcherSlot = 0;
};

TEST_F(LineupRepair, RandomlyBrokenLineupsEndLegal) { RunRandomRounds(11); }

// Only the backup catcher is taken off the bench. The outfielder who hit for the catcher is
// expected to keep the slot and go behind the plate.
TEST_F(LineupRepair, PlayerWithoutTheRatingIsForcedInWhenTheBenchIsEmpty) {
    CTeam* team = Club(1);
    const int slot = SlotOf(1, P(1, F::C));
    P(1, F::BENCH_C)->m_status = STATUS_REMOVED;
    Game().m_inning = 3;
    PinchIn(slot, P(1, F::BENCH_OF), POS_PH);
    TakeTheField();
    EXPECT_EQ(team->m_battingOrder[slot].m_playerId, P(1, F::BENCH_OF)->m_playerId);
    EXPECT_EQ(team->m_battingOrder[slot].m_position, POS_C);
    EXPECT_TRUE(Game().m_newFielders[slot]);
    EXPECT_TRUE(LineupIsLegal(1));
}

// The backup catcher hits for the shortstop. An infielder must take over the same slot, and the
// pinch hitter is then out of the game for good.
TEST_F(LineupRepair, BenchPlayerComesInForAPositionThePinchHitterCannotPlay) {
    CTeam* team = Club(1);
    const int slot = SlotOf(1, P(1, F::SHORT));
    Game().m_inning = 3;
    PinchIn(slot, P(1, F::BENCH_C), POS_PH);
    TakeTheField();
    EXPECT_EQ(team->m_battingOrder[slot].m_playerId, P(1, F::BENCH_IF1)->m_playerId);
    EXPECT_EQ(team->m_battingOrder[slot].m_position, POS_SS);
    EXPECT_EQ(P(1, F::BENCH_C)->m_status, STATUS_REMOVED);
}

TEST_F(LineupRepair, DepthChartReplacementEntersOnlyLateWithASmallLead) {
    CTeam* team = Club(1);
    // Set once before the loop, since Restore leaves the depth charts alone.
    team->m_record.m_depthCharts[0][POS_RF][1].m_playerId = uint16_t(P(1, F::DH)->m_playerId);
    struct Case {
        int inning, away, home;
        int member;
    };
    // The chart's man (not even rated there) in the 9th with a two-run lead; otherwise the best
    // rated bench player.
    const Case cases[] = {{9, 1, 3, F::DH}, {8, 1, 3, F::BENCH_OF}, {9, 1, 5, F::BENCH_OF}, {9, 3, 3, F::BENCH_OF}};
    // The home lead decides along with the inning: 3 - 1 = 2 in the 9th brings the chart's man,
    // the same lead in the 8th is too early, 5 - 1 = 4 is too big and 3 - 3 = 0 is no lead.
    for (const Case& c : cases) {
        Restore();
        const int slot = SlotOf(1, P(1, F::RIGHT));
        PinchIn(slot, P(1, F::BENCH_IF2), POS_PH);
        Game().m_inning = c.inning;
        Score(c.away, c.home);
        TakeTheField();
        EXPECT_EQ(team->m_battingOrder[slot].m_playerId, P(1, c.member)->m_playerId) << c.inning;
        EXPECT_TRUE(LineupIsLegal(1));
    }
}

TEST_F(LineupRepair, SlotWithoutAPlayerGetsOneAndAnEmptyBenchEndsTheWalk) {
    CTeam* team = Club(1);
    const int slot = SlotOf(1, P(1, F::SHORT));
    team->m_battingOrder[slot] = CLineupEntry{};
    TakeTheField();
    EXPECT_EQ(team->m_battingOrder[slot].m_playerId, P(1, F::BENCH_IF1)->m_playerId);
    EXPECT_TRUE(LineupIsLegal(1));

    Restore();
    team->m_battingOrder[slot] = CLineupEntry{};
    // The designated hitter is on this list because without the rule he sits on the bench and
    // could fill the slot.
    for (int member : {F::DH, F::BENCH_C, F::BENCH_IF1, F::BENCH_IF2, F::BENCH_OF})
        P(1, member)->m_status = STATUS_REMOVED;
    TakeTheField();  // must come back
    Game().m_currentTeam = team;
    EXPECT_EQ(Game().FirstUncoveredPosition(), POS_SS);
}

TEST_F(LineupRepair, PinchHitterForThePitcherIsFollowedByANewPitcherInHisSlot) {
    CTeam* team = Club(1);
    const int slot = Game().m_pitcherSlot[1];
    CPlayer* starter = team->m_fielders[0];
    PinchIn(slot, P(1, F::DH), POS_PH);
    TakeTheField();
    CPlayer* reliever = team->m_fielders[0];
    EXPECT_NE(reliever, starter);
    EXPECT_EQ(team->m_battingOrder[slot].m_playerId, reliever->m_playerId);
    EXPECT_EQ(team->m_battingOrder[slot].m_position, POS_P);
    EXPECT_FALSE(Game().m_needsNewPitcher[1]);
    EXPECT_TRUE(LineupIsLegal(1));
}

class LineupRepairWithDH : public LineupRepair {
protected:
    // Builds the game with the designated hitter in place of the base class's set-up, so the
    // snapshot has to be taken here again.
    void SetUp() override {
        Build(true);
        Snapshot();
    }
};

TEST_F(LineupRepairWithDH, RandomlyBrokenLineupsEndLegal) { RunRandomRounds(23); }

// A pinch hitter in this slot needs no position in the field, so he stays in the game and takes
// over the hitter's code.
TEST_F(LineupRepairWithDH, DesignatedHittersSlotGetsItsCodeBackFirst) {
    CTeam* team = Club(1);
    const int slot = SlotOf(1, P(1, F::DH));
    PinchIn(slot, P(1, F::BENCH_C), POS_PH);
    TakeTheField();
    EXPECT_EQ(team->m_battingOrder[slot].m_playerId, P(1, F::BENCH_C)->m_playerId);
    EXPECT_EQ(team->m_battingOrder[slot].m_position, POS_DH);
    EXPECT_TRUE(LineupIsLegal(1));
}

// The designated hitter moved behind the plate; the catcher and then the shortstop were hit
// for. The walk fills shortstop from the bench in the catcher's slot and must go on to the
// shortstop's slot for the designated hitter instead of stopping with it open.
TEST_F(LineupRepairWithDH, WalkGoesOnToAnOpenSlotForTheDesignatedHitter) {
    CTeam* team = Club(1);
    CGame& g = Game();
    const int dhSlot = SlotOf(1, P(1, F::DH));
    const int catcherSlot = SlotOf(1, P(1, F::C));
    const int shortSlot = SlotOf(1, P(1, F::SHORT));
    // The case depends on the catcher's slot coming first: the walk must fill shortstop there and
    // still have the other slot ahead of it.
    ASSERT_LT(catcherSlot, shortSlot);
    // The hitter now holds the catcher's position, which leaves the designated hitter's code open
    // for another slot.
    g.SetLineupPosition(dhSlot, POS_C, team, 1);
    PinchIn(shortSlot, P(1, F::BENCH_C), POS_PH);
    g.m_inning = 3;
    TakeTheField();
    EXPECT_EQ(team->m_battingOrder[catcherSlot].m_playerId, P(1, F::BENCH_IF1)->m_playerId);
    EXPECT_EQ(team->m_battingOrder[catcherSlot].m_position, POS_SS);
    EXPECT_EQ(team->m_battingOrder[shortSlot].m_playerId, P(1, F::BENCH_C)->m_playerId);
    EXPECT_EQ(team->m_battingOrder[shortSlot].m_position, POS_DH);
    EXPECT_TRUE(g.m_newFielders[shortSlot]);
    EXPECT_TRUE(LineupIsLegal(1));
}

}  // namespace
