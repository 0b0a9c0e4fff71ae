#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/grid/Cell.h"
#include "engine/grid/DungeonRandom.h"
#include "engine/grid/GridDungeonModel.h"

namespace engine::grid {

class Dungeon;
class GridDungeonConfig;

// Lays out a grid dungeon from its config, its seed and its platform volumes:
//   1. NumCells cells, each at insideUnitCircle() * InitialRoomRadius (truncated) with width and
//      length drawn from [MinCellSize, MaxCellSize], in that draw order; cells of at least
//      RoomAreaThreshold tiles are rooms, the others untyped. Then moved apart until none overlap,
//      and together so that their lowest x and z are kLayoutOrigin: the tiles the game looks up
//      stay at non-negative coordinates, where truncating world / 4 toward zero agrees with the
//      tiles' world extent.
//   2. The main-layout hooks get the model of those cells and the seeded random.
//   3. Every active platform volume of the dungeon becomes a room cell over its grid bounds; it
//      replaces the laid-out cells it overlaps, and is left out (logged) where it overlaps an
//      earlier volume's cell.
//   4. Rooms are joined by corridors (RoomGraph, CorridorBuilder) and doors are made.
// Cell ids count up in creation order: laid-out cells, volume cells, corridor padding.
class GridDungeonBuilder : public Component {
 public:
  using MainLayoutHook = Signal<const GridDungeonModel&, DungeonRandom&>;
  static constexpr int kLayoutOrigin = 32;

  // Called once per build on every client, after step 1.
  MainLayoutHook& mainLayoutHooks() { return mainLayoutHooks_; }
  // The generator of the current build, seeded from the config's Seed when the build starts.
  DungeonRandom& random() { return random_; }

  GridDungeonModel BuildLayout(const GridDungeonConfig& config, const Dungeon& dungeon);

 private:
  std::vector<Cell> CreateCells(const GridDungeonConfig& config);
  static void Anchor(std::vector<Cell>& cells);
  static void AddVolumeCells(std::vector<Cell>& cells, const Dungeon& dungeon);

  MainLayoutHook mainLayoutHooks_;
  DungeonRandom random_{0};
};

}  // namespace engine::grid
