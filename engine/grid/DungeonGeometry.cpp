/*
 * Turns a finished model into boxes and a floor mesh, and those into scene objects. The
 * constructor lays the floors, then the walls, then adds the walls to the navigation geometry as
 * solids. Floors are made cell by cell, but walls are searched for tile by tile, because one side
 * of a cell can border several neighbours. CreateObjects only reads the gathered data.
 */
#include "engine/grid/DungeonGeometry.h"

#include <set>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/TileMap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/StaticMesh.h"

namespace engine::grid {
namespace {

// Stand-in looks until the themes bring their own: rooms lighter than the corridors between them.
constexpr Color kRoomFloor{0.46f, 0.43f, 0.38f};
constexpr Color kCorridorFloor{0.33f, 0.32f, 0.30f};
constexpr Color kWall{0.58f, 0.55f, 0.50f};

// Untyped cells stay in the model's list but count as empty ground here, so a wall rises against
// them just as it does where there is no cell.
bool HasFloor(const Cell& cell) {
  return cell.cellType != CellType::Unknown;
}

// A tile edge: the low tile and whether the edge is crossed along x (0) or z (1).
using TileEdge = std::tuple<int, int, int>;

// Either order of the two tiles gives the same key, so a door is found from both sides: (4, 7)
// with (5, 7) gives (4, 7, 0) both ways. The tiles must be direct neighbours for the key to name
// one edge.
TileEdge EdgeOf(IntVector a, IntVector b) {
  const IntVector low = glm::min(a, b);
  return {low.x, low.z, a.x != b.x ? 0 : 1};
}

}  // namespace

DungeonGeometry::DungeonGeometry(const GridDungeonModel& model) : unit_(model.gridCellSize()) {
  AddFloors(model);
  AddWalls(model);
  for (const Box& wall : walls_) navMesh_.AddAlignedSolid(wall.center, wall.size);
}

// Each cell adds the same rectangle three times: as collider triangles, as navigation floor and as
// a drawn slab. Corridor slabs wait in their own list so that the room slabs come first in
// floors_.
void DungeonGeometry::AddFloors(const GridDungeonModel& model) {
  std::vector<Box> corridors;
  for (const Cell& cell : model.cells()) {
    if (!HasFloor(cell)) continue;
    const float x0 = static_cast<float>(cell.bounds.X()) * unit_.x;
    const float z0 = static_cast<float>(cell.bounds.Z()) * unit_.z;
    const float x1 = static_cast<float>(cell.bounds.X() + cell.bounds.width()) * unit_.x;
    const float z1 = static_cast<float>(cell.bounds.Z() + cell.bounds.length()) * unit_.z;
    // Cells share no vertices, so the six indices of a cell are offset by the number of vertices
    // stored before its own four.
    const int base = static_cast<int>(floorVertices_.size());
    floorVertices_.insert(floorVertices_.end(), {Vector3(x0, 0, z0), Vector3(x1, 0, z0), Vector3(x1, 0, z1), Vector3(x0, 0, z1)});
    // This winding makes the normals of both triangles point up (+y); swapping two indices would
    // turn the floor's face downwards.
    for (const int k : {0, 2, 1, 0, 3, 2}) floorIndices_.push_back(base + k);
    navMesh_.AddAlignedFloor(Vector3((x0 + x1) * 0.5f, 0, (z0 + z1) * 0.5f), Vector2(x1 - x0, z1 - z0));
    // The centre lies half a thickness below zero, so the slab spans -0.2 to 0 and its top matches
    // the collider.
    const Box slab{Vector3((x0 + x1) * 0.5f, -kFloorThickness * 0.5f, (z0 + z1) * 0.5f), Vector3(x1 - x0, kFloorThickness, z1 - z0)};
    (cell.cellType == CellType::Room ? floors_ : corridors).push_back(slab);
  }
  // Must be read before the corridors are appended, since CreateObjects picks the colour by
  // comparing an index with this count.
  roomFloors_ = floors_.size();
  floors_.insert(floors_.end(), corridors.begin(), corridors.end());
}

// Scans the edges between neighbouring tiles in two passes, one per crossing direction, and joins
// consecutive blocked edges into one long box to keep the number of colliders down.
void DungeonGeometry::AddWalls(const GridDungeonModel& model) {
  const std::vector<Cell>& cells = model.cells();
  // The passes compare tile x - 1 with x from minX() + 1 on, so an outer wall is found only where
  // the map has an empty tile beyond the cells.
  const TileMap tiles(cells, 1);
  std::set<TileEdge> doorEdges;
  for (const CellDoor& door : model.doors()) doorEdges.insert(EdgeOf(door.adjacentTiles[0], door.adjacentTiles[1]));

  const auto blocked = [&](IntVector a, IntVector b) {
    const int ia = tiles.At(a.x, a.z);
    const int ib = tiles.At(b.x, b.z);
    const bool floorA = ia != TileMap::kEmpty && HasFloor(cells[static_cast<std::size_t>(ia)]);
    const bool floorB = ib != TileMap::kEmpty && HasFloor(cells[static_cast<std::size_t>(ib)]);
    if (floorA != floorB) return true;
    // Here both tiles have a floor or neither has; two empty tiles and two tiles of one cell need
    // no wall.
    if (!floorA || ia == ib) return false;
    const bool roomSide = cells[static_cast<std::size_t>(ia)].cellType == CellType::Room ||
                          cells[static_cast<std::size_t>(ib)].cellType == CellType::Room;
    // A door opens only its own tile edge: two rooms touching along five tiles with one door
    // between them keep walls on the other four.
    return roomSide && !doorEdges.contains(EdgeOf(a, b));
  };
  const float height = unit_.y;
  // Edges crossed along x lie on the line x = const; runs are merged along z, and the other way.
  for (int x = tiles.minX() + 1; x < tiles.maxX(); ++x) {
    for (int z = tiles.minZ(); z < tiles.maxZ();) {
      if (!blocked(IntVector(x - 1, 0, z), IntVector(x, 0, z))) {
        ++z;
        continue;
      }
      // A run of blocked edges at z 3, 4 and 5 ends at 6; with 4-unit tiles the wall is 12 long
      // and centred at z = 12 + 6 = 18.
      int end = z + 1;
      while (end < tiles.maxZ() && blocked(IntVector(x - 1, 0, end), IntVector(x, 0, end))) ++end;
      const float length = static_cast<float>(end - z) * unit_.z;
      walls_.push_back({Vector3(static_cast<float>(x) * unit_.x, height * 0.5f, static_cast<float>(z) * unit_.z + length * 0.5f),
                        Vector3(kWallThickness, height, length)});
      z = end;
    }
  }
  // The same search with the axes swapped: these edges lie on lines of constant z, and runs grow
  // along x.
  for (int z = tiles.minZ() + 1; z < tiles.maxZ(); ++z) {
    for (int x = tiles.minX(); x < tiles.maxX();) {
      if (!blocked(IntVector(x, 0, z - 1), IntVector(x, 0, z))) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < tiles.maxX() && blocked(IntVector(end, 0, z - 1), IntVector(end, 0, z))) ++end;
      const float length = static_cast<float>(end - x) * unit_.x;
      walls_.push_back({Vector3(static_cast<float>(x) * unit_.x + length * 0.5f, height * 0.5f, static_cast<float>(z) * unit_.z),
                        Vector3(length, height, kWallThickness)});
      x = end;
    }
  }
}

void DungeonGeometry::CreateObjects(Transform& parent) const {
  // Without any floor no "Floor" object is made, while "Walls" is created in every case, even with
  // no boxes to hold.
  if (!floorIndices_.empty()) {
    GameObject& floor = GameObject::Create("Floor", &parent);
    floor.set_layer(PhysicsLayers::Default);
    floor.AddComponent<MeshCollider>().SetMesh(floorVertices_, floorIndices_);
    // One level of floor, walled wherever it ends: only the slabs' tops can be seen.
    std::vector<StaticMesh::Box> slabs;
    slabs.reserve(floors_.size());
    for (std::size_t i = 0; i < floors_.size(); ++i) {
      const Color color = i < roomFloors_ ? kRoomFloor : kCorridorFloor;
      slabs.push_back({floors_[i].center, floors_[i].size, color, BoxMerger::Faces::Top});
    }
    floor.AddComponent<StaticMesh>().Build(std::move(slabs));
  }

  GameObject& walls = GameObject::Create("Walls", &parent);
  walls.set_layer(PhysicsLayers::Walls);
  std::vector<StaticMesh::Box> drawn;
  drawn.reserve(walls_.size());
  for (const Box& wall : walls_) {
    auto& box = walls.AddComponent<BoxCollider>();
    box.set_center(wall.center);
    box.set_size(wall.size);
    drawn.push_back({wall.center, wall.size, kWall});
  }
  walls.AddComponent<StaticMesh>().Build(std::move(drawn));
}

}  // namespace engine::grid
