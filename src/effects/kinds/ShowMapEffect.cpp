/*
 * Asks the map controller for its map view, and does nothing when there is no controller.
 */
#include "src/core/data/ShowMapEffect.h"

#include "src/hud/map/MapController.h"

namespace effects {

void ShowMapEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const {
  if (hud::MapController* map = hud::MapController::Get()) map->GetMapView();
}

}  // namespace effects
