#pragma once
#include <vector>

#include "model/ObjectArray.h"
#include "platform/Object.h"

class CPlayer;
class CTeam;
class CTradeProposal;

// The daily trade jobs of the calendar: stored proposals expire (every day), and before August
// the computer clubs propose trades; after the free-agent rounds the trade round runs 300 times.
// Each call is one save (joining the daily advance's when it runs inside it).
void ExpireTradeProposals();
void GenerateComputerTrades();

// What the trade rounds did since the figures were last cleared (read by the benchmark).
struct CComputerTradeFigures {
    int calls = 0;
    int proposalsFiled = 0;
    int tradesMade = 0;
};
extern CComputerTradeFigures g_computerTradeFigures;

// A club's values by category code 2..13 (ComputeTeamCategoryValues).
extern int g_teamCategoryValues[14];

// The club's category values: the best at each position, the five best starters and the four
// best relievers divided by five, the best closer; the designated hitter set to 1000.
void ComputeTeamCategoryValues(CTeam& team);
// Too few players above 260 (times the category's factor) to give one away; over the working
// list as it stands.
bool TeamIsThinAtCategory(int category, const CTeam& team);
// TeamIsThinAtCategory of every category code (false outside 2..13), in one pass over the list.
void FindThinCategories(const CTeam& team, bool (&thin)[14]);
// A player a trade search may pick: his value and id.
struct CTradeCandidate {
    int m_value;
    int m_playerId;
};
// The first of the players (a club's organisation players of the category, in roster order)
// inside the category's value band around the target (a target of 0 is drawn) who is free of
// pending trades; 0 for none.
int FindTradeCandidate(int category, const std::vector<CTradeCandidate>& players, int target);
// A cheap young player the club can add to the deal without needing him; 0 for none.
int FindThrowInPlayer(CTeam& team, CTeam& other, int flag, const CTradeProposal& proposal);
// Whether one of the trade round's lists of category codes holds a code: 0 the proposing club's
// needs, 1 the partner's surpluses, 2 the proposing club's surpluses, 3 the partner's needs. A
// round leaves them empty.
bool TradeCategoryListContains(int category, int list);
