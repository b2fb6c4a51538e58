#include "core/Journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Crc32.h"
#include "core/Folders.h"
#include "core/HeldFile.h"
#include "core/Stopwatch.h"
#include "platform/Paths.h"

namespace {

// The journal: one record per save, laid one after the other from its start. A record is a
// head, one entry per changed file, and a tail that makes it complete.
//   head   "QUAVJNL2" (or "QUAVJNL3", see below), uint64 generation, uint32 sequence (0 for
//          the first record of a generation), int64 length of the whole record
//   entry  uint32 path length, the path inside the league folder, uint8 kind (0 the file is
//          removed, 1 it holds what follows, 2 see below), int64 kept bytes of the old file,
//          int64 new length, uint32 piece count, then per piece int64 offset, uint32 size and
//          the bytes
//   tail   "QUAVJEND", uint32 entry count, uint32 CRC-32 of all before the tail, int64 length
//          of all before the tail
// A save that makes many files where there were none (a run of days makes thousands of box
// scores) writes them once, in their places, instead of into its record and again from it. Its
// record, "QUAVJNL3", holds each as an entry of kind 2 (its path, no kept bytes, its length, no
// pieces), and is followed by a seal: "QUAVSEAL", uint64 generation and uint32 sequence of the
// record. The record is flushed first, then the new files are written and the file system
// flushed, then the seal is written and flushed, and only then do the save's other files change.
// A recovery that finds such a record whole but not sealed knows that nothing else of its save
// reached the files: it removes the save's new files and stops before it. Sealed, its new files
// are there, as the later saves left them.
// Earlier versions wrote a journal of one save with the head "QUAVJNL1" and no generation,
// sequence or length: it is still read.
constexpr char kHead[8] = {'Q', 'U', 'A', 'V', 'J', 'N', 'L', '1'};
constexpr char kRecordHead[8] = {'Q', 'U', 'A', 'V', 'J', 'N', 'L', '2'};
constexpr char kRecordHeadWithNewFiles[8] = {'Q', 'U', 'A', 'V', 'J', 'N', 'L', '3'};
constexpr uint8_t kNewFileWritten = 2;  // the kind of an entry of a new file written in its place
constexpr char kSeal[8] = {'Q', 'U', 'A', 'V', 'S', 'E', 'A', 'L'};
constexpr size_t kSealSize = 8 + 8 + 4;
constexpr size_t kRecordHeadSize = 8 + 8 + 4 + 8;
constexpr char kTail[8] = {'Q', 'U', 'A', 'V', 'J', 'E', 'N', 'D'};
constexpr size_t kTailSize = 8 + 4 + 4 + 8;


// Lowers a text's ASCII capitals in place.
void LowerInPlace(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
}

std::string Lower(std::string text) {
    LowerInPlace(text);
    return text;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool IsFolderOnDisk(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool SyncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool SyncFolder(const std::string& folder) { return SyncPath(folder, O_RDONLY | O_DIRECTORY); }

// Threads a process keeps between tasks, and the lock over their work. A fork lets through none
// of them, and one still starting, or working beside the fork, may hold a lock of the memory
// allocator (the address sanitizer's takes none around a fork) that the child would then wait on
// for ever: before a fork every thread made has started and the lock is held, each thread
// waiting on it or at work that takes no memory, until the fork is made (see PrepareForForks).
class CKeptThreads {
public:
    // Holds the lock from a fork's start to its end, once every thread made has started.
    void HoldForFork() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_started.wait(lock, [this] { return m_running == m_made; });
        lock.release();
    }
    void ReleaseAfterFork() { m_lock.unlock(); }

protected:
    // Makes a thread that runs work(lock) with the lock held; the caller holds it.
    template <class F>
    void MakeThread(F work) {
        std::thread([this, work] {
            std::unique_lock<std::mutex> lock(m_lock);
            ++m_running;
            m_started.notify_all();
            work(lock);
        }).detach();
        ++m_made;
    }
    size_t Made() const { return m_made; }

    std::mutex m_lock;

private:
    std::condition_variable m_started;
    size_t m_made = 0;
    size_t m_running = 0;  // started and past the lock
};

// Threads kept to flush files side by side. Making a thread for every file of a flush and
// ending it after costs more than the flushes themselves on a quiet disk: its stack is mapped
// and unmapped, and every processor is told. The helpers wait between flushes instead; any
// thread may hand them a round of flushes, and rounds from several threads share them.
class CFlushHelpers : public CKeptThreads {
public:
    // Runs task(n) for every n below count, on the calling thread and the helpers, and returns
    // once every one has run.
    void RunAll(size_t count, const std::function<void(size_t)>& task) {
        CRound round{&task, count};
        std::unique_lock<std::mutex> lock(m_lock);
        m_rounds.push_back(&round);
        for (size_t idle = m_idle; idle + 1 < count && Made() < kHelpers; ++idle)
            MakeThread([this](std::unique_lock<std::mutex>& helper) { Help(helper); });
        m_work.notify_all();
        while (round.m_next < round.m_count) RunOne(round, lock);
        m_done.wait(lock, [&round] { return round.m_finished == round.m_count; });
        m_rounds.erase(std::find(m_rounds.begin(), m_rounds.end(), &round));
    }

private:
    // At most this many flushes run at once besides the caller's own.
    static constexpr size_t kHelpers = 32;

    struct CRound {
        const std::function<void(size_t)>* m_task;
        size_t m_count;
        size_t m_next = 0;
        size_t m_finished = 0;
    };

    // Runs the next task of a round, unlocked meanwhile.
    void RunOne(CRound& round, std::unique_lock<std::mutex>& lock) {
        const size_t n = round.m_next++;
        lock.unlock();
        (*round.m_task)(n);
        lock.lock();
        if (++round.m_finished == round.m_count) m_done.notify_all();
    }

    CRound* Waiting() const {
        const auto found = std::find_if(m_rounds.begin(), m_rounds.end(),
                                        [](const CRound* round) { return round->m_next < round->m_count; });
        return found == m_rounds.end() ? nullptr : *found;
    }

    void Help(std::unique_lock<std::mutex>& lock) {
        for (;;) {
            ++m_idle;
            m_work.wait(lock, [this] { return Waiting() != nullptr; });
            --m_idle;
            RunOne(*Waiting(), lock);
        }
    }

    std::condition_variable m_work;
    std::condition_variable m_done;
    std::vector<CRound*> m_rounds;  // handed over and not yet finished
    size_t m_idle = 0;  // helpers waiting for a round
};

void PrepareForForks();

// Where the one object of T for this process is kept, once made.
template <class T>
T*& ProcessOwnedSlot() {
    static T* owned = nullptr;
    return owned;
}

// One object of T for this process, made on first use; a child made by fork makes its own.
template <class T>
T& ProcessOwned() {
    T*& owned = ProcessOwnedSlot<T>();
    if (!owned) {
        PrepareForForks();
        owned = new T;
    }
    return *owned;
}

// The helpers of this process: they live as long as it does.
CFlushHelpers& FlushHelpers() { return ProcessOwned<CFlushHelpers>(); }

// Flushes open files (their bytes and length) and folders (their names) all at once: the file
// system joins flushes asked for together, so a handful costs about what one does.
bool FlushTogether(const std::vector<int>& files, const std::vector<std::string>& folders) {
    std::vector<int> folderFds;
    bool opened = true;
    for (const std::string& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) folderFds.push_back(fd);
        opened = opened && fd >= 0;
    }
    const size_t count = files.size() + folderFds.size();
    const int openError = errno;
    std::vector<int> errors(count, 0);  // each flush's error, 0 when it succeeded
    const std::function<void(size_t)> flush = [&](size_t n) {
        const bool ok = n < files.size() ? ::fdatasync(files[n]) == 0 : ::fsync(folderFds[n - files.size()]) == 0;
        errors[n] = ok ? 0 : errno != 0 ? errno : EIO;
    };
    if (count == 1) flush(0);
    else if (count > 1) FlushHelpers().RunAll(count, flush);
    for (int fd : folderFds) ::close(fd);
    // The caller reads the reason of a failure in errno, whichever thread met it.
    const auto failed = std::find_if(errors.begin(), errors.end(), [](int error) { return error != 0; });
    if (failed != errors.end()) errno = *failed;
    else if (!opened) errno = openError;
    return opened && failed == errors.end();
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, next, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool PwriteAll(int fd, const char* data, size_t size, int64_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
        offset += written;
    }
    return true;
}

// A journal entry read back: the same as a held file, without the disk under it.
struct CJournalEntry {
    std::string m_path;
    bool m_exists = false;
    int64_t m_keep = 0;
    int64_t m_length = 0;
    std::vector<std::pair<int64_t, std::string>> m_pieces;
    // The file as the save found it, mapped (its first m_keep bytes), when it did; the bytes
    // between pieces written together are read from there while the file is still that one.
    const char* m_mapped = nullptr;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_foundMissing = false;  // the save found no file there: it is made without a look first
    // Made where the save found no file and written in its place before its record was sealed
    // (kind 2): the record holds its length, not its bytes.
    bool m_writtenInPlace = false;
};

// Past this many files, one flush of the whole file system costs a fraction of one per file (a
// run of games makes thousands of box scores); a single game's save flushes its own files.
constexpr size_t kFilesFlushedOneByOne = 32;

// A save's new files are written in their places (see the journal's format) once they hold this
// many bytes together: writing them once instead of twice then saves more than the flush it takes
// besides the journal's and the files' own (a run of days of a season makes some 30 MB of box
// scores and game logs, a week under 2 MB). A save whose files are flushed beside the game keeps
// them in its record: that flush would hold up the game.
constexpr int64_t kNewBytesWrittenInPlace = int64_t(8) << 20;

// The files and folders an applied journal changed, to be flushed before the journal goes.
struct CApplied {
    std::vector<int> m_files;            // open, written
    std::vector<ino_t> m_inodes;         // of every file noted, once each
    std::vector<std::string> m_folders;  // gained or lost a name
    size_t m_count = 0;
    size_t m_firstOfSave = 0;  // the count before the save being applied
    bool m_many = false;       // one save wrote more files than are flushed one by one

    ~CApplied() { CloseFiles(); }
    bool Many() const { return m_many; }
    // Whether no file was written and no folder changed.
    bool Empty() const { return m_count == 0 && m_folders.empty(); }
    void CloseFiles() {
        for (int fd : m_files) ::close(fd);
        m_files.clear();
    }
    // The files of the next save follow: those of a journal's earlier saves are flushed one by
    // one however many they make together.
    void BeginSave() { m_firstOfSave = m_count; }
    // A file written: kept open to be flushed, unless the whole file system will be or it is
    // kept already (written by an earlier save of the journal).
    void NoteFile(int fd, ino_t inode) {
        if (!m_many && std::find(m_inodes.begin(), m_inodes.end(), inode) != m_inodes.end()) {
            ::close(fd);
            return;
        }
        m_inodes.push_back(inode);
        m_files.push_back(fd);
        m_many = m_many || ++m_count - m_firstOfSave > kFilesFlushedOneByOne;
        if (m_many) CloseFiles();
    }
    void NoteFolder(const std::string& folder) {
        if (std::find(m_folders.begin(), m_folders.end(), folder) == m_folders.end()) m_folders.push_back(folder);
    }
};

// Makes the folders of a path inside the league folder that a kill took before they reached the disk.
void MakeFoldersOf(const std::string& path, const std::string& top, CApplied& applied) {
    const std::string folder = FolderOf(path);
    if (folder.size() <= top.size() || IsFolderOnDisk(folder)) return;
    MakeFoldersOf(folder, top, applied);
    if (MakeFolderNoted(folder)) applied.NoteFolder(FolderOf(folder));
}

using CEntryPieces = std::vector<std::pair<int64_t, std::string>>;

// Writes an entry's pieces to a file that holds what lies around them, leaving it as writing each
// one in its order does (a later piece over an earlier one where they overlap, zero bytes between
// the file's end and a piece beyond it), in a write for each run of pieces close together (see
// CHeldFile::kDiskBlock). Writing the file's own bytes between them again changes nothing, so an
// entry applied twice, or over a file a kill left half applied, still leaves what applying it once
// does. The file's bytes are read from disk, or from a mapping of it when there is one, size
// bytes long (the file's length, or less).
bool WritePieces(int fd, const CEntryPieces& pieces, const char* mapped, int64_t size) {
    const auto endOf = [&](size_t n) { return pieces[n].first + static_cast<int64_t>(pieces[n].second.size()); };
    // The pieces by offset; those at one offset in their order.
    thread_local std::vector<size_t> order;
    order.clear();
    for (size_t n = 0; n < pieces.size(); ++n)
        if (!pieces[n].second.empty()) order.push_back(n);
    const auto byOffset = [&](size_t a, size_t b) { return pieces[a].first < pieces[b].first; };
    // A save's own pieces come in their order.
    if (!std::is_sorted(order.begin(), order.end(), byOffset)) std::stable_sort(order.begin(), order.end(), byOffset);
    thread_local std::vector<char> scratch;
    bool written = true;
    for (size_t first = 0, last = 0; written && first < order.size(); first = last) {
        const int64_t start = pieces[order[first]].first;
        int64_t end = endOf(order[first]);
        // Pieces that overlap always join: the runs are written one after the other.
        for (last = first + 1; last < order.size(); ++last) {
            const int64_t offset = pieces[order[last]].first;
            const int64_t reach = std::max(end, endOf(order[last]));
            const bool close = offset / CHeldFile::kDiskBlock <= (end - 1) / CHeldFile::kDiskBlock + 1;
            if (offset >= end && (!close || reach - start > CHeldFile::kLongestWrite)) break;
            end = reach;
        }
        if (last == first + 1) {
            const std::string& bytes = pieces[order[first]].second;
            written = PwriteAll(fd, bytes.data(), bytes.size(), start);
            continue;
        }
        const auto length = static_cast<size_t>(end - start);
        char* const run = ScratchBytes(scratch, length);
        size_t present = 0;
        if (!mapped) {
            present = PreadSome(fd, run, length, start);
        } else if (start < size) {
            present = static_cast<size_t>(std::min(end, size) - start);
            std::memcpy(run, mapped + start, present);
        }
        std::memset(run + present, 0, length - present);
        std::sort(order.begin() + static_cast<ptrdiff_t>(first), order.begin() + static_cast<ptrdiff_t>(last));
        for (size_t k = first; k < last; ++k) {
            const auto& [offset, bytes] = pieces[order[k]];
            std::memcpy(run + (offset - start), bytes.data(), bytes.size());
        }
        written = PwriteAll(fd, run, length, start);
    }
    return written;
}

// Whether the pieces write every byte from one offset up to another.
bool PiecesCover(const CEntryPieces& pieces, int64_t from, int64_t to) {
    if (from >= to) return true;
    thread_local std::vector<std::pair<int64_t, int64_t>> spans;
    spans.clear();
    for (const auto& [offset, bytes] : pieces)
        if (!bytes.empty()) spans.emplace_back(offset, offset + static_cast<int64_t>(bytes.size()));
    if (!std::is_sorted(spans.begin(), spans.end())) std::sort(spans.begin(), spans.end());
    for (const auto& [start, end] : spans) {
        if (start > from) return false;
        from = std::max(from, end);
        if (from >= to) return true;
    }
    return false;
}

size_t FilesBeforeFlush();

// Files that others took the place of (see WriteAfresh), and finished journals, closed on a
// thread of their own, side by side on the flushing helpers: the close of such a file gives its blocks back, and this file
// system tells the disk of every block given back and waits for it, a millisecond or more a file.
// Nothing waits for them; a process that ends first has them closed by the system.
class CReleaser : public CKeptThreads {
public:
    // Whether it may take another file: it keeps no more open than a save's flush does.
    bool HasRoom() {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_waiting.size() + m_closing.size() < FilesBeforeFlush();
    }
    void Take(int fd) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_waiting.push_back(fd);
        m_work.notify_one();
        if (Made() == 0) MakeThread([this](std::unique_lock<std::mutex>& lock) { Run(lock); });
    }

private:
    // Its thread asks the allocator for nothing but under the helpers' lock (their list of
    // rounds): the two lists of files trade places and keep their room, and the task that closes
    // them is made with the releaser.
    void Run(std::unique_lock<std::mutex>& lock) {
        for (;;) {
            m_work.wait(lock, [this] { return !m_waiting.empty(); });
            m_closing.swap(m_waiting);
            lock.unlock();
            m_helpers.RunAll(m_closing.size(), m_close);
            lock.lock();
            m_closing.clear();
        }
    }

    CFlushHelpers& m_helpers = FlushHelpers();  // made on the taker's thread, not on its own
    std::condition_variable m_work;
    std::vector<int> m_waiting;
    std::vector<int> m_closing;  // being closed by its thread
    const std::function<void(size_t)> m_close = [this](size_t n) { ::close(m_closing[n]); };
};

// The releaser of this process; a child made by fork, which has none of its parent's threads,
// makes its own.
CReleaser& Releaser() { return ProcessOwned<CReleaser>(); }

// Beside a file, the name of the new file written to take its place.
constexpr const char* kAfreshSuffix = ".afresh";

// A file written whole again that comes out a block or more shorter is written anew under a name
// beside it, which is then renamed over it; the old file (old, open) goes to the releaser.
// Cutting it short would give its blocks back there and then, and the save would wait for the
// disk: a season's box scores and game logs, written over those of the season before, come out
// shorter by the thousand. False when the releaser is full or the new file could not be made,
// written or put in place: the old one is then as it was, still open, to be written where it is.
bool WriteAfresh(const std::string& path, const CJournalEntry& entry, int old, const struct stat& oldInfo,
                 CApplied& applied) {
    if (!Releaser().HasRoom()) return false;
    const std::string fresh = path + kAfreshSuffix;
    const int fd = CreateFileNoted(fresh, O_RDWR | O_TRUNC | O_CLOEXEC, oldInfo.st_mode & 07777);
    if (fd < 0) return false;
    struct stat info {};
    // The pieces lie within the new length and cover it: they leave the file as long as it is to be.
    if (::fstat(fd, &info) != 0 || !WritePieces(fd, entry.m_pieces, nullptr, 0) || !RenameFileNoted(fresh, path)) {
        ::close(fd);
        RemoveFileNoted(fresh);
        return false;
    }
    applied.NoteFolder(FolderOf(path));
    Releaser().Take(old);
    applied.NoteFile(fd, info.st_ino);
    return true;
}

bool ApplyEntry(const std::string& leagueFolder, const CJournalEntry& entry, CApplied& applied) {
    // A new file written in its place is there: its record was sealed only once it was flushed.
    if (entry.m_writtenInPlace) return true;
    const std::string path = leagueFolder + "/" + entry.m_path;
    if (!entry.m_exists) {
        if (RemoveFileNoted(path)) {
            applied.NoteFolder(FolderOf(path));
            return true;
        }
        return errno == ENOENT;
    }
    // A file there is in folders that are there. It is read too: the bytes between pieces
    // written together are its own. A new box score or game log is made at once, in its folder
    // when that is there.
    const auto make = [&] {
        const int made = CreateFileNoted(path, O_RDWR | O_CLOEXEC, 0644);
        if (made >= 0) applied.NoteFolder(FolderOf(path));
        return made;
    };
    int fd = entry.m_foundMissing ? make() : ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        MakeFoldersOf(path, leagueFolder, applied);
        fd = make();
    }
    if (fd < 0) return false;
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0;
    const auto blocks = [](int64_t length) { return (length + CHeldFile::kDiskBlock - 1) / CHeldFile::kDiskBlock; };
    if (written && blocks(info.st_size) > blocks(entry.m_length) && PiecesCover(entry.m_pieces, 0, entry.m_length) &&
        WriteAfresh(path, entry, fd, info, applied))
        return true;
    // What the file holds past what is kept goes, unless the pieces write all of it over (a box
    // score or a news file written whole again): cutting a file gives its blocks back, and this
    // file system may then tell the disk they are free and wait for it, only to take them again
    // for the writes. Its length is set after them.
    const bool cut = written && info.st_size > entry.m_keep && !PiecesCover(entry.m_pieces, entry.m_keep, entry.m_length);
    if (cut) written = ::ftruncate(fd, entry.m_keep) == 0;
    const int64_t kept = std::min<int64_t>(info.st_size, entry.m_keep);
    const bool mapped = entry.m_mapped && info.st_dev == entry.m_device && info.st_ino == entry.m_inode;
    written = written && WritePieces(fd, entry.m_pieces, mapped ? entry.m_mapped : nullptr, kept);
    int64_t length = cut ? kept : static_cast<int64_t>(info.st_size);
    for (const auto& [offset, bytes] : entry.m_pieces)
        if (!bytes.empty()) length = std::max(length, offset + static_cast<int64_t>(bytes.size()));
    // A length the writes left as it is to be is not set again: setting it, even to the same,
    // has the file system work through the file's end and mark the file changed.
    if (length != entry.m_length) written = written && ::ftruncate(fd, entry.m_length) == 0;
    applied.NoteFile(fd, info.st_ino);
    return written;
}

bool SyncFileSystemOf(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

// Writes the new files of a save's record in their places and flushes the file system, before
// anything else of the save reaches the files. They are thousands in a few folders: the indexes
// of those folders are dropped rather than told of each. False (errno says why) when one could
// not be made or written, or the flush failed.
bool WriteNewFilesInPlace(const std::string& leagueFolder, const std::vector<CJournalEntry>& entries) {
    std::vector<std::string> folders;
    const auto forgetFolders = [&folders] {
        const int error = errno;
        for (const std::string& folder : folders) ForgetFolderIndexOf(folder + "/");
        errno = error;
    };
    for (const CJournalEntry& entry : entries) {
        if (!entry.m_writtenInPlace) continue;
        const std::string path = leagueFolder + "/" + entry.m_path;
        std::string folder = FolderOf(path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            forgetFolders();
            return false;
        }
        int64_t end = 0;
        for (const auto& [offset, bytes] : entry.m_pieces) end = std::max(end, offset + int64_t(bytes.size()));
        const bool written = WritePieces(fd, entry.m_pieces, nullptr, 0) &&
                             (end == entry.m_length || ::ftruncate(fd, entry.m_length) == 0);
        const int error = errno;
        ::close(fd);
        errno = error;
        if (!written) {
            forgetFolders();
            return false;
        }
    }
    forgetFolders();
    return SyncFileSystemOf(leagueFolder);
}

// Removes the new files a record wrote in its place (those that reached the disk), noting their
// folders to be flushed. False (errno says why) when one could not be removed.
bool TakeBackNewFiles(const std::string& leagueFolder, const std::vector<CJournalEntry>& entries, CApplied& applied) {
    for (const CJournalEntry& entry : entries) {
        if (!entry.m_writtenInPlace) continue;
        const std::string path = leagueFolder + "/" + entry.m_path;
        // A folder in its place, or in place of its folder, is none of the save's.
        if (RemoveFileNoted(path))
            applied.NoteFolder(FolderOf(path));
        else if (errno != ENOENT && errno != ENOTDIR && errno != EISDIR)
            return false;
    }
    return true;
}

// Flushes what an applied journal wrote: its files' bytes, then the folders that gained or lost
// a name.
bool FlushApplied(const std::string& leagueFolder, const CApplied& applied) {
    if (applied.Many()) return SyncFileSystemOf(leagueFolder);
    return FlushTogether(applied.m_files, applied.m_folders);
}

// Applies every entry; false when one could not be applied (errno says why).
bool ApplyEntries(const std::string& leagueFolder, const std::vector<CJournalEntry>& entries, CApplied& changes) {
    bool applied = true;
    int error = 0;
    for (const CJournalEntry& entry : entries) {
        if (ApplyEntry(leagueFolder, entry, changes)) continue;
        if (applied) error = errno;
        applied = false;
    }
    if (!applied) errno = error;
    return applied;
}

// Flushes what an applied journal wrote and removes the journal. A journal still open (journal)
// loses its name first and is closed by the releaser, which gives its blocks back (a season
// saved as one writes tens of megabytes into it).
bool FinishApplied(const std::string& leagueFolder, const CApplied& changes, int journal = -1) {
    const bool flushed = FlushApplied(leagueFolder, changes);
    if (flushed) ::unlink((leagueFolder + "/" + JOURNAL_FILE).c_str());
    if (journal >= 0) {
        if (flushed && Releaser().HasRoom())
            Releaser().Take(journal);
        else
            ::close(journal);
    }
    return flushed;
}

// What a journal holds: the saves to finish, in their order, and the entries of a save after
// them whose record is whole but not sealed, whose new files are to be taken back.
struct CJournalSaves {
    std::vector<std::vector<CJournalEntry>> m_finished;
    std::vector<CJournalEntry> m_unsealed;
    bool Empty() const { return m_finished.empty() && m_unsealed.empty(); }
};

// Takes back the new files of a save not sealed, applies every save's entries in their order,
// flushes what they wrote, and removes the journal.
bool ApplyJournal(const std::string& leagueFolder, const CJournalSaves& saves) {
    CApplied changes;
    if (!TakeBackNewFiles(leagueFolder, saves.m_unsealed, changes)) return false;
    bool applied = true;
    int error = 0;
    for (const std::vector<CJournalEntry>& entries : saves.m_finished) {
        if (ApplyEntries(leagueFolder, entries, changes)) continue;
        if (applied) error = errno;
        applied = false;
    }
    if (!applied) errno = error;
    return applied && FinishApplied(leagueFolder, changes);
}

// Flushes the files of a journal's saves on a thread of its own. A save is safe once its record
// is on disk, and its files are written (to the system's cache) right after: flushing them need
// not hold up the game. It runs beside the next games, which go on adding their records to the
// journal; the journal starts again only once the files of every record in it are flushed.
class CFinisher {
public:
    ~CFinisher() {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    // Hands over an applied save; the finisher is idle (Wait was called).
    void Hand(const std::string& leagueFolder, std::unique_ptr<CApplied> changes) {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_folder = leagueFolder;
            m_changes = std::move(changes);
        }
        m_changed.notify_all();
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }

    // Whether it is still flushing what was handed over last.
    bool Busy() {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_changes != nullptr;
    }

    // Waits until the save handed over last is finished. Its league folder and the reason it
    // failed (errno), or 0; told once.
    std::pair<std::string, int> Wait() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return !m_changes; });
        return {std::exchange(m_finishedFolder, std::string()), std::exchange(m_error, 0)};
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            m_changed.wait(lock, [this] { return m_changes || m_stop; });
            if (!m_changes) return;
            const std::string folder = m_folder;
            lock.unlock();
            const int error = FlushApplied(folder, *m_changes) ? 0 : errno != 0 ? errno : EIO;
            lock.lock();
            m_changes.reset();
            m_finishedFolder = folder;
            m_error = error;
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::string m_folder;
    std::unique_ptr<CApplied> m_changes;  // the save being finished, or none
    std::string m_finishedFolder;
    int m_error = 0;
    bool m_stop = false;
    std::thread m_thread;
};

bool g_finishInBackground = false;
CFinisher* g_finisher = nullptr;
pid_t g_finisherOwner = 0;

void FinishEarlierSave();

// Holds the threads the process keeps still across a fork, once every save is finished.
void HoldThreadsForFork() {
    FinishEarlierSave();
    if (CReleaser* releaser = ProcessOwnedSlot<CReleaser>()) releaser->HoldForFork();
    if (CFlushHelpers* helpers = ProcessOwnedSlot<CFlushHelpers>()) helpers->HoldForFork();
}

// Lets them go again, in the parent and in the child (which leaves them).
void ReleaseThreadsAfterFork() {
    if (CFlushHelpers* helpers = ProcessOwnedSlot<CFlushHelpers>()) helpers->ReleaseAfterFork();
    if (CReleaser* releaser = ProcessOwnedSlot<CReleaser>()) releaser->ReleaseAfterFork();
}

// A child made by fork has no thread of its parent's, and must not write to its parent's journal:
// before a fork every save of the parent is finished and its kept threads are held still (see
// CKeptThreads); the child leaves its parent's finisher, helpers and releaser and makes its own.
void PrepareForForks() {
    static const bool registered = [] {
        ::pthread_atfork(HoldThreadsForFork, ReleaseThreadsAfterFork, [] {
            ReleaseThreadsAfterFork();
            ProcessOwnedSlot<CReleaser>() = nullptr;
            ProcessOwnedSlot<CFlushHelpers>() = nullptr;
            g_finisher = nullptr;
        });
        return true;
    }();
    (void)registered;
}

// The finisher of this process.
CFinisher& Finisher() {
    PrepareForForks();
    if (!g_finisher) {
        g_finisher = new CFinisher;
        g_finisherOwner = ::getpid();
    }
    return *g_finisher;
}

bool RecoverFolder(const std::string& folder);

// The files of a journal's saves are handed to the finisher once they are this many, and the
// journal starts again once it is this long. A game changes up to a dozen files, its two new box
// score and log among them; the rest, the players' file above all, are the same from game to
// game, and a flush writes each block changed since the last one once, however many games
// changed it: a club's players lie on some 80 blocks and play about one game in fifteen, so a
// flush covering a hundred games writes about a sixth of the blocks that one covering fifteen
// does (the journal's own flush, which a save waits for, then shares the disk far less). Each
// file is kept open until its flush, so the count stays well within the descriptors the
// program may open. Past that length every save hands its files over as soon as the finisher
// is idle, and the journal starts again at the first save that finds all of them flushed; only
// a journal that has grown to kJournalBytesBeforeWaiting waits for their flush before its next
// record.
size_t FilesBeforeFlush() {
    static const size_t files = [] {
        rlimit open{};
        const rlim_t limit = ::getrlimit(RLIMIT_NOFILE, &open) == 0 ? open.rlim_cur : 1024;
        return static_cast<size_t>(std::clamp<rlim_t>(limit / 4, 16, 256));
    }();
    return files;
}
constexpr int64_t kJournalBytesBeforeRestart = int64_t(16) << 20;
constexpr int64_t kJournalBytesBeforeWaiting = int64_t(24) << 20;

// The journal of the league folder being saved to, open between saves while saves finish in the
// background; otherwise each save makes and removes its own.
struct CJournalFile {
    int m_fd = -1;
    pid_t m_owner = 0;
    std::string m_folder;  // the league folder it lies in
    int64_t m_end = 0;     // where the next record goes
    uint64_t m_generation = 0;
    uint32_t m_sequence = 0;  // the next record's
    int64_t m_laid = 0;       // bytes written from its start, records or zero bytes ahead of them
    bool m_made = false;      // made for this record: its name is flushed with it
    std::unique_ptr<CApplied> m_touched = std::make_unique<CApplied>();  // files since the last flush

    // Starts the journal again from its start, under a new generation: every earlier record's
    // files are flushed.
    void Restart() {
        m_end = 0;
        ++m_generation;
        m_sequence = 0;
    }
    // Closes it, leaving the file; what its saves touched is handed back.
    std::unique_ptr<CApplied> Close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        m_laid = 0;
        return std::exchange(m_touched, std::make_unique<CApplied>());
    }
} g_journal;

// Waits for the files the finisher is flushing; when that failed, the journal is finished from
// the disk, as at a start (when that fails too, it stays for the league's next loading).
void WaitForFinisher() {
    if (!g_finisher) return;
    const auto [folder, error] = Finisher().Wait();
    if (error == 0) return;
    if (g_journal.m_fd >= 0 && g_journal.m_folder == folder) g_journal.Close();
    RecoverFolder(folder);
}

// Starts the journal again from its start once the files of every record in it are flushed:
// at once when they are (every file touched since was handed to the finisher, which is done),
// else, when the journal is long enough, after flushing them.
void RestartJournal() {
    if (g_journal.m_touched->Empty() && !(g_finisher && Finisher().Busy())) {
        WaitForFinisher();
        if (g_journal.m_fd >= 0) g_journal.Restart();
        return;
    }
    if (g_journal.m_end < kJournalBytesBeforeWaiting) return;
    WaitForFinisher();
    if (g_journal.m_fd < 0) return;
    if (FlushApplied(g_journal.m_folder, *g_journal.m_touched)) {
        g_journal.m_touched = std::make_unique<CApplied>();
        g_journal.Restart();
        return;
    }
    const std::string folder = g_journal.m_folder;
    g_journal.Close();
    RecoverFolder(folder);
}

// Flushes the files of the journal's saves and removes it. False, the journal kept, when the
// flush failed (errno says why).
bool FinishJournal() {
    if (g_journal.m_fd < 0) return true;
    const std::string folder = g_journal.m_folder;
    const int journal = std::exchange(g_journal.m_fd, -1);
    const std::unique_ptr<CApplied> touched = g_journal.Close();
    return FinishApplied(folder, *touched, journal);
}

// Waits until every save is finished: its files flushed and the journal removed (or, when that
// fails, kept for the league's next loading).
void FinishEarlierSave() {
    if (g_finisher && g_finisherOwner != ::getpid()) g_finisher = nullptr;
    if (g_journal.m_fd >= 0 && g_journal.m_owner != ::getpid()) g_journal.Close();
    WaitForFinisher();
    const std::string folder = g_journal.m_folder;
    if (!FinishJournal()) RecoverFolder(folder);
}

// At the program's end the last save is finished.
struct CFinisherEnd {
    ~CFinisherEnd() {
        if (g_journal.m_fd >= 0 && g_journal.m_owner == ::getpid()) FinishEarlierSave();
        if (g_finisher && g_finisherOwner == ::getpid()) delete std::exchange(g_finisher, nullptr);
    }
} g_finisherEnd;

// Reads a journal whole; false when it is incomplete or damaged in any way. A checksum only
// tells that the journal is the one written: every count, size and length is still checked
// against what is left of its part (the tail's fields against the tail, the entries against
// the body before the tail) before it is used, so that a journal damaged before its checksum was
// made is dropped like an incomplete one.
class CJournalReader {
public:
    // A journal, or a record of one, that lies in bytes [first, last) with a head of headSize
    // bytes (checked by the caller).
    // newFiles: whether its entries may be new files written in their places.
    CJournalReader(const std::string& bytes, size_t first, size_t last, size_t headSize, bool newFiles = false)
        : m_bytes(bytes), m_first(first), m_last(last), m_headSize(headSize), m_newFiles(newFiles) {}

    bool Read(std::vector<CJournalEntry>& entries) {
        if (m_last - m_first < m_headSize + kTailSize) return false;
        const size_t body = m_last - kTailSize;
        if (std::memcmp(m_bytes.data() + body, kTail, sizeof kTail) != 0) return false;
        m_at = body + sizeof kTail;
        m_end = m_last;
        uint32_t count = 0, crc = 0;
        int64_t length = 0;
        if (!Take(count) || !Take(crc) || !Take(length) || length != static_cast<int64_t>(body - m_first)) return false;
        if (crc != Crc32(0, m_bytes.data() + m_first, body - m_first))
            return false;
        m_at = m_first + m_headSize;
        m_end = body;
        for (uint32_t n = 0; n < count; ++n) {
            CJournalEntry entry;
            if (!ReadEntry(entry)) return false;
            entries.push_back(std::move(entry));
        }
        return m_at == m_end;
    }

private:
    size_t Left() const { return m_end - m_at; }

    template <class T>
    bool Take(T& value) {
        if (Left() < sizeof value) return false;
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return true;
    }

    bool TakeText(size_t size, std::string& text) {
        if (Left() < size) return false;
        text.assign(m_bytes.data() + m_at, size);
        m_at += size;
        return true;
    }

    // A path the save could have held: inside the league folder, naming a file, not the journal.
    static bool IsHeldPath(const std::string& path) {
        if (path.empty() || path.front() == '/' || path.back() == '/') return false;
        if (path.find('\0') != std::string::npos || path.find("..") != std::string::npos ||
            path.find("//") != std::string::npos)
            return false;
        return Lower(path) != JOURNAL_FILE;
    }

    bool ReadEntry(CJournalEntry& entry) {
        uint32_t pathSize = 0, pieces = 0;
        uint8_t exists = 0;
        if (!Take(pathSize) || !TakeText(pathSize, entry.m_path) || !Take(exists) || !Take(entry.m_keep) ||
            !Take(entry.m_length) || !Take(pieces))
            return false;
        if (!IsHeldPath(entry.m_path)) return false;
        entry.m_exists = exists != 0;
        // The kept bytes and every piece lie within the new length.
        if (entry.m_keep < 0 || entry.m_length < entry.m_keep) return false;
        if (exists == kNewFileWritten) {
            entry.m_writtenInPlace = true;
            return m_newFiles && entry.m_keep == 0 && pieces == 0;
        }
        if (exists > 1) return false;
        for (uint32_t k = 0; k < pieces; ++k) {
            int64_t offset = 0;
            uint32_t size = 0;
            std::string bytes;
            if (!Take(offset) || !Take(size) || offset < 0 || offset > entry.m_length - int64_t(size) ||
                !TakeText(size, bytes))
                return false;
            entry.m_pieces.emplace_back(offset, std::move(bytes));
        }
        return true;
    }

    const std::string& m_bytes;
    size_t m_first;
    size_t m_last;
    size_t m_headSize;
    bool m_newFiles;
    size_t m_at = 0;
    size_t m_end = 0;
};

template <class T>
T FieldAt(const std::string& bytes, size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Whether a seal of the record of a generation and sequence lies at a place of the journal.
bool SealedAt(const std::string& bytes, size_t at, uint64_t generation, uint32_t sequence) {
    return bytes.size() - at >= kSealSize && std::memcmp(bytes.data() + at, kSeal, sizeof kSeal) == 0 &&
           FieldAt<uint64_t>(bytes, at + 8) == generation && FieldAt<uint32_t>(bytes, at + 16) == sequence;
}

// The saves a journal holds: the records from its start for as long as each is whole, follows
// the one before in the same generation and, when it wrote new files in their places, is sealed
// (a whole record not sealed ends them, its new files to be taken back); or the one save of a
// journal of earlier versions. None when the first is not whole.
CJournalSaves ReadSaves(const std::string& bytes) {
    CJournalSaves saves;
    std::vector<std::vector<CJournalEntry>>& finished = saves.m_finished;
    if (bytes.size() >= sizeof kHead && std::memcmp(bytes.data(), kHead, sizeof kHead) == 0) {
        std::vector<CJournalEntry> entries;
        if (CJournalReader(bytes, 0, bytes.size(), sizeof kHead).Read(entries)) finished.push_back(std::move(entries));
        return saves;
    }
    uint64_t generation = 0;
    for (size_t at = 0; bytes.size() - at >= kRecordHeadSize + kTailSize;) {
        const bool newFiles = std::memcmp(bytes.data() + at, kRecordHeadWithNewFiles, sizeof kRecordHead) == 0;
        if (!newFiles && std::memcmp(bytes.data() + at, kRecordHead, sizeof kRecordHead) != 0) break;
        const auto recordGeneration = FieldAt<uint64_t>(bytes, at + 8);
        const auto sequence = FieldAt<uint32_t>(bytes, at + 16);
        const auto length = FieldAt<int64_t>(bytes, at + 20);
        if (sequence != finished.size() || (!finished.empty() && recordGeneration != generation)) break;
        if (length < int64_t(kRecordHeadSize + kTailSize) || uint64_t(length) > bytes.size() - at) break;
        std::vector<CJournalEntry> entries;
        if (!CJournalReader(bytes, at, at + size_t(length), kRecordHeadSize, newFiles).Read(entries)) break;
        at += size_t(length);
        if (newFiles && !SealedAt(bytes, at, recordGeneration, sequence)) {
            saves.m_unsealed = std::move(entries);
            break;
        }
        if (newFiles) at += kSealSize;
        generation = recordGeneration;
        finished.push_back(std::move(entries));
    }
    return saves;
}

// Writes the journal through one descriptor, gathering the small fields and handing large
// pieces straight to the system, with the CRC-32 of everything written.
class CJournalWriter {
public:
    // length: what the record is to take, to size the buffer once.
    CJournalWriter(int fd, int64_t offset, int64_t length) : m_fd(fd), m_offset(offset) {
        m_buffer.reserve(static_cast<size_t>(std::min<int64_t>(length, kBufferSize)));
    }

    template <class T>
    void Put(const T& value) {
        Add(&value, sizeof value);
    }
    void Add(const void* data, size_t size) {
        m_length += static_cast<int64_t>(size);
        if (size >= kBufferSize) {
            Flush();
            m_crc = Crc32(m_crc, data, size);
            m_ok = m_ok && PwriteAll(m_fd, static_cast<const char*>(data), size, m_offset);
            m_offset += static_cast<int64_t>(size);
            return;
        }
        if (m_buffer.size() + size > kBufferSize) Flush();
        m_buffer.append(static_cast<const char*>(data), size);
    }
    bool Finish(uint32_t count) {
        const uint32_t crc = CrcOfAll();
        const int64_t length = m_length;
        Add(kTail, sizeof kTail);
        Add(&count, sizeof count);
        Add(&crc, sizeof crc);
        Add(&length, sizeof length);
        Flush();
        return m_ok;
    }

private:
    static constexpr size_t kBufferSize = 1 << 16;
    // The CRC of all added so far. The buffer's bytes are taken into it a buffer at a time: a
    // record's fields and pieces come a few bytes each, and a call per field costs the CRC
    // more than its bytes do.
    uint32_t CrcOfAll() {
        m_crc = Crc32(m_crc, m_buffer.data() + m_crcTaken, m_buffer.size() - m_crcTaken);
        m_crcTaken = m_buffer.size();
        return m_crc;
    }
    void Flush() {
        CrcOfAll();
        m_ok = m_ok && PwriteAll(m_fd, m_buffer.data(), m_buffer.size(), m_offset);
        m_offset += static_cast<int64_t>(m_buffer.size());
        m_buffer.clear();
        m_crcTaken = 0;
    }

    int m_fd;
    int64_t m_offset;
    std::string m_buffer;
    uint32_t m_crc = 0;
    size_t m_crcTaken = 0;  // bytes at the buffer's start already in m_crc
    int64_t m_length = 0;
    bool m_ok = true;
};

class CJournal;

// The buffers of closed streams, kept for the next streams: a game holds its news files open
// side by side, and fresh buffers would grow the heap and hand it back for every game.
constexpr size_t kStreamBufferSize = 1 << 16;
constexpr size_t kSpareStreamBuffers = 64;

std::vector<std::unique_ptr<char[]>>& SpareStreamBuffers() {
    static std::vector<std::unique_ptr<char[]>> spare;
    return spare;
}

std::unique_ptr<char[]> TakeStreamBuffer() {
    std::vector<std::unique_ptr<char[]>>& spare = SpareStreamBuffers();
    if (spare.empty()) return std::unique_ptr<char[]>(new char[kStreamBufferSize]);
    std::unique_ptr<char[]> buffer = std::move(spare.back());
    spare.pop_back();
    return buffer;
}

void GiveBackStreamBuffer(std::unique_ptr<char[]> buffer) {
    std::vector<std::unique_ptr<char[]>>& spare = SpareStreamBuffers();
    if (buffer && spare.size() < kSpareStreamBuffers) spare.push_back(std::move(buffer));
}

// A stream on a held file. Each call asks the journal afresh, so a stream that outlives its save
// reads and writes the disk, and joins the next save.
struct CHeldStream {
    CJournal* m_journal;
    std::string m_key;
    std::string m_path;
    bool m_append;
    bool m_writes = false;  // opened for writing
    int64_t m_position = 0;
    FILE* m_stream = nullptr;
    // The stream's own buffer: given none, the C library picks a small one of its own, and a
    // record would reach the held file in several writes.
    static constexpr size_t kBufferSize = kStreamBufferSize;
    std::unique_ptr<char[]> m_buffer{TakeStreamBuffer()};
    // The held file last found for it, while the journal's files are the ones it was found among
    // (m_heldAmong is the journal's m_filesMade then).
    CHeldFile* m_held = nullptr;
    uint64_t m_heldAmong = 0;
};

ssize_t StreamRead(void* cookie, char* data, size_t size);
// Up to size bytes of the stream's file at offset, as the save holds it or else as on disk.
size_t ReadHeldStream(CHeldStream& stream, int64_t offset, char* data, size_t size);
ssize_t StreamWrite(void* cookie, const char* data, size_t size);
int StreamSeek(void* cookie, off64_t* offset, int whence);
int StreamClose(void* cookie);

class CJournal : public CFileStore {
public:
    int m_depth = 0;
    uint64_t m_epoch = 0;  // see HeldFilesEpoch
    void (*m_atEnd)() = nullptr;  // see CallAtSaveEnd

    void Begin() {
        if (m_depth++ > 0) return;
        ++m_epoch;
        m_failure = CSaveFailure{};
        SetFileStore(this);
        const std::string folder = ResolvePath(g_programFolder + g_leagueName);
        // Files of another league kept mapped would keep their space on disk once removed.
        if (folder != m_folder) ForgetMappedFiles();
        m_folder = folder;
        m_active = !g_leagueName.IsEmpty() && IsFolderOnDisk(m_folder);
    }

    void End() {
        if (--m_depth > 0) return;
        ++m_epoch;
        m_active = false;
        ForgetResolvedPaths();
    }

    bool Commit();

    // The failure of the save just ended, until it is taken or the next save begins (a failure
    // that no one took is not blamed on a later save).
    void NoteFailure(int error, bool journalKept) { m_failure = CSaveFailure{error != 0 ? error : EIO, journalKept}; }
    CSaveFailure TakeFailure() { return std::exchange(m_failure, CSaveFailure{}); }

    bool Open(const std::string& resolved, const char* mode, FILE*& stream) override {
        if (!Holds(resolved)) return false;
        stream = nullptr;
        const std::string key = Lower(resolved);
        const bool update = std::strchr(mode, '+') != nullptr;
        CHeldFile* held = Find(key);
        if (mode[0] == 'r' && !update) {
            if (!held) return false;
            if (!held->m_exists) return Fail(ENOENT);
            return MakeStream(key, resolved, mode, false, held, stream);
        }
        // A file the save already holds is known to be a file in a folder: the disk need not
        // be asked again (news files are opened once for every line). A file on disk is in a
        // folder too: only a new one has its folder looked for.
        if (!held || !held->m_exists) {
            // A new file's folder was looked through as its path was resolved: its index tells
            // that the name is not there, and that the folder is.
            const bool missing = KnownMissing(resolved);
            struct stat info;
            const bool found = !missing && ::stat(resolved.c_str(), &info) == 0;
            if (found && S_ISDIR(info.st_mode)) return Fail(EISDIR);
            const bool file = found && S_ISREG(info.st_mode);
            if (!file && !missing && !IsFolderOnDisk(FolderOf(resolved))) return Fail(ENOENT);
            held = &Hold(key, resolved, true, found ? &info : nullptr);
        }
        if (mode[0] == 'r' && !held->m_exists) return Fail(ENOENT);
        if (mode[0] == 'w') held->Empty(true);
        if (mode[0] == 'a' && !held->m_exists) held->Empty(true);
        return MakeStream(key, resolved, mode, mode[0] == 'a', held, stream);
    }

    bool Status(const std::string& resolved, bool& exists, int64_t& size) override {
        if (!Holds(resolved)) return false;
        const CHeldFile* held = Find(Lower(resolved));
        if (!held) return false;
        exists = held->m_exists;
        size = held->m_length;
        return true;
    }

    bool Remove(const std::string& resolved, bool& removed) override {
        if (!Holds(resolved) || IsFolderOnDisk(resolved)) return false;
        CHeldFile& held = Hold(Lower(resolved), resolved);
        removed = held.m_exists;
        if (removed) held.Empty(false);
        ++m_epoch;
        return true;
    }

    // The held file of a stream while a save is open, else nullptr (the disk serves it). A held
    // file stays where it is until the journal's files are let go of at a commit: the stream
    // keeps the one it found until then, rather than lowering and hashing its path at every
    // write (the news files a run of games keeps open are written at every game's end).
    CHeldFile* HeldFor(CHeldStream& stream, bool writing) {
        if (!m_active || !Holds(stream.m_path)) return nullptr;
        if (stream.m_held && stream.m_heldAmong == m_filesMade) return stream.m_held;
        CHeldFile* held = Find(stream.m_key);
        if (!held && writing) held = &Hold(stream.m_key, stream.m_path);
        NoteHeldFor(stream, held);
        return held;
    }
    void NoteHeldFor(CHeldStream& stream, CHeldFile* held) const {
        stream.m_held = held;
        stream.m_heldAmong = m_filesMade;
    }

    void Forget(FILE* stream) {
        m_streams.erase(std::remove(m_streams.begin(), m_streams.end(), stream), m_streams.end());
        m_cookies.erase(stream);
    }

    bool Seek(FILE* stream, int64_t offset, int whence, int64_t& position) override {
        const auto found = m_cookies.find(stream);
        // A stream past its end keeps the C library's seek, which clears that mark.
        if (found == m_cookies.end() || std::feof(stream)) return false;
        off64_t place = offset;
        // What the buffer holds goes out (or, read ahead, is given back) first.
        const bool moved = std::fflush(stream) == 0 && StreamSeek(found->second, &place, whence) == 0;
        position = moved ? place : -1;
        return true;
    }

    bool ReadAt(FILE* stream, int64_t offset, void* data, size_t size, size_t& got) override {
        const auto found = m_cookies.find(stream);
        if (found == m_cookies.end()) return false;
        // What the buffer holds goes out (or, read ahead, is given back) first.
        got = std::fflush(stream) == 0 ? ReadHeldStream(*found->second, offset, static_cast<char*>(data), size) : 0;
        return true;
    }

    bool WritePieces(FILE* stream, const std::vector<CFilePiece>& pieces, bool& written) override {
        const auto found = m_cookies.find(stream);
        if (found == m_cookies.end() || !found->second->m_writes || found->second->m_append) return false;
        CHeldFile* held = HeldFor(*found->second, true);
        if (!held) return false;
        held->WritePieces(pieces.data(), pieces.size());
        written = std::none_of(pieces.begin(), pieces.end(), [](const CFilePiece& piece) { return piece.m_offset < 0; });
        return true;
    }

    bool ReadFileAt(const std::string& resolved, int64_t offset, void* data, size_t size, size_t& got) override {
        CHeldFile* held = HeldExisting(resolved);
        if (!held) return false;
        got = held->Read(offset, static_cast<char*>(data), size);
        return true;
    }

    bool WriteFileAt(const std::string& resolved, int64_t offset, const void* data, size_t size) override {
        CHeldFile* held = HeldExisting(resolved);
        if (!held) return false;
        held->Write(offset, static_cast<const char*>(data), size);
        return true;
    }

    int OpenStreams() const { return static_cast<int>(m_cookies.size()); }

    bool Holds(const std::string& resolved) const override {
        return m_active && resolved.size() > m_folder.size() + 1 && resolved.compare(0, m_folder.size(), m_folder) == 0 &&
               resolved[m_folder.size()] == '/' && resolved.compare(m_folder.size() + 1, std::string::npos, JOURNAL_FILE) != 0;
    }

private:
    // The file the save holds at a resolved path when it holds one that exists, else nullptr.
    CHeldFile* HeldExisting(const std::string& resolved) {
        if (!Holds(resolved)) return nullptr;
        CHeldFile* held = nullptr;
        for (const CFoundHeld& found : m_found)
            if (found.m_held && found.m_resolved == resolved) {
                held = found.m_held;
                break;
            }
        if (!held) {
            thread_local std::string key;
            key = resolved;
            LowerInPlace(key);
            held = Find(key);
            if (held) m_found[m_nextFound++ % m_found.size()] = {resolved, held};
        }
        return held && held->m_exists ? held : nullptr;
    }

    static bool Fail(int error) {
        errno = error;
        return true;
    }

    CHeldFile* Find(const std::string& key) {
        const auto found = m_files.find(key);
        return found == m_files.end() ? nullptr : found->second.get();
    }

    // The held file of a path, made when the save does not hold it yet from what the disk has
    // there. When the disk was just asked (asked), known is what it said, or nullptr for nothing.
    CHeldFile& Hold(const std::string& key, const std::string& resolved, bool asked = false,
                    const struct stat* known = nullptr) {
        std::unique_ptr<CHeldFile>& held = m_files[key];
        if (!held) {
            held = std::make_unique<CHeldFile>();
            held->m_path = resolved;
            struct stat info;
            if (known) info = *known;
            const bool found = asked ? known != nullptr : ::stat(resolved.c_str(), &info) == 0;
            if (found && S_ISREG(info.st_mode)) {
                held->m_exists = true;
                held->m_keep = held->m_length = static_cast<int64_t>(info.st_size);
                held->m_device = info.st_dev;
                held->m_inode = info.st_ino;
            }
        }
        return *held;
    }

    bool MakeStream(const std::string& key, const std::string& resolved, const char* mode, bool append, CHeldFile* held,
                    FILE*& stream) {
        auto* cookie = new CHeldStream{this, key, resolved, append};
        NoteHeldFor(*cookie, held);
        const cookie_io_functions_t functions{StreamRead, StreamWrite, StreamSeek, StreamClose};
        const bool update = mode[0] != 'r' || std::strchr(mode, '+');
        stream = ::fopencookie(cookie, update ? "r+" : "r", functions);
        if (!stream) {
            delete cookie;
            return true;
        }
        std::setvbuf(stream, cookie->m_buffer.get(), _IOFBF, CHeldStream::kBufferSize);
        cookie->m_stream = stream;
        cookie->m_writes = update;
        m_cookies.emplace(stream, cookie);
        if (update) m_streams.push_back(stream);
        return true;
    }

    // Writes the save's changes out: false when they could not be made durable.
    bool CommitChanges(std::vector<CHeldFile*>& changed);
    // Puts the files the save made where there were none (in folders that are there) after the
    // others, to be written in their places, when they hold kNewBytesWrittenInPlace bytes or
    // more; returns where they begin (the count when none is to be).
    size_t PutNewFilesLast(std::vector<CHeldFile*>& changed) const;
    // Writes the save's record at the end of the journal (made when there is none, and then made
    // is set) and flushes it; length is the record's. The files from changed[inPlace] on are new
    // files to be written in their places.
    bool WriteRecord(const std::vector<CHeldFile*>& changed, size_t inPlace, int64_t& length, bool& made);
    // Writes the seal of the record just written (length long), or zero bytes over it, and
    // flushes the journal.
    static bool MarkSeal(int64_t length, bool sealed);
    // Takes back a save whose new files were written in their places and whose record could not
    // be sealed, nothing else of it having reached the files: its seal (were it on disk), its new
    // files and its record go. When they cannot, the record stays for the league's next loading,
    // which takes the save back.
    void TakeBackRecord(const std::vector<CJournalEntry>& entries, int64_t length, bool made);

    std::string m_folder;
    bool m_active = false;
    CSaveFailure m_failure;
    std::unordered_map<std::string, std::unique_ptr<CHeldFile>> m_files;
    // Counts the times m_files was let go of: a held file found in it stays where it is until then.
    uint64_t m_filesMade = 0;
    // The held files HeldExisting found last, by the paths it was asked for, until the save
    // ends: a regular season's run of days reads and writes records through it some 48,000
    // times, the clubs' above all, and each look through m_files lowers and hashes the path.
    struct CFoundHeld {
        std::string m_resolved;
        CHeldFile* m_held = nullptr;
    };
    std::array<CFoundHeld, 4> m_found;
    size_t m_nextFound = 0;
    std::vector<FILE*> m_streams;  // open for writing, flushed before a commit
    std::unordered_map<FILE*, CHeldStream*> m_cookies;  // every stream it opened
};

CJournal& Journal() {
    static CJournal journal;
    return journal;
}

// A journal kept between saves is laid down ahead of its records, a stretch of zero bytes at a
// time, so that flushing a record writes its own bytes only, not the file's new length and the
// blocks it took.
constexpr int64_t kJournalStretch = int64_t(1) << 20;

// Zero bytes from a place on to another: from the end of the laid part, or from the end of a
// record about to be written past it (which covers what lies between the two).
bool LayJournalAhead(int64_t from, int64_t to) {
    static const std::string zeros(size_t(1) << 16, '\0');
    for (int64_t at = from; at < to;) {
        const size_t size = static_cast<size_t>(std::min<int64_t>(to - at, int64_t(zeros.size())));
        if (!PwriteAll(g_journal.m_fd, zeros.data(), size, at)) return false;
        at += static_cast<int64_t>(size);
    }
    g_journal.m_laid = to;
    return true;
}

// Lays the next stretch as soon as a save is done, once the room left ahead of the journal's end
// is less than twice the last record's length, and has the system start writing it at once:
// the zero bytes reach the disk while the game goes on instead of inside the next record's
// flush, which the game waits for. (A record longer than the room still lays its own.)
void LayNextStretchEarly(int64_t lastRecord) {
    const int64_t from = std::max(g_journal.m_laid, g_journal.m_end);
    if (g_journal.m_fd < 0 || from - g_journal.m_end >= 2 * lastRecord) return;
    int64_t to = (from / kJournalStretch + 1) * kJournalStretch;
    if (to - g_journal.m_end < 2 * lastRecord) to += kJournalStretch;
    if (LayJournalAhead(from, to)) ::sync_file_range(g_journal.m_fd, from, to - from, SYNC_FILE_RANGE_WRITE);
}

// Takes the record just written back out of the journal: a journal made for it goes; one with
// earlier records keeps them, and a recovery stops before this one, whose head is wiped.
void DropRecord(const std::string& folder, bool made) {
    const int error = errno;
    if (made) {
        g_journal.Close();
        ::unlink((folder + "/" + JOURNAL_FILE).c_str());
    } else {
        PwriteAll(g_journal.m_fd, std::string(sizeof kRecordHead, '\0').data(), sizeof kRecordHead, g_journal.m_end);
    }
    errno = error;
}

bool CJournal::WriteRecord(const std::vector<CHeldFile*>& changed, size_t inPlace, int64_t& length, bool& made) {
    // A journal already there that this program did not make holds an earlier save that could
    // not be finished: it is never written over, and this save is refused instead.
    if (g_journal.m_fd < 0) {
        const std::string path = m_folder + "/" + JOURNAL_FILE;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        PrepareForForks();
        g_journal.m_fd = fd;
        g_journal.m_owner = ::getpid();
        g_journal.m_folder = m_folder;
        g_journal.m_made = true;
        g_journal.Restart();
    }
    length = int64_t(kRecordHeadSize + kTailSize);
    for (size_t n = 0; n < changed.size(); ++n) {
        const CHeldFile* held = changed[n];
        length += int64_t(4 + held->m_path.size() - m_folder.size() - 1 + 1 + 8 + 8 + 4);
        if (n >= inPlace) continue;
        for (const auto& piece : held->m_pieces) length += int64_t(8 + 4 + piece.second.size());
    }
    const int64_t end = g_journal.m_end + length + (inPlace < changed.size() ? int64_t(kSealSize) : 0);
    bool laid = true;
    if (g_finishInBackground && end > g_journal.m_laid)
        laid = LayJournalAhead(end, (end / kJournalStretch + 1) * kJournalStretch);
    CJournalWriter writer(g_journal.m_fd, g_journal.m_end, length);
    writer.Add(inPlace < changed.size() ? kRecordHeadWithNewFiles : kRecordHead, sizeof kRecordHead);
    writer.Put(g_journal.m_generation);
    writer.Put(g_journal.m_sequence);
    writer.Put(length);
    for (size_t n = 0; n < changed.size(); ++n) {
        const CHeldFile* held = changed[n];
        const std::string inside = held->m_path.substr(m_folder.size() + 1);
        writer.Put(static_cast<uint32_t>(inside.size()));
        writer.Add(inside.data(), inside.size());
        if (n >= inPlace) {
            writer.Put(kNewFileWritten);
            writer.Put(int64_t(0));
            writer.Put(held->m_length);
            writer.Put(uint32_t(0));
            continue;
        }
        writer.Put(static_cast<uint8_t>(held->m_exists));
        writer.Put(held->m_keep);
        writer.Put(held->m_length);
        writer.Put(static_cast<uint32_t>(held->m_pieces.size()));
        for (const auto& [offset, bytes] : held->m_pieces) {
            writer.Put(offset);
            writer.Put(static_cast<uint32_t>(bytes.size()));
            writer.Add(bytes.data(), bytes.size());
        }
    }
    // Its bytes and length, and the name of a journal just made.
    made = std::exchange(g_journal.m_made, false);
    std::vector<std::string> folders;
    if (made) folders.push_back(m_folder);
    const bool written = writer.Finish(static_cast<uint32_t>(changed.size())) && laid &&
                         FlushTogether({g_journal.m_fd}, folders);
    if (!written) DropRecord(m_folder, made);
    return written;
}

double g_secondsInSaves = 0;

bool CJournal::Commit() {
    CStopwatch watch(g_secondsInSaves);
    for (FILE* stream : m_streams) std::fflush(stream);
    std::vector<CHeldFile*> changed;
    for (auto& [key, held] : m_files)
        if (held->m_changed) changed.push_back(held.get());
    // A piece longer than the journal's 32-bit sizes is cut in two.
    for (CHeldFile* held : changed)
        for (auto it = held->m_pieces.begin(); it != held->m_pieces.end(); ++it)
            while (it->second.size() > (1u << 30)) {
                std::string rest = it->second.substr(1u << 30);
                it->second.resize(1u << 30);
                it = held->m_pieces.emplace_hint(std::next(it), it->first + (int64_t(1) << 30), std::move(rest));
            }
    const bool committed = changed.empty() || CommitChanges(changed);
    m_found = {};
    m_files.clear();
    ++m_filesMade;
    return committed;
}

bool CJournal::CommitChanges(std::vector<CHeldFile*>& changed) {
    // A journal of another league folder is finished first, and a long one starts again.
    if (g_journal.m_fd >= 0 && g_journal.m_folder != m_folder) FinishEarlierSave();
    if (g_journal.m_fd >= 0 && g_journal.m_end >= kJournalBytesBeforeRestart) RestartJournal();
    if (g_finisher && !Finisher().Busy()) WaitForFinisher();
    const size_t inPlace = PutNewFilesLast(changed);
    int64_t length = 0;
    bool made = false;
    if (!WriteRecord(changed, inPlace, length, made)) {
        NoteFailure(errno, false);
        return false;
    }
    std::vector<CJournalEntry> entries;
    entries.reserve(changed.size());
    for (size_t n = 0; n < changed.size(); ++n) {
        CHeldFile* held = changed[n];
        CJournalEntry entry{held->m_path.substr(m_folder.size() + 1), held->m_exists, held->m_keep, held->m_length, {},
                            held->MappedBytes(), held->m_device, held->m_inode, held->m_inode == 0, n >= inPlace};
        entry.m_pieces.reserve(held->m_pieces.size());
        for (auto& [offset, bytes] : held->m_pieces) entry.m_pieces.emplace_back(offset, std::move(bytes));
        entries.push_back(std::move(entry));
    }
    if (inPlace < changed.size()) {
        if (!WriteNewFilesInPlace(m_folder, entries) || !MarkSeal(length, true)) {
            TakeBackRecord(entries, length, made);
            return false;
        }
        length += int64_t(kSealSize);
    }
    g_journal.m_end += length;
    ++g_journal.m_sequence;
    g_journal.m_touched->BeginSave();
    if (!ApplyEntries(m_folder, entries, *g_journal.m_touched)) {
        // The journal stays, whole, for the league's next loading; later saves are refused
        // until then.
        NoteFailure(errno, true);
        g_journal.Close();
        return false;
    }
    if (!g_finishInBackground) {
        if (FinishJournal()) return true;
        NoteFailure(errno, true);
        return false;
    }
    LayNextStretchEarly(length);
    const CApplied& touched = *g_journal.m_touched;
    if (touched.Many() ||
        ((touched.m_count >= FilesBeforeFlush() || g_journal.m_end >= kJournalBytesBeforeRestart) && !Finisher().Busy())) {
        WaitForFinisher();
        if (g_journal.m_fd >= 0) Finisher().Hand(m_folder, std::exchange(g_journal.m_touched, std::make_unique<CApplied>()));
    }
    return true;
}

size_t CJournal::PutNewFilesLast(std::vector<CHeldFile*>& changed) const {
    if (g_finishInBackground) return changed.size();
    std::string folder;  // the folder looked for last, and whether it is there
    bool folderThere = false;
    const auto isNew = [&](const CHeldFile* held) {
        if (!held->m_exists || held->m_inode != 0) return false;
        std::string of = FolderOf(held->m_path);
        if (of != folder) {
            folderThere = IsFolderOnDisk(of);
            folder = std::move(of);
        }
        return folderThere;
    };
    int64_t bytes = 0;
    for (const CHeldFile* held : changed)
        if (isNew(held)) bytes += held->m_length;
    if (bytes < kNewBytesWrittenInPlace) return changed.size();
    return static_cast<size_t>(std::stable_partition(changed.begin(), changed.end(), [&](const CHeldFile* held) {
                                   return !isNew(held);
                               }) - changed.begin());
}

bool CJournal::MarkSeal(int64_t length, bool sealed) {
    std::string seal(kSealSize, '\0');
    if (sealed) {
        std::memcpy(seal.data(), kSeal, sizeof kSeal);
        std::memcpy(seal.data() + 8, &g_journal.m_generation, sizeof g_journal.m_generation);
        std::memcpy(seal.data() + 16, &g_journal.m_sequence, sizeof g_journal.m_sequence);
    }
    return PwriteAll(g_journal.m_fd, seal.data(), seal.size(), g_journal.m_end + length) && ::fdatasync(g_journal.m_fd) == 0;
}

void CJournal::TakeBackRecord(const std::vector<CJournalEntry>& entries, int64_t length, bool made) {
    const int error = errno;
    CApplied removed;
    const bool takenBack =
        MarkSeal(length, false) && TakeBackNewFiles(m_folder, entries, removed) && FlushApplied(m_folder, removed);
    if (takenBack)
        DropRecord(m_folder, made);
    else
        g_journal.Close();
    NoteFailure(error, !takenBack);
}

size_t ReadHeldStream(CHeldStream& stream, int64_t offset, char* data, size_t size) {
    if (CHeldFile* held = stream.m_journal->HeldFor(stream, false)) return held->Read(offset, data, size);
    size_t got = 0;
    const int fd = ::open(stream.m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        got = PreadSome(fd, data, size, offset);
        ::close(fd);
    }
    return got;
}

ssize_t StreamRead(void* cookie, char* data, size_t size) {
    auto* stream = static_cast<CHeldStream*>(cookie);
    const size_t got = ReadHeldStream(*stream, stream->m_position, data, size);
    stream->m_position += static_cast<int64_t>(got);
    return static_cast<ssize_t>(got);
}

ssize_t StreamWrite(void* cookie, const char* data, size_t size) {
    auto* stream = static_cast<CHeldStream*>(cookie);
    if (CHeldFile* held = stream->m_journal->HeldFor(*stream, true)) {
        if (stream->m_append) stream->m_position = held->m_length;
        held->Write(stream->m_position, data, size);
    } else {
        const int fd = ::open(stream->m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return 0;
        struct stat info;
        if (stream->m_append && ::fstat(fd, &info) == 0) stream->m_position = info.st_size;
        const bool written = PwriteAll(fd, data, size, stream->m_position);
        ::close(fd);
        if (!written) return 0;
    }
    stream->m_position += static_cast<int64_t>(size);
    return static_cast<ssize_t>(size);
}

int StreamSeek(void* cookie, off64_t* offset, int whence) {
    auto* stream = static_cast<CHeldStream*>(cookie);
    int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = stream->m_position;
    } else if (whence == SEEK_END) {
        if (CHeldFile* held = stream->m_journal->HeldFor(*stream, false)) {
            base = held->m_length;
        } else {
            struct stat info;
            base = ::stat(stream->m_path.c_str(), &info) == 0 ? info.st_size : 0;
        }
    }
    if (base + *offset < 0) {
        errno = EINVAL;
        return -1;
    }
    stream->m_position = base + *offset;
    *offset = stream->m_position;
    return 0;
}

int StreamClose(void* cookie) {
    auto* stream = static_cast<CHeldStream*>(cookie);
    stream->m_journal->Forget(stream->m_stream);
    GiveBackStreamBuffer(std::move(stream->m_buffer));
    delete stream;
    return 0;
}

bool ReadWholeJournal(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (read) {
        bytes.resize(static_cast<size_t>(info.st_size));
        read = PreadSome(fd, bytes.data(), bytes.size(), 0) == bytes.size();
    }
    ::close(fd);
    return read;
}

}  // namespace

CLeagueSave::CLeagueSave() : m_outermost(Journal().m_depth == 0) { Journal().Begin(); }

CLeagueSave::~CLeagueSave() {
    if (m_outermost)
        if (const auto close = std::exchange(Journal().m_atEnd, nullptr)) close();
    Commit();
    Journal().End();
}

bool CLeagueSave::Commit() { return !m_outermost || Journal().Commit(); }

bool IsLeagueSaveOpen() { return Journal().m_depth > 0; }

uint64_t HeldFilesEpoch() { return Journal().m_epoch; }

void CallAtSaveEnd(void (*close)()) {
    if (IsLeagueSaveOpen()) Journal().m_atEnd = close;
}

int OpenHeldStreams() { return Journal().OpenStreams(); }

double SecondsInSaves() { return g_secondsInSaves; }

namespace {

bool RecoverFolder(const std::string& folder) {
    const std::string path = folder + "/" + JOURNAL_FILE;
    std::string bytes;
    if (!ReadWholeJournal(path, bytes)) return true;
    const CJournalSaves saves = ReadSaves(bytes);
    if (saves.Empty()) {
        ::unlink(path.c_str());
        return true;
    }
    return ApplyJournal(folder, saves);
}

}  // namespace

bool RecoverLeague(const char* leagueFolder) {
    FinishEarlierSave();
    if (RecoverFolder(ResolvePath(leagueFolder))) return true;
    Journal().NoteFailure(errno, true);
    return false;
}

void FinishSavesInBackground(bool background) {
    if (!background) FinishEarlierSave();
    g_finishInBackground = background;
}

void FinishLeagueSaves() { FinishEarlierSave(); }

CSaveFailure TakeSaveFailure() { return Journal().TakeFailure(); }

const char* SaveFailureReason(int error) {
    struct CReason {
        int m_error;
        const char* m_text;
    };
    static constexpr CReason kReasons[] = {
        {ENOSPC, "no space left on the disk"},
        {EDQUOT, "the disk quota is used up"},
        {EFBIG, "a file grew beyond the size allowed"},
        {EACCES, "no permission to write the league folder"},
        {EPERM, "no permission to write the league folder"},
        {EROFS, "the disk is read-only"},
        {EIO, "the disk reported an error"},
        {ENOENT, "the league folder is gone"},
        {EEXIST, "an earlier save is still to be finished"},
    };
    for (const CReason& reason : kReasons)
        if (reason.m_error == error) return reason.m_text;
    return "the disk refused a write";
}

bool WriteBesideSave(const char* path, int64_t offset, const void* data, size_t size) {
    FinishEarlierSave();
    const int fd = ::open(ResolvePath(path).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = PwriteAll(fd, static_cast<const char*>(data), size, offset);
    return ::close(fd) == 0 && written;
}

bool WriteWholeFile(const char* path, const void* data, size_t size) {
    const std::string resolved = ResolvePath(path);
    const std::string temporary = resolved + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), resolved.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(FolderOf(resolved));
}

bool MakeFolderDurable(const char* folder) {
    FinishEarlierSave();
    const std::string resolved = ResolvePath(folder);
    DIR* dir = ::opendir(resolved.c_str());
    if (!dir) return false;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    bool synced = true;
    for (const std::string& name : names) {
        const std::string path = resolved + "/" + name;
        synced = (IsFolderOnDisk(path) ? MakeFolderDurable(path.c_str()) : SyncPath(path, O_RDONLY)) && synced;
    }
    return SyncFolder(resolved) && synced;
}

bool RenameDurable(const char* from, const char* to) {
    FinishEarlierSave();
    const std::string source = ResolvePath(from);
    const std::string target = ResolvePath(to);
    if (::rename(source.c_str(), target.c_str()) != 0) return false;
    // Paths kept resolved may have named the old place.
    ForgetResolvedPaths();
    return SyncFolder(FolderOf(target));
}
