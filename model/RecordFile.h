#pragma once
#include <cstdint>

// Fixed-size records of the league's files (Park.dat, schedule.dat, Teams.dat): record n lies
// at n x size, with no header.

// Reads record n into the buffer when the file exists. A record past the end of the file
// reads only what is there; the rest of the buffer (or all of it, when the file is missing)
// keeps its contents. Returns the number of bytes read.
unsigned ReadRecordAt(const char* path, int recordNumber, void* record, unsigned size);

// Writes record n, opening the file without truncation or creating it; writing past the end
// extends the file with zero bytes and other records are untouched. False when the file
// could not be opened or written (the game itself reports nothing).
bool WriteRecordAt(const char* path, int recordNumber, const void* record, unsigned size);
