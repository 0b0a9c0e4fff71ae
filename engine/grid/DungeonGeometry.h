#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {
class Transform;
}

namespace engine::grid {

class GridDungeonModel;

// The floors and walls of a built dungeon, in world units. Every cell but the untyped ones gets a
// floor at height 0; a wall stands on each tile edge between floor and no floor, and between a
// room and another cell unless a door joins those two tiles. Corridor cells stay open to each other.
class DungeonGeometry {
 public:
  struct Box {
    Vector3 center;
    Vector3 size;
  };

  static constexpr float kWallThickness = 0.5f;
  static constexpr float kFloorThickness = 0.2f;  // the drawn floor slab, its top at height 0

  explicit DungeonGeometry(const GridDungeonModel& model);

  const std::vector<Box>& walls() const { return walls_; }
  // Floors, then the walls as solids, all axis-aligned.
  const NavMeshGeometry& navMesh() const { return navMesh_; }

  // Creates "Floor" (one mesh collider on layer Default, and a static mesh of a slab per cell) and
  // "Walls" (one box collider per wall, on the walls layer, and a static mesh of them all) under
  // parent, which should sit at the origin.
  void CreateObjects(Transform& parent) const;

 private:
  void AddFloors(const GridDungeonModel& model);
  void AddWalls(const GridDungeonModel& model);

  Vector3 unit_;
  std::vector<Vector3> floorVertices_;
  std::vector<int> floorIndices_;
  std::vector<Box> walls_;
  std::vector<Box> floors_;      // a drawn slab per cell with a floor
  std::size_t roomFloors_ = 0;  // the first floors are the rooms'

  NavMeshGeometry navMesh_;
};

}  // namespace engine::grid
