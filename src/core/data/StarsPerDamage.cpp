/*
 * Loads the star thresholds through DataAssets and returns them by const reference.
 */
#include "src/core/data/StarsPerDamage.h"

#include "engine/DataAssets.h"

namespace core {

const StarsPerDamage& StarsPerDamage::Get() {
  return engine::DataAssets::Load<StarsPerDamage>("core/StarsPerDamage.json");
}

}  // namespace core
