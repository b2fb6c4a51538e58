// The program's own new and delete for small blocks: a block of up to 1 KB given back is kept on
// a list of its size for the thread that gave it back, and the next block of that size the thread
// asks for is the last one kept. The C library keeps only seven of a size so; past them a block
// goes back to its heap, which sorts every block so given back at its next request for a large
// block. A league save keeps every file it writes in that heap until it ends, a season of them
// in a run of days, and among them each sorting costs a miss of the cache for every block: a
// game's end, which gives back a few hundred small blocks and then asks for its log's and its box
// score's, spent more than a third of its time in those requests.
//
// Every block kept is one the C library gave, so a block of new may still be freed by free and
// one of malloc deleted. A thread keeps at most kKeptBytes of a size. The sanitizer builds keep
// the library's own new and delete, which they watch.
//
// The heap grows kHeapGrowth at a time, and each stretch it grows by is offered to the system
// for huge pages (2 MB) as it comes: a save that holds a season's box scores and logs keeps
// taking fresh memory, and each of its 4 KB pages cost a fault of its own the first time it was
// written (a season game of the default league with logs faulted some five times at its end),
// while a huge page costs one fault for 512 of them and far fewer misses of the address cache.
// Only a hint: where the system has no huge pages to give, the heap is as it was.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUAV_KEEP_SMALL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUAV_KEEP_SMALL_BLOCKS 0
#endif
#endif
#ifndef QUAV_KEEP_SMALL_BLOCKS
#define QUAV_KEEP_SMALL_BLOCKS 1
#endif

#if QUAV_KEEP_SMALL_BLOCKS
namespace {

// The C library's blocks are whole multiples of 16 bytes, 8 of them its own, and 32 at least:
// a block asked for n bytes holds at least (its size class times 16) less 8.
constexpr size_t kLargestKept = 1024;
constexpr size_t kClasses = (kLargestKept + 8 + 15) / 16 + 1;
constexpr size_t kKeptBytes = size_t(256) << 10;

size_t ClassOfRequest(size_t n) {
    const size_t chunk = (n + 8 + 15) & ~size_t(15);
    return (chunk < 32 ? 32 : chunk) / 16;
}

struct CKeptBlock {
    CKeptBlock* m_next;
};

thread_local CKeptBlock* t_kept[kClasses];
thread_local uint32_t t_keptCount[kClasses];

constexpr uintptr_t kPage = 4096;
constexpr size_t kHeapGrowth = size_t(16) << 20;
// The end of the heap (the program break) when a block was last taken; 0 before the first.
std::atomic<uintptr_t> g_heapEnd{0};

// Offers what the heap grew by since the last block was taken for huge pages.
void AdviseHeapGrowth() {
    const auto end = reinterpret_cast<uintptr_t>(::sbrk(0));
    uintptr_t last = g_heapEnd.load(std::memory_order_relaxed);
    if (end == last || !g_heapEnd.compare_exchange_strong(last, end)) return;
    if (last == 0) {
        ::mallopt(M_TOP_PAD, int(kHeapGrowth));
        return;
    }
    // A heap given back in part (end < last) is offered again as it grows back.
    if (end < last) return;
    const uintptr_t from = last & ~(kPage - 1);
    ::madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
}

void* TakeBlock(size_t n) {
    if (n <= kLargestKept) {
        const size_t c = ClassOfRequest(n);
        if (CKeptBlock* block = t_kept[c]) {
            t_kept[c] = block->m_next;
            --t_keptCount[c];
            return block;
        }
    }
    void* block = std::malloc(n);
    AdviseHeapGrowth();
    return block;
}

// Keeps a block whose class holds at least usable bytes, or frees it.
void GiveBack(void* p, size_t c) {
    if (c < kClasses && t_keptCount[c] < kKeptBytes / (16 * c)) {
        auto* block = static_cast<CKeptBlock*>(p);
        block->m_next = t_kept[c];
        t_kept[c] = block;
        ++t_keptCount[c];
        return;
    }
    std::free(p);
}

}  // namespace

void* operator new(size_t n) {
    if (void* p = TakeBlock(n)) return p;
    throw std::bad_alloc();
}

void* operator new(size_t n, const std::nothrow_t&) noexcept { return TakeBlock(n); }

void operator delete(void* p) noexcept {
    // A block's usable bytes and its 8 make its size.
    if (p) GiveBack(p, (malloc_usable_size(p) + 8) / 16);
}

void operator delete(void* p, size_t n) noexcept {
    if (p) GiveBack(p, n <= kLargestKept ? ClassOfRequest(n) : kClasses);
}

void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
#endif
