#pragma once
#include "engine/Math.h"

namespace mobskills {

// A damaging zone: its centre and radius.
struct MobVoidData {
  float damageDistance = 0;
  engine::Vector3 position{0};
};

}  // namespace mobskills
