#pragma once
#include <string>

namespace items {
struct Reward;
}

namespace progression {

// Grants a premium reward of the progress pass through the wallets, chests, items and heroes.
// A reward naming no known hero, skin or item is logged and grants nothing.
void GrantPremiumReward(const items::Reward& reward);
// The hero, skin, hero parts and item kinds through the roster and the owned items; false for
// another kind. who names the grant in the log.
bool GrantRosterOrItemReward(const items::Reward& reward, const std::string& who);

}  // namespace progression
