#pragma once
#include "engine/Component.h"

namespace hud {

// The run HUD of the scene.
class HUDManager final : public engine::Component {
 public:
  // Cached, else the scene's one; none without a HUD.
  static HUDManager* Get();

  // Set by the room map's portal mark when a map teleport starts; the arrival clears it.
  bool mapIsActive = false;
};

}  // namespace hud
