#pragma once

class CPlayer;
class CTeam;

// The five-day window of pitch counts moves on a day (today's pitches enter it when he pitched)
// and decides whether the pitcher is tired.
void UpdatePitcherRest(CPlayer& player, bool pitchedToday);
// Injury and disabled-list countdowns, and ratings at positions he has been starting at.
void AdvancePlayerDay(CPlayer& player);
// A year older on his birthday by the league's calendar.
void AgePlayerOnBirthday(CPlayer& player);

// Over the team's working list.
int CountInjuredPlayers(const CTeam& team);
bool HasTeammateAtPosition(const CPlayer& player, const CTeam& team);
