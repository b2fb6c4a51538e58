#pragma once
#include "model/ObjectArray.h"
#include "platform/String.h"

class CPlayer;
class CTeam;

// Levels of a player within his club, as CTeam::PlayerLevel returns them.
enum RosterLevel {
    LEVEL_NONE = 0,  // in the organisation only
    LEVEL_ACTIVE = 1,
    LEVEL_AAA = 2,
    LEVEL_AA = 3,
    LEVEL_A = 4,
    LEVEL_DISABLED = 5,
};

// true unless the id stands in the slots of that level (levels 1..5; any other level: true).
bool IsNotAtLevel(int playerId, int level, const CTeam& team);
// "the active roster", "AAA " + affiliate, "AA " + affiliate, "A " + affiliate, else "".
CString RosterLevelName(int level, const CTeam& team);
// Whether the player's value is good enough for a level (AAA and AA have thresholds).
bool QualifiesForLevel(int level, const CPlayer& player);
// Whether AAA (2) or AA (3) has no room left for a player of his position group.
bool IsLevelFullForPlayer(const CPlayer& player, const CTeam& team, int level);
// The first ranked candidate (team.m_candidates) off the active roster who can play the
// position, else one rated there; null when there is none. Position 0 takes anyone.
CPlayer* BestAvailableAtPosition(int position, CTeam& team);

// Position 0 and 10 are open to anyone, others to players of that position; with the strict
// flag, while a real season is in play (IsRealSeasonInPlay), players who did not play regularly
// in it are refused too.
bool CanPlayPosition(const CPlayer& player, int position, bool strict);
// Replay leagues mark the players whose real season reached the playing-time thresholds; a
// career league started from a real season marks its made-up players as not of it.
bool IsEligibleRegular(const CPlayer& player);
// Whether the league replays a historical season.
bool IsReplayLeague();
// Whether the league plays a real season: a replay, or a career league before its first champion
// is crowned (the real season a template starts it from; the template's made-up players are
// marked as not of it, while a career league of generated players marks nobody).
bool IsRealSeasonInPlay();
// Sorts best first by overall value (the replay value in a replay league).
void RankByValue(CObjectArray& list);
// A rating at a position; at 0 and 10 everyone counts as rated.
bool HasRangeAt(const CPlayer& player, int position);
