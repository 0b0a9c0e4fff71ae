#pragma once
#include "engine/Math.h"

namespace mobskills {

// A boss's skill that fires one volley from a world point on the master's word, as its hand
// strikes ask of it where a hand lands.
class PointVolley {
 public:
  virtual ~PointVolley() = default;
  virtual void CastProjectiles(engine::Vector3 at) = 0;
};

}  // namespace mobskills
