#pragma once
#include "model/ObjectArray.h"

// Which value of a player a ranking reads: the overall value or an element of m_valueByRole.
enum RankValue {
    RANK_VALUE = -1,
    RANK_VS_LEFT = 0,
    RANK_VS_RIGHT = 1,
    RANK_HITTING = 2,
    RANK_OFFENSE_VS_LEFT = 3,
    RANK_OFFENSE_VS_RIGHT = 4,
    RANK_RUNNING = 5,
};

// Shell-sorts a list of players best first (g_sortDescending = 1) by one value, so that ties
// keep the order the game's sort leaves them in.
void RankPlayersBy(CObjectArray& list, RankValue value);

// The comparator RankPlayersBy sorts by.
CompareFunc RankComparator(RankValue value);
