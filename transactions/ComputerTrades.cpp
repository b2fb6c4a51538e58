#include "transactions/ComputerTrades.h"

void ExpireTradeProposals() {}

void GenerateComputerTrades() {}
