#pragma once
#include <vector>

#include "src/items/Reward.h"
#include "src/progression/battlepass/BPRewardContent.h"

namespace progression {

// The premium rewards of a whole track summed up by kind, in kind order: one entry per chest with
// how many, the gold, the gold items and the skins. Crystals, plain items and heroes without a skin
// are left out; a reward with a chest counts only as that chest.
std::vector<items::Reward> ExplorerPassSummary(const std::vector<BPRewardContent>& tiers);

}  // namespace progression
