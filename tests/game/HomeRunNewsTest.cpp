// The news of a long home run: the batting club's news beyond 450 feet, the league's too beyond
// 480, and nothing from a game that does not count.
#include <gtest/gtest.h>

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
    bool m_longest;  // 505 feet, else 455
    bool m_clubNews;
    bool m_leagueNews;
};

const CHomeRunNewsCase kHomeRunNewsCases[] = {
    {"A455FootHomerIsClubNews", false, false, false, true, false},
    {"A505FootHomerIsClubAndLeagueNews", false, false, true, true, true},
    {"AnExhibitionsHomerIsNoNews", true, false, true, false, false},
    {"AHomerOnTheAllStarDayIsNoNews", false, true, true, false, false},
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
    // Pulled down the left-field line (1) and long (1): 415 + 40 feet; the longest adds 20 and 30.
    draws.Draw(1, 100).Draw(1, 80).Draw(40, 40);
    if (c.m_longest)
        draws.Draw(1, 5).Draw(20, 20).Draw(1, 3).Draw(30, 30);
    else
        draws.Draw(2, 5).Draw(2, 3);
    draws.Draw(1, 3);
    G().ResolveHomeRun();
    EXPECT_TRUE(draws.AllUsed()) << draws.Left() << " draws left";
    ASSERT_EQ(G().m_homeRunFeet, c.m_longest ? 505 : 455);

    const std::string line = "1    " + Name(&batter) + " hits a " + std::to_string(G().m_homeRunFeet) + " feet homerun !!";
    EXPECT_EQ(NewsLines("news\\tnews1.txt"), c.m_clubNews ? Lines{line} : Lines{});
    EXPECT_EQ(NewsLines("news\\lnews.txt"), c.m_leagueNews ? Lines{line} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Game, HomeRunNews, ::testing::ValuesIn(kHomeRunNewsCases),
                         [](const ::testing::TestParamInfo<CHomeRunNewsCase>& info) { return std::string(info.param.m_name); });

}  // namespace
