#include "platform/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string Lower(const std::string& name) {
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

// What tells a folder apart from itself a moment ago: any entry made, removed or renamed in
// it moves its modification and change times.
struct CFolderStamp {
    dev_t m_device = 0;
    ino_t m_inode = 0;
    timespec m_modified{};
    timespec m_changed{};
    off_t m_size = 0;

    bool operator==(const CFolderStamp& other) const {
        return m_device == other.m_device && m_inode == other.m_inode && m_size == other.m_size &&
               m_modified.tv_sec == other.m_modified.tv_sec && m_modified.tv_nsec == other.m_modified.tv_nsec &&
               m_changed.tv_sec == other.m_changed.tv_sec && m_changed.tv_nsec == other.m_changed.tv_nsec;
    }
};

bool StampFolder(const std::string& folder, CFolderStamp& stamp) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    stamp = {info.st_dev, info.st_ino, info.st_mtim, info.st_ctim, info.st_size};
    return true;
}

// The entries of one folder by their lower-case names. A league's box folder gains two files a
// game and holds thousands by the end of a season; reading it whole for every new box score
// or game log cost more than the game itself. The index is read again whenever the folder's
// stamp has moved, so other programs' changes are seen; the entries this program makes through
// the functions below are noted in place.
//
// Limit: where the file system keeps coarse folder times (older kernels), an entry another
// program makes in the same few milliseconds as one of ours is seen only once the folder
// changes again.
struct CFolderIndex {
    CFolderStamp m_stamp;
    std::unordered_map<std::string, std::string> m_names;  // lower case -> name on disk
    bool m_twins = false;  // two names differ only in case: a removal cannot tell what is left
};

std::map<std::pair<dev_t, ino_t>, CFolderIndex>& FolderIndexes() {
    static std::map<std::pair<dev_t, ino_t>, CFolderIndex> indexes;
    return indexes;
}

// The game has one thread, but the build's picture tool writes files from several: the
// indexes are only touched under this lock.
std::mutex& IndexLock() {
    static std::mutex lock;
    return lock;
}

const CFolderIndex* CurrentIndex(const std::string& folder) {
    CFolderStamp stamp;
    if (!StampFolder(folder, stamp)) return nullptr;
    CFolderIndex& index = FolderIndexes()[{stamp.m_device, stamp.m_inode}];
    if (index.m_stamp == stamp) return &index;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return nullptr;
    index.m_names.clear();
    index.m_twins = false;
    // The first of two names that differ only in case is the one found, as a search of the
    // folder from its start finds it.
    while (dirent* entry = ::readdir(dir))
        if (!index.m_names.emplace(Lower(entry->d_name), entry->d_name).second) index.m_twins = true;
    ::closedir(dir);
    index.m_stamp = stamp;
    return &index;
}

// Finds an entry of folder whose name equals name without regard to case; stamp (when asked)
// is the folder's stamp the index was current at.
// twins (when asked) tells whether the folder holds two names that differ only in case, so that
// found may not be the only spelling there.
bool FindNoCase(const std::string& folder, const std::string& name, std::string& found, CFolderStamp* stamp = nullptr,
                bool* twins = nullptr) {
    const std::lock_guard<std::mutex> guard(IndexLock());
    const CFolderIndex* index = CurrentIndex(folder);
    if (twins) *twins = !index || index->m_twins;
    if (!index) return false;
    const auto entry = index->m_names.find(Lower(name));
    if (entry == index->m_names.end()) return false;
    found = entry->second;
    if (stamp) *stamp = index->m_stamp;
    return true;
}

// Paths found under another spelling in a folder that exists as given ("Teams.dat" and "box" of
// a league whose files are "teams.dat" and "BOX"), by the path as given: every game opens them
// afresh, in saves that each begin with no resolution kept. One stays good while its folder's
// stamp is the one the spelling was found at: nothing was made, removed or renamed there, so the
// name as given is still missing and the spelling found is still the one a lookup finds. Under
// IndexLock.
struct CFoundSpelling {
    std::string m_resolved;
    std::string m_folder;
    CFolderStamp m_stamp;
};

std::unordered_map<std::string, CFoundSpelling>& FoundSpellings() {
    static std::unordered_map<std::string, CFoundSpelling> found;
    return found;
}

// Past this many the spellings found are forgotten at once rather than grow without end.
constexpr size_t kFoundSpellingsKept = 1024;

void NoteFoundSpelling(const std::string& given, const std::string& resolved, const std::string& folder,
                       const CFolderStamp& stamp) {
    const std::lock_guard<std::mutex> guard(IndexLock());
    auto& found = FoundSpellings();
    if (found.size() >= kFoundSpellingsKept) found.clear();
    found[given] = {resolved, folder, stamp};
}

// The spelling found before for given, when its folder has not changed since.
bool FoundBefore(const std::string& given, std::string& resolved) {
    CFoundSpelling spelling;
    {
        const std::lock_guard<std::mutex> guard(IndexLock());
        const auto entry = FoundSpellings().find(given);
        if (entry == FoundSpellings().end()) return false;
        spelling = entry->second;
    }
    CFolderStamp now;
    if (!StampFolder(spelling.m_folder, now) || !(now == spelling.m_stamp)) return false;
    resolved = std::move(spelling.m_resolved);
    return true;
}

// A change the game makes in a folder: a name made exactly as once given is found as given from
// now on; a removal or a rename may take away a spelling found, so all are looked up again.
// Under IndexLock.
void ForgetSpellingsFound(const std::string* made) {
    if (made)
        FoundSpellings().erase(*made);
    else
        FoundSpellings().clear();
}

// The path the last look at the disk for a resolution found in no spelling, in a folder whose
// index was current then: the open that follows the resolution learns from it that the name is
// still missing (KnownMissing) without a second look at the folder. Forgotten once taken, at the
// next resolution that looks at the disk and at every change the program makes in a folder.
// Under IndexLock.
std::string g_justFoundMissing;

void NoteJustFoundMissing(const std::string& resolved) {
    const std::lock_guard<std::mutex> guard(IndexLock());
    g_justFoundMissing = resolved;
}

// The folder of a resolved path ("." for a bare name, "/" at the root) and its last part.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The index of a folder when it was current at stamp, else nullptr. Under IndexLock.
CFolderIndex* IndexAsOf(const CFolderStamp& stamp) {
    auto& indexes = FolderIndexes();
    const auto found = indexes.find({stamp.m_device, stamp.m_inode});
    return found != indexes.end() && found->second.m_stamp == stamp ? &found->second : nullptr;
}

// False when the index can no longer tell what a lookup finds: the name is a second spelling of
// one there, and a search of the folder from its start may meet either first.
bool NoteAdded(CFolderIndex& index, const std::string& name) {
    const auto [entry, added] = index.m_names.emplace(Lower(name), name);
    return added || entry->second == name;
}

// False when the index can no longer tell what the folder holds.
bool NoteRemoved(CFolderIndex& index, const std::string& name) {
    if (index.m_twins) return false;
    index.m_names.erase(Lower(name));
    return true;
}

// Runs change, which adds (or removes) the entry at resolved and returns whether it did. When the
// folder's index was current just before, the change is noted in it and the index takes the
// folder's new stamp; so the next lookup there need not read the folder again. An index that was
// not current, or that cannot tell which spelling a lookup finds, is dropped.
// errno is kept as change left it.
// A removal may be a rename within the folder (renamedTo: the name's new path there), which
// adds that name.
template <class Change>
auto NotingEntry(const std::string& resolved, bool adds, Change change, const std::string* renamedTo = nullptr) {
    std::string folder, name, newName;
    SplitPath(resolved, folder, name);
    if (renamedTo) SplitPath(*renamedTo, folder, newName);
    CFolderStamp before;
    const bool stamped = StampFolder(folder, before);
    auto result = change();
    const int error = errno;
    if (result) {
        const std::lock_guard<std::mutex> guard(IndexLock());
        g_justFoundMissing.clear();
        ForgetSpellingsFound(adds ? &resolved : nullptr);
        CFolderIndex* index = stamped ? IndexAsOf(before) : nullptr;
        CFolderStamp after;
        const bool noted = index && StampFolder(folder, after) &&
                           (adds ? NoteAdded(*index, name) : NoteRemoved(*index, name)) &&
                           (!renamedTo || NoteAdded(*index, newName));
        if (noted)
            index->m_stamp = after;
        else if (stamped)
            FolderIndexes().erase({before.m_device, before.m_inode});
    }
    errno = error;
    return result;
}

template <class Make>
auto NotingNewEntry(const std::string& resolved, Make make) {
    return NotingEntry(resolved, true, make);
}

// A folder's index is dropped (it is read again when next searched).
void ForgetFolderOf(const std::string& resolved) {
    std::string folder, name;
    SplitPath(resolved, folder, name);
    CFolderStamp stamp;
    if (!StampFolder(folder, stamp)) return;
    const std::lock_guard<std::mutex> guard(IndexLock());
    FolderIndexes().erase({stamp.m_device, stamp.m_inode});
    g_justFoundMissing.clear();
    ForgetSpellingsFound(nullptr);
}

CFileStore* g_fileStore = nullptr;

bool IsSpecialPart(const std::string& part) { return part.empty() || part == "." || part == ".."; }

std::string ResolveKept(const std::string& given, bool* wasKept = nullptr);
const std::string* KeptResolutionOf(std::string_view given);

// A folder resolved, as kept (every new box score's and log's folder) or else afresh.
std::string ResolveFolder(std::string_view folder) {
    if (const std::string* kept = KeptResolutionOf(folder)) return *kept;
    return ResolveKept(std::string(folder));
}

// given (with '/' only) does not exist as spelled: its folder is resolved first, then its last
// part is looked up there without regard to case. Parts that exist in no spelling keep the
// given one, and so does everything after them.
std::string ResolveMissing(const std::string& given) {
    const size_t slash = given.rfind('/');
    if (slash == std::string::npos) {
        std::string found;
        return !IsSpecialPart(given) && FindNoCase(".", given, found) ? found : given;
    }
    const std::string_view parent = std::string_view(given).substr(0, slash);
    const std::string name = given.substr(slash + 1);
    const std::string folder = ResolveFolder(parent);
    const std::string prefix = folder + "/";
    if (IsSpecialPart(name)) return prefix + name;
    const std::string& searched = folder.empty() ? prefix : folder;
    std::string found;
    CFolderStamp stamp;
    bool twins = false;
    const bool inFolder = FindNoCase(searched, name, found, &stamp, &twins);
    std::string asGiven = prefix + name;
    // A folder found in another spelling may hold the name exactly as given. Its index tells,
    // unless it holds the name in two spellings.
    if (folder != parent && (twins ? Exists(asGiven) : inFolder && found == name)) return asGiven;
    if (!inFolder) {
        // Without two spellings of a name there, the folder's index was current and holds none.
        if (!twins) NoteJustFoundMissing(asGiven);
        return asGiven;
    }
    if (folder == parent && found != name) NoteFoundSpelling(given, prefix + found, searched, stamp);
    return prefix + found;
}

// The resolutions of the paths the store holds, by the path as given: a game appends to the
// same news files line by line, and each resolution asks the disk about every part of the path.
// A path's folder is looked for by the part of the path it is, without a copy of it.
struct CPathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
using CKeptResolutions = std::unordered_map<std::string, std::string, CPathHash, std::equal_to<>>;

CKeptResolutions& KeptResolutions() {
    static CKeptResolutions kept;
    return kept;
}

// The kept resolution of a path, or nullptr.
const std::string* KeptResolutionOf(std::string_view given) {
    if (!g_fileStore) return nullptr;
    const auto& kept = KeptResolutions();
    const auto found = kept.find(given);
    return found == kept.end() ? nullptr : &found->second;
}

// How the folder of given is kept: not at all, as spelled, or as found in another spelling (then
// given, under a folder not there as spelled, is not there either).
enum class CFolderKept { NOT_KEPT, AS_SPELLED, ELSEWHERE };

CFolderKept KeptFolderOf(const std::string& given) {
    const size_t slash = given.rfind('/');
    if (slash == std::string::npos) return CFolderKept::NOT_KEPT;
    const std::string_view folder = std::string_view(given).substr(0, slash);
    const std::string* resolved = KeptResolutionOf(folder);
    if (!resolved) return CFolderKept::NOT_KEPT;
    return *resolved == folder ? CFolderKept::AS_SPELLED : CFolderKept::ELSEWHERE;
}

// The spelling under which the index of a folder, current as the folder is now, holds a name (""
// for none; of two spellings, the first); false where the index is not current or the name is
// "", "." or "..".
bool SpellingInCurrentIndex(const std::string& folder, const std::string& name, std::string& spelling) {
    if (IsSpecialPart(name)) return false;
    CFolderStamp stamp;
    if (!StampFolder(folder, stamp)) return false;
    const std::lock_guard<std::mutex> guard(IndexLock());
    const CFolderIndex* index = IndexAsOf(stamp);
    if (!index) return false;
    const auto entry = index->m_names.find(Lower(name));
    spelling = entry == index->m_names.end() ? std::string() : entry->second;
    return true;
}

// Whether given's folder, as it is now, holds its name as given or in no spelling: then given is
// what a resolution finds.
bool FoundAsGivenOrNowhere(const std::string& given) {
    std::string folder, name, spelling;
    SplitPath(given, folder, name);
    if (!SpellingInCurrentIndex(folder, name, spelling)) return false;
    if (spelling.empty()) NoteJustFoundMissing(given);
    return spelling.empty() || spelling == name;
}

std::string ResolveOnDisk(const std::string& given) {
    if (given.empty()) return given;
    NoteJustFoundMissing("");
    std::string resolved;
    if (FoundBefore(given, resolved)) return resolved;
    const CFolderKept folder = KeptFolderOf(given);
    if (folder == CFolderKept::ELSEWHERE) return ResolveMissing(given);
    // In a folder kept as spelled, one look at the folder tells what a look at the name and then
    // at the folder told: every game's new box score and log is such a name.
    if (folder == CFolderKept::AS_SPELLED && FoundAsGivenOrNowhere(given)) return given;
    if (Exists(given)) return given;
    return ResolveMissing(given);
}

// Changes whenever the kept resolutions are dropped.
uint64_t g_keptResolutionsEpoch = 0;

// A path (with '/' only) resolved on disk, or as kept; its folders are kept too (a new box
// score's folder is found once). The path found is kept as its own resolution as well: a path
// that LeagueFilePath gave is resolved again by the open that takes it. wasKept (when asked)
// tells whether the resolution is kept.
std::string ResolveKept(const std::string& given, bool* wasKept) {
    if (wasKept) *wasKept = false;
    if (!g_fileStore) return ResolveOnDisk(given);
    auto& kept = KeptResolutions();
    const auto found = kept.find(given);
    if (found != kept.end()) {
        if (wasKept) *wasKept = true;
        return found->second;
    }
    std::string resolved = ResolveOnDisk(given);
    if (g_fileStore->Holds(resolved)) {
        kept.try_emplace(given, resolved);
        if (resolved != given) kept.try_emplace(resolved, resolved);
        if (wasKept) *wasKept = true;
    }
    return resolved;
}

}  // namespace

bool KnownMissing(const std::string& resolved) {
    {
        const std::lock_guard<std::mutex> guard(IndexLock());
        if (!resolved.empty() && resolved == g_justFoundMissing) {
            g_justFoundMissing.clear();
            return true;
        }
    }
    std::string folder, name, spelling;
    SplitPath(resolved, folder, name);
    return SpellingInCurrentIndex(folder, name, spelling) && spelling.empty();
}

std::string ResolvePath(const char* path) {
    bool kept = false;
    return ResolvePathKept(path, kept);
}

std::string ResolvePathKept(const char* path, bool& kept) {
    std::string given = path ? path : "";
    std::replace(given.begin(), given.end(), '\\', '/');
    return ResolveKept(given, &kept);
}

uint64_t KeptResolutionsEpoch() { return g_keptResolutionsEpoch; }

void ForgetResolvedPaths() {
    KeptResolutions().clear();
    ++g_keptResolutionsEpoch;
}

void SetFileStore(CFileStore* store) {
    g_fileStore = store;
    ForgetResolvedPaths();
}

bool HeldFileStatus(const std::string& resolved, bool& exists, int64_t& size) {
    return g_fileStore && g_fileStore->Status(resolved, exists, size);
}

bool SeekHeldStream(FILE* stream, int64_t offset, int whence, int64_t& position) {
    return g_fileStore && g_fileStore->Seek(stream, offset, whence, position);
}

bool ReadHeldStreamAt(FILE* stream, int64_t offset, void* data, size_t size, size_t& got) {
    return g_fileStore && g_fileStore->ReadAt(stream, offset, data, size, got);
}

bool WriteHeldPieces(FILE* stream, const std::vector<CFilePiece>& pieces, bool& written) {
    return g_fileStore && g_fileStore->WritePieces(stream, pieces, written);
}

namespace {

struct CRefusedOpens {
    std::string m_name;
    bool m_reading = false;
    bool m_writing = false;
    int m_allowed = 0;
};
CRefusedOpens g_refusedOpens;

// Whether opens of a resolved path are set to be refused, for reading, writing or both.
bool OpensMayBeRefused(const std::string& resolved) {
    const std::string& name = g_refusedOpens.m_name;
    return !name.empty() && resolved.size() >= name.size() &&
           resolved.compare(resolved.size() - name.size(), name.size(), name) == 0;
}

bool OpenRefused(const std::string& resolved, const char* mode) {
    if (!OpensMayBeRefused(resolved)) return false;
    const bool writing = mode[0] != 'r' || std::strchr(mode, '+') != nullptr;
    if (!(writing ? g_refusedOpens.m_writing : g_refusedOpens.m_reading)) return false;
    if (g_refusedOpens.m_allowed > 0) {
        --g_refusedOpens.m_allowed;
        return false;
    }
    errno = EACCES;
    return true;
}

}  // namespace

bool ReadHeldFileAt(const std::string& resolved, int64_t offset, void* data, size_t size, size_t& got) {
    return g_fileStore && !OpensMayBeRefused(resolved) && g_fileStore->ReadFileAt(resolved, offset, data, size, got);
}

bool WriteHeldFileAt(const std::string& resolved, int64_t offset, const void* data, size_t size) {
    return g_fileStore && !OpensMayBeRefused(resolved) && g_fileStore->WriteFileAt(resolved, offset, data, size);
}

void FailFileOpens(const char* name, bool reading, bool writing, int allowedFirst) {
    g_refusedOpens = {name ? name : "", reading, writing, allowedFirst};
}

FILE* OpenResolvedFile(const std::string& resolved, const char* mode) {
    if (OpenRefused(resolved, mode)) return nullptr;
    FILE* stream = nullptr;
    if (g_fileStore && g_fileStore->Open(resolved, mode, stream)) return stream;
    // Reading never makes an entry; "r+" opens only what is there.
    if (mode[0] == 'r') return std::fopen(resolved.c_str(), mode);
    return NotingNewEntry(resolved, [&] { return std::fopen(resolved.c_str(), mode); });
}

FILE* OpenTextFile(const char* path, const char* mode) { return OpenResolvedFile(ResolvePath(path), mode); }

FILE* OpenRewrittenFile(const char* path) {
    const std::string resolved = ResolvePath(path);
    if (OpenRefused(resolved, "wb")) return nullptr;
    FILE* stream = nullptr;
    if (g_fileStore && g_fileStore->Open(resolved, "wb", stream)) return stream;
    return NotingNewEntry(resolved, [&]() -> FILE* {
        const int descriptor = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0) return nullptr;
        FILE* file = ::fdopen(descriptor, "wb");
        if (!file) ::close(descriptor);
        return file;
    });
}

bool EndRewrittenFile(FILE* file) {
    if (std::fflush(file) != 0) return false;
    const int descriptor = ::fileno(file);
    const long end = std::ftell(file);
    // A stream of the save's store may have no descriptor; it was made empty.
    if (descriptor < 0 || end < 0) return end >= 0;
    return ::ftruncate(descriptor, end) == 0;
}

int CreateFileNoted(const std::string& resolved, int flags, unsigned mode) {
    int fd = -1;
    NotingNewEntry(resolved, [&] {
        fd = ::open(resolved.c_str(), flags | O_CREAT, static_cast<mode_t>(mode));
        return fd >= 0;
    });
    return fd;
}

bool RemoveFileNoted(const std::string& resolved) {
    return NotingEntry(resolved, false, [&] { return ::unlink(resolved.c_str()) == 0; });
}

bool RenameFileNoted(const std::string& from, const std::string& to) {
    return NotingEntry(from, false, [&] { return ::rename(from.c_str(), to.c_str()) == 0; }, &to);
}

bool MakeFolderNoted(const std::string& resolved) {
    return NotingNewEntry(resolved, [&] { return ::mkdir(resolved.c_str(), 0755) == 0; });
}

void ForgetFolderIndexOf(const std::string& resolved) { ForgetFolderOf(resolved); }

bool IsRegularFile(const char* path) {
    const std::string resolved = ResolvePath(path);
    bool exists = false;
    int64_t size = 0;
    if (HeldFileStatus(resolved, exists, size)) return exists;
    struct stat info;
    return ::stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const char* path) {
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeFolder(const char* path) {
    const std::string resolved = ResolvePath(path);
    ForgetResolvedPaths();
    return MakeFolderNoted(resolved);
}

bool CopyFileTo(const char* from, const char* to) {
    FILE* in = OpenTextFile(from, "rb");
    if (!in) return false;
    FILE* out = OpenTextFile(to, "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        if (std::fwrite(buffer, 1, n, out) != n) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

namespace {

// The size of a regular file (as the store holds it, or on disk), or -1.
int64_t RegularFileSize(const std::string& resolved) {
    bool held = false;
    int64_t size = 0;
    if (HeldFileStatus(resolved, held, size)) return held ? size : -1;
    struct stat info;
    if (::stat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<int64_t>(info.st_size);
}

}  // namespace

bool IsRegularFileWithin(const char* path, size_t cap) {
    const int64_t size = RegularFileSize(ResolvePath(path));
    return size >= 0 && static_cast<uint64_t>(size) <= cap;
}

bool ReadWholeFile(const char* path, size_t cap, std::string& bytes) {
    bytes.clear();
    const std::string resolved = ResolvePath(path);
    const int64_t size = RegularFileSize(resolved);
    if (size < 0 || static_cast<uint64_t>(size) > cap) return false;
    FILE* file = OpenResolvedFile(resolved, "rb");
    if (!file) return false;
    // Never more than cap bytes, should the file grow while it is read.
    bytes.resize(static_cast<size_t>(size));
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool whole = read == bytes.size() && std::fgetc(file) == EOF && !std::ferror(file);
    std::fclose(file);
    if (!whole) bytes.clear();
    return whole;
}

bool DeleteFileAt(const char* path) {
    const std::string resolved = ResolvePath(path);
    bool removed = false;
    if (g_fileStore && g_fileStore->Remove(resolved, removed)) return removed;
    removed = RemoveFileNoted(resolved);
    ForgetResolvedPaths();
    return removed;
}

bool RenameFileTo(const char* from, const char* to) {
    const std::string source = ResolvePath(from);
    const std::string target = ResolvePath(to);
    std::string sourceFolder, sourceName, targetFolder, targetName;
    SplitPath(source, sourceFolder, sourceName);
    SplitPath(target, targetFolder, targetName);
    CFolderStamp before;
    const bool stamped = StampFolder(targetFolder, before);
    const bool moved = ::rename(source.c_str(), target.c_str()) == 0;
    {
        // Within one folder whose index was current, the old name goes and the new one comes.
        const std::lock_guard<std::mutex> guard(IndexLock());
        CFolderIndex* index = stamped && moved ? IndexAsOf(before) : nullptr;
        CFolderStamp after;
        if (index && sourceFolder == targetFolder && StampFolder(targetFolder, after) && NoteRemoved(*index, sourceName) &&
            NoteAdded(*index, targetName)) {
            index->m_stamp = after;
        } else if (stamped) {
            FolderIndexes().erase({before.m_device, before.m_inode});
        }
    }
    if (moved) {
        const std::lock_guard<std::mutex> guard(IndexLock());
        ForgetSpellingsFound(nullptr);
    }
    if (sourceFolder != targetFolder) ForgetFolderOf(source);
    ForgetResolvedPaths();
    return moved;
}

std::vector<std::string> ListFolder(const char* path) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(ResolvePath(path).c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}
