// The late search for a better pinch hitter of a minor-league game, against the rule it follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "minors/MinorFixture.h"

namespace {

class MinorPinchHitter : public MinorGameFixture {
protected:
    // A hitter's batting value against the pitcher's hand, a tenth more (rounded half up) when he
    // bats from the other side.
    static int ValueAgainst(const CPlayer* hitter, char throws) {
        const int value = hitter->m_valueByRole[throws == 'R' ? 4 : 3];
        const bool otherSide = (hitter->m_bats == 'L' && throws == 'R') || (hitter->m_bats == 'R' && throws == 'L');
        return otherSide ? int(std::floor(value * 1.1 + 0.5)) : value;
    }
    static bool MayPinchHit(const CPlayer* p) {
        return !p->m_isPitcher && (p->m_status == STATUS_AVAILABLE || p->m_status == STATUS_DAY_TO_DAY);
    }
    // The away side's search for the batter at the entry, checked against the rule: somebody is
    // found exactly where a hitter fit to pinch hit clears the batter's value by a tenth, and he
    // is such a hitter with the highest value against the hand of those who do.
    void ExpectSearchFollowsTheRule(int entry) {
        const CTeam* squad = m_game->Squad(0);
        m_game->m_batter = m_game->PlayerAtEntry(squad, entry);
        const char throws = m_game->m_pitcher->m_throws;
        const double bar = 1.1 * ValueAgainst(m_game->m_batter, throws);
        const int element = throws == 'R' ? 4 : 3;
        int bestValue = -1;
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            if (MayPinchHit(p) && ValueAgainst(p, throws) > bar) bestValue = std::max<int>(bestValue, p->m_valueByRole[element]);
        }
        const bool found = m_game->FindBetterPinchHitter();
        const CPlayer* picked = m_game->m_pickedPlayer;
        ASSERT_EQ(found, bestValue >= 0) << entry << " against " << throws;
        if (!found) return;
        ASSERT_NE(picked, nullptr);
        EXPECT_TRUE(MayPinchHit(picked));
        EXPECT_GT(ValueAgainst(picked, throws), bar);
        EXPECT_EQ(picked->m_valueByRole[element], bestValue);
    }
};

// Games of varied values and hands, some bench hitters playing hurt, hitters entering one by one
// (the best of the bench against the hand of the moment, or its worst), every batter of the
// order against pitchers of either hand and of none: each search finds whom the rule finds,
// whatever it found before, as the game is played, where the squad is searched only when
// somebody may clear the bar.
TEST_F(MinorPinchHitter, FindsSomebodyExactlyWhereAFitHitterClearsTheBatterByATenth) {
    std::mt19937 values(11);
    int searches = 0, finds = 0;
    for (int game = 0; game < 12; ++game) {
        if (game > 0) {
            // The last game's end settles the players before the next is set up.
            m_game.reset();
            m_game = std::make_unique<CMinorLeagueGame>(1, 2, 1);
        }
        CTeam* squad = m_game->Squad(0);
        m_game->m_battingSide = 0;
        m_game->m_fieldingSide = 1;
        m_game->m_pitcher = m_game->Squad(1)->m_fielders[POS_P - 1];
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
            p->m_valueByRole[3] = uint16_t(300 + values() % 150);
            p->m_valueByRole[4] = uint16_t(300 + values() % 150);
            p->m_bats = "LRS"[values() % 3];
            if (values() % 4 == 0 && p->m_status == STATUS_AVAILABLE) p->m_status = STATUS_DAY_TO_DAY;
        }
        m_game->m_pinchBoundsKept = 1;
        for (int round = 0; round < 8; ++round) {
            for (const char throws : {'X', 'R', 'L', 'R'}) {
                m_game->m_pitcher->m_throws = throws;
                for (int entry = 0; entry < 9; ++entry) {
                    ExpectSearchFollowsTheRule(entry);
                    ++searches;
                    finds += m_game->m_pickedPlayer != nullptr;
                }
            }
            const char throws = round % 3 == 0 ? 'L' : 'R';
            const CPlayer* entering = nullptr;
            for (int i = 0; i < squad->m_players.GetSize(); ++i) {
                const CPlayer* p = squad->m_players.GetItem<CPlayer>(i);
                if (!MayPinchHit(p)) continue;
                const int value = ValueAgainst(p, throws);
                if (!entering || (round % 2 == 0 ? value > ValueAgainst(entering, throws) : value < ValueAgainst(entering, throws)))
                    entering = p;
            }
            if (!entering) break;
            m_game->SubstitutePlayer(round % 9, entering->m_playerId, POS_PH, squad, 0);
            ASSERT_FALSE(MayPinchHit(entering));
        }
    }
    // The cases hold both answers.
    EXPECT_GT(finds, searches / 10);
    EXPECT_LT(finds, searches - searches / 10);
}

}  // namespace
