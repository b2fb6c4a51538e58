// Where a ball in play goes: the fielder who takes it and the direction written to the play, by
// the location draws. Every table is held at each of its lines and at the draw after it; the
// draws around the location's own are scripted so that nothing else happens on the play.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/GameStateFixture.h"
#include "ScriptedDraws.h"
#include "model/Team.h"

namespace {

using CDraws = std::vector<std::pair<int, int>>;  // (range, value)

// A draw of a location table and what it gives: a fielder or a direction.
struct CAt {
    int m_draw;
    int m_gives;
};

struct CLocationTable {
    const char* m_name;
    bool m_batsRight;
    std::vector<CAt> m_rows;
};

class PlayLocations : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        // No injury rolls; a ground ball below 45 of 100; sure hands (an error needs a draw of
        // 50 of 1000 or less) and arms too weak for the throw-out draws that ask for a strong one.
        G().m_exhibition = 1;
        G().m_pitcher->m_groundballPct = 40;
        for (int pos = POS_P; pos <= POS_RF; ++pos) {
            CPlayer* fielder = G().FielderAt(pos);
            ASSERT_NE(fielder, nullptr) << pos;
            fielder->m_fieldingPct[pos] = 0.95;
            fielder->m_outfieldArm = 2;
        }
    }
    // Bases empty, nobody out, nothing stored from the play before.
    void NewPlay(bool batsRight) {
        CGame& g = G();
        g.m_batsRight = batsRight ? 1 : 0;
        g.m_outs = 0;
        g.m_repeatFlag = 0;
        g.m_runner1 = g.m_runner2 = g.m_runner3 = nullptr;
        g.m_pitcherCoversFirst = 0;
        g.m_firstBasemanAlone = 0;
        g.m_fielderPos = 0;
        g.m_hitDirection = 0;
    }
    int LastEvent() const {
        const CGame& g = *m_game;
        return g.m_eventType * 10000 + g.m_eventDigit1 * 1000 + g.m_eventDigit2 * 100 + g.m_eventDigit3 * 10 +
               g.m_eventDigit4;
    }
    int Putouts(int pos) { return G().FielderAt(pos)->m_fielding[pos].m_putouts; }
    int Assists(int pos) { return G().FielderAt(pos)->m_fielding[pos].m_assists; }
};

// A caught ball in the air: a fly (depth 0) or a line drive (deep), to fielder h (0..99) and
// direction k (1..10); the draws after the location's make it a plain out, whoever takes it.
CDraws CaughtInTheAir(bool fly, int h, int k, int fielder) {
    CDraws d = {{100, 100}, {20, fly ? 2 : 20}, fly ? std::pair{8, 2} : std::pair{7, 1}, {100, h + 1}, {10, k}};
    if (fly)
        d.insert(d.end(), {{3, 1}, {2, 2}});  // quality 4, the first coin tails
    else
        d.push_back({4, 1});  // quality 0
    if (fielder >= POS_1B && fielder <= POS_SS) d.push_back({10, 1});  // an infielder's quality 9
    if (fielder <= POS_SS) d.push_back({4, 2});                        // not a line drive
    if (fielder > POS_SS && !fly) d.push_back({500, 500});             // the line drive does not fall in
    if (fielder > POS_SS && fly) d.push_back({1000, 1000});            // no error
    if (fielder >= POS_1B && fielder <= POS_SS) d.push_back({10, 10}); // nobody doubled off
    if (fielder > POS_SS && !fly) d.push_back({2, 2});                 // nobody doubled off
    return d;
}

// Which fielder takes a ball in the air, by h = RandomRange(100) - 1.
TEST_F(PlayLocations, ABallInTheAirGoesToTheFielderOfItsDraw) {
    const CLocationTable kTables[] = {
        {"right-handed swing", true,
         {{23, 7}, {24, 8}, {53, 8}, {54, 9}, {75, 9}, {76, 2}, {77, 2}, {78, 5}, {82, 5}, {83, 6}, {86, 6}, {87, 4},
          {89, 4}, {90, 3}, {98, 3}, {99, 1}}},
        {"left-handed swing", false,
         {{25, 9}, {26, 8}, {54, 8}, {55, 7}, {75, 7}, {76, 2}, {77, 2}, {78, 5}, {82, 5}, {83, 6}, {88, 6}, {89, 4},
          {92, 4}, {93, 3}, {98, 3}, {99, 1}}},
    };
    for (const CLocationTable& table : kTables) {
        for (const CAt& at : table.m_rows) {
            SCOPED_TRACE(testing::Message() << table.m_name << ", h " << at.m_draw);
            NewPlay(table.m_batsRight);
            const int putouts = Putouts(at.m_gives);
            {
                CScriptedDraws draws(CaughtInTheAir(true, at.m_draw, 5, at.m_gives));
                G().ResolveBallInPlay();
            }
            EXPECT_EQ(G().m_fielderPos, at.m_gives);
            EXPECT_EQ(Putouts(at.m_gives), putouts + 1);
            EXPECT_EQ(LastEvent(), 90000);
        }
    }
}

// The direction an outfielder's catch is written with, by k = RandomRange(10): a fly, then a
// line drive, to each outfielder.
TEST_F(PlayLocations, AnOutfieldersCatchTakesTheDirectionOfItsDraw) {
    struct CDirectionTable {
        const char* m_name;
        bool m_fly;
        int m_fielder;
        std::vector<CAt> m_rows;
    };
    const CDirectionTable kTables[] = {
        {"fly to left", true, POS_LF, {{7, 2}, {8, 3}, {10, 3}}},
        {"line drive to left", false, POS_LF, {{3, 1}, {4, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 8}, {10, 8}}},
        {"fly to center", true, POS_CF, {{3, 3}, {4, 4}, {7, 4}, {8, 5}, {10, 5}}},
        {"line drive to center", false, POS_CF, {{2, 8}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 5}, {8, 5}, {9, 9}, {10, 9}}},
        {"fly to right", true, POS_RF, {{6, 5}, {7, 6}, {10, 6}}},
        {"line drive to right", false, POS_RF, {{2, 7}, {3, 5}, {4, 5}, {5, 6}, {7, 6}, {8, 9}, {10, 9}}},
    };
    // A right-handed swing's ball in the air at h 0, 30 and 60 goes to left, center and right.
    const auto hFor = [](int fielder) { return fielder == POS_LF ? 0 : fielder == POS_CF ? 30 : 60; };
    for (const CDirectionTable& table : kTables) {
        for (const CAt& at : table.m_rows) {
            SCOPED_TRACE(testing::Message() << table.m_name << ", k " << at.m_draw);
            NewPlay(true);
            {
                CScriptedDraws draws(CaughtInTheAir(table.m_fly, hFor(table.m_fielder), at.m_draw, table.m_fielder));
                G().ResolveBallInPlay();
            }
            EXPECT_EQ(G().m_fielderPos, table.m_fielder);
            EXPECT_EQ(G().m_hitDirection, at.m_gives);
            EXPECT_EQ(G().m_outs, 1);
        }
    }
}

// Which infielder takes a ground ball, by RandomRange(100), and the direction it goes with him:
// the ordinary ball becomes a ground out that credits him (the first baseman alone puts the
// batter out).
TEST_F(PlayLocations, AGroundBallGoesToTheFielderOfItsDraw) {
    const CLocationTable kTables[] = {
        {"right-handed swing", true,
         {{25, 5}, {26, 6}, {52, 6}, {53, 4}, {76, 4}, {77, 3}, {87, 3}, {88, 2}, {89, 1}, {100, 1}}},
        {"left-handed swing", false,
         {{1, 2}, {2, 3}, {18, 3}, {19, 4}, {48, 4}, {49, 6}, {75, 6}, {76, 5}, {89, 5}, {90, 1}, {100, 1}}},
    };
    constexpr int kDirection[7] = {0, 5, 5, 8, 6, 2, 4};  // of the ball at each infielder
    for (const CLocationTable& table : kTables) {
        for (const CAt& at : table.m_rows) {
            SCOPED_TRACE(testing::Message() << table.m_name << ", draw " << at.m_draw);
            NewPlay(table.m_batsRight);
            const int fielder = at.m_gives;
            const int credits = fielder == POS_1B ? Putouts(fielder) : Assists(fielder);
            {
                // On the ground, to the table's fielder, ordinary (heads: quality 0 of 4); the
                // ground out's quality 0, no error, the first baseman's own draw of 10.
                CDraws d = {{100, 1}, {100, at.m_draw}, {100, 100}, {2, 1}, {4, 1}};
                if (fielder != POS_C) d.push_back({4, 1});
                d.push_back({1000, 1000});
                if (fielder == POS_1B) d.push_back({10, 5});
                CScriptedDraws draws(d);
                G().ResolveBallInPlay();
            }
            EXPECT_EQ(G().m_fielderPos, fielder);
            EXPECT_EQ(G().m_infieldDirection, kDirection[fielder]);
            EXPECT_EQ(fielder == POS_1B ? Putouts(fielder) : Assists(fielder), credits + 1);
            EXPECT_EQ(LastEvent(), 80000);
        }
    }
}

// With the bases loaded and fewer than two outs the pitcher takes a ground ball drawn for the
// catcher, but the ball keeps the catcher's direction: a double play home-to-first on a low
// roll, the force at home after a high one.
TEST_F(PlayLocations, ABasesLoadedGroundBallToTheCatcherGoesToThePitcherInTheCatchersDirection) {
    struct CLoadedCase {
        int m_outs;
        bool m_doublePlay;
    };
    const CLoadedCase kCases[] = {{0, true}, {1, false}};
    for (const CLoadedCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "outs " << c.m_outs);
        NewPlay(true);
        CGame& g = G();
        g.m_outs = c.m_outs;
        g.m_runner1 = Batter(5);
        g.m_runner2 = Batter(6);
        g.m_runner3 = Batter(7);
        CPlayer* onSecond = g.m_runner2;
        const int assists = Assists(POS_P);
        const int roll = 130 + g.m_batter->m_speed * 10 + (g.m_batter->m_bats == 'L' ? 10 : 0) -
                         g.FielderAt(POS_P)->m_range[POS_P] * 5;
        {
            // On the ground, the catcher's draw of a right-handed swing, ordinary (heads: quality
            // 0 of 4), then the double-play roll.
            CDraws d = {{100, 1}, {100, 88}, {100, 100}, {2, 1}, {4, 1}, {roll, c.m_doublePlay ? 95 : 96}};
            if (c.m_doublePlay)
                d.insert(d.end(), {{2, 1}, {10, 5}, {3, 1}});  // the cover, not hard, the quality
            else
                d.insert(d.end(), {{12, 1}, {1000, 1000}});  // the quality, no error
            CScriptedDraws draws(d);
            g.ResolveBallInPlay();
        }
        EXPECT_EQ(g.m_fielderPos, POS_P);
        EXPECT_EQ(g.m_infieldDirection, 5);
        EXPECT_EQ(g.m_fielderPos2, POS_C);  // the throw home
        EXPECT_EQ(g.m_throwTarget, 4);
        EXPECT_EQ(Assists(POS_P), assists + 1);
        EXPECT_EQ(g.m_outs, c.m_outs + (c.m_doublePlay ? 2 : 1));
        EXPECT_EQ(g.m_runner3, onSecond);
    }
}

// A clean single to the outfield: the outfielder by f = RandomRange(10) - 1 (the pulled side
// 0..3, center 4..7, the opposite side 8..9), then the direction by g = RandomRange(10) - 1.
struct CSingleCase {
    bool m_batsRight;
    int m_f;
    int m_g;
    int m_fielder;
    int m_direction;
};

TEST_F(PlayLocations, AnOutfieldSingleGoesToTheFielderAndDirectionOfItsDraws) {
    const CSingleCase kCases[] = {
        // The fielder's lines (g 0: left 1, center 8, right 7).
        {true, 3, 0, POS_LF, 1}, {true, 4, 0, POS_CF, 8}, {true, 7, 0, POS_CF, 8}, {true, 8, 0, POS_RF, 7},
        {false, 3, 0, POS_RF, 7}, {false, 4, 0, POS_CF, 8}, {false, 7, 0, POS_CF, 8}, {false, 8, 0, POS_LF, 1},
        // Left field's directions.
        {true, 0, 2, POS_LF, 1}, {true, 0, 3, POS_LF, 2}, {true, 0, 4, POS_LF, 2}, {true, 0, 5, POS_LF, 3},
        {true, 0, 7, POS_LF, 3}, {true, 0, 8, POS_LF, 8}, {true, 0, 9, POS_LF, 8},
        // Center field's.
        {true, 5, 1, POS_CF, 8}, {true, 5, 2, POS_CF, 3}, {true, 5, 3, POS_CF, 3}, {true, 5, 4, POS_CF, 4},
        {true, 5, 5, POS_CF, 4}, {true, 5, 6, POS_CF, 5}, {true, 5, 7, POS_CF, 5}, {true, 5, 8, POS_CF, 9},
        {true, 5, 9, POS_CF, 9},
        // Right field's.
        {true, 9, 2, POS_RF, 7}, {true, 9, 3, POS_RF, 5}, {true, 9, 4, POS_RF, 5}, {true, 9, 5, POS_RF, 6},
        {true, 9, 7, POS_RF, 6}, {true, 9, 8, POS_RF, 9}, {true, 9, 9, POS_RF, 9},
    };
    for (const CSingleCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.m_batsRight ? "right" : "left") << ", f " << c.m_f << ", g " << c.m_g);
        NewPlay(c.m_batsRight);
        {
            // To the outfield, the two location draws, not reached, shallow, no throw-out.
            CScriptedDraws draws({{100, 100}, {10, c.m_f + 1}, {10, c.m_g + 1}, {500, 500}, {2, 1}, {1000, 1000}});
            G().ResolveSingle();
        }
        EXPECT_EQ(G().m_fielderPos, c.m_fielder);
        EXPECT_EQ(G().m_hitDirection, c.m_direction);
        EXPECT_EQ(LastEvent(), 42000);
        EXPECT_EQ(G().m_runner1, G().m_batter);
    }
}

// Where a double or triple to the outfield lands, by direction: the fielder first named (taken
// on heads when two may go), whether the quality may be 9 instead (a coin), and the depth (3 or
// 0 by a coin when -1).
struct CLanding {
    int m_fielder;
    bool m_either;
    bool m_orNine;
    int m_depth;
};
constexpr CLanding kLandings[10] = {
    {0, false, false, 0},
    {POS_LF, false, true, 0}, {POS_LF, false, false, 3}, {POS_LF, true, true, -1},
    {POS_CF, false, false, 3}, {POS_RF, true, true, -1}, {POS_RF, false, false, 3},
    {POS_RF, false, true, 0}, {POS_LF, true, true, -1}, {POS_RF, true, true, -1},
};

// The draws of the landing spot, every coin heads: the first fielder, the drawn quality, deep.
CDraws LandingDraws(int direction) {
    const CLanding& landing = kLandings[direction];
    CDraws d;
    if (landing.m_either) d.push_back({2, 1});
    if (landing.m_orNine) d.push_back({2, 1});
    d.push_back({2, 1});
    if (landing.m_depth < 0) d.push_back({2, 1});
    return d;
}
int LandingDepth(int direction) { return kLandings[direction].m_depth < 0 ? 3 : kLandings[direction].m_depth; }

// Where each direction of a double or triple lands: the fielder, the quality and the depth, with
// its coins in the order the play draws them (fielder, quality, depth) and RandomRange(2) at 2.
struct CLandingCase {
    int m_direction;
    CDraws m_draws;
    int m_fielder;
    int m_quality;
    int m_depth;
};

TEST_F(PlayLocations, AHitToTheOutfieldLandsWhereItsDirectionSays) {
    const CLandingCase kCases[] = {
        {1, {{2, 1}, {2, 2}}, POS_LF, 3, 0},
        {1, {{2, 2}}, POS_LF, 9, 0},
        {2, {{2, 2}}, POS_LF, 5, 3},
        {3, {{2, 1}, {2, 1}, {2, 2}, {2, 1}}, POS_LF, 3, 3},
        {3, {{2, 2}, {2, 2}, {2, 2}}, POS_CF, 9, 0},
        {3, {{2, 1}, {2, 2}, {2, 1}}, POS_LF, 9, 3},
        {4, {{2, 2}}, POS_CF, 4, 3},
        {5, {{2, 1}, {2, 1}, {2, 2}, {2, 1}}, POS_RF, 3, 3},
        {5, {{2, 2}, {2, 2}, {2, 2}}, POS_CF, 9, 0},
        {6, {{2, 2}}, POS_RF, 4, 3},
        {7, {{2, 1}, {2, 2}}, POS_RF, 3, 0},
        {7, {{2, 2}}, POS_RF, 9, 0},
        {8, {{2, 1}, {2, 1}, {2, 2}, {2, 1}}, POS_LF, 3, 3},
        {8, {{2, 2}, {2, 2}, {2, 2}}, POS_CF, 9, 0},
        {9, {{2, 1}, {2, 1}, {2, 2}, {2, 1}}, POS_RF, 4, 3},
        {9, {{2, 2}, {2, 2}, {2, 2}}, POS_CF, 9, 0},
        {9, {{2, 2}, {2, 1}, {2, 1}, {2, 2}}, POS_CF, 3, 0},
    };
    for (const CLandingCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.m_direction << ", draws " << c.m_draws.size());
        NewPlay(true);
        {
            CScriptedDraws draws(c.m_draws);
            G().PlaceOutfieldHit(c.m_direction);
        }
        EXPECT_EQ(G().m_fielderPos, c.m_fielder);
        EXPECT_EQ(G().m_hitQuality, c.m_quality);
        EXPECT_EQ(G().m_ballDepth, c.m_depth);
    }
}

// A double to the outfield takes its direction by RandomRange(100), for each side of the plate.
TEST_F(PlayLocations, ADoubleToTheOutfieldTakesTheDirectionOfItsDraw) {
    const CLocationTable kTables[] = {
        {"right-handed swing", true,
         {{29, 1}, {30, 8}, {64, 8}, {65, 9}, {74, 9}, {75, 3}, {79, 3}, {80, 7}, {84, 7}, {85, 4}, {91, 4}, {92, 2},
          {96, 2}, {97, 6}, {100, 6}}},
        {"left-handed swing", false,
         {{29, 7}, {30, 9}, {64, 9}, {65, 8}, {74, 8}, {75, 5}, {79, 5}, {80, 1}, {84, 1}, {85, 4}, {91, 4}, {92, 6},
          {96, 6}, {97, 2}, {100, 2}}},
    };
    for (const CLocationTable& table : kTables) {
        for (const CAt& at : table.m_rows) {
            SCOPED_TRACE(testing::Message() << table.m_name << ", draw " << at.m_draw);
            NewPlay(table.m_batsRight);
            const int direction = at.m_gives;
            {
                // To the outfield, the direction, the landing; not reached, the kind, no ball
                // over the wall from deep, no throw-out.
                CDraws d = {{100, 1}, {100, at.m_draw}};
                const CDraws landing = LandingDraws(direction);
                d.insert(d.end(), landing.begin(), landing.end());
                d.insert(d.end(), {{500, 500}, {2, 1}});
                if (LandingDepth(direction) == 3) d.push_back({80, 80});
                d.push_back({1000, 1000});
                CScriptedDraws draws(d);
                G().ResolveDouble();
            }
            EXPECT_EQ(G().m_hitDirection, direction);
            EXPECT_EQ(G().m_fielderPos, kLandings[direction].m_fielder);
            EXPECT_EQ(G().m_runner2, G().m_batter);
        }
    }
}

// A triple to the outfield takes its direction by RandomRange(100) whatever the batter's side;
// the play is told as 61000 + direction x 100 + fielder x 10 + depth.
TEST_F(PlayLocations, ATripleToTheOutfieldTakesTheDirectionOfItsDraw) {
    const CAt kRows[] = {{29, 7}, {30, 9}, {64, 9}, {65, 8}, {74, 8}, {75, 5}, {79, 5}, {80, 1},
                         {81, 4}, {86, 4}, {87, 3}, {91, 3}, {92, 6}, {100, 6}};
    for (const bool batsRight : {true, false}) {
        for (const CAt& at : kRows) {
            SCOPED_TRACE(testing::Message() << (batsRight ? "right" : "left") << ", draw " << at.m_draw);
            NewPlay(batsRight);
            const int direction = at.m_gives;
            {
                CDraws d = {{100, 1}, {100, at.m_draw}};
                const CDraws landing = LandingDraws(direction);
                d.insert(d.end(), landing.begin(), landing.end());
                CScriptedDraws draws(d);
                G().ResolveTriple();
            }
            EXPECT_EQ(G().m_hitDirection, direction);
            EXPECT_EQ(LastEvent(),
                      61000 + direction * 100 + kLandings[direction].m_fielder * 10 + LandingDepth(direction));
            EXPECT_EQ(G().m_runner3, G().m_batter);
        }
    }
}

}  // namespace
