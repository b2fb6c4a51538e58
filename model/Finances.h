#pragma once
#include <cstdint>

class CPlayer;

// 11 starting pitcher, 12 reliever, 13 closer, otherwise the player's position (1..10).
int PlayerPositionCode(const CPlayer& player);

// The market size (1..10) that last season's merchandising, ticket and broadcasting revenue
// support.
int MarketTier(int64_t revenue);
// The fan loyalty (1..7) that a home attendance share (percent of capacity) supports.
int FanLoyaltyTarget(int sharePercent);
