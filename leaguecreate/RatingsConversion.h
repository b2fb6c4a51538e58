#pragma once

class CPlayer;

// Turns an imported player's real-life statistics into what the game plays with. Always
// DeriveImportedRatings first, then DeriveImportedAbilities; random numbers are drawn in the
// order of the steps, so the same draws give the same player.

// The next outfield position (7, 8 or 9) for a center fielder of the league and rookie imports.
extern int g_rotatingOutfieldPosition;

// The batting rating lines against left- and right-handed pitchers and the pitching rating
// lines against left- and right-handed batters.
void DeriveImportedRatings(CPlayer& player);
// Highs and streak bests, role and durations, running, bunting, arms, the range at his
// position and the uniform number. With the rotate flag a center fielder takes the next
// outfield position in turn.
void DeriveImportedAbilities(CPlayer& player, bool rotate);
// The range at a position as CPlayer::RangeAtPosition, but 1 where that has nothing to derive from.
int ImportRangeAtPosition(const CPlayer& player, int position);
// Grades, talents and values; 0.93 at every position without a fielding percentage; and the
// contract he asks for as a free agent (one year when RandomRange(4) gives 1).
void FinishImportedPlayer(CPlayer& player);
