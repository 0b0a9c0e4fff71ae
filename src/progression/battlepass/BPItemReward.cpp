/*
 * Settles which item a reward gives: the fixed one, or a random match from the catalogue. The draw
 * isn't stored, so a second call may give another item and a caller must keep the result.
 */
#include "src/progression/battlepass/BPItemReward.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "src/core/data/ItemsMap.h"

namespace progression {

const core::Item* BPItemReward::GetItem(const core::ItemsMap& catalogue) const {
  if (item) return item;
  engine::Log::Info("Get item of type: " + core::Item::GetTypeName(itemType));
  std::vector<const core::Item*> matching;
  for (const core::Item& candidate : catalogue.GetAllItems()) {
    if (candidate.itemType == itemType && candidate.itemQuality == itemQuality) matching.push_back(&candidate);
  }
  if (matching.empty()) {
    engine::Log::Error("Battle pass item reward: the catalogue has no item of type " + core::Item::GetTypeName(itemType) +
                       " and quality " + std::to_string(static_cast<int>(itemQuality)));
    return nullptr;
  }
  // The list can't be empty here, so there is at least one index to draw.
  return matching[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))];
}

}  // namespace progression
