#pragma once
// Asking for memory ahead of its use. Every helper here is always inline: the compiler takes a
// function made of prefetches alone for one without effect and drops a call to it.
#include <algorithm>

// Asks for the cache lines of an object's first and last bytes: the whole of an object that
// spans at most two lines.
template <class T>
[[gnu::always_inline]] inline void PrefetchEnds(const T& object) {
    __builtin_prefetch(&object);
    __builtin_prefetch(reinterpret_cast<const char*>(&object + 1) - 1);
}

// Runs work(i) for every i below count, in order, having run prefetch(i) `ahead` items before:
// the memory of the items to come is on its way while one is worked on.
template <class Prefetch, class Work>
[[gnu::always_inline]] inline void WalkPrefetchingAhead(int count, int ahead, Prefetch prefetch, Work work) {
    for (int i = 0; i < std::min(ahead, count); ++i) prefetch(i);
    for (int i = 0; i < count; ++i) {
        if (i + ahead < count) prefetch(i + ahead);
        work(i);
    }
}
