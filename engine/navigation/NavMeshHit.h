#pragma once
#include "engine/Math.h"

namespace engine {

struct NavMeshHit {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  int mask = 0;  // the area bit of the polygon hit
  bool hit = false;
};

}  // namespace engine
