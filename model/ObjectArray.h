#pragma once
#include <cstddef>  // platform/ObArray.h uses size_t
#include <utility>

#include "platform/ObArray.h"

// Direction of every comparator: 1 = larger values first, any other value = smaller first.
// Callers set it before each sort.
extern int g_sortDescending;
// The fielding line (0 all positions, 1 P .. 9 RF, 10 DH) the fielding comparators read.
extern int g_sortPosition;

// A comparator: -1 when the first object is to be placed before the second, otherwise 0.
using CompareFunc = int (*)(const CObject* first, const CObject* second);

// The shell sort every list sort makes, in place over items[0, n) with the gaps 1, 4, 13, 40, ...
// before(a, b) tells whether a goes before b; an item moves only past one it goes before.
template <class T, class Before>
void GappedInsertionSort(T* items, int n, Before before) {
    int h = 1;
    while (h <= n) h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        for (int i = h; i < n; ++i)
            for (int j = i - h; j >= 0 && before(items[j + h], items[j]); j -= h)
                std::swap(items[j + h], items[j]);
    }
}

// An array of object pointers. Destroying it never deletes the elements: an array that owns
// its elements empties itself with DeleteAll before it is refilled or destroyed; arrays that
// only point into other arrays are just emptied.
class CObjectArray : public CObArray {
public:
    void DeleteAll() {
        for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
        RemoveAll();
    }
    template <class T>
    T* GetItem(int index) const { return static_cast<T*>(GetAt(index)); }

    // Shell sort in place with the gaps 1, 4, 13, 40, ... Equal elements are never swapped
    // directly, but a gap above 1 can carry one past its equals: league tables, standings
    // and the computer manager's choices rely on exactly this order of ties.
    void Sort(CompareFunc compare);
    void SortBy(CompareFunc compare) { Sort(compare); }
    // Sort with a comparator the compiler can see (a test of whether a goes before b), for the
    // sorts a game makes again and again.
    template <class Before>
    void SortWith(Before before) {
        if (GetSize() > 1) GappedInsertionSort(&ElementAt(0), GetSize(), before);
    }
};

// list.Sort(Compare) with the comparator known to the compiler, which makes each comparison
// in place instead of calling it.
template <CompareFunc Compare>
void SortWithKnown(CObjectArray& list) {
    list.SortWith([](const CObject* first, const CObject* second) { return Compare(first, second) < 0; });
}

// The typed arrays name what they hold and add nothing. CPlayerArray lives beside CPlayer.
class CTeamArray : public CObjectArray {};
class CScreenButtonArray : public CObjectArray {};
class CInjuryTypeArray : public CObjectArray {};
class CBoxLineList : public CObjectArray {};
