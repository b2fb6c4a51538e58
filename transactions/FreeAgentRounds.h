#pragma once

class CTeam;

// The computer clubs' offers and the end of each of the five free-agent signing rounds, over
// g_freeAgentPool. The signing screen calls the two round operations with its team object (into
// which every club is read in turn, and the club it shows, teamNumber, read back at the end).

// What a round operation did. PeriodOver: outside the free-agent period nothing is done;
// OffersNotMade: a round is not finished before the computer offers of the round.
enum class FreeAgentRoundResult { Done, PeriodOver, OffersNotMade };

// Every computer club's offers of the current round ("COMPUTER OFFERS"); the offers live in
// the player objects. "Free agent peroid is over !" outside the period.
FreeAgentRoundResult MakeComputerOffers(CTeam& team, int teamNumber);
// Signs every pool player who holds an offer with its club (news, signing log), opens the next
// round or, after the fifth, closes the period and runs 300 offseason trade rounds; the computer
// managers set the rosters and the pool is built anew. One save. "Computer offers not made yet !"
// when the flag is clear.
FreeAgentRoundResult FinishRound(CTeam& team, int teamNumber, bool computerOffersMade);

// The parts of the computer's offers.
// Whether the club may commit the yearly salary (its contracts and pending offers in 64 bits).
bool CanAffordFreeAgent(int salary, const CTeam& team);
// The highest demanded salary the club considers in the code, by its market size.
int FreeAgentMarketCap(int code, const CTeam& team);
// Whether the pool holds a player of the code who demands no more than the market cap.
bool HasAffordableFreeAgent(int code, const CTeam& team);
// The club's values by code 2..13 into g_freeAgentTeamValues (the designated hitter valued).
void ComputeFreeAgentTeamValues(CTeam& team);
extern int g_freeAgentTeamValues[14];
// The first code below its minimum with an affordable free agent, or 0.
int FindRosterGap(const CTeam& team);
// The first code lacking depth with an affordable free agent; in round 5 a random code 2..12
// when there is none, else 0.
int FindDepthNeed(const CTeam& team);
// The club's candidate list for the code (m_candidates): passes of falling salary floors, each
// appending every qualifying player again. The number of entries.
int BuildOfferCandidates(int code, CTeam& team);
// One computer offer in the code (two for a lone candidate from round 4).
void MakeCategoryOffer(int code, CTeam& team);
