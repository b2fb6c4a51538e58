#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/HeldFile.h"

namespace {

struct CWrite {
    int64_t m_offset;
    size_t m_size;
};

// Record-sized writes over a file of kRecords records, in the orders a save meets.
constexpr int64_t kRecord = 1000;
constexpr int64_t kRecords = 300;

std::vector<CWrite> Ascending() {
    std::vector<CWrite> writes;
    for (int64_t n = 0; n < kRecords; ++n) writes.push_back({n * kRecord, size_t(kRecord)});
    return writes;
}

std::vector<CWrite> Descending() {
    std::vector<CWrite> writes = Ascending();
    std::reverse(writes.begin(), writes.end());
    return writes;
}

// Each write takes the tail of the piece before it and the head of the next one.
std::vector<CWrite> Straddling(bool descending) {
    std::vector<CWrite> writes = descending ? Descending() : Ascending();
    for (int64_t n = 0; n < kRecords; ++n) writes.push_back({n * kRecord + kRecord / 2, size_t(kRecord)});
    if (descending) std::reverse(writes.begin() + kRecords, writes.end());
    return writes;
}

// Small blocks with gaps (what keeping only the changed blocks leaves), then whole records over
// them, then the same records once more: a player written back twice in one save.
std::vector<CWrite> BlocksThenRecords(bool descending) {
    std::vector<CWrite> writes;
    for (int64_t at = 0; at < kRecords * kRecord; at += 192) writes.push_back({at, 64});
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<CWrite> records = descending ? Descending() : Ascending();
        writes.insert(writes.end(), records.begin(), records.end());
    }
    return writes;
}

// Appends of text lines: one growing piece.
std::vector<CWrite> Appends() {
    std::vector<CWrite> writes;
    int64_t at = 0;
    for (int n = 0; n < 5000; ++n) {
        const size_t size = 20 + size_t(n % 60);
        writes.push_back({at, size});
        at += int64_t(size);
    }
    return writes;
}

// Short writes inside one big piece, from its end back to its start.
std::vector<CWrite> InsideOneBigPiece() {
    std::vector<CWrite> writes{{0, size_t(kRecords * kRecord)}};
    for (int64_t at = kRecords * kRecord - 10; at >= 0; at -= 997) writes.push_back({at, 10});
    return writes;
}

}  // namespace

TEST(HeldFile, LayingCostsWhatIsLaidInAnyOrderOfWrites) {
    struct CCase {
        const char* m_order;
        std::function<std::vector<CWrite>()> m_writes;
    };
    const CCase cases[] = {
        {"ascending records", Ascending},
        {"descending records", Descending},
        {"ascending, straddling the tail of a piece and the head of the next", [] { return Straddling(false); }},
        {"descending, straddling the tail of a piece and the head of the next", [] { return Straddling(true); }},
        {"small blocks, then records twice, ascending", [] { return BlocksThenRecords(false); }},
        {"small blocks, then records twice, descending", [] { return BlocksThenRecords(true); }},
        {"appended lines", Appends},
        {"short writes inside one big piece", InsideOneBigPiece},
    };
    for (const CCase& test : cases) {
        CHeldFile held;
        std::string expected;
        size_t written = 0;
        int stamp = 0;
        for (const CWrite& write : test.m_writes()) {
            std::string bytes(write.m_size, '\0');
            for (char& c : bytes) c = char('A' + (stamp++ % 53));
            held.Lay(write.m_offset, bytes.data(), bytes.size());
            const size_t end = size_t(write.m_offset) + write.m_size;
            if (expected.size() < end) expected.resize(end, '\0');
            expected.replace(size_t(write.m_offset), write.m_size, bytes);
            written += write.m_size;
        }
        std::string read(expected.size() + 10, '?');
        EXPECT_EQ(held.Read(0, read.data(), read.size()), expected.size()) << test.m_order;
        read.resize(expected.size());
        EXPECT_EQ(read, expected) << test.m_order;
        EXPECT_EQ(held.m_length, int64_t(expected.size())) << test.m_order;
        // Growing a piece moves it now and then; everything else is copied once.
        EXPECT_LE(held.m_copied, 3 * written) << test.m_order;
        int64_t reached = 0;
        for (const auto& [offset, bytes] : held.m_pieces) {
            EXPECT_GE(offset, reached) << test.m_order << ": pieces overlap";
            EXPECT_FALSE(bytes.empty()) << test.m_order;
            reached = offset + int64_t(bytes.size());
        }
    }
}

// A news file appended to by every game of a long run: what it already holds is never copied
// again, however long it grows, and it reads back whole.
TEST(HeldFile, AppendingToALongFileCopiesEachByteOnce) {
    CHeldFile held;
    std::string expected;
    for (int n = 0; expected.size() < (size_t(4) << 20); ++n) {
        const std::string line = "1     Line " + std::to_string(n) + std::string(size_t(n % 90), 'x') + "\n";
        held.Lay(int64_t(expected.size()), line.data(), line.size());
        expected += line;
    }
    // Small pieces still grow by moving, until they are large.
    EXPECT_LE(held.m_copied, expected.size() + (size_t(1) << 17));
    EXPECT_GT(held.m_pieces.size(), 1u);
    int64_t reached = 0;
    for (const auto& [offset, bytes] : held.m_pieces) {
        EXPECT_EQ(offset, reached) << "the pieces follow each other without a gap";
        reached = offset + int64_t(bytes.size());
    }
    std::string read(expected.size(), '?');
    ASSERT_EQ(held.Read(0, read.data(), read.size()), expected.size());
    EXPECT_EQ(read, expected);
    // Overwriting across the seam of two pieces, and a read across it, keep the bytes in place.
    const int64_t seam = std::next(held.m_pieces.begin())->first;
    held.Lay(seam - 5, "0123456789", 10);
    expected.replace(size_t(seam - 5), 10, "0123456789");
    ASSERT_EQ(held.Read(seam - 8, read.data(), 16), 16u);
    EXPECT_EQ(read.substr(0, 16), expected.substr(size_t(seam - 8), 16));
}

TEST(HeldFile, ReadingMixesPiecesWithZerosWhereNothingWasLaid) {
    CHeldFile held;
    held.Lay(10, "abc", 3);
    held.Lay(20, "xyz", 3);
    held.Lay(12, "QRSTUVWXY", 9);  // the tail of one piece, a gap, the head of the next
    std::string read(30, '?');
    ASSERT_EQ(held.Read(0, read.data(), read.size()), 23u);
    EXPECT_EQ(read.substr(0, 23), std::string(10, '\0') + "abQRSTUVWXYyz");
    EXPECT_EQ(held.Read(23, read.data(), 5), 0u);
}

// Equal bytes are passed over many blocks at a time, yet the stretches found are those a
// comparison block by block finds: whatever the changed bytes (none, each end, either side of
// a block or of a stretch compared at once, blocks the joined gap apart or a block more, every
// block, scattered) and whatever the length (shorter than a block, a block, not a whole number
// of them).
TEST(HeldFile, ChangedStretchesAreThoseABlockByBlockComparisonFinds) {
    constexpr size_t B = CHeldFile::kBlock;
    constexpr size_t G = CHeldFile::kJoinedGap;
    const auto blockByBlock = [](const std::string& data, const std::string& before) {
        std::vector<std::pair<size_t, size_t>> stretches;
        const size_t size = data.size();
        const auto differs = [&](size_t from) { return data.compare(from, B, before, from, B) != 0; };
        for (size_t at = 0; at < size; at += B) {
            if (!differs(at)) continue;
            size_t stop = at + B;
            for (size_t next = stop; next < size && next - stop <= G; next += B)
                if (differs(next)) stop = next + B;
            stretches.emplace_back(at, std::min(stop, size));
            at = stop - B;
        }
        return stretches;
    };
    struct CCase {
        const char* m_what;
        size_t m_size;
        std::vector<size_t> m_changed;  // bytes
    };
    std::vector<size_t> everyBlock, scattered;
    for (size_t at = 5; at < 3000; at += B) everyBlock.push_back(at);
    for (size_t n = 0, at = 7; n < 60; ++n, at = (at * 1103 + 12345) % 11736) scattered.push_back(at);
    const CCase cases[] = {
        {"nothing", 11736, {}},
        {"the first byte", 11736, {0}},
        {"the last byte", 11736, {11735}},
        {"both sides of a block's edge", 11736, {B - 1, B}},
        {"both sides of a stretch compared at once", 11736, {16 * B - 1, 16 * B}},
        {"the last block of a stretch compared at once", 11736, {32 * B - 1}},
        {"two blocks the joined gap apart", 11736, {100, 100 + G + B}},
        {"two blocks a block more than the joined gap apart", 11736, {100, 100 + G + 2 * B}},
        {"every block", 3000, everyBlock},
        {"scattered", 11736, scattered},
        {"shorter than a block", 40, {39}},
        {"a block", B, {0, B - 1}},
        {"a stretch compared at once and a byte", 16 * B + 1, {16 * B}},
    };
    for (const CCase& test : cases) {
        std::string before(test.m_size, '\0');
        for (size_t i = 0; i < before.size(); ++i) before[i] = char('a' + i % 23);
        std::string data = before;
        for (size_t at : test.m_changed) data[at] ^= 0x20;
        std::vector<std::pair<size_t, size_t>> found;
        ForEachChangedStretch(data.data(), before.data(), data.size(),
                              [&](size_t start, size_t stop) { found.emplace_back(start, stop); });
        EXPECT_EQ(found, blockByBlock(data, before)) << test.m_what;
        EXPECT_EQ(found.empty(), test.m_changed.empty()) << test.m_what;
    }
}

// A write over what the file holds keeps only the blocks that differ from it: whatever the pieces
// under it (none, parts of one, many, one reaching in from before it or on past it), one that
// changes nothing lays nothing, the file reads back as if every write had been laid whole, and
// its pieces never overlap.
TEST(HeldFile, WritesOverHeldPiecesReadBackAsIfLaidWhole) {
    struct CCase {
        const char* m_what;
        int64_t m_span;   // writes start within it
        size_t m_most;    // bytes a write at most
        int m_writes;
        int m_changed;    // bytes a write changes of what is there
    };
    const CCase cases[] = {
        {"short writes over a small file", 4096, 100, 4000, 2},
        {"record-sized writes, few bytes changed", 64000, 3000, 2000, 3},
        {"record-sized writes, many bytes changed", 64000, 3000, 2000, 200},
        {"long writes", 300000, 40000, 300, 50},
    };
    for (const CCase& test : cases) {
        CHeldFile held;
        std::string expected;
        uint32_t seed = 2024;
        const auto draw = [&seed](uint32_t range) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) % range;
        };
        for (int n = 0; n < test.m_writes; ++n) {
            const size_t offset = draw(uint32_t(test.m_span));
            const size_t size = 1 + draw(uint32_t(test.m_most));
            std::string bytes(size, '\0');
            if (offset < expected.size()) expected.copy(bytes.data(), std::min(size, expected.size() - offset), offset);
            // Every fourth write, within what the file holds, changes nothing and lays nothing.
            const bool unchanged = n % 4 == 3 && offset + size <= expected.size();
            for (int c = 0; c < test.m_changed && !unchanged; ++c) bytes[draw(uint32_t(size))] = char('A' + draw(26));
            const size_t copied = held.m_copied;
            held.Write(int64_t(offset), bytes.data(), bytes.size());
            if (unchanged) {
                EXPECT_EQ(held.m_copied, copied) << test.m_what << ", write " << n;
            }
            if (expected.size() < offset + size) expected.resize(offset + size, '\0');
            expected.replace(offset, size, bytes);
        }
        std::string read(expected.size(), '?');
        EXPECT_EQ(held.Read(0, read.data(), read.size()), expected.size()) << test.m_what;
        EXPECT_EQ(read, expected) << test.m_what;
        int64_t reached = 0;
        for (const auto& [offset, bytes] : held.m_pieces) {
            EXPECT_GE(offset, reached) << test.m_what << ": pieces overlap";
            reached = offset + int64_t(bytes.size());
        }
    }
}
