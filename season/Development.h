#pragma once

class CPlayer;
class CTeam;

// Weekly development of a career league's players. The six developed statistics are numbered
// 1 hits (as the average), 2 doubles, 3 triples, 4 homeruns, 5 walks, 6 strikeouts. Everything
// changes the player object only (and writes development news to the team passed in); saving is
// the caller's business.

// The talent bands: the range of a statistic (the average for 1, counts per 550 for the others)
// that a talent grade 1..5 allows. A statistic or grade out of range gives 0.
double BattingBandLower(int stat, int grade);
double BattingBandUpper(int stat, int grade);
double PitchingBandLower(int stat, int grade);
double PitchingBandUpper(int stat, int grade);

// Whether the overall rating line is worse (below) or better (above) than the band of his grade.
bool IsBelowTalentBand(const CPlayer& player, int stat);
bool IsAboveTalentBand(const CPlayer& player, int stat);

// One step of one statistic on both split lines, or, when the band does not allow it, a draw
// for a change of the talent grade.
void ImproveBattingStat(int stat, double amount, CPlayer& player, CTeam& team);
void DeclineBattingStat(int stat, double amount, CPlayer& player, CTeam& team);
void ImprovePitchingStat(int stat, double amount, CPlayer& player, CTeam& team);
void DeclinePitchingStat(int stat, double amount, CPlayer& player, CTeam& team);

// One week of one player.
void DevelopBatter(CPlayer& player, CTeam& team);
void DevelopPitcher(CPlayer& player, CTeam& team);
// The rare events.
void SetBackYoungPlayer(CPlayer& player, CTeam& team);
void CollapseTalents(CPlayer& player, CTeam& team);
void SurgeTalents(CPlayer& player, CTeam& team);

// Talent grades and secondary ratings, one step within their limits, each change told in one
// line of the team's development news (TalentChanges.cpp).
void RaiseTalent(CPlayer& player, int stat, CTeam& team);
void DropTalent(CPlayer& player, int stat, CTeam& team);
void DropSpeedOrStealing(CPlayer& player, CTeam& team);
void RaiseSpeedOrStealing(CPlayer& player, CTeam& team);
void DropDuration(CPlayer& player, CTeam& team);
void RaiseDuration(CPlayer& player, CTeam& team);
void DropRange(CPlayer& player, CTeam& team);
void RaiseRange(CPlayer& player, CTeam& team);
