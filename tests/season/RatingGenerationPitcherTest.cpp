#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "season/PlayerGenerationRatings.h"
#include "ScriptedDraws.h"

// A new pitcher's ladders, each line held on both sides: a reliever's draws in order, with the
// draws of one ladder replaced by a row's.
namespace {

using CScript = std::vector<std::pair<int, int>>;  // (range, value)

// A right-handed reliever: every draw of his making, in order.
const CScript kReliever = {
    {40, 10},    // ground balls
    {100, 50},   // throws right (the draw less one, 49, is not below 40)
    {100, 30},   // bats right
    {1000, 500}, {30, 15},  // opponents' average, then its band's draw
    {1000, 100}, {5, 3},    // doubles
    {5, 2},                 // triples
    {1000, 10}, {5, 1},     // home runs
    {1000, 200}, {30, 10},  // strikeouts
    {1000, 900}, {10, 5},   // walks
    {100, 50},   // holding runners
    {100, 10},   // relief stint
    {10, 1},     // a start now and then
    {3, 2},      // sacrifice bunt
    {100, 10}, {3, 1},  // hit batsmen
    {100, 69}, {5, 5},  // wild pitches
    {100, 50},          // balks
    {100, 50},          // fielding percentage
    {5, 3},             // range
};

enum class EField { Throws, Bats, Avg, Doubles, HomeRuns, Strikeouts, Walks, Holding, Relief, Starts, HitBatsmen,
                    WildPitches, Balks };

struct CLadderRow {
    EField m_field;
    size_t m_at;      // the first of the reliever's draws replaced
    size_t m_count;   // how many are replaced
    CScript m_draws;  // what replaces them
    int m_value;      // the field made (an average in thousandths; a side as its letter)
};

int FieldOf(const CPlayer& p, EField field) {
    const CPitchingLine& line = p.m_pitRating;
    switch (field) {
    case EField::Throws: return p.m_throws;
    case EField::Bats: return p.m_bats;
    case EField::Avg: return RoundHalfUp(line.m_oppAvg * 1000);
    case EField::Doubles: return line.m_doubles;
    case EField::HomeRuns: return line.m_homeRuns;
    case EField::Strikeouts: return line.m_strikeouts;
    case EField::Walks: return line.m_walks;
    case EField::Holding: return p.m_holdingRunners;
    case EField::Relief: return p.m_relieverDuration;
    case EField::Starts: return p.m_starterDuration;
    case EField::HitBatsmen: return line.m_hitBatsmen;
    case EField::WildPitches: return line.m_wildPitches;
    case EField::Balks: return line.m_balks;
    }
    return -1;
}

class PitcherRatings : public ::testing::Test {
protected:
    void SetUp() override { g_generateWeak = g_generateStar = 0; }
    void TearDown() override { g_generatedPlayer = nullptr; }
    // A fresh pitcher of the role made from exactly these draws.
    void Make(const CScript& script, int role) {
        m_player = std::make_unique<CPlayer>();
        g_generatedPlayer = m_player.get();
        CScriptedDraws random(script);
        GeneratePitcher(role);
    }
    std::unique_ptr<CPlayer> m_player;
};

// The script with the row's draws in place of those it replaces.
CScript WithRow(const CScript& script, const CLadderRow& row) {
    CScript out(script.begin(), script.begin() + static_cast<std::ptrdiff_t>(row.m_at));
    out.insert(out.end(), row.m_draws.begin(), row.m_draws.end());
    out.insert(out.end(), script.begin() + static_cast<std::ptrdiff_t>(row.m_at + row.m_count), script.end());
    return out;
}

TEST_F(PitcherRatings, LaddersMeetTheirLines) {
    using enum EField;
    // The pitching line's ladders read the draw of 1000 less one: a line L of the code holds a
    // draw of L and lets L + 1 go to the next step, whose own draw is scripted at 1.
    const CLadderRow kRows[] = {
        // Left-handed below 40 (less one); a right-hander bats left below 10, both ways below
        // 25; a left-hander both ways below 5.
        {Throws, 1, 1, {{100, 40}}, 'L'}, {Throws, 1, 1, {{100, 41}}, 'R'},
        {Bats, 2, 1, {{100, 9}}, 'L'},    {Bats, 2, 1, {{100, 10}}, 'S'},
        {Bats, 2, 1, {{100, 24}}, 'S'},   {Bats, 2, 1, {{100, 25}}, 'R'},
        {Bats, 1, 2, {{100, 40}, {100, 4}}, 'S'}, {Bats, 1, 2, {{100, 40}, {100, 5}}, 'L'},
        // Opponents' average: below 8 130 + R(70), 20 200 + R(20), 60 220 + R(20), 120 240 +
        // R(20), 250 247 + R(10), 850 258 + R(30), else 280 + R(50).
        {Avg, 3, 2, {{1000, 8}, {70, 1}}, 131},   {Avg, 3, 2, {{1000, 9}, {20, 1}}, 201},
        {Avg, 3, 2, {{1000, 20}, {20, 1}}, 201},  {Avg, 3, 2, {{1000, 21}, {20, 1}}, 221},
        {Avg, 3, 2, {{1000, 60}, {20, 1}}, 221},  {Avg, 3, 2, {{1000, 61}, {20, 1}}, 241},
        {Avg, 3, 2, {{1000, 120}, {20, 1}}, 241}, {Avg, 3, 2, {{1000, 121}, {10, 1}}, 248},
        {Avg, 3, 2, {{1000, 250}, {10, 1}}, 248}, {Avg, 3, 2, {{1000, 251}, {30, 1}}, 259},
        {Avg, 3, 2, {{1000, 850}, {30, 1}}, 259}, {Avg, 3, 2, {{1000, 851}, {50, 1}}, 281},
        // Doubles, less one: below 3 8 + R(3), 20 10 + R(10), 170 13 + R(5), 850 17 + R(20),
        // else 32 + R(10).
        {Doubles, 5, 2, {{1000, 3}, {3, 1}}, 8},     {Doubles, 5, 2, {{1000, 4}, {10, 1}}, 10},
        {Doubles, 5, 2, {{1000, 20}, {10, 1}}, 10},  {Doubles, 5, 2, {{1000, 21}, {5, 1}}, 13},
        {Doubles, 5, 2, {{1000, 170}, {5, 1}}, 13},  {Doubles, 5, 2, {{1000, 171}, {20, 1}}, 17},
        {Doubles, 5, 2, {{1000, 850}, {20, 1}}, 17}, {Doubles, 5, 2, {{1000, 851}, {10, 1}}, 32},
        // Home runs, less one: below 3 4 + R(5), 20 6 + R(5), 120 10 + R(5), 750 11 + R(10),
        // else 15 + R(10).
        {HomeRuns, 8, 2, {{1000, 3}, {5, 1}}, 4},     {HomeRuns, 8, 2, {{1000, 4}, {5, 1}}, 6},
        {HomeRuns, 8, 2, {{1000, 20}, {5, 1}}, 6},    {HomeRuns, 8, 2, {{1000, 21}, {5, 1}}, 10},
        {HomeRuns, 8, 2, {{1000, 120}, {5, 1}}, 10},  {HomeRuns, 8, 2, {{1000, 121}, {10, 1}}, 11},
        {HomeRuns, 8, 2, {{1000, 750}, {10, 1}}, 11}, {HomeRuns, 8, 2, {{1000, 751}, {10, 1}}, 15},
        // Strikeouts: below 3 180 + R(20), 25 160 + R(20), 180 110 + R(50), 300 100 + R(30),
        // 850 85 + R(30), else 60 + R(20).
        {Strikeouts, 10, 2, {{1000, 3}, {20, 1}}, 181},   {Strikeouts, 10, 2, {{1000, 4}, {20, 1}}, 161},
        {Strikeouts, 10, 2, {{1000, 25}, {20, 1}}, 161},  {Strikeouts, 10, 2, {{1000, 26}, {50, 1}}, 111},
        {Strikeouts, 10, 2, {{1000, 180}, {50, 1}}, 111}, {Strikeouts, 10, 2, {{1000, 181}, {30, 1}}, 101},
        {Strikeouts, 10, 2, {{1000, 300}, {30, 1}}, 101}, {Strikeouts, 10, 2, {{1000, 301}, {30, 1}}, 86},
        {Strikeouts, 10, 2, {{1000, 850}, {30, 1}}, 86},  {Strikeouts, 10, 2, {{1000, 851}, {20, 1}}, 61},
        // Walks, less one: below 3 10 + R(10), 20 15 + R(15), 120 25 + R(15), 850 40 + R(20),
        // else 50 + R(10).
        {Walks, 12, 2, {{1000, 3}, {10, 1}}, 10},    {Walks, 12, 2, {{1000, 4}, {15, 1}}, 15},
        {Walks, 12, 2, {{1000, 20}, {15, 1}}, 15},   {Walks, 12, 2, {{1000, 21}, {15, 1}}, 25},
        {Walks, 12, 2, {{1000, 120}, {15, 1}}, 25},  {Walks, 12, 2, {{1000, 121}, {20, 1}}, 40},
        {Walks, 12, 2, {{1000, 850}, {20, 1}}, 40},  {Walks, 12, 2, {{1000, 851}, {10, 1}}, 50},
        // Holding runners by the draw plus one: a right-hander 1 below 14, 2 below 38, 3 below
        // 76, 4 below 92 (a left-hander's below).
        {Holding, 14, 1, {{100, 12}}, 1}, {Holding, 14, 1, {{100, 13}}, 2},
        {Holding, 14, 1, {{100, 36}}, 2}, {Holding, 14, 1, {{100, 37}}, 3},
        {Holding, 14, 1, {{100, 74}}, 3}, {Holding, 14, 1, {{100, 75}}, 4},
        {Holding, 14, 1, {{100, 90}}, 4}, {Holding, 14, 1, {{100, 91}}, 5},
        // A reliever's stint: 5 below 5, 4 below 20, 3 below 70, 2 below 90, else 1; a start
        // now and then on 1 of 10.
        {Relief, 15, 1, {{100, 4}}, 5},  {Relief, 15, 1, {{100, 5}}, 4},  {Relief, 15, 1, {{100, 19}}, 4},
        {Relief, 15, 1, {{100, 20}}, 3}, {Relief, 15, 1, {{100, 69}}, 3}, {Relief, 15, 1, {{100, 70}}, 2},
        {Relief, 15, 1, {{100, 89}}, 2}, {Relief, 15, 1, {{100, 90}}, 1}, {Starts, 16, 1, {{10, 2}}, 0},
        // Hit batsmen: below 20 R(3) - 1, 70 2 + R(3), 95 4 + R(5), else 9 + R(10); wild
        // pitches the same with 68 for 70.
        {HitBatsmen, 18, 2, {{100, 19}, {3, 1}}, 0},  {HitBatsmen, 18, 2, {{100, 20}, {3, 1}}, 3},
        {HitBatsmen, 18, 2, {{100, 69}, {3, 1}}, 3},  {HitBatsmen, 18, 2, {{100, 70}, {5, 1}}, 5},
        {HitBatsmen, 18, 2, {{100, 94}, {5, 1}}, 5},  {HitBatsmen, 18, 2, {{100, 95}, {10, 1}}, 10},
        {WildPitches, 20, 2, {{100, 67}, {3, 1}}, 3}, {WildPitches, 20, 2, {{100, 68}, {5, 1}}, 5},
        // Balks: none below 15, R(2) - 1 below 45, 1 below 85, else R(5).
        {Balks, 22, 1, {{100, 14}}, 0},          {Balks, 22, 1, {{100, 15}, {2, 2}}, 1},
        {Balks, 22, 1, {{100, 44}, {2, 1}}, 0},  {Balks, 22, 1, {{100, 45}}, 1},
        {Balks, 22, 1, {{100, 84}}, 1},          {Balks, 22, 1, {{100, 85}, {5, 3}}, 3},
    };
    for (const CLadderRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << "field " << static_cast<int>(row.m_field) << ", draw "
                                          << row.m_draws.back().second << " of " << row.m_draws.back().first);
        Make(WithRow(kReliever, row), 2);
        EXPECT_EQ(FieldOf(*m_player, row.m_field), row.m_value);
    }
    // A left-hander (batting left) holds runners 1 below 6, 2 below 18, 3 below 55, 4 below 85.
    const std::pair<int, int> kLeftHolding[] = {{4, 1}, {5, 2}, {16, 2}, {17, 3}, {53, 3}, {54, 4}, {83, 4}, {84, 5}};
    for (const auto& [draw, holding] : kLeftHolding) {
        SCOPED_TRACE(draw);
        CScript script = kReliever;
        script[1] = {100, 40};
        script[2] = {100, 50};
        script[14] = {100, draw};
        Make(script, 2);
        EXPECT_EQ(m_player->m_throws, 'L');
        EXPECT_EQ(m_player->m_holdingRunners, holding);
    }
}

// A starter who is no ace (2 of 30) lasts 5 below 5 of 100, 4 below 25, 3 below 70, 2 below
// 90, else 1; on 1 of 10 he also relieves, R(3).
TEST_F(PitcherRatings, StarterDurationsMeetTheirLines) {
    const CScript kLine(kReliever.begin() + 3, kReliever.begin() + 14);
    struct CCase {
        CScript m_draws;  // the stint, then the relief
        int m_starter, m_relief;
    };
    const CCase kCases[] = {
        {{{100, 4}, {10, 2}}, 5, 0},  {{{100, 5}, {10, 2}}, 4, 0},  {{{100, 24}, {10, 2}}, 4, 0},
        {{{100, 25}, {10, 2}}, 3, 0}, {{{100, 69}, {10, 2}}, 3, 0}, {{{100, 70}, {10, 2}}, 2, 0},
        {{{100, 89}, {10, 2}}, 2, 0}, {{{100, 90}, {10, 2}}, 1, 0}, {{{100, 50}, {10, 1}, {3, 2}}, 3, 2},
    };
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.m_draws[0].second);
        CScript script = {{40, 10}, {30, 2}, {100, 50}, {100, 30}};
        script.insert(script.end(), kLine.begin(), kLine.end());
        script.push_back({100, 50});  // holding runners
        script.insert(script.end(), c.m_draws.begin(), c.m_draws.end());
        script.push_back({4, 2});  // sacrifice bunt
        script.insert(script.end(), kReliever.end() - 7, kReliever.end());
        Make(script, 1);
        EXPECT_EQ(m_player->m_starterDuration, c.m_starter);
        EXPECT_EQ(m_player->m_relieverDuration, c.m_relief);
    }
}

// An ace draws his pitching line from ranges of his own: a closer's (1 of 5) average of 50, home
// runs of 80 and strikeouts of 10; a starter's (1 of 30) average of 60, home runs of 150,
// strikeouts of 100, walks 5 + R(200) (116 reaches the band from 120, 115 not), and his stint of 30.
TEST_F(PitcherRatings, AcesDrawFromRangesOfTheirOwn) {
    const CScript kTail(kReliever.end() - 7, kReliever.end());
    CScript closer = {{40, 10},   {5, 1},    {100, 50}, {100, 30},   {1000, 500}, {50, 10}, {20, 1},
                      {1000, 100}, {5, 3},    {5, 2},    {1000, 10},  {80, 40},    {5, 1},   {1000, 200},
                      {10, 5},    {20, 1},   {1000, 900}, {10, 5},    {100, 50},   {100, 10}, {10, 1},
                      {3, 2}};
    closer.insert(closer.end(), kTail.begin(), kTail.end());
    CScript starter = {{40, 10},   {30, 1},   {100, 50},  {100, 30}, {1000, 500}, {60, 30},  {20, 1},
                       {1000, 100}, {5, 3},    {5, 2},     {1000, 10}, {150, 100},  {5, 1},    {1000, 200},
                       {100, 50},  {50, 1},   {1000, 900}, {200, 116}, {20, 1},     {100, 50}, {30, 4},
                       {10, 2},    {4, 2}};
    starter.insert(starter.end(), kTail.begin(), kTail.end());
    CScript starterBelow = starter;  // 115 stays below 120
    starterBelow[17] = {200, 115};
    starterBelow[18] = {15, 1};
    struct CCase {
        int m_role;
        const CScript* m_script;
        int m_avg, m_homeRuns, m_strikeouts, m_walks, m_starter;
    };
    const CCase kCases[] = {{3, &closer, 201, 10, 161, 54, 1}, {1, &starter, 221, 10, 111, 40, 5}, {1, &starterBelow, 221, 10, 111, 25, 5}};
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.m_role);
        Make(*c.m_script, c.m_role);
        const CPitchingLine& line = m_player->m_pitRating;
        EXPECT_EQ(RoundHalfUp(line.m_oppAvg * 1000), c.m_avg);
        EXPECT_EQ(line.m_homeRuns, c.m_homeRuns);
        EXPECT_EQ(line.m_strikeouts, c.m_strikeouts);
        EXPECT_EQ(line.m_walks, c.m_walks);
        EXPECT_EQ(m_player->m_starterDuration, c.m_starter);
    }
}

// A weak pitcher's average and walks draw 800 + R(200), his home runs 700 + R(300), after the
// plain draw (and a closer's own) is made and reduced by one; his strikeouts keep their draw.
// Each line those ranges reach, on both sides: the average and walks below 850, the home runs
// below 750.
TEST_F(PitcherRatings, WeakDrawsMeetTheirLines) {
    const CScript kWeakReliever = {
        {40, 10}, {100, 50}, {100, 30},
        {1000, 500}, {200, 100}, {50, 1},  // opponents' average: 900, 280 + R(50)
        {1000, 100}, {5, 3},               // doubles
        {5, 2},                            // triples
        {1000, 10}, {300, 100}, {10, 1},   // home runs: 800, 15 + R(10), less one
        {1000, 200}, {30, 10},             // strikeouts, as drawn
        {1000, 900}, {200, 100}, {10, 1},  // walks: 900, 50 + R(10), less one
        {100, 50}, {100, 10}, {10, 1}, {3, 2}, {100, 10}, {3, 1}, {100, 69}, {5, 5}, {100, 50}, {100, 50}, {5, 3},
    };
    using enum EField;
    const CLadderRow kRows[] = {
        {Avg, 4, 2, {{200, 1}, {30, 1}}, 259},       {Avg, 4, 2, {{200, 49}, {30, 1}}, 259},
        {Avg, 4, 2, {{200, 50}, {50, 1}}, 281},      {Avg, 4, 2, {{200, 200}, {50, 1}}, 281},
        {HomeRuns, 10, 2, {{300, 1}, {10, 1}}, 11},  {HomeRuns, 10, 2, {{300, 49}, {10, 1}}, 11},
        {HomeRuns, 10, 2, {{300, 50}, {10, 1}}, 15}, {HomeRuns, 10, 2, {{300, 300}, {10, 1}}, 15},
        {Walks, 15, 2, {{200, 1}, {20, 1}}, 40},     {Walks, 15, 2, {{200, 49}, {20, 1}}, 40},
        {Walks, 15, 2, {{200, 50}, {10, 1}}, 50},    {Walks, 15, 2, {{200, 200}, {10, 1}}, 50},
        {Strikeouts, 12, 2, {{1000, 851}, {20, 1}}, 61},
    };
    g_generateWeak = 1;
    for (const CLadderRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << "field " << static_cast<int>(row.m_field) << ", draw "
                                          << row.m_draws.front().second << " of " << row.m_draws.front().first);
        Make(WithRow(kWeakReliever, row), 2);
        EXPECT_EQ(FieldOf(*m_player, row.m_field), row.m_value);
    }
    // A closer who is no ace makes his own draws first (of 250 on heads, of 100 for strikeouts);
    // the weak draw comes after them.
    const CScript kWeakCloser = {
        {40, 10}, {5, 2}, {100, 50}, {100, 30},
        {1000, 500}, {2, 1}, {250, 100}, {200, 50}, {50, 1},  // average: 850, 280 + R(50)
        {1000, 100}, {5, 3}, {5, 2},
        {1000, 10}, {2, 2}, {300, 49}, {10, 1},               // home runs: 749, 11 + R(10), less one
        {1000, 200}, {100, 50}, {50, 1},                      // strikeouts: 49, 110 + R(50)
        {1000, 900}, {2, 1}, {250, 100}, {200, 49}, {20, 1},  // walks: 849, 40 + R(20), less one
        {100, 50}, {100, 10}, {10, 1}, {3, 2}, {100, 10}, {3, 1}, {100, 69}, {5, 5}, {100, 50}, {100, 50}, {5, 3},
    };
    Make(kWeakCloser, 3);
    const CPitchingLine& line = m_player->m_pitRating;
    EXPECT_EQ(RoundHalfUp(line.m_oppAvg * 1000), 281);
    EXPECT_EQ(line.m_homeRuns, 11);
    EXPECT_EQ(line.m_strikeouts, 111);
    EXPECT_EQ(line.m_walks, 40);
    g_generateWeak = 0;
}

// The star mark is the batters' own: a pitcher under it makes the reliever's draws unchanged.
TEST_F(PitcherRatings, StarMarkLeavesAPitcherAlone) {
    g_generateStar = 1;
    Make(kReliever, 2);
    EXPECT_DOUBLE_EQ(m_player->m_pitRating.m_oppAvg, .273);
    EXPECT_EQ(m_player->m_pitRating.m_homeRuns, 6);
    EXPECT_EQ(m_player->m_pitRating.m_walks, 54);
    g_generateStar = 0;
}

}  // namespace
