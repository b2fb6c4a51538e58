#pragma once
// The draw tables that both game engines play by: which fielder takes a ball and in which
// direction it goes, looked up with LookupDraw. Fielders are position codes (1 P .. 9 RF),
// directions as the plays number them.
#include "game/DrawTable.h"

// The fielder of a bunt by RandomRange(100): sacrifice, bunt for a hit, squeeze.
inline constexpr CDrawTo kSacrificeFielder[] = {{19, 2}, {59, 1}, {84, 5}, {100, 3}};
inline constexpr CDrawTo kBuntHitFielder[] = {{19, 2}, {39, 1}, {84, 5}, {100, 3}};
inline constexpr CDrawTo kSqueezeFielder[] = {{19, 1}, {64, 5}, {100, 3}};

// The fielder of a ball in play by RandomRange(100) - 1 in the air, RandomRange(100) on the
// ground, for a right-handed and a left-handed swing.
inline constexpr CDrawTo kAirFielderRight[] = {{23, 7}, {53, 8}, {75, 9}, {77, 2}, {82, 5}, {86, 6}, {89, 4}, {98, 3}, {99, 1}};
inline constexpr CDrawTo kAirFielderLeft[] = {{25, 9}, {54, 8}, {75, 7}, {77, 2}, {82, 5}, {88, 6}, {92, 4}, {98, 3}, {99, 1}};
inline constexpr CDrawTo kGroundFielderRight[] = {{25, 5}, {52, 6}, {76, 4}, {87, 3}, {88, 2}, {100, 1}};
inline constexpr CDrawTo kGroundFielderLeft[] = {{1, 2}, {18, 3}, {48, 4}, {75, 6}, {89, 5}, {100, 1}};

// Outfield direction of a ball in the air by RandomRange(10): fly balls, then line drives and
// pop-ups, for each outfielder.
inline constexpr CDrawTo kLeftFly[] = {{7, 2}, {10, 3}};
inline constexpr CDrawTo kLeftLine[] = {{3, 1}, {5, 2}, {8, 3}, {10, 8}};
inline constexpr CDrawTo kCenterFly[] = {{3, 3}, {7, 4}, {10, 5}};
inline constexpr CDrawTo kCenterLine[] = {{2, 8}, {4, 3}, {6, 4}, {8, 5}, {10, 9}};
inline constexpr CDrawTo kRightFly[] = {{6, 5}, {10, 6}};
inline constexpr CDrawTo kRightLine[] = {{2, 7}, {4, 5}, {7, 6}, {10, 9}};

// Direction of a ground single by RandomRange(100), right-handed and left-handed swing.
inline constexpr CDrawTo kGroundSingleRight[] = {{4, 1}, {44, 3}, {74, 5}, {94, 7}, {100, 9}};
inline constexpr CDrawTo kGroundSingleLeft[] = {{4, 9}, {44, 7}, {74, 5}, {94, 3}, {100, 1}};

// Direction of a single to the outfield by RandomRange(10) - 1, for each outfielder.
inline constexpr CDrawTo kSingleDirectionLeft[] = {{2, 1}, {4, 2}, {7, 3}, {9, 8}};
inline constexpr CDrawTo kSingleDirectionCenter[] = {{1, 8}, {3, 3}, {5, 4}, {7, 5}, {9, 9}};
inline constexpr CDrawTo kSingleDirectionRight[] = {{2, 7}, {4, 5}, {7, 6}, {9, 9}};

// Direction of a double to the outfield by RandomRange(100), right-handed and left-handed swing.
inline constexpr CDrawTo kDoubleDirectionRight[] = {{29, 1}, {64, 8}, {74, 9}, {79, 3}, {84, 7}, {91, 4}, {96, 2}, {100, 6}};
inline constexpr CDrawTo kDoubleDirectionLeft[] = {{29, 7}, {64, 9}, {74, 8}, {79, 5}, {84, 1}, {91, 4}, {96, 6}, {100, 2}};
