// The position generators of fielders (codes 2..9) and the dispatcher by position code.
#include "core/Helpers.h"
#include "model/Player.h"
#include "season/PlayerGenerationRatings.h"

namespace {

// d of the ladders: 0..99, drawn afresh for each ladder.
int DrawD() { return RandomRange(100) - 1; }

// A ladder: the value of the first limit above the draw, else the last value. Its limits rise.
struct CLadder {
    int limits[4];
    int values[5];
};

constexpr CLadder Steps(int a, int b, int c, int e) { return {{a, b, c, e}, {1, 2, 3, 4, 5}}; }

constexpr bool Rises(const CLadder& ladder) {
    for (int k = 1; k < 4; ++k)
        if (ladder.limits[k] < ladder.limits[k - 1]) return false;
    return true;
}

// The first limit above the draw comes after the limits at or below it, which are counted
// without a branch on each: the draw is random, so those branches went either way unforeseen.
int Climb(const CLadder& ladder, int d) {
    int below = 0;
#pragma GCC unroll 4
    for (int limit : ladder.limits) below += d >= limit ? 1 : 0;
    return ladder.values[below];
}

uint8_t ClimbD(const CLadder& ladder) { return static_cast<uint8_t>(Climb(ladder, DrawD())); }

// A rating derived for another position; never below 0.
uint8_t Derived(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value); }

CPlayer& P() { return *g_generatedPlayer; }

void CatcherExtras(int g) {
    CPlayer& p = P();
    p.m_catcherArm = ClimbD(Steps(2, 26, 83, 97));
    if (DrawD() < 10 && g > 2) p.m_range[3] = Derived(g - RandomRange(2));
    if (DrawD() < 10 && g > 2) p.m_range[5] = Derived(g - RandomRange(2));
    const int d = DrawD();
    if (d < 4) p.m_passedBalls = 0;
    else if (d < 25) p.m_passedBalls = 1;
    else if (d < 35) p.m_passedBalls = static_cast<uint8_t>(RandomRange(5) + 1);
    else p.m_passedBalls = static_cast<uint8_t>(RandomRange(2) + 1);
}

void FirstBaseExtras(int g) {
    CPlayer& p = P();
    const int d = DrawD();
    if (d < 5 && g > 2) p.m_range[2] = Derived(g - RandomRange(2) + 1);
    if (d >= 5 && d < 10 && g > 2) {
        p.m_range[7] = Derived(g - RandomRange(2));
        p.m_range[9] = Derived(g - RandomRange(2));
    }
}

void SecondBaseExtras(int g) {
    CPlayer& p = P();
    if (RandomRange(100) < 10 && g > 2) p.m_range[6] = Derived(g - RandomRange(2));
    const int u = RandomRange(100);
    if (u >= 10 && u < 20 && g > 2) p.m_range[5] = Derived(g - RandomRange(3) + 1);
}

void ThirdBaseExtras(int g) {
    CPlayer& p = P();
    if (DrawD() < 10 && g > 2) p.m_range[6] = Derived(g - RandomRange(2));
    if (DrawD() < 10) p.m_range[3] = Derived(g - RandomRange(2));
}

void ShortstopExtras(int g) {
    CPlayer& p = P();
    if (DrawD() < 10) p.m_range[4] = Derived(g - RandomRange(2) + 1);
    if (DrawD() < 10) p.m_range[5] = Derived(g - RandomRange(2) + 1);
}

// Left and right field: the arm, on a coin flip the other corner, sometimes center field.
void CornerOutfieldExtras(int g, const CLadder& arm, int otherCorner) {
    CPlayer& p = P();
    p.m_outfieldArm = ClimbD(arm);
    if (CoinFlip()) p.m_range[otherCorner] = Derived(g - RandomRange(2) + 1);
    if (RandomRange(100) < 10 && g > 2) p.m_range[8] = Derived(g - RandomRange(2));
}

void LeftFieldExtras(int g) { CornerOutfieldExtras(g, Steps(4, 34, 74, 89), 9); }
void RightFieldExtras(int g) { CornerOutfieldExtras(g, Steps(5, 30, 60, 90), 7); }

void CenterFieldExtras(int g) {
    CPlayer& p = P();
    p.m_outfieldArm = ClimbD(Steps(5, 45, 80, 95));
    const int u = RandomRange(100);
    if (u < 30) p.m_range[9] = Derived(g - RandomRange(2) + 1);
    if (u > 70) p.m_range[7] = Derived(g - RandomRange(2) + 1);
}

// What sets one fielding position's generator apart from the others.
struct CFielderProfile {
    int throwsLeftBelow;
    int modifiers[6];  // AVG, 2B, 3B, HR, BB, K
    CLadder own;
    int pctRange;
    int pctBase;
    CLadder speed;
    CLadder stealing;
    void (*extras)(int own);
};

// Element code - 2 for codes 2 (C) .. 9 (RF). The right fielder's stealing ladder splits the
// draws 15..69 between 2 and 3 at 40.
constexpr CFielderProfile kFielders[8] = {
    {5, {-16, -1, -6, -3, -4, -1}, Steps(2, 29, 78, 92), 20, 970,
     {{2, 20, 35, 100}, {4, 3, 2, 1, 1}}, {{4, 20, 35, 100}, {4, 3, 2, 1, 1}}, CatcherExtras},
    {30, {11, 2, -7, 8, 11, -6}, Steps(12, 36, 82, 97), 15, 984,
     {{50, 80, 98, 100}, {1, 2, 3, 4, 4}}, Steps(19, 49, 79, 89), FirstBaseExtras},
    {5, {-5, -2, 7, -6, -6, 8}, Steps(6, 28, 73, 95), 20, 975, Steps(18, 38, 75, 93), Steps(15, 30, 60, 85),
     SecondBaseExtras},
    {5, {-5, 0, -3, 0, 1, -2}, Steps(10, 29, 72, 90), 40, 935, Steps(30, 70, 95, 99), Steps(30, 60, 80, 95),
     ThirdBaseExtras},
    {5, {-9, -2, 7, -3, -11, 8}, Steps(4, 31, 74, 92), 30, 955, Steps(15, 45, 78, 92), Steps(14, 44, 69, 89),
     ShortstopExtras},
    {40, {-5, 0, 2, 3, 3, -4}, Steps(5, 30, 75, 96), 20, 973, Steps(20, 50, 75, 90), Steps(19, 39, 67, 88),
     LeftFieldExtras},
    {40, {2, -2, 7, 1, 4, -3}, Steps(5, 25, 75, 91), 20, 977, Steps(2, 25, 48, 85), Steps(4, 20, 60, 85),
     CenterFieldExtras},
    {40, {2, 0, 2, 3, 3, -5}, Steps(5, 21, 78, 95), 20, 970, Steps(20, 50, 80, 95), Steps(15, 40, 70, 93),
     RightFieldExtras},
};

static_assert([] {
    for (const CFielderProfile& profile : kFielders)
        if (!Rises(profile.own) || !Rises(profile.speed) || !Rises(profile.stealing)) return false;
    return true;
}());

constexpr int CATCHER = 2;

// Flattened, as the pitcher's generator: every minor-league game makes some thirty filler players,
// and the random draws and band walks it calls were left out of line, a call each.
[[gnu::flatten]] void GenerateFielder(int code) {
    const CFielderProfile& profile = kFielders[code - 2];
    CPlayer& p = P();
    p.m_position = static_cast<int16_t>(code);

    p.m_throws = DrawD() < profile.throwsLeftBelow ? 'L' : 'R';
    // The catcher's batting side comes from a d draw, everyone else's from a u draw.
    const int u = code == CATCHER ? DrawD() : RandomRange(100);
    if (p.m_throws == 'L') p.m_bats = u < 5 ? 'S' : 'L';
    else p.m_bats = u < 10 ? 'L' : (u < 25 ? 'S' : 'R');

    const int* m = profile.modifiers;
    GenerateBattingAverage(m[0]);
    GenerateDoubles(m[1]);
    GenerateTriples(m[2]);
    GenerateHomeRuns(m[3]);
    GenerateWalks(m[4]);
    GenerateStrikeouts(m[5]);

    const int own = ClimbD(profile.own);
    p.m_range[code] = static_cast<uint8_t>(own);
    profile.extras(own);
    SetFieldingPercentages(code, (RandomRange(profile.pctRange) + profile.pctBase) / 1000.0);

    p.m_speed = ClimbD(profile.speed);
    p.m_stealing = ClimbD(profile.stealing);
    if (code != CATCHER && p.m_speed > 3 && CoinFlip()) p.m_stealing = static_cast<uint8_t>(RandomRange(3) + 2);

    GenerateBuntRatings();
}

}  // namespace

void GenerateCatcher() { GenerateFielder(2); }
void GenerateFirstBaseman() { GenerateFielder(3); }
void GenerateSecondBaseman() { GenerateFielder(4); }
void GenerateThirdBaseman() { GenerateFielder(5); }
void GenerateShortstop() { GenerateFielder(6); }
void GenerateLeftFielder() { GenerateFielder(7); }
void GenerateCenterFielder() { GenerateFielder(8); }
void GenerateRightFielder() { GenerateFielder(9); }

void GenerateFielderRatings(int code) {
    if (code >= 2 && code <= 9) GenerateFielder(code);
}

void GenerateRatingsForPosition(int code) {
    const int b = RandomRange(120);
    if (code == 1) GeneratePitcher(b <= 55 ? 1 : (b <= 105 ? 2 : 3));
    else if (code >= 2 && code <= 9) GenerateFielder(code);
    else if (code == 10) GenerateFielder(3);
}
