#pragma once
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace mobai {

// A mounted weapon's cone: the aim is inside when its horizontal direction from the weapon lies
// within half of visionAngle (degrees) of its mount's forward axis (the weapon's own without one).
// An aim straight above or below counts as inside.
struct EngagementCone {
  static bool Contains(const engine::Transform& weapon, engine::Vector3 aim, float visionAngle);
  static float AngleTo(const engine::Transform& weapon, engine::Vector3 aim);
};

}  // namespace mobai
