#include "core/HeldFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

size_t PreadSome(int fd, char* data, size_t size, int64_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

namespace {

int64_t EndOf(const std::pair<const int64_t, std::string>& piece) {
    return piece.first + static_cast<int64_t>(piece.second.size());
}

// A file on disk mapped read-only: reading it reads the system's cache of the file, so it shows
// whatever the file holds now, with no call to the system. Kept from save to save: the clubs'
// players are compared with the disk after every game.
struct CMappedFile {
    dev_t m_device = 0;
    ino_t m_inode = 0;
    void* m_bytes = nullptr;
    size_t m_length = 0;

    CMappedFile() = default;
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;
    ~CMappedFile() {
        if (m_bytes) ::munmap(m_bytes, m_length);
    }
};

// By path. A file replaced by another (another inode) or grown past its mapping is mapped again.
std::unordered_map<std::string, CMappedFile>& MappedFiles() {
    static std::unordered_map<std::string, CMappedFile> mapped;
    return mapped;
}

// Shorter files are read. A mapping is made once for the run and costs more to make than a read
// or two, but every read costs a call to the system: a league's clubs' file, read and compared at
// every game, is some 3 KB a club.
constexpr int64_t kMappedFileMin = int64_t(1) << 12;

// The first time for a file (by device and inode) while the process runs, has the system let go
// of what it holds of the file and read it through fd from then on without read-ahead; false when
// that was done before.
bool LetGoForSmallPages(int fd, const struct stat& info) {
    static std::set<std::pair<dev_t, ino_t>> done;
    if (!done.emplace(info.st_dev, info.st_ino).second) return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    return true;
}

// Long reads without read-ahead bring a file into the system's cache in small pages, and cost
// a call to the system a megabyte.
constexpr size_t kSmallPagesRead = size_t(1) << 20;

// Has the system hold a file in its cache one page (4 KB) at a time, as far as it can: what
// it holds of the file and has written out is let go, and the file is read again with no
// read-ahead. A file read ahead in long runs, or written in long writes, is held in pages of up
// to hundreds of kilobytes, and a byte written anywhere in one marks it written whole: a day's
// save, which changes a few bytes of nearly every player, then writes the whole players' file
// out instead of the 4 KB blocks that changed. Pages still to be written out stay as they are.
// Done once for a file (as long as the process runs): its pages stay as they were read.
void HoldInSmallPages(int fd, const struct stat& info) {
    if (!LetGoForSmallPages(fd, info)) return;
    const int64_t length = info.st_size;
    thread_local std::vector<char> scratch;
    char* const buffer = ScratchBytes(scratch, kSmallPagesRead);
    for (int64_t at = 0; at < length; at += int64_t(kSmallPagesRead))
        if (PreadSome(fd, buffer, kSmallPagesRead, at) == 0) break;
}

}  // namespace

void ForgetMappedFiles() { MappedFiles().clear(); }

void ReadWholeInSmallPages(FILE* stream, std::vector<char>& buffer) {
    const int fd = ::fileno(stream);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !LetGoForSmallPages(fd, info)) return;
    std::setvbuf(stream, ScratchBytes(buffer, kSmallPagesRead), _IOFBF, kSmallPagesRead);
}

CHeldFile::~CHeldFile() {
    if (m_diskFd >= 0) ::close(m_diskFd);
}

int CHeldFile::DiskFd() {
    if (m_diskFd < 0) m_diskFd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    return m_diskFd;
}

// The file on disk mapped, when it is long enough to be worth it and is still the file the save
// began to hold; else nullptr (it is read). Only its first m_keep bytes are ever looked at: the
// file had at least those when the save began to hold it, and the saves change it only when they
// end. (A file another program cuts shorter while a save compares with it would fault.)
const char* CHeldFile::MappedDisk() {
    if (m_mapTried) return m_mapped;
    m_mapTried = true;
    if (m_keep < kMappedFileMin || m_inode == 0) return nullptr;
    CMappedFile& mapped = MappedFiles()[m_path];
    if (mapped.m_bytes && mapped.m_device == m_device && mapped.m_inode == m_inode &&
        static_cast<int64_t>(mapped.m_length) >= m_keep)
        return m_mapped = static_cast<const char*>(mapped.m_bytes);
    MappedFiles().erase(m_path);
    struct stat info;
    const int fd = DiskFd();
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_dev != m_device || info.st_ino != m_inode || info.st_size < m_keep)
        return nullptr;
    HoldInSmallPages(fd, info);
    void* bytes = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (bytes == MAP_FAILED) return nullptr;
    CMappedFile& made = MappedFiles()[m_path];
    made.m_device = info.st_dev;
    made.m_inode = info.st_ino;
    made.m_bytes = bytes;
    made.m_length = static_cast<size_t>(info.st_size);
    return m_mapped = static_cast<const char*>(bytes);
}

CHeldFile::CPieceIterator CHeldFile::FirstPieceReaching(int64_t first) const {
    const auto next = m_pieces.upper_bound(first);
    if (next != m_pieces.begin() && EndOf(*std::prev(next)) > first) return std::prev(next);
    return next;
}

bool CHeldFile::StartsBefore(CPieceIterator piece, int64_t end) const {
    return piece != m_pieces.end() && piece->first < end;
}

bool CHeldFile::Overlaps(int64_t first, int64_t end) const { return StartsBefore(FirstPieceReaching(first), end); }

// Bytes that equal the disk's under them change nothing: a shut-down that writes back every
// player keeps only the ones that changed, and of a record written back after a game only the
// blocks that differ are kept (changed blocks at most kJoinedGap bytes apart as one piece with
// the unchanged bytes between them); the save's commit writes pieces close together to the file
// in one write. For bytes no piece holds; false when the disk cannot be compared.
bool CHeldFile::KeepChangesFromDisk(int64_t offset, const char* data, size_t size) {
    if (offset + static_cast<int64_t>(size) > m_keep) return false;
    const char* const disk = DiskBytes(offset, size);
    if (!disk) return false;
    ForEachChangedStretch(data, disk, size, [&](size_t start, size_t stop) {
        Lay(offset + static_cast<int64_t>(start), data + start, stop - start);
    });
    return true;
}

// The disk's bytes [offset, offset + size) of the file's first m_keep: in its mapping, or read
// into a buffer kept from call to call (the clubs' records are compared at every game); nullptr
// when they cannot be had.
const char* CHeldFile::DiskBytes(int64_t offset, size_t size) {
    if (const char* mapped = MappedDisk()) return mapped + offset;
    const int fd = DiskFd();
    if (fd < 0) return nullptr;
    thread_local std::vector<char> read;
    char* const bytes = ScratchBytes(read, size);
    return PreadSome(fd, bytes, size, offset) == size ? bytes : nullptr;
}

// Of bytes written over what the save holds already (a player written back at a run's end after
// a trade wrote him, a club record after every game) only what differs from the file as the save
// holds it is laid, as KeepChangesFromDisk keeps it: a piece laid whole would put every unchanged
// byte of it into the journal and back into the file. False when the file as held cannot be had.
bool CHeldFile::KeepChangesFromHeld(int64_t offset, const char* data, size_t size, CPieceIterator first) {
    const int64_t end = offset + static_cast<int64_t>(size);
    if (end > m_length) return false;
    thread_local std::vector<char> scratch;
    char* const held = ScratchBytes(scratch, size);
    size_t fromDisk = 0;
    if (offset < m_keep) {
        fromDisk = static_cast<size_t>(std::min(end, m_keep) - offset);
        const char* const disk = DiskBytes(offset, fromDisk);
        if (!disk) return false;
        std::memcpy(held, disk, fromDisk);
    }
    std::memset(held + fromDisk, 0, size - fromDisk);
    CopyPieces(offset, held, size, first);
    ForEachChangedStretch(data, held, size, [&](size_t start, size_t stop) {
        Lay(offset + static_cast<int64_t>(start), data + start, stop - start);
    });
    return true;
}

void CHeldFile::Write(int64_t offset, const char* data, size_t size) {
    if (size == 0) return;
    // The pieces the bytes fall on are looked for once, for both comparisons: the map of a file
    // that every game writes to (the clubs' records, the record book) is far from the processor.
    const CPieceIterator first = FirstPieceReaching(offset);
    const bool held = StartsBefore(first, offset + static_cast<int64_t>(size));
    if ((!held && KeepChangesFromDisk(offset, data, size)) || KeepChangesFromHeld(offset, data, size, first)) return;
    Lay(offset, data, size);
}

void CHeldFile::WritePieces(const CFilePiece* pieces, size_t count) {
    const auto endOf = [&](size_t k) { return pieces[k].m_offset + int64_t(pieces[k].m_size); };
    for (size_t first = 0, last = 0; first < count; first = last) {
        last = first + 1;
        if (pieces[first].m_offset < 0) continue;
        while (last < count && pieces[last].m_offset == endOf(last - 1)) ++last;
        if (last - first > 1 && KeepChangesOfRun(pieces + first, last - first)) continue;
        for (size_t k = first; k < last; ++k)
            Write(pieces[k].m_offset, static_cast<const char*>(pieces[k].m_data), pieces[k].m_size);
    }
}

// As KeepChangesFromDisk for pieces that lie back to back, compared with the disk piece by piece
// and laid as one stretch where changed blocks of two pieces lie at most kJoinedGap bytes apart.
bool CHeldFile::KeepChangesOfRun(const CFilePiece* pieces, size_t count) {
    const int64_t offset = pieces[0].m_offset;
    const int64_t end = pieces[count - 1].m_offset + int64_t(pieces[count - 1].m_size);
    if (end > m_keep || Overlaps(offset, end) || (!MappedDisk() && end - offset > kLongestRead)) return false;
    const char* const disk = DiskBytes(offset, static_cast<size_t>(end - offset));
    if (!disk) return false;
    // The stretch gathered, [start, stop) of the file, and the piece it starts in.
    int64_t start = 0;
    int64_t stop = -1;
    size_t host = 0;
    const auto lay = [&] {
        for (size_t k = host; k < count && pieces[k].m_offset < stop; ++k) {
            const int64_t from = std::max(start, pieces[k].m_offset);
            const int64_t to = std::min(stop, pieces[k].m_offset + int64_t(pieces[k].m_size));
            if (to > from)
                Lay(from, static_cast<const char*>(pieces[k].m_data) + (from - pieces[k].m_offset), size_t(to - from));
        }
    };
    for (size_t k = 0; k < count; ++k) {
        const CFilePiece& piece = pieces[k];
        ForEachChangedStretch(static_cast<const char*>(piece.m_data), disk + (piece.m_offset - offset), piece.m_size,
                              [&](size_t first, size_t last) {
                                  const int64_t changed = piece.m_offset + int64_t(first);
                                  if (stop < 0 || changed - stop > int64_t(kJoinedGap)) {
                                      if (stop >= 0) lay();
                                      start = changed;
                                      host = k;
                                  }
                                  stop = piece.m_offset + int64_t(last);
                              });
    }
    if (stop >= 0) lay();
    return true;
}

// Puts bytes at a place in a piece that reaches at least to it, growing the piece when they pass
// its end (its storage doubles, so growing costs what is laid, taken over many writes).
void CHeldFile::Copy(std::string& piece, size_t at, const char* data, size_t size) {
    if (at + size <= piece.size()) {
        std::memcpy(piece.data() + at, data, size);
        m_copied += size;
        return;
    }
    const size_t capacity = piece.capacity();
    piece.resize(at);
    piece.append(data, size);
    m_copied += size + (piece.capacity() != capacity ? at : 0);
}

void CHeldFile::Lay(int64_t offset, const char* data, size_t size) {
    if (size == 0) return;
    const int64_t end = offset + static_cast<int64_t>(size);
    m_changed = true;
    m_length = std::max(m_length, end);
    // The piece the bytes start in or right after takes them in.
    auto next = m_pieces.upper_bound(offset);
    auto host = m_pieces.end();
    if (next != m_pieces.begin() && EndOf(*std::prev(next)) >= offset) host = std::prev(next);
    if (host != m_pieces.end() && EndOf(*host) >= end) {
        Copy(host->second, static_cast<size_t>(offset - host->first), data, size);
        return;
    }
    // Pieces wholly covered go; the one the bytes reach into keeps its place and takes the bytes
    // that fall in it.
    while (next != m_pieces.end() && EndOf(*next) <= end) next = m_pieces.erase(next);
    int64_t cut = end;
    if (next != m_pieces.end() && next->first < end) {
        cut = next->first;
        const int64_t reach = end - cut;
        std::memcpy(next->second.data(), data + (cut - offset), static_cast<size_t>(reach));
        m_copied += static_cast<size_t>(reach);
    }
    const size_t laid = static_cast<size_t>(cut - offset);
    // A new piece goes right before the first one that starts past its start.
    if (host == m_pieces.end()) host = m_pieces.emplace_hint(next, offset, std::string());
    const size_t at = static_cast<size_t>(offset - host->first);
    std::string& piece = host->second;
    if (piece.size() < kLargePiece || at + laid <= piece.capacity()) {
        Copy(piece, at, data, laid);
        return;
    }
    // A large piece full to its storage is not moved to grow: it takes what fits, and the rest
    // starts a piece of its own with room for as much again, so that a file appended to all
    // through a long save has each byte copied once.
    const size_t fits = piece.capacity() - at;
    Copy(piece, at, data, fits);
    std::string rest;
    rest.reserve(std::max(laid - fits, piece.size()));
    rest.append(data + fits, laid - fits);
    m_copied += laid - fits;
    m_pieces.emplace_hint(std::next(host), host->first + static_cast<int64_t>(piece.size()), std::move(rest));
}

size_t CHeldFile::Read(int64_t offset, char* data, size_t size) {
    if (offset >= m_length) return 0;
    size = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(size), m_length - offset));
    const int64_t end = offset + static_cast<int64_t>(size);
    size_t fromDisk = 0;
    if (offset < m_keep) {
        const auto onDisk = static_cast<size_t>(std::min(end, m_keep) - offset);
        if (const char* mapped = MappedDisk()) {
            std::memcpy(data, mapped + offset, onDisk);
            fromDisk = onDisk;
        } else if (DiskFd() >= 0) {
            fromDisk = PreadSome(m_diskFd, data, onDisk, offset);
        }
    }
    std::memset(data + fromDisk, 0, size - fromDisk);
    CopyPieces(offset, data, size, FirstPieceReaching(offset));
    return size;
}

void CHeldFile::CopyPieces(int64_t offset, char* data, size_t size, CPieceIterator it) const {
    const int64_t end = offset + static_cast<int64_t>(size);
    for (; it != m_pieces.end() && it->first < end; ++it) {
        const int64_t from = std::max(offset, it->first);
        const int64_t to = std::min(end, EndOf(*it));
        if (from < to) std::memcpy(data + (from - offset), it->second.data() + (from - it->first), size_t(to - from));
    }
}

void CHeldFile::Empty(bool exists) {
    m_changed = true;
    m_exists = exists;
    m_keep = 0;
    m_length = 0;
    m_pieces.clear();
}
