#include "src/mobai/turrets/EngagementCone.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace mobai {

float EngagementCone::AngleTo(const engine::Transform& weapon, engine::Vector3 aim) {
  const engine::Vector3 own = weapon.position();
  const engine::Vector3 d(aim.x - own.x, 0, aim.z - own.z);
  const engine::Transform* mount = weapon.parent();
  const engine::Vector3 f = (mount ? *mount : weapon).forward();
  // In floats, as the engine's own angles are, so that an aim on the edge reads as the edge.
  const float lengths = std::sqrt(glm::dot(d, d) * glm::dot(f, f));
  if (lengths < 1e-15f) return 0;
  return std::acos(std::clamp(glm::dot(d, f) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

bool EngagementCone::Contains(const engine::Transform& weapon, engine::Vector3 aim, float visionAngle) {
  return AngleTo(weapon, aim) <= visionAngle * 0.5f;
}

}  // namespace mobai
