// The pitcher generator: handedness, the pitching rating line, roles, durations and the small
// ratings. The role decides which special draws replace the first draw of a field.
#include "core/Helpers.h"
#include "model/Player.h"
#include "season/PlayerGenerationRatings.h"

namespace {

constexpr int STARTER = 1;
constexpr int CLOSER = 3;

// A "draw < limit" ladder whose steps each draw R(range) + base. Its limits rise.
struct CStep {
    int limit;
    int range;
    int base;
};

// The first step whose limit is above the draw comes after those at or below it, which are
// counted without a branch on each: the draw is random, so those branches went either way
// unforeseen. The count is hidden from the optimiser once made: knowing the limits, it would
// otherwise take the count apart again into a branch at each limit.
template <int N>
int Step(int draw, const CStep (&steps)[N]) {
    int below = 0;
#pragma GCC unroll 8
    for (const CStep& step : steps) below += draw >= step.limit ? 1 : 0;
    asm("" : "+r"(below));
    if (below == N) return 0;
    const CStep& step = steps[below];
    return (step.range > 0 ? RandomRange(step.range) : 0) + step.base;
}

constexpr int ELSE = 1 << 30;

// The first draw of a pitching field, replaced by the role's special draw, reduced by one,
// then replaced by the weak draw where the field has one (weakRange 0: none).
struct CPitchDraw {
    bool ace;
    int role;

    int Draw(int aceCloser, int closerOnFlip, bool closerAlways, int aceStarter, int aceStarterBase, int weakRange,
             int weakBase) const {
        int r = RandomRange(1000);
        if (role == CLOSER && ace && aceCloser > 0) r = RandomRange(aceCloser);
        if (role == CLOSER && !ace && closerOnFlip > 0 && (closerAlways || CoinFlip())) r = RandomRange(closerOnFlip);
        if (role == STARTER && ace && aceStarter > 0) r = RandomRange(aceStarter) + aceStarterBase;
        --r;
        if (g_generateWeak && weakRange > 0) r = RandomRange(weakRange) + weakBase;
        return r;
    }
};

uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

// Hit batsmen and wild pitches: the same ladder with a different second limit.
constexpr CStep kHitBatsmen[] = {{20, 3, -1}, {70, 3, 2}, {95, 5, 4}, {ELSE, 10, 9}};
constexpr CStep kWildPitches[] = {{20, 3, -1}, {68, 3, 2}, {95, 5, 4}, {ELSE, 10, 9}};

void GeneratePitchingLine(const CPitchDraw& draw) {
    CPitchingLine& line = g_generatedPlayer->m_pitRating;
    g_generatedPlayer->RatingLinesChanged();

    int r = draw.Draw(50, 250, false, 60, 0, 200, 800);
    static constexpr CStep kAverage[] = {{8, 70, 130},   {20, 20, 200},  {60, 20, 220}, {120, 20, 240},
                                         {250, 10, 247}, {850, 30, 258}, {ELSE, 50, 280}};
    const int avg = Step(r, kAverage);
    line.m_oppAvg = avg / 1000.0;
    line.m_hits = static_cast<uint16_t>(RoundHalfUp(line.m_oppAvg * 550));

    r = RandomRange(1000) - 1;
    static constexpr CStep kDoubles[] = {{3, 3, 8}, {20, 10, 10}, {170, 5, 13}, {850, 20, 17}, {ELSE, 10, 32}};
    line.m_doubles = Byte(Step(r, kDoubles) - 1);

    line.m_triples = Byte(RandomRange(5));

    r = draw.Draw(80, 250, false, 150, 0, 300, 700);
    static constexpr CStep kHomeRuns[] = {{3, 5, 4}, {20, 5, 6}, {120, 5, 10}, {750, 10, 11}, {ELSE, 10, 15}};
    line.m_homeRuns = Byte(Step(r, kHomeRuns) - 1);

    r = draw.Draw(10, 100, true, 100, 0, 0, 0);
    static constexpr CStep kStrikeouts[] = {{3, 20, 180},  {25, 20, 160}, {180, 50, 110},
                                            {300, 30, 100}, {850, 30, 85}, {ELSE, 20, 60}};
    line.m_strikeouts = static_cast<uint16_t>(Step(r, kStrikeouts));

    r = draw.Draw(0, 250, false, 200, 5, 200, 800);
    static constexpr CStep kWalks[] = {{3, 10, 10}, {20, 15, 15}, {120, 15, 25}, {850, 20, 40}, {ELSE, 10, 50}};
    line.m_walks = Byte(Step(r, kWalks) - 1);
}

}  // namespace

// Flattened: every minor-league game makes some thirty filler players, and the random draws and
// ladders it calls were left out of line, a call each.
[[gnu::flatten]] void GeneratePitcher(int role) {
    CPlayer& p = *g_generatedPlayer;
    p.m_position = 1;
    p.m_isPitcher = 1;
    p.m_groundballPct = Byte(RandomRange(40) + 30);

    bool ace = false;
    if (role == CLOSER) ace = RandomRange(5) == 1;
    else if (role == STARTER) ace = RandomRange(30) == 1;

    p.m_throws = RandomRange(100) - 1 < 40 ? 'L' : 'R';
    const int u = RandomRange(100);
    if (p.m_throws == 'L') p.m_bats = u < 5 ? 'S' : 'L';
    else p.m_bats = u < 10 ? 'L' : (u < 25 ? 'S' : 'R');

    GeneratePitchingLine(CPitchDraw{ace, role});
    p.m_role = Byte(role);

    static constexpr CStep kHoldingLeft[] = {{6, 0, 1}, {18, 0, 2}, {55, 0, 3}, {85, 0, 4}, {ELSE, 0, 5}};
    static constexpr CStep kHoldingRight[] = {{14, 0, 1}, {38, 0, 2}, {76, 0, 3}, {92, 0, 4}, {ELSE, 0, 5}};
    const int h = RandomRange(100) + 1;
    p.m_holdingRunners = Byte(Step(h, p.m_throws == 'L' ? kHoldingLeft : kHoldingRight));

    if (role == STARTER) {
        static constexpr CStep kStarterDuration[] = {{5, 0, 5}, {25, 0, 4}, {70, 0, 3}, {90, 0, 2}, {ELSE, 0, 1}};
        const int i = ace ? RandomRange(30) : RandomRange(100);
        p.m_starterDuration = Byte(Step(i, kStarterDuration));
        p.m_relieverDuration = Byte(RandomRange(10) == 1 ? RandomRange(3) : 0);
        p.m_sacrificeBunt = Byte(RandomRange(4) + 1);
    } else {
        static constexpr CStep kRelieverDuration[] = {{5, 0, 5}, {20, 0, 4}, {70, 0, 3}, {90, 0, 2}, {ELSE, 0, 1}};
        const int i = RandomRange(100);
        p.m_relieverDuration = Byte(Step(i, kRelieverDuration));
        p.m_starterDuration = Byte(RandomRange(10) == 1 ? 1 : 0);
        p.m_sacrificeBunt = Byte(RandomRange(3));
    }
    p.m_buntForHit = 1;
    p.m_speed = 1;
    p.m_stealing = 1;

    CPitchingLine& line = p.m_pitRating;
    p.RatingLinesChanged();
    line.m_hitBatsmen = Byte(Step(RandomRange(100), kHitBatsmen));
    line.m_wildPitches = Byte(Step(RandomRange(100), kWildPitches));
    static constexpr CStep kBalks[] = {{15, 0, 0}, {45, 2, -1}, {85, 0, 1}, {ELSE, 5, 0}};
    line.m_balks = Byte(Step(RandomRange(100), kBalks));

    SetFieldingPercentages(1, (RandomRange(100) + 900) / 1000.0);
    p.m_range[1] = Byte(RandomRange(5));
}
