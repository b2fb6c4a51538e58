#pragma once
#include <cstdint>

#include "model/ObjectArray.h"
#include "platform/String.h"

// One diagnosis of injury.txt: the lengths it fits and the kinds of play it can happen in.
// A player's injury type is the 1-based number of its line, so the order of the file is
// part of every saved league.
class CInjuryType : public CObject {
public:
    char m_name[50] = {};
    int32_t m_effectivenessPct = 0;   // 0 = the injury always keeps the player out
    int32_t m_minDays = 0;
    int32_t m_maxDays = 0;
    int32_t m_playKinds[5] = {};      // kind of play + 1 (1..8); 0 = unused
    int32_t m_number = 0;
};

extern CInjuryTypeArray g_injuryTypes;

// Empties the table and reads injury.txt of the program folder: two header lines, then one
// diagnosis a line up to the first empty line. A missing file leaves the table empty.
void ReadInjuryTable();

// The entry with the given 1-based number, or null when the number names no entry (0 for
// "no injury", or a number saved with a longer table than the one read).
const CInjuryType* FindInjuryType(int number);
// Its diagnosis name, or an empty text when there is no such entry.
CString InjuryTypeName(int number);
