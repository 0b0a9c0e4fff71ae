/*
 * Loads the scroll pools and resolves their pick-up lists into effect pointers.
 */
#include "src/core/data/Scrolls.h"

#include "engine/DataAssets.h"
#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/AssetRefs.h"

namespace core {

const Scrolls& Scrolls::Get() { return engine::DataAssets::Load<Scrolls>("traders/Scrolls.json"); }

// Keeps the list's order and length, so places still match between the level 1 and level 2 pools;
// an empty list gives an empty pool.
std::vector<const effects::GameEffect*> Scrolls::ReadPickups(const engine::DataReader& list) {
  std::vector<const effects::GameEffect*> result;
  for (std::size_t i = 0; i < list.size(); ++i) result.push_back(ReadEffectRefOf<effects::AddInventoryItemEffect>(list.At(i)));
  return result;
}

}  // namespace core
