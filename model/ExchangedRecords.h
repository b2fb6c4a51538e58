#pragma once
#include "model/PlayerRecord.h"
#include "model/TeamRecord.h"
#include "platform/String.h"

// Records that come from another copy of the game (team and game exchange files) are taken
// whole; before one is, every field the league reads from it must hold a value this copy
// could have written. Each check returns why the record cannot be taken, or empty text.

// A club: its texts printable and ended within their fields, every player of a level, lineup,
// depth chart or staff slot one of its organisation and on one level at most, and its settings,
// tendencies, market and last ten games within their ranges. The sub-league and the number are
// the caller's to check against its league.
CString TeamRecordFault(const CTeamRecord& record);

// A player: his names printable, his handedness, position and role known, his injury and his
// game logs within their ranges.
CString PlayerRecordFault(const CPlayerRecord& record);
