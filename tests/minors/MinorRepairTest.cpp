// The repairs that must always end with a playable side: lineup holes nobody fits, a defence
// whose gap no free entry can take, a day without a rested starter, a pitcher who does not bat.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "minors/MinorFixture.h"
#include "model/Comparators.h"

namespace {

class MinorRepair : public MinorGameFixture {
protected:
    // Every position 2..9 is held by exactly one entry, and each has its fielder.
    void ExpectFieldersComplete(int side) {
        const CTeam* squad = m_game->Squad(side);
        int held[13] = {};
        for (const CLineupEntry& entry : squad->m_battingOrder) ++held[entry.m_position];
        for (int position = 2; position <= 9; ++position) {
            EXPECT_EQ(held[position], 1) << position;
            EXPECT_NE(squad->m_fielders[position - 1], nullptr);
        }
    }
};

// The first fielding position (catcher to right field) no entry holds, whatever else the
// entries hold: the pitcher, a designated hitter, a pinch hitter or runner, nothing, or a
// damaged code.
TEST_F(MinorRepair, TheFirstMissingPositionIsTheLowestFieldingPlaceNoEntryHolds) {
    struct CCase {
        uint8_t m_positions[9];
        int m_missing;
    };
    constexpr CCase kCases[] = {
        {{2, 3, 4, 5, 6, 7, 8, 9, 1}, 0},
        {{10, 3, 4, 5, 6, 7, 8, 9, 1}, 2},
        {{2, 3, 4, 11, 6, 12, 8, 9, 1}, 5},
        {{9, 8, 7, 6, 5, 4, 3, 0, 10}, 2},
        {{2, 2, 4, 5, 6, 7, 8, 9, 1}, 3},
        {{2, 3, 4, 5, 6, 7, 8, 200, 41}, 9},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
    };
    CTeam* squad = m_game->Squad(0);
    m_game->m_currentTeam = squad;
    for (const CCase& c : kCases) {
        for (int entry = 0; entry < 9; ++entry) squad->m_battingOrder[entry].m_position = c.m_positions[entry];
        EXPECT_EQ(m_game->FirstMissingPosition(), c.m_missing) << int(c.m_positions[0]) << " " << c.m_missing;
    }
}

TEST_F(MinorRepair, AHoleNobodyFitsIsFilledFromTheBench) {
    CTeam* squad = m_game->Squad(0);
    m_game->m_currentTeam = squad;
    // The shortstop is hurt, and everybody off the batting order is hurt too.
    const int shortstopEntry = [&] {
        for (int e = 0; e < 9; ++e)
            if (squad->m_battingOrder[e].m_position == POS_SS) return e;
        return -1;
    }();
    ASSERT_GE(shortstopEntry, 0);
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        if (!m_game->IsInBattingOrder(p->m_playerId, squad) && p != squad->m_fielders[0]) p->m_status = STATUS_INJURED;
    }
    m_game->PlayerAtEntry(squad, shortstopEntry)->m_status = STATUS_INJURED;
    m_game->FillLineupHoles();
    ExpectFieldersComplete(0);
    EXPECT_NE(squad->m_battingOrder[shortstopEntry].m_playerId, 0);
}

TEST_F(MinorRepair, AGapWithNoFreeEntryIsTakenByAnEntryWithoutAFieldingPlace) {
    m_game->m_inning = 5;
    m_game->m_fieldingSide = 0;
    m_game->m_battingSide = 1;
    CTeam* squad = m_game->Squad(0);
    m_game->m_currentTeam = squad;
    // The catcher's entry is marked as a designated hitter: the catcher's place is open and no
    // entry is without a position.
    for (CLineupEntry& entry : squad->m_battingOrder)
        if (entry.m_position == POS_C) entry.m_position = POS_DH;
    m_game->RepairDefence();
    ExpectFieldersComplete(0);
}

TEST_F(MinorRepair, WithoutARestedOrHealthyPitcherSomebodyStillStarts) {
    CTeam* squad = m_game->Squad(0);
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
        p->m_pitchCounts[4] = 50;
        if (p->m_isPitcher) p->m_status = STATUS_INJURED;
    }
    squad->m_fielders[0] = nullptr;
    m_game->ChooseStartingPitcher(0);
    ASSERT_NE(squad->m_fielders[0], nullptr);
    EXPECT_EQ(squad->m_fielders[0], squad->m_players.GetItem<CPlayer>(0));

    // A pitcher who is not injured comes before a position player.
    CPlayer* tired = nullptr;
    for (int i = 0; i < squad->m_players.GetSize() && !tired; ++i)
        if (squad->m_players.GetItem<CPlayer>(i)->m_isPitcher) tired = squad->m_players.GetItem<CPlayer>(i);
    ASSERT_NE(tired, nullptr);
    tired->m_status = STATUS_TIRED;
    m_game->ChooseStartingPitcher(0);
    EXPECT_EQ(squad->m_fielders[0], tired);
}

TEST_F(MinorRepair, APitcherWhoDoesNotBatIsRelievedOnTheMoundAlone) {
    CTeam* squad = m_game->Squad(1);
    CLineupEntry before[9];
    std::copy(std::begin(squad->m_battingOrder), std::end(squad->m_battingOrder), before);
    m_game->m_pitcherLineupSlot[1] = NO_PITCHER_SLOT;
    CPlayer* starter = squad->m_fielders[0];
    m_game->ChangePitcher(1);
    CPlayer* reliever = squad->m_fielders[0];
    ASSERT_NE(reliever, starter);
    EXPECT_EQ(m_game->m_pitcher, reliever);
    EXPECT_EQ(starter->m_status, STATUS_REMOVED);
    EXPECT_EQ(reliever->m_status, STATUS_PLAYING);
    EXPECT_EQ(reliever->m_pitMinors[0].m_games, 1);
    ASSERT_EQ(m_game->m_pitchersUsed[1].GetSize(), 2);
    EXPECT_EQ(m_game->m_pitchersUsed[1].GetAt(1), reliever);
    for (int e = 0; e < 9; ++e) {
        EXPECT_EQ(squad->m_battingOrder[e].m_playerId, before[e].m_playerId);
        EXPECT_EQ(squad->m_battingOrder[e].m_position, before[e].m_position);
    }
}

// The pinch hitter found and the one picked are those the squad's fit hitters, sorted by their
// batting value against the pitcher's hand, give first (the found one the first worth a tenth
// more than the batter), ties between the best values included.
TEST_F(MinorRepair, ThePinchHitterIsTheFirstOfTheSortedBench) {
    m_game->m_battingSide = 0;
    m_game->m_fieldingSide = 1;
    CTeam* squad = m_game->Squad(0);
    m_game->m_currentTeam = squad;
    m_game->m_batter = m_game->PlayerAtEntry(squad, 0);
    CPlayer* pitcher = m_game->Squad(1)->m_fielders[0];
    m_game->m_pitcher = pitcher;
    const auto pinchValue = [&](const CPlayer* p) {
        const bool vsRight = pitcher->m_throws == 'R';
        const int value = p->m_valueByRole[vsRight ? 4 : 3];
        const bool otherHand = (p->m_bats == 'L' && vsRight) || (p->m_bats == 'R' && pitcher->m_throws == 'L');
        return otherHand ? RoundHalfUp(value * 1.1) : value;
    };
    std::mt19937 values(7);
    int ties = 0;
    for (int round = 0; round < 200; ++round) {
        pitcher->m_throws = round % 2 ? 'R' : 'L';
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            // Few values, so that the best are often tied.
            p->m_valueByRole[3] = uint16_t(40 + values() % 6);
            p->m_valueByRole[4] = uint16_t(40 + values() % 6);
            p->m_bats = "LRS"[values() % 3];
        }
        m_game->m_batter->m_valueByRole[3] = m_game->m_batter->m_valueByRole[4] = uint16_t(30 + values() % 12);
        // The lists as they were made: every fit hitter, sorted, then the first over the bar.
        CObjectArray list;
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            const bool fit = p->m_status == STATUS_AVAILABLE || p->m_status == STATUS_DAY_TO_DAY;
            if (!p->m_isPitcher && fit) list.Add(p);
        }
        ASSERT_GT(list.GetSize(), 1);
        g_sortDescending = 1;
        (pitcher->m_throws == 'R' ? SortWithKnown<CmpPlayerOffenseValueVsRight>
                                  : SortWithKnown<CmpPlayerOffenseValueVsLeft>)(list);
        const int element = pitcher->m_throws == 'R' ? 4 : 3;
        ties += list.GetItem<CPlayer>(0)->m_valueByRole[element] == list.GetItem<CPlayer>(1)->m_valueByRole[element];
        const double bar = 1.1 * pinchValue(m_game->m_batter);
        const CPlayer* better = nullptr;
        for (int i = 0; i < list.GetSize() && !better; ++i)
            if (pinchValue(list.GetItem<CPlayer>(i)) > bar) better = list.GetItem<CPlayer>(i);

        m_game->m_playerPicked = 0;
        EXPECT_EQ(m_game->FindBetterPinchHitter(), better != nullptr) << round;
        EXPECT_EQ(m_game->m_pickedPlayer, better) << round;
        EXPECT_EQ(m_game->m_playerPicked != 0, better != nullptr) << round;
        EXPECT_EQ(m_game->PickPinchHitter(), list.GetItem<CPlayer>(0)->m_playerId) << round;
        EXPECT_EQ(squad->m_candidates.GetSize(), 0);
        list.RemoveAll();
    }
    EXPECT_GT(ties, 20);
}

TEST_F(MinorRepair, APinchHitterForThePitcherLeavesHisEntryToTheNextReliever) {
    // The home side bats; its pitcher is due up late in a close game and is hit for.
    m_game->m_inning = 8;
    m_game->m_battingSide = 1;
    m_game->m_fieldingSide = 0;
    const int slot = m_game->m_pitcherLineupSlot[1];
    m_game->m_battingOrderSlot[1] = slot;
    CTeam* squad = m_game->Squad(1);
    m_game->m_batter = m_game->PlayerAtEntry(squad, slot);
    m_game->m_pitcher = m_game->Squad(0)->m_fielders[0];
    m_game->MakePinchHitter(1);
    ASSERT_TRUE(m_game->m_pitcherPinchHit[1]);
    EXPECT_EQ(squad->m_battingOrder[slot].m_position, POS_PH);
    EXPECT_FALSE(m_game->m_batter->m_isPitcher);
    // Taking the field: the pinch hitter's entry loses its code, and the change of pitchers
    // puts the reliever where the pitcher batted.
    m_game->m_outs = 3;
    m_game->NextBatter();
    ASSERT_EQ(m_game->m_fieldingSide, 1);
    EXPECT_TRUE(m_game->WantsPitchingChange(1));
    m_game->ChangePitcher(1);
    const int newSlot = m_game->m_pitcherLineupSlot[1];
    EXPECT_EQ(squad->m_battingOrder[newSlot].m_position, POS_P);
    EXPECT_EQ(squad->m_battingOrder[newSlot].m_playerId, m_game->m_pitcher->m_playerId);
    ExpectFieldersComplete(1);
}

}  // namespace
