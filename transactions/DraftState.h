#pragma once
#include "platform/Object.h"
#include "transactions/DraftStateRecord.h"

// The draft state object: the 300-byte block of draft.dat and nothing else; a new one is all
// zero. Its owner deletes it.
class CDraftState : public CObject, public CDraftStateRecord {
public:
    CDraftState();

    // Writes the block at the start of draft.dat (created when missing); nothing is reported.
    void Save() const;
    // Reads the first 300 bytes of draft.dat when it exists; a short file fills what it holds.
    void Load();
    // Fills the order with the league's teams 1..N in a random order, each drawn with
    // RandomRange(N) until it is not yet placed.
    void RandomizeOrder();
    // Appends the line to the draft log news\draftlog.txt; a log that cannot be opened drops it.
    static void AppendLog(const char* line);
};

// True when no entry of the order holds the team number.
bool IsTeamNotInDraftOrder(const CDraftState& state, int teamNumber);
