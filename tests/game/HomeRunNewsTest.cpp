// The news of a long home run: the batting club's news beyond 450 feet, the league's too beyond
// 480, and nothing from a game that does not count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScriptedDraws.h"
#include "gamestats/AccountingFixture.h"
#include "model/League.h"

namespace {

using Lines = std::vector<std::string>;

struct CHomeRunNewsCase {
    const char* m_name;
    bool m_exhibition;
    bool m_allStarDay;
    int m_feet;  // 415 + RandomRange(40), + RandomRange(20) on 1 of 5, + RandomRange(30) on 1 of 3
    bool m_clubNews;
    bool m_leagueNews;
};

const CHomeRunNewsCase kHomeRunNewsCases[] = {
    {"A455FootHomerIsClubNews", false, false, 455, true, false},
    {"A505FootHomerIsClubAndLeagueNews", false, false, 505, true, true},
    {"AnExhibitionsHomerIsNoNews", true, false, 505, false, false},
    {"AHomerOnTheAllStarDayIsNoNews", false, true, 505, false, false},
    // The lines: above 450 feet the club's news, above 480 the league's too.
    {"A450FootHomerIsNoNews", false, false, 450, false, false},
    {"A451FootHomerIsClubNews", false, false, 451, true, false},
    {"A480FootHomerIsClubNewsOnly", false, false, 480, true, false},
    {"A481FootHomerIsLeagueNews", false, false, 481, true, true},
};

class HomeRunNews : public AccountingFixture, public ::testing::WithParamInterface<CHomeRunNewsCase> {};

TEST_P(HomeRunNews, FollowsTheDistanceOnlyInAGameThatCounts) {
    const CHomeRunNewsCase& c = GetParam();
    G().m_exhibition = c.m_exhibition;
    g_league->m_allStarDay = int16_t(c.m_allStarDay ? g_league->m_currentDay : g_league->m_currentDay + 1);
    G().m_batsRight = 1;
    G().m_outcome = OUT_HOME_RUN;
    CPlayer& batter = *G().m_batter;
    batter.m_batGradeVsRhp[3] = 5;
    batter.m_batGrade[3] = 9;
    batter.m_speed = 1;
    CScriptedDraws draws;
    // Pulled down the left-field line (1) and long (1): 415 + up to 40 feet; up to 455 without
    // the extras, past it with 20 and then what is left of the 30.
    draws.Draw(1, 100).Draw(1, 80).Draw(std::min(c.m_feet - 415, 40), 40);
    if (c.m_feet > 455)
        draws.Draw(1, 5).Draw(20, 20).Draw(1, 3).Draw(c.m_feet - 475, 30);
    else
        draws.Draw(2, 5).Draw(2, 3);
    draws.Draw(1, 3);
    G().ResolveHomeRun();
    EXPECT_TRUE(draws.AllUsed()) << draws.Left() << " draws left";
    ASSERT_EQ(G().m_homeRunFeet, c.m_feet);

    const std::string line = "1    " + Name(&batter) + " hits a " + std::to_string(G().m_homeRunFeet) + " feet homerun !!";
    EXPECT_EQ(NewsLines("news\\tnews1.txt"), c.m_clubNews ? Lines{line} : Lines{});
    EXPECT_EQ(NewsLines("news\\lnews.txt"), c.m_leagueNews ? Lines{line} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Game, HomeRunNews, ::testing::ValuesIn(kHomeRunNewsCases),
                         [](const ::testing::TestParamInfo<CHomeRunNewsCase>& info) { return std::string(info.param.m_name); });

// A home run's length, each roll on both sides of its line: pulled (direction 1 to 4 for a
// right-handed batter; 69 of 100 is the fourth, 70 the fifth) and e of 80 up to twice his
// home-run grade against the pitcher's hand it is a long one of 415 + R(40); 1 of 3 more above a
// grade of 8, and again from 15; a runner faster than 3 draws 1 of 300 for an inside-the-park one.
TEST_F(HomeRunNews, TheLongOneMeetsItsLines) {
    struct CLengthCase {
        const char* m_name;
        int m_sideGrade, m_grade, m_speed;
        std::vector<std::pair<int, int>> m_draws;  // (range, value)
        bool m_long;  // 416 feet, else short of 415
    };
    const CLengthCase kCases[] = {
        {"e 10 of 80 at grade 5", 5, 9, 1, {{100, 1}, {80, 10}, {40, 1}, {5, 2}, {3, 2}, {3, 1}}, true},
        {"e 11 of 80 at grade 5", 5, 9, 1, {{100, 1}, {80, 11}, {10, 1}, {40, 1}, {3, 1}}, false},
        {"e 8 of 80 at grade 4", 4, 9, 1, {{100, 1}, {80, 8}, {40, 1}, {5, 2}, {3, 2}, {3, 1}}, true},
        {"e 9 of 80 at grade 4", 4, 9, 1, {{100, 1}, {80, 9}, {10, 1}, {40, 1}, {3, 1}}, false},
        {"69 of 100 is pulled", 5, 9, 1, {{100, 69}, {80, 1}, {40, 1}, {5, 2}, {3, 2}, {3, 1}}, true},
        {"70 of 100 is not", 5, 9, 1, {{100, 70}, {2, 1}, {80, 1}, {10, 1}, {40, 1}, {3, 1}}, false},
        {"grade 8: no 1 of 3", 5, 8, 1, {{100, 1}, {80, 1}, {40, 1}, {5, 2}, {3, 1}}, true},
        {"grade 14: one 1 of 3", 5, 14, 1, {{100, 1}, {80, 1}, {40, 1}, {5, 2}, {3, 2}, {3, 1}}, true},
        {"grade 15: two", 5, 15, 1, {{100, 1}, {80, 1}, {40, 1}, {5, 2}, {3, 2}, {3, 2}, {3, 1}}, true},
        {"speed 3: no inside-the-park draw", 5, 9, 3, {{100, 1}, {80, 1}, {40, 1}, {5, 2}, {3, 2}, {3, 1}}, true},
        {"speed 4: 1 of 300", 5, 9, 4, {{100, 1}, {80, 1}, {40, 1}, {5, 2}, {3, 2}, {3, 1}, {300, 2}}, true},
    };
    G().m_batsRight = 1;
    G().m_outcome = OUT_HOME_RUN;
    CPlayer& batter = *G().m_batter;
    for (const CLengthCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        batter.m_batGradeVsRhp[3] = uint8_t(c.m_sideGrade);
        batter.m_batGrade[3] = uint8_t(c.m_grade);
        batter.m_speed = uint8_t(c.m_speed);
        CScriptedDraws draws(c.m_draws);
        G().ResolveHomeRun();
        if (c.m_long) EXPECT_EQ(G().m_homeRunFeet, 416);
        else EXPECT_LT(G().m_homeRunFeet, 415);
    }
}

}  // namespace
