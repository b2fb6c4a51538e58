#include "game/GameSituation.h"

#include <gtest/gtest.h>

namespace {

// The score and the bases as both game engines keep them.
struct CScoreOnly {
    struct CSide {
        int m_runs = 0;
    };
    CSide m_teamTotals[2];
    const void* m_runner1 = nullptr;
    const void* m_runner2 = nullptr;
    const void* m_runner3 = nullptr;
};

CScoreOnly Score(int away, int home) {
    CScoreOnly g;
    g.m_teamTotals[0].m_runs = away;
    g.m_teamTotals[1].m_runs = home;
    return g;
}

struct CCloseCase {
    int m_away;
    int m_home;
    bool m_close;
};

TEST(GameSituation, AGameIsCloseWhileTheSidesStandAtMostThreeRunsApart) {
    const CCloseCase kCases[] = {
        {0, 0, true},  {5, 5, true},  {0, 1, true},  {0, 3, true},   {0, 4, false}, {2, 0, true},
        {3, 0, true},  {4, 0, false}, {7, 4, true},  {4, 8, false},  {12, 9, true}, {1, 13, false},
    };
    for (const CCloseCase& test : kCases)
        EXPECT_EQ(situation::IsCloseGame(Score(test.m_away, test.m_home)), test.m_close)
            << test.m_away << "-" << test.m_home;
}

// The close game is the tied one, or the one the home side leads or trails by one to three runs.
TEST(GameSituation, ACloseGameIsTiedOrDecidedByOneToThreeRunsEitherWay) {
    for (int away = 0; away <= 25; ++away)
        for (int home = 0; home <= 25; ++home) {
            const CScoreOnly g = Score(away, home);
            const bool byTheParts = situation::IsTied(g) || situation::IsLeadingByOneToThree(g, 1) ||
                                    situation::IsTrailingByOneToThree(g, 1);
            EXPECT_EQ(situation::IsCloseGame(g), byTheParts) << away << "-" << home;
        }
}

// A side leads (trails) by one to three runs when its lead (its deficit) is one to three runs.
TEST(GameSituation, ALeadOrDeficitOfOneToThreeRunsIsTheMarginsOneToThree) {
    for (int away = 0; away <= 25; ++away)
        for (int home = 0; home <= 25; ++home) {
            const CScoreOnly g = Score(away, home);
            for (int side = 0; side < 2; ++side) {
                const int lead = situation::LeadMargin(g, side);
                const int deficit = situation::TrailMargin(g, side);
                EXPECT_EQ(situation::IsLeadingByOneToThree(g, side), lead >= 1 && lead <= 3)
                    << away << "-" << home << " side " << side;
                EXPECT_EQ(situation::IsTrailingByOneToThree(g, side), deficit >= 1 && deficit <= 3)
                    << away << "-" << home << " side " << side;
            }
        }
}

// Who leads is the side with more runs, the away side 0 and the home side 1; nobody (2) when tied.
TEST(GameSituation, TheLeadIsTheSideWithMoreRunsAndNobodysWhenTied) {
    const struct {
        int m_away, m_home, m_lead;
    } kCases[] = {{0, 0, 2}, {4, 4, 2}, {1, 0, 0}, {9, 2, 0}, {0, 1, 1}, {3, 11, 1}};
    for (const auto& test : kCases)
        EXPECT_EQ(situation::LeadState(Score(test.m_away, test.m_home)), test.m_lead)
            << test.m_away << "-" << test.m_home;
}

}  // namespace
