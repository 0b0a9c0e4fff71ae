#pragma once
#include "engine/Math.h"

namespace engine {

class Collider;
class Transform;

// One query hit; valid for the frame it was made in.
struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;

  Transform* transform() const;
};

}  // namespace engine
