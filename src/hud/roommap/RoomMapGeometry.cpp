/*
 * Fits a dungeon's grid bounds onto a plan centred on zero and converts grid points, cell centres
 * and doors to plan positions. Calculate fixes the tile size and offsets that the other methods
 * apply.
 */
#include "src/hud/roommap/RoomMapGeometry.h"

#include <algorithm>

namespace hud {

RoomMapGeometry RoomMapGeometry::Calculate(const std::vector<engine::grid::Cell>& cells, int mapWidth, int mapHeight,
                                           float wallWidthPercent, float doorWidthPercent, float playerSizePercent) {
  RoomMapGeometry g;
  bool any = false;
  int left = 0, right = 0, back = 0, front = 0;
  for (const engine::grid::Cell& cell : cells) {
    if (cell.cellType == engine::grid::CellType::Unknown) continue;
    const engine::grid::Rectangle& b = cell.bounds;
    left = any ? std::min(left, b.X()) : b.X();
    right = any ? std::max(right, b.X() + b.width()) : b.X() + b.width();
    back = any ? std::min(back, b.Z()) : b.Z();
    front = any ? std::max(front, b.Z() + b.length()) : b.Z() + b.length();
    any = true;
  }
  if (!any) return g;
  const bool alongWidth = right - left > front - back;
  const int side = alongWidth ? mapWidth : mapHeight;
  // At least 1, so that bounds without extent don't divide by zero.
  const int span = std::max(alongWidth ? right - left : front - back, 1);
  const int t = side / span;
  g.doorWidth = static_cast<int>(doorWidthPercent * static_cast<float>(t));
  g.wallWidth = static_cast<int>(wallWidthPercent * static_cast<float>(t));
  g.playerSize = static_cast<int>(playerSizePercent * static_cast<float>(t));
  // The walls' width comes off the side first: side 500, span 10 and a wall share of 0.5 give t
  // 50, walls 25 and tiles of 475 / 10 = 47.
  g.tileMapSize = (side - g.wallWidth) / span;
  const int h = g.wallWidth / 2;
  // The half-map terms cancel, which leaves the bounds' middle, negated: tiles of 47 and x from 0
  // to 10 give -235.
  g.offsetX = ((mapWidth / 2 - h) + (-mapWidth / 2 + h) - g.tileMapSize * (left + right)) / 2;
  g.offsetY = ((mapHeight / 2 - h) + (-mapHeight / 2 + h) - g.tileMapSize * (back + front)) / 2;
  return g;
}

engine::Vector2 RoomMapGeometry::GridToPlan(float x, float z) const {
  const auto tile = static_cast<float>(tileMapSize);
  return {x * tile + static_cast<float>(offsetX), z * tile + static_cast<float>(offsetY)};
}

// Truncating comes before the offset: 2.5 tiles of 47 make 117, and -235 brings that to -118,
// where truncating the sum would give -117.
engine::Vector2 RoomMapGeometry::CellCenter(const engine::grid::Cell& cell) const {
  const engine::Vector3 c = cell.bounds.CenterF();
  const auto tile = static_cast<float>(tileMapSize);
  return {static_cast<float>(static_cast<int>(c.x * tile) + offsetX), static_cast<float>(static_cast<int>(c.z * tile) + offsetY)};
}

engine::Vector2 RoomMapGeometry::DoorPosition(const engine::grid::CellDoor& door, bool& turned) const {
  const engine::grid::IntVector t0 = door.adjacentTiles[0];
  const engine::grid::IntVector t1 = door.adjacentTiles[1];
  const int t = tileMapSize;
  // Neighbours along x have an odd x sum, neighbours along z share x and sum even. Tiles (3,2) and
  // (4,2) of size 10, with no offset, give (40, 25), unturned.
  turned = (t0.x + t1.x) % 2 == 0;
  if (!turned) return {static_cast<float>(offsetX + t1.x * t), static_cast<float>(offsetY + t1.z * t + t / 2)};
  return {static_cast<float>(offsetX + t1.x * t + t / 2), static_cast<float>(offsetY + t1.z * t)};
}

}  // namespace hud
