#pragma once
#include <cstddef>
#include <cstdint>

// All-or-nothing saves of a league.
//
// How a writer takes part: hold a CLeagueSave for the span of one step the user would call one
// thing (a game, a day or a run of days, a shut-down, a league creation, a draft pick, a
// rollover) and write the files as usual, through CFile, WriteRecordAt or OpenTextFile. While
// one is held, every file of the active league's folder that is opened for writing, created or
// removed is kept in memory instead (and read back from there); when the outermost CLeagueSave
// ends, its changes go to the league folder's journal, which is flushed to disk, then to the
// files, which are flushed, and the journal is removed. A save begun inside another joins it.
// RecoverLeague, run at start-up and before a league is loaded, finishes a complete journal and
// drops an incomplete one: after a kill or a power cut at any moment a save is wholly in the
// files or not at all. Writes made while no save is held go straight to disk.
//
// A whole new file outside the league's files (setup.dat, an export, a new league folder) is
// written under a temporary name and renamed over the old one: WriteWholeFile, or
// MakeFolderDurable and RenameDurable for a folder built whole.
class CLeagueSave {
public:
    CLeagueSave();
    ~CLeagueSave();
    CLeagueSave(const CLeagueSave&) = delete;
    CLeagueSave& operator=(const CLeagueSave&) = delete;

    // Writes out what the save holds so far when it is the outermost one (inner saves leave it to
    // the outermost). False when the changes could not be made durable: the files then keep what
    // they had before the save.
    bool Commit();

private:
    bool m_outermost;
};

// A save that could not be made durable, or a journal that could not be finished: the error
// (errno) of the step that failed, and whether the save's changes are kept in a complete journal
// in the league folder (to be finished by RecoverLeague) or were dropped, the files keeping what
// they had before the save.
struct CSaveFailure {
    int m_error = 0;
    bool m_journalKept = false;
};

// The failure of the last save's commit or of RecoverLeague, kept until this call (which clears
// it) or until the next save begins; m_error 0 when there was none. The operation that held the
// save takes it right after the save ends, tells the user, and brings the running league back to
// what the disk holds.
CSaveFailure TakeSaveFailure();
// The reason of a failure in the game's words ("no space left on the disk").
const char* SaveFailureReason(int error);

// Whether a save is being held (its changes are still only in memory).
bool IsLeagueSaveOpen();

// A number that changes whenever the outermost save begins or ends and whenever a file is
// removed during a save: a stream appending to a held file can be kept open from one step of a
// save to the next while it stays the same.
uint64_t HeldFilesEpoch();

// Has close called as the outermost save being held ends, before its changes are written out
// (once; a later call during the same save replaces it; none is made while no save is held):
// whoever keeps a file of the save open from one step of it to the next closes it there, so that
// no stream outlives its save.
void CallAtSaveEnd(void (*close)());
// The streams opened on the files of a save and not closed yet, whether or not the save is
// still held.
int OpenHeldStreams();

// Seconds spent writing out saves (journal, files and their flushes) since the program started.
double SecondsInSaves();

// Whether a save leaves the flush of its files and the removal of its journal to a thread of its
// own, which works beside the next game, or does them before it ends (the default). Either way a
// save is on disk, whole, when its commit returns: its journal is. The next save, RecoverLeague,
// MakeFolderDurable and RenameDurable wait for what is left, and so does FinishLeagueSaves; a
// flush that failed there is tried again from the journal, which stays for the league's next
// loading when that fails too.
void FinishSavesInBackground(bool background);
// Waits until the last save is wholly finished: its files flushed and its journal removed.
void FinishLeagueSaves();

// Writes bytes of a league file (a path of the game) to the disk at once, beside the save that
// holds the file and writes them too: a mark that is to stay when a kill loses the save (a game
// begun). Earlier saves are finished first, so that no journal of theirs brings older bytes back
// over it. False when the file could not be written.
bool WriteBesideSave(const char* path, int64_t offset, const void* data, size_t size);

// Finishes or drops the journal left in a league folder (a path of the game). False when a
// complete journal could not be applied; it then stays for the next attempt.
bool RecoverLeague(const char* leagueFolder);

// The journal's name in a league folder.
constexpr const char* JOURNAL_FILE = "journal.dat";

// Writes a whole file under a temporary name beside it, flushes it and renames it over path.
bool WriteWholeFile(const char* path, const void* data, size_t size);
// Flushes every file under a folder (a path of the game) and the folder itself to disk.
bool MakeFolderDurable(const char* folder);
// Renames a file or folder and flushes the folder that holds it.
bool RenameDurable(const char* from, const char* to);
