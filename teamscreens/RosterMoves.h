#pragma once
#include <cstdint>

class CPlayer;
class CTeam;

// The user's roster moves within a club and his signings and deletions in the free-agent pool.
// Levels are those of CTeam::PlayerLevel (1 active, 2 AAA, 3 AA, 4 A, 5 disabled list). The
// moves change the club in memory and write its news; the transactions screen saves the club.

// Whether the level has no room: the active roster at the league's limit, AAA, AA and A at 50,
// the disabled list at 20.
bool IsLevelFull(const CTeam& team, int level);

// What a move came to; the refusals change nothing.
enum class RosterMove { Moved, Nothing, LevelFull, NotInjured, DisabledListFull, DaysLeft, NotOnDisabledList };

// Up to the level; a minor-league contract becomes a one-year big-league contract of 100,000
// on the active roster.
RosterMove PromotePlayer(CTeam& team, CPlayer& player, int level);
// Down to the level; he leaves the pitching staff, the lineups and the depth charts.
RosterMove DemotePlayer(CTeam& team, CPlayer& player, int level);
// An injured player of the active roster or the minors onto the disabled list for 15 days.
RosterMove PutOnDisabledList(CTeam& team, CPlayer& player);
// Whether he may come off the disabled list (Moved) or why not.
RosterMove CheckActivation(const CTeam& team, const CPlayer& player);
RosterMove ActivatePlayer(CTeam& team, CPlayer& player, int level);

// What releasing him adds to the club's player expenses: the rest of this season's salary by
// the games left (none in a league without games) and every later contract year.
int64_t ReleaseCost(const CTeam& team, const CPlayer& player);
// Releases him in one save: the cost added to the expenses (never past what the field holds),
// his contract cleared, his record and the club's written, the news line.
void ReleasePlayer(CTeam& team, CPlayer& player, int64_t cost);

// Signs the free agent to the club as he is, in one save; false, with nothing changed, when the
// organisation is full.
bool SignFreeAgentDirectly(CTeam& team, CPlayer& player);
// A free agent removed from the league: he leaves every list and his record slot is reused.
void DeleteFreeAgent(CPlayer& player);
// Every unsigned player, shown in the pool or not.
void DeleteAllFreeAgents();
