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
  const double lengths = std::sqrt(static_cast<double>(glm::dot(d, d)) * static_cast<double>(glm::dot(f, f)));
  if (lengths < 1e-15) return 0;
  return static_cast<float>(std::acos(std::clamp(static_cast<double>(glm::dot(d, f)) / lengths, -1.0, 1.0)) * 57.29578);
}

bool EngagementCone::Contains(const engine::Transform& weapon, engine::Vector3 aim, float visionAngle) {
  return AngleTo(weapon, aim) <= visionAngle * 0.5f;
}

}  // namespace mobai
