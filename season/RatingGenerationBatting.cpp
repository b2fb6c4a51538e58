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

// One band: when the draw lies in (low, high], the value is R(range) + base (a range of 0
// gives the base without a draw).
struct CBand {
    int low;
    int high;
    int range;
    int base;
};

// Walks the bands in order from the first one given (0 or 1); the last band that holds the draw
// gives the value. Which bands hold it is told first for all of them at once (bit k for band k),
// without a branch on each: the draw is random, so those branches went either way unforeseen.
template <int N>
int DrawFromBands(int draw, const CBand (&bands)[N], int value = 0, int first = 0) {
    unsigned holding = 0;
#pragma GCC unroll 8
    for (int k = 0; k < N; ++k)
        holding |= (unsigned(bands[k].low < draw) & unsigned(draw <= bands[k].high)) << k;
    for (holding &= ~0u << first; holding != 0; holding &= holding - 1) {
        const CBand& band = bands[std::countr_zero(holding)];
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
    const CBand bands[] = {{0, a + 10, 10, 340}, {a + 10, a + 15, 20, 330}, {a + 15, 150, 30, 290},
                           {150, 800, 40, 250 + a}, {800, 950, 15, 230}, {950, 1000, 20, 210}};
    if (c == 1 && CoinFlip() && CoinFlip()) {
        value = RandomRange(50) + 350;
        firstBand = 1;
    }
    value = DrawFromBands(c, bands, value, firstBand);
    CBattingLine& line = Rating();
    line.m_atBats = 550;
    line.m_avg = value / 1000.0;
    line.m_hits = static_cast<uint16_t>(RoundHalfUp(line.m_avg * 550));
}

void GenerateDoubles(int a) {
    int b = RandomRange(1000);
    if (g_generateWeak) b = RandomRange(300) + 700;
    const CBand bands[] = {{0, 1, 5, 50}, {1, 20, 8, 40}, {20, a + 80, 10, 35},
                           {a + 80, 850, 10, 23}, {850, 950, 10, 17}, {950, 1000, 10, 15}};
    Rating().m_doubles = static_cast<uint8_t>(DrawFromBands(b, bands) - (a + 1));
}

void GenerateTriples(int a) {
    const int b = RandomRange(1000);
    const int A = 5 * a;
    const CBand bands[] = {{0, 1, 3, 15}, {1, A + 10, 5, 8}, {A + 10, A + 150, 3, 5},
                           {A + 150, 850, 3, 2}, {850, 950, 2, 1}, {950, 1000, 0, 1}};
    Rating().m_triples = static_cast<uint8_t>(DrawFromBands(b, bands) - 1);
}

void GenerateHomeRuns(int a) {
    int b = RandomRange(1000);
    if (g_generateWeak) b = RandomRange(300) + 700;
    if (g_generateStar) b = RandomRange(60);
    int value = 0;
    int firstBand = 0;
    // Laid out band by band: as one initialiser the list was first cleared whole by a string
    // instruction, whose start takes longer than the list's own stores.
    CBand bands[6];
    bands[0] = {0, 2 * a + 15, 10, 38};
    bands[1] = {2 * a + 15, 3 * a + 80, 10, 30};
    bands[2] = {3 * a + 80, 2 * a + 170, 10, 20};
    bands[3] = {2 * a + 170, 5 * a + 700, 10, 11};
    bands[4] = {5 * a + 700, 3 * a + 900, 10, 6};
    bands[5] = {3 * a + 900, 1000, 7, 0};
    if (b == 1 && CoinFlip()) {
        value = RandomRange(5) + 50;
        firstBand = 1;
    }
    value = DrawFromBands(b, bands, value, firstBand);
    if (CoinFlip() && CoinFlip() && value + a > 0 && value < 45) value += RoundHalfUp(a / 2.0);
    Rating().m_homeRuns = static_cast<uint8_t>(value);
}

void GenerateWalks(int a) {
    int b = RandomRange(1000);
    if (g_generateStar) b = RandomRange(100);
    const int A = 5 * a;
    const CBand bands[] = {{-1000, 20, 20, 131}, {20, A + 30, 20, 111}, {A + 30, A + 60, 30, 80}, {A + 60, A + 130, 30, 55},
                           {A + 130, 950, 20, 42}, {950, 995, 10, 31}, {995, 100000, 20, 15}};
    Rating().m_walks = static_cast<uint8_t>(DrawFromBands(b, bands));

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
    const CBand bands[] = {{-1000, 3, 10, 20}, {3, 50, 20, 41}, {50, 2 * a + 80, 25, 60},
                           {2 * a + 80, 2 * a + 970, 30, 85}, {2 * a + 970, 100000, 30, 100}};
    int value = DrawFromBands(b, bands);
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
