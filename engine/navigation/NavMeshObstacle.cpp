/*
 * Registers a box with the navigation world while enabled and reports its world extent, from which
 * the world makes the hole to carve.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshObstacle::NavMeshObstacle() = default;
NavMeshObstacle::~NavMeshObstacle() = default;


void NavMeshObstacle::WorldBounds(Vector3& min, Vector3& max) const {
  const Vector3 h = size_ * 0.5f;
  // Inverted extremes let the first corner set both bounds.
  min = Vector3(std::numeric_limits<float>::max());
  max = Vector3(std::numeric_limits<float>::lowest());
  // Rotation can make any corner the outermost: a unit cube turned 45 degrees about y spans about
  // 1.41 in x and z.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner = center_ + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    const Vector3 p = transform().TransformPoint(corner);
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

void NavMeshObstacle::OnEnable() { NavigationWorld::Get().AddObstacle(*this); }
void NavMeshObstacle::OnDisable() { NavigationWorld::Get().RemoveObstacle(*this); }

}  // namespace engine
