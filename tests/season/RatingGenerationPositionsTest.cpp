#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/Player.h"
#include "platform/Random.h"
#include "season/PlayerGenerationRatings.h"
#include "ScriptedDraws.h"

// A fielder made for his position, with every draw scripted: the ladders of his own range,
// speed, stealing and arm, his throwing and batting side, and the other positions he may also
// play, each held on both sides of its line. The ladders read RandomRange(100) less one.
namespace {

using CScript = std::vector<std::pair<int, int>>;

constexpr int CATCHER = 2;
constexpr int kPctRange[10] = {0, 0, 20, 15, 20, 40, 30, 20, 20, 20};  // the fielding percentage's draw

// What each draw of a fielder's making gives, in order (RandomRange(100) unless said).
struct CFielderDraws {
    int throws = 100;  // right-handed
    int bats = 50;     // bats right
    int own = 50;
    int arm = 50;
    CScript extras;  // the other positions (and the arm, where he has one); empty: none
    int speed = 40;  // 3 or less at every position
    int stealing = 50;
    CScript after;  // the coins of a speed above 3 and the bunting draws; empty: speed 3 or less
};

CScript FielderScript(int code, const CFielderDraws& d) {
    // The batting ratings: 500 of 1000 each, the band's draw at 2, the home runs' and the
    // strikeouts' coin tails, hit by pitch on 50 of 100.
    CScript s = {{100, d.throws}, {100, d.bats}, {1000, 500}, {40, 2},  {1000, 500}, {10, 2},  {1000, 500},
                 {3, 2},          {1000, 500},   {10, 2},     {2, 2},   {1000, 500}, {20, 2},  {100, 50},
                 {3, 2},          {1000, 500},   {30, 2},     {2, 2},   {100, d.own}};
    CScript extras = d.extras;
    if (extras.empty()) {
        switch (code) {
        case CATCHER: extras = {{100, d.arm}, {100, 100}, {100, 100}, {100, 100}, {2, 1}}; break;
        case 3: extras = {{100, 100}}; break;
        case 7:
        case 9: extras = {{100, d.arm}, {2, 2}, {100, 100}}; break;
        case 8: extras = {{100, d.arm}, {100, 50}}; break;
        default: extras = {{100, 100}, {100, 100}}; break;
        }
    }
    s.insert(s.end(), extras.begin(), extras.end());
    s.push_back({kPctRange[code], 1});
    s.push_back({100, d.speed});
    s.push_back({100, d.stealing});
    // Bunting for a hit 1 (not 1 of 5), a sacrifice bunt of 3.
    const CScript after = d.after.empty() ? CScript{{5, 5}, {5, 3}} : d.after;
    s.insert(s.end(), after.begin(), after.end());
    return s;
}

class PositionRatings : public ::testing::Test {
protected:
    void SetUp() override { g_generateWeak = g_generateStar = 0; }
    void TearDown() override { g_generatedPlayer = nullptr; }

    const CPlayer& Fielder(int code, const CFielderDraws& draws) {
        m_player = std::make_unique<CPlayer>();
        g_generatedPlayer = m_player.get();
        CScriptedDraws random(FielderScript(code, draws));
        GenerateFielderRatings(code);
        return *m_player;
    }

    std::unique_ptr<CPlayer> m_player;
};

enum class ELadder { Own, Speed, Stealing, Arm };

struct CLadderCase {
    int m_code;
    ELadder m_ladder;
    int m_limits[4];  // the value is the first whose limit is above the draw less one
    int m_values[5];
};

// Each limit below 100 is drawn at the limit (the value below) and one more (the next value).
TEST_F(PositionRatings, LaddersMeetAtTheirLines) {
    using enum ELadder;
    constexpr CLadderCase kCases[] = {
        {2, Own, {2, 29, 78, 92}, {1, 2, 3, 4, 5}},         {3, Own, {12, 36, 82, 97}, {1, 2, 3, 4, 5}},
        {4, Own, {6, 28, 73, 95}, {1, 2, 3, 4, 5}},         {5, Own, {10, 29, 72, 90}, {1, 2, 3, 4, 5}},
        {6, Own, {4, 31, 74, 92}, {1, 2, 3, 4, 5}},         {7, Own, {5, 30, 75, 96}, {1, 2, 3, 4, 5}},
        {8, Own, {5, 25, 75, 91}, {1, 2, 3, 4, 5}},         {9, Own, {5, 21, 78, 95}, {1, 2, 3, 4, 5}},
        {2, Speed, {2, 20, 35, 100}, {4, 3, 2, 1, 1}},      {3, Speed, {50, 80, 98, 100}, {1, 2, 3, 4, 4}},
        {4, Speed, {18, 38, 75, 93}, {1, 2, 3, 4, 5}},      {5, Speed, {30, 70, 95, 99}, {1, 2, 3, 4, 5}},
        {6, Speed, {15, 45, 78, 92}, {1, 2, 3, 4, 5}},      {7, Speed, {20, 50, 75, 90}, {1, 2, 3, 4, 5}},
        {8, Speed, {2, 25, 48, 85}, {1, 2, 3, 4, 5}},       {9, Speed, {20, 50, 80, 95}, {1, 2, 3, 4, 5}},
        {2, Stealing, {4, 20, 35, 100}, {4, 3, 2, 1, 1}},   {3, Stealing, {19, 49, 79, 89}, {1, 2, 3, 4, 5}},
        {4, Stealing, {15, 30, 60, 85}, {1, 2, 3, 4, 5}},   {5, Stealing, {30, 60, 80, 95}, {1, 2, 3, 4, 5}},
        {6, Stealing, {14, 44, 69, 89}, {1, 2, 3, 4, 5}},   {7, Stealing, {19, 39, 67, 88}, {1, 2, 3, 4, 5}},
        {8, Stealing, {4, 20, 60, 85}, {1, 2, 3, 4, 5}},    {9, Stealing, {15, 40, 70, 93}, {1, 2, 3, 4, 5}},
        {2, Arm, {2, 26, 83, 97}, {1, 2, 3, 4, 5}},         {7, Arm, {4, 34, 74, 89}, {1, 2, 3, 4, 5}},
        {8, Arm, {5, 45, 80, 95}, {1, 2, 3, 4, 5}},         {9, Arm, {5, 30, 60, 90}, {1, 2, 3, 4, 5}},
    };
    for (const CLadderCase& c : kCases) {
        for (int k = 0; k < 4 && c.m_limits[k] < 100; ++k) {
            for (int side = 0; side <= 1; ++side) {
                const int draw = c.m_limits[k] + side;
                const int expected = c.m_values[k + side];
                SCOPED_TRACE(::testing::Message() << "position " << c.m_code << ", ladder " << static_cast<int>(c.m_ladder)
                                                  << ", draw " << draw);
                CFielderDraws draws;
                switch (c.m_ladder) {
                case Own: draws.own = draw; break;
                case Speed:
                    draws.speed = draw;
                    // Above 3: the stealing coin (not for a catcher) and the bunting coin, tails.
                    if (expected > 3) draws.after = c.m_code == CATCHER ? CScript{{2, 2}, {5, 5}, {5, 3}}
                                                                        : CScript{{2, 2}, {2, 2}, {5, 5}, {5, 3}};
                    break;
                case Stealing: draws.stealing = draw; break;
                case Arm: draws.arm = draw; break;
                }
                const CPlayer& p = Fielder(c.m_code, draws);
                const int got = c.m_ladder == Own     ? p.m_range[c.m_code]
                                : c.m_ladder == Speed ? p.m_speed
                                : c.m_ladder == Stealing ? p.m_stealing
                                : c.m_code == CATCHER ? p.m_catcherArm
                                                      : p.m_outfieldArm;
                EXPECT_EQ(got, expected);
            }
        }
    }
}

// A fast runner (speed above 3, not a catcher) steals 2 + R(3) on heads.
TEST_F(PositionRatings, FastRunnerStealsMoreOnHeads) {
    CFielderDraws draws;
    draws.speed = 94;  // a second baseman's 5
    draws.stealing = 1;
    draws.after = {{2, 1}, {3, 2}, {2, 2}, {5, 5}, {5, 3}};
    EXPECT_EQ(Fielder(4, draws).m_stealing, 4);
    draws.after = {{2, 2}, {2, 2}, {5, 5}, {5, 3}};
    EXPECT_EQ(Fielder(4, draws).m_stealing, 1);
}

TEST_F(PositionRatings, ThrowingAndBattingSidesMeetAtTheirLines) {
    struct CCase {
        int m_code, m_throwsDraw, m_batsDraw;
        char m_throws, m_bats;
    };
    constexpr CCase kCases[] = {
        // Left-handed below 5, 30 or 40 (of the draw less one).
        {2, 5, 50, 'L', 'L'},  {2, 6, 50, 'R', 'R'},  {3, 30, 50, 'L', 'L'},  {3, 31, 50, 'R', 'R'},
        {4, 5, 50, 'L', 'L'},  {4, 6, 50, 'R', 'R'},  {5, 5, 50, 'L', 'L'},   {5, 6, 50, 'R', 'R'},
        {6, 5, 50, 'L', 'L'},  {6, 6, 50, 'R', 'R'},  {7, 40, 50, 'L', 'L'},  {7, 41, 50, 'R', 'R'},
        {8, 40, 50, 'L', 'L'}, {8, 41, 50, 'R', 'R'}, {9, 40, 50, 'L', 'L'},  {9, 41, 50, 'R', 'R'},
        // A catcher's side reads the draw less one: a right-hander bats left below 10, both
        // ways below 25; a left-hander both ways below 5.
        {2, 100, 10, 'R', 'L'}, {2, 100, 11, 'R', 'S'}, {2, 100, 25, 'R', 'S'}, {2, 100, 26, 'R', 'R'},
        {2, 1, 5, 'L', 'S'},    {2, 1, 6, 'L', 'L'},
        // Everyone else's reads the draw itself.
        {6, 100, 9, 'R', 'L'},  {6, 100, 10, 'R', 'S'}, {6, 100, 24, 'R', 'S'}, {6, 100, 25, 'R', 'R'},
        {6, 1, 4, 'L', 'S'},    {6, 1, 5, 'L', 'L'},
    };
    for (const CCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.m_code << ", draws " << c.m_throwsDraw << " and "
                                          << c.m_batsDraw);
        CFielderDraws draws;
        draws.throws = c.m_throwsDraw;
        draws.bats = c.m_batsDraw;
        const CPlayer& p = Fielder(c.m_code, draws);
        EXPECT_EQ(p.m_throws, c.m_throws);
        EXPECT_EQ(p.m_bats, c.m_bats);
    }
}

// The other positions a fielder may play: the draws after his own range (3 unless said), and
// the ranges they give; every other position stays closed.
TEST_F(PositionRatings, OtherPositionsMeetTheirLines) {
    struct CCase {
        int m_code, m_ownDraw;
        CScript m_extras;
        std::vector<std::pair<int, int>> m_ranges;  // (position, range)
    };
    const CCase kCases[] = {
        // Catcher: first base, then third, each on a draw below 10 when his own range is above 2.
        {2, 50, {{100, 50}, {100, 10}, {2, 1}, {100, 100}, {100, 100}, {2, 1}}, {{3, 2}}},
        {2, 50, {{100, 50}, {100, 11}, {100, 100}, {100, 100}, {2, 1}}, {}},
        {2, 50, {{100, 50}, {100, 100}, {100, 10}, {2, 2}, {100, 100}, {2, 1}}, {{5, 1}}},
        {2, 50, {{100, 50}, {100, 100}, {100, 11}, {100, 100}, {2, 1}}, {}},
        {2, 29, {{100, 50}, {100, 10}, {100, 10}, {100, 100}, {2, 1}}, {}},  // his own range 2
        // First base: catcher below 5, both corners of the outfield from 5 to 9.
        {3, 50, {{100, 5}, {2, 1}}, {{2, 3}}},
        {3, 50, {{100, 6}, {2, 1}, {2, 2}}, {{7, 2}, {9, 1}}},
        {3, 50, {{100, 10}, {2, 2}, {2, 1}}, {{7, 1}, {9, 2}}},
        {3, 50, {{100, 11}}, {}},
        {3, 36, {{100, 1}}, {}},  // his own range 2
        {3, 36, {{100, 6}}, {}},
        // Second base: shortstop on a draw below 10 (not less one), third base from 10 to 19.
        {4, 50, {{100, 9}, {2, 1}, {100, 100}}, {{6, 2}}},
        {4, 50, {{100, 10}, {100, 100}}, {}},
        {4, 50, {{100, 100}, {100, 10}, {3, 1}}, {{5, 3}}},
        {4, 50, {{100, 100}, {100, 19}, {3, 3}}, {{5, 1}}},
        {4, 50, {{100, 100}, {100, 9}}, {}},
        {4, 50, {{100, 100}, {100, 20}}, {}},
        {4, 28, {{100, 1}, {100, 15}}, {}},  // his own range 2
        // Third base: shortstop below 10 above a range of 2, first base below 10 at any range.
        {5, 50, {{100, 10}, {2, 1}, {100, 100}}, {{6, 2}}},
        {5, 50, {{100, 11}, {100, 100}}, {}},
        {5, 50, {{100, 100}, {100, 10}, {2, 1}}, {{3, 2}}},
        {5, 50, {{100, 100}, {100, 11}}, {}},
        {5, 29, {{100, 10}, {100, 10}, {2, 1}}, {{3, 1}}},  // his own range 2
        // Shortstop: second base, then third, each below 10 at any range.
        {6, 50, {{100, 10}, {2, 1}, {100, 100}}, {{4, 3}}},
        {6, 50, {{100, 11}, {100, 100}}, {}},
        {6, 50, {{100, 100}, {100, 10}, {2, 2}}, {{5, 2}}},
        {6, 50, {{100, 100}, {100, 11}}, {}},
        {6, 4, {{100, 10}, {2, 1}, {100, 10}, {2, 1}}, {{4, 1}, {5, 1}}},  // his own range 1
        // Left and right field: the other corner on heads, center field below 10 (not less one)
        // above a range of 2.
        {7, 50, {{100, 50}, {2, 1}, {2, 1}, {100, 100}}, {{9, 3}}},
        {7, 50, {{100, 50}, {2, 2}, {100, 9}, {2, 2}}, {{8, 1}}},
        {7, 50, {{100, 50}, {2, 2}, {100, 10}}, {}},
        {7, 30, {{100, 50}, {2, 2}, {100, 1}}, {}},  // his own range 2
        {9, 50, {{100, 50}, {2, 1}, {2, 2}, {100, 100}}, {{7, 2}}},
        {9, 50, {{100, 50}, {2, 2}, {100, 9}, {2, 1}}, {{8, 2}}},
        {9, 50, {{100, 50}, {2, 2}, {100, 10}}, {}},
        // Center field: right field below 30, left field above 70 (not less one).
        {8, 50, {{100, 50}, {100, 29}, {2, 1}}, {{9, 3}}},
        {8, 50, {{100, 50}, {100, 30}}, {}},
        {8, 50, {{100, 50}, {100, 70}}, {}},
        {8, 50, {{100, 50}, {100, 71}, {2, 2}}, {{7, 2}}},
    };
    for (const CCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.m_code << ", own " << c.m_ownDraw << ", first other "
                                          << c.m_extras[0].second);
        CFielderDraws draws;
        draws.own = c.m_ownDraw;
        draws.extras = c.m_extras;
        const CPlayer& p = Fielder(c.m_code, draws);
        for (int pos = 1; pos <= 9; ++pos) {
            if (pos == c.m_code) continue;
            int expected = 0;
            for (const auto& [at, range] : c.m_ranges)
                if (at == pos) expected = range;
            EXPECT_EQ(p.m_range[pos], expected) << "position " << pos;
        }
    }
}

TEST_F(PositionRatings, CatcherPassedBallsMeetTheirLines) {
    // Of the draw less one: 0 below 4, 1 below 25, 1 + R(5) below 35, else 1 + R(2).
    struct CCase {
        CScript m_draws;
        int m_passedBalls;
    };
    const CCase kCases[] = {
        {{{100, 4}}, 0},          {{{100, 5}}, 1},          {{{100, 25}}, 1}, {{{100, 26}, {5, 5}}, 6},
        {{{100, 35}, {5, 5}}, 6}, {{{100, 36}, {2, 1}}, 2},
    };
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.m_draws[0].second);
        CFielderDraws draws;
        draws.extras = {{100, 50}, {100, 100}, {100, 100}};
        draws.extras.insert(draws.extras.end(), c.m_draws.begin(), c.m_draws.end());
        EXPECT_EQ(Fielder(CATCHER, draws).m_passedBalls, c.m_passedBalls);
    }
}

// A pitcher's role: a starter up to 55 of 120, a reliever up to 105, else a closer; each
// role draws its own ranges after it.
TEST_F(PositionRatings, PitcherRoleMeetsItsLines) {
    const CScript kTail = {{100, 10}, {3, 1}, {100, 69}, {5, 5}, {100, 50}, {100, 50}, {5, 3}};
    const CScript kLine = {{1000, 500}, {30, 15}, {1000, 100}, {5, 3}, {5, 2}, {1000, 10}, {5, 1}, {1000, 200}, {30, 10},
                           {1000, 900}, {10, 5}};
    CScript starter = {{40, 10}, {30, 2}, {100, 50}, {100, 30}};
    starter.insert(starter.end(), kLine.begin(), kLine.end());
    starter.insert(starter.end(), {{100, 50}, {100, 50}, {10, 2}, {4, 2}});
    CScript reliever = {{40, 10}, {100, 50}, {100, 30}};
    reliever.insert(reliever.end(), kLine.begin(), kLine.end());
    reliever.insert(reliever.end(), {{100, 50}, {100, 10}, {10, 1}, {3, 2}});
    // A closer who is no ace tosses for his special draws: tails; his strikeouts always draw.
    const CScript closer = {{40, 10},   {5, 2},  {100, 50},  {100, 30},  {1000, 500}, {2, 2},    {30, 15},
                            {1000, 100}, {5, 3},  {5, 2},     {1000, 10}, {2, 2},      {5, 1},    {1000, 200},
                            {100, 50},  {50, 1}, {1000, 900}, {2, 2},     {10, 5},     {100, 50}, {100, 10},
                            {10, 1},    {3, 2}};
    struct CCase {
        int m_draw;
        const CScript* m_script;
        int m_role;
    };
    const CCase kCases[] = {{55, &starter, 1}, {56, &reliever, 2}, {105, &reliever, 2}, {106, &closer, 3}};
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.m_draw);
        m_player = std::make_unique<CPlayer>();
        g_generatedPlayer = m_player.get();
        CScript script = {{120, c.m_draw}};
        script.insert(script.end(), c.m_script->begin(), c.m_script->end());
        script.insert(script.end(), kTail.begin(), kTail.end());
        {
            CScriptedDraws random(script);
            GenerateRatingsForPosition(1);
        }
        EXPECT_EQ(m_player->m_role, c.m_role);
    }
}

}  // namespace
