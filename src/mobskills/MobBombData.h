#pragma once
#include "engine/Math.h"

namespace mobskills {

// A bomb about to go off: where and how far it hurts.
struct MobBombData {
  float damageDistance = 0;
  engine::Vector3 position{0};
};

}  // namespace mobskills
