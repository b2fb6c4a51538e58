/*
 * Sorts player lists by one chosen value, through a table of comparators that share the global
 * sort direction.
 */
#include "game/GameRanking.h"

#include "model/Player.h"

namespace {

template <int Element>
int ValueOf(const CObject* object) {
    const CPlayer* player = static_cast<const CPlayer*>(object);
    if constexpr (Element < 0)
        return player->m_value;
    else
        return player->m_valueByRole[Element];
}

// Returns -1 when the first player goes ahead and 0 otherwise, so equal values never ask for a
// swap.
template <int Element>
int CompareValue(const CObject* first, const CObject* second) {
    const int a = ValueOf<Element>(first);
    const int b = ValueOf<Element>(second);
    return (g_sortDescending == 1 ? a > b : a < b) ? -1 : 0;
}

constexpr CompareFunc kComparators[] = {CompareValue<-1>, CompareValue<0>, CompareValue<1>, CompareValue<2>,
                                        CompareValue<3>,  CompareValue<4>, CompareValue<5>};

}  // namespace

// RANK_VALUE is -1, so adding 1 lands it on entry 0; the table's order must follow the enum.
CompareFunc RankComparator(RankValue value) { return kComparators[value + 1]; }

void RankPlayersBy(CObjectArray& list, RankValue value) {
    g_sortDescending = 1;
    list.Sort(RankComparator(value));
}
