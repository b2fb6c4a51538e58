#pragma once
// The sort comparators, named Cmp + record + field (the full list is ComparatorTable.h).
// Each returns -1 when the first object is to be placed before the second, otherwise 0:
// larger values first when g_sortDescending is 1, smaller first for any other value.
#include "model/ComparatorTable.h"
#include "model/ObjectArray.h"

#define DECLARE_COMPARATOR(name, ...) int name(const CObject* first, const CObject* second);
PLAYER_COMPARATORS(DECLARE_COMPARATOR)
#undef DECLARE_COMPARATOR

// Teams: by winning percentage, by name (bytes, case-sensitive), and by games behind with
// the better winning percentage first among equals, whatever the direction.
int CmpTeamWinPct(const CObject* first, const CObject* second);
int CmpTeamName(const CObject* first, const CObject* second);
int CmpTeamGamesBehind(const CObject* first, const CObject* second);
