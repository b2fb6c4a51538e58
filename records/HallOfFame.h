#pragma once
#include "platform/String.h"

class CPlayer;

// The hall of fame's rules over the retired players of retired.dat, which g_retiredPlayers
// holds (element k is record k + 1) while the hall of fame screen is open.

// The career line of a plaque: wins, losses, saves and earned run average of a pitcher; average,
// hits and home runs of a batter.
CString PlaqueCareerLine(const CPlayer& player);
// The year after the last used row of his career table (pitching for a pitcher, batting
// otherwise); 0 for a player without one.
int InductionYear(const CPlayer& player);

// An element of g_retiredPlayers back to his record (his index + 1) as one save, after an
// induction or a removal; a failure is told, naming the file. True when it was written.
bool SaveRetiredPlayer(const CPlayer& player);
// Every retired player back to his place in retired.dat as one save (a failure is told, naming
// the file), then g_retiredPlayers emptied. Nothing is written, and no file made, without any.
void WriteBackRetiredPlayers();
