#pragma once
// Asking for memory ahead of its use. Every helper here is always inline: the compiler takes a
// function made of prefetches alone for one without effect and drops a call to it.
#include <algorithm>
#include <cstddef>

// Asks for the cache lines of an object's first and last bytes: the whole of an object that
// spans at most two lines.
template <class T>
[[gnu::always_inline]] inline void PrefetchEnds(const T& object) {
    __builtin_prefetch(&object);
    __builtin_prefetch(reinterpret_cast<const char*>(&object + 1) - 1);
}

// Asks for every cache line of an object, for reading or, ForWriting, for writing.
template <bool ForWriting = false, class T>
[[gnu::always_inline]] inline void PrefetchWhole(const T& object) {
    constexpr std::size_t kLine = 64;
    const auto* from = reinterpret_cast<const char*>(&object);
    for (std::size_t at = 0; at < sizeof(T); at += kLine) __builtin_prefetch(from + at, ForWriting, 3);
    __builtin_prefetch(from + sizeof(T) - 1, ForWriting, 3);
}

// Asks for the lines that hold the fields given.
template <class... Fields>
[[gnu::always_inline]] inline void PrefetchFields(const Fields&... fields) {
    (__builtin_prefetch(&fields), ...);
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
