#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class NoExpTip;

// Texts drawn in the world over the fight, such as the tip that a mob gave no experience.
class WorldCanvasDrawer final : public engine::Component {
 public:
  // The scene's drawer; a scene without one gets one on first use.
  static WorldCanvasDrawer& Get();

  NoExpTip& ShowNoExpTip(engine::Vector3 position, std::string text);
};

}  // namespace ui
