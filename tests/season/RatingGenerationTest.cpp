#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "season/PlayerGenerationRatings.h"
#include "ScriptedDraws.h"

namespace {

// The band lines of the batting ratings, one row each side: a band is (low, high] of
// RandomRange(1000) and draws its own range, so the script tells which band drew.
struct CBandCase {
    int m_modifier;
    int m_draw;   // of RandomRange(1000)
    int m_range;  // the band's draw, scripted at 2
    int m_value;  // what the rating comes to (an average in thousandths)
};

class RatingGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        m_player = std::make_unique<CPlayer>();
        g_generatedPlayer = m_player.get();
        g_generateWeak = 0;
        g_generateStar = 0;
    }
    void TearDown() override {
        g_generatedPlayer = nullptr;
        g_generateWeak = 0;
        g_generateStar = 0;
        SetRandomSource(nullptr);
    }
    // A fresh player made by the generator under a seed.
    CPlayer& Fresh(unsigned seed) {
        m_player = std::make_unique<CPlayer>();
        g_generatedPlayer = m_player.get();
        Srand(seed);
        return *m_player;
    }
    // Each case's band draw and the band's own draw (at 2), then `after`, through `generate`;
    // `value` reads the rating it made. Under a weak or star mark, `mark` names the range of the
    // mark's own draw (the case's draw) and the plain draw of 1000 made before it and replaced.
    template <size_t N, class Value>
    void ExpectBands(const CBandCase (&cases)[N], void (*generate)(int), Value value,
                     const std::vector<std::pair<int, int>>& after = {}, std::pair<int, int> mark = {0, 0}) {
        for (const CBandCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "modifier " << c.m_modifier << ", draw " << c.m_draw);
            {
                std::vector<std::pair<int, int>> script = {{1000, c.m_draw}, {c.m_range, 2}};
                if (mark.first > 0) script = {{1000, mark.second}, {mark.first, c.m_draw}, {c.m_range, 2}};
                script.insert(script.end(), after.begin(), after.end());
                CScriptedDraws random(script);
                generate(c.m_modifier);
            }
            EXPECT_EQ(value(m_player->m_batRating), c.m_value);
        }
    }
    // The rating `generate` makes at modifier 0 from exactly these draws, as `value` reads it.
    template <class Value>
    int MadeFrom(const std::vector<std::pair<int, int>>& script, void (*generate)(int), Value value) {
        {
            CScriptedDraws random(script);
            generate(0);
        }
        return value(m_player->m_batRating);
    }
    std::unique_ptr<CPlayer> m_player;
};

TEST_F(RatingGeneration, LuckyAverageDrawOnlyWhenBothCoinsComeUp) {
    {
        CScriptedDraws random({{1000, 1}, {2, 1}, {2, 1}, {50, 10}});
        GenerateBattingAverage(0);
    }
    EXPECT_DOUBLE_EQ(m_player->m_batRating.m_avg, .360);
    EXPECT_EQ(m_player->m_batRating.m_hits, 198);
    EXPECT_EQ(m_player->m_batRating.m_atBats, 550);
}

TEST_F(RatingGeneration, LaterBandHoldingTheSameDrawWins) {
    // A catcher's modifier puts draw 1 in the band (-1, 150] as well: both bands draw.
    {
        CScriptedDraws random({{1000, 1}, {2, 1}, {2, 1}, {50, 10}, {30, 5}});
        GenerateBattingAverage(-16);
    }
    EXPECT_DOUBLE_EQ(m_player->m_batRating.m_avg, .295);
    // A first baseman's triples: draw 1 lies in the first band and in (-25, 115].
    {
        CScriptedDraws random({{1000, 1}, {3, 2}, {3, 1}});
        GenerateTriples(-7);
    }
    EXPECT_EQ(m_player->m_batRating.m_triples, 5);
}

TEST_F(RatingGeneration, RelieverFromScriptedDraws) {
    {
        CScriptedDraws random({{40, 10},  {100, 50}, {100, 30}, {1000, 500}, {30, 15}, {1000, 100}, {5, 3},
                                {5, 2},    {1000, 10}, {5, 1},   {1000, 200}, {30, 10}, {1000, 900}, {10, 5},
                                {100, 50}, {100, 10}, {10, 1},   {3, 2},      {100, 10}, {3, 1},     {100, 69},
                                {5, 5},    {100, 50}, {100, 50}, {5, 3}});
        GeneratePitcher(2);
    }
    const CPlayer& p = *m_player;
    EXPECT_EQ(p.m_position, 1);
    EXPECT_EQ(p.m_isPitcher, 1);
    EXPECT_EQ(p.m_groundballPct, 40);
    EXPECT_EQ(p.m_throws, 'R');
    EXPECT_EQ(p.m_bats, 'R');
    EXPECT_DOUBLE_EQ(p.m_pitRating.m_oppAvg, .273);
    EXPECT_EQ(p.m_pitRating.m_doubles, 15);
    EXPECT_EQ(p.m_pitRating.m_triples, 2);
    EXPECT_EQ(p.m_pitRating.m_homeRuns, 6);
    EXPECT_EQ(p.m_pitRating.m_strikeouts, 110);
    EXPECT_EQ(p.m_pitRating.m_walks, 54);
    EXPECT_EQ(p.m_role, 2);
    EXPECT_EQ(p.m_holdingRunners, 3);
    EXPECT_EQ(p.m_relieverDuration, 4);
    EXPECT_EQ(p.m_starterDuration, 1);
    EXPECT_EQ(p.m_sacrificeBunt, 2);
    EXPECT_EQ(p.m_pitRating.m_hitBatsmen, 0);
    EXPECT_EQ(p.m_pitRating.m_wildPitches, 9);
    EXPECT_EQ(p.m_pitRating.m_balks, 1);
    EXPECT_DOUBLE_EQ(p.m_fieldingPct[1], .950);
    EXPECT_DOUBLE_EQ(p.m_fieldingPct[2], .980);
    EXPECT_EQ(p.m_range[1], 3);
    EXPECT_EQ(p.m_speed, 1);
}

TEST_F(RatingGeneration, WeakenedPitcherBelowTwoEightyGivesMoreHitsOnBothSides) {
    m_player->m_isPitcher = 1;
    m_player->m_pitRatingVsLhb.m_oppAvg = .150;
    m_player->m_pitRatingVsRhb.m_oppAvg = .150;
    m_player->m_pitRatingVsRhb.m_strikeouts = 100;
    WeakenYoungPlayer();
    // 83 hits, x1.5 = 125 (below .280), x1.2 = 150.
    EXPECT_EQ(m_player->m_pitRatingVsLhb.m_hits, 150);
    EXPECT_EQ(m_player->m_pitRatingVsRhb.m_hits, 150);
    EXPECT_DOUBLE_EQ(m_player->m_pitRatingVsRhb.m_oppAvg, 150 / 550.0);
    EXPECT_EQ(m_player->m_pitRatingVsRhb.m_strikeouts, 70);
}

TEST_F(RatingGeneration, DesignatedHitterIsMadeAsFirstBaseman) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
        CPlayer& p = Fresh(seed);
        GenerateRatingsForPosition(10);
        EXPECT_EQ(p.m_position, 3);
        EXPECT_GE(p.m_range[3], 1);
    }
}

TEST_F(RatingGeneration, FieldersStayWithinTheirBoundsOverManySeeds) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        const int code = 2 + static_cast<int>(seed % 8);
        CPlayer& p = Fresh(seed);
        GenerateRatingsForPosition(code);
        GenerateBatterSplits();
        EXPECT_EQ(p.m_position, code);
        if (code == 2) {
            EXPECT_LE(p.m_speed, 4);
            EXPECT_LE(p.m_stealing, 4);
        }
        if (code == 3) {
            EXPECT_LE(p.m_speed, 4);
        }
        for (int pos = 1; pos <= 9; ++pos) EXPECT_LE(p.m_range[pos], 5);
        EXPECT_GE(p.m_range[code], 1);
        EXPECT_GE(p.m_speed, 1);
        EXPECT_LE(p.m_speed, 5);
        EXPECT_GE(p.m_buntForHit, 1);
        EXPECT_LE(p.m_buntForHit, 5);
        EXPECT_GE(p.m_batRating.m_avg, .190);
        EXPECT_LE(p.m_batRating.m_avg, .400);
        EXPECT_TRUE(p.m_bats == 'R' || p.m_bats == 'L' || p.m_bats == 'S');
        for (const CPitchingLine* line : {&p.m_pitRating, &p.m_pitRatingVsLhb, &p.m_pitRatingVsRhb}) {
            EXPECT_DOUBLE_EQ(line->m_oppAvg, .400);
            EXPECT_EQ(line->m_homeRuns, 40);
            EXPECT_EQ(line->m_walks, 130);
        }
    }
}

TEST_F(RatingGeneration, WeakBatterAverageNeverAboveItsBand) {
    const int modifiers[] = {-16, 11, -5, -5, -9, -5, 2, 2};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const int a = modifiers[seed % 8];
        Fresh(seed);
        g_generateWeak = 1;
        GenerateBattingAverage(a);
        EXPECT_LE(static_cast<int>(0.5 + m_player->m_batRating.m_avg * 1000), 290 + a);
    }
}

TEST_F(RatingGeneration, PitchersBatBetweenFiftyOneAndTwoHundred) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        CPlayer& p = Fresh(seed);
        GenerateRatingsForPosition(1);
        GeneratePitcherSplits();
        EXPECT_GE(p.m_batRating.m_avg, .0505);
        EXPECT_LE(p.m_batRating.m_avg, .2005);
        EXPECT_DOUBLE_EQ(p.m_batRatingVsLhp.m_avg, p.m_batRating.m_avg);
        EXPECT_GE(p.m_role, 1);
        EXPECT_LE(p.m_role, 3);
        EXPECT_LE(p.m_holdingRunners, 5);
        EXPECT_GE(p.m_holdingRunners, 1);
    }
}

TEST_F(RatingGeneration, ClosersAlwaysStrikeOutAtLeast111) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        CPlayer& p = Fresh(seed);
        GeneratePitcher(3);
        EXPECT_GE(p.m_pitRating.m_strikeouts, 111);
    }
}

TEST_F(RatingGeneration, BattingAverageBandsMeetAtTheirLines) {
    // At 0: (0, 10] 340 + R(10), (10, 15] 330 + R(20), (15, 150] 290 + R(30), (150, 800]
    // 250 + R(40), (800, 950] 230 + R(15), (950, 1000] 210 + R(20); the modifier moves the first
    // two lines and the fourth band's base.
    constexpr CBandCase kCases[] = {
        {0, 10, 10, 342},  {0, 11, 20, 332},  {0, 15, 20, 332},  {0, 16, 30, 292},  {0, 150, 30, 292},
        {0, 151, 40, 252}, {0, 800, 40, 252}, {0, 801, 15, 232}, {0, 950, 15, 232}, {0, 951, 20, 212},
        {5, 15, 10, 342},  {5, 16, 20, 332},  {5, 20, 20, 332},  {5, 21, 30, 292},  {5, 151, 40, 257},
    };
    ExpectBands(kCases, GenerateBattingAverage, [](const CBattingLine& line) { return RoundHalfUp(line.m_avg * 1000); });
}

TEST_F(RatingGeneration, DoublesBandsMeetAtTheirLines) {
    // At 0: (0, 1] 50 + R(5), (1, 20] 40 + R(8), (20, 80] 35 + R(10), (80, 850] 23 + R(10),
    // (850, 950] 17 + R(10), (950, 1000] 15 + R(10), less the modifier and one; the modifier
    // moves the third line.
    constexpr CBandCase kCases[] = {
        {0, 1, 5, 51},    {0, 2, 8, 41},    {0, 20, 8, 41},   {0, 21, 10, 36},  {0, 80, 10, 36},
        {0, 81, 10, 24},  {0, 850, 10, 24}, {0, 851, 10, 18}, {0, 950, 10, 18}, {0, 951, 10, 16},
        {0, 1000, 10, 16}, {2, 1, 5, 49},   {2, 21, 10, 34},  {2, 82, 10, 34},  {2, 83, 10, 22},
        {-2, 78, 10, 38}, {-2, 79, 10, 26},
    };
    ExpectBands(kCases, GenerateDoubles, [](const CBattingLine& line) { return int{line.m_doubles}; });
}

TEST_F(RatingGeneration, TriplesBandsMeetAtTheirLines) {
    // At 0: (1, 10] 8 + R(5), (10, 150] 5 + R(3), (150, 850] 2 + R(3), (850, 950] 1 + R(2),
    // (950, 1000] 1, less one; five times the modifier moves the first two lines.
    constexpr CBandCase kCases[] = {
        {0, 10, 5, 9},   {0, 11, 3, 6},  {0, 150, 3, 6}, {0, 151, 3, 3}, {0, 850, 3, 3},
        {0, 851, 2, 2},  {0, 950, 2, 2}, {2, 20, 5, 9},  {2, 21, 3, 6},  {2, 160, 3, 6},
        {2, 161, 3, 3},
    };
    ExpectBands(kCases, GenerateTriples, [](const CBattingLine& line) { return int{line.m_triples}; });
    {
        CScriptedDraws random({{1000, 951}});
        GenerateTriples(0);
    }
    EXPECT_EQ(m_player->m_batRating.m_triples, 0);
}

TEST_F(RatingGeneration, HomeRunBandsMeetAtTheirLines) {
    // At 0: (0, 15] 38 + R(10), (15, 80] 30 + R(10), (80, 170] 20 + R(10), (170, 700] 11 + R(10),
    // (700, 900] 6 + R(10), above R(7); the modifier moves every line (2a + 15, 3a + 80, 2a + 170,
    // 5a + 700, 3a + 900). Draw 1 first tosses for 50 + R(5); two heads afterwards add half the
    // modifier. Here the band draws 2 and the first coin after it is tails.
    constexpr CBandCase kCases[] = {
        {0, 15, 10, 40},  {0, 16, 10, 32},  {0, 80, 10, 32},  {0, 81, 10, 22},  {0, 170, 10, 22},
        {0, 171, 10, 13}, {0, 700, 10, 13}, {0, 701, 10, 8},  {0, 900, 10, 8},  {0, 901, 7, 2},
        {3, 21, 10, 40},  {3, 22, 10, 32},  {3, 89, 10, 32},  {3, 90, 10, 22},  {3, 176, 10, 22},
        {3, 177, 10, 13}, {3, 715, 10, 13}, {3, 716, 10, 8},  {3, 909, 10, 8},  {3, 910, 7, 2},
    };
    ExpectBands(kCases, GenerateHomeRuns, [](const CBattingLine& line) { return int{line.m_homeRuns}; }, {{2, 2}});
    // The lucky draw and the two coins of half the modifier (added below 45 while value and
    // modifier make more than 0; half of -3 rounds to -1).
    struct CCoinCase {
        int m_modifier;
        std::vector<std::pair<int, int>> m_script;
        int m_homeRuns;
    };
    const CCoinCase kCoins[] = {
        {0, {{1000, 1}, {2, 1}, {5, 2}, {2, 2}}, 52},
        {0, {{1000, 1}, {2, 2}, {10, 2}, {2, 2}}, 40},
        {3, {{1000, 500}, {10, 2}, {2, 1}, {2, 2}}, 13},
        {3, {{1000, 500}, {10, 2}, {2, 1}, {2, 1}}, 15},
        {3, {{1000, 1}, {2, 2}, {10, 6}, {2, 1}, {2, 1}}, 46},
        {3, {{1000, 1}, {2, 2}, {10, 7}, {2, 1}, {2, 1}}, 45},
        {-3, {{1000, 1000}, {7, 3}, {2, 1}, {2, 1}}, 3},  // 3 - 3 is not above 0
        {-3, {{1000, 1000}, {7, 4}, {2, 1}, {2, 1}}, 3},  // 4 - 1
    };
    for (const CCoinCase& c : kCoins) {
        SCOPED_TRACE(::testing::Message() << "modifier " << c.m_modifier << ", draw " << c.m_script[0].second
                                          << " then " << c.m_script[1].second);
        {
            CScriptedDraws random(c.m_script);
            GenerateHomeRuns(c.m_modifier);
        }
        EXPECT_EQ(m_player->m_batRating.m_homeRuns, c.m_homeRuns);
    }
}

TEST_F(RatingGeneration, WalkBandsMeetAtTheirLines) {
    // At 0: up to 20 131 + R(20), (20, 30] 111 + R(20), (30, 60] 80 + R(30), (60, 130] 55 + R(30),
    // (130, 950] 42 + R(20), (950, 995] 31 + R(10), above 15 + R(20); five times the modifier
    // moves the second, third and fourth lines.
    constexpr CBandCase kCases[] = {
        {0, 20, 20, 133},  {0, 21, 20, 113}, {0, 30, 20, 113}, {0, 31, 30, 82},  {0, 60, 30, 82},
        {0, 61, 30, 57},   {0, 130, 30, 57}, {0, 131, 20, 44}, {0, 950, 20, 44}, {0, 951, 10, 33},
        {0, 995, 10, 33},  {0, 996, 20, 17}, {3, 20, 20, 133}, {3, 21, 20, 113}, {3, 45, 20, 113},
        {3, 46, 30, 82},   {3, 75, 30, 82},  {3, 76, 30, 57},  {3, 145, 30, 57}, {3, 146, 20, 44},
    };
    // The hit-by-pitch draws follow: 50 of 100 gives 3 + R(3).
    ExpectBands(kCases, GenerateWalks, [](const CBattingLine& line) { return int{line.m_walks}; }, {{100, 50}, {3, 2}});
}

TEST_F(RatingGeneration, HitByPitchBandsMeetAtTheirLines) {
    // Of RandomRange(100): up to 19 R(3), up to 69 3 + R(3), up to 94 5 + R(5), else 10 + R(20).
    struct CCase {
        int m_draw, m_range, m_hitByPitch;  // the band's draw scripted at 2
    };
    constexpr CCase kCases[] = {{19, 3, 2}, {20, 3, 5}, {69, 3, 5}, {70, 5, 7}, {94, 5, 7}, {95, 20, 12}};
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.m_draw);
        {
            // The walks draw first: 500 lies in (130, 950], 42 + R(20).
            CScriptedDraws random({{1000, 500}, {20, 2}, {100, c.m_draw}, {c.m_range, 2}});
            GenerateWalks(0);
        }
        EXPECT_EQ(m_player->m_batRating.m_walks, 44);
        EXPECT_EQ(m_player->m_batRating.m_hitByPitch, c.m_hitByPitch);
        EXPECT_EQ(m_player->m_batRatingVsLhp.m_hitByPitch, c.m_hitByPitch);
    }
}

TEST_F(RatingGeneration, StrikeoutBandsMeetAtTheirLines) {
    // At 0: up to 3 20 + R(10), (3, 50] 41 + R(20), (50, 80] 60 + R(25), (80, 970] 85 + R(30),
    // above 100 + R(30); twice the modifier moves the last two lines, and heads takes it off.
    struct CCase {
        int m_modifier, m_draw, m_range;  // the band's draw scripted at 2
        bool m_heads;
        int m_strikeouts;
    };
    constexpr CCase kCases[] = {
        {0, 3, 10, false, 22},  {0, 4, 20, false, 43},  {0, 50, 20, false, 43},  {0, 51, 25, false, 62},
        {0, 80, 25, false, 62}, {0, 81, 30, false, 87}, {0, 970, 30, false, 87}, {0, 971, 30, false, 102},
        {5, 90, 25, true, 57},  {5, 91, 30, true, 82},  {5, 980, 30, false, 87}, {5, 981, 30, false, 102},
    };
    for (const CCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "modifier " << c.m_modifier << ", draw " << c.m_draw);
        {
            CScriptedDraws random({{1000, c.m_draw}, {c.m_range, 2}, {2, c.m_heads ? 1 : 2}});
            GenerateStrikeouts(c.m_modifier);
        }
        EXPECT_EQ(m_player->m_batRating.m_strikeouts, c.m_strikeouts);
    }
}

// A weak player's average, doubles and home runs draw 700 + R(300) in place of their draw of
// 1000; a star's average R(50), home runs R(60) and walks R(100). Each line those ranges reach,
// on both sides, with the plain draw made first and set where the mark's would not land.
TEST_F(RatingGeneration, WeakAndStarAveragesMeetAtTheirLines) {
    const auto average = [](const CBattingLine& line) { return RoundHalfUp(line.m_avg * 1000); };
    // Weak: (700, 800] 250 + a + R(40), (800, 950] 230 + R(15), (950, 1000] 210 + R(20).
    constexpr CBandCase kWeak[] = {
        {0, 1, 40, 252},  {0, 100, 40, 252}, {0, 101, 15, 232}, {0, 250, 15, 232},
        {0, 251, 20, 212}, {0, 300, 20, 212}, {-16, 1, 40, 236},
    };
    g_generateWeak = 1;
    ExpectBands(kWeak, GenerateBattingAverage, average, {}, {300, 1});
    g_generateWeak = 0;
    // Star: (0, a + 10] 340 + R(10), (a + 10, a + 15] 330 + R(20), (a + 15, 150] 290 + R(30); a
    // catcher's modifier leaves him only the third.
    constexpr CBandCase kStar[] = {
        {0, 2, 10, 342},  {0, 10, 10, 342}, {0, 11, 20, 332}, {0, 15, 20, 332}, {0, 16, 30, 292}, {0, 50, 30, 292},
        {5, 15, 10, 342}, {5, 16, 20, 332}, {5, 20, 20, 332}, {5, 21, 30, 292}, {-16, 2, 30, 292},
    };
    g_generateStar = 1;
    ExpectBands(kStar, GenerateBattingAverage, average, {}, {50, 1000});
    // The star's 1 tosses two coins for 350 + R(50).
    EXPECT_EQ(MadeFrom({{1000, 1000}, {50, 1}, {2, 1}, {2, 1}, {50, 10}}, GenerateBattingAverage, average), 360);
    EXPECT_EQ(MadeFrom({{1000, 1000}, {50, 1}, {2, 1}, {2, 2}, {10, 2}}, GenerateBattingAverage, average), 342);
}

TEST_F(RatingGeneration, WeakDoublesMeetAtTheirLines) {
    // (a + 80, 850] 23 + R(10), (850, 950] 17 + R(10), (950, 1000] 15 + R(10), less a + 1.
    constexpr CBandCase kWeak[] = {
        {0, 1, 10, 24},   {0, 150, 10, 24}, {0, 151, 10, 18}, {0, 250, 10, 18},
        {0, 251, 10, 16}, {0, 300, 10, 16}, {2, 1, 10, 22},
    };
    const auto doubles = [](const CBattingLine& line) { return int{line.m_doubles}; };
    g_generateWeak = 1;
    ExpectBands(kWeak, GenerateDoubles, doubles, {}, {300, 1});
}

TEST_F(RatingGeneration, WeakAndStarHomeRunsMeetAtTheirLines) {
    const auto homeRuns = [](const CBattingLine& line) { return int{line.m_homeRuns}; };
    // Weak at 0: (700, 900] 6 + R(10), above R(7); at 3 (2a + 170, 715] 11 + R(10), (715, 909],
    // above 909. The first coin after the band is tails.
    constexpr CBandCase kWeak[] = {
        {0, 1, 10, 8},  {0, 200, 10, 8},  {0, 201, 7, 2},  {0, 300, 7, 2},  {3, 1, 10, 13},
        {3, 15, 10, 13}, {3, 16, 10, 8}, {3, 209, 10, 8}, {3, 210, 7, 2},
    };
    g_generateWeak = 1;
    ExpectBands(kWeak, GenerateHomeRuns, homeRuns, {{2, 2}}, {300, 1});
    g_generateWeak = 0;
    // Star: (0, 2a + 15] 38 + R(10), then 30 + R(10) up to 60.
    constexpr CBandCase kStar[] = {
        {0, 2, 10, 40},  {0, 15, 10, 40},  {0, 16, 10, 32}, {0, 60, 10, 32},
        {3, 21, 10, 40}, {3, 22, 10, 32}, {-6, 3, 10, 40}, {-6, 4, 10, 32},
    };
    g_generateStar = 1;
    ExpectBands(kStar, GenerateHomeRuns, homeRuns, {{2, 2}}, {60, 1000});
    // The star's 1 tosses for 50 + R(5); tails leaves the first band.
    EXPECT_EQ(MadeFrom({{1000, 1000}, {60, 1}, {2, 1}, {5, 2}, {2, 2}}, GenerateHomeRuns, homeRuns), 52);
    EXPECT_EQ(MadeFrom({{1000, 1000}, {60, 1}, {2, 2}, {10, 2}, {2, 2}}, GenerateHomeRuns, homeRuns), 40);
}

TEST_F(RatingGeneration, StarWalksMeetAtTheirLines) {
    // Up to 20 131 + R(20), (20, A + 30] 111 + R(20), (A + 30, A + 60] 80 + R(30), (A + 60,
    // A + 130] 55 + R(30), (A + 130, 950] 42 + R(20), with A five times the modifier.
    constexpr CBandCase kStar[] = {
        {0, 1, 20, 133},  {0, 20, 20, 133}, {0, 21, 20, 113}, {0, 30, 20, 113},  {0, 31, 30, 82},
        {0, 60, 30, 82},  {0, 61, 30, 57},  {0, 100, 30, 57}, {3, 45, 20, 113},  {3, 46, 30, 82},
        {3, 75, 30, 82},  {3, 76, 30, 57},  {-11, 75, 30, 57}, {-11, 76, 20, 44},
    };
    g_generateStar = 1;
    ExpectBands(kStar, GenerateWalks, [](const CBattingLine& line) { return int{line.m_walks}; }, {{100, 50}, {3, 2}},
                {100, 1000});
}

// Neither mark reaches the triples or the strikeouts; the weak one leaves the walks alone, the
// star one the doubles.
TEST_F(RatingGeneration, MarksLeaveTheOtherDrawsAlone) {
    for (const auto& [weak, star] : {std::pair{1, 0}, std::pair{0, 1}}) {
        SCOPED_TRACE(weak ? "weak" : "star");
        g_generateWeak = uint8_t(weak);
        g_generateStar = uint8_t(star);
        constexpr CBandCase kTriples[] = {{0, 10, 5, 9}};
        ExpectBands(kTriples, GenerateTriples, [](const CBattingLine& line) { return int{line.m_triples}; });
        constexpr CBandCase kStrikeouts[] = {{0, 50, 20, 43}};
        ExpectBands(kStrikeouts, GenerateStrikeouts, [](const CBattingLine& line) { return int{line.m_strikeouts}; },
                    {{2, 2}});
    }
    g_generateStar = 0;
    g_generateWeak = 1;
    constexpr CBandCase kWalks[] = {{0, 500, 20, 44}};
    ExpectBands(kWalks, GenerateWalks, [](const CBattingLine& line) { return int{line.m_walks}; }, {{100, 50}, {3, 2}});
    g_generateWeak = 0;
    g_generateStar = 1;
    constexpr CBandCase kDoubles[] = {{0, 21, 10, 36}};
    ExpectBands(kDoubles, GenerateDoubles, [](const CBattingLine& line) { return int{line.m_doubles}; });
}

}  // namespace
