// Where a minor-league ball goes: the fielder of a ball in the air or on the ground, the
// direction of a ball to an outfielder, of a single and of a double, each band held at both
// sides of its line. Every play ends plainly (bases empty, nobody out, no catch, no error), so
// the script names every draw and the row only the one it is about.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "minors/MinorFixture.h"
#include "ScriptedDraws.h"

namespace {

using CScript = std::vector<std::pair<int, int>>;  // (range, value)

// A draw of the table's RandomRange and what the play makes of it.
struct CBandRow {
    bool m_batsRight;
    int m_draw;
    int m_expected;
};

bool IsOutfielder(int position) { return position >= POS_LF && position <= POS_RF; }

class MinorBallLocations : public MinorGameFixture {
protected:
    void SetUp() override {
        MinorGameFixture::SetUp();
        // Range 3 everywhere: no ball falls in and no hit is caught. Sure hands: the error
        // draws below never reach their chance.
        for (int position = POS_P; position <= POS_RF; ++position) {
            CPlayer* fielder = m_game->FielderAt(position);
            fielder->m_range[position] = 3;
            fielder->m_fieldingPct[position] = IsOutfielder(position) ? 0.990 : 1.0;
            fielder->m_outfieldArm = 2;
        }
        m_game->m_batter->m_speed = 3;
        m_game->m_ballStrength = 0;
    }

    // Plays the scripted draws through `play` with the batter swinging from the row's side.
    template <class Play>
    void PlayRow(bool batsRight, const CScript& script, Play play) {
        m_game->m_batterBatsRight = batsRight ? 1 : 0;
        CScriptedDraws draws(script);
        play();
    }
};

// A fly ball, to whoever the draw sends it, caught for the first out: in the air (100), a fly
// (2 of 20) of normal depth (2 of 8), the fielder's draw; an outfielder then draws his
// direction, the strength (and a first coin of tails) and holds on to it (1000 of 1000); an
// infielder's ball is drawn again (hard on up to 4 of 10 but for the pitcher and the catcher,
// then 2 of 4: no line drive).
CScript FlyOut(int fielderDraw, int fielder) {
    CScript script = {{100, 100}, {20, 2}, {8, 2}, {100, fielderDraw}};
    if (IsOutfielder(fielder)) {
        script.insert(script.end(), {{10, 5}, {3, 1}, {2, 2}, {1000, 1000}});
        return script;
    }
    script.insert(script.end(), {{3, 1}, {2, 2}});
    if (fielder != POS_P && fielder != POS_C) script.push_back({10, 5});
    script.push_back({4, 2});
    return script;
}

// RandomRange(100) less one: right-handed 0..23 left field, 24..53 centre, 54..75 right, 76..77
// catcher, 78..82 third base, 83..86 shortstop, 87..89 second base, 90..98 first base, 99 the
// pitcher; left-handed 0..25 right field, 26..54 centre, 55..75 left, the catcher the same,
// 78..82 third base, 83..88 shortstop, 89..92 second base, 93..98 first base, 99 the pitcher.
TEST_F(MinorBallLocations, AirBallsGoToTheFielderOfTheirBand) {
    const CBandRow kRows[] = {
        {true, 1, POS_LF},   {true, 24, POS_LF},  {true, 25, POS_CF},  {true, 54, POS_CF},  {true, 55, POS_RF},
        {true, 76, POS_RF},  {true, 77, POS_C},   {true, 78, POS_C},   {true, 79, POS_3B},  {true, 83, POS_3B},
        {true, 84, POS_SS},  {true, 87, POS_SS},  {true, 88, POS_2B},  {true, 90, POS_2B},  {true, 91, POS_1B},
        {true, 99, POS_1B},  {true, 100, POS_P},
        {false, 1, POS_RF},  {false, 26, POS_RF}, {false, 27, POS_CF}, {false, 55, POS_CF}, {false, 56, POS_LF},
        {false, 76, POS_LF}, {false, 77, POS_C},  {false, 78, POS_C},  {false, 79, POS_3B}, {false, 83, POS_3B},
        {false, 84, POS_SS}, {false, 89, POS_SS}, {false, 90, POS_2B}, {false, 93, POS_2B}, {false, 94, POS_1B},
        {false, 99, POS_1B}, {false, 100, POS_P},
    };
    for (const CBandRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << (row.m_batsRight ? "right" : "left") << ", draw " << row.m_draw);
        m_game->m_outs = 0;
        PlayRow(row.m_batsRight, FlyOut(row.m_draw, row.m_expected), [&] { m_game->ResolveBallInPlay(); });
        EXPECT_EQ(m_game->m_fielderPos, row.m_expected);
        EXPECT_EQ(m_game->m_outs, 1);
    }
}

// RandomRange(100) less one: right-handed 0..24 third base, 25..51 shortstop, 52..75 second
// base, 76..86 first base, 87 the catcher, 88..99 the pitcher; left-handed 0 the catcher, 1..17
// first base, 18..47 second base, 48..74 shortstop, 75..88 third base, 89..99 the pitcher. The
// ball goes third base 2, shortstop 4, second base 6, first base 8, pitcher and catcher 5.
TEST_F(MinorBallLocations, GroundBallsGoToTheFielderOfTheirBand) {
    const CBandRow kRows[] = {
        {true, 1, POS_3B},   {true, 25, POS_3B},  {true, 26, POS_SS},  {true, 52, POS_SS},  {true, 53, POS_2B},
        {true, 76, POS_2B},  {true, 77, POS_1B},  {true, 87, POS_1B},  {true, 88, POS_C},   {true, 89, POS_P},
        {true, 100, POS_P},
        {false, 1, POS_C},   {false, 2, POS_1B},  {false, 18, POS_1B}, {false, 19, POS_2B}, {false, 48, POS_2B},
        {false, 49, POS_SS}, {false, 75, POS_SS}, {false, 76, POS_3B}, {false, 89, POS_3B}, {false, 90, POS_P},
        {false, 100, POS_P},
    };
    constexpr int kDirection[10] = {0, 5, 5, 8, 6, 2, 4};
    for (const CBandRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << (row.m_batsRight ? "right" : "left") << ", draw " << row.m_draw);
        m_game->m_outs = 0;
        // On the ground (1 of 100), the fielder, an ordinary grounder (50 of 100) and its
        // strength; the triple-play roll (500) but to the catcher, the out's strength, the
        // throw (1000 of 1000: no error).
        CScript script = {{100, 1}, {100, row.m_draw}, {100, 50}, {2, 1}, {4, 1}};
        if (row.m_expected != POS_C) script.insert(script.end(), {{500, 500}, {4, 1}});
        script.push_back({1000, 1000});
        PlayRow(row.m_batsRight, script, [&] { m_game->ResolveBallInPlay(); });
        EXPECT_EQ(m_game->m_fielderPos, row.m_expected);
        EXPECT_EQ(m_game->m_groundDirection, kDirection[row.m_expected]);
        EXPECT_EQ(m_game->m_outs, 1);
    }
}

// The direction of a ball to an outfielder: a fly by its own bands, a line drive or a pop-up by
// the others. Left and centre field read RandomRange(10) less one, right field the draw itself.
struct CAirDirectionRow {
    int m_fielder;
    int m_kind;  // 0 fly, 1 line drive, 2 pop-up
    int m_draw;  // of RandomRange(10)
    int m_direction;
};

TEST_F(MinorBallLocations, AirBallsToTheOutfieldTakeTheDirectionOfTheirBand) {
    const CAirDirectionRow kRows[] = {
        // Left field: a fly below 7 left field (2), else left-centre (3); the others up to 2 the
        // line (1), 3..4 left field, 5..7 left-centre, 8..9 the gap (8).
        {POS_LF, 0, 1, 2}, {POS_LF, 0, 7, 2}, {POS_LF, 0, 8, 3}, {POS_LF, 0, 10, 3},
        {POS_LF, 1, 1, 1}, {POS_LF, 1, 3, 1}, {POS_LF, 1, 4, 2}, {POS_LF, 1, 5, 2},
        {POS_LF, 1, 6, 3}, {POS_LF, 1, 8, 3}, {POS_LF, 1, 9, 8}, {POS_LF, 1, 10, 8},
        {POS_LF, 2, 3, 1}, {POS_LF, 2, 4, 2},
        // Centre field: a fly 0..2 left-centre (3), 3..6 centre (4), 7..9 right-centre (5); the
        // others below 2 the left gap (8), 2..3 left-centre, 4..5 centre, 6..7 right-centre,
        // 8..9 the right gap (9).
        {POS_CF, 0, 1, 3}, {POS_CF, 0, 3, 3}, {POS_CF, 0, 4, 4}, {POS_CF, 0, 7, 4}, {POS_CF, 0, 8, 5}, {POS_CF, 0, 10, 5},
        {POS_CF, 1, 1, 8}, {POS_CF, 1, 2, 8}, {POS_CF, 1, 3, 3}, {POS_CF, 1, 4, 3}, {POS_CF, 1, 5, 4},
        {POS_CF, 1, 6, 4}, {POS_CF, 1, 7, 5}, {POS_CF, 1, 8, 5}, {POS_CF, 1, 9, 9}, {POS_CF, 1, 10, 9},
        {POS_CF, 2, 2, 8}, {POS_CF, 2, 3, 3},
        // Right field, the draw itself: a fly below 7 right-centre (5), else right field (6);
        // the others below 3 the line (7), 3..4 right-centre, 5..7 right field, 8 up the gap (9).
        {POS_RF, 0, 1, 5}, {POS_RF, 0, 6, 5}, {POS_RF, 0, 7, 6}, {POS_RF, 0, 10, 6},
        {POS_RF, 1, 1, 7}, {POS_RF, 1, 2, 7}, {POS_RF, 1, 3, 5}, {POS_RF, 1, 4, 5},
        {POS_RF, 1, 5, 6}, {POS_RF, 1, 7, 6}, {POS_RF, 1, 8, 9}, {POS_RF, 1, 10, 9},
        {POS_RF, 2, 2, 7}, {POS_RF, 2, 3, 5},
    };
    // A right-handed swing sends the ball to left field on 1, centre on 25, right on 55.
    const auto fielderDraw = [](int fielder) { return fielder == POS_LF ? 1 : fielder == POS_CF ? 25 : 55; };
    for (const CAirDirectionRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << "fielder " << row.m_fielder << ", kind " << row.m_kind << ", draw "
                                          << row.m_draw);
        m_game->m_outs = 0;
        CScript script;
        if (row.m_kind == 0) {
            script = FlyOut(fielderDraw(row.m_fielder), row.m_fielder);
            script[4] = {10, row.m_draw};
        } else {
            // A line drive (18 of 20) or a pop-up (1 of 20), deep (1 of 7), its strength, and the
            // roll of a ball that might fall in (500: it does not).
            script = {{100, 100}, {20, row.m_kind == 1 ? 18 : 1}, {7, 1}, {100, fielderDraw(row.m_fielder)},
                      {10, row.m_draw}, row.m_kind == 1 ? std::pair{4, 1} : std::pair{2, 1}, {500, 500}};
        }
        PlayRow(true, script, [&] { m_game->ResolveBallInPlay(); });
        EXPECT_EQ(m_game->m_fielderPos, row.m_fielder);
        EXPECT_EQ(m_game->m_airDirection, row.m_direction);
        EXPECT_EQ(m_game->m_outs, 1);
    }
}

// A single through the infield (below 55 of 100) by RandomRange(100): right-handed below 5 the
// third-base line (1), 5..44 the hole (3), 45..74 up the middle (5), 75..94 the right side (7),
// 95 and above the first-base line (9); left-handed the same bands 9, 7, 5, 3, 1.
TEST_F(MinorBallLocations, GroundSinglesTakeTheDirectionOfTheirBand) {
    const CBandRow kRows[] = {
        {true, 1, 1},   {true, 4, 1},   {true, 5, 3},   {true, 44, 3},  {true, 45, 5},  {true, 74, 5},
        {true, 75, 7},  {true, 94, 7},  {true, 95, 9},  {true, 100, 9},
        {false, 1, 9},  {false, 4, 9},  {false, 5, 7},  {false, 44, 7}, {false, 45, 5}, {false, 74, 5},
        {false, 75, 3}, {false, 94, 3}, {false, 95, 1}, {false, 100, 1},
    };
    // The infielder who dives for it (the shortstop in the hole and up the middle, the second
    // baseman on the right side, on draws of 1 and heads).
    constexpr int kFielder[10] = {0, POS_3B, 0, POS_SS, 0, POS_SS, 0, POS_2B, 0, POS_1B};
    for (const CBandRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << (row.m_batsRight ? "right" : "left") << ", draw " << row.m_draw);
        const int direction = row.m_expected;
        m_game->m_runner1 = nullptr;
        // On the ground (54), the direction, the infielder's draw, his catch (500: none), no
        // infield hit (200), the strength; down a line the runner's coin (tails).
        CScript script = {{100, 54}, {100, row.m_draw}};
        script.reserve(7);
        if (direction == 3 || direction == 7) script.push_back({100, 1});
        if (direction == 5) script.push_back({2, 1});
        script.insert(script.end(), {{500, 500}, {200, 200}, {4, 1}});
        if (direction == 1 || direction == 9) script.push_back({2, 2});
        PlayRow(row.m_batsRight, script, [&] { m_game->ResolveSingle(); });
        EXPECT_EQ(m_game->m_groundDirection, direction);
        EXPECT_EQ(m_game->m_fielderPos, kFielder[direction]);
        EXPECT_EQ(m_game->m_runner1, m_game->m_batter);
    }
}

// A single to the outfield (55 of 100 and above): the outfielder by RandomRange(10) less one
// (right-handed below 4 left field, 4..7 centre, 8..9 right; left-handed right, centre, left),
// then his direction by RandomRange(10) less one: left field up to 2 the line (1), 3..4 left
// field (2), 5..7 left-centre (3), 8..9 the gap (8); centre field below 2 the left gap (8),
// 2..3 left-centre, 4..5 centre (4), 6..7 right-centre (5), 8..9 the right gap (9); right field
// up to 2 the line (7), 3..4 right-centre, 5..7 right field (6), 8..9 the gap (9).
struct COutfieldSingleRow {
    bool m_batsRight;
    int m_fielderDraw, m_directionDraw;
    int m_fielder, m_direction;
};

TEST_F(MinorBallLocations, OutfieldSinglesTakeTheFielderAndDirectionOfTheirBand) {
    const COutfieldSingleRow kRows[] = {
        {true, 1, 1, POS_LF, 1},    {true, 4, 3, POS_LF, 1},    {true, 4, 4, POS_LF, 2},    {true, 4, 5, POS_LF, 2},
        {true, 4, 6, POS_LF, 3},    {true, 4, 8, POS_LF, 3},    {true, 4, 9, POS_LF, 8},    {true, 4, 10, POS_LF, 8},
        {true, 5, 1, POS_CF, 8},    {true, 5, 2, POS_CF, 8},    {true, 8, 3, POS_CF, 3},    {true, 8, 4, POS_CF, 3},
        {true, 8, 5, POS_CF, 4},    {true, 8, 6, POS_CF, 4},    {true, 8, 7, POS_CF, 5},    {true, 8, 8, POS_CF, 5},
        {true, 8, 9, POS_CF, 9},    {true, 8, 10, POS_CF, 9},
        {true, 9, 1, POS_RF, 7},    {true, 9, 3, POS_RF, 7},    {true, 10, 4, POS_RF, 5},   {true, 10, 5, POS_RF, 5},
        {true, 10, 6, POS_RF, 6},   {true, 10, 8, POS_RF, 6},   {true, 10, 9, POS_RF, 9},   {true, 10, 10, POS_RF, 9},
        {false, 4, 3, POS_RF, 7},   {false, 4, 4, POS_RF, 5},   {false, 5, 5, POS_CF, 4},   {false, 8, 5, POS_CF, 4},
        {false, 9, 3, POS_LF, 1},   {false, 10, 4, POS_LF, 2},
    };
    for (const COutfieldSingleRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << (row.m_batsRight ? "right" : "left") << ", draws " << row.m_fielderDraw
                                          << " and " << row.m_directionDraw);
        m_game->m_runner1 = nullptr;
        // To the outfield (55), the outfielder, the direction, his catch (500: none), the depth,
        // the throw (1000: nobody out stretching).
        const CScript script = {{100, 55}, {10, row.m_fielderDraw}, {10, row.m_directionDraw}, {500, 500},
                                {2, 1},    {1000, 1000}};
        PlayRow(row.m_batsRight, script, [&] { m_game->ResolveSingle(); });
        EXPECT_EQ(m_game->m_fielderPos, row.m_fielder);
        EXPECT_EQ(m_game->m_airDirection, row.m_direction);
        EXPECT_EQ(m_game->m_runner1, m_game->m_batter);
    }
}

// A double to the outfield (below 70 of 100) by RandomRange(100): right-handed below 30 the
// left-field line (1), 30..64 the left gap (8), 65..74 the right gap (9), 75..79 left-centre (3),
// 80..84 the right-field line (7), 85..91 centre (4), 92..96 left field (2), 97 and above right
// field (6); left-handed 7, 9, 8, 5, 1, 4, 6, 2. The outfielder: 1 and 2 left field, 4 centre, 6
// and 7 right field; 3 and 8 left field on heads, else centre; 5 and 9 right field on heads,
// else centre.
struct COutfieldDoubleRow {
    bool m_batsRight;
    int m_draw;
    int m_coin;  // 0 none, 1 heads, 2 tails
    int m_direction, m_fielder;
};

TEST_F(MinorBallLocations, OutfieldDoublesTakeTheDirectionOfTheirBand) {
    const COutfieldDoubleRow kRows[] = {
        {true, 1, 0, 1, POS_LF},   {true, 29, 0, 1, POS_LF},  {true, 30, 1, 8, POS_LF},  {true, 64, 2, 8, POS_CF},
        {true, 65, 1, 9, POS_RF},  {true, 74, 2, 9, POS_CF},  {true, 75, 1, 3, POS_LF},  {true, 79, 2, 3, POS_CF},
        {true, 80, 0, 7, POS_RF},  {true, 84, 0, 7, POS_RF},  {true, 85, 0, 4, POS_CF},  {true, 91, 0, 4, POS_CF},
        {true, 92, 0, 2, POS_LF},  {true, 96, 0, 2, POS_LF},  {true, 97, 0, 6, POS_RF},  {true, 100, 0, 6, POS_RF},
        {false, 1, 0, 7, POS_RF},  {false, 29, 0, 7, POS_RF}, {false, 30, 1, 9, POS_RF}, {false, 64, 2, 9, POS_CF},
        {false, 65, 1, 8, POS_LF}, {false, 74, 2, 8, POS_CF}, {false, 75, 1, 5, POS_RF}, {false, 79, 2, 5, POS_CF},
        {false, 80, 0, 1, POS_LF}, {false, 84, 0, 1, POS_LF}, {false, 85, 0, 4, POS_CF}, {false, 91, 0, 4, POS_CF},
        {false, 92, 0, 6, POS_RF}, {false, 96, 0, 6, POS_RF}, {false, 97, 0, 2, POS_LF}, {false, 100, 0, 2, POS_LF},
    };
    for (const COutfieldDoubleRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << (row.m_batsRight ? "right" : "left") << ", draw " << row.m_draw);
        m_game->m_runner2 = nullptr;
        // To the outfield (1 of 100), the direction, the outfielder's coin where there is one,
        // his catch (500: none), the kind of ball, the throw (1000: nobody out stretching).
        CScript script = {{100, 1}, {100, row.m_draw}};
        if (row.m_coin) script.push_back({2, row.m_coin});
        script.insert(script.end(), {{500, 500}, {2, 1}, {1000, 1000}});
        PlayRow(row.m_batsRight, script, [&] { m_game->ResolveDouble(); });
        EXPECT_EQ(m_game->m_airDirection, row.m_direction);
        EXPECT_EQ(m_game->m_fielderPos, row.m_fielder);
        EXPECT_EQ(m_game->m_runner2, m_game->m_batter);
    }
}

// A double below 70 of 100 goes to the outfield, from 70 down a line: by RandomRange(10), a
// right-handed swing down the third-base line (1, the left fielder picks it up) unless the draw
// is below 2, a left-handed swing down the first-base line (9, the right fielder) unless below 2.
struct CDoubleSideRow {
    bool m_batsRight;
    int m_draw, m_side;  // of 100, and of 10 down a line (0: not drawn)
    int m_fielder;
    int m_groundDirection;  // down a line; 0 to the outfield
};

TEST_F(MinorBallLocations, DoublesSplitBetweenTheOutfieldAndTheLines) {
    const CDoubleSideRow kRows[] = {
        {true, 69, 0, POS_LF, 0},  {true, 70, 2, POS_LF, 1},  {true, 70, 1, POS_RF, 9},
        {false, 69, 0, POS_LF, 0}, {false, 70, 2, POS_RF, 9}, {false, 70, 1, POS_LF, 1},
    };
    for (const CDoubleSideRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << (row.m_batsRight ? "right" : "left") << ", draws " << row.m_draw << " and "
                                          << row.m_side);
        m_game->m_runner2 = nullptr;
        m_game->m_groundDirection = 0;
        // To the outfield: the left-field line (1 right-handed) or left field (97 left-handed),
        // then as above. Down a line: the side, the strength, the infielder's catch (400: none),
        // the throw (1000).
        CScript script = {{100, row.m_draw}};
        if (row.m_side == 0)
            script.insert(script.end(), {{100, row.m_batsRight ? 1 : 97}, {500, 500}, {2, 1}, {1000, 1000}});
        else
            script.insert(script.end(), {{10, row.m_side}, {4, 1}, {400, 400}, {1000, 1000}});
        PlayRow(row.m_batsRight, script, [&] { m_game->ResolveDouble(); });
        EXPECT_EQ(m_game->m_fielderPos, row.m_fielder);
        EXPECT_EQ(m_game->m_groundDirection, row.m_groundDirection);
        EXPECT_EQ(m_game->m_runner2, m_game->m_batter);
    }
}

// The kind, depth and strength of a ball in the air to left field, each ladder held at both
// sides of its lines: a kind of 1 of 20 a pop-up, 2..17 a fly, 18..20 a line drive; a fly's
// depth of 8: 1 deep, 2..6 normal, 7 short, 8 shallow; the others' of 7: 1..4 deep, 5..6 short,
// 7 shallow. A fly's strength is RandomRange(3) + 3, RandomRange(2) - 1 on two heads; a line
// drive's RandomRange(4) - 1 when deep, else RandomRange(2) + 5 on heads and 9 on tails; a
// pop-up's RandomRange(2) + 1 when deep, else by RandomRange(12) less one: below 3 a 9, 3..4 a 7
// on heads and a 6 on tails, 5 and above RandomRange(2) + 2.
struct CAirKindRow {
    int m_kindDraw;
    int m_depthDraw;
    std::vector<std::pair<int, int>> m_strengthDraws;
    int m_kind, m_depth, m_strength;
};

TEST_F(MinorBallLocations, AirBallsTakeTheKindDepthAndStrengthOfTheirDraws) {
    const CAirKindRow kRows[] = {
        // The kind.
        {1, 1, {{2, 1}}, 2, 3, 2},
        {2, 1, {{3, 1}, {2, 2}}, 0, 3, 4},
        {17, 2, {{3, 2}, {2, 2}}, 0, 0, 5},
        {18, 4, {{4, 1}}, 1, 3, 0},
        {20, 5, {{2, 1}, {2, 1}}, 1, 1, 6},
        // A fly's depth and its two coins.
        {2, 6, {{3, 3}, {2, 1}, {2, 2}}, 0, 0, 6},
        {2, 7, {{3, 1}, {2, 1}, {2, 1}, {2, 2}}, 0, 1, 1},
        {2, 8, {{3, 1}, {2, 1}, {2, 1}, {2, 1}}, 0, 2, 0},
        // A line drive's depth and strength.
        {18, 1, {{4, 4}}, 1, 3, 3},
        {18, 5, {{2, 2}}, 1, 1, 9},
        {19, 6, {{2, 1}, {2, 2}}, 1, 1, 7},
        {18, 7, {{2, 2}}, 1, 2, 9},
        // A pop-up's depth and strength.
        {1, 4, {{2, 2}}, 2, 3, 3},
        {1, 5, {{12, 3}}, 2, 1, 9},
        {1, 7, {{12, 4}, {2, 1}}, 2, 2, 7},
        {1, 6, {{12, 5}, {2, 2}}, 2, 1, 6},
        {1, 5, {{12, 6}, {2, 2}}, 2, 1, 4},
        {1, 5, {{12, 12}, {2, 1}}, 2, 1, 3},
    };
    for (const CAirKindRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << "kind " << row.m_kindDraw << ", depth " << row.m_depthDraw << ", strength "
                                          << row.m_strengthDraws.front().second);
        m_game->m_outs = 0;
        // In the air (100), the kind, the depth, left field (1), his direction; the strength;
        // then a fly is held (1000 of 1000) and the others do not fall in (500).
        CScript script = {{100, 100}, {20, row.m_kindDraw}, {row.m_kindDraw >= 2 && row.m_kindDraw <= 17 ? 8 : 7,
                                                            row.m_depthDraw},
                          {100, 1}, {10, 5}};
        script.insert(script.end(), row.m_strengthDraws.begin(), row.m_strengthDraws.end());
        script.push_back(row.m_kind == 0 ? std::pair{1000, 1000} : std::pair{500, 500});
        PlayRow(true, script, [&] { m_game->ResolveBallInPlay(); });
        EXPECT_EQ(m_game->m_fielderPos, POS_LF);
        EXPECT_EQ(m_game->m_ballType, row.m_kind);
        EXPECT_EQ(m_game->m_flyDepth, row.m_depth);
        EXPECT_EQ(m_game->m_ballStrength, row.m_strength);
        EXPECT_EQ(m_game->m_outs, 1);
    }
}

// A fly to the infield is drawn again: strength 9 for the pitcher, 8 for the catcher, else 9 on
// up to 4 of 10 and 8 above; a line drive on 1 of 4 when the strength is 9 and the pitcher did
// not take it, else a fly.
struct CInfieldAirRow {
    int m_fielderDraw;
    int m_fielder;
    int m_hardDraw;  // of 10; 0 for the pitcher and the catcher, who draw none
    int m_lineDraw;  // of 4
    int m_strength, m_kind;
};

TEST_F(MinorBallLocations, AirBallsToTheInfieldAreDrawnAgain) {
    const CInfieldAirRow kRows[] = {
        {79, POS_3B, 4, 1, 9, 1}, {79, POS_3B, 4, 2, 9, 0}, {79, POS_3B, 5, 1, 8, 0}, {91, POS_1B, 1, 1, 9, 1},
        {91, POS_1B, 10, 4, 8, 0}, {100, POS_P, 0, 1, 9, 0}, {77, POS_C, 0, 1, 8, 0},
    };
    for (const CInfieldAirRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << "fielder " << row.m_fielder << ", draws " << row.m_hardDraw << " and "
                                          << row.m_lineDraw);
        m_game->m_outs = 0;
        // In the air, a fly of normal depth to the row's fielder, the fly's strength (tails).
        CScript script = {{100, 100}, {20, 2}, {8, 2}, {100, row.m_fielderDraw}, {3, 1}, {2, 2}};
        if (row.m_hardDraw) script.push_back({10, row.m_hardDraw});
        script.push_back({4, row.m_lineDraw});
        PlayRow(true, script, [&] { m_game->ResolveBallInPlay(); });
        EXPECT_EQ(m_game->m_fielderPos, row.m_fielder);
        EXPECT_EQ(m_game->m_ballStrength, row.m_strength);
        EXPECT_EQ(m_game->m_ballType, row.m_kind);
        EXPECT_EQ(m_game->m_flyDepth, 0);
        EXPECT_EQ(m_game->m_outs, 1);
    }
}

// A line drive falls in front of an outfielder of range 0..2 when RandomRange(500) less one is at
// most his chance: left field 420, 102, 50; centre 280, 68, 34; right 490, 119, 59; then a
// double on 1 of 3, else a single, in the air. One above, he catches it.
struct CFallsInRow {
    int m_fielder;
    int m_range;
    int m_chance;
};

TEST_F(MinorBallLocations, LineDrivesFallInFrontOfAPoorOutfielderByHisChance) {
    const CFallsInRow kRows[] = {
        {POS_LF, 0, 420}, {POS_LF, 1, 102}, {POS_LF, 2, 50}, {POS_CF, 0, 280}, {POS_CF, 1, 68},
        {POS_CF, 2, 34},  {POS_RF, 0, 490}, {POS_RF, 1, 119}, {POS_RF, 2, 59},
    };
    const auto fielderDraw = [](int fielder) { return fielder == POS_LF ? 1 : fielder == POS_CF ? 25 : 55; };
    for (const CFallsInRow& row : kRows) {
        for (const int roll : {row.m_chance + 1, row.m_chance + 2}) {
            const bool fallsIn = roll == row.m_chance + 1;
            for (const int doubleDraw : fallsIn ? std::vector<int>{1, 2} : std::vector<int>{0}) {
                SCOPED_TRACE(::testing::Message() << "fielder " << row.m_fielder << ", range " << row.m_range
                                                  << ", roll " << roll << ", double draw " << doubleDraw);
                // A stored 0 is no rating: the range is then made from his own position's, none
                // for a catcher.
                CPlayer* outfielder = m_game->FielderAt(row.m_fielder);
                const auto ownPosition = outfielder->m_position;
                outfielder->m_range[row.m_fielder] = static_cast<uint8_t>(row.m_range);
                if (row.m_range == 0) outfielder->m_position = POS_C;
                m_game->m_outs = 0;
                m_game->m_redoPending = 0;
                // In the air, a deep line drive to the row's fielder, his direction, its strength,
                // the roll; where it falls in, the double's draw.
                CScript script = {{100, 100}, {20, 18}, {7, 1}, {100, fielderDraw(row.m_fielder)}, {10, 5}, {4, 1},
                                  {500, roll}};
                if (fallsIn) script.push_back({3, doubleDraw});
                PlayRow(true, script, [&] { m_game->ResolveBallInPlay(); });
                outfielder->m_range[row.m_fielder] = 3;
                outfielder->m_position = ownPosition;
                EXPECT_EQ(m_game->m_outs, fallsIn ? 0 : 1);
                EXPECT_EQ(m_game->m_redoPending, fallsIn ? 1 : 0);
                if (fallsIn) {
                    EXPECT_EQ(m_game->m_redoOutcome, doubleDraw == 1 ? OUT_DOUBLE : OUT_SINGLE);
                    EXPECT_EQ(m_game->m_redoFielderPos, row.m_fielder);
                    EXPECT_TRUE(m_game->m_redoInAir);
                }
            }
        }
    }
}

// A grounder is hard on a draw below 20 of 100 and moves one direction (+1 on heads); a hard
// grounder gets through a fielder of range 1 on up to 85 of 180, of range 2 on up to 42, of
// range 0 always, of range 3 never: a double on 1 of 3 past a corner infielder, else a single.
struct CHardGrounderRow {
    int m_fielderDraw;
    int m_fielder;
    int m_hardDraw;
    int m_range;
    int m_roll;  // of 180; 0 for an ordinary grounder
    int m_doubleDraw;  // of 3 past a corner infielder; 0 for none
    int m_direction;
    int m_outcome;  // 0 an out
};

TEST_F(MinorBallLocations, HardGroundersGetThroughAPoorFielderByHisChance) {
    const CHardGrounderRow kRows[] = {
        {1, POS_3B, 20, 3, 0, 0, 2, 0},                      // ordinary
        {1, POS_3B, 19, 3, 1, 0, 3, 0},                      // hard, heads
        {1, POS_3B, 19, 1, 85, 1, 3, OUT_DOUBLE},            //
        {1, POS_3B, 19, 1, 85, 2, 3, OUT_SINGLE},            //
        {1, POS_3B, 19, 1, 86, 0, 3, 0},                     //
        {30, POS_SS, 19, 2, 42, 0, 5, OUT_SINGLE},           //
        {30, POS_SS, 19, 2, 43, 0, 5, 0},                    //
        {30, POS_SS, 19, 0, 180, 0, 5, OUT_SINGLE},          //
    };
    for (const CHardGrounderRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << "fielder " << row.m_fielder << ", hard " << row.m_hardDraw << ", range "
                                          << row.m_range << ", roll " << row.m_roll);
        m_game->FielderAt(row.m_fielder)->m_range[row.m_fielder] = static_cast<uint8_t>(row.m_range);
        m_game->m_outs = 0;
        m_game->m_redoPending = 0;
        // On the ground to the row's fielder, hard or not; a hard one's coin (heads) and strength,
        // the triple-play roll (500), the out's strength and the roll to get through; an
        // ordinary one's coin, strength, the triple-play roll, the out's strength and the throw.
        CScript script = {{100, 1}, {100, row.m_fielderDraw}, {100, row.m_hardDraw}};
        if (row.m_roll) {
            script.insert(script.end(), {{2, 1}, {8, 1}, {500, 500}, {8, 1}, {180, row.m_roll}});
            if (row.m_doubleDraw) script.push_back({3, row.m_doubleDraw});
        } else {
            script.insert(script.end(), {{2, 1}, {4, 1}, {500, 500}, {4, 1}, {1000, 1000}});
        }
        PlayRow(true, script, [&] { m_game->ResolveBallInPlay(); });
        m_game->FielderAt(row.m_fielder)->m_range[row.m_fielder] = 3;
        EXPECT_EQ(m_game->m_fielderPos, row.m_fielder);
        EXPECT_EQ(m_game->m_ballType, row.m_roll ? 1 : 0);
        EXPECT_EQ(m_game->m_groundDirection, row.m_direction);
        EXPECT_EQ(m_game->m_outs, row.m_outcome ? 0 : 1);
        EXPECT_EQ(m_game->m_redoPending, row.m_outcome ? 1 : 0);
        if (row.m_outcome) {
            EXPECT_EQ(m_game->m_redoOutcome, row.m_outcome);
        }
    }
}

// A fielder of range 5 or 4 at his position turns a hit into a ball in play at his line and not
// one above it. The roll is RandomRange(500) + 1 against the ground single's 85 or 42 and the
// outfield double's 66 or 26 in left field, 55 or 22 in centre, 77 or 31 in right; RandomRange(500)
// against the outfield single's 68 or 34 up the left-centre gap, 98 or 48 down the right-field
// line, 111 or 55 up the right-centre gap, else 85 or 42; RandomRange(400) against a double down
// the line's 85 or 42 for the corner infielder.
enum EHitKind { GROUND_SINGLE, OUTFIELD_SINGLE, OUTFIELD_DOUBLE, DOUBLE_DOWN_LINE };

struct CCatchRow {
    EHitKind m_kind;
    bool m_batsRight;
    std::vector<std::pair<int, int>> m_aim;  // the draws that send the ball to the fielder
    int m_fielder;
    int m_direction;
    int m_range;
    int m_line;  // the highest roll that catches it
};

TEST_F(MinorBallLocations, FieldersCatchMinorHitsUpToTheirLine) {
    const CCatchRow kRows[] = {
        // A single through the hole (5 of 100) to the shortstop (1 of 100).
        {GROUND_SINGLE, true, {{100, 54}, {100, 5}, {100, 1}}, POS_SS, 3, 5, 84},
        {GROUND_SINGLE, true, {{100, 54}, {100, 5}, {100, 1}}, POS_SS, 3, 4, 41},
        // Singles to the outfield: left field down the line, centre up the left-centre gap, right
        // field down its line, centre up the right-centre gap.
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 1}, {10, 1}}, POS_LF, 1, 5, 85},
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 1}, {10, 1}}, POS_LF, 1, 4, 42},
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 5}, {10, 1}}, POS_CF, 8, 5, 68},
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 5}, {10, 1}}, POS_CF, 8, 4, 34},
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 9}, {10, 1}}, POS_RF, 7, 5, 98},
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 9}, {10, 1}}, POS_RF, 7, 4, 48},
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 5}, {10, 10}}, POS_CF, 9, 5, 111},
        {OUTFIELD_SINGLE, true, {{100, 55}, {10, 5}, {10, 10}}, POS_CF, 9, 4, 55},
        // Doubles to the outfield: down the left-field line, to centre, to right field.
        {OUTFIELD_DOUBLE, true, {{100, 1}, {100, 1}}, POS_LF, 1, 5, 65},
        {OUTFIELD_DOUBLE, true, {{100, 1}, {100, 1}}, POS_LF, 1, 4, 25},
        {OUTFIELD_DOUBLE, true, {{100, 1}, {100, 85}}, POS_CF, 4, 5, 54},
        {OUTFIELD_DOUBLE, true, {{100, 1}, {100, 85}}, POS_CF, 4, 4, 21},
        {OUTFIELD_DOUBLE, true, {{100, 1}, {100, 97}}, POS_RF, 6, 5, 76},
        {OUTFIELD_DOUBLE, true, {{100, 1}, {100, 97}}, POS_RF, 6, 4, 30},
        // Doubles down the third-base line and down the first-base line.
        {DOUBLE_DOWN_LINE, true, {{100, 70}, {10, 2}, {4, 1}}, POS_3B, 1, 5, 85},
        {DOUBLE_DOWN_LINE, true, {{100, 70}, {10, 2}, {4, 1}}, POS_3B, 1, 4, 42},
        {DOUBLE_DOWN_LINE, false, {{100, 70}, {10, 2}, {4, 1}}, POS_1B, 9, 5, 85},
        {DOUBLE_DOWN_LINE, false, {{100, 70}, {10, 2}, {4, 1}}, POS_1B, 9, 4, 42},
    };
    for (const CCatchRow& row : kRows) {
        const bool single = row.m_kind == GROUND_SINGLE || row.m_kind == OUTFIELD_SINGLE;
        const bool inAir = row.m_kind == OUTFIELD_SINGLE || row.m_kind == OUTFIELD_DOUBLE;
        for (const int roll : {row.m_line, row.m_line + 1}) {
            const bool caught = roll == row.m_line;
            SCOPED_TRACE(::testing::Message() << "kind " << row.m_kind << ", fielder " << row.m_fielder << ", range "
                                              << row.m_range << ", roll " << roll);
            CPlayer* fielder = m_game->FielderAt(row.m_fielder);
            fielder->m_range[row.m_fielder] = static_cast<uint8_t>(row.m_range);
            m_game->m_runner1 = m_game->m_runner2 = nullptr;
            m_game->m_redoPending = 0;
            // The ball to the fielder, his roll; a hit that gets by him then plays out plainly:
            // no infield hit (200) and its strength, the outfield single's depth, the double's
            // kind of ball, and the throw (1000: nobody out stretching).
            CScript script = row.m_aim;
            script.push_back({row.m_kind == DOUBLE_DOWN_LINE ? 400 : 500, roll});
            if (!caught) {
                if (row.m_kind == GROUND_SINGLE) script.insert(script.end(), {{200, 200}, {4, 1}});
                if (row.m_kind == OUTFIELD_SINGLE) script.insert(script.end(), {{2, 1}, {1000, 1000}});
                if (row.m_kind == OUTFIELD_DOUBLE) script.insert(script.end(), {{2, 1}, {1000, 1000}});
                if (row.m_kind == DOUBLE_DOWN_LINE) script.push_back({1000, 1000});
            }
            PlayRow(row.m_batsRight, script, [&] {
                if (single)
                    m_game->ResolveSingle();
                else
                    m_game->ResolveDouble();
            });
            fielder->m_range[row.m_fielder] = 3;
            EXPECT_EQ(m_game->m_redoPending, caught ? 1 : 0);
            if (caught) {
                EXPECT_EQ(m_game->m_redoOutcome, OUT_BALL_IN_PLAY);
                EXPECT_EQ(m_game->m_redoFielderPos, row.m_fielder);
                EXPECT_EQ(m_game->m_redoDirection, row.m_direction);
                EXPECT_EQ(m_game->m_redoInAir, inAir ? 1 : 0);
                EXPECT_EQ(m_game->m_redoFromDouble, row.m_kind == OUTFIELD_DOUBLE ? 1 : 0);
                EXPECT_EQ(m_game->m_runner1, nullptr);
                EXPECT_EQ(m_game->m_runner2, nullptr);
            } else {
                EXPECT_EQ(single ? m_game->m_runner1 : m_game->m_runner2, m_game->m_batter);
            }
        }
    }
}

// With a runner on first and nobody out, an ordinary grounder to the shortstop is turned into a
// double play when RandomRange(v - 5 x his range) is below 96, v being 200 for him, 10 a point of
// the batter's speed and 10 more for a left-handed batter; at 96 and above he gets the lead
// runner at second and the batter is safe at first.
TEST_F(MinorBallLocations, GroundersAreTurnedIntoDoublePlaysBelowTheLine) {
    struct CDoublePlayRow {
        char m_bats;
        int m_roll;
        bool m_turned;
    };
    const CDoublePlayRow kRows[] = {{'R', 95, true}, {'R', 96, false}, {'L', 95, true}, {'L', 96, false}};
    for (const CDoublePlayRow& row : kRows) {
        SCOPED_TRACE(::testing::Message() << "bats " << row.m_bats << ", roll " << row.m_roll);
        m_game->m_batter->m_bats = row.m_bats;
        PlaceRunners("a--");
        m_game->m_outs = 0;
        m_game->m_redoPending = 0;
        const int v = 200 + 10 * 3 + (row.m_bats == 'L' ? 10 : 0) - 5 * 3;
        // On the ground (1) to the shortstop (26), ordinary (50), its strength (heads, 1 of 4),
        // the triple-play roll (500); the double-play roll; the turn's strength; the throw (1000:
        // no error).
        CScript script = {{100, 1}, {100, 26}, {100, 50}, {2, 1}, {4, 1}, {500, 500}, {v, row.m_roll}};
        if (row.m_turned) script.push_back({8, 1});
        script.push_back({1000, 1000});
        PlayRow(true, script, [&] { m_game->ResolveBallInPlay(); });
        EXPECT_EQ(m_game->m_fielderPos, POS_SS);
        EXPECT_EQ(m_game->m_outs, row.m_turned ? 2 : 1);
        EXPECT_EQ(Bases(), row.m_turned ? "---" : "B--");
    }
}

}  // namespace
