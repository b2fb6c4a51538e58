#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/File.h"

// Reads what is there of [offset, offset + size) of a descriptor; the rest of the buffer is left
// alone. Returns the bytes read.
size_t PreadSome(int fd, char* data, size_t size, int64_t offset);

// One file as a league save holds it: the first m_keep bytes of the file on disk, with the pieces
// written since laid over them, m_length bytes long (zero bytes where neither reaches).
//
// Laying bytes costs in proportion to the bytes laid and the pieces they wholly cover, whatever
// the order of the writes: a write grows the piece it starts in or right after, writes the part
// that reaches into a later piece into that piece where it lies, and drops the pieces it covers.
// A large piece full to its storage is followed by a new piece instead of being moved to grow.
// Pieces may touch; they never overlap.
struct CHeldFile {
    std::string m_path;  // resolved, spelled as it is to be made
    bool m_exists = false;
    bool m_changed = false;
    int64_t m_keep = 0;
    int64_t m_length = 0;
    std::map<int64_t, std::string> m_pieces;  // by offset
    size_t m_copied = 0;  // bytes copied into pieces, moves of a growing piece included
    int m_diskFd = -1;
    dev_t m_device = 0;  // of the file on disk when the save began to hold it
    ino_t m_inode = 0;

    CHeldFile() = default;
    CHeldFile(const CHeldFile&) = delete;
    CHeldFile& operator=(const CHeldFile&) = delete;
    ~CHeldFile();

    // Bytes written at an offset; of a stretch the disk already holds, or the save does (within
    // the file's length), only the kBlock-byte blocks that differ are kept, with the unchanged
    // bytes between two of them at most kJoinedGap bytes apart.
    void Write(int64_t offset, const char* data, size_t size);
    // Writes pieces in their order, each as Write would, straight from the caller's bytes (one
    // with a negative offset is left out). Of pieces that lie back to back on bytes the disk
    // holds, the changed blocks either side of a border join as they would in one Write of
    // them all: a club's players written back after a game go out as if copied into one buffer.
    void WritePieces(const CFilePiece* pieces, size_t count);
    // Lays bytes over the file as the save holds it.
    void Lay(int64_t offset, const char* data, size_t size);
    // Reads the file as the save holds it; returns the bytes read (none past its end).
    size_t Read(int64_t offset, char* data, size_t size);
    // Makes it an empty file, or no file.
    void Empty(bool exists);
    // The file on disk (m_device, m_inode), mapped when the save compared with it or read it, at
    // least its first m_keep bytes; else nullptr.
    const char* MappedBytes() const { return m_mapped; }

    static constexpr size_t kBlock = 64;
    // A piece costs the journal its place and size (12 bytes); an unchanged block kept costs the
    // journal its bytes, which the save waits to have flushed. Pieces close together reach the
    // file in one write whatever the gap (see kDiskBlock), so only a gap of one block is kept.
    static constexpr size_t kJoinedGap = 64;
    // A save's pieces of a file reach it in a write for each run of them with no whole block of
    // the file system's (kDiskBlock bytes) between two, the file's own bytes filling the gaps,
    // as long as the run reaches no further than kLongestWrite: each write costs the file system
    // a walk through the part of its cache it falls in, however few bytes it writes, while every
    // block written to, if only a byte of it, has to go to the disk whole.
    static constexpr int64_t kDiskBlock = 4096;
    static constexpr int64_t kLongestWrite = int64_t(1) << 20;

private:
    // A piece at least this long is not moved to grow (see Lay).
    static constexpr size_t kLargePiece = size_t(1) << 16;

    int DiskFd();
    const char* MappedDisk();
    const char* m_mapped = nullptr;  // the file on disk, at least its first m_keep bytes
    bool m_mapTried = false;
    using CPieceIterator = std::map<int64_t, std::string>::const_iterator;
    // The first piece that reaches past first (where the pieces over bytes from first on
    // begin), or the end.
    CPieceIterator FirstPieceReaching(int64_t first) const;
    // Whether a piece (FirstPieceReaching of some place, or the end) starts before end.
    bool StartsBefore(CPieceIterator piece, int64_t end) const;
    // Whether any piece holds bytes of [first, end).
    bool Overlaps(int64_t first, int64_t end) const;
    const char* DiskBytes(int64_t offset, size_t size);
    bool KeepChangesFromDisk(int64_t offset, const char* data, size_t size);
    // first: FirstPieceReaching(offset).
    bool KeepChangesFromHeld(int64_t offset, const char* data, size_t size, CPieceIterator first);
    // Copies what the pieces from it on hold of [offset, offset + size) over data, it being
    // FirstPieceReaching(offset).
    void CopyPieces(int64_t offset, char* data, size_t size, CPieceIterator it) const;
    bool KeepChangesOfRun(const CFilePiece* pieces, size_t count);
    // A run of pieces longer than this is compared piece by piece when the disk's bytes have to
    // be read rather than mapped.
    static constexpr int64_t kLongestRead = int64_t(1) << 20;
    void Copy(std::string& piece, size_t at, const char* data, size_t size);
};

// Lets go of the files on disk mapped for comparing and reading held files (they are mapped
// again when next needed).
void ForgetMappedFiles();

// Readies a stream just opened for reading on a file on disk, before its first read, to read the
// file whole: the first time for the file, the system lets go of what it holds of it and the
// stream reads it in long reads without read-ahead, a megabyte at a time into buffer (which must
// outlive the stream), so that the system holds it in small pages as a save's first comparison
// with the file would have it, which then need not read the whole file again (the players' file,
// read at a league's load and compared with at every game's end, is 26 MB in a league of 30
// clubs). A stream of a save's store, or on a file readied or compared with before, is left as
// it is.
void ReadWholeInSmallPages(FILE* stream, std::vector<char>& buffer);

// The first CHeldFile::kBlock-byte block, counted from the first byte, at or after from (a start
// of one) where data differs from before; size when there is none. Equal bytes are passed over
// kSkipped at a time: most of a record written back is what the disk holds, and one comparison
// of many blocks costs about what one of a block does.
inline size_t FirstChangedBlock(const char* data, const char* before, size_t size, size_t from) {
    constexpr size_t kBlock = CHeldFile::kBlock;
    constexpr size_t kSkipped = 16 * kBlock;
    while (from < size) {
        const size_t end = size - from < kSkipped ? size : from + kSkipped;
        if (std::memcmp(data + from, before + from, end - from) == 0) {
            from = end;
            continue;
        }
        // One of these blocks differs: when all before the last are equal, the last does.
        for (; end - from > kBlock; from += kBlock)
            if (std::memcmp(data + from, before + from, kBlock) != 0) return from;
        return from;
    }
    return size;
}

// Calls take(start, stop) for each stretch [start, stop) of size bytes where data differs from
// before, compared in CHeldFile::kBlock-byte blocks from the first byte: differing blocks at most
// CHeldFile::kJoinedGap bytes apart make one stretch with the equal bytes between them.
template <class F>
void ForEachChangedStretch(const char* data, const char* before, size_t size, F&& take) {
    for (size_t at = FirstChangedBlock(data, before, size, 0), next = size; at < size; at = next) {
        size_t stop = at + CHeldFile::kBlock;
        while ((next = FirstChangedBlock(data, before, size, stop)) < size && next - stop <= CHeldFile::kJoinedGap)
            stop = next + CHeldFile::kBlock;
        take(at, stop < size ? stop : size);
    }
}

// At least size bytes of a buffer kept from call to call. It only grows: one made shorter and
// then longer again would fill its new part with zeros every time.
inline char* ScratchBytes(std::vector<char>& buffer, size_t size) {
    if (buffer.size() < size) buffer.resize(size);
    return buffer.data();
}
