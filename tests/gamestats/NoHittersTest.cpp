/*
 * Checks IsPerfectGame and IsNoHitter against a pitcher's game line and the errors his club made.
 * In these cases the two exclude each other: 27 batters without a run, a baserunner or an error
 * are a perfect game and not also a no-hitter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gamestats/NoHitters.h"
#include "model/Player.h"

namespace {

struct CHitlessCase {
    const char* m_what;
    int m_runs, m_hits, m_walks, m_hitBatsmen, m_battersFaced, m_errors;
    bool m_perfect, m_noHitter;
};

// Ten hitless innings bring 30 batters, so the game is not perfect but still a no-hitter; the 25
// batters of an eight-inning loss are too few for either.
constexpr CHitlessCase kCases[] = {
    {"27 up, 27 down", 0, 0, 0, 0, 27, 0, true, false},
    {"one reached on an error: 28 batters", 0, 0, 0, 0, 28, 1, false, true},
    {"an error without a batter reaching", 0, 0, 0, 0, 27, 1, false, true},
    {"ten hitless innings", 0, 0, 0, 0, 30, 0, false, true},
    {"a walk in a 1-0 loss", 1, 0, 1, 0, 28, 0, false, true},
    {"a hit batsman", 0, 0, 0, 1, 28, 0, false, true},
    {"27 batters and a run, no error", 1, 0, 0, 0, 27, 0, false, false},
    {"an eight-inning loss", 1, 0, 0, 0, 25, 0, false, false},
    {"one hit", 0, 1, 0, 0, 28, 0, false, false},
};

TEST(NoHitters, PerfectGamesAndNoHittersFromTheLineAndHisClubsErrors) {
    for (const CHitlessCase& c : kCases) {
        SCOPED_TRACE(c.m_what);
        auto pitcher = std::make_unique<CPlayer>();
        CPitchingLine& line = pitcher->m_pitGame;
        line.m_runs = uint8_t(c.m_runs);
        line.m_hits = uint16_t(c.m_hits);
        line.m_walks = uint8_t(c.m_walks);
        line.m_hitBatsmen = uint8_t(c.m_hitBatsmen);
        line.m_battersFaced = uint16_t(c.m_battersFaced);
        EXPECT_EQ(IsPerfectGame(*pitcher, c.m_errors), c.m_perfect);
        EXPECT_EQ(IsNoHitter(*pitcher, c.m_errors), c.m_noHitter);
    }
}

}  // namespace
