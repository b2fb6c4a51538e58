#pragma once

// The daily trade jobs of the calendar: stored proposals expire, and before August the computer
// clubs propose trades. Until the trade proposals are built they do nothing.
void ExpireTradeProposals();
void GenerateComputerTrades();
