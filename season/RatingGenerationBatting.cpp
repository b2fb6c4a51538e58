// The batting band draws, fielding percentages and bunting of a generated player. Each band
// list is tried in full: where two bands hold the same draw, both draw their value and the
// later one stands, which the order of random numbers shows.
#include <bit>

#include "core/Helpers.h"
#include "model/Player.h"
#include "season/PlayerGenerationRatings.h"

CPlayer* g_generatedPlayer = nullptr;
uint8_t g_generateWeak = 0;
uint8_t g_generateStar = 0;

namespace {

// The bands of a list lie end to end: band k holds the draws in (edges[k], edges[k + 1]] and gives
// R(range) + base (a range of 0 gives the base without a draw).
struct CBandValue {
    int range;
    int base;
};

// Walks the bands in order from the first one given (0 or 1); the last band that holds the draw
// gives the value. Which bands hold it is told first for all of them at once, without a branch
// on each (the draw is random, so those branches went either way unforeseen), from which edges
// lie below it (bit j for edge j): band k holds it where edge k does and edge k + 1 does not.
template <int N>
int DrawFromBands(int draw, const int (&edges)[N + 1], const CBandValue (&values)[N], int value = 0, int first = 0) {
    unsigned below = 0;
#pragma GCC unroll 8
    for (int j = 0; j <= N; ++j) below |= unsigned(edges[j] < draw) << j;
    unsigned holding = below & ~(below >> 1) & ((1u << N) - 1);
    for (holding &= ~0u << first; holding != 0; holding &= holding - 1) {
        const CBandValue& band = values[std::countr_zero(holding)];
        value = (band.range > 0 ? RandomRange(band.range) : 0) + band.base;
    }
    return value;
}

// The generated player's overall batting line, taken to be written.
CBattingLine& Rating() {
    g_generatedPlayer->RatingLinesChanged();
    return g_generatedPlayer->m_batRating;
}

}  // namespace

void GenerateBattingAverage(int a) {
    int c = RandomRange(1000);
    if (g_generateWeak) c = RandomRange(300) + 700;
    if (g_generateStar) c = RandomRange(50);
    int value = 0;
    int firstBand = 0;
    const int edges[] = {0, a + 10, a + 15, 150, 800, 950, 1000};
    const CBandValue values[] = {{10, 340}, {20, 330}, {30, 290}, {40, 250 + a}, {15, 230}, {20, 210}};
    if (c == 1 && CoinFlip() && CoinFlip()) {
        value = RandomRange(50) + 350;
        firstBand = 1;
    }
    value = DrawFromBands(c, edges, values, value, firstBand);
    CBattingLine& line = Rating();
    line.m_atBats = 550;
    line.m_avg = value / 1000.0;
    line.m_hits = static_cast<uint16_t>(RoundHalfUp(line.m_avg * 550));
}

void GenerateDoubles(int a) {
    int b = RandomRange(1000);
    if (g_generateWeak) b = RandomRange(300) + 700;
    const int edges[] = {0, 1, 20, a + 80, 850, 950, 1000};
    static constexpr CBandValue kValues[] = {{5, 50}, {8, 40}, {10, 35}, {10, 23}, {10, 17}, {10, 15}};
    Rating().m_doubles = static_cast<uint8_t>(DrawFromBands(b, edges, kValues) - (a + 1));
}

void GenerateTriples(int a) {
    const int b = RandomRange(1000);
    const int A = 5 * a;
    const int edges[] = {0, 1, A + 10, A + 150, 850, 950, 1000};
    static constexpr CBandValue kValues[] = {{3, 15}, {5, 8}, {3, 5}, {3, 2}, {2, 1}, {0, 1}};
    Rating().m_triples = static_cast<uint8_t>(DrawFromBands(b, edges, kValues) - 1);
}

void GenerateHomeRuns(int a) {
    int b = RandomRange(1000);
    if (g_generateWeak) b = RandomRange(300) + 700;
    if (g_generateStar) b = RandomRange(60);
    int value = 0;
    int firstBand = 0;
    const int edges[] = {0, 2 * a + 15, 3 * a + 80, 2 * a + 170, 5 * a + 700, 3 * a + 900, 1000};
    static constexpr CBandValue kValues[] = {{10, 38}, {10, 30}, {10, 20}, {10, 11}, {10, 6}, {7, 0}};
    if (b == 1 && CoinFlip()) {
        value = RandomRange(5) + 50;
        firstBand = 1;
    }
    value = DrawFromBands(b, edges, kValues, value, firstBand);
    if (CoinFlip() && CoinFlip() && value + a > 0 && value < 45) value += RoundHalfUp(a / 2.0);
    Rating().m_homeRuns = static_cast<uint8_t>(value);
}

void GenerateWalks(int a) {
    int b = RandomRange(1000);
    if (g_generateStar) b = RandomRange(100);
    const int A = 5 * a;
    const int edges[] = {-1000, 20, A + 30, A + 60, A + 130, 950, 995, 100000};
    static constexpr CBandValue kValues[] = {{20, 131}, {20, 111}, {30, 80}, {30, 55}, {20, 42}, {10, 31}, {20, 15}};
    Rating().m_walks = static_cast<uint8_t>(DrawFromBands(b, edges, kValues));

    const int c = RandomRange(100);
    // One draw whatever c, of the range and from the base of the band c lies in, which is
    // counted rather than branched to: c is random.
    static constexpr int kRange[] = {3, 3, 5, 20};
    static constexpr int kBase[] = {0, 3, 5, 10};
    const int band = (c > 19) + (c > 69) + (c > 94);
    const int hitByPitch = RandomRange(kRange[band]) + kBase[band];
    for (CBattingLine* line : {&g_generatedPlayer->m_batRating, &g_generatedPlayer->m_batRatingVsLhp,
                               &g_generatedPlayer->m_batRatingVsRhp})
        line->m_hitByPitch = static_cast<uint8_t>(hitByPitch);
    g_generatedPlayer->RatingLinesChanged();
}

void GenerateStrikeouts(int a) {
    const int b = RandomRange(1000);
    const int edges[] = {-1000, 3, 50, 2 * a + 80, 2 * a + 970, 100000};
    static constexpr CBandValue kValues[] = {{10, 20}, {20, 41}, {25, 60}, {30, 85}, {30, 100}};
    int value = DrawFromBands(b, edges, kValues);
    if (CoinFlip()) value -= a;
    Rating().m_strikeouts = static_cast<uint16_t>(value);
}

void SetFieldingPercentages(int position, double value) {
    static constexpr double kDefaults[10] = {0, .960, .980, .990, .960, .940, .955, .975, .975, .975};
    for (int p = 1; p <= 9; ++p) g_generatedPlayer->m_fieldingPct[p] = kDefaults[p];
    if (position >= 0 && position < 10) g_generatedPlayer->m_fieldingPct[position] = value;
}

void GenerateBuntRatings() {
    CPlayer& player = *g_generatedPlayer;
    if (player.m_speed > 3 && CoinFlip() && CoinFlip()) player.m_buntForHit = static_cast<uint8_t>(RandomRange(3) + 2);
    else if (RandomRange(5) == 1) player.m_buntForHit = 2;
    else player.m_buntForHit = 1;
    player.m_sacrificeBunt = 1;
    if (player.m_batRating.m_homeRuns < 26)
        player.m_sacrificeBunt = static_cast<uint8_t>(player.m_buntForHit < 3 ? RandomRange(5) : RandomRange(3) + 2);
}
