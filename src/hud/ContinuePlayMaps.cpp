/*
 * Loads the map table and picks a world's entry by clamping its number: with three maps, world 5
 * gives index 2 and world -1 index 0.
 */
#include "src/hud/ContinuePlayMaps.h"

#include <algorithm>

#include "engine/DataAssets.h"

namespace hud {

const ContinuePlayMaps& ContinuePlayMaps::Get() {
  return engine::DataAssets::Load<ContinuePlayMaps>("menu/ContinuePlayMaps.json");
}

const ContinuePlayMaps::ContinuePlayPanelMap* ContinuePlayMaps::Map(int world) const {
  // Has to precede the clamp, whose upper bound would otherwise be -1, below its lower one.
  if (maps.empty()) return nullptr;
  return &maps[static_cast<std::size_t>(std::clamp(world, 0, static_cast<int>(maps.size()) - 1))];
}

}  // namespace hud
