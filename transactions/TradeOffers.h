#pragma once

// Shows the pending computer trade offers to a club, one after the other, before its team
// screen opens. Until trade offers exist, there are none.
inline void ReviewTradeOffers(int teamNumber) { (void)teamNumber; }
