#pragma once
#include "model/Player.h"

class CTeam;

// The free agents of the current signing round, largest value first; pointers into g_players,
// owning none. Every search of the rounds walks it in this order.
extern CPlayerArray g_freeAgentPool;

// Empties the pool, appends every unsigned player in use with experience (draft-eligible rookies
// stay out) in id order, clears their pending offers, and sorts the pool by value.
void BuildFreeAgentPool();
// The player's signing line in news\agentlog.txt, with his new contract's figures.
void AppendSigningLog(const CTeam& team, const CPlayer& player);
// news\creport.txt anew: the pending offers of the pool, by last name; the pool is back in value
// order afterwards.
void WriteOffersReport();
