#include <gtest/gtest.h>

#include "game/Game.h"
#include "model/Team.h"
#include "tests/game/FixtureLeagueTest.h"

namespace {

// League games without the designated hitter between injury-prone clubs whose pitchers give up
// home runs and hit batters (so that brawls break out): the computer keeps both sides playing.
class ComputerManagedGames : public FixtureLeagueTest {
protected:
    ComputerManagedGames() : FixtureLeagueTest(false, 424242) {}
    void SetUp() override {
        FixtureLeagueTest::SetUp();
        for (int number = 1; number <= 2; ++number) {
            CTeam team;
            team.ReadRecord(number);
            team.m_record.m_useDh = 0;
            team.WriteRecord(number);
        }
        g_league->m_subLeagues[0].m_option = 1;  // injuries on
        ReadProgramInjuryTable();
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* p = g_players.GetItem<CPlayer>(i);
            p->m_injuryRating = 12;
            for (CPitchingLine* line : {&p->m_pitRatingVsLhb, &p->m_pitRatingVsRhb}) {
                line->m_homeRuns = 40;
                line->m_hitBatsmen = 40;
            }
        }
    }
};

bool BenchIsEmpty(const CTeam* team) {
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        const CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (!p->m_isPitcher && p->m_status == STATUS_AVAILABLE) return false;
    }
    return true;
}

// Each of positions 2..9 held by exactly one slot, the pitcher's slot holding the pitcher on the
// mound, and every slot a player of the club; one who is hurt or thrown out only while the
// bench has nobody left to take his place.
::testing::AssertionResult FieldsALegalNine(CGame& game, int side) {
    CTeam* team = game.Team(side);
    for (int position = POS_C; position <= POS_RF; ++position) {
        int holders = 0;
        for (const CLineupEntry& entry : team->m_battingOrder) holders += entry.m_position == position;
        if (holders != 1) return ::testing::AssertionFailure() << "position " << position << " held " << holders;
    }
    const int pitcherSlot = game.m_pitcherSlot[side];
    if (pitcherSlot < 0 || pitcherSlot > 8 || team->m_battingOrder[pitcherSlot].m_position != POS_P ||
        game.PlayerInSlot(team, pitcherSlot) != team->m_fielders[0])
        return ::testing::AssertionFailure() << "the pitcher is not in his slot";
    for (int slot = 0; slot < 9; ++slot) {
        const CPlayer* player = game.PlayerInSlot(team, slot);
        if (!player) return ::testing::AssertionFailure() << "slot " << slot << " is empty";
        const bool gone = player->m_status == STATUS_INJURED || player->m_status == STATUS_EJECTED ||
                          player->m_status == STATUS_REMOVED;
        if (slot != pitcherSlot && gone && !BenchIsEmpty(team))
            return ::testing::AssertionFailure() << "slot " << slot << " kept a player who left";
    }
    return ::testing::AssertionSuccess();
}

// The side in the field in the last half-inning. A game over at the end of a half-inning has
// already swapped the sides; a walk-off (home runs in the inning it is batting in) has not.
int LastFieldingSide(const CGame& game) {
    const bool walkOff = game.m_battingSide == 1 && game.m_inningRuns[game.InningRow()][1] > 0;
    return walkOff ? game.m_fieldingSide : game.m_battingSide;
}

// Everyone fit again and back on his club's roster (the clubs' injury management moves the
// hurt to the disabled list), so that every game starts with full clubs and only its own
// injuries count.
void HealEverybody() {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* p = g_players.GetItem<CPlayer>(i);
        p->m_injuryDays = 0;
        p->m_injuryStatus = 0;
        p->m_status = STATUS_AVAILABLE;
    }
    for (int number = 1; number <= 2; ++number) {
        CTeam team;
        game_fixture::FillTeam(team, number, 1 + (number - 1) * game_fixture::kPlayersPerTeam);
        team.WriteRecord(number);
    }
}

TEST_F(ComputerManagedGames, InjuriesAndBrawlsLeaveNineLegalFielders) {
    int injuries = 0;
    for (int n = 1; n <= 12; ++n) {
        HealEverybody();
        CGame* game = new CGame(1 + n % 2, 2 - n % 2, 1, 0, n);
        ASSERT_TRUE(game->m_setupComplete);
        game->Play();
        ASSERT_TRUE(game->m_gameOver);
        injuries += game->m_injuryOnSide[0] + game->m_injuryOnSide[1];
        // The side in the field at the end was repaired when it took the field and kept whole
        // through every injury since.
        EXPECT_TRUE(FieldsALegalNine(*game, LastFieldingSide(*game))) << "game " << n;
        delete game;
    }
    EXPECT_GT(injuries, 0);
}

// Every pitcher the side used is listed once, and all but the one on the mound have left.
::testing::AssertionResult NoPitcherCameBack(CGame& game, int side) {
    const CObArray& used = game.m_pitchersUsed[side];
    const CPlayer* onMound = game.Team(side)->m_fielders[0];
    for (int i = 0; i < used.GetSize(); ++i) {
        const auto* pitcher = static_cast<const CPlayer*>(used.GetAt(i));
        for (int j = i + 1; j < used.GetSize(); ++j)
            if (used.GetAt(j) == pitcher) return ::testing::AssertionFailure() << "a pitcher came back";
        if (pitcher != onMound && pitcher->m_status == STATUS_PLAYING)
            return ::testing::AssertionFailure() << "a pitcher taken out is still playing";
    }
    return ::testing::AssertionSuccess();
}

// One reliever left in each bullpen (the others hurt in earlier games): when he is spent, the
// clubs go on with whoever is left, and nobody who left the game takes the mound again.
TEST_F(ComputerManagedGames, SpentBullpensNeverBringAPitcherBack) {
    for (int n = 1; n <= 12; ++n) {
        HealEverybody();
        CGame* game = new CGame(1 + n % 2, 2 - n % 2, 1, 0, n);
        ASSERT_TRUE(game->m_setupComplete);
        for (int number = 1; number <= 2; ++number) {
            const int firstId = 1 + (number - 1) * game_fixture::kPlayersPerTeam;
            for (int k = 19; k < game_fixture::kPlayersPerTeam; ++k) FindPlayer(firstId + k)->m_status = STATUS_INJURED;
        }
        game->Play();
        ASSERT_TRUE(game->m_gameOver);
        const int side = LastFieldingSide(*game);
        EXPECT_TRUE(FieldsALegalNine(*game, side)) << "game " << n;
        EXPECT_TRUE(NoPitcherCameBack(*game, side)) << "game " << n;
        delete game;
    }
}

}  // namespace
