#pragma once
#include "engine/Math.h"

namespace mobskills {

// A flying mob projectile as bot heroes see it; its projectile rewrites the position every frame.
struct MobProjectileData {
  engine::Vector3 position{0};
  engine::Vector3 direction{0};
};

}  // namespace mobskills
