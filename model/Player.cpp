#include "model/Player.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/HeldFile.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/RecordFile.h"
#include "platform/File.h"
#include "platform/Paths.h"

CPlayerArray g_players;
CPlayerArray g_retiredPlayers;

namespace {

// The count functions and the record functions spell the file differently; the league folder
// is matched without regard to case, so both reach the same file.
constexpr const char* kPlayerCountFile = "Players.dat";
constexpr const char* kPlayerFile = "players.dat";
constexpr const char* kRetiredFile = "retired.dat";

// The records whose first byte lies in a file of this size (the last may be cut short).
int RecordsHeld(int64_t fileSize) {
    if (fileSize <= kPlayerRecordSize) return 0;
    const int64_t held = (fileSize - 1) / kPlayerRecordSize;
    return static_cast<int>(std::min<int64_t>(held, INT32_MAX));
}

int ReadCount(const char* fileName) {
    const CString path = LeagueFilePath(fileName);
    int32_t count = 0;
    if (ReadRecordAt(path, 0, &count, sizeof count) != sizeof count) return 0;
    CFileStatus status;
    CFile::GetStatus(path, status);
    return std::clamp<int>(count, 0, RecordsHeld(status.m_size));
}

bool WriteCount(const char* fileName, int count) {
    const int32_t value = count;
    return WriteRecordAt(LeagueFilePath(fileName), 0, &value, sizeof value);
}

// Record 0 is the count header, never a player. A player whose id was lost to a damaged
// record (id 0) must not be written over it: the next start would find the count gone and,
// with it, every player of the league.
bool IsPlayerRecordNumber(int recordNumber) { return recordNumber >= 1; }

void ZeroUnlessFinite(double& value) {
    if (!std::isfinite(value)) value = 0;
}

void CheckLine(CBattingLine& line) {
    for (double* value : {&line.m_avg, &line.m_obp, &line.m_slg}) ZeroUnlessFinite(*value);
}

void CheckLine(CPitchingLine& line) {
    for (double* value : {&line.m_era, &line.m_oppAvg, &line.m_oppSlg, &line.m_oppObp}) ZeroUnlessFinite(*value);
}

// The values a player's ratings and lines are derived from, checked as they come off the disk: a
// rating that is not a number (NaN or infinite) reads as 0, and the log counts stay within
// their logs, so that no arithmetic downstream starts from a value it cannot hold.
void CheckRecordValues(CPlayerRecord& record) {
    for (CBattingLine* line : {&record.m_batVsLhp, &record.m_batVsRhp, &record.m_batRealVsLhp, &record.m_batRealVsRhp,
                               &record.m_batRating, &record.m_batRatingVsLhp, &record.m_batRatingVsRhp,
                               &record.m_batPostseason, &record.m_batThisWeek, &record.m_batLastWeek,
                               &record.m_batPinchHitting, &record.m_batHome, &record.m_batAway,
                               &record.m_batCloseLate, &record.m_batRisp})
        CheckLine(*line);
    for (CBattingLine& line : record.m_batByMonth) CheckLine(line);
    for (CBattingLine& line : record.m_batMinors) CheckLine(line);
    for (CPitchingLine* line : {&record.m_pitVsLhb, &record.m_pitVsRhb, &record.m_pitRealVsLhb, &record.m_pitRealVsRhb,
                                &record.m_pitRating, &record.m_pitRatingVsLhb, &record.m_pitRatingVsRhb,
                                &record.m_pitPostseason, &record.m_pitThisWeek, &record.m_pitLastWeek,
                                &record.m_pitHome, &record.m_pitAway})
        CheckLine(*line);
    for (CPitchingLine& line : record.m_pitByMonth) CheckLine(line);
    for (CPitchingLine& line : record.m_pitMinors) CheckLine(line);
    for (double& value : record.m_fieldingPct) ZeroUnlessFinite(value);
    record.m_batGameLogCount = static_cast<decltype(record.m_batGameLogCount)>(
        std::clamp<int>(record.m_batGameLogCount, 0, kBattingGameLogCapacity));
    record.m_pitGameLogCount = static_cast<decltype(record.m_pitGameLogCount)>(
        std::clamp<int>(record.m_pitGameLogCount, 0, kPitchingGameLogCapacity));
}

// A player record as read: its values checked and, in players.dat, its id the record's place.
// A stored id that says otherwise (a damaged record) would have the player saved over another.
void TakeRecord(CPlayerRecord& record, int recordNumber, bool placeIsId) {
    CheckRecordValues(record);
    if (placeIsId) record.m_playerId = static_cast<int16_t>(recordNumber);
}

void ReadPlayerRecord(const char* fileName, int recordNumber, CPlayerRecord& record) {
    if (!IsPlayerRecordNumber(recordNumber)) return;
    if (ReadRecordAt(LeagueFilePath(fileName), recordNumber, &record, sizeof record) == sizeof record)
        TakeRecord(record, recordNumber, fileName == kPlayerFile);
}

bool WritePlayerRecord(const char* fileName, int recordNumber, const CPlayerRecord& record) {
    if (!IsPlayerRecordNumber(recordNumber)) return false;
    return WriteRecordAt(LeagueFilePath(fileName), recordNumber, &record, sizeof record);
}

// A player file opened to be read whole (ReadWholeInSmallPages).
class CWholePlayerFile : public CFile {
public:
    bool OpenToReadWhole(const char* path, std::vector<char>& buffer) {
        if (!Open(path, modeRead | typeBinary)) return false;
        ReadWholeInSmallPages(m_file, buffer);
        return true;
    }
};

// Reads records 1..count of a player file into the array, holding the file open across the
// batch: the same bytes land as with one opening per record, at disk speed.
void ReadPlayersInto(const char* countFile, const char* recordFile, CPlayerArray& players) {
    const int count = ReadCount(countFile);
    if (count == 0) return;
    std::vector<char> buffer;  // the stream's, kept until it is closed
    CWholePlayerFile file;
    if (!file.OpenToReadWhole(LeagueFilePath(recordFile), buffer)) return;
    file.Seek(kPlayerRecordSize, CFile::begin);
    for (int id = 1; id <= count; ++id) {
        bool whole = false;
        std::unique_ptr<CPlayer> player = CPlayer::ReadNext(file, whole);
        if (whole) TakeRecord(player->Record(), id, recordFile == kPlayerFile);
        players.Add(player.release());
    }
}

// The ids WritePlayers wrote since the outermost save began (HeldFilesEpoch tells a new one).
struct CWrittenInSave {
    uint64_t m_epoch = 0;
    std::vector<bool> m_ids;
};

CWrittenInSave& WrittenInSave() {
    static CWrittenInSave written;
    return written;
}

// Reads size bytes at offset of players.dat as the save holds it; false when they are not all
// there.
bool ReadHeldRecords(int64_t offset, char* data, size_t size) {
    FILE* file = OpenTextFile(LeagueFilePath(kPlayerFile), "rb");
    if (!file) return false;
    // A stream of the save's store reads through its buffer: one as long as the bytes wanted
    // asks the store for them in one call, and for nothing around them.
    thread_local std::vector<char> buffer;
    std::setvbuf(file, ScratchBytes(buffer, size), _IOFBF, size);
    int64_t position = -1;
    const bool placed = SeekHeldStream(file, offset, SEEK_SET, position) ? position == offset
                                                                        : fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
    const bool read = placed && std::fread(data, 1, size, file) == size;
    std::fclose(file);
    return read;
}

// The stretches of a record that differ from what the file holds under it, as the save keeps
// changes it compares with the disk.
void AddChangedStretches(int64_t offset, const char* record, const char* held, std::vector<CFile::CPiece>& pieces) {
    ForEachChangedStretch(record, held, kPlayerRecordSize, [&](size_t start, size_t stop) {
        pieces.push_back({offset + int64_t(start), record + start, unsigned(stop - start)});
    });
}

// Inside a save, a record that an earlier WritePlayers of the same save wrote is held by the save,
// which lays a second write over it whole: a club written back twice in a game (after its
// injuries, then at the game's end) would put every record whole into the journal. Of such a
// record (named once in the list) only the stretches that differ from what the save holds are
// written, which leaves the same bytes in the file. Records go by runs of back-to-back ids, each
// run (of at most kRecordsReadAtOnce, so that writing every player twice in a day keeps a small
// buffer) read from the save at once.
void KeepChangesOfRecordsWrittenBefore(std::vector<CFile::CPiece>& pieces) {
    constexpr size_t kRecordsReadAtOnce = 64;
    CWrittenInSave& written = WrittenInSave();
    if (written.m_epoch != HeldFilesEpoch()) {
        written.m_epoch = HeldFilesEpoch();
        written.m_ids.clear();
    }
    const auto idOf = [&](size_t i) { return static_cast<size_t>(pieces[i].m_offset / kPlayerRecordSize); };
    const auto once = [&](size_t i) {
        return (i == 0 || pieces[i - 1].m_offset != pieces[i].m_offset) &&
               (i + 1 == pieces.size() || pieces[i + 1].m_offset != pieces[i].m_offset);
    };
    const auto writtenBefore = [&](size_t i) {
        return idOf(i) < written.m_ids.size() && written.m_ids[idOf(i)] && once(i);
    };
    thread_local std::vector<char> held;
    std::vector<CFile::CPiece> kept;
    kept.reserve(pieces.size());
    for (size_t first = 0, last = 0; first < pieces.size(); first = last) {
        last = first + 1;
        if (!writtenBefore(first)) {
            kept.push_back(pieces[first]);
            continue;
        }
        while (last < pieces.size() && last - first < kRecordsReadAtOnce && writtenBefore(last) && idOf(last) == idOf(last - 1) + 1)
            ++last;
        char* const heldRecords = ScratchBytes(held, (last - first) * kPlayerRecordSize);
        if (!ReadHeldRecords(pieces[first].m_offset, heldRecords, (last - first) * kPlayerRecordSize)) {
            kept.insert(kept.end(), pieces.begin() + std::ptrdiff_t(first), pieces.begin() + std::ptrdiff_t(last));
            continue;
        }
        for (size_t i = first; i < last; ++i)
            AddChangedStretches(pieces[i].m_offset, static_cast<const char*>(pieces[i].m_data),
                                heldRecords + (i - first) * kPlayerRecordSize, kept);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (idOf(i) >= written.m_ids.size()) written.m_ids.resize(idOf(i) + 1);
        written.m_ids[idOf(i)] = true;
    }
    pieces = std::move(kept);
}

}  // namespace

CPlayer::CPlayer() : CPlayerRecord{}, CPlayerGameState{} {}

CPlayer::CPlayer(CRecordToRead) : CPlayerGameState{} {}

std::unique_ptr<CPlayer> CPlayer::ReadNext(CFile& file, bool& whole) {
    std::unique_ptr<CPlayer> player(new CPlayer(CRecordToRead{}));
    auto* record = reinterpret_cast<char*>(&player->Record());
    const unsigned read = file.Read(record, kPlayerRecordSize);
    std::memset(record + read, 0, kPlayerRecordSize - read);
    whole = read == kPlayerRecordSize;
    return player;
}

CPlayer::~CPlayer() = default;

void CPlayer::ReadRecord(int recordNumber) { ReadPlayerRecord(kPlayerFile, recordNumber, Record()); }

bool CPlayer::WriteRecord(int recordNumber) const { return WritePlayerRecord(kPlayerFile, recordNumber, *this); }

CString CPlayer::LastName() const { return FieldToText(m_lastName, kNameWidth); }
CString CPlayer::FirstName() const { return FieldToText(m_firstName, kNameWidth); }
CString CPlayer::Nickname() const { return FieldToText(m_nickname, kNameWidth); }

namespace {

// Clears through the library's memset: a clear whose length the compiler knows is laid out as a
// string instruction, which on a clear of a few hundred bytes takes longer to start than the
// library takes to finish. Kept apart from its callers so that the length never reaches it.
[[gnu::noipa]] void ClearBytes(void* start, std::size_t size) { std::memset(start, 0, size); }

// As value-initialised: all of it plain numbers and flags.
void ClearGameState(CPlayerGameState& state) {
    static_assert(std::is_trivially_copyable_v<CPlayerGameState>);
    ClearBytes(&state, sizeof state);
}

}  // namespace

void CPlayer::ResetGameState() {
    m_batGame = {};
    m_pitGame = {};
    ClearGameState(*this);
}

namespace {

// The parts of the record a filler is given or credited, from first to end: his names, hands,
// ratings, grades and batting rating lines, his batting level rows, his pitching rating lines,
// his pitching level rows, and all that follows his past. Nobody gives a filler the rest nor
// credits it (the major leagues' season, real, hand, fielding, postseason, week, month, venue
// and situation lines, his past and his game logs): he leaves it zero as he was made.
struct CRecordPart {
    std::size_t m_first;
    std::size_t m_end;
};
constexpr CRecordPart kFillerParts[] = {
    {offsetof(CPlayerRecord, m_lastName), offsetof(CPlayerRecord, m_batPostseason)},
    {offsetof(CPlayerRecord, m_batMinors), offsetof(CPlayerRecord, m_batPinchHitting)},
    {offsetof(CPlayerRecord, m_pitRating), offsetof(CPlayerRecord, m_pitPostseason)},
    {offsetof(CPlayerRecord, m_pitMinors), offsetof(CPlayerRecord, m_pitHome)},
    {offsetof(CPlayerRecord, m_pitcherOfMonthAwards), sizeof(CPlayerRecord)},
};

// The part of the state of a game that a minor-league game writes, all before the award score: the
// award score, the hit logs and the credit tally are the major-league game's and the season's, and
// a filler leaves them zero as he was made.
constexpr std::size_t kFillerGameStateBytes = offsetof(CPlayerGameState, m_awardScore);

}  // namespace

void CPlayer::ClearAsNewWithoutPast() {
    auto* record = reinterpret_cast<unsigned char*>(static_cast<CPlayerRecord*>(this));
    for (const CRecordPart& part : kFillerParts) std::memset(record + part.m_first, 0, part.m_end - part.m_first);
    ClearBytes(static_cast<CPlayerGameState*>(this), kFillerGameStateBytes);
    // Every member below, as the constructor leaves it: one added to the class is added here
    // (the size tells when the class changed).
    static_assert(sizeof(CPlayer) == 15104, "CPlayer changed: clear its new members here");
    m_responsiblePitcher = nullptr;
    m_batGame = {};
    m_batScratch = {};
    m_pitGame = {};
    m_pitScratch = {};
    m_scratchScore = 0;
    std::fill(std::begin(m_teamTag), std::end(m_teamTag), 0);
    m_previousLevel = 0;
    // The kept lines are read only after they are made again, so a filler forgets only what they
    // were made from and which of them are kept (all that comes before them), not the lines.
    static_assert(std::is_trivially_copyable_v<CDerivedRatings>);
    std::memset(static_cast<void*>(&m_derived), 0, offsetof(CDerivedRatings, m_batMatchups));
    m_ratingLinesVersion = 0;
}

int CPlayer::BattingGameLogCount() const { return std::clamp<int>(m_batGameLogCount, 0, kBattingGameLogCapacity); }

int CPlayer::PitchingGameLogCount() const {
    return std::clamp<int>(m_pitGameLogCount, 0, kPitchingGameLogCapacity);
}

bool CPlayer::AddBattingGameLog(const CGameLogBatting& entry) {
    const int count = BattingGameLogCount();
    if (count == kBattingGameLogCapacity) return false;
    m_batGameLog[count] = entry;
    m_batGameLogCount = count + 1;
    return true;
}

bool CPlayer::AddPitchingGameLog(const CGameLogPitching& entry) {
    const int count = PitchingGameLogCount();
    if (count == kPitchingGameLogCapacity) return false;
    m_pitGameLog[count] = entry;
    m_pitGameLogCount = count + 1;
    return true;
}

int CPlayer::FirstUnusedBattingRow() const {
    const auto* row = std::find_if(std::begin(m_batHistory), std::end(m_batHistory),
                                   [](const CBattingHistoryRow& r) { return r.m_year == 0; });
    return row == std::end(m_batHistory) ? -1 : static_cast<int>(row - m_batHistory);
}

int CPlayer::FirstUnusedPitchingRow() const {
    const auto* row = std::find_if(std::begin(m_pitHistory), std::end(m_pitHistory),
                                   [](const CPitchingHistoryRow& r) { return r.m_year == 0; });
    return row == std::end(m_pitHistory) ? -1 : static_cast<int>(row - m_pitHistory);
}

CPlayer* FindPlayer(int id) {
    if (id < 1 || id > g_players.GetSize()) return nullptr;
    return g_players.GetItem<CPlayer>(id - 1);
}

bool IsDraftable(const CPlayer& player) {
    return player.m_unsigned && !player.m_slotFree && (player.m_experienceYears == 0 || g_league->m_draftPending);
}

int ReadPlayerCount() { return ReadCount(kPlayerCountFile); }
bool WritePlayerCount(int count) { return WriteCount(kPlayerCountFile, count); }
int ReadRetiredCount() { return ReadCount(kRetiredFile); }
bool WriteRetiredCount(int count) { return WriteCount(kRetiredFile, count); }

void ReadRetiredPlayer(int recordNumber, CPlayer& player) { ReadPlayerRecord(kRetiredFile, recordNumber, player.Record()); }

bool WriteRetiredPlayer(int recordNumber, const CPlayer& player) {
    return WritePlayerRecord(kRetiredFile, recordNumber, player);
}

bool WritePlayers(const CPlayerArray& players) {
    if (players.IsEmpty()) return true;
    // In the order of the ids, so that neighbours go out together; a stable sort keeps two
    // entries of one id in their order, and the later still lands last.
    std::vector<CFile::CPiece> pieces;
    bool written = true;
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* player = players.GetItem<CPlayer>(i);
        if (IsPlayerRecordNumber(player->m_playerId))
            pieces.push_back({int64_t(player->m_playerId) * kPlayerRecordSize, &player->Record(), kPlayerRecordSize});
        else
            written = false;
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const CFile::CPiece& a, const CFile::CPiece& b) { return a.m_offset < b.m_offset; });
    CFile file;
    if (!file.Open(LeagueFilePath(kPlayerFile),
                   CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary))
        return false;
    if (IsLeagueSaveOpen()) KeepChangesOfRecordsWrittenBefore(pieces);
    return file.WritePieces(pieces) && written;
}

void ReadAllPlayers() { ReadPlayersInto(kPlayerCountFile, kPlayerFile, g_players); }

void ReadAllRetiredPlayers() {
    g_retiredPlayers.DeleteAll();
    ReadPlayersInto(kRetiredFile, kRetiredFile, g_retiredPlayers);
}

// Element j goes to record j + 1, as one write each would put it, through one opening.
bool WriteAllPlayers() {
    if (g_players.IsEmpty()) return true;
    CFile file;
    if (!file.Open(LeagueFilePath(kPlayerFile),
                   CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary))
        return false;
    if (file.Seek(kPlayerRecordSize, CFile::begin) != kPlayerRecordSize) return false;
    bool written = true;
    for (int j = 0; j < g_players.GetSize(); ++j)
        written = file.Write(&g_players.GetItem<CPlayer>(j)->Record(), kPlayerRecordSize) && written;
    return file.Flush() && written;
}
