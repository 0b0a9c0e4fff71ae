/*
 * Loads the break-down values and coefficients from their JSON asset.
 */
#include "src/core/data/ItemBreakDownData.h"

#include "engine/DataAssets.h"

namespace core {

const ItemBreakDownData& ItemBreakDownData::Get() {
  return engine::DataAssets::Load<ItemBreakDownData>("items/ItemBreakDownData.json");
}

}  // namespace core
