/*
 * Ties the start point's world position and the director's spawn cell to the same grid cell.
 */
#include "src/dungeon/build/LevelStartPoint.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/dungeon/build/LevelBuildDirector.h"

namespace dungeon {

void PlaceLevelStartPoint(engine::GameObject* levelStartPoint, const engine::grid::GridDungeonModel& model,
                          const engine::grid::Cell& cell) {
  // Without a start point nothing happens at all: the director's spawn cell keeps its former value
  // too.
  if (!levelStartPoint) return;
  levelStartPoint->transform().set_position(model.WorldCenter(cell));
  if (LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get()) director->set_playerSpawnCellId(cell.id);
}

}  // namespace dungeon
