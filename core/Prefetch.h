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

// Asks for every cache line of the bytes from `from` on, for reading or, ForWriting, for writing.
// Where the size is known the loop is unrolled whole: a row of prefetches without a branch to
// mispredict at its end.
template <bool ForWriting = false>
[[gnu::always_inline]] inline void PrefetchBytes(const void* from, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const auto* first = static_cast<const char*>(from);
#pragma GCC unroll 32
    for (const char* line = first; line < first + bytes; line += kLine) __builtin_prefetch(line, ForWriting, 3);
    __builtin_prefetch(first + bytes - 1, ForWriting, 3);
}

// Asks for every cache line of an object, for reading or, ForWriting, for writing.
template <bool ForWriting = false, class T>
[[gnu::always_inline]] inline void PrefetchWhole(const T& object) {
    PrefetchBytes<ForWriting>(&object, sizeof(T));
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
