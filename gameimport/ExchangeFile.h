#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/GameExchange.h"
#include "model/ObjectArray.h"
#include "model/PlayerRecord.h"
#include "model/TeamRecord.h"
#include "platform/String.h"

struct CScheduleDayRecord;

// The box lines of the game being imported: list 0 the away club's, list 1 the home club's, each
// in the order of its players in the file. The import fills them and its last check empties them.
extern CBoxLineList g_importBoxLines[2];
void EmptyImportBoxLines();

// EXPIMP\GAME<n>.EXP of the league folder.
CString GameExchangeFilePath(int gameNumber);

// A game exchange file read whole into memory: for each club (0 away, 1 home) its team record,
// its count of players, their records and their box lines, then the result. Nothing of it is
// trusted before Check has passed it.
class CExchangeFile {
public:
    // False when the file cannot be opened or read. Bytes after the largest content the two
    // counts allow are not read.
    bool Read(const char* path);

    // Why the file cannot be imported as game n of the day, in the order the checks run: its
    // counts and length, its clubs, its slot, its players, their box lines and the clubs'
    // organisations, each club's record, each player's record and his club here, the box
    // lines' counts and the result. Every field the import takes is checked. Empty when it can.
    CString Check(const CScheduleDayRecord& day, int gameNumber) const;

    // The parts of a checked file.
    CTeamRecord TeamRecord(int side) const;
    int TeamNumber(int side) const { return TeamRecord(side).m_teamNumber; }
    int Count(int side) const;
    void CopyPlayerRecord(int side, int k, CPlayerRecord& record) const;
    CBoxLineRecord BoxLine(int side, int k) const;
    CGameResultBlock Result() const;

private:
    // Where a club's block starts, and its count when the file holds one from 0 to 250 (else -1).
    size_t BlockOffset(int side) const;
    int CountAt(size_t offset) const;
    CString CheckLayout() const;
    CString CheckClubs() const;
    CString CheckPlayers() const;
    CString CheckClubRecords() const;
    CString CheckPlayerRecords() const;
    CString CheckBoxLines() const;
    CString CheckResult() const;
    bool PitcherOfRecord(int side, int playerId, uint8_t CPitchingLine::*decision) const;
    int RecordId(int side, int k) const;

    template <class T>
    T At(size_t offset) const;

    std::vector<unsigned char> m_bytes;
    int64_t m_length = 0;   // of the whole file
};
