/*
 * Draws at random from the gold items not yet owned, falling back to the whole pool.
 */
#include "src/progression/battlepass/GoldItemDraw.h"

#include <cstddef>
#include <vector>

#include "engine/Random.h"
#include "src/core/data/Item.h"
#include "src/items/ItemsController.h"
#include "src/progression/BattlePassData.h"

namespace progression {

const core::Item* DrawGoldItem() {
  const BattlePassData* data = BattlePassData::Get();
  if (!data || data->goldItems().empty()) return nullptr;
  const items::ItemsController* owned = items::ItemsController::Get();
  std::vector<const core::Item*> candidates;
  for (const core::Item* item : data->goldItems()) {
    // Empty entries are skipped, and without an items controller nothing counts as owned.
    if (item && !(owned && owned->DoesPlayerHaveItem(*item))) candidates.push_back(item);
  }
  // Keeps the draw below from an empty range, since an empty pool has already returned.
  if (candidates.empty()) candidates = data->goldItems();
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace progression
