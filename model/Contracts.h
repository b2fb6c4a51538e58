#pragma once
#include "model/PlayerRecord.h"

class CPlayer;
class CTeam;

// What a player asks for and how he answers an offer. These read and change only the player
// object; none of them saves him or touches a team.

// Verdicts of JudgeContractOffer.
enum ContractVerdict {
    VERDICT_ACCEPTED = 0,
    VERDICT_WANTS_MORE_MONEY = 1,
    VERDICT_WANTS_FEWER_YEARS = 2,
    VERDICT_TOO_OLD_FOR_LENGTH = 3,
    VERDICT_WANTS_MORE_YEARS = 4,
};

// The player's asking terms: a big-league contract with years and yearly salary, every other
// byte 0. With the extension flag he asks to extend a running contract.
CContractTerms ContractDemand(const CPlayer& player, bool extension);
// Judges the offer's years and salary against the demand of the same kind (a verdict above).
int JudgeContractOffer(const CPlayer& player, CContractTerms offer, bool extension);
// An offer of the free-agent rounds: a refused offer returns its verdict and changes nothing;
// an acceptable one replaces the pending offer when it is better, and the result is 0.
int ReceiveContractOffer(CPlayer& player, CContractTerms offer, int team);

// The roster-need tests of the computer's contract decisions, over the team's working list
// (which the caller fills), by position code (2..10 fielders, 11 starter, 12 reliever, 13 closer).
bool TeamNeedsPosition(int code, CTeam& team, int leftOutId);
bool TeamHasStarAtPosition(int code, CTeam& team);
bool TeamHasBetterPlayer(int code, CTeam& team, const CPlayer& player);
bool SalaryFitsMarket(const CTeam& team, int salary);

// The position code the organisation most needs a player at (0 for none); counts players with
// fewer than 60 injury days. Leaves the working list empty.
int TeamNeediestPosition(CTeam& team);
// Whether the organisation already holds plenty at the code. Leaves the working list empty.
bool TeamHasSurplusAtPosition(CTeam& team, int code);
