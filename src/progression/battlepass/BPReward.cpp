/*
 * Picks the chest a reward hands out; a set name beats the pointer.
 */
#include "src/progression/battlepass/BPReward.h"

#include "src/core/data/Chest.h"

namespace progression {

const core::Chest* BPReward::GetChest() const { return chestName.empty() ? chest : core::Chest::Get(chestName); }

}  // namespace progression
