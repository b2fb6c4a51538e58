#pragma once
#include <cstdint>
#include <string>

#include "platform/File.h"

// Fixed-size records of the league's files (Park.dat, schedule.dat, Teams.dat): record n lies
// at n x size, with no header.

// Reads record n into the buffer when the file exists. A record past the end of the file
// reads only what is there; the rest of the buffer (or all of it, when the file is missing)
// keeps its contents. Returns the number of bytes read.
unsigned ReadRecordAt(const char* path, int recordNumber, void* record, unsigned size);

// One path lookup for several records of a file, each read as ReadRecordAt reads it: a file a
// league save holds costs no open at all, any other one open instead of one for each record.
class CRecordReader {
public:
    explicit CRecordReader(const char* path);
    unsigned Read(int recordNumber, void* record, unsigned size);

private:
    std::string m_resolved;
    bool m_opened = false;
    CFile m_file;
};

// Writes record n, opening the file without truncation or creating it; writing past the end
// extends the file with zero bytes and other records are untouched. False when the file
// could not be opened or written (the game itself reports nothing).
bool WriteRecordAt(const char* path, int recordNumber, const void* record, unsigned size);
