/*
 * Gives a volume's footprint in two forms, whole tiles for the layout and exact world units for
 * point tests, both read from the object's current position.
 */
#include "engine/grid/DungeonVolume.h"

#include <algorithm>

#include "engine/grid/Dungeon.h"
#include "engine/grid/GridMath.h"

namespace engine::grid {

Dungeon* DungeonVolume::dungeon() const {
  return dungeon_.get();
}

void DungeonVolume::set_dungeon(Dungeon* dungeon) {
  dungeon_ = dungeon;
}

Rectangle DungeonVolume::GridBounds() const {
  const IntVector center = GridMath::WorldToGrid(transform().position());
  // A size of 10 covers Truncate(2.5) = 2 tiles; centred on tile 5 they are 4 and 5.
  const int width = std::max(1, GridMath::Truncate(size_.x / GridMath::kGridUnit));
  const int length = std::max(1, GridMath::Truncate(size_.z / GridMath::kGridUnit));
  return Rectangle{IntVector(center.x - width / 2, 0, center.z - length / 2), IntVector(width, 1, length)};
}

// Borders count as inside, so a point on the shared side of two touching volumes lies in both.
bool DungeonVolume::ContainsXZ(Vector3 world) const {
  const Vector3 c = transform().position();
  const Vector3 h = size_ * 0.5f;
  return c.x - h.x <= world.x && world.x <= c.x + h.x && c.z - h.z <= world.z && world.z <= c.z + h.z;
}

}  // namespace engine::grid
