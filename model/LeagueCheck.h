#pragma once
#include "model/LeagueRecord.h"
#include "platform/String.h"

// The size of records.dat: the record book's whole image.
constexpr int64_t RECORD_BOOK_FILE_SIZE = 143424;

// The files a league cannot be played without, checked before anything is read from them:
// league.dat (one whole record whose totals hold), players.dat (a count its size holds, and
// every player the clubs' rosters name), Teams.dat (a record for every club), Park.dat (every
// club's home park), schedule.dat when there is one (the whole year, every scheduled game
// between two of the league's clubs), and records.dat when there is one (the whole book, and it
// opens and reads to its end). Returns the name of the first that
// does not read whole, or empty text; such a league is not loaded, and nothing is written over
// its files. The folder is a league folder's name inside the program folder.
CString FindDamagedLeagueFile(const char* leagueFolderName);

// The league's batting totals as the outcome model divides by them: every total above 0, plate
// appearances made of at-bats, walks and hit batsmen (and a few sacrifices), every rate within
// 0..1, and the batting average the one the totals give.
bool LeagueTotalsHold(const CLeagueRecord& record);
