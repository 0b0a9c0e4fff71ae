#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace modes {

// The point survival mobs march on and hurt.
class SurvivalModeDamagePoint final : public engine::Component {
 public:
  // The scene's point; the origin when the scene has none.
  static engine::Vector3 GetPosition();
};

}  // namespace modes
