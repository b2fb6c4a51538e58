#include "platform/File.h"

#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/Paths.h"

CFile::~CFile() { Close(); }

bool CFile::Open(const char* path, unsigned flags) { return OpenResolved(ResolvePath(path), flags); }

bool CFile::OpenResolved(const std::string& resolved, unsigned flags) {
    Close();
    bool write = (flags & (modeWrite | modeReadWrite)) != 0;
    if (!write) {
        m_file = OpenResolvedFile(resolved, "rb");
    } else if ((flags & modeCreate) && !(flags & modeNoTruncate)) {
        m_file = OpenResolvedFile(resolved, "w+b");
    } else {
        m_file = OpenResolvedFile(resolved, "r+b");
        if (!m_file && (flags & modeCreate)) m_file = OpenResolvedFile(resolved, "w+b");
    }
    return m_file != nullptr;
}

void CFile::Close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

int64_t CFile::Seek(int64_t offset, SeekPosition from) {
    if (!m_file) return -1;
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    // A stream of a file held by a save has no descriptor. The C library would read the whole
    // block around the new place into its buffer; the store moves it without reading.
    int64_t position = 0;
    if (fileno(m_file) < 0 && SeekHeldStream(m_file, offset, whence, position)) return position;
    if (fseeko(m_file, static_cast<off_t>(offset), whence) != 0) return -1;
    return static_cast<int64_t>(ftello(m_file));
}

unsigned CFile::Read(void* buffer, unsigned count) {
    if (!m_file || count == 0) return 0;
    return static_cast<unsigned>(std::fread(buffer, 1, count, m_file));
}

unsigned CFile::ReadAt(int64_t offset, void* buffer, unsigned count) {
    if (!m_file || count == 0 || offset < 0) return 0;
    const int fd = fileno(m_file);
    // A stream of a file held by a save has no descriptor. Read through the C library, a record
    // would cost a whole buffer's copy around it; the store gives the record alone.
    size_t held = 0;
    if (fd < 0 && ReadHeldStreamAt(m_file, offset, buffer, count, held)) return static_cast<unsigned>(held);
    // What the stream holds read ahead is given back first (nothing, unless it was read before).
    if (fd < 0 || std::fflush(m_file) != 0) return Seek(offset, begin) == offset ? Read(buffer, count) : 0;
    unsigned done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, static_cast<char*>(buffer) + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<unsigned>(got);
    }
    return done;
}

bool CFile::Write(const void* buffer, unsigned count) {
    if (!m_file) return false;
    if (count == 0) return true;
    return std::fwrite(buffer, 1, count, m_file) == count;
}

namespace {

// pwritev of the whole of pieces [first, last), which lie back to back from offset on.
bool WriteRun(int fd, const std::vector<CFile::CPiece>& pieces, size_t first, size_t last) {
    std::vector<iovec> parts;
    parts.reserve(last - first);
    for (size_t i = first; i < last; ++i) parts.push_back({const_cast<void*>(pieces[i].m_data), pieces[i].m_size});
    off_t offset = static_cast<off_t>(pieces[first].m_offset);
    size_t next = 0;
    while (next < parts.size()) {
        const int count = static_cast<int>(std::min<size_t>(parts.size() - next, IOV_MAX));
        const ssize_t written = ::pwritev(fd, parts.data() + next, count, offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        offset += written;
        // Step over what went out; a short write leaves the rest of a part for the next call.
        size_t left = static_cast<size_t>(written);
        while (next < parts.size() && left >= parts[next].iov_len) left -= parts[next++].iov_len;
        if (left) {
            parts[next].iov_base = static_cast<char*>(parts[next].iov_base) + left;
            parts[next].iov_len -= left;
        }
    }
    return true;
}

}  // namespace

// Streams without a descriptor that the store does not take pieces from (none, as long as a save
// holds the file) take them one by one. A piece that starts where the last one ended follows it
// without a seek: a seek hands the stream's buffer to the store, which compares what it is given
// with the disk, so a run of records goes out in a few large blocks instead of one comparison a
// record.
bool CFile::WriteEachPiece(const std::vector<CPiece>& pieces) {
    bool written = true;
    int64_t at = -1;  // where the last piece, written whole, left the stream
    for (const CPiece& piece : pieces) {
        const bool placed = piece.m_offset >= 0 && (piece.m_offset == at || Seek(piece.m_offset, begin) == piece.m_offset);
        const bool whole = placed && Write(piece.m_data, piece.m_size);
        at = whole ? piece.m_offset + piece.m_size : -1;
        written = whole && written;
    }
    return written;
}

bool CFile::WritePieces(const std::vector<CPiece>& pieces) {
    if (!m_file) return false;
    if (pieces.empty()) return true;
    if (std::fflush(m_file) != 0) return false;
    const int fd = fileno(m_file);
    bool written = true;
    // A stream of a file held by a save has no descriptor: the store takes the pieces straight.
    if (fd < 0 && !WriteHeldPieces(m_file, pieces, written)) return WriteEachPiece(pieces);
    for (size_t first = 0, i = 1; fd >= 0 && i <= pieces.size(); ++i) {
        const CPiece& previous = pieces[i - 1];
        if (i < pieces.size() && pieces[i].m_offset == previous.m_offset + previous.m_size) continue;
        if (pieces[first].m_offset < 0 || !WriteRun(fd, pieces, first, i)) written = false;
        first = i;
    }
    const CPiece& last = pieces.back();
    return Seek(last.m_offset + last.m_size, begin) == last.m_offset + last.m_size && written;
}

int64_t CFile::GetLength() const {
    if (!m_file) return 0;
    struct stat info;
    std::fflush(m_file);
    if (fileno(m_file) >= 0) return ::fstat(fileno(m_file), &info) == 0 ? static_cast<int64_t>(info.st_size) : 0;
    // A file held by a save in progress has no descriptor: its end is asked of the stream.
    const off_t here = ftello(m_file);
    const off_t end = fseeko(m_file, 0, SEEK_END) == 0 ? ftello(m_file) : 0;
    fseeko(m_file, here, SEEK_SET);
    return static_cast<int64_t>(end);
}

bool CFile::Flush() { return m_file && std::fflush(m_file) == 0; }

bool CFile::GetStatus(const char* path, CFileStatus& status) {
    std::string resolved = ResolvePath(path);
    bool held = false;
    int64_t size = 0;
    if (HeldFileStatus(resolved, held, size)) {
        if (!held) return false;
    } else {
        struct stat info;
        if (::stat(resolved.c_str(), &info) != 0) return false;
        size = static_cast<int64_t>(info.st_size);
    }
    status.m_size = size;
    status.m_szFullName = CString(resolved);
    return true;
}

bool CStdioFile::ReadString(CString& line) {
    line.Empty();
    if (!m_file) return false;
    std::string text;
    int c;
    bool any = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') break;
        text += static_cast<char>(c);
    }
    if (!any) return false;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line = CString(text);
    return true;
}

bool CStdioFile::WriteString(const char* text) {
    if (!m_file || !text) return false;
    return std::fputs(text, m_file) >= 0;
}

bool CStdioFile::WriteText(std::string_view text) {
    if (!m_file) return false;
    return ::fwrite_unlocked(text.data(), 1, text.size(), m_file) == text.size();
}
