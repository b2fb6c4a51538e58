#pragma once

// Shows the pending computer trade offers to a club, in the order of Trade.dat, before its team
// screen opens: an accepted offer is carried out (and closes the offers it overtakes), a declined
// one is closed, one left for later stays pending. An offer naming a player who has left the club
// giving him is closed without being shown. Returns the last count of offers read.
int ReviewTradeOffers(int teamNumber);
