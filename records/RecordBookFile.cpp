#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/UserDialogs.h"
#include "model/League.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "records/RecordBook.h"

namespace {

constexpr const char* kScratchName = "records.tmp";

// Copies what lies past the image in the old file to the end of the scratch file.
bool CopyTail(CFile& old, CFile& scratch) {
    if (old.GetLength() <= CRecordBook::FILE_SIZE) return true;
    if (old.Seek(CRecordBook::FILE_SIZE, CFile::begin) != CRecordBook::FILE_SIZE) return false;
    std::vector<char> buffer(1 << 16);
    int64_t left = old.GetLength() - CRecordBook::FILE_SIZE;
    while (left > 0) {
        const unsigned want = unsigned(std::min<int64_t>(left, int64_t(buffer.size())));
        if (old.Read(buffer.data(), want) != want || !scratch.Write(buffer.data(), want)) return false;
        left -= want;
    }
    return true;
}

// Changed entries at most this many apart are written as one piece with the unchanged ones
// between: the save compares what it is given and keeps only what changed, and each piece
// costs it more than comparing a few entries.
constexpr int kJoinedEntries = 3;

// Adds to pieces the entries of a block of the image (count of them) that differ from the same
// entries kept, or the whole block when none were kept; changed entries kJoinedEntries or fewer
// apart make one piece.
void AddChangedEntries(std::vector<CFilePiece>& pieces, const char* image, const CRecordEntry* block,
                       const CRecordEntry* kept, int count) {
    const auto at = [image](const CRecordEntry* entry) {
        return int64_t(reinterpret_cast<const char*>(entry) - image);
    };
    if (!kept) {
        pieces.push_back({at(block), block, unsigned(count * sizeof(CRecordEntry))});
        return;
    }
    // A game changes a few entries, of some blocks only.
    if (std::memcmp(block, kept, count * sizeof(CRecordEntry)) == 0) return;
    for (int k = 0; k < count; ++k) {
        if (std::memcmp(&block[k], &kept[k], sizeof(CRecordEntry)) == 0) continue;
        CFilePiece* last = pieces.empty() ? nullptr : &pieces.back();
        const int64_t gap = last ? at(&block[k]) - (last->m_offset + int64_t(last->m_size)) : -1;
        if (gap >= 0 && gap <= int64_t(kJoinedEntries * sizeof(CRecordEntry)))
            last->m_size += unsigned(gap + int64_t(sizeof(CRecordEntry)));
        else
            pieces.push_back({at(&block[k]), &block[k], unsigned(sizeof(CRecordEntry))});
    }
}

// Every write of records.dat by a book, counted: within one league save a book that held what
// the file held at one count holds it still while the count stays the same.
uint64_t g_recordBookWrites = 0;

}  // namespace

void CRecordBook::NoteAsOnDisk() const {
    m_onDisk = IsLeagueSaveOpen();
    m_diskEpoch = HeldFilesEpoch();
    m_diskWrites = g_recordBookWrites;
    m_diskPath = LeagueFilePath("records.dat");
}

bool CRecordBook::HeldAsOnDisk() const {
    return m_onDisk && IsLeagueSaveOpen() && m_diskEpoch == HeldFilesEpoch() && m_diskWrites == g_recordBookWrites &&
           m_diskPath == LeagueFilePath("records.dat");
}

bool CRecordBook::ReadImage(unsigned& count) {
    count = 0;
    m_blocksKept = false;
    const CString path = LeagueFilePath("records.dat");
    // No book is no error; whether there is one is asked only when it cannot be read, as every
    // game reads it.
    CFile file;
    bool read = file.Open(path, CFile::modeRead | CFile::typeBinary);
    if (read) {
        const int64_t length = file.GetLength();
        // Read in place: every game reads the book, and a copy through a buffer doubled its
        // cost. A shorter file leaves the rest of the image as it was.
        const unsigned want = unsigned(std::min<int64_t>(length, FILE_SIZE));
        read = length >= 0 && file.ReadAt(0, static_cast<CRecordBookImage*>(this), want) == want;
        if (read) count = want;
    }
    if (read || !FileExists(path)) return true;
    // Written back, the part that was not read would take the place of the records it holds.
    m_readWhole = false;
    // Told once for each league of the run, not at every game.
    static CString toldFor;
    if (toldFor != path) UserDialogs().ShowNotice("The record book cannot be read !", "No record is kept until it can.");
    toldFor = path;
    return false;
}

bool CRecordBook::ReadFile() {
    unsigned count = 0;
    return ReadImage(count);
}

bool CRecordBook::ReadFileAfresh() {
    m_readWhole = true;
    unsigned count = 0;
    const bool read = ReadImage(count);
    // A book that could not be read is left as a new one, whatever the failed read gave.
    if (!read) count = 0;
    std::memset(reinterpret_cast<char*>(static_cast<CRecordBookImage*>(this)) + count, 0, FILE_SIZE - count);
    if (read) NoteAsOnDisk();
    return read;
}

namespace {

// The books of games that are over, for the next games.
std::vector<std::unique_ptr<CRecordBook>>& SpareGameBooks() {
    static std::vector<std::unique_ptr<CRecordBook>> spare;
    return spare;
}

}  // namespace

CRecordBook* ReadGameRecordBook() {
    auto& spare = SpareGameBooks();
    std::unique_ptr<CRecordBook> book;
    if (spare.empty()) {
        book = std::make_unique<CRecordBook>();
    } else {
        book = std::move(spare.back());
        spare.pop_back();
    }
    // The last book returned, still what records.dat holds: a run of days plays its games in one
    // save, and the book changes only in the games that set a record.
    if (!book->HeldAsOnDisk()) book->ReadFileAfresh();
    book->m_blocksKept = false;  // kept by a game before
    return book.release();
}

void ReturnGameRecordBook(CRecordBook* book, bool asLeft) {
    // One game at a time is the rule; a second spare is kept for a game inside another.
    constexpr size_t kSpareBooks = 2;
    std::unique_ptr<CRecordBook> returned(book);
    if (!returned) return;
    if (!asLeft) returned->m_onDisk = false;
    if (SpareGameBooks().size() < kSpareBooks) SpareGameBooks().push_back(std::move(returned));
}

bool CRecordBook::WriteFile() const {
    m_blocksKept = false;
    if (!m_readWhole) return true;
    // Whatever comes of it, no other book holds what the file holds any more.
    ++g_recordBookWrites;
    m_onDisk = false;
    const CString path = LeagueFilePath("records.dat");
    // Within a league save the save's journal makes the write all or nothing: the image goes over
    // the start of the file, whose longer tail stays.
    if (IsLeagueSaveOpen()) {
        CFile file;
        const bool written =
            file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary) &&
            file.Write(static_cast<const CRecordBookImage*>(this), FILE_SIZE) && file.Flush();
        if (written) NoteAsOnDisk();
        return written;
    }
    const CString scratchPath = LeagueFilePath(kScratchName);
    bool written = false;
    {
        CFile scratch;
        if (!scratch.Open(scratchPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
        written = scratch.Write(static_cast<const CRecordBookImage*>(this), FILE_SIZE);
        if (written && FileExists(path)) {
            CFile old;
            written = old.Open(path, CFile::modeRead | CFile::typeBinary) && CopyTail(old, scratch);
        }
        written = written && scratch.Flush();
    }
    if (written) written = RenameFileTo(scratchPath, path);
    if (!written) DeleteFileAt(scratchPath);
    return written;
}

bool CRecordBook::WriteGameBlocks(int awayTeam, int homeTeam) const {
    if (!m_readWhole) return true;
    if (!HeldAsOnDisk()) return WriteFile();
    CFile file;
    // A file shorter than the image is written whole, as it would grow.
    if (!file.Open(LeagueFilePath("records.dat"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                                      CFile::typeBinary) ||
        file.GetLength() < FILE_SIZE) {
        file.Close();
        return WriteFile();
    }
    ++g_recordBookWrites;
    m_onDisk = false;
    const int teams[2] = {std::min(awayTeam, homeTeam), std::max(awayTeam, homeTeam)};
    const bool kept = m_blocksKept && m_keptTeams[0] == teams[0] && m_keptTeams[1] == teams[1];
    m_blocksKept = false;
    const char* const image = reinterpret_cast<const char*>(m_leagueBlocks);
    std::vector<CFile::CPiece> pieces;
    for (int subLeague = 0; subLeague < RECORD_LEAGUE_BLOCKS; ++subLeague)
        AddChangedEntries(pieces, image, m_leagueBlocks[subLeague], kept ? m_keptLeagueBlocks[subLeague] : nullptr,
                          RECORD_LEAGUE_ENTRIES);
    for (int k = 0; k < 2; ++k) {
        const int team = teams[k];
        if (team < 1 || team > RECORD_TEAM_BLOCKS || (k == 1 && team == teams[0])) continue;
        AddChangedEntries(pieces, image, m_teamBlocks[team - 1], kept ? m_keptTeamBlocks[k] : nullptr,
                          RECORD_TEAM_ENTRIES);
    }
    const bool written = file.WritePieces(pieces) && file.Flush();
    if (written) NoteAsOnDisk();
    return written;
}

void CRecordBook::KeepGameBlocks(int awayTeam, int homeTeam) {
    std::memcpy(m_keptLeagueBlocks, m_leagueBlocks, sizeof m_leagueBlocks);
    m_keptTeams[0] = std::min(awayTeam, homeTeam);
    m_keptTeams[1] = std::max(awayTeam, homeTeam);
    for (int k = 0; k < 2; ++k)
        if (const CRecordEntry* block = TeamBlock(m_keptTeams[k]))
            std::memcpy(m_keptTeamBlocks[k], block, sizeof m_keptTeamBlocks[k]);
    m_blocksKept = true;
}
