#pragma once

class CTeam;
class CTradeProposal;

// The parts of a receiving club's verdict. The strengths work on the club's working list (the
// caller fills it with the organisation) and use its candidate list as scratch.
int ComputeTeamStrength(CTeam& team);
int ComputeTeamStrengthAfterTrade(CTeam& team, const CTradeProposal& proposal);
// An offered player younger than 24 with a talent value above 310.
bool OffersYoungProspect(const CTradeProposal& proposal);
// The payroll after the trade within last year's income, cash and 2,000,000 (summed in 64 bits).
bool CanAffordTradePayroll(const CTeam& team, const CTradeProposal& proposal);
// Whether the club would be short in the category after the trade (rebuilds the working list).
bool TradeLeavesTeamShort(int category, CTeam& team, const CTradeProposal& proposal);
