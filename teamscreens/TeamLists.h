#pragma once
#include <cstdint>

class CTeam;

// The column last sorted on any of the team screens' lists (20, position, at program start):
// "Reverse Order" on any of them sorts by it again.
extern int g_teamSortColumn;

// Writes the team's record to Teams.dat as one save. When that fails the user is told and the
// record is read back, so that the screen shows what the disk holds. True when it was saved.
bool SaveTeamRecord(CTeam& team);

// Asks a percentage under the question with its range, "(1-100)" or "(0-100)". An answer in the
// range is stored in the byte; a typed answer outside it (300 would be kept as 44) is refused
// with a message and, like a cancelled prompt, keeps the old value.
void AskPercentage(const char* question, int lowest, uint8_t& value);

// Opens the player's screen when he belongs to the club's organisation; the command that
// opened it is spent. False (nothing shown) for an id the club does not hold.
bool ShowClubPlayer(CTeam& team, int playerId);
// Opens the screen of a player of the league with no club (a free agent); the command that
// opened it is spent. False (nothing shown) for an unknown id.
bool ShowLeaguePlayer(int playerId);
