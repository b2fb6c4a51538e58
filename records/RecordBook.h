#pragma once
#include <cstdint>
#include <vector>

#include "platform/Object.h"

// The image of the league's record book, records.dat. A game holds its own copy, against which
// the statistics check records during play, and writes it back when something changed.
class CRecordBook : public CObject {
public:
    // Reads records.dat of the league folder; nothing when the file is missing.
    void ReadFile();
    // Writes the whole book, creating records.dat when missing; false when it could not.
    bool WriteFile() const;

    std::vector<uint8_t> m_image;
};
