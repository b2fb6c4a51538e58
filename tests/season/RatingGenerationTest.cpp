#include <gtest/gtest.h>

#include <memory>

#include "core/Helpers.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "season/PlayerGenerationRatings.h"
#include "ScriptedDraws.h"

namespace {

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

// The band lines of the batting average and the triples, one row each side: a band is (low,
// high] of RandomRange(1000) and draws its own range, so the script tells which band drew.
struct CBandCase {
    int m_modifier;
    int m_draw;   // of RandomRange(1000)
    int m_range;  // the band's draw, scripted at 2
    int m_value;  // average in thousandths, or triples
};

TEST_F(RatingGeneration, BattingAverageBandsMeetAtTheirLines) {
    // At 0: (0, 10] 340 + R(10), (10, 15] 330 + R(20), (15, 150] 290 + R(30), (150, 800]
    // 250 + R(40), (800, 950] 230 + R(15), (950, 1000] 210 + R(20); the modifier moves the first
    // two lines and the fourth band's base.
    constexpr CBandCase kCases[] = {
        {0, 10, 10, 342},  {0, 11, 20, 332},  {0, 15, 20, 332},  {0, 16, 30, 292},  {0, 150, 30, 292},
        {0, 151, 40, 252}, {0, 800, 40, 252}, {0, 801, 15, 232}, {0, 950, 15, 232}, {0, 951, 20, 212},
        {5, 15, 10, 342},  {5, 16, 20, 332},  {5, 20, 20, 332},  {5, 21, 30, 292},  {5, 151, 40, 257},
    };
    for (const CBandCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "modifier " << c.m_modifier << ", draw " << c.m_draw);
        {
            CScriptedDraws random({{1000, c.m_draw}, {c.m_range, 2}});
            GenerateBattingAverage(c.m_modifier);
        }
        EXPECT_EQ(RoundHalfUp(m_player->m_batRating.m_avg * 1000), c.m_value);
    }
}

TEST_F(RatingGeneration, TriplesBandsMeetAtTheirLines) {
    // At 0: (1, 10] 8 + R(5), (10, 150] 5 + R(3), (150, 850] 2 + R(3), (850, 950] 1 + R(2),
    // (950, 1000] 1, less one; five times the modifier moves the first two lines.
    constexpr CBandCase kCases[] = {
        {0, 10, 5, 9},   {0, 11, 3, 6},  {0, 150, 3, 6}, {0, 151, 3, 3}, {0, 850, 3, 3},
        {0, 851, 2, 2},  {0, 950, 2, 2}, {2, 20, 5, 9},  {2, 21, 3, 6},  {2, 160, 3, 6},
        {2, 161, 3, 3},
    };
    for (const CBandCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "modifier " << c.m_modifier << ", draw " << c.m_draw);
        {
            CScriptedDraws random({{1000, c.m_draw}, {c.m_range, 2}});
            GenerateTriples(c.m_modifier);
        }
        EXPECT_EQ(m_player->m_batRating.m_triples, c.m_value);
    }
    {
        CScriptedDraws random({{1000, 951}});
        GenerateTriples(0);
    }
    EXPECT_EQ(m_player->m_batRating.m_triples, 0);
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

}  // namespace
