#pragma once

namespace items {
struct Reward;
}

namespace progression {

// Grants a premium reward of the progress pass through the wallets, chests, items and heroes.
// A reward naming no known hero, skin or item is logged and grants nothing.
void GrantPremiumReward(const items::Reward& reward);

}  // namespace progression
