#pragma once
#include "engine/Component.h"

namespace hud {

// A billboard: after the frame's updates the object takes the inverse of the main camera's
// rotation. Nothing without a main camera.
class LookAtCamera final : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace hud
