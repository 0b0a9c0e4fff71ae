#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"

namespace hud {

// The plan of one dungeon: how grid units map to plan units, the bounds of the cells centred on
// the plan. Integer divisions truncate as the peers' plans must agree to the unit.
struct RoomMapGeometry {
  int wallWidth = 0;
  int doorWidth = 0;
  int playerSize = 0;
  int tileMapSize = 0;
  int offsetX = 0;
  int offsetY = 0;

  // Fits the cells with geometry into a mapWidth x mapHeight plan along their longer side.
  static RoomMapGeometry Calculate(const std::vector<engine::grid::Cell>& cells, int mapWidth, int mapHeight,
                                   float wallWidthPercent, float doorWidthPercent, float playerSizePercent);

  engine::Vector2 GridToPlan(float x, float z) const;
  // A cell's float centre, each product truncated toward zero.
  engine::Vector2 CellCenter(const engine::grid::Cell& cell) const;
  // The door between its two tiles; turned a quarter when the tiles are neighbours along z.
  engine::Vector2 DoorPosition(const engine::grid::CellDoor& door, bool& turned) const;
};

}  // namespace hud
