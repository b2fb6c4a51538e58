#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "model/LeagueCheck.h"
#include "platform/Object.h"
#include "platform/String.h"

// The league's record book, records.dat: for each sub-league the best season, rookie-season and
// single-game marks, for each club the best season marks of its players and its best strikeout
// game, each with its holder. The file is the raw image of the book.

constexpr int RECORD_LEAGUE_BLOCKS = 2;
constexpr int RECORD_LEAGUE_ENTRIES = 47;
constexpr int RECORD_TEAM_BLOCKS = 40;
constexpr int RECORD_TEAM_ENTRIES = 35;

#pragma pack(push, 1)

// One record (96 bytes). Text fields are filled with TextToField and read with their width:
// a name that fills its field has no terminator.
struct CRecordEntry {
    int32_t m_value;            // the record of every counting entry
    uint8_t m_reserved4[4];
    double m_average;           // the record of the three average entries (0, 1 and 29)
    char m_holderName[40];      // first name, one blank, last name
    char m_teamName[20];        // the holder's club (its city name)
    int32_t m_day;              // single-game records only
    int32_t m_month;            // single-game records only
    int32_t m_year;
    int32_t m_playerId;         // who took the record last, 0 = nobody
    uint8_t m_reserved92[4];
};

// The image of records.dat: the two sub-league blocks, then one block per team number.
struct CRecordBookImage {
    CRecordEntry m_leagueBlocks[RECORD_LEAGUE_BLOCKS][RECORD_LEAGUE_ENTRIES];
    CRecordEntry m_teamBlocks[RECORD_TEAM_BLOCKS][RECORD_TEAM_ENTRIES];
};

#pragma pack(pop)

static_assert(sizeof(CRecordEntry) == 96);
static_assert(offsetof(CRecordEntry, m_value) == 0);
static_assert(offsetof(CRecordEntry, m_average) == 8);
static_assert(offsetof(CRecordEntry, m_holderName) == 16);
static_assert(offsetof(CRecordEntry, m_teamName) == 56);
static_assert(offsetof(CRecordEntry, m_day) == 76);
static_assert(offsetof(CRecordEntry, m_month) == 80);
static_assert(offsetof(CRecordEntry, m_year) == 84);
static_assert(offsetof(CRecordEntry, m_playerId) == 88);
static_assert(sizeof(CRecordBookImage) == RECORD_BOOK_FILE_SIZE);
static_assert(offsetof(CRecordBookImage, m_leagueBlocks[1]) == 4512);
static_assert(offsetof(CRecordBookImage, m_teamBlocks) == 9024);
static_assert(offsetof(CRecordBookImage, m_teamBlocks[1]) == 9024 + 3360);
static_assert(offsetof(CRecordBookImage, m_teamBlocks[39]) + 3360 == 143424);

// A text field of an entry as the entry keeps it: a text given to it is cut to the width and
// the rest of the field is zero, so a take copies the field as it is.
template <size_t N>
struct CRecordText {
    char m_bytes[N] = {};

    CRecordText& operator=(const char* text) {
        size_t length = 0;
        while (text && length < N && text[length] != '\0') ++length;
        return Set({{text, length}});
    }
    // The pieces one after another.
    CRecordText& Set(std::initializer_list<std::string_view> pieces) {
        size_t length = 0;
        for (std::string_view piece : pieces) {
            const size_t count = std::min(piece.size(), N - length);
            std::memcpy(m_bytes + length, piece.data(), count);
            length += count;
        }
        std::memset(m_bytes + length, 0, N - length);
        return *this;
    }
};

// Who takes an entry, and on which day of the league (month and day matter to single-game
// records only).
struct CRecordTaker {
    CRecordText<40> m_holderName;   // first + " " + last
    CRecordText<20> m_teamName;     // the club he plays for
    int m_playerId = 0;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
};

// A newly made book is all zero. Readers and writers of an entry address it by sub-league or
// team number; numbers outside the book give no entry.
class CRecordBook : public CObject, public CRecordBookImage {
public:
    CRecordBook();

    static constexpr int FILE_SIZE = int(sizeof(CRecordBookImage));

    // Reads up to the image's size from the start of records.dat. A missing file changes
    // nothing; a shorter one fills the start. A file that is there but cannot be read leaves
    // the book as it was and gives false; such a book is never written (WriteFile leaves
    // records.dat as it is), and the first time in a run the user is told that no record is
    // kept until the book can be read.
    bool ReadFile();
    // The book records.dat holds, as a newly made book reading it would be: what the file does
    // not give is zero. Gives what ReadFile gives.
    bool ReadFileAfresh();
    // Writes the whole image to a scratch file of the league folder, followed by whatever an
    // existing longer records.dat held past the image, and swaps it in for records.dat. When
    // that cannot be done completely records.dat stays as it was and the result is false.
    bool WriteFile() const;
    // A game's changes written out: both sub-league blocks and the two clubs' blocks, over a
    // records.dat that holds the rest of the image already, as a game's book does when nothing
    // but the game changed it since it was read or written (every record a game takes is one of
    // its clubs' or of their sub-leagues'). Otherwise, or outside a league save, WriteFile.
    // Of a book whose game kept its blocks as it took the book (KeepGameBlocks with the same
    // clubs), only the entries the game changed are written: the rest are what the file holds.
    bool WriteGameBlocks(int awayTeam, int homeTeam) const;
    // Keeps both sub-league blocks and the two clubs' blocks as they are now, for the game's
    // write of them (the next read or write of the book, or the next game's taking of it, lets
    // them go).
    void KeepGameBlocks(int awayTeam, int homeTeam);

    // Asks for the counts of team number n's block and of sub-league L's block from memory: a
    // game holds its clubs' counts against them at its plays.
    void PrefetchCounts(int teamNumber, int subLeague) const;

    // Sub-league L's block, or team number n's block (1..40); null outside.
    CRecordEntry* LeagueBlock(int subLeague) {
        return subLeague >= 0 && subLeague < RECORD_LEAGUE_BLOCKS ? m_leagueBlocks[subLeague] : nullptr;
    }
    CRecordEntry* TeamBlock(int teamNumber) {
        return teamNumber >= 1 && teamNumber <= RECORD_TEAM_BLOCKS ? m_teamBlocks[teamNumber - 1] : nullptr;
    }
    // Entry k of sub-league L's block, or of team number n's block; null outside.
    CRecordEntry* LeagueEntry(int subLeague, int k) {
        CRecordEntry* block = LeagueBlock(subLeague);
        return block && k >= 0 && k < RECORD_LEAGUE_ENTRIES ? &block[k] : nullptr;
    }
    CRecordEntry* TeamEntry(int teamNumber, int k) {
        CRecordEntry* block = TeamBlock(teamNumber);
        return block && k >= 0 && k < RECORD_TEAM_ENTRIES ? &block[k] : nullptr;
    }
    const CRecordEntry* LeagueEntry(int subLeague, int k) const;
    const CRecordEntry* TeamEntry(int teamNumber, int k) const;

    // Taking an entry: the value (or the average), the holder's name cut to 40, his club cut to
    // 20, the year (and for a dated record month and day; otherwise they stay) and his id.
    // True when the entry passed from another player to him.
    static bool TakeValue(CRecordEntry& entry, int value, const CRecordTaker& taker, bool dated);
    static bool TakeAverage(CRecordEntry& entry, double average, const CRecordTaker& taker);

    // The team blocks after the clubs were numbered again: both league blocks of old unchanged,
    // and the block of new number n (1-based) from old team block oldNumbers[n - 1] (0 = a new
    // club: an empty block). Blocks past the list stay empty. A book that did not read stays
    // unwritten through it.
    void RenumberTeamBlocks(const CRecordBook& old, const std::vector<int>& oldNumbers);

    // The holder name and club of an entry, read within their widths.
    static CString HolderName(const CRecordEntry& entry);
    static CString TeamName(const CRecordEntry& entry);

private:
    friend CRecordBook* ReadGameRecordBook();
    friend void ReturnGameRecordBook(CRecordBook* book, bool asLeft);

    // Reads the file over the start of the image; the bytes it gave in count.
    bool ReadImage(unsigned& count);
    // Notes that the image is what records.dat holds as of now (see g_recordBookWrites), and
    // whether it still is, unless the book itself was changed since.
    void NoteAsOnDisk() const;
    bool HeldAsOnDisk() const;

    bool m_readWhole = true;   // false once records.dat was there but could not be read
    // The blocks KeepGameBlocks kept: both sub-leagues' and, of the clubs' numbers in order, the
    // block of each the book has.
    mutable bool m_blocksKept = false;
    int m_keptTeams[2] = {0, 0};
    CRecordEntry m_keptLeagueBlocks[RECORD_LEAGUE_BLOCKS][RECORD_LEAGUE_ENTRIES];
    CRecordEntry m_keptTeamBlocks[2][RECORD_TEAM_ENTRIES];
    // Whether the image was what records.dat held when it was last read or written, and the
    // league save, the count of books' writes and the file of then.
    mutable bool m_onDisk = false;
    mutable uint64_t m_diskEpoch = 0;
    mutable uint64_t m_diskWrites = 0;
    mutable CString m_diskPath;
};

// The book of a game, as records.dat holds it, and its return when the game is over. Within one
// league save a game takes the book the last game returned as records.dat holds it, unread:
// nothing but a book's own write changes records.dat during a save. Otherwise it is read afresh
// into a returned book rather than a book made anew: fresh memory of a book's size costs a game
// more than all it does with the book. asLeft tells that the game left the book as it took it
// or wrote it out whole: a book changed and not written is read again by the next game.
CRecordBook* ReadGameRecordBook();
void ReturnGameRecordBook(CRecordBook* book, bool asLeft);

// What each entry of a block is, as the record book's screen, report and checks know it.
enum RecordKind { RECORD_UNUSED, RECORD_SEASON, RECORD_ROOKIE_SEASON, RECORD_SINGLE_GAME };
enum RecordSetter { SET_NEVER, SET_BY_PLAYS, SET_AT_GAME_END, SET_AT_SEASON_END };

struct CRecordEntryInfo {
    const char* m_record;   // what is counted
    RecordKind m_kind;
    bool m_average;         // kept in m_average instead of m_value
    RecordSetter m_setBy;
    int m_announcedFrom;    // 0: never announced
    bool m_inTeamBlock;     // the team block keeps it too
};

extern const CRecordEntryInfo kRecordEntries[RECORD_LEAGUE_ENTRIES];
