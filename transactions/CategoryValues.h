#pragma once

class CTeam;

// A club's values by category code (2..10 the best at each position, 11 the five best starters'
// sum over five, 0 with fewer than five; 12 the four best relievers' sum over five; 13 the best
// closer), from its organisation sorted by value; codes without a player are 0. Leaves the
// working list as the organisation by value.
void ComputeCategoryValues(CTeam& team, int (&values)[14]);
// The same values of the players of the working list as it stands, in any order: a sum of the
// best players comes out the same whichever of those equal in value the sort puts first.
void ComputeCategoryValuesOfList(const CTeam& team, int (&values)[14]);
