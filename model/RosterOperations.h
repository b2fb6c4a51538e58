#pragma once
#include "model/TeamRecord.h"

// The roster slots of a level (1 active, 2 AAA, 3 AA, 4 A, 5 disabled list); no slots for any
// other level.
CRosterSection LevelSlots(int level);
bool SectionHolds(const CTeamRecord& record, CRosterSection section, int playerId);
// The id goes into the first empty slot of the section; false when every slot is taken.
bool PutInFirstEmptySlot(CTeamRecord& record, CRosterSection section, int playerId);
void ClearSection(CTeamRecord& record, CRosterSection section);
int CountSection(const CTeamRecord& record, CRosterSection section);
// The roster part of CTeam::AddPlayer: the id into the organisation and the first level with
// room; false, with nothing changed, when he is in it already or there is no room. Lets a
// caller try several moves on a copy of the record before it makes them.
bool PlaceInOrganisation(CTeamRecord& record, int playerId);
// Every slot of the section holding the id becomes empty.
void ClearIdFromSection(CTeamRecord& record, CRosterSection section, int playerId);
