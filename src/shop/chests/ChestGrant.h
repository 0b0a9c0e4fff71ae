#pragma once
#include <vector>

#include "src/shop/ChestReward.h"

namespace shop {

// Grants the rewards of chests opened together: one gold credit, one save of the items with
// each item's copies summed, and each hero's parts summed into one credit.
void GrantChestRewards(const std::vector<const ChestReward*>& rewards);

}  // namespace shop
