/*
 * Turns a three-way compare function into the less-than test SortWith takes.
 */
#include "model/ObjectArray.h"

int g_sortDescending = 1;
int g_sortPosition = 1;

void CObjectArray::Sort(CompareFunc compare) {
    SortWith([compare](const CObject* first, const CObject* second) { return compare(first, second) < 0; });
}
