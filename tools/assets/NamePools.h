#pragma once
#include <string>
#include <vector>

namespace assets {

// The name pools of the program folder: names.dat (last names) and fnames.dat (first names),
// made from name lists of the form "name,count" (one heading line, most frequent first).

struct CNameWeight {
    std::string m_name;  // Windows-1252
    int m_weight = 0;
};

// The game draws a name with RandomRange(total) over the pool's running sums. RandomRange maps
// the 32768 values of the 15-bit generator onto 1..total; with a total of exactly 32768 every
// target comes from one generator value, so a name of weight w is drawn w times in 32768.
constexpr int NAME_POOL_TOTAL = 32768;
// The game keeps the first 15 characters of a name.
constexpr int NAME_POOL_NAME_LENGTH = 15;

// UTF-8 text to Windows-1252 bytes; false when a character has no Windows-1252 byte, is a
// control character, or the text is not valid UTF-8.
bool ToWindows1252(const std::string& utf8, std::string& text);

// Reads a name list; lines without a name or a positive count are passed over. False when
// the file cannot be opened.
bool ReadNameCounts(const char* path, std::vector<CNameWeight>& names);

// Keeps the names the game can hold whole: Windows-1252 text, no blank (the reader ends a
// name at the first blank), at most 15 characters, positive count. Order is kept.
std::vector<CNameWeight> SelectPoolNames(const std::vector<CNameWeight>& counts);

// Weights proportional to the counts, every weight at least 1, adding up to NAME_POOL_TOTAL
// (largest remainders get the rounding). Only the NAME_POOL_TOTAL most frequent names fit.
std::vector<CNameWeight> ScaleWeights(const std::vector<CNameWeight>& names);

// The pool file's text: "name weight" lines and the closing "#" line.
std::string FormatNamePool(const std::vector<CNameWeight>& pool);

// Selects, scales and writes one pool file; false when the list is unreadable or the file
// cannot be written.
bool WriteNamePool(const char* listPath, const char* poolPath);

// Writes names.dat and fnames.dat into the program folder from last-names.csv and
// first-names.csv of the source folder (both folders end in '/').
bool WriteNamePools(const char* programFolder, const char* sourceFolder);

}  // namespace assets
