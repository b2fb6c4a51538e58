#include "core/HeldFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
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

}  // namespace

CHeldFile::~CHeldFile() {
    if (m_diskFd >= 0) ::close(m_diskFd);
}

int CHeldFile::DiskFd() {
    if (m_diskFd < 0) m_diskFd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    return m_diskFd;
}

bool CHeldFile::Overlaps(int64_t first, int64_t end) const {
    auto next = m_pieces.lower_bound(first);
    if (next != m_pieces.end() && next->first < end) return true;
    if (next == m_pieces.begin()) return false;
    return EndOf(*std::prev(next)) > first;
}

// Bytes that equal the disk's under them change nothing: a shut-down that writes back every
// player keeps only the ones that changed, and of a record written back after a game only the
// blocks that differ are kept. Changed blocks at most kJoinedGap bytes apart make one piece with
// the unchanged bytes between them, so that a record with changes all through it reaches the
// file in a write or two rather than one a block. False when the disk cannot be compared.
bool CHeldFile::KeepChangesFromDisk(int64_t offset, const char* data, size_t size) {
    if (offset + static_cast<int64_t>(size) > m_keep || Overlaps(offset, offset + int64_t(size))) return false;
    const int fd = DiskFd();
    if (fd < 0) return false;
    // Kept from write to write: the record book and the clubs' records are compared at every game.
    thread_local std::vector<char> disk;
    disk.resize(size);
    if (PreadSome(fd, disk.data(), size, offset) != size) return false;
    ForEachChangedStretch(data, disk.data(), size, [&](size_t start, size_t stop) {
        Lay(offset + static_cast<int64_t>(start), data + start, stop - start);
    });
    return true;
}

void CHeldFile::Write(int64_t offset, const char* data, size_t size) {
    if (size == 0 || KeepChangesFromDisk(offset, data, size)) return;
    Lay(offset, data, size);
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
    if (host == m_pieces.end()) host = m_pieces.emplace(offset, std::string()).first;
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
    if (offset < m_keep && DiskFd() >= 0)
        fromDisk = PreadSome(m_diskFd, data, static_cast<size_t>(std::min(end, m_keep) - offset), offset);
    std::memset(data + fromDisk, 0, size - fromDisk);
    auto it = m_pieces.upper_bound(offset);
    if (it != m_pieces.begin()) --it;
    for (; it != m_pieces.end() && it->first < end; ++it) {
        const int64_t from = std::max(offset, it->first);
        const int64_t to = std::min(end, EndOf(*it));
        if (from < to) std::memcpy(data + (from - offset), it->second.data() + (from - it->first), size_t(to - from));
    }
    return size;
}

void CHeldFile::Empty(bool exists) {
    m_changed = true;
    m_exists = exists;
    m_keep = 0;
    m_length = 0;
    m_pieces.clear();
}
