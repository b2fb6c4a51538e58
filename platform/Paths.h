#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/String.h"

// Turns a path of the game (which may use '\' and any case) into the path of an existing
// file or folder on disk: '\' becomes '/', and each part of the path that does not exist with
// the given spelling is matched against its folder's entries without regard to case. Parts
// that exist in no spelling keep the spelling given, so new files are created as the code names them.
std::string ResolvePath(const char* path);
// ResolvePath, telling whether the resolution is one kept for the paths of the store (below):
// such a resolution stays what it is as long as KeptResolutionsEpoch does.
std::string ResolvePathKept(const char* path, bool& kept);
uint64_t KeptResolutionsEpoch();

// fopen on a resolved path; every text file of the game is opened through it.
FILE* OpenTextFile(const char* path, const char* mode);
// A file rewritten from its start without being emptied first: the writer ends it with
// EndRewrittenFile, which cuts off what is left of the old content, and then closes it. (ext4
// writes the old blocks of a file emptied by its opening out to disk when it is closed, some
// milliseconds a file, and a new file in place of a removed one costs a search for a free
// inode: a writer that rewrites one file over and over pays either every time.) Inside a save
// that holds files the store opens it, as for OpenTextFile.
FILE* OpenRewrittenFile(const char* path);
// Flushes the file and ends it at the position written to; false when either failed.
bool EndRewrittenFile(FILE* file);
// fopen on a path that ResolvePath gave; a file it makes is noted in its folder's index, so
// that the next lookup in that folder need not read the folder again.
FILE* OpenResolvedFile(const std::string& resolved, const char* mode);
// For tests: every open of a file whose resolved path ends in name fails, for reading or for
// writing as asked, after the first allowedFirst such opens, as when the system refuses the
// game the file (a full disk, a folder made read-only); an empty name lifts it.
void FailFileOpens(const char* name, bool reading, bool writing, int allowedFirst = 0);

// The system's own calls that make or remove an entry, for code that works on resolved paths
// (a save applying its journal): the folder's index of entries is kept current with them, so that
// the next lookup there need not read the folder again. They set errno as the calls do.
int CreateFileNoted(const std::string& resolved, int flags, unsigned mode);  // open with O_CREAT
bool RemoveFileNoted(const std::string& resolved);
// Renames a file onto another name of its folder, replacing what is there.
bool RenameFileNoted(const std::string& from, const std::string& to);
bool MakeFolderNoted(const std::string& resolved);
// Drops the index of entries of the folder of a resolved path (the folder is read again at its
// next lookup): for code that makes many entries there by the system's own calls, where noting
// each one costs more than reading the folder again.
void ForgetFolderIndexOf(const std::string& resolved);

// Whether a resolved path is known to name nothing, in a folder that is there: the index of its
// folder, current as the folder stands now, holds no entry of the name in any spelling. What
// stat tells of a missing file, for the price of a look at the folder: the file system's search
// of a large folder for a name it does not hold (every new box score and game log) costs twice
// that. False when it cannot tell (the folder was not read, or has changed since). A path that
// the last resolution to look at the disk has just found in no spelling is known missing once,
// with no look at all: the open that follows its resolution (every new box score and game log)
// takes the answer from it, unless the game has changed anything on disk in between.
bool KnownMissing(const std::string& resolved);

bool IsRegularFile(const char* path);
bool IsFolder(const char* path);
// Creates one folder; false when it exists already or cannot be made.
bool MakeFolder(const char* path);
bool CopyFileTo(const char* from, const char* to);
// Whether path is a regular file of at most cap bytes (a device or folder is not).
bool IsRegularFileWithin(const char* path, size_t cap);
// Reads a whole regular file of at most cap bytes; false (bytes empty) for anything else: a
// device or folder under the name, a longer file, or no file.
bool ReadWholeFile(const char* path, size_t cap, std::string& bytes);
bool DeleteFileAt(const char* path);
// Moves a file onto another name of the same folder in one step, replacing what was there.
bool RenameFileTo(const char* from, const char* to);
// Entries of a folder (names only), sorted without regard to case.
std::vector<std::string> ListFolder(const char* path);

// Something that may hold files in place of the disk: a league save in progress keeps what it
// writes until it ends (core/Journal.h). The functions above ask it first; each of its calls
// returns false to leave the file to the disk.
class CFileStore {
public:
    virtual ~CFileStore() = default;
    // Opens a resolved path; stream is nullptr (with errno set) when the open fails.
    virtual bool Open(const std::string& resolved, const char* mode, FILE*& stream) = 0;
    virtual bool Status(const std::string& resolved, bool& exists, int64_t& size) = 0;
    virtual bool Remove(const std::string& resolved, bool& removed) = 0;
    // Whether the store holds a resolved path now: its resolution is then kept until
    // ForgetResolvedPaths, since the files it holds cannot change on disk meanwhile.
    virtual bool Holds(const std::string& resolved) const = 0;
    // Moves a stream it opened to a place (whence as for fseek) without the C library's read of
    // the block around it; false for a stream it did not open.
    virtual bool Seek(FILE* stream, int64_t offset, int whence, int64_t& position) = 0;
    // Reads up to size bytes at offset through a stream it opened, into data alone (got: how
    // many), without the C library's read of a whole buffer around them; the stream's place is
    // left unspecified. False for a stream it did not open.
    virtual bool ReadAt(FILE* stream, int64_t offset, void* data, size_t size, size_t& got) = 0;
    // Writes pieces as CFile::WritePieces does, straight from the caller's bytes, through a stream
    // it opened for writing whose buffer is empty (written: whether every piece was); false for
    // any other stream. The stream's position is left unspecified.
    virtual bool WritePieces(FILE* stream, const std::vector<CFilePiece>& pieces, bool& written) = 0;
    // Reads up to size bytes at offset of a file it holds as one that exists (got: how many), or
    // writes size bytes there, as opening it, seeking there and reading or writing would, without
    // a stream; false for any other path.
    virtual bool ReadFileAt(const std::string& resolved, int64_t offset, void* data, size_t size, size_t& got) = 0;
    virtual bool WriteFileAt(const std::string& resolved, int64_t offset, const void* data, size_t size) = 0;
};
void SetFileStore(CFileStore* store);
// Drops the resolutions kept for the store's paths (when it begins or ends holding files).
void ForgetResolvedPaths();
// What the store holds of a resolved path: false when it leaves the path to the disk.
bool HeldFileStatus(const std::string& resolved, bool& exists, int64_t& size);
// Seeks a stream the store opened (position -1 when that failed); false for any other stream.
bool SeekHeldStream(FILE* stream, int64_t offset, int whence, int64_t& position);
// Reads at a place through a stream the store opened; false for any other stream.
bool ReadHeldStreamAt(FILE* stream, int64_t offset, void* data, size_t size, size_t& got);
// Writes pieces through a stream the store opened; false for any other stream.
bool WriteHeldPieces(FILE* stream, const std::vector<CFilePiece>& pieces, bool& written);
// Reads or writes a place of a resolved path that the store holds as a file that exists, as an
// open of it for reading (or for writing without emptying it), a seek and a read (or a write and
// a flush) would: a record read or written costs no stream. False when the store leaves the path
// to the disk, does not hold it yet or holds no file there, or when opens of it may be refused
// (FailFileOpens): the caller then opens it.
bool ReadHeldFileAt(const std::string& resolved, int64_t offset, void* data, size_t size, size_t& got);
bool WriteHeldFileAt(const std::string& resolved, int64_t offset, const void* data, size_t size);
