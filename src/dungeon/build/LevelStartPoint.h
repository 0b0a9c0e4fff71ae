#pragma once

namespace engine {
class GameObject;
namespace grid {
class GridDungeonModel;
struct Cell;
}
}

namespace dungeon {

// Both start-room listeners: moves the heroes' start point (when set) to the cell's world centre
// and makes the cell the director's hero spawn cell.
void PlaceLevelStartPoint(engine::GameObject* levelStartPoint, const engine::grid::GridDungeonModel& model,
                          const engine::grid::Cell& cell);

}  // namespace dungeon
