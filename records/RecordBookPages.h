#pragma once
#include <span>

#include "platform/String.h"

struct CRecordEntry;

// The pages of the record book screen: which entries a page shows as cards, in which order and
// under which label, and how a card's record reads. Cards fill the page column by column, four
// to a column; card i's four buttons carry the ids base + 4 * i + line (line 0 the record, 1 the
// holder, 2 his club, 3 the year or the date).

enum class RecordShown { Count, Average3, Average2 };

struct CRecordCard {
    const char* label;
    int entry;          // entry number of the block
    RecordShown shown;
};

enum RecordPageId { LEAGUE_BATTING, LEAGUE_PITCHING, SINGLE_GAME, TEAM_BATTING, TEAM_PITCHING };

struct CRecordPage {
    RecordPageId id;
    int base;
    bool teamBlock;     // the cards show the shown club's block, else the sub-league's
    bool dated;         // line 3 is the date of a single game
    std::span<const CRecordCard> cards;
};

// The page of a scope (0, 1 a sub-league, 2 a club) and section (0 batting, 1 pitching, 2 single
// game); null for the club scope's single-game section, which has no cards.
const CRecordPage* RecordPageOf(int scope, int section);
// The page whose card buttons include the command id, or null.
const CRecordPage* RecordPageOfCommand(int command);

// A card's line as the card shows it: the record, the holder, the club, the year or the date.
CString RecordLineText(const CRecordEntry& entry, const CRecordCard& card, int line, bool dated);

// What a typed answer does to one line of a card's entry, as the record book's editor reads it:
// the record with atof on the average cards and atoi on the others, the holder and his club cut
// to their fields, the year with atoi, the date as "month,day,year" (missing parts 0, other
// separators not seen). A number beyond 32 bits changes nothing (atoi would wrap it), nor does
// a date with such a part. True when the entry was written.
bool ApplyRecordAnswer(CRecordEntry& entry, const CRecordCard& card, int line, bool dated, const char* answer);
