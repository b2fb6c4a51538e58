#pragma once

class CTeam;

// true when none of the club's 250 organisation slots holds the id.
bool IsOutsideOrganisation(const CTeam& club, int playerId);
