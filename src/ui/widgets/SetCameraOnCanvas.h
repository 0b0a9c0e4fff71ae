#pragma once
#include "engine/Component.h"

namespace ui {

// Gives the world-space canvas on its object the run camera, so its widgets are hit-tested and
// drawn through it.
class SetCameraOnCanvas final : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace ui
