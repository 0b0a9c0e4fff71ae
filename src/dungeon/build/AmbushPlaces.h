#pragma once
#include <vector>

#include "engine/grid/Cell.h"

namespace engine {
class GameObject;
class Transform;
namespace grid {
class GridDungeonModel;
}
}  // namespace engine

namespace core {
struct MobsSpawnList;
}

namespace dungeon {

// The master's ambush places of the world's spawn list: one trigger a room over the fight rooms in
// cell order, as many as the list authors. The places are the master's own; their mobs are shared.
std::vector<engine::GameObject*> PlaceAmbushes(const engine::grid::GridDungeonModel& model,
                                               const std::vector<engine::grid::Cell>& fightRooms,
                                               const core::MobsSpawnList& list, engine::Transform* parent);

}  // namespace dungeon
