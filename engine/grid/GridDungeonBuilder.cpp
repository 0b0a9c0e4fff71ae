/*
 * Produces the cells and doors of a dungeon in a fixed sequence of steps that share one random
 * generator. Cell creation, the layout hooks and the room graph draw from it in turn, so an extra
 * draw in an early step changes the results of the later ones. Cells are edited in place until the
 * final model takes them over.
 */
#include "engine/grid/GridDungeonBuilder.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/grid/CellSeparator.h"
#include "engine/grid/CorridorBuilder.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/grid/GridMath.h"
#include "engine/grid/PlatformVolume.h"
#include "engine/grid/RoomConnections.h"
#include "engine/grid/RoomGraph.h"

namespace engine::grid {
namespace {

// One past the highest id in use, or 0 for an empty list; the list's size would not do once
// volumes have replaced cells.
std::int32_t NextId(const std::vector<Cell>& cells) {
  std::int32_t next = 0;
  for (const Cell& cell : cells) next = std::max(next, cell.id + 1);
  return next;
}

}  // namespace

GridDungeonModel GridDungeonBuilder::BuildLayout(const GridDungeonConfig& config, const Dungeon& dungeon) {
  // Reseeding at the start makes a repeated build with the same inputs draw the same sequence
  // again.
  random_ = DungeonRandom(config.Seed);
  std::vector<Cell> cells = CreateCells(config);
  CellSeparator::Separate(cells);
  // Anchoring must come before the volume cells are added, since those stand at fixed world
  // positions and must not be shifted.
  Anchor(cells);
  // Hooks see a copy without doors and cannot change the layout through it, but their draws
  // advance the generator used for the corridors.
  mainLayoutHooks_.Emit(GridDungeonModel(cells, {}, config.GridCellSize), random_);

  AddVolumeCells(cells, dungeon);
  const auto edges = RoomGraph::Connect(cells, config.SpanningTreeLoopProbability, random_);
  std::vector<CellDoor> doors = CorridorBuilder::Build(cells, edges, NextId(cells));
  RoomConnections::Fill(cells, doors);
  return GridDungeonModel(std::move(cells), std::move(doors), config.GridCellSize);
}

std::vector<Cell> GridDungeonBuilder::CreateCells(const GridDungeonConfig& config) {
  // A minimum below 1 is raised to 1 and a maximum below the minimum is raised to it, so the
  // ranges drawn from are never empty.
  const int minSize = std::max(1, config.MinCellSize);
  const int maxSize = std::max(minSize, config.MaxCellSize);
  std::vector<Cell> cells;
  for (int i = 0; i < config.NumCells; ++i) {
    const Vector2 p = random_.insideUnitCircle() * config.InitialRoomRadius;
    // Range excludes its upper end, hence the + 1: sizes 6 to 7 are drawn with Range(6, 8).
    const int width = random_.Range(minSize, maxSize + 1);
    const int length = random_.Range(minSize, maxSize + 1);
    Cell cell;
    cell.id = i;
    cell.bounds = Rectangle{IntVector(GridMath::Truncate(p.x) - width / 2, 0, GridMath::Truncate(p.y) - length / 2),
                            IntVector(width, 1, length)};
    cell.cellType = width * length >= config.RoomAreaThreshold ? CellType::Room : CellType::Unknown;
    cells.push_back(std::move(cell));
  }
  return cells;
}

void GridDungeonBuilder::Anchor(std::vector<Cell>& cells) {
  if (cells.empty()) return;
  int minX = cells.front().bounds.X();
  int minZ = cells.front().bounds.Z();
  for (const Cell& cell : cells) {
    minX = std::min(minX, cell.bounds.X());
    minZ = std::min(minZ, cell.bounds.Z());
  }
  // One shift for all cells keeps their spacing: a lowest x of -6 moves everything by 32 + 6 = 38.
  for (Cell& cell : cells) cell.bounds.location += IntVector(kLayoutOrigin - minX, 0, kLayoutOrigin - minZ);
}

void GridDungeonBuilder::AddVolumeCells(std::vector<Cell>& cells, const Dungeon& dungeon) {
  const std::size_t laidOut = cells.size();
  // Taken before any cell is replaced, so a volume cell never reuses the id of a laid-out cell it
  // removes.
  std::int32_t nextId = NextId(cells);
  std::vector<Cell> volumeCells;
  for (const PlatformVolume* volume : FindObjectsOfType<PlatformVolume>()) {
    if (volume->dungeon() != &dungeon || !volume->enabled()) continue;
    Cell cell;
    cell.bounds = volume->GridBounds();
    cell.cellType = CellType::Room;
    const bool clash = std::any_of(volumeCells.begin(), volumeCells.end(),
                                   [&](const Cell& other) { return other.bounds.Intersects(cell.bounds); });
    // A volume that is left out uses up no id and removes no laid-out cells.
    if (clash) {
      Log::Warning("GridDungeonBuilder: platform volume " + volume->name() + " overlaps an earlier volume; left out");
      continue;
    }
    cell.id = nextId++;
    volumeCells.push_back(std::move(cell));
  }
  std::vector<Cell> kept;
  for (std::size_t i = 0; i < laidOut; ++i) {
    const bool covered = std::any_of(volumeCells.begin(), volumeCells.end(),
                                     [&](const Cell& v) { return v.bounds.Intersects(cells[i].bounds); });
    if (!covered) kept.push_back(std::move(cells[i]));
  }
  kept.insert(kept.end(), std::make_move_iterator(volumeCells.begin()), std::make_move_iterator(volumeCells.end()));
  cells = std::move(kept);
}

}  // namespace engine::grid
