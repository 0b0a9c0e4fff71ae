#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace mobai {

// A sphere swept from a point along the mob-to-target bearing, as long as their distance, meets
// nothing on the mask.
struct LineOfSight {
  static bool IsClear(engine::Vector3 from, engine::Vector3 mob, engine::Vector3 target, float radius,
                      std::int32_t layerMask);
};

}  // namespace mobai
