#pragma once
// Where the manager screen puts the fielders' tags, shared by its drawing and its hit areas.
#include "game/Game.h"

// A fielder's tag, in drawing and hit-testing order: the centre of the tag and the centre of
// its hit area (left field's area is centred ten pixels left of its tag).
struct FielderTag {
    int position;
    int x, y;
    int areaX;
};

inline constexpr FielderTag FIELDER_TAGS[] = {
    {POS_C, 455, 520, 455},  {POS_1B, 655, 260, 655}, {POS_3B, 255, 270, 255}, {POS_SS, 280, 190, 280},
    {POS_2B, 590, 190, 590}, {POS_LF, 230, 120, 220}, {POS_CF, 430, 80, 430},  {POS_RF, 655, 110, 655},
};
