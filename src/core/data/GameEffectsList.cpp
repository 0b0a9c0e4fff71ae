/*
 * Gives access to the hit effect list through the shared asset loader.
 */
#include "src/core/data/GameEffectsList.h"

#include "engine/DataAssets.h"

namespace core {

const GameEffectsList& GameEffectsList::Get() {
  return engine::DataAssets::Load<GameEffectsList>("heroes/GameEffectsList.json");
}

}  // namespace core
